#include "ui/windows/ProgramWindow.h"

#include "presenters/icons/Utils.h"
#include "ui/theme/Display.h"
#include "ui/windows/BackKeyFilter.h"
#include "ui/windows/SmartPhoneMainView.h"
#include "ui/windows/TabletMainView.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <cstdio>

namespace kelvane {

namespace {

/// The engine's Display. The module registers its types when an engine first imports it, and the window sets the
/// display up before its layout does that: a first import is made here, or the lookup finds no type.
Display* sharedDisplay(QQmlEngine& engine)
{
    if (qmlTypeId("Kelvane.Ui", 1, 0, "Display") < 0) {
        QQmlComponent importing(&engine);
        importing.setData("import QtQml\nimport Kelvane.Ui\nQtObject {}", QUrl());
    }
    return engine.singletonInstance<Display*>(qmlTypeId("Kelvane.Ui", 1, 0, "Display"));
}

/// The sites screen is drawn once its view is visible with its rows.
bool sitesScreenShown(QQuickItem* root)
{
    auto* home = root ? root->findChild<QQuickItem*>(QStringLiteral("homeView")) : nullptr;
    if (!home || !home->isVisible())
        return false;
    auto* list = home->findChild<QQuickItem*>(QStringLiteral("sitesList"));
    return list && list->property("count").toInt() > 0;
}

} // namespace

ProgramWindow::ProgramWindow(const DeviceDisplay& display)
{
    const int densityClass = Utils::densityClassForDpi(display.dotsPerInch);
    _tablet = Utils::isTablet({.stageWidth = display.width,
                               .stageHeight = display.height,
                               .screenDotsPerInch = display.dotsPerInch,
                               .densityClass = densityClass});
    if (_tablet)
        _mainView = std::make_unique<TabletMainView>(_backKeys, densityClass);
    else
        _mainView = std::make_unique<SmartPhoneMainView>(_backKeys, densityClass);

    _view = std::make_unique<QQuickView>();
    _view->setTitle(QStringLiteral("Kelvane"));
    _view->setResizeMode(QQuickView::SizeRootObjectToView);
    _view->setColor(QColor(0xF4F5F7));
    _view->resize(display.width, display.height);
    BackKeyFilter::init(*_view, _backKeys);
    QQmlEngine& engine = *_view->engine();
    // Before anything is loaded: the engine makes its network access once.
    engine.setNetworkAccessManagerFactory(&_network);
    if (Display* shared = sharedDisplay(engine)) {
        shared->setDensityClass(densityClass);
        shared->setTablet(_tablet);
    }
    _view->setInitialProperties({{QStringLiteral("window"), QVariant::fromValue<QObject*>(_mainView.get())}});
    _view->setSource(QUrl(_tablet ? u"qrc:/qt-project.org/imports/Kelvane/Ui/windows/TabletMainViewLayout.qml"_qs
                                  : u"qrc:/qt-project.org/imports/Kelvane/Ui/windows/SmartPhoneMainViewLayout.qml"_qs));
}

ProgramWindow::~ProgramWindow()
{
    // The layout goes before the objects that it shows.
    _view.reset();
    _mainView.reset();
}

void ProgramWindow::start()
{
    // For the start-up benchmark: tell when the first frame with the sites screen is on screen, and end.
    if (qEnvironmentVariableIsSet("KELVANE_QUIT_AFTER_SITES_SCREEN")) {
        QObject::connect(_view.get(), &QQuickWindow::frameSwapped, _view.get(), [this] {
            if (!sitesScreenShown(_view->rootObject()))
                return;
            std::puts("first frame of the sites screen");
            std::fflush(stdout);
            QObject::disconnect(_view.get(), &QQuickWindow::frameSwapped, _view.get(), nullptr);
            QMetaObject::invokeMethod(qGuiApp, &QGuiApplication::quit, Qt::QueuedConnection);
        });
    }
    _view->show();
    _mainView->stageResized(_view->width(), _view->height());
    _mainView->initializeApp();
}

} // namespace kelvane
