#include "JourneySteps.h"
#include "demo/DemoSite.h"
#include "domain/settings/GlobalSettingsManager.h"
#include "presenters/items/ItemsPresenter.h"
#include "shell/AppController.h"
#include "support/ProgramDriver.h"
#include "support/Waiting.h"
#include "ui/windows/MainViewCommons.h"

#include <QQuickItem>

#include <gmock/gmock.h>

namespace kelvane {
namespace {

using journeys::Device;

/// A new item and an edit of it, typed into the edit form with real taps and keys, saved to the stand-in server.
class EditJourney : public testing::TestWithParam<Device>
{
protected:
    void openAnnouncements(ProgramDriver& driver)
    {
        journeys::openTeamSite(driver);
        ASSERT_FALSE(HasFatalFailure());
        journeys::openList(driver, u"Announcements"_qs);
    }

    std::optional<QString> onServer(ProgramDriver& driver, const QString& title, const QString& field)
    {
        return driver.server().withModel([&](standin::SiteModel& model) -> std::optional<QString> {
            standin::ListModel* list = model.web(standin::demo::teamSitePath)->list(u"Announcements"_qs);
            for (const auto& [id, item] : list->items) {
                if (item.values.value(u"Title"_qs) == title)
                    return item.values.value(field);
            }
            return std::nullopt;
        });
    }
};

TEST_P(EditJourney, CreatesAnItemAndEditsIt)
{
    ProgramDriver driver(GetParam().display);
    openAnnouncements(driver);
    AppController& controller = *driver.mainView().controller();

    // A new item from the add menu opens on the edit form, with Cancel and Save.
    journeys::openNewItemForm(driver);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(driver.waitFor(u"fieldsListEdit"_qs));
    EXPECT_EQ(controller.contentsDepth(), 1);

    // Save without the required title: the alert, and the form stays with what was typed.
    journeys::typeInto(driver, u"Body"_qs, "fieldTextArea", u"Bring <cake> & \"tea\""_qs, true);
    ASSERT_TRUE(driver.tap(u"save"_qs));
    ASSERT_TRUE(driver.waitFor(u"alert"_qs));
    ASSERT_TRUE(driver.tap(u"alertOk"_qs));
    ASSERT_TRUE(driver.waitGone(u"alert"_qs));
    ASSERT_TRUE(driver.waitFor(u"fieldsListEdit"_qs));

    // The title is saved while its input still has the focus.
    journeys::typeInto(driver, u"Title"_qs, "fieldInput", u"Team lunch"_qs, true);
    ASSERT_TRUE(driver.tap(u"save"_qs));
    ASSERT_TRUE(driver.waitGone(u"fieldsListEdit"_qs));
    ASSERT_TRUE(driver.settle());
    EXPECT_EQ(controller.contentsDepth(), 0);
    EXPECT_EQ(onServer(driver, u"Team lunch"_qs, u"Body"_qs), u"Bring <cake> & \"tea\""_qs);

    // The new item's row, its details, then its edit form from the option menu.
    QQuickItem* rows = driver.waitFor(u"tableRows"_qs);
    ASSERT_TRUE(rows);
    const QString row = journeys::tableRowShowing(driver, u"Team lunch"_qs);
    ASSERT_FALSE(row.isEmpty());
    ASSERT_TRUE(driver.tap(row));
    ASSERT_TRUE(driver.waitFor(u"showItemView"_qs));
    ASSERT_TRUE(driver.tap(u"edit"_qs));
    ASSERT_TRUE(driver.tapText(u"Edit"_qs));
    QQuickItem* form = driver.waitFor(u"fieldsListEdit"_qs);
    ASSERT_TRUE(form);
    ASSERT_TRUE(driver.settle());
    // The form opens at its top, its header whole, although the header grows once the rows have come.
    EXPECT_EQ(form->property("contentY").toReal(), form->property("originY").toReal());

    // On either device the form keeps its Cancel in the bar, and the back key cancels: the details as they were.
    journeys::typeInto(driver, u"Title"_qs, "fieldInput", u" (cancelled)"_qs, false);
    EXPECT_THAT(driver.texts(u"back"_qs), testing::ElementsAre(u"Cancel"_qs));
    driver.back();
    ASSERT_TRUE(driver.waitFor(u"fieldsListReadOnly"_qs));
    EXPECT_THAT(driver.texts(u"fieldsListReadOnly"_qs), testing::Contains(u"Team lunch"_qs));
    EXPECT_THAT(driver.texts(u"fieldsListReadOnly"_qs), testing::Not(testing::Contains(u"Team lunch (cancelled)"_qs)));

    ASSERT_TRUE(driver.tap(u"edit"_qs));
    ASSERT_TRUE(driver.tapText(u"Edit"_qs));
    ASSERT_TRUE(driver.waitFor(u"fieldsListEdit"_qs));
    journeys::typeInto(driver, u"Body"_qs, "fieldTextArea", u"\nat noon \U0001F600"_qs, false);
    ASSERT_TRUE(driver.tap(u"save"_qs));
    ASSERT_TRUE(driver.waitGone(u"showItemView"_qs));
    ASSERT_TRUE(driver.settle());
    EXPECT_EQ(onServer(driver, u"Team lunch"_qs, u"Body"_qs), u"Bring <cake> & \"tea\"\nat noon \U0001F600"_qs);
    EXPECT_THAT(driver.warnings(), testing::IsEmpty());
}

// Two edits of one item of a list kept offline while the server is stopped; after a restart both reach the server.
TEST_P(EditJourney, EditsMadeWithTheServerStoppedArriveAfterARestart)
{
    ProgramDriver driver(GetParam().display);
    openAnnouncements(driver);
    journeys::keepShownListOffline(driver);
    ASSERT_FALSE(HasFatalFailure());
    const QStringList firstRow = driver.texts(u"tableRow_0"_qs);
    ASSERT_FALSE(firstRow.isEmpty());
    const QString& title = firstRow.first();
    const std::optional<QString> body = onServer(driver, title, u"Body"_qs);
    ASSERT_TRUE(body) << title.toStdString();

    driver.server().stop();
    const auto editAndSave = [&](const QString& field, const char* input, const QString& text, bool replace) {
        ASSERT_TRUE(driver.tap(u"tableRow_0"_qs));
        ASSERT_TRUE(driver.waitFor(u"showItemView"_qs));
        ASSERT_TRUE(driver.tap(u"edit"_qs));
        ASSERT_TRUE(driver.tapText(u"Edit"_qs));
        ASSERT_TRUE(driver.waitFor(u"fieldsListEdit"_qs));
        journeys::typeInto(driver, field, input, text, replace);
        ASSERT_TRUE(driver.tap(u"save"_qs));
        ASSERT_TRUE(driver.waitFor(u"alertOk"_qs));
        EXPECT_TRUE(driver.texts(u"alert"_qs).join(u'\n').contains(u"will be sent later"_qs))
            << driver.texts(u"alert"_qs).join(u'\n').toStdString();
        driver.shoot(QString::fromLatin1(GetParam().name) + u"-edit-queued"_qs);
        ASSERT_TRUE(driver.tap(u"alertOk"_qs));
        ASSERT_TRUE(driver.waitGone(u"showItemView"_qs));
        ASSERT_TRUE(driver.waitFor(u"tableRow_0"_qs));
    };
    editAndSave(u"Title"_qs, "fieldInput", u"Written on the train"_qs, true);
    editAndSave(u"Body"_qs, "fieldTextArea", u"\nWritten offline"_qs, false);

    driver.quit();
    ASSERT_TRUE(driver.server().start());
    driver.start();
    ASSERT_TRUE(driver.unlock(journeys::localPassword));
    // The queue goes out with the synchronisation that starts once the program has been idle for its idle time; from
    // then on the clock moves in steps that a request going on outlives, so that none of them is cut off as idle.
    driver.clock().advance(std::chrono::seconds(GlobalSettingsManager::getInstance().getGlobalSettings().syncIdleTime));
    const bool arrived = waitUntil([&] {
        driver.clock().advance(std::chrono::milliseconds(1));
        return onServer(driver, u"Written on the train"_qs, u"Body"_qs) == *body + u"\nWritten offline"_qs;
    });
    EXPECT_TRUE(arrived) << driver.server()
                                .withModel([&](standin::SiteModel& model) {
                                    QStringList all;
                                    for (const auto& [id, item] :
                                         model.web(standin::demo::teamSitePath)->list(u"Announcements"_qs)->items)
                                        all << item.values.value(u"Title"_qs) + u'|' + item.values.value(u"Body"_qs);
                                    return all;
                                })
                                .join(u"; "_qs)
                                .toStdString();
    EXPECT_THAT(driver.warnings(), testing::IsEmpty());
}

// A folder from the add menu of a list that allows them: on the server, in the list, and opened.
TEST_P(EditJourney, CreatesAFolderAndOpensIt)
{
    ProgramDriver driver(GetParam().display);
    journeys::openTeamSite(driver);
    ASSERT_FALSE(HasFatalFailure());
    journeys::openList(driver, u"Tasks"_qs);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(driver.tap(u"add"_qs));
    ASSERT_TRUE(driver.waitFor(u"addMenu"_qs));
    ASSERT_TRUE(driver.tapText(u"New folder"_qs));
    ASSERT_TRUE(driver.type(u"promptInput"_qs, u"Sprint 13 & more"_qs));
    driver.shoot(QString::fromLatin1(GetParam().name) + u"-new-folder"_qs);
    ASSERT_TRUE(driver.tap(u"promptOk"_qs));
    ASSERT_TRUE(driver.waitGone(u"promptDialog"_qs));

    const auto folder = driver.server().withModel([](standin::SiteModel& model) -> std::optional<QString> {
        for (const auto& [id, item] : model.web(standin::demo::teamSitePath)->list(u"Tasks"_qs)->items) {
            if (item.folder && item.leafName == u"Sprint 13 & more")
                return item.dirPath;
        }
        return std::nullopt;
    });
    ASSERT_TRUE(folder);
    EXPECT_FALSE(folder->contains(u"Sprint 12"_qs)) << folder->toStdString();
    QString row;
    ASSERT_TRUE(
        waitUntil([&] { return !(row = journeys::tableRowShowing(driver, u"Sprint 13 & more"_qs)).isEmpty(); }));
    ASSERT_TRUE(driver.tap(row));
    ASSERT_TRUE(driver.settle());
    ItemsPresenter* items = driver.mainView().controller()->topItemsPresenter();
    ASSERT_TRUE(items);
    ASSERT_TRUE(items->folder());
    EXPECT_EQ(items->folder()->title, u"Sprint 13 & more"_qs);
    driver.shoot(QString::fromLatin1(GetParam().name) + u"-new-folder-opened"_qs);
    EXPECT_THAT(driver.warnings(), testing::IsEmpty());
}

// A thread on the discussion board, and a reply to it from inside the thread; the reply sits in the thread's folder.
TEST_P(EditJourney, StartsAThreadAndRepliesToIt)
{
    ProgramDriver driver(GetParam().display);
    journeys::openTeamSite(driver);
    ASSERT_FALSE(HasFatalFailure());
    journeys::openList(driver, u"Team Discussion"_qs);
    ASSERT_FALSE(HasFatalFailure());
    journeys::openNewItemForm(driver);
    ASSERT_FALSE(HasFatalFailure());
    journeys::typeInto(driver, u"Title"_qs, "fieldInput", u"Parking & bikes"_qs, true);
    journeys::typeInto(driver, u"Body"_qs, "fieldTextArea", u"Where do the <bikes> go?\nAsk \"Bob\""_qs, true);
    ASSERT_FALSE(HasFatalFailure());
    driver.shoot(QString::fromLatin1(GetParam().name) + u"-new-thread"_qs);
    ASSERT_TRUE(driver.tap(u"save"_qs));
    ASSERT_TRUE(driver.waitGone(u"fieldsListEdit"_qs));
    ASSERT_TRUE(driver.settle());

    QString row;
    ASSERT_TRUE(waitUntil([&] { return !(row = journeys::tableRowShowing(driver, u"Parking & bikes"_qs)).isEmpty(); }));
    ASSERT_TRUE(driver.tap(row));
    ASSERT_TRUE(driver.settle());
    ItemsPresenter* items = driver.mainView().controller()->topItemsPresenter();
    ASSERT_TRUE(items && items->folder());
    journeys::openNewItemForm(driver);
    ASSERT_FALSE(HasFatalFailure());
    journeys::typeInto(driver, u"Body"_qs, "fieldTextArea", u"Behind the house \U0001F6B2"_qs, true);
    ASSERT_FALSE(HasFatalFailure());
    driver.shoot(QString::fromLatin1(GetParam().name) + u"-new-reply"_qs);
    ASSERT_TRUE(driver.tap(u"save"_qs));
    ASSERT_TRUE(driver.waitGone(u"fieldsListEdit"_qs));
    ASSERT_TRUE(driver.settle());

    struct Post
    {
        QString place;
        QString body;
        QString threadIndex;
        bool folder;
    };
    const auto posts = driver.server().withModel([](standin::SiteModel& model) {
        QList<Post> found;
        standin::ListModel* board = model.web(standin::demo::teamSitePath)->list(u"Team Discussion"_qs);
        for (const auto& [id, item] : board->items) {
            if (item.values.value(u"Body"_qs).contains(u"bikes"_qs)
                || item.values.value(u"Body"_qs).contains(u"house"_qs))
                found.append({item.folder ? item.fileRef() : item.dirPath, item.values.value(u"Body"_qs),
                              item.threadIndex, item.folder});
        }
        return found;
    });
    ASSERT_EQ(posts.size(), 2);
    const Post& thread = posts.at(0).folder ? posts.at(0) : posts.at(1);
    const Post& reply = posts.at(0).folder ? posts.at(1) : posts.at(0);
    ASSERT_TRUE(thread.folder);
    EXPECT_FALSE(reply.folder);
    EXPECT_THAT(thread.body.toStdString(), testing::StartsWith("Where do the <bikes> go?\nAsk \"Bob\""));
    EXPECT_THAT(reply.body.toStdString(), testing::StartsWith("Behind the house \U0001F6B2"));
    EXPECT_EQ(reply.place, thread.place);
    EXPECT_TRUE(reply.threadIndex.startsWith(thread.threadIndex)) << reply.threadIndex.toStdString();
    EXPECT_GT(reply.threadIndex.size(), thread.threadIndex.size());
    EXPECT_THAT(driver.warnings(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Devices, EditJourney, journeys::phoneAndTablet(), journeys::deviceName);

} // namespace
} // namespace kelvane
