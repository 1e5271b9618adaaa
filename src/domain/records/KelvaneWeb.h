#pragma once

#include "domain/records/KelvaneElement.h"
#include "domain/records/KelvaneSite.h"

namespace kelvane {

/// A web: a site's root web or one of its sub-sites.
///
/// The root web is built under a placeholder web that has no attributes, the row id -1 and the site; the placeholder is
/// not kept.
class KelvaneWeb : public KelvaneElement
{
public:
    explicit KelvaneWeb(AttributesPtr attributes = {}, const std::shared_ptr<KelvaneWeb>& parentWeb = {});

    /// The placeholder above the root web of a site: its address is the site's.
    static std::shared_ptr<KelvaneWeb> placeholder(KelvaneSitePtr site);

    bool isRoot = false;
    KelvaneSitePtr site;
    /// The row id of the parent web, -1 for a root web.
    int webRowId = 0;
    int order = 0;
    bool isFavorite = false;

    /// Null for a root web.
    std::shared_ptr<KelvaneWeb> parentWeb() const;
    void setParentWeb(const std::shared_ptr<KelvaneWeb>& web) { parent = web; }

    /// Its own address, else its site's.
    std::optional<QString> url() const override;
};

using KelvaneWebPtr = std::shared_ptr<KelvaneWeb>;

} // namespace kelvane
