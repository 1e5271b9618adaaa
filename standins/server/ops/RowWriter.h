#pragma once

#include "server/model/FieldValues.h"
#include "server/model/SiteModel.h"

#include <pugixml.hpp>

namespace kelvane::standin {

struct RowOptions
{
    bool dateInUtc = false;
    bool includeAttachmentUrls = false;
    bool canWrite = true;
};

/// Writes items as z:row elements: the fields asked for that have a value, then the fields every row has.
class RowWriter
{
public:
    RowWriter(const SiteModel& site, const WebModel& web, const ListModel& list, QString origin, RowOptions options);

    /// The rs:data element inside a listitems element that declares the rowset namespaces.
    static pugi::xml_node writeData(pugi::xml_node parent, qsizetype count, const QString& nextPosition = {});
    pugi::xml_node writeRow(pugi::xml_node data, const ItemRecord& item, const QStringList& fields) const;

    /// The text of one attribute of the item's row, null when the row leaves it out.
    QString value(const ItemRecord& item, const QString& field) const;

private:
    QString systemValue(const ItemRecord& item, const QString& field) const;
    QString person(int id) const;
    /// A stored "id;#name" or chain of them as the row writes it.
    QString people(const QString& stored) const;

    const SiteModel& _site;
    const WebModel& _web;
    const ListModel& _list;
    QString _origin;
    RowOptions _options;
    FieldValues _values;
};

} // namespace kelvane::standin
