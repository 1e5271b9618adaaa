#pragma once

#include "presenters/editing/ILookupView.h"
#include "presenters/editing/LookupPresenter.h"
#include "ui/editors/FieldValueEditor.h"

#include <QPointer>
#include <QVariantList>

namespace kelvane {

/// Items of another list, one or several, picked in a pop-over list whose rows come from the field's presenter, page
/// by page, with a search on the server. A pick reports the picked rows as SelectItems.
class LookupFieldEditor : public kelvane::FieldValueEditor, public ILookupView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a field row")
    Q_PROPERTY(bool lookUpMulti READ lookUpMulti NOTIFY settingsChanged)
    Q_PROPERTY(bool people READ people CONSTANT)
    /// The rows that the value stands for, as {label, value}.
    Q_PROPERTY(QVariantList selection READ selection NOTIFY valueChanged)

public:
    using FieldValueEditor::FieldValueEditor;
    ~LookupFieldEditor() override;

    bool lookUpMulti() const { return _multi; }
    void setLookUpMulti(bool multi);
    virtual bool people() const { return false; }
    QList<SelectItem> selectedOptions() const { return _selected; }
    QVariantList selection() const;
    LookupPresenter* presenter() const { return _presenter; }

    /// The pop-over opened: the first page, or the users.
    Q_INVOKABLE virtual void opened();
    /// Its "More Items" row.
    Q_INVOKABLE virtual void moreItems();
    Q_INVOKABLE void search(const QString& text);
    /// The pop-over list's selection after a tap.
    Q_INVOKABLE void chosen(const QVariantList& rows);

    // ILookupView: the editor takes the presenter over.
    void setPresenter(LookupPresenter* presenter) override;
    void setData(const QList<SelectItem>& rows, bool moreItems, bool replace = false) override;

    bool isPassThrough() const override { return false; }
    /// A lookup value, a list of them, or the SelectItems of the last report.
    void setValue(const QVariant& value) override;

Q_SIGNALS:
    /// Rows for the list of the latest opening: after those shown with `append`, in their place without.
    void rowsDelivered(const QVariantList& rows, bool append, bool moreItems);

protected:
    QString layoutFile() const override { return u"LookupFieldEditorLayout.qml"_qs; }

private:
    bool _multi = false;
    QPointer<LookupPresenter> _presenter;
    QList<SelectItem> _selected;
};

/// People, and groups when the field allows them: the web's or the field's group's first, all of the site
/// collection after "More Items"; the search filters the rows shown.
class PeopleAndGroupsFieldEditor : public kelvane::LookupFieldEditor
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a field row")

public:
    using LookupFieldEditor::LookupFieldEditor;

    bool people() const override { return true; }
    void opened() override;
    void moreItems() override;
};

} // namespace kelvane
