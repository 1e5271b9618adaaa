#include "UiFixture.h"
#include "data/DataManager.h"
#include "demo/DemoSite.h"
#include "domain/storage/Backend.h"
#include "presenters/editing/LookupPresenter.h"
#include "server/StandinServer.h"
#include "sharepoint/soap/SharePointService.h"
#include "store/DataAdapter.h"
#include "ui/editors/LookupFieldEditor.h"
#include "ui/theme/Texts.h"

#include <QTest>

using namespace std::chrono_literals;

namespace kelvane {
namespace {

/// The lookup and people editors with their presenters, the data manager and the stand-in server, tapped in the real
/// pop-over list.
class LookupEditor : public UiFixture
{
protected:
    // The model is filled before the server starts, and the site is stored before its root web is
    // asked for. The ASSERTs stop the set-up at the first step that fails, since the later ones
    // build on it.
    void SetUp() override
    {
        Backend::init();
        server = std::make_unique<standin::StandinServer>(
            standin::ServerOptions{.accounts = {{.login = u"anna"_qs, .password = u"Kelvane-Demo-1"_qs}}});
        standin::demo::buildDemoSite(server->model());
        server->withModel([](standin::SiteModel& model) {
            standin::ListModel& source = standin::demo::addGeneratedList(model, *model.web(standin::demo::teamSitePath),
                                                                         u"Lookup Source"_qs, 120);
            // 120 items at 50 a page make pages of 50, 50 and 20 rows.
            source.views.front().rowLimit = 50;
        });
        ASSERT_TRUE(server->start());
        dataManager = std::make_unique<DataManager>();
        dataManager->dataStorageInitialize(std::nullopt);
        auto site = std::make_shared<KelvaneSite>(u"Team"_qs, server->origin() + u"/sites/team"_qs);
        site->userName = u"anna"_qs;
        site->password = u"Kelvane-Demo-1"_qs;
        // A null result means the site was stored; anything else is an error.
        ASSERT_EQ(dataManager->insertSite(site), nullptr);
        dataManager->getRootWeb(site, [this](const KelvaneWebPtr& root) { web = root; }, {});
        ASSERT_TRUE(waitUntil([this] { return web != nullptr; }));
    }
    // Takes things down against the order of their use: the page refers to the editor, the
    // editor's presenter to the data manager, and the data manager talks to the server.
    void TearDown() override
    {
        unloadContent();
        editor.reset();
        dataManager.reset();
        server.reset();
    }

    // Finds a list by its title in two requests: the collection gives the name, and a second call
    // with that name loads the list itself. If the title is missing, the wait runs out, the
    // expectation fails and null is returned, so callers that dereference the result depend on the
    // list being there.
    KelvaneListPtr list(const QString& title)
    {
        // An optional, so that an empty collection that has arrived differs from one still on its
        // way.
        std::optional<KelvaneLists> lists;
        dataManager->getListCollection(web, [&](const KelvaneLists& found) { lists = found; }, {});
        EXPECT_TRUE(waitUntil([&] { return lists.has_value(); }));
        KelvaneListPtr full;
        for (const KelvaneListPtr& listed : lists.value_or(KelvaneLists()))
            if (listed->title == title)
                dataManager->getList(web, *listed->name, [&](const KelvaneListPtr& loaded) { full = loaded; }, {});
        EXPECT_TRUE(waitUntil([&] { return full != nullptr; }));
        return full;
    }

    // Builds the editor and its presenter, then loads the page, so the layout finds both in place.
    // The previous editor is replaced, so a reference returned by an earlier call no longer holds.
    template<typename Editor>
    Editor& show(const KelvaneFieldPtr& field, const KelvaneListPtr& base, bool multi)
    {
        editor = std::make_unique<Editor>();
        editor->setLookUpMulti(multi);
        // Setting the reported value back makes the editor show the pick; the test reads it from
        // the button's text afterwards.
        editor->setCallBack([this](const QVariant& value) {
            reports.append(value);
            editor->setValue(value);
        });
        editor->setPresenter(new LookupPresenter(*dataManager, field, base));
        loadLayout(editor->layoutUrl(), {{u"view"_qs, QVariant::fromValue(editor.get())}});
        return static_cast<Editor&>(*editor);
    }

