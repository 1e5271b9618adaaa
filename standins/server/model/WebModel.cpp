/*
 * Finds a list of the web by GUID or title; a name without an opening brace gets both braces for
 * the GUID test, while the title is compared with the name as given.
 */
#include "server/model/WebModel.h"

namespace kelvane::standin {

ListModel* WebModel::list(const QString& name) const
{
    QString guid = name.trimmed();
    if (!guid.startsWith(u'{'))
        guid = u'{' + guid + u'}';
    for (const auto& candidate : lists)
        if (candidate->id.compare(guid, Qt::CaseInsensitive) == 0
            || candidate->title.compare(name, Qt::CaseInsensitive) == 0)
            return candidate.get();
    return nullptr;
}

} // namespace kelvane::standin
