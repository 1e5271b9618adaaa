#include "../host/UrlRecorder.h"
#include "JourneySteps.h"
#include "support/ProgramDriver.h"
#include "support/Waiting.h"
#include "ui/windows/MainViewCommons.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickView>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

using namespace std::chrono_literals;

namespace kelvane {
namespace {

// A seeded walk of taps, holds, back presses and turns over the demo site. After every step the program is still
// there, has printed no warning, and has no busy overlay up once the server has answered and the screens stand still.
//
// KELVANE_WALK_SEED and KELVANE_WALK_STEPS change the walk; KELVANE_WALK_REPLAY names a file of steps, one a line
// as a failure prints them ("tap siteRow_0", "hold listRow_Tasks", "back", "rotate"), to be taken in place of the
// random ones.

constexpr quint32 defaultSeed = 20261229;
constexpr int defaultSteps = 120;

/// The steps taken so far, for the message of a failure or of a crash.
QStringList* taken = nullptr;
quint32 walkSeed = 0;

QString replayText()
{
    QString text =
        u"seed "_qs + QString::number(walkSeed) + u", steps so far (one a line, for KELVANE_WALK_REPLAY):\n"_qs;
    for (const QString& step : *taken)
        text += step + u'\n';
    return text;
}

#if defined(__SANITIZE_ADDRESS__)
void printStepsAtDeath()
{
    if (taken)
        std::fputs(replayText().toLocal8Bit().constData(), stderr);
}
#endif

bool isA(const QObject* object, const char* className)
{
    for (const QMetaObject* meta = object->metaObject(); meta; meta = meta->superClass()) {
        if (qstrcmp(meta->className(), className) == 0)
            return true;
    }
    return false;
}

/// Whether a press on the item does something of its own: a button, a mouse area or an item with a tap handler.
bool takesTaps(const QQuickItem* item)
{
    if (item->acceptedMouseButtons() & Qt::LeftButton)
        return true;
    const QObjectList children = item->children();
    return std::any_of(children.begin(), children.end(),
                       [](const QObject* child) { return isA(child, "QQuickTapHandler"); });
}

/// Deleting the demo's site would end the walk on an empty sites screen; the sites journey deletes one.
bool keepsOut(const QString& name)
{
    return name.startsWith(u"deleteButton_") || name.startsWith(u"selectToDelete_");
}

class RandomWalkJourney : public testing::TestWithParam<JourneyDevice>
{
protected:
    RandomWalkJourney()
    {
        taken = &_steps;
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(printStepsAtDeath);
#endif
    }
    ~RandomWalkJourney() override
    {
        taken = nullptr;
    }

