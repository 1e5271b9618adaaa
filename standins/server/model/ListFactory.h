#pragma once

#include "server/model/SiteModel.h"

namespace kelvane::standin {

/// Makes lists as a server makes them from a template: the fixed fields, the content types and an
/// "All Items" view. Callers add their own fields and views afterwards.
class ListFactory
{
public:
    explicit ListFactory(SiteModel& site);

    /// urlName is the last part of the list's address: "Lists/<urlName>" for lists, "<urlName>" for libraries.
    ListModel& addList(WebModel& web, const QString& title, int templateId, const QString& urlName = {});

    /// Appends a field that the list shows, and adds it to the list's views and first content type.
    FieldDef& addField(ListModel& list, FieldDef field, bool inViews = true);
    ViewDef& addView(ListModel& list, const QString& title, const QStringList& fields, const QString& query = {});

private:
    void addTemplateFields(ListModel& list);
    void addContentTypes(ListModel& list);

    SiteModel& _site;
};

/// A field of one of the types the lists use, with a GUID of its own.
FieldDef makeField(const QString& name, const QString& displayName, const QString& type);

} // namespace kelvane::standin
