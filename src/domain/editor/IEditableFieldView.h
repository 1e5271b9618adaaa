#pragma once

#include "domain/editor/IFieldValueEditor.h"

#include <QStringList>

#include <optional>

namespace kelvane {

class LookupPresenter;

/// One row of the item's edit form: the field's label and the value editor for the field's kind.
///
/// Each factory makes the editor, places it in the row, sets its call-back to the row's update path and its field
/// name and required flag from the row, remembers it as `valueEditor` and returns it; the row owns it. The label and
/// the flag are set before the factory is called.
class IEditableFieldView
{
public:
    virtual ~IEditableFieldView() = default;

    virtual void setFieldLabel(const QString& label) = 0;
    virtual void setRequired(bool required) = 0;
    /// The value stored from the editor's last report, handed back so that the editor shows it.
    virtual void valueUpdated(const QVariant& value) = 0;

    virtual IFieldValueEditor* createDefaultFieldEditor() = 0;
    virtual IFieldValueEditor* createBooleanFieldEditor() = 0;
    virtual IFieldValueEditor* createDateFieldEditor(bool dateOnly) = 0;
    /// `decimals` -1: no fixed number; for a percentage the bounds are the stored fractions.
    virtual IFieldValueEditor* createNumberFieldEditor(int decimals, bool percentage, std::optional<double> min,
                                                       std::optional<double> max) = 0;
    virtual IFieldValueEditor* createCurrencyFieldEditor(int decimals, std::optional<double> min,
                                                         std::optional<double> max, const QString& currencySymbol) = 0;
    virtual IFieldValueEditor* createSingleLineFieldEditor(int maxLength) = 0;
    virtual IFieldValueEditor* createMultiLineFieldEditor(int numLines, bool richText,
                                                          const std::optional<QString>& richTextMode) = 0;
    virtual IFieldValueEditor* createURLFieldEditor(bool pictureFormat) = 0;
    virtual IFieldValueEditor* createChoiceFieldEditor(const QStringList& choices, bool fillIn) = 0;
    virtual IFieldValueEditor* createMultiChoiceFieldEditor(const QStringList& choices, bool fillIn) = 0;
    /// The editor becomes the presenter's view and asks it for its rows; it owns the presenter from then on.
    virtual IFieldValueEditor* createLookupFieldEditor(bool multi, LookupPresenter* presenter) = 0;
    /// Users, and groups with "PeopleAndGroups"; from the whole web for a scope of nothing or "0", else from the
    /// group of that id.
    virtual IFieldValueEditor* createPeopleAndGroupsFieldEditor(const std::optional<QString>& selectionMode,
                                                                const std::optional<QString>& selectionScope,
                                                                bool multi, LookupPresenter* presenter) = 0;

    /// The editor that the row made, or null before.
    virtual IFieldValueEditor* valueEditor() const = 0;
};

} // namespace kelvane
