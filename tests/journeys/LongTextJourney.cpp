// A long text that a server wrote to fetch things, opened from its item screen: the pop-over shows its words, and
// neither an address on loopback nor a local file that it names is reached.

#include "JourneySteps.h"
#include "demo/DemoSite.h"
#include "support/FileWatch.h"
#include "support/LoopbackListener.h"
#include "support/ProgramDriver.h"
#include "support/Waiting.h"

#include <QFile>
#include <QImage>
#include <QTest>

#include <gmock/gmock.h>

namespace kelvane {
namespace {

using journeys::Device;

class LongTextJourney : public testing::TestWithParam<Device>
{
protected:
    // Member of the fixture, so every device gets a fresh program and server of its own.
    ProgramDriver driver{GetParam().display};
};

TEST_P(LongTextJourney, ALongTextThatNamesPicturesAndFilesFetchesNothing)
{
    // Has to listen before the text is built, because its address is written into it.
    LoopbackListener listener;
    const QString secret = driver.scope().path(u"secret.png"_qs);
    // Saved before the watch begins, so that the test's own writing is not taken for a read.
    QImage(8, 8, QImage::Format_RGB32).save(secret);
    const QString web = listener.address(QString());
    const QString file = QUrl::fromLocalFile(secret).toString();
    // Each web address ends differently, so the received requests tell which form got through. The
    // fourth line becomes a picture only after careless removal: taking out the inner img tag
    // twice and then src="a" leaves an img tag whose src is the listener's address.
    const QString text = u"<p><b>Bold</b> and <span style=\"color:#c00000\">red</span>.</p>"
                         "<p>a<img src=\"%1p.png\">b <IMG SRC='%2'/></p>"
                         "<im<im<img>g>g s src=\"a\"rc=\"%1t.png\">"
                         "<img alt=\"a\"src=\"%1alt.png\">"
                         "<p\u00A0style=\"background-image:url(%1nbsp.png)\">no-break space</p>"
                         "<div style=\"background-image:&#117;rl(%1ent.png)\">reference</div>"
                         "<table background=\"%2\"><tr><td>cell</td></tr></table>"
                         "<style>@import url(%1i.css);</style>end"_qs.arg(web, file);
    driver.server().withModel([&](standin::SiteModel& model) {
        // Every item gets the text, so row 0 shows it whatever the sort order.
        for (auto& [id, item] : model.web(standin::demo::teamSitePath)->list(u"All Field Types"_qs)->items)
            item.values[u"Plain_Note"_qs] = text;
    });

    journeys::openTeamSite(driver);
    ASSERT_FALSE(HasFatalFailure());
    journeys::openList(driver, u"All Field Types"_qs);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(driver.tap(u"tableRow_0"_qs));
    ASSERT_TRUE(driver.waitFor(u"showItemView"_qs));
    // Starts just before the pop-over opens and lives until the last checks.
    const FileWatch watch(secret);
    ASSERT_TRUE(driver.tap(u"fieldRow_Plain Note"_qs));
    QQuickItem* shown = driver.waitFor(u"largeText"_qs);
    ASSERT_TRUE(shown);
    driver.shoot(QString::fromLatin1(GetParam().name) + u"-long-text-from-a-server"_qs);
    QQuickItem* words = driver.find(u"popOverReadOnlyText"_qs);
    ASSERT_TRUE(words);
    QString plain;
    // Reads the characters without their markup; if the call failed, plain would stay empty and
    // the next check would fail.
    QMetaObject::invokeMethod(words, "getText", Q_RETURN_ARG(QString, plain), Q_ARG(int, 0),
                              Q_ARG(int, words->property("length").toInt()));
    EXPECT_THAT(plain.toStdString(), testing::StartsWith("Bold and red."));
    // The last word stands after the style element, so the text was not cut short there.
    EXPECT_THAT(plain.toStdString(), testing::EndsWith("end"));

    // Near the bottom left corner, outside the pop-over, which closes it.
    QTest::mouseClick(&driver.window(), Qt::LeftButton, {}, QPoint(5, driver.window().height() - 5));
    ASSERT_TRUE(driver.waitGone(u"largeText"_qs));
    // Asked only once the pop-over is gone, so that a late fetch while it was open counts too.
    EXPECT_FALSE(watch.touched());
    EXPECT_EQ(listener.connections(), 0) << listener.received().toStdString();
    EXPECT_THAT(driver.warnings(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Devices, LongTextJourney, journeys::phoneAndTablet(), journeys::deviceName);

} // namespace
} // namespace kelvane
