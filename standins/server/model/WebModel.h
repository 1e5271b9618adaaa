#pragma once

#include "server/model/ListModel.h"

#include <memory>
#include <vector>

namespace kelvane::standin {

/// A site or sub-site with its lists.
class WebModel
{
public:
    QString path; ///< server-relative, without a leading slash: "sites/team/projects"
    QString parentPath;
    QString title;
    QString description;
    QString id; ///< a GUID in braces
    /// Users of this web by id; empty means all users of the site collection.
    QList<int> userIds;
    QList<int> groupIds;
    std::vector<std::unique_ptr<ListModel>> lists;

    /// A list by its GUID (with or without braces) or its title, without regard to case.
    ListModel* list(const QString& name) const;
};

} // namespace kelvane::standin
