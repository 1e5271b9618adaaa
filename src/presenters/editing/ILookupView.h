#pragma once

#include "presenters/base/ChoiceRecords.h"

#include <QList>

namespace kelvane {

class LookupPresenter;

/// The lookup and people pickers as their presenter fills them.
class ILookupView
{
public:
    virtual ~ILookupView() = default;

    virtual void setPresenter(LookupPresenter* presenter) = 0;
    /// Rows to offer, and whether a "More Items" row follows them. With `replace` they take the place of the rows
    /// shown (people, and the answer to a search); without, they follow them (the next page of a lookup).
    virtual void setData(const QList<SelectItem>& rows, bool moreItems, bool replace = false) = 0;
};

} // namespace kelvane
