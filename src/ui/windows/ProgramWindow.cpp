#include "ui/windows/ProgramWindow.h"

#include "presenters/icons/Utils.h"
#include "ui/theme/Display.h"
#include "ui/windows/SmartPhoneMainView.h"
#include "ui/windows/TabletMainView.h"

#include <QQmlEngine>

namespace kelvane {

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
    QQmlEngine& engine = *_view->engine();
    if (auto* shared = engine.singletonInstance<Display*>(qmlTypeId("Kelvane.Ui", 1, 0, "Display"))) {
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
    _view->show();
    _mainView->stageResized(_view->width(), _view->height());
    _mainView->initializeApp();
}

} // namespace kelvane
