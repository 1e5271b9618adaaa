/*
 * Loads a table of locale codes by id once, in the constructor, and answers lookups from it. A
 * table that cannot be opened or parsed stays empty without an error.
 */
#include "domain/util/SharePointUtils.h"

#include "base/ApplicationScope.h"
#include "base/xml/XmlDocument.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace kelvane {

SharePointUtils& SharePointUtils::getInstance()
{
    return ApplicationScope::current().instance<SharePointUtils>();
}

SharePointUtils::SharePointUtils()
{
    // Without the table every id reads as "en_US".
    QFile file(u":/assets/data/lcid2iso.xml"_s);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const std::optional<XmlDocument> document = XmlDocument::parse(file.readAll());
    if (!document)
        return;
    for (const XmlElement& option : document->root().children({}, "localeOption")) {
        // A row without an id is skipped; one without a code is kept as empty, which
        // getShortLocale answers with "en_US".
        if (const std::optional<QString> id = option.attribute("lcid"))
            _codes.insert(*id, option.attribute("shortString").value_or(QString()));
    }
}

QString SharePointUtils::getShortLocale(const std::optional<QString>& localeId) const
{
    const QString code = localeId ? _codes.value(*localeId) : QString();
    if (code.isEmpty())
        return u"en_US"_s;
    const QStringList parts = code.split(u'-');
    // Just two parts are rejoined: "en-us" gives "en_US", while "sr-latn-rs" has three and is
    // returned unchanged.
    if (parts.size() != 2)
        return code;
    return parts[0] + u'_' + parts[1].toUpper();
}

} // namespace kelvane
