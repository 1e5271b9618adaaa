/*
 * Picks the editor for a field by comparing its type text with known names, and has the row make
 * it from the limits, choices and modes that the field holds. The comparison is exact and letter
 * case counts, so "text" is not taken for "Text". The pointer returned is the row's own editor, so
 * the caller must not delete it.
 */
#include "domain/editor/FieldEditorFactory.h"

#include "domain/fields/KelvaneFieldTypeDateTime.h"

namespace kelvane {

IFieldValueEditor* FieldEditorFactory::createValueEditor(IEditableFieldView& row, const KelvaneField& field,
                                                         const LookupPresenterMaker& makeLookupPresenter, bool dayAlone)
{
    // A field without a type matches no branch and ends at the default editor.
    const QString type = field.type.value_or(QString());
    const QStringList choices = field.choices.value_or(QStringList());
    // Wrapped so that the presenter is made inside the chosen branch; an empty maker gives the row
    // a null presenter.
    const auto lookupPresenter = [&]() -> LookupPresenter* {
        return makeLookupPresenter ? makeLookupPresenter() : nullptr;
    };

    if (type == u"Boolean")
        return row.createBooleanFieldEditor();
    if (type == u"DateTime")
        return row.createDateFieldEditor(dayAlone || KelvaneFieldTypeDateTime::isDateOnly(field));
    if (type == u"Text")
        return row.createSingleLineFieldEditor(field.maxLength);
    if (type == u"Note")
        return row.createMultiLineFieldEditor(field.numLines, field.richText, field.richTextMode);
    if (type == u"URL")
        return row.createURLFieldEditor(false);
    if (type == u"Number")
        return row.createNumberFieldEditor(field.decimals, field.percentage, field.minValue(), field.maxValue());
    if (type == u"Currency")
        return row.createCurrencyFieldEditor(field.decimals, field.minValue(), field.maxValue(),
                                             field.currencySymbol.value_or(QString()));
    if (type == u"Choice")
        return row.createChoiceFieldEditor(choices, field.choiceFillIn);
    if (type == u"MultiChoice")
        return row.createMultiChoiceFieldEditor(choices, field.choiceFillIn);
    if (type == u"Lookup" || type == u"LookupMulti")
        return row.createLookupFieldEditor(type == u"LookupMulti", lookupPresenter());
    if (type == u"User" || type == u"UserMulti")
        return row.createPeopleAndGroupsFieldEditor(field.userSelectionMode, field.userSelectionScope,
                                                    type == u"UserMulti", lookupPresenter());
    // Edited as a plain yes or no, although their type text is not "Boolean".
    if (type == u"AllDayEvent" || type == u"CrossProjectLink" || type == u"Recurrence")
        return row.createBooleanFieldEditor();
    return row.createDefaultFieldEditor();
}

} // namespace kelvane
