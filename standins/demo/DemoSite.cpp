/*
 * Assembles the demo site in a fixed order: people and groups first, then the root web, the team
 * web, its contents and sub-sites, and at the end an optional generated list. One writer bound to
 * the site serves the content parts, which receive the team web by reference.
 */
#include "demo/DemoSite.h"

#include "demo/DemoParts.h"

namespace kelvane::standin::demo {

void buildDemoSite(SiteModel& site, const DemoOptions& options)
{
    // Later parts look users up by login, for a checkout or an assigned task, so people come
    // before any content.
    addPeople(site);
    DemoWriter writer(site);
    // The empty path makes this the root web, above the team site.
    site.addWeb(QString(), QStringLiteral("Portal"), QStringLiteral("The server's home."));
    // The reference is used up to the last call, also after addSubSites, so webs added later must
    // not move this one.
    WebModel& team = site.addWeb(teamSitePath, QStringLiteral("Team Site"),
                                 QStringLiteral("Where the team keeps its documents, tasks and talk."));
    addLibraries(writer, team);
    addTeamLists(writer, team);
    addDiscussionsAndBlog(writer, team);
    addSpecialLists(writer, team);
    addSubSites(writer, team.path);
    // Zero and negative counts both leave the list out.
    if (options.generatedItems > 0)
        addGeneratedList(site, team, QStringLiteral("Generated Items"), options.generatedItems);
}

// Users go in before groups, because a group stores the ids of its members and owner.
void addPeople(SiteModel& site)
{
    struct Person
    {
        const char16_t* login;
        const char16_t* name;
        const char16_t* email;
        bool admin;
    };
    static constexpr Person people[] = {
        {u"TEAM\\anna", u"Anna Berg", u"anna.berg@team.example", true},
        {u"TEAM\\bob", u"Bob Miller", u"bob.miller@team.example", false},
        {u"TEAM\\carl", u"Carl Nguyen", u"carl.nguyen@team.example", false},
        {u"TEAM\\doerte", u"Dörte Müller", u"doerte.mueller@team.example", false},
        {u"TEAM\\liwei", u"李伟", u"li.wei@team.example", false},
        {u"TEAM\\oleg", u"Олег Петров", u"oleg.petrov@team.example", false},
        {u"TEAM\\visitor", u"Visiting Auditor", u"", false},
    };
    for (const Person& person : people)
        site.addUser({.loginName = QString::fromUtf16(person.login),
                      .name = QString::fromUtf16(person.name),
                      .email = QString::fromUtf16(person.email),
                      .isSiteAdmin = person.admin});
    site.addUser({.loginName = QStringLiteral("TEAM\\domain users"),
                  .name = QStringLiteral("Domain Users"),
                  .isDomainGroup = true});
    // Found by the login without "TEAM\". The result is dereferenced at once, here and below, so
    // each name looked up must have been added above.
    const int anna = site.userByLogin(QStringLiteral("anna"))->id;
    // Here the owner is a user, hence ownerIsUser. The other groups put this group's id in
    // ownerId, so it has to be added first and its record must stay in place while they are added.
    GroupRecord& owners = site.addGroup({.name = QStringLiteral("Team Site Owners"),
                                         .description = QStringLiteral("Full control of the site."),
                                         .ownerId = anna,
                                         .ownerIsUser = true,
                                         .memberIds = {anna}});
    site.addGroup(
        {.name = QStringLiteral("Team Site Members"),
         .description = QStringLiteral("Contribute to the site."),
         .ownerId = owners.id,
         .memberIds = {site.userByLogin(QStringLiteral("bob"))->id, site.userByLogin(QStringLiteral("carl"))->id,
                       site.userByLogin(QStringLiteral("doerte"))->id, site.userByLogin(QStringLiteral("liwei"))->id,
                       site.userByLogin(QStringLiteral("oleg"))->id}});
    site.addGroup({.name = QStringLiteral("Team Site Visitors"),
                   .description = QStringLiteral("Read the site."),
                   .ownerId = owners.id,
                   .memberIds = {site.userByLogin(QStringLiteral("visitor"))->id}});
    // Both members also belong to Team Site Members, so a user can be in several groups. The
    // ampersands need escaping wherever name and description are written as XML.
    site.addGroup(
        {.name = QStringLiteral("R&D Engineers"),
         .description = QStringLiteral("Research & development."),
         .ownerId = owners.id,
         .memberIds = {site.userByLogin(QStringLiteral("carl"))->id, site.userByLogin(QStringLiteral("liwei"))->id}});
}

} // namespace kelvane::standin::demo
