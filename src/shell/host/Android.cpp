/*
 * Talks to the native host through commands sent to a local port. Init reads the port from a file
 * and sends a ping, and its answer decides what isSupported reports; it therefore has to run
 * before the other calls. Port and support flag live in the HostBridge singleton, which is also
 * the parent of each BridgeCommand, so callers need not keep a command alive.
 */
#include "shell/host/Android.h"

#include "base/AppFolders.h"
#include "base/Logging.h"
#include "shell/host/AndroidCommandErrorEnum.h"
#include "shell/host/BridgeCommand.h"
#include "shell/host/BridgeFrames.h"
#include "shell/host/HostBridge.h"

#include <QFile>

#include <algorithm>

namespace kelvane {
namespace {

/// A command whose only answer is a code: PONG calls `onSuccess`, 0 nothing, anything else `onFailure`.
void sendCommand(qint32 code, const std::optional<QString>& argument, Callback<int> onFailure,
                 Callback<> onSuccess = nullptr)
{
    HostBridge& bridge = HostBridge::instance();
    new BridgeCommand(
        bridge.port, bridge::encodeRequest(code, argument),
        [onFailure = std::move(onFailure), onSuccess = std::move(onSuccess)](const BridgeCommand::Result& result) {
            // A reply is decoded only after a complete exchange; a lost connection, a partial
            // reply and an undecodable one all end as ANDROID_ERROR.
            const std::optional<qint32> reply =
                result.connected && result.complete ? bridge::decodeCodeReply(result.reply) : std::nullopt;
            if (!reply) {
                onFailure(AndroidCommandErrorEnum::ANDROID_ERROR);
            } else if (*reply == Android::PONG) {
                // openFile passes no success callback, so this may be empty.
                if (onSuccess)
                    onSuccess();
            } else if (*reply != AndroidCommandErrorEnum::NO_ERROR) {
                onFailure(*reply);
            }
        },
        &bridge);
}

} // namespace

QString Android::portFilePath()
{
    return AppFolders::current().documents + QStringLiteral("/Kelvane/bridge.data");
}

void Android::Init()
{
    HostBridge& bridge = HostBridge::instance();
    QFile file(portFilePath());
    if (file.open(QIODevice::ReadOnly)) {
        bridge.port = bridge::portFromText(file.readAll());
        file.close();
        // Removed once read, so that a later start does not take this run's port for its own.
        if (!file.remove())
            qCWarning(lcShell) << "Cannot delete the host's port file:" << file.errorString();
        qCInfo(lcShell) << "The host bridge is at port" << bridge.port;
    } else {
        bridge.supported = false;
    }

    // The bridge owns the command, so it outlives the answer.
    sendCommand(
        PING, std::nullopt, [&bridge](int) { bridge.supported = false; }, [&bridge] { bridge.supported = true; });
}

bool Android::isSupported()
{
    return HostBridge::instance().supported;
}

void Android::openFile(const QString& path, Callback<int> onError)
{
    sendCommand(OPEN_FILE_DEFAULT, path, std::move(onError));
}

void Android::openLoginDialog(const QString& url, const QString& cookie, Callback<const QString&> loginSuccess,
                              Callback<> loginCancel)
{
    HostBridge& bridge = HostBridge::instance();
    // The host gets a single argument, so address and cookie are joined by an at sign.
    new BridgeCommand(
        bridge.port, bridge::encodeRequest(WEBVIEW_LOGIN, url + u'@' + cookie),
        [loginSuccess = std::move(loginSuccess),
         loginCancel = std::move(loginCancel)](const BridgeCommand::Result& result) {
            if (!result.connected)
                return;
            const auto reply = result.complete ? bridge::decodeLoginReply(result.reply) : std::nullopt;
            // Success needs both the code and a cookie; a partial or undecodable reply is treated
            // as a cancelled sign-in.
            if (reply && reply->code == LOGIN_SUCCEED && reply->cookie)
                loginSuccess(*reply->cookie);
            else
                loginCancel();
        },
        &bridge);
}

quint16 Android::port()
{
    return HostBridge::instance().port;
}

int Android::commandsInFlight()
{
    // Finished commands can still be children of the bridge, so they are filtered out of the
    // count.
    const auto commands = HostBridge::instance().findChildren<BridgeCommand*>(Qt::FindDirectChildrenOnly);
    return int(std::ranges::count_if(commands, [](const BridgeCommand* command) { return !command->isFinished(); }));
}

} // namespace kelvane
