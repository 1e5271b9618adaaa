#pragma once

#include "server/model/ListFactory.h"

namespace kelvane::standin::demo {

/// Puts sample content straight into the model, with the dates and authors a real team's content has.
class DemoWriter
{
public:
    explicit DemoWriter(SiteModel& site);

    ListFactory& factory() { return _factory; }
    SiteModel& site() { return _site; }

    /// An item in the folder at the path below the list's root ("" for the root).
    ItemRecord& item(ListModel& list, const QMap<QString, QString>& values, const QString& folder = {});
    ItemRecord& folder(ListModel& list, const QString& path);
    ItemRecord& document(ListModel& list, const QString& path, const QByteArray& content);

    /// A date the given number of days after the demo's first day, at the hour, in canonical form.
    static QString day(int days, int hour = 9);
    /// The id;#name text of a user.
    QString person(const QString& login) const;
    int userId(const QString& login) const;

private:
    ItemRecord& add(ListModel& list, ItemRecord item);

    SiteModel& _site;
    ListFactory _factory;
    int _clock = 0;
};

} // namespace kelvane::standin::demo
