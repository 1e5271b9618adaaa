#include "store/tables/SitesTable.h"

#include "store/StoreFile.h"

using namespace Qt::StringLiterals;

namespace kelvane {
namespace {

/// A site that was never stored matches no row.
qint64 rowOf(const KelvaneSite& site)
{
    return site.isStored() ? qint64(site.rowId) : -1;
}

QString encodePassword(const std::optional<QString>& password)
{
    return QString::fromLatin1(password.value_or(QString()).toUtf8().toBase64());
}

QString decodePassword(const QString& stored)
{
    return QString::fromUtf8(QByteArray::fromBase64(stored.toLatin1()));
}

void bindColumns(SqlStatement& statement, const KelvaneSite& site)
{
    statement.bind(":title", site.title)
        .bind(":url", site.url)
        .bind(":domain", site.domain)
        .bind(":userName", site.userName)
        .bind(":password", encodePassword(site.password))
        .bind(":order", site.order)
        .bind(":authenticationMethod", static_cast<int>(site.authMethod));
}

} // namespace

std::optional<QList<KelvaneSitePtr>> SitesTable::all()
{
    auto select = _file.connection().prepare(
        u"SELECT serial, title, url, domain, userName, password, [order], authenticationMethod FROM Sites "
        "ORDER BY [order], serial"_s);
    QList<KelvaneSitePtr> sites;
    while (select.next()) {
        auto site = std::make_shared<KelvaneSite>(select.optionalText(1), select.optionalText(2));
        site->rowId = double(select.integer(0));
        site->domain = select.optionalText(3);
        site->userName = select.optionalText(4);
        site->password = decodePassword(select.text(5));
        site->order = int(select.integer(6));
        site->authMethod = static_cast<ServiceAuthenticationMethodEnum>(select.integer(7));
        sites.append(site);
    }
    return sites.isEmpty() ? std::nullopt : std::optional(sites);
}

void SitesTable::insert(KelvaneSite& site)
{
    auto& connection = _file.connection();
    auto insert =
        connection.prepare(u"INSERT INTO Sites (title, url, domain, userName, password, [order], authenticationMethod) "
                           "VALUES (:title, :url, :domain, :userName, :password, :order, :authenticationMethod)"_s);
    bindColumns(insert, site);
    insert.run();
    site.rowId = double(connection.lastInsertRowId());
}

void SitesTable::update(const KelvaneSite& site)
{
    auto update = _file.connection().prepare(
        u"UPDATE Sites SET title = :title, url = :url, domain = :domain, userName = :userName, "
        "password = :password, [order] = :order, authenticationMethod = :authenticationMethod "
        "WHERE serial = :rowId"_s);
    bindColumns(update, site);
    update.bind(":rowId", rowOf(site)).run();
}

void SitesTable::remove(const KelvaneSite& site)
{
    _file.connection().prepare(u"DELETE FROM Sites WHERE serial = :rowId"_s).bind(":rowId", rowOf(site)).run();
}

} // namespace kelvane
