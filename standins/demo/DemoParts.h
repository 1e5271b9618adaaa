#pragma once

#include "demo/DemoWriter.h"

namespace kelvane::standin::demo {

// The parts of the demo site, one file each.

void addPeople(SiteModel& site);
void addLibraries(DemoWriter& writer, WebModel& web);
void addTeamLists(DemoWriter& writer, WebModel& web);
void addDiscussionsAndBlog(DemoWriter& writer, WebModel& web);
void addSpecialLists(DemoWriter& writer, WebModel& web);
void addSubSites(DemoWriter& writer, const QString& parent);

} // namespace kelvane::standin::demo
