#pragma once

#include "base/async/Callback.h"

#include <QString>

namespace kelvane {

/// The client of the native host's bridge: opening a file with another program, and the web sign-in that hands back
/// a site's session cookie.
///
/// Every command is one short connection to the host on loopback, at the port that the host wrote to
/// `<documents>/Kelvane/bridge.data`. All integers on the wire are 32-bit big-endian. Commands run side by side,
/// without time-out or retry, and report on the event thread. A command still in flight when the run ends reports
/// nothing; callers bind their callbacks to their own owner with `ownedBy`.
class Android
{
public:
    static constexpr int OPEN_FILE_DEFAULT = 100;
    static constexpr int PING = 102;
    static constexpr int WEBVIEW_LOGIN = 103;

    static constexpr int PONG = 1003;
    static constexpr int LOGIN_SUCCEED = 1004;
    static constexpr int CANCEL = 1005;

    /// Reads the port from the port file, deletes the file and pings the host; the answer decides `isSupported`.
    /// Without the file the previous port is kept, and the ping goes there.
    static void Init();

    /// True once the host has answered a ping.
    static bool isSupported();

    /// Asks the host to open the file at `path` (a native path) with its default program. `onError` receives the
    /// failure code of AndroidCommandErrorEnum, or the host's own; success is not reported. A host that cannot be
    /// reached, or whose reply cannot be read, gives ANDROID_ERROR.
    static void openFile(const QString& path, Callback<int> onError);

    /// Asks the host to run the web sign-in at `url` and to hand back the cookies of that site once the cookie named
    /// `cookie` is set. `loginSuccess` receives the cookie text ("name=value; name=value"); any other reply, and a
    /// reply that cannot be read, calls `loginCancel`. When the host cannot be reached, neither is called.
    static void openLoginDialog(const QString& url, const QString& cookie, Callback<const QString&> loginSuccess,
                                Callback<> loginCancel);

    /// The port in use: 0 until a port file has been read.
    static quint16 port();
    /// Commands whose connection is still open.
    static int commandsInFlight();

    /// Where the host writes its port.
    static QString portFilePath();
};

} // namespace kelvane
