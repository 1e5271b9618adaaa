/*
 * Sends bridge commands, blocks until none is in flight and hands back what their callbacks
 * collected.
 */
#include "BridgeFixture.h"

#include "shell/host/Android.h"
#include "support/Waiting.h"

namespace kelvane {

void BridgeFixture::waitForCommands()
{
    EXPECT_TRUE(waitUntil([] { return Android::commandsInFlight() == 0; }));
    drainEvents();
}

std::vector<int> BridgeFixture::openFile(const QString& path)
{
    // Shared with the callback rather than captured by reference, so that a call arriving after
    // this function has returned still writes to live memory.
    auto errors = std::make_shared<std::vector<int>>();
    Android::openFile(path, [errors](int code) { errors->push_back(code); });
    waitForCommands();
    return *errors;
}

BridgeFixture::LoginOutcome BridgeFixture::login(const QString& url, const QString& cookie)
{
    auto outcome = std::make_shared<LoginOutcome>();
    Android::openLoginDialog(
        url, cookie, [outcome](const QString& text) { outcome->cookies.push_back(text); },
        [outcome] { ++outcome->cancels; });
    waitForCommands();
    return *outcome;
}

void BridgeFixture::initBridge()
{
    Android::Init();
    waitForCommands();
}

} // namespace kelvane