    QQuickItem* inPage(const char* name) const { return findBelow(view.contentItem(), QLatin1String(name)); }
    // Gives an empty list while no pop-over is open, so waiting code can call it at any moment.
    QVariantList rows() const
    {
        QQuickItem* list = inPage("popOverList");
        return list ? list->property("_rows").toList() : QVariantList();
    }
    QString label(const QVariant& row) const { return row.toMap().value(u"label"_qs).toString(); }
    /// The labels of the rows shown, for a failure's message.
    QString shown() const
    {
        QStringList labels;
        for (const QVariant& row : rows())
            labels << label(row);
        return QString::number(labels.size()) + u" rows: "_qs + labels.join(u" | "_qs);
    }
    // Returns an assertion result instead of a bool, so a failed wait prints the rows that were
    // there.
    [[nodiscard]] testing::AssertionResult waitForRows(qsizetype count)
    {
        if (waitUntil([&] { return rows().size() == count; }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << shown().toStdString();
    }
    /// Scrolls the list to its end and taps its last row.
    void tapLastRow()
    {
        QQuickItem* rowsView = inPage("popOverRows");
        // A list view creates delegates only around its visible part. The last row can be found by
        // name only after the view has moved there and the events have been handled.
        QMetaObject::invokeMethod(rowsView, "positionViewAtEnd");
        drainEvents();
        const QByteArray name = "popOverRow_" + QByteArray::number(rows().size() - 1);
        QQuickItem* last = inPage(name.constData());
        ASSERT_TRUE(last) << name.constData();
        tap(last);
    }

    std::unique_ptr<standin::StandinServer> server;
    std::unique_ptr<DataManager> dataManager;
    KelvaneWebPtr web;
    std::unique_ptr<LookupFieldEditor> editor;
    QVariantList reports;
};

TEST_F(LookupEditor, PagesThroughALookupListAndSearchesIt)
{
    const KelvaneListPtr source = list(u"Lookup Source"_qs);
    const KelvaneListPtr tasks = list(u"Tasks"_qs);
    auto field =
        std::make_shared<KelvaneField>(std::make_shared<Attributes>(QVariantMap{{u"Name"_qs, u"Source"_qs},
                                                                                {u"Type"_qs, u"Lookup"_qs},
                                                                                {u"List"_qs, *source->name},
                                                                                {u"ShowField"_qs, u"Title"_qs}}));
    show<LookupFieldEditor>(field, tasks, false);

    tap(inPage("popOverImg"));
    // 50 items and the "More Items" row. The second page makes 100 + 1 = 101, and the third 120
    // without that row, as nothing is left to load.
    ASSERT_TRUE(waitForRows(51));
    EXPECT_EQ(label(rows().first()), u"Generated item 1"_qs);
    EXPECT_EQ(label(rows().last()), u"More Items"_qs);
    // The pop-over opens with the first page and takes its size from it, once.
    EXPECT_EQ(inPage("popOverList")->height(), 220 + 65);
    tapLastRow();
    ASSERT_TRUE(waitForRows(101));
    EXPECT_EQ(inPage("popOverList")->height(), 220 + 65);
    const qreal scrolled = inPage("popOverRows")->property("contentY").toReal();
    tapLastRow();
    ASSERT_TRUE(waitForRows(120));
    EXPECT_GE(inPage("popOverRows")->property("contentY").toReal(), scrolled) << "the next page keeps the place";
    EXPECT_EQ(label(rows().last()), u"Generated item 120"_qs);
    shoot(u"lookup-paged"_qs);

    // Every opening starts again at the first page.
    tap(inPage("focusSink"));
    tap(inPage("popOverImg"));
    ASSERT_TRUE(waitForRows(51));

    // The search asks the server, and an emptied box brings the rows of before back.
    tap(inPage("popOverSearch"));
    typeInto(u"item 11"_qs);
    // The request goes out after a pause in typing that is measured on the test's clock, so real
    // waiting alone would not bring it about.
    scope.clock().advance(500ms);
    // Of the numbers 1 to 120, "item 11" fits 11 and 110 to 119, which makes 11 rows. They fit on
    // one page, so no "More Items" row is added.
    ASSERT_TRUE(waitUntil([&] { return rows().size() == 11; })) << shown().toStdString();
    EXPECT_EQ(label(rows().first()), u"Generated item 11"_qs);
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_Backspace);
    scope.clock().advance(500ms);
    ASSERT_TRUE(waitForRows(51));

    // A pick closes the list and reports the row.
    tap(inPage("popOverRow_2"));
    // Exactly one report also shows that paging, reopening and searching reported nothing.
    ASSERT_EQ(reports.size(), 1);
    const auto picked = reports.last().value<QList<SelectItem>>();
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked.first().label, u"Generated item 3"_qs);
    EXPECT_FALSE(inPage("popOverList"));
    EXPECT_EQ(inPage("popOverImg")->property("text").toString(), u"Generated item 3"_qs);
}

TEST_F(LookupEditor, OffersPeopleAndThenEverybodyAndKeepsARequiredChoice)
{
    const KelvaneListPtr tasks = list(u"Tasks"_qs);
    auto& people = show<PeopleAndGroupsFieldEditor>(tasks->getField(u"AssignedTo"_qs), tasks, false);
    people.setRequired(true);
    // The value pairs the id "2" with the name; the report further down is compared by that id.
    people.setValue(QVariant::fromValue(KelvaneLookUpValue{u"2"_qs, u"Bob Miller"_qs}));

    tap(inPage("popOverImg"));
    ASSERT_TRUE(waitUntil([&] { return !rows().isEmpty(); }));
    QStringList labels;
    for (const QVariant& row : rows())
        labels << label(row);
    EXPECT_EQ(labels.first(), Texts().text(u"peopleAndGroupsEditor.users"_qs));
    EXPECT_TRUE(labels.contains(Texts().text(u"peopleAndGroupsEditor.groups"_qs)));
    EXPECT_EQ(labels.last(), u"More Items"_qs);
    shoot(u"people-popover"_qs);

    // Header rows take no tap; the chosen person of a required field stays chosen.
    tap(inPage("popOverRow_0"));
    EXPECT_TRUE(reports.isEmpty());
    const qsizetype bob = labels.indexOf(u"Bob Miller"_qs);
    // Rules out both -1, when the name is missing, and 0, the place of the header row.
    ASSERT_GT(bob, 0);
    tap(inPage(("popOverRow_" + QByteArray::number(bob)).constData()));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.last().value<QList<SelectItem>>().first().value, QVariant(u"2"_qs));

    tap(inPage("popOverImg"));
    ASSERT_TRUE(waitUntil([&] { return !rows().isEmpty(); }));
    tapLastRow();
    // The check for an empty list comes first because last() must not be called on one while the
    // rows are being replaced.
    ASSERT_TRUE(waitUntil([&] { return !rows().isEmpty() && label(rows().last()) != u"More Items"_qs; }));
    QStringList everybody;
    for (const QVariant& row : rows())
        everybody << label(row);
    EXPECT_TRUE(everybody.contains(u"Visiting Auditor"_qs));
}

} // namespace
} // namespace kelvane
