/*
 * Resolves a path step by step, from web to list to item, and stops where nothing more matches,
 * leaving the remaining members empty.
 */
#include "server/model/DocumentLocator.h"

namespace kelvane::standin {

Located locate(const SiteModel& site, const QString& path)
{
    Located found;
    const QString wanted = trimSlashes(path);
    found.web = site.webAtStartOf(wanted);
    if (!found.web)
        return found;
    for (const auto& list : found.web->lists) {
        // The added slashes compare whole folder names, so "Docs2/a.txt" is not taken for part of
        // "Docs", while "Docs" itself still matches.
        if (!(wanted + u'/').startsWith(list->rootFolder + u'/', Qt::CaseInsensitive))
            continue;
        found.list = list.get();
        const QString attachments = list->rootFolder + QStringLiteral("/Attachments/");
        if (!list->isLibrary() && wanted.startsWith(attachments, Qt::CaseInsensitive)) {
            const QStringList parts = wanted.mid(attachments.size()).split(u'/');
            // "5/a.txt" names item 5 and its attachment "a.txt"; whether that attachment exists is
            // left to the caller.
            if (parts.size() == 2) {
                found.item = list->item(parts[0].toInt());
                found.attachment = parts[1];
            }
            return found;
        }
        found.item = list->itemByPath(wanted);
        return found;
    }
    return found;
}

} // namespace kelvane::standin
