#pragma once

#include "domain/records/KelvaneItem.h"
#include "store/DataAdapter.h"
#include "support/TestScope.h"

#include <gmock/gmock.h>

namespace kelvane {

/// A store on disk in fresh folders, and small records to put into it.
class StoreTest : public testing::Test
{
protected:
    StoreTest();

    DataAdapter& store() { return DataAdapter::getInstance(); }
    /// Ends the run and opens the store again in the next, with the password.
    void reopen(const std::optional<QString>& password = std::nullopt);
    QString storageFile(const QString& name) const;
    QByteArray fileBytes(const QString& name) const;

    static KelvaneSitePtr makeSite(const QString& title, const QString& url);
    static KelvaneWebPtr makeWeb(const KelvaneWebPtr& parent, const QString& title, const QString& url);
    /// A stored site with a stored root web.
    KelvaneWebPtr storedRootWeb(const QString& url = QStringLiteral("https://example.test/sites/a"));
    /// A fully loaded list with a view "{SYNC}" that sorts by the given entries; fields are "name:type", with
    /// ":result type" and ":format" if need be.
    static KelvaneListPtr makeList(const KelvaneWebPtr& web, const QString& name, const QStringList& fields = {},
                                   const QStringList& orderBy = {});
    /// An item of the list with the id, a unique id made from it and the title, plus any attributes.
    static KelvaneItemPtr makeItem(const KelvaneListPtr& list, int id, const QString& title,
                                   const Attributes& extra = {});

    TestScope scope;
};

} // namespace kelvane