    /// The items that a finger at their centre would reach, in the order drawn.
    void collect(QQuickItem* item, QList<QQuickItem*>& reached) const
    {
        if (!item->isVisible() || item->opacity() == 0)
            return;
        if (takesTaps(item))
            reached << item;
        QList<QQuickItem*> children = item->childItems();
        std::stable_sort(children.begin(), children.end(),
                         [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
        for (QQuickItem* child : children)
            collect(child, reached);
    }

    /// The names of the enabled controls on screen that a tap at their centre reaches first, each name once and
    /// in a fixed order, so that a seed takes the same walk again.
    QStringList controls()
    {
        QList<QQuickItem*> reached;
        collect(driver.window().contentItem(), reached);
        const QRectF scene(QPointF(0, 0), driver.window().size());
        QStringList names;
        for (QQuickItem* item : reached) {
            const QString name = item->objectName();
            if (name.isEmpty() || !item->isEnabled() || item->width() <= 0 || item->height() <= 0
                || names.contains(name) || driver.find(name) != item || keepsOut(name))
                continue;
            const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            if (!scene.contains(centre) || topmostAt(reached, centre) != item)
                continue;
            names << name;
        }
        names.sort();
        return names;
    }

    /// Of the items that take taps, the one drawn last whose box holds the point, or a control it belongs to.
    static QQuickItem* topmostAt(const QList<QQuickItem*>& reached, QPointF point)
    {
        for (auto it = reached.crbegin(); it != reached.crend(); ++it) {
            QQuickItem* item = *it;
            if (item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).contains(point)) {
                // A control's own parts, such as a button's inner area, stand for the control.
                for (QQuickItem* owner = item; owner; owner = owner->parentItem()) {
                    if (!owner->objectName().isEmpty() && reached.contains(owner))
                        return owner;
                }
                return item;
            }
        }
        return nullptr;
    }

    QString randomStep(QRandomGenerator& random)
    {
        const int roll = int(random.bounded(100));
        if (roll < 8)
            return u"back"_qs;
        if (roll < 14)
            return u"rotate"_qs;
        QStringList names = controls();
        if (names.isEmpty())
            return u"back"_qs;
        // Half the taps go to a row when there is one, so that the walk goes down into the site as well.
        const QStringList rows = names.filter(QRegularExpression(u"Row_|Cell_"_qs));
        if (!rows.isEmpty() && random.bounded(2) == 0)
            names = rows;
        const QString name = names.at(int(random.bounded(quint32(names.size()))));
        return (roll < 24 ? u"hold "_qs : u"tap "_qs) + name;
    }

    /// Takes the step; false when its control is not there.
    bool take(const QString& step)
    {
        if (step == u"back") {
            QTest::keyClick(&driver.window(), Qt::Key_Escape);
        } else if (step == u"rotate") {
            driver.rotateNow();
        } else {
            const qsizetype space = step.indexOf(u' ');
            const QString name = step.mid(space + 1);
            QQuickItem* item = nullptr;
            // A replayed step may come before its control, which the walk saw once the screens stood still.
            if (space < 0 || !waitUntil([&] { return (item = driver.find(name)) != nullptr; }))
                return false;
            const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
            if (step.startsWith(u"hold ")) {
                QTest::mousePress(&driver.window(), Qt::LeftButton, {}, centre);
                driver.clock().advance(1500ms);
                drainEvents();
                QTest::mouseRelease(&driver.window(), Qt::LeftButton, {}, centre);
            } else {
                QTest::mouseClick(&driver.window(), Qt::LeftButton, {}, centre);
            }
        }
        drainEvents();
        // The lists let go of a highlight a second after a tap.
        driver.clock().advance(1100ms);
        drainEvents();
        return true;
    }

    ProgramDriver driver{GetParam().display};
    QStringList _steps;
};

TEST_P(RandomWalkJourney, TapsHoldsBackAndTurnsLeaveNoWarningAndNoOverlay)
{
    // Nothing leaves for the desktop: its handlers are stood in for.
    UrlRecorder web(u"https"_qs), plainWeb(u"http"_qs), mail(u"mailto"_qs), files(u"file"_qs);
    journeys::openTeamSite(driver);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(driver.settle());
    ASSERT_TRUE(driver.warnings().isEmpty()) << driver.warnings().join(u'\n').toStdString();

    bool seeded = false;
    walkSeed = qEnvironmentVariableIntValue("KELVANE_WALK_SEED", &seeded);
    if (!seeded)
        walkSeed = defaultSeed;
    QRandomGenerator random(walkSeed);
    bool counted = false;
    int steps = qEnvironmentVariableIntValue("KELVANE_WALK_STEPS", &counted);
    if (!counted)
        steps = defaultSteps;
    QStringList replay;
    if (const QString file = qEnvironmentVariable("KELVANE_WALK_REPLAY"); !file.isEmpty()) {
        QFile list(file);
        ASSERT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text)) << file.toStdString();
        replay = QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts);
        steps = int(replay.size());
    }

    // With KELVANE_UI_SHOTS set, a picture after every step.
    const bool shots = !qEnvironmentVariableIsEmpty("KELVANE_UI_SHOTS");
    for (int i = 0; i < steps; ++i) {
        const QString step = replay.isEmpty() ? randomStep(random) : replay.at(i).trimmed();
        _steps << step;
        ASSERT_TRUE(take(step)) << "no control for the step\n" << replayText().toStdString();
        ASSERT_TRUE(driver.settle()) << "the busy overlay or a transition stays\n" << replayText().toStdString();
        if (shots)
            driver.shoot(QString::fromLatin1(GetParam().name) + u"-walk-"_qs + QString::number(i));
        ASSERT_TRUE(driver.warnings().isEmpty()) << driver.warnings().join(u'\n').toStdString() << '\n'
                                                 << replayText().toStdString();
    }
    std::fputs(replayText().toLocal8Bit().constData(), stdout);
}

INSTANTIATE_TEST_SUITE_P(Devices, RandomWalkJourney,
                         testing::Values(JourneyDevice{"phone", {360, 640, 160}},
                                         JourneyDevice{"tablet", {1024, 768, 160}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kelvane
