#pragma once

#include "domain/records/KelvaneSite.h"

#include <QList>

#include <optional>

namespace kelvane {

class StoreFile;

/// The Sites table: one row per connection that the user set up. The password is kept as Base64 of its UTF-8.
class SitesTable
{
public:
    explicit SitesTable(StoreFile& file)
        : _file(file)
    {}

    /// By order; nothing when there is none.
    std::optional<QList<KelvaneSitePtr>> all();
    /// Sets the row id.
    void insert(KelvaneSite& site);
    void update(const KelvaneSite& site);
    void remove(const KelvaneSite& site);

private:
    StoreFile& _file;
};

} // namespace kelvane
