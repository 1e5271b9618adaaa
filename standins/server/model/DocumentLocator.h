#pragma once

#include "server/model/SiteModel.h"

namespace kelvane::standin {

/// What a server-relative path names: a list's document or folder, or an item's attachment.
struct Located
{
    WebModel* web = nullptr;
    ListModel* list = nullptr;
    /// The item at the path, or the item that holds the attachment; null when there is none yet.
    ItemRecord* item = nullptr;
    /// The attachment's name when the path is "<list>/Attachments/<id>/<name>".
    QString attachment;
};

/// Finds the list whose folder holds a path, and the item there.
Located locate(const SiteModel& site, const QString& path);

} // namespace kelvane::standin
