#include "RecordingWindow.h"
#include "data/DataManagerError.h"
#include "presenters/base/AppEvent.h"
#include "presenters/base/PresenterEvent.h"
#include "shell/AppController.h"
#include "shell/IMainWindow.h"
#include "support/TestScope.h"

#include <gmock/gmock.h>

namespace kelvane {
namespace {

class ControllerTest : public testing::Test
{
protected:
    void send(const QString& type, bool quiet = false, PresenterEvent::Failure payload = {})
    {
        controller.eventBus().dispatchEvent(PresenterEvent(type, quiet, std::move(payload)));
    }

    /// The alerts shown, as "title: message".
    QStringList alerts() const
    {
        QStringList texts;
        for (const RecordingWindow::Asked& question : window.asked) {
            if (question.kind == u"alert")
                texts << question.title + u": "_qs + question.message;
        }
        return texts;
    }

    TestScope scope;
    RecordingWindow window;
    AppController controller{window};
};

// The overlay is one flag, not a count: the first ready or failure takes it down, and a quiet start leaves it alone.
TEST_F(ControllerTest, TheBusyOverlayIsOneFlag)
{
    send(PresenterEvent::PREPARE);
    send(PresenterEvent::PREPARE);
    send(PresenterEvent::READY);
    send(PresenterEvent::READY);
    EXPECT_EQ(window.calls, QStringList({u"showLoading"_qs, u"hideLoading"_qs}));
    EXPECT_FALSE(controller.isBusy());

    window.calls.clear();
    send(PresenterEvent::PREPARE, true);
    EXPECT_TRUE(window.calls.isEmpty());
    send(PresenterEvent::PREPARE);
    send(PresenterEvent::ERROR, true, QString(u"no default view available"_qs));
    EXPECT_EQ(window.calls, QStringList({u"showLoading"_qs, u"hideLoading"_qs, u"alert"_qs}));
    EXPECT_FALSE(controller.isBusy());
}

// The alert's wording follows the kind of failure; a code without a text of its own falls back to the default.
TEST_F(ControllerTest, TheErrorAlertSaysWhatFailed)
{
    const auto failure = [](int code) {
        return std::shared_ptr<const ErrorBase>(std::make_shared<DataManagerError>(code, u"the details"_qs));
    };
    send(PresenterEvent::ERROR, false, failure(404));
    send(PresenterEvent::ERROR, false, failure(4711));
    send(PresenterEvent::ERROR, false, QString(u"no default view available"_qs));
    controller.eventBus().dispatchEvent(
        AppEvent::dataManagerRequestFailed(std::make_shared<DataManagerError>(2000, u"not XML"_qs)));

    const QStringList shown = alerts();
    ASSERT_EQ(shown.size(), 4);
    EXPECT_THAT(shown[0].toStdString(), testing::StartsWith("Error: The server could not find this site"));
    EXPECT_THAT(shown[1].toStdString(), testing::StartsWith("Error: Something went wrong (error 4711): the details"));
    EXPECT_EQ(shown[2], u"Error: no default view available"_qs);
    EXPECT_THAT(shown[3].toStdString(), testing::HasSubstr("Details: not XML"));
}

// The navigator button toggles the pop-over; a request that only opens it leaves an open one alone.
TEST_F(ControllerTest, TheNavigatorPopOverFollowsItsFlag)
{
    ASSERT_TRUE(controller.navigationPopOverShown());
    QObject button;
    const auto show = [&](bool forceClose) {
        controller.eventBus().dispatchEvent(AppEvent::showNavigationPopOver(&button, forceClose));
    };
    show(false);
    EXPECT_TRUE(window.calls.isEmpty());
    show(true);
    show(true);
    show(false);
    EXPECT_EQ(window.calls, QStringList({u"hidePopOver"_qs, u"showPopOver"_qs}));
    controller.eventBus().dispatchEvent(AppEvent::hideNavigationPopOver());
    controller.eventBus().dispatchEvent(AppEvent::hideNavigationPopOver());
    EXPECT_EQ(window.calls.count(u"hidePopOver"_qs), 2);
    EXPECT_FALSE(controller.navigationPopOverShown());
}

// Back with nothing to go back to, or to a pane that does not exist, pops nothing.
TEST_F(ControllerTest, BackWithEmptyStacksPopsNothing)
{
    controller.eventBus().dispatchEvent(AppEvent::goBack());
    controller.eventBus().dispatchEvent(AppEvent::goBack(u"elsewhere"_qs));
    controller.eventBus().dispatchEvent(AppEvent::goBack(u"navigator"_qs));
    controller.onGoBackClicked();
    EXPECT_TRUE(window.calls.isEmpty());
}

} // namespace
} // namespace kelvane
