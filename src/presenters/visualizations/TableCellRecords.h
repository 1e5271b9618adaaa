#pragma once

#include "presenters/visualizations/IVisualizationPresenter.h"

#include <array>
#include <memory>

namespace kelvane {

// What a cell presenter fills for one row of the table, and the row that keeps it. Every text starts empty and every
// flag false; a missing value leaves a member empty.

/// A folder row: its icon and its name.
class IFolderCellView
{
public:
    virtual ~IFolderCellView() = default;
    virtual void setImage(const QString& imageId) = 0;
    virtual void setTitle(const QString& title) = 0;
};

/// The row of a document and of every item that no other cell takes.
class ICommonCellView
{
public:
    virtual ~ICommonCellView() = default;
    virtual void setTitle(const QString& title) = 0;
    virtual void setVersioning(const QString& versioning) = 0;
    virtual void setSubTitle(const QString& subTitle) = 0;
    virtual void setCreated(const QString& created) = 0;
    virtual void setIconInteractionEnabled(bool enabled) = 0;
    virtual void setIcon(const QString& imageId, const QString& defaultImageId, bool checkedOut) = 0;
};

/// A row with four name and value pairs: contacts, tasks, events and rows of generic and external lists.
class ICellWithDetailsCellView
{
public:
    static constexpr int SLOTS = 4;

    virtual ~ICellWithDetailsCellView() = default;
    virtual void setTitle(const QString& title) = 0;
    virtual void setPicture(const QString& imageId, const QString& defaultImageId) = 0;
    /// `index` from 0 to 3.
    virtual void setInfo(int index, const QString& name, const QString& value) = 0;
    virtual void setTitleCompanion(const QString& companion) = 0;
};

/// A blog post or a discussion reply.
class IBlogPostsCellView
{
public:
    virtual ~IBlogPostsCellView() = default;
    virtual void setImage(const QString& imageId) = 0;
    virtual void setTitle(const QString& title) = 0;
    virtual void setBody(const QString& body) = 0;
    virtual void setFooter(const QString& footer) = 0;
};

/// The kind of a cell record, which chooses the renderer that draws it.
enum class CellKind { Folder, Common, Details, BlogPosts };

class CellRecord
{
public:
    virtual ~CellRecord() = default;
    virtual CellKind kind() const = 0;
};

struct TableCellData final : CellRecord, IFolderCellView
{
    QString image;
    QString title;

    CellKind kind() const override { return CellKind::Folder; }
    void setImage(const QString& imageId) override { image = imageId; }
    void setTitle(const QString& text) override { title = text; }
};

struct CommonCellData final : CellRecord, ICommonCellView
{
    QString staticImageId;
    QString defaultImageId;
    bool checkedOut = false;
    QString subTitle;
    QString title;
    bool iconInteractionEnabled = false;
    QString created;
    QString versioning;

    CellKind kind() const override { return CellKind::Common; }
    void setTitle(const QString& text) override { title = text; }
    void setVersioning(const QString& text) override { versioning = text; }
    void setSubTitle(const QString& text) override { subTitle = text; }
    void setCreated(const QString& text) override { created = text; }
    void setIconInteractionEnabled(bool enabled) override { iconInteractionEnabled = enabled; }
    void setIcon(const QString& imageId, const QString& fallbackId, bool checkedOutFlag) override
    {
        staticImageId = imageId;
        defaultImageId = fallbackId;
        checkedOut = checkedOutFlag;
    }
};

struct DetailsCellData final : CellRecord, ICellWithDetailsCellView
{
    QString staticImageId;
    QString defaultImageId;
    QString titleCompanion;
    std::array<QString, SLOTS> names;
    std::array<QString, SLOTS> values;

    CellKind kind() const override { return CellKind::Details; }
    /// The title exactly as set.
    const QString& label() const { return _title; }
    QString getName(int index) const { return index >= 0 && index < SLOTS ? names[index] : QString(); }
    QString getValue(int index) const { return index >= 0 && index < SLOTS ? values[index] : QString(); }

    void setTitle(const QString& text) override { _title = text; }
    void setPicture(const QString& imageId, const QString& fallbackId) override
    {
        staticImageId = imageId;
        defaultImageId = fallbackId;
    }
    void setInfo(int index, const QString& name, const QString& value) override
    {
        if (index < 0 || index >= SLOTS)
            return;
        names[index] = name;
        values[index] = value;
    }
    void setTitleCompanion(const QString& companion) override { titleCompanion = companion; }

private:
    QString _title;
};

struct BlogPostsCellData final : CellRecord, IBlogPostsCellView
{
    QString body;
    QString footer;
    QString image;
    QString title;

    CellKind kind() const override { return CellKind::BlogPosts; }
    void setImage(const QString& imageId) override { image = imageId; }
    void setTitle(const QString& text) override { title = text; }
    void setBody(const QString& text) override { body = text; }
    void setFooter(const QString& text) override { footer = text; }
};

/// What a cell presenter asks a row for: one new, empty record of the kind it needs.
class ITableCellViewGenerator
{
public:
    virtual ~ITableCellViewGenerator() = default;
    virtual ICommonCellView& getCommonCellView() = 0;
    virtual ICellWithDetailsCellView& getCellWithDetailsCellView() = 0;
    /// The flag changes nothing.
    virtual IBlogPostsCellView& getBlogPostsCellView(bool post) = 0;
    virtual IFolderCellView& getTableCellView() = 0;
};

/// One item row of the table: the item and, once rendered, its cell record. A later request replaces the record.
class ItemData final : public AbstractItemRenderer, public ITableCellViewGenerator
{
public:
    explicit ItemData(KelvaneItemPtr item)
        : _source(std::move(item))
    {}

    const KelvaneItemPtr& source() const { return _source; }
    /// Null until a cell presenter asked for a record.
    const CellRecord* viewRequested() const { return _record.get(); }

    ICommonCellView& getCommonCellView() override { return make<CommonCellData>(); }
    ICellWithDetailsCellView& getCellWithDetailsCellView() override { return make<DetailsCellData>(); }
    IBlogPostsCellView& getBlogPostsCellView(bool) override { return make<BlogPostsCellData>(); }
    IFolderCellView& getTableCellView() override { return make<TableCellData>(); }

private:
    template<typename Record>
    Record& make()
    {
        auto record = std::make_unique<Record>();
        Record& result = *record;
        _record = std::move(record);
        return result;
    }

    KelvaneItemPtr _source;
    std::unique_ptr<CellRecord> _record;
};

} // namespace kelvane
