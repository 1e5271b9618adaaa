#pragma once

#include "server/model/SiteModel.h"

#include <pugixml.hpp>

namespace kelvane::standin {

/// Writes list definitions the way real servers do: flags as "True" on lists, "TRUE" on fields and views.
class ListXml
{
public:
    ListXml(const SiteModel& site, const WebModel& web);

    /// The List element of GetListCollection (an empty RootFolder) or of GetList (with its fields).
    pugi::xml_node writeList(pugi::xml_node parent, const ListModel& list, bool full) const;
    static pugi::xml_node writeField(pugi::xml_node parent, const FieldDef& field);
    /// The attributes of a view; the definition itself when full.
    static pugi::xml_node writeView(pugi::xml_node parent, const ListModel& list, const ViewDef& view, bool full);

private:
    void writeListAttributes(pugi::xml_node node, const ListModel& list, bool full) const;

    const SiteModel& _site;
    const WebModel& _web;
};

QString listFlag(bool value);

} // namespace kelvane::standin
