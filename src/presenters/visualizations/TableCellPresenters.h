#pragma once

#include "presenters/visualizations/TableCellRecords.h"

namespace kelvane {

/// Fills the cell record of one table row from an item: asks the row for exactly one record and sets its members.
/// Cell presenters hold no user-interface code and, but for the generic one, no state.
class TableCellPresenter
{
public:
    virtual ~TableCellPresenter() = default;
    virtual void render(const KelvaneItem& item, ITableCellViewGenerator& generator) = 0;
};

/// A folder outside a discussion board: its icon and name.
class FolderCellPresenter final : public TableCellPresenter
{
public:
    void render(const KelvaneItem& item, ITableCellViewGenerator& generator) override;
};

/// Documents and every item that no other cell takes: title, description, version tag and modification line.
class CommonCellPresenter final : public TableCellPresenter
{
public:
    void render(const KelvaneItem& item, ITableCellViewGenerator& generator) override;
};

/// Rows of generic and external lists: the title and the first four fields of the view.
class GenericCellPresenter final : public TableCellPresenter
{
public:
    /// Works out the fields to show again.
    void setContext(const KelvaneListPtr& list, const KelvaneViewPtr& view);
    void render(const KelvaneItem& item, ITableCellViewGenerator& generator) override;
    const KelvaneFields& fieldsToShow() const { return _fields; }

private:
    KelvaneListPtr _list;
    KelvaneViewPtr _view;
    KelvaneFields _fields;
};

class ContactCellPresenter final : public TableCellPresenter
{
public:
    void render(const KelvaneItem& item, ITableCellViewGenerator& generator) override;
};

/// Tasks and issues.
class TaskCellPresenter final : public TableCellPresenter
{
public:
    void render(const KelvaneItem& item, ITableCellViewGenerator& generator) override;
};

class EventCellPresenter final : public TableCellPresenter
{
public:
    void render(const KelvaneItem& item, ITableCellViewGenerator& generator) override;
};

class BlogPostsCellPresenter final : public TableCellPresenter
{
public:
    void render(const KelvaneItem& item, ITableCellViewGenerator& generator) override;
};

/// A reply inside a discussion.
class MessageCellPresenter final : public TableCellPresenter
{
public:
    void render(const KelvaneItem& item, ITableCellViewGenerator& generator) override;
};

} // namespace kelvane
