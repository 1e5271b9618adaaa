#pragma once

#include "domain/records/KelvaneWeb.h"

#include <QList>

#include <optional>

namespace kelvane {

class StoreFile;

/// The Webs table with the WebSettings of each web: order and favourite flag.
class WebsTable
{
public:
    explicit WebsTable(StoreFile& file)
        : _file(file)
    {}

    /// The first web that matches the parts given; nothing without any. Without a parent, the site narrows the
    /// search to its own webs.
    KelvaneWebPtr find(const KelvaneWebPtr& parentWeb, int rowId, const std::optional<QString>& url,
                       const KelvaneSitePtr& site = nullptr);
    /// The child webs of the parent, by title.
    std::optional<QList<KelvaneWebPtr>> children(const KelvaneWebPtr& parentWeb);
    void save(KelvaneWeb& web);
    void saveSettings(const KelvaneWeb& web);
    /// The web's own row only; its settings row stays.
    void remove(const KelvaneWeb& web);

private:
    StoreFile& _file;
};

} // namespace kelvane
