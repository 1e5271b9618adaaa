#include "support/TestEnvironment.h"

#include <QApplication>

#include <gmock/gmock.h>
#include <unistd.h>

// Chromium inside Qt WebEngine frees some of its own objects through a base class of another size, and it leaves
// objects of its threads behind at exit, as fontconfig does with its cache. None of this is ours. The checker cannot
// tell the first apart by frame, so that check is off in this program only; the leaks are passed over by library.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6WebEngineCore.so\n"
           "leak:libfontconfig.so\n";
}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    kelvane::prepareTestEnvironment();
    // The host's sign-in windows, without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Chromium's sandbox does not run as root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
