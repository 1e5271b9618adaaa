#include "UiFixture.h"
#include "shell/BackButtonManager.h"
#include "ui/windows/BackKeyFilter.h"

#include <QTest>

namespace kelvane {
namespace {

/// The real window with the back key's filter on it, a focused item that counts the keys it sees, and owners that
/// each record their handler's runs in one shared log.
class BackKey : public UiFixture
{
protected:
    BackKey()
    {
        BackKeyFilter::init(view, manager);
        receiver = load(R"(
            Item {
                property var seen: []
                focus: true
                Keys.onPressed: (event) => { seen = seen.concat([event.key]) }
                Popup { objectName: "menu"; width: 100; height: 100 }
                Popup { objectName: "sticky"; width: 50; height: 50; closePolicy: Popup.NoAutoClose }
            })");
        receiver->forceActiveFocus();
    }

    void registerOwner(const QObject& owner, const QString& name)
    {
        manager.addEventListener(&owner, [this, name] { log.append(name); });
    }

    void pressBack(int key = Qt::Key_Escape) { QTest::keyClick(&view, Qt::Key(key)); }

    QList<int> seenKeys() const
    {
        QList<int> keys;
        for (const QVariant& key : receiver->property("seen").toList())
            keys.append(key.toInt());
        return keys;
    }

    BackButtonManager manager;
    QQuickItem* receiver = nullptr;
    QObject mainWindow, wrapper, dialogFrame, busyOverlay;
    QStringList log;
};

TEST_F(BackKey, OnlyTheNewestRegistrationRunsAndRemovalUncoversTheOneBefore)
{
    registerOwner(mainWindow, u"main"_qs);
    registerOwner(wrapper, u"wrapper"_qs);
    registerOwner(dialogFrame, u"dialog"_qs);

    pressBack();
    EXPECT_EQ(log, QStringList{u"dialog"_qs});

    manager.removeEventListener(&dialogFrame);
    pressBack(Qt::Key_Back);
    EXPECT_EQ(log, (QStringList{u"dialog"_qs, u"wrapper"_qs}));

    // Registering again puts an owner on top, with its new handler only.
    manager.addEventListener(&mainWindow, [this] { log.append(u"main again"_qs); });
    pressBack();
    EXPECT_EQ(log.last(), u"main again"_qs);
    EXPECT_EQ(log.size(), 3);
}

TEST_F(BackKey, HidingTheOverlayRemovesOnlyItsHandler)
{
    registerOwner(mainWindow, u"main"_qs);
    registerOwner(busyOverlay, u"overlay"_qs);
    registerOwner(wrapper, u"wrapper"_qs);

    manager.removeEventListener(&busyOverlay);
    EXPECT_FALSE(manager.hasHandler(&busyOverlay));
    pressBack();
    EXPECT_EQ(log, QStringList{u"wrapper"_qs});

    // An owner that never registered, or has gone, changes nothing.
    const QObject stranger;
    manager.removeEventListener(&stranger);
    {
        const QObject shortLived;
        registerOwner(shortLived, u"short"_qs);
    }
    pressBack();
    EXPECT_EQ(log, (QStringList{u"wrapper"_qs, u"wrapper"_qs}));
}

TEST_F(BackKey, TheKeyGoingDownIsSwallowedAndTheHandlerRunsWhenItComesUp)
{
    registerOwner(wrapper, u"wrapper"_qs);

    QTest::keyPress(&view, Qt::Key_Escape);
    EXPECT_TRUE(log.isEmpty()) << "nothing happens while the key is down";
    QTest::keyRelease(&view, Qt::Key_Escape);
    EXPECT_EQ(log, QStringList{u"wrapper"_qs});

    // Other keys pass to the focused control as usual; the back key never reaches it.
    QTest::keyClick(&view, Qt::Key_A);
    pressBack(Qt::Key_Back);
    EXPECT_EQ(seenKeys(), QList<int>{Qt::Key_A});
    EXPECT_EQ(log.size(), 2);
}

// An open menu takes the key first and closes, and the screen beneath stays; a pop-up that does not close on
// Escape leaves the key to the handlers.
TEST_F(BackKey, AnOpenPopUpClosesBeforeTheHandlersRun)
{
    registerOwner(wrapper, u"wrapper"_qs);
    QObject* menu = receiver->findChild<QObject*>(u"menu"_qs);
    QObject* sticky = receiver->findChild<QObject*>(u"sticky"_qs);
    ASSERT_TRUE(menu && sticky);
    QMetaObject::invokeMethod(sticky, "open");
    QMetaObject::invokeMethod(menu, "open");
    ASSERT_TRUE(waitUntil([&] { return menu->property("opened").toBool(); }));

    pressBack();
    EXPECT_TRUE(log.isEmpty());
    ASSERT_TRUE(waitUntil([&] { return !menu->property("visible").toBool(); }));
    EXPECT_TRUE(sticky->property("opened").toBool());

    pressBack();
    EXPECT_EQ(log, QStringList{u"wrapper"_qs});
    EXPECT_TRUE(sticky->property("opened").toBool());
}

TEST_F(BackKey, WithoutAnyRegistrationThePressIsStillConsumed)
{
    pressBack();
    EXPECT_TRUE(seenKeys().isEmpty());
    EXPECT_TRUE(log.isEmpty());
}

} // namespace
} // namespace kelvane
