/*
 * Builds the records and file paths that the store tests share. A site comes first, a web hangs
 * from a site's placeholder or another web, a list from a web and an item from a list, so the
 * helpers are used in that order. Apart from storedRootWeb, which saves its site and web, the make
 * functions only build objects in memory and the test saves them.
 */
#include "StoreFixture.h"

#include "domain/fields/KelvaneField.h"
#include "domain/storage/Backend.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace kelvane {

// GoogleTest constructs a fixture for each test, so this runs before every one, and before the
// constructors of derived fixtures that already use the store.
StoreTest::StoreTest()
{
    Backend::init();
}

void StoreTest::reopen(const std::optional<QString>& password)
{
    scope.restart();
    store().initialize(password);
}

QString StoreTest::storageFile(const QString& name) const
{
    return QDir(scope.path(u"storage"_s)).filePath(name);
}

QByteArray StoreTest::fileBytes(const QString& name) const
{
    QFile file(storageFile(name));
    // A missing file and an empty one both give an empty array, so a test that searches the bytes
    // should first check that there are any.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

KelvaneSitePtr StoreTest::makeSite(const QString& title, const QString& url)
{
    auto site = std::make_shared<KelvaneSite>(title, url);
    site->userName = u"jane"_s;
    // The letters outside ASCII would show a loss of encoding on the way to the file and back.
    site->password = u"Ünïcode-secret"_s;
    return site;
}

KelvaneWebPtr StoreTest::makeWeb(const KelvaneWebPtr& parent, const QString& title, const QString& url)
{
    return std::make_shared<KelvaneWeb>(std::make_shared<Attributes>(Attributes{{u"Title"_s, title}, {u"Url"_s, url}}),
                                        parent);
}

KelvaneWebPtr StoreTest::storedRootWeb(const QString& url)
{
    auto site = makeSite(u"Site"_s, url);
    store().insertSite(*site);
    auto root = makeWeb(KelvaneWeb::placeholder(site), u"Root"_s, url);
    store().saveWeb(*root);
    return root;
}

KelvaneListPtr StoreTest::makeList(const KelvaneWebPtr& web, const QString& name, const QStringList& fields,
                                   const QStringList& orderBy)
{
    auto list = std::make_shared<KelvaneList>(
        std::make_shared<Attributes>(
            Attributes{{u"Name"_s, name}, {u"Title"_s, u"List "_s + name}, {u"ServerTemplate"_s, u"100"_s}}),
        web);
    KelvaneFields definitions;
    for (const QString& field : fields) {
        // "Day:DateTime::DateOnly" gives four parts, the third empty: the type is DateTime, no
        // ResultType is set and the format is DateOnly. A name alone, such as "Body", gets the
        // type Text.
        const QStringList parts = field.split(u':');
        Attributes attributes{{u"Name"_s, parts.at(0)}, {u"Type"_s, parts.value(1, u"Text"_s)}};
        if (parts.size() > 2 && !parts.at(2).isEmpty())
            attributes.insert(u"ResultType"_s, parts.at(2));
        if (parts.size() > 3)
            attributes.insert(u"Format"_s, parts.at(3));
        definitions.append(std::make_shared<KelvaneField>(std::make_shared<Attributes>(attributes)));
    }
    list->setFields(definitions);
    auto view = std::make_shared<KelvaneView>();
    view->name = u"{SYNC}"_s;
    view->isDefaultView = true;
    view->orderBy = orderBy;
    list->views = KelvaneViews{view};
    list->contentTypes = KelvaneContentTypes{std::make_shared<KelvaneContentType>()};
    // Must equal the name of the view made above, so that the list's sync view is one it really
    // has.
    list->syncData->syncView = u"{SYNC}"_s;
    return list;
}

KelvaneItemPtr StoreTest::makeItem(const KelvaneListPtr& list, int id, const QString& title, const Attributes& extra)
{
    auto attributes = std::make_shared<Attributes>(extra);
    attributes->insert(u"ows_ID"_s, QString::number(id));
    // Both places take the id: 7 gives "7;#{0000-7-ABC}", read back as the unique id
    // "{0000-7-ABC}". Two items with the same id therefore share a unique id, even in different
    // lists, unless the test changes one.
    attributes->insert(u"ows_UniqueId"_s, u"%1;#{0000-%1-ABC}"_s.arg(id));
    attributes->insert(u"ows_Title"_s, title);
    // Set only when the extra attributes bring no path of their own.
    if (!attributes->contains(u"ows_FileRef"_s))
        attributes->insert(u"ows_FileRef"_s, u"%1;#Lists/L/%1_.000"_s.arg(id));
    return std::make_shared<KelvaneItem>(attributes, list);
}

} // namespace kelvane
