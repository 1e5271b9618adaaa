#pragma once

#include "domain/editor/IEditableFieldView.h"
#include "domain/fields/KelvaneField.h"
#include "presenters/details/ShowItemViewPresenter.h"
#include "ui/editors/FieldValueEditor.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kelvane {

/// One row of the item's edit form: the field's label and, beside it, the value editor that the item editing
/// presenter chose for the field. The row passes every value the editor reports to the presenter and shows the
/// value that the presenter stored; a value the presenter refuses stays in the editor as typed. A link row has two
/// buttons of its own: one opens the address, the other shows it as a picture where the field asks for that.
class FieldEditor : public QObject, public IEditableFieldView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the item screen")
    Q_PROPERTY(QString fieldLabel READ fieldLabel NOTIFY changed)
    Q_PROPERTY(kelvane::FieldValueEditor* editor READ editor NOTIFY changed)
    Q_PROPERTY(bool linkButtons READ linkButtons NOTIFY changed)
    Q_PROPERTY(bool pictureButton READ pictureButton NOTIFY changed)

public:
    explicit FieldEditor(QObject* parent = nullptr);
    ~FieldEditor() override;

    void setPresenter(ShowItemViewPresenter* presenter) { _presenter = presenter; }
    /// Keeps the field and lets the presenter build the row.
    void prepareField(const KelvaneFieldPtr& field);
    const KelvaneFieldPtr& field() const { return _field; }

    QString fieldLabel() const { return _fieldName; }
    bool required() const { return _required; }
    FieldValueEditor* editor() const { return _editor.get(); }
    bool linkButtons() const { return _linkButtons; }
    bool pictureButton() const { return _pictureButton; }

    /// The open-link button: the address, when there is one, goes to the system's handler; one that may not leave
    /// the program gives an alert instead.
    Q_INVOKABLE void openLinkTapped();
    /// The view-picture button: the address and its description go to the presenter.
    Q_INVOKABLE void viewPictureTapped();

    // IEditableFieldView
    void setFieldLabel(const QString& label) override;
    void setRequired(bool required) override { _required = required; }
    void valueUpdated(const QVariant& value) override;
    IFieldValueEditor* createDefaultFieldEditor() override;
    IFieldValueEditor* createBooleanFieldEditor() override;
    IFieldValueEditor* createDateFieldEditor(bool dateOnly) override;
    IFieldValueEditor* createNumberFieldEditor(int decimals, bool percentage, std::optional<double> min,
                                               std::optional<double> max) override;
    IFieldValueEditor* createCurrencyFieldEditor(int decimals, std::optional<double> min, std::optional<double> max,
                                                 const QString& currencySymbol) override;
    /// The text has no length limit: the server checks it.
    IFieldValueEditor* createSingleLineFieldEditor(int maxLength) override;
    /// A rich-text note is edited as its stored text, markup included.
    IFieldValueEditor* createMultiLineFieldEditor(int numLines, bool richText,
                                                  const std::optional<QString>& richTextMode) override;
    IFieldValueEditor* createURLFieldEditor(bool pictureFormat) override;
    IFieldValueEditor* createChoiceFieldEditor(const QStringList& choices, bool fillIn) override;
    IFieldValueEditor* createMultiChoiceFieldEditor(const QStringList& choices, bool fillIn) override;
    IFieldValueEditor* createLookupFieldEditor(bool multi, LookupPresenter* presenter) override;
    IFieldValueEditor* createPeopleAndGroupsFieldEditor(const std::optional<QString>& selectionMode,
                                                        const std::optional<QString>& selectionScope, bool multi,
                                                        LookupPresenter* presenter) override;
    IFieldValueEditor* valueEditor() const override { return _editor.get(); }

Q_SIGNALS:
    void changed();

private:
    /// Gives the editor the row's name, flag and update path, and makes it the row's editor.
    IFieldValueEditor* place(std::unique_ptr<FieldValueEditor> editor);
    void updateCallBack(const QVariant& value);

    QPointer<ShowItemViewPresenter> _presenter;
    KelvaneFieldPtr _field;
    QString _fieldName;
    bool _required = false;
    std::unique_ptr<FieldValueEditor> _editor;
    bool _linkButtons = false;
    bool _pictureButton = false;
};

} // namespace kelvane
