/*
 * Links a web to its site and parent, and falls back on the site's address.
 */
#include "domain/records/KelvaneWeb.h"

namespace kelvane {

KelvaneWeb::KelvaneWeb(AttributesPtr attributes, const std::shared_ptr<KelvaneWeb>& parentWeb)
    : KelvaneElement(std::move(attributes), parentWeb)
{
    if (parentWeb) {
        // A negative row id marks the placeholder, so its direct child is the root.
        isRoot = parentWeb->rowId < 0;
        site = parentWeb->site;
        webRowId = parentWeb->rowId;
    }
    // Must follow the copying above: site and webRowId outlive the dropped placeholder.
    if (isRoot)
        parent.reset();
}

std::shared_ptr<KelvaneWeb> KelvaneWeb::placeholder(KelvaneSitePtr site)
{
    auto web = std::make_shared<KelvaneWeb>();
    web->rowId = -1;
    web->site = std::move(site);
    return web;
}

std::shared_ptr<KelvaneWeb> KelvaneWeb::parentWeb() const
{
    return std::dynamic_pointer_cast<KelvaneWeb>(parent);
}

std::optional<QString> KelvaneWeb::url() const
{
    // An empty address counts as none.
    if (auto own = KelvaneElement::url(); own && !own->isEmpty())
        return own;
    return site ? site->url : std::nullopt;
}

} // namespace kelvane
