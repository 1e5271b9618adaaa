/*
 * Steps that several journeys share, each driving the running program through a ProgramDriver by
 * object names, as a user's taps and keys would. The void steps use fatal assertions, which end
 * only the step itself, so a caller has to look at HasFatalFailure before it goes on. openTeamSite
 * comes first, because the list steps need the lists on screen. For forms, control runs from
 * typeInto through revealField and below to typeText, which taps with tapOn.
 */
#include "JourneySteps.h"

#include "presenters/items/ItemsPresenter.h"
#include "shell/AppController.h"
#include "support/Waiting.h"
#include "ui/windows/MainViewCommons.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace kelvane::journeys {

void openTeamSite(ProgramDriver& driver)
{
    driver.start();
    ASSERT_TRUE(driver.waitFor(u"passwordDialog"_qs));
    // The dialog takes one ok before its two password fields are filled in and a second one after.
    ASSERT_TRUE(driver.tap(u"ok"_qs));
    ASSERT_TRUE(driver.type(u"password1"_qs, localPassword));
    ASSERT_TRUE(driver.type(u"password2"_qs, localPassword));
    ASSERT_TRUE(driver.tap(u"ok"_qs));
    ASSERT_TRUE(driver.waitGone(u"passwordDialog"_qs));
    // Row 0 leads to the settings form here; once the site is saved, the same row opens the site.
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

QVariantList modelRows(const QQuickItem* list)
{
    const QVariant model = list->property("model");
    const auto* items = model.value<QAbstractItemModel*>();
    if (!items)
        return model.toList();
    // The role is looked up by its name, and DisplayRole stands in when the model has no role
    // called modelData.
    const int role = items->roleNames().key("modelData", Qt::DisplayRole);
    QVariantList rows;
    for (int i = 0; i < items->rowCount(); ++i)
        rows.append(items->data(items->index(i, 0), role));
    return rows;
}

void openList(ProgramDriver& driver, const QString& title)
{
    QQuickItem* lists = driver.waitFor(u"webChildren"_qs);
    ASSERT_TRUE(lists);
    const QVariantList rows = modelRows(lists);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // The mode 1 is ListView.Center. A title without a match scrolls nothing, and then the tap
        // on its row has to find the row where it is.
        if (rows.at(i).toMap().value(u"label"_qs) == title)
            QMetaObject::invokeMethod(lists, "positionViewAtIndex", Q_ARG(int, int(i)), Q_ARG(int, 1));
    }
    // The rows brought into view are made at the next layout of the list.
    QMetaObject::invokeMethod(lists, "forceLayout");
    drainEvents();
    ASSERT_TRUE(driver.tap(u"listRow_"_qs + title)) << title.toStdString();
    ASSERT_TRUE(driver.waitFor(u"itemsView"_qs));
}

void keepShownListOffline(ProgramDriver& driver)
{
    ItemsPresenter* items = driver.mainView().controller()->topItemsPresenter();
    ASSERT_TRUE(items);
    // The list has to be kept before the refresh, since that refresh fills the store. The final
    // wait needs a list with at least one item.
    ASSERT_TRUE(driver.keepInTheBackground(items->list()));
    ASSERT_TRUE(driver.tap(u"refresh"_qs));
    ASSERT_TRUE(driver.waitFor(u"tableRow_0"_qs));
}

void openNewItemForm(ProgramDriver& driver)
{
    ASSERT_TRUE(driver.tap(u"add"_qs));
    ASSERT_TRUE(driver.waitFor(u"addMenu"_qs));
    QStringList kinds = driver.texts(u"addMenu"_qs);
    // With the folder entry gone, the first text left is a content type: "New folder", "Task"
    // gives "Task".
    kinds.removeAll(u"New folder"_qs);
    ASSERT_FALSE(kinds.isEmpty());
    ASSERT_TRUE(driver.tapText(kinds.first()));
    ASSERT_TRUE(driver.waitFor(u"fieldsListEdit"_qs));
}

