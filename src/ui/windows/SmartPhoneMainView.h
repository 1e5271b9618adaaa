#pragma once

#include "ui/windows/MainViewCommons.h"

namespace kelvane {

class HomeView;
class ViewEntry;

/// The phone window: one view stack that is both the navigator and the contents. Every screen, and every dialog of
/// `showDialog`, is pushed on it; alerts and prompts open in frames over it.
class SmartPhoneMainView : public kelvane::MainViewCommons, public INavigator, public IContents
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made at start-up")
    Q_PROPERTY(kelvane::ViewNavigator* viewNavigator READ viewNavigator CONSTANT)
    Q_PROPERTY(bool showingDialog READ showingDialog NOTIFY showingDialogChanged)

public:
    SmartPhoneMainView(BackButtonManager& backKeys, int densityClass, QObject* parent = nullptr);

    bool isTablet() const override { return false; }
    ViewNavigator* viewNavigator() const { return _navigator; }
    bool showingDialog() const { return _dialogs > 0; }

    // IMainWindow
    void doMainLayout() override {}
    INavigator& navigatorUI() override { return *this; }
    IContents& contentsUI() override { return *this; }
    ISiteEditorView* createSiteEditorDialog() override;
    void showDialog(QObject* view, bool disableAnimations = false) override;
    /// Pops the newest dialog; nothing when no dialog is open, so that no screen of the controller's is popped.
    void hideDialog() override;

    // INavigator and IContents
    void setPresenter(AppController*) override {}
    ISitesView* createSitesView() override;
    void showSitesView() override;
    IListsView2* createListsView2() override;
    void pushListsView(IListsView2* view) override;
    void popListsView() override;
    void clear() override {}
    void popView() override;
    ILocalFilesListView* createLocalFilesListView() override;
    void showLocalFilesListView(ILocalFilesListView* view) override;
    IItemsView* createItemsView() override;
    void pushItemsView(IItemsView* view, bool withBackButton) override;
    IShowItemView* createShowItemView() override;
    void pushShowItemView(IShowItemView* view) override;

Q_SIGNALS:
    void showingDialogChanged();

protected:
    QSize alertSize() const override;
    QSize promptSize() const override;

private:
    void pushView(ScreenView* view, int transition);
    void backButtonHandler();

    ViewNavigator* _navigator;
    HomeView* _homeView = nullptr;
    /// The dialogs pushed by showDialog and not yet closed. A dialog opened from another (the about dialog from the
    /// global settings) closes first, and the one below it can then be closed too.
    int _dialogs = 0;
};

} // namespace kelvane
