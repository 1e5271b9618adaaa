#pragma once

#include "shell/IMainWindow.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace kelvane {

class BackButtonManager;
class BarAction;
class ContentHomeView;
class EventDispatcher;
class HomeView;
class ScreenView;
class ViewNavigator;

/// The tablet's navigator pane: the sites screen, then one webs-and-lists screen per web level.
class AppNavigator : public QObject, public INavigator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the tablet window")
    Q_PROPERTY(kelvane::ViewNavigator* viewNavigator READ viewNavigator CONSTANT)

public:
    AppNavigator(BackButtonManager& backKeys, QObject* parent);

    ViewNavigator* viewNavigator() const { return _navigator; }

    void setPresenter(AppController* controller) override { _ac = controller; }
    ISitesView* createSitesView() override;
    void showSitesView() override;
    IListsView2* createListsView2() override;
    void pushListsView(IListsView2* view) override;
    void popListsView() override;

private:
    ViewNavigator* _navigator;
    HomeView* _homeView = nullptr;
    AppController* _ac = nullptr;
};

/// The tablet's contents pane: its home view first, then a list's items and an item. In portrait the first screen
/// above the home view carries the navigator button, which asks the controller for the navigator pop-over.
class AppContents : public QObject, public IContents
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the tablet window")
    Q_PROPERTY(kelvane::ViewNavigator* viewNavigator READ viewNavigator CONSTANT)
    Q_PROPERTY(QObject* navigatorButton READ navigatorButton CONSTANT)

public:
    AppContents(BackButtonManager& backKeys, QObject* parent);

    ViewNavigator* viewNavigator() const { return _navigator; }
    QObject* navigatorButton() const;

    void setPresenter(AppController* controller) override { _ac = controller; }
    void clear() override;
    void popView() override;
    ILocalFilesListView* createLocalFilesListView() override;
    void showLocalFilesListView(ILocalFilesListView* view) override;
    IItemsView* createItemsView() override;
    void pushItemsView(IItemsView* view, bool withBackButton) override;
    IShowItemView* createShowItemView() override;
    void pushShowItemView(IShowItemView* view) override;

    /// Portrait shows the navigator button; landscape docks the navigator pane and hides its pop-over.
    void setShowFloatingNavigator(bool floating);
    /// The navigator button: opens the pop-over, or closes it when it counts as shown.
    void onNavigationButtonClicked(QObject* button);

private:
    /// Above the home view; a folder or item screen gets the shared back button, the first screen the navigator
    /// button in portrait.
    void pushScreen(ScreenView* screen, bool withBackButton);

    ViewNavigator* _navigator;
    ContentHomeView* _home;
    BarAction* _navigatorButton;
    AppController* _ac = nullptr;
    bool _floating = false;
};

} // namespace kelvane
