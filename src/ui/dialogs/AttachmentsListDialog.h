#pragma once

#include "presenters/base/ViewContracts.h"
#include "presenters/documents/IAttachmentsView.h"
#include "ui/navigation/ScreenView.h"

#include <QVariantList>

namespace kelvane {

/// The attachments of an item, one row each: a tap acts on that attachment, anchored at the row, and the list stays
/// open until its one button closes it.
class AttachmentsListDialog : public kelvane::ScreenView, public IAttachmentsView, public IContainedView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the main window")
    Q_PROPERTY(QVariantList rows READ rows NOTIFY valuesChanged)

public:
    explicit AttachmentsListDialog(std::function<void()> closeFunction, QObject* parent = nullptr);

    QVariantList rows() const;
    /// The layout's report of a tap on a row.
    Q_INVOKABLE void rowTapped(int index, QObject* row);

    // IAttachmentsView
    void setTitle(const QString& title) override;
    void setAttachments(const QList<SelectItem>& rows) override;
    void setAttachmentClickedCallback(std::function<void(const SelectItem&, QObject*)> callback) override
    {
        _clicked = std::move(callback);
    }

    // IContainedView and ScreenView
    bool isFullScreen() const override { return false; }
    QString containedTitle() const override { return _title; }
    QList<BarAction*> containedNavigationContent() const override { return {}; }
    QList<BarAction*> containedActionContent() const override { return {_close}; }
    QString title() const override { return _title; }
    QList<BarAction*> navigationContent() const override { return {}; }
    QList<BarAction*> actionContent() const override { return {_close}; }

Q_SIGNALS:
    void valuesChanged();

protected:
    QString layoutFile() const override { return u"dialogs/AttachmentsListDialogLayout.qml"_qs; }

private:
    QString _title;
    QList<SelectItem> _rows;
    std::function<void(const SelectItem&, QObject*)> _clicked;
    BarAction* _close;
};

} // namespace kelvane
