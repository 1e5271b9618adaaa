/*
 * Checks how the element records are filled from an attribute map and what they answer when the
 * map says nothing. The records keep the map they are given, and optional members separate an
 * absent attribute from an empty one. A web also draws on its parent: it takes over the site, the
 * parent's row id and, lacking an address, the site's. The cases run on maps built in place,
 * without a store.
 */
#include "domain/records/KelvaneSite.h"
#include "domain/records/KelvaneUser.h"
#include "domain/records/KelvaneValues.h"
#include "domain/records/KelvaneView.h"
#include "domain/records/KelvaneWeb.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

AttributesPtr map(std::initializer_list<std::pair<QString, QVariant>> entries)
{
    auto attributes = std::make_shared<Attributes>();
    for (const auto& [key, value] : entries)
        attributes->insert(key, value);
    return attributes;
}

TEST(ElementRecords, KeepTheMapAndTellAbsentFromEmpty)
{
    const KelvaneElement bare;
    EXPECT_EQ(bare.attributes, nullptr);
    EXPECT_FALSE(bare.title || bare.description || bare.url());

    // Title is present but empty and Description is missing, so title must hold an empty text
    // while description holds nothing.
    const auto attributes = map({{u"Title"_qs, u""_qs}, {u"Url"_qs, u"http://h/x"_qs}});
    const KelvaneElement element(attributes);
    EXPECT_EQ(element.attributes, attributes) << "the element holds the very map";
    EXPECT_EQ(element.title, u""_qs);
    EXPECT_FALSE(element.description);
    EXPECT_EQ(element.url(), u"http://h/x"_qs);
}

TEST(ElementRecords, BuildTheWebsOfASiteUnderItsPlaceholder)
{
    auto site = std::make_shared<KelvaneSite>(u"Team"_qs, u"https://host:8443/sites/team"_qs);
    const auto placeholder = KelvaneWeb::placeholder(site);
    EXPECT_EQ(placeholder->url(), site->url);

    // Having the placeholder as parent is what makes this web a root: it takes the site from it,
    // gets -1 as webRowId and keeps no parent.
    auto root = std::make_shared<KelvaneWeb>(map({{u"Url"_qs, u""_qs}}), placeholder);
    EXPECT_TRUE(root->isRoot);
    EXPECT_EQ(root->webRowId, -1);
    EXPECT_EQ(root->site, site);
    EXPECT_EQ(root->parent, nullptr) << "the placeholder is not kept";
    EXPECT_EQ(root->url(), site->url) << "a web without an address of its own answers its site's";

    // Set before the child is built, because the child's webRowId comes from its parent's rowId.
    root->rowId = 7;
    const KelvaneWeb child(map({{u"Url"_qs, u"https://host:8443/sites/team/sub"_qs}}), root);
    EXPECT_FALSE(child.isRoot);
    EXPECT_EQ(child.webRowId, 7);
    EXPECT_EQ(child.parentWeb(), root);
    EXPECT_EQ(child.url(), u"https://host:8443/sites/team/sub"_qs);

    const KelvaneWeb orphan;
    EXPECT_FALSE(orphan.isRoot);
    EXPECT_EQ(orphan.webRowId, 0);
    EXPECT_FALSE(orphan.site || orphan.parent);
}

TEST(ElementRecords, ReadAViewsOwnAttributesOnly)
{
    const KelvaneView view(map({{u"Name"_qs, u"{A}"_qs},
                                {u"DisplayName"_qs, u"All Items"_qs},
                                {u"Title"_qs, u"ignored"_qs},
                                {u"DefaultView"_qs, u"True"_qs}}));
    // The title comes from DisplayName, so the Title entry in the map must not leak into it.
    EXPECT_EQ(view.name, u"{A}"_qs);
    EXPECT_EQ(view.title, u"All Items"_qs);
    EXPECT_FALSE(view.isDefaultView) << "only TRUE counts";
    // A view built from a map without field names has an empty list, while a default-built one has
    // no list at all, which marks the names as still to be filled.
    EXPECT_EQ(view.fieldNames, QStringList());
    EXPECT_FALSE(view.where || view.orderBy || view.groupBy);

    EXPECT_TRUE(KelvaneView(map({{u"DefaultView"_qs, u"TRUE"_qs}})).isDefaultView);
    EXPECT_FALSE(KelvaneView().fieldNames) << "a stored view gets its names from the store";
    EXPECT_EQ(KelvaneAttachment().updateFlag, KelvaneAttachmentUpdateEnum::NoChanges);
}

TEST(ElementRecords, SiteBaseUrlKeepsSchemeHostAndPort)
{
    const KelvaneSite fresh;
    EXPECT_FALSE(fresh.isStored());
    EXPECT_EQ(fresh.authMethod, ServiceAuthenticationMethodEnum::WindowsBase);
    EXPECT_FALSE(fresh.title || fresh.url || fresh.userName || fresh.password);

    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"https://host:8443/sites/a/b", u"https://host:8443"},
        {u"http://host/sites", u"http://host"},
        {u"http://host", u"http://host"},
    };
    for (const auto& [url, base] : cases)
        EXPECT_EQ(KelvaneSite({}, QString::fromUtf16(url)).baseUrl(), QString::fromUtf16(base))
            << QString::fromUtf16(url);
}

TEST(ElementRecords, UsersAndGroupsKeepTheServersTexts)
{
    const KelvaneUser user({{u"ID"_qs, u"9"_qs}, {u"Name"_qs, u"Jane"_qs}, {u"IsSiteAdmin"_qs, u"True"_qs}});
    EXPECT_EQ(user.ID, u"9"_qs);
    // Flags of users and groups stay the text that came in; "True" is not turned into a bool here.
    EXPECT_EQ(user.isSiteAdmin, u"True"_qs);
    EXPECT_FALSE(user.email);
    EXPECT_FALSE(user.inWeb || user.inSite);

    const KelvaneGroup group({{u"Name"_qs, u"Owners"_qs}, {u"OwnerIsUser"_qs, u"False"_qs}});
    EXPECT_EQ(group.name, u"Owners"_qs);
    EXPECT_EQ(group.ownerIsUser, u"False"_qs);
    EXPECT_FALSE(group.description);

    EXPECT_TRUE((KelvaneURL{u""_qs, {}}).isEmpty());
    // The second part alone makes the value non-empty, even with no address.
    EXPECT_FALSE((KelvaneURL{{}, u"x"_qs}).isEmpty());
}

} // namespace
} // namespace kelvane
