#include "JourneySteps.h"

#include "presenters/items/ItemsPresenter.h"
#include "shell/AppController.h"
#include "ui/windows/MainViewCommons.h"

#include <QTest>

#include <gtest/gtest.h>

namespace kelvane::journeys {

void openTeamSite(ProgramDriver& driver)
{
    driver.start();
    ASSERT_TRUE(driver.waitFor(u"passwordDialog"_qs));
    ASSERT_TRUE(driver.tap(u"ok"_qs));
    ASSERT_TRUE(driver.type(u"password1"_qs, localPassword));
    ASSERT_TRUE(driver.type(u"password2"_qs, localPassword));
    ASSERT_TRUE(driver.tap(u"ok"_qs));
    ASSERT_TRUE(driver.waitGone(u"passwordDialog"_qs));
    ASSERT_TRUE(driver.tap(u"siteRow_0"_qs));
    ASSERT_TRUE(driver.type(u"siteName"_qs, u"Team"_qs));
    ASSERT_TRUE(driver.type(u"siteUrl"_qs, driver.teamSiteUrl()));
    ASSERT_TRUE(driver.type(u"siteUser"_qs, ProgramDriver::anna));
    ASSERT_TRUE(driver.type(u"sitePassword"_qs, ProgramDriver::annasPassword));
    ASSERT_TRUE(driver.tap(u"save"_qs));
    ASSERT_TRUE(driver.waitGone(u"siteSettingsDialog"_qs));
    ASSERT_TRUE(driver.tap(u"siteRow_0"_qs));
    ASSERT_TRUE(driver.waitFor(u"listRow_Tasks"_qs));
}

void openList(ProgramDriver& driver, const QString& title)
{
    QQuickItem* lists = driver.waitFor(u"webChildren"_qs);
    ASSERT_TRUE(lists);
    const QVariantList rows = lists->property("model").toList();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows.at(i).toMap().value(u"label"_qs) == title)
            QMetaObject::invokeMethod(lists, "positionViewAtIndex", Q_ARG(int, int(i)), Q_ARG(int, 1));
    }
    QTest::qWait(20);
    ASSERT_TRUE(driver.tap(u"listRow_"_qs + title)) << title.toStdString();
    ASSERT_TRUE(driver.waitFor(u"itemsView"_qs));
}

void keepShownListOffline(ProgramDriver& driver)
{
    ItemsPresenter* items = driver.mainView().controller()->topItemsPresenter();
    ASSERT_TRUE(items);
    ASSERT_TRUE(driver.keepInTheBackground(items->list()));
    ASSERT_TRUE(driver.tap(u"refresh"_qs));
    ASSERT_TRUE(driver.waitFor(u"tableRow_0"_qs));
}

void openNewItemForm(ProgramDriver& driver)
{
    ASSERT_TRUE(driver.tap(u"add"_qs));
    ASSERT_TRUE(driver.waitFor(u"addMenu"_qs));
    QStringList kinds = driver.texts(u"addMenu"_qs);
    kinds.removeAll(u"New folder"_qs);
    ASSERT_FALSE(kinds.isEmpty());
    ASSERT_TRUE(driver.tapText(kinds.first()));
    ASSERT_TRUE(driver.waitFor(u"fieldsListEdit"_qs));
}

QString tableRowShowing(ProgramDriver& driver, const QString& text)
{
    for (int i = 0; i < 20; ++i) {
        const QString row = u"tableRow_"_qs + QString::number(i);
        if (driver.texts(row).contains(text))
            return row;
    }
    return {};
}

QStringList withoutWebEngineNotes(QStringList warnings)
{
    warnings.removeIf([](const QString& warning) {
        return warning == u"No suitable graphics backend found\n"
            || (warning.startsWith(u"QWebEngine") && warning.contains(u"You should not use it as a QML type."));
    });
    return warnings;
}

} // namespace kelvane::journeys
