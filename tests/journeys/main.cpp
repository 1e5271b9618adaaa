#include "support/PlainCryptoMemory.h"
#include "support/TestEnvironment.h"
#include "ui/theme/Look.h"

#include <QApplication>
#include <QDir>
#include <QtQml/qqmlextensionplugin.h>

#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(Kelvane_UiPlugin)

// Chromium inside Qt WebEngine, which shows the viewer's pages and the host's sign-in, frees some of its own objects
// through a base class of another size and leaves objects of its threads behind at exit. None of this is ours.
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0:new_delete_type_mismatch=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    // The binding guards that Qt's shared pictures keep reachable are reported as their own leaks.
    // The web view's plugin keeps the component of each page's view, with its compiled QML, to the end.
    return "leak:libQt6WebEngineCore.so\n"
           "leak:libfontconfig.so\n"
           "leak:libqtwebview_webengine.so\n"
           "leak:QmlIR::QmlUnitGenerator::generate\n"
           "leak:QQmlTypeLoader::setData\n"
           "leak:QQuickPixmap::load\n"
           "leak:QSGRenderContext::textureForFactory\n"
           "leak:QQmlPropertyCapture::captureProperty\n"
           "leak:QQmlPropertyCapture::captureNonBindableProperty\n";
}

int main(int argc, char** argv)
{
    if (!kelvane::cryptoUsesPlainMemory()) {
        std::fputs("OpenSSL kept its allocations with the address checker\n", stderr);
        return 1;
    }
    testing::InitGoogleMock(&argc, argv);
    kelvane::prepareTestEnvironment();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toUtf8());
    // Chromium's sandbox does not run as root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // As the program does: the web view loads when a page is shown, on a shared OpenGL context.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Widgets for the stand-in host's sign-in window, which runs in this process.
    const QApplication application(argc, argv);
    kelvane::setUpLook();
    return RUN_ALL_TESTS();
}
