#include "support/TestEnvironment.h"
#include "ui/theme/Look.h"

#include <QDir>
#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

#include <gmock/gmock.h>

Q_IMPORT_QML_PLUGIN(Kelvane_UiPlugin)

extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    // The binding guards that Qt's shared pictures keep reachable are reported as their own leaks.
    return "leak:QQuickPixmap::load\n"
           "leak:QSGRenderContext::textureForFactory\n"
           "leak:QQmlPropertyCapture::captureProperty\n"
           "leak:QQmlPropertyCapture::captureNonBindableProperty\n";
}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    kelvane::prepareTestEnvironment();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toUtf8());
    const QGuiApplication application(argc, argv);
    kelvane::setUpLook();
    return RUN_ALL_TESTS();
}
