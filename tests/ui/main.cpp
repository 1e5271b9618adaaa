#include "support/PlainCryptoMemory.h"
#include "support/TestEnvironment.h"
#include "ui/theme/Look.h"

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

#include <gmock/gmock.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(Kelvane_UiPlugin)

// Qt Quick keeps its shared pictures and their textures until after the leak check at exit. Telling those apart
// takes whole call stacks, which Qt's libraries give only to the slow unwinder.
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:QQuickPixmap::load\n"
           "leak:QSGRenderContext::textureForFactory\n";
}

int main(int argc, char** argv)
{
    if (!kelvane::cryptoUsesPlainMemory()) {
        std::fputs("OpenSSL kept its allocations with the address checker\n", stderr);
        return 1;
    }
    testing::InitGoogleMock(&argc, argv);
    kelvane::prepareTestEnvironment();
    // Windows without a display, drawn by the software renderer, which draws no shader effects.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    const QGuiApplication application(argc, argv);
    kelvane::setUpLook();
    return RUN_ALL_TESTS();
}
