#pragma once

#include "server/model/SiteModel.h"

namespace kelvane::standin::demo {

struct DemoOptions
{
    /// Items of the list "Generated Items"; none leaves the list out.
    int generatedItems = 0;
};

/// The path of the demo's site collection below the server's root.
inline const QString teamSitePath = QStringLiteral("sites/team");

/// The name of a document of "Shared Documents": 128 Cyrillic letters, 256 bytes in UTF-8.
QString longCyrillicName();

/// A team's site: sub-sites, libraries with folders and files, pictures, a wiki, tasks, contacts, a calendar,
/// a discussion board, a blog, links, an external list, a moderated list, a list with every field type,
/// a list of several pages, and names with blanks and letters from many scripts.
void buildDemoSite(SiteModel& site, const DemoOptions& options = {});

/// A plain list with count items, for paging and speed: Title, a number, a choice and a date each.
ListModel& addGeneratedList(SiteModel& site, WebModel& web, const QString& title, int count);

} // namespace kelvane::standin::demo
