#pragma once

#include "presenters/base/ChoiceRecords.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace kelvane {

/// The file options of a document, to be shown in a pop-over at a control. It goes when the pop-over closes.
class FileOptionsRequest : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a main window")
    /// The options as {label, value}.
    Q_PROPERTY(QVariantList options READ options CONSTANT)
    Q_PROPERTY(QObject* anchor READ anchor CONSTANT)

public:
    FileOptionsRequest(QList<DialogOption> options, QObject* anchor, std::function<void(const DialogOption&)> chosen,
                       QObject* parent);

    QVariantList options() const;
    QObject* anchor() const { return _anchor; }

    /// The option at the index was tapped; the pop-over closes.
    Q_INVOKABLE void choose(int index);
    /// The pop-over has closed.
    Q_INVOKABLE void closed();

private:
    QList<DialogOption> _options;
    QPointer<QObject> _anchor;
    std::function<void(const DialogOption&)> _chosen;
};

} // namespace kelvane
