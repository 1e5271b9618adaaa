/*
 * Builds records in memory for tests that derive from the fixture, with no server or store
 * involved. Rows of keys and values become attribute maps, from which fields, lists and items are
 * made; lists hang under one shared web, and an item takes its default content type from its list.
 */
#pragma once

#include "domain/records/KelvaneItem.h"
#include "support/TestScope.h"

#include <gtest/gtest.h>

namespace kelvane {

using Row = std::initializer_list<std::pair<QString, QVariant>>;

/// Lists, content types and items built from attribute maps, as the server's answers make them.
class RecordsFixture : public testing::Test
{
protected:
    static AttributesPtr map(Row entries)
    {
        auto attributes = std::make_shared<Attributes>();
        // Copies the entries at once, since an initializer list refers to temporaries that end
        // with the call.
        for (const auto& [key, value] : entries)
            attributes->insert(key, value);
        return attributes;
    }

    static KelvaneFieldPtr field(const QString& name, const QString& display, const QString& type, Row extra = {})
    {
        AttributesPtr attributes = map(extra);
        attributes->insert(u"Name"_qs, name);
        attributes->insert(u"DisplayName"_qs, display);
        attributes->insert(u"Type"_qs, type);
        return std::make_shared<KelvaneField>(attributes);
    }

    /// A list of the template whose content types have these ids, first the default.
    KelvaneListPtr list(int serverTemplate, const QStringList& contentTypes = {u"0x0100AA"_qs},
                        const KelvaneFields& fields = {})
    {
        // The template number is stored as text, so 101 becomes "101". The name is fixed, so lists
        // made here cannot be told apart by it.
        auto made = std::make_shared<KelvaneList>(
            map({{u"Name"_qs, u"{L}"_qs}, {u"ServerTemplate"_qs, QString::number(serverTemplate)}}), web);
        made->setFields(fields);
        KelvaneContentTypes types;
        for (const QString& id : contentTypes)
            types.append(KelvaneContentTypeFactory::instance().getContentType(id, map({{u"ID"_qs, id}})));
        made->contentTypes = types;
        return made;
    }

    /// Of the list's first content type unless the row names one.
    static KelvaneItemPtr item(const KelvaneListPtr& owner, Row entries)
    {
        AttributesPtr attributes = map(entries);
        // With the default ids an item gets 0x0100AA. An id given in the row wins, and an owner
        // without content types leaves the attribute out.
        if (!attributes->contains(u"ows_ContentTypeId"_qs) && owner->contentTypes && !owner->contentTypes->isEmpty())
            attributes->insert(u"ows_ContentTypeId"_qs, owner->contentTypes->first()->ID.value_or(QString()));
        return std::make_shared<KelvaneItem>(attributes, owner);
    }

    TestScope scope;
    KelvaneSitePtr site = std::make_shared<KelvaneSite>(u"Team"_qs, u"http://host/sites/team"_qs);
    // Built from site, so site has to stay declared above it: members are initialised in order of
    // declaration.
    KelvaneWebPtr web = std::make_shared<KelvaneWeb>(nullptr, KelvaneWeb::placeholder(site));
};

} // namespace kelvane
