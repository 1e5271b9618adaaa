#pragma once

#include "domain/editor/IEditableFieldView.h"
#include "domain/fields/KelvaneField.h"

namespace kelvane {

/// Which value editor a field gets, by its type text. `makeLookupPresenter` makes the presenter of a lookup or
/// people picker for this field; it is called only for those four types. With `dayAlone` a date field gets the
/// date-only editor whatever its format, as an all-day event's start and end do.
class FieldEditorFactory
{
public:
    using LookupPresenterMaker = std::function<LookupPresenter*()>;

    static IFieldValueEditor* createValueEditor(IEditableFieldView& row, const KelvaneField& field,
                                                const LookupPresenterMaker& makeLookupPresenter, bool dayAlone = false);
};

} // namespace kelvane