// Searches depth first, testing a child before its own children and never the item itself. A null
// item gives null, so typeInto can pass on a failed revealField unchecked.
QQuickItem* below(QQuickItem* item, const QString& name)
{
    if (!item)
        return nullptr;
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == name && child->isVisible())
            return child;
        if (QQuickItem* deeper = below(child, name))
            return deeper;
    }
    return nullptr;
}

QQuickItem* revealField(ProgramDriver& driver, const QString& field)
{
    QQuickItem* form = driver.waitFor(u"fieldsListEdit"_qs);
    if (!form)
        return nullptr;
    // The form makes its rows as they come near; the model names the field's place.
    const QVariantList rows = form->property("model").toList();
    const auto at = std::find_if(rows.begin(), rows.end(), [&](const QVariant& row) {
        // Each model row must hold a live QObject, as the pointer is used unchecked. The same
        // string serves as label here and as the end of the editor's object name below.
        return row.value<QObject*>()->property("fieldLabel").toString() == field;
    });
    if (at == rows.end()) {
        ADD_FAILURE() << "the form has no row for " << field.toStdString();
        return nullptr;
    }
    // As a flick would leave it: the row in the middle, the form within its bounds.
    QMetaObject::invokeMethod(form, "positionViewAtIndex", Q_ARG(int, int(at - rows.begin())), Q_ARG(int, 1));
    (void)driver.settle();
    return below(form, u"fieldEditor_"_qs + field);
}

void tapOn(ProgramDriver& driver, QQuickItem* item)
{
    // The item must not be null, and its centre must lie inside the window, because the click goes
    // to window coordinates.
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(&driver.window(), Qt::LeftButton, {}, centre);
    drainEvents();
    (void)driver.settle();
}

void typeText(ProgramDriver& driver, QQuickItem* input, const QString& text, bool replace)
{
    tapOn(driver, input);
    if (replace) {
        QTest::keyClick(&driver.window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&driver.window(), Qt::Key_Delete);
    } else {
        // Ctrl+End reaches the end of the whole text, where End alone would stop at the end of a
        // line.
        QTest::keyClick(&driver.window(), Qt::Key_End, Qt::ControlModifier);
    }
    for (qsizetype at = 0; at < text.size(); ++at) {
        // A character beyond the first plane takes two code units; a line break is the Return key.
        const qsizetype length = text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(at, length);
        // Together with the loop's own step this passes over a whole pair: for a letter, an emoji
        // and a letter, four code units, at takes 0, 1 and 3.
        at += length - 1;
        const bool lineBreak = character == u"\n"_qs;
        const int key = lineBreak ? int(Qt::Key_Return) : int(Qt::Key_unknown);
        // The character travels as the event's text, so it needs no key code of its own.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, lineBreak ? u"\r"_qs : character);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, lineBreak ? u"\r"_qs : character);
        QCoreApplication::sendEvent(&driver.window(), &press);
        QCoreApplication::sendEvent(&driver.window(), &release);
    }
    drainEvents();
}

void typeInto(ProgramDriver& driver, const QString& field, const char* input, const QString& text, bool replace)
{
    QQuickItem* box = below(revealField(driver, field), QLatin1String(input));
    ASSERT_TRUE(box) << field.toStdString();
    typeText(driver, box, text, replace);
}

QString tableRowShowing(ProgramDriver& driver, const QString& text)
{
    for (int i = 0; i < 20; ++i) {
        const QString row = u"tableRow_"_qs + QString::number(i);
        // The match is on a whole text: "Welcome" does not find "Welcome.txt". Only rows 0 to 19
        // are tried, without scrolling.
        if (driver.texts(row).contains(text))
            return row;
    }
    return {};
}

QStringList withoutWebEngineNotes(QStringList warnings)
{
    warnings.removeIf([](const QString& warning) {
        // The first note must match in full, line break included; the second needs both its start
        // and its phrase, so other QWebEngine warnings stay in the list.
        return warning == u"No suitable graphics backend found\n"
            || (warning.startsWith(u"QWebEngine") && warning.contains(u"You should not use it as a QML type."));
    });
    return warnings;
}

} // namespace kelvane::journeys
