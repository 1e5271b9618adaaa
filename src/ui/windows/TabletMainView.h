#pragma once

#include "ui/windows/MainViewCommons.h"
#include "ui/windows/TabletPanes.h"

#include <QList>

namespace kelvane {

/// The tablet window: the navigator pane docked at the left in landscape (the contents pane takes 70 %), or in a
/// pop-over in portrait, where the contents pane takes the whole width. Dialogs open in frames kept on a stack.
class TabletMainView : public kelvane::MainViewCommons
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made at start-up")
    Q_PROPERTY(kelvane::AppNavigator* navigatorPane READ navigatorPane CONSTANT)
    Q_PROPERTY(kelvane::AppContents* contentsPane READ contentsPane CONSTANT)
    Q_PROPERTY(bool navigationPopOverOpen READ navigationPopOverOpen NOTIFY navigationPopOverChanged)
    Q_PROPERTY(bool laidOut READ laidOut NOTIFY laidOutChanged)

public:
    TabletMainView(BackButtonManager& backKeys, int densityClass, QObject* parent = nullptr);

    bool isTablet() const override { return true; }
    AppNavigator* navigatorPane() const { return _navigatorPane; }
    AppContents* contentsPane() const { return _contentsPane; }
    bool navigationPopOverOpen() const { return _popOverOpen; }
    bool laidOut() const { return _laidOut; }

    /// The layout closed the pop-over on a tap outside it: the controller learns that it is gone.
    Q_INVOKABLE void navigationPopOverDismissed();

    // IMainWindow
    void doMainLayout() override;
    INavigator& navigatorUI() override { return *_navigatorPane; }
    IContents& contentsUI() override { return *_contentsPane; }
    ISiteEditorView* createSiteEditorDialog() override;
    void showDialog(QObject* view, bool disableAnimations = false) override;
    void hideDialog() override;
    void showNavigationPopOver(QObject* button) override;
    void hideNavigationPopOver() override;

Q_SIGNALS:
    void navigationPopOverChanged();
    void laidOutChanged();

protected:
    void stageChangedEvent() override;

private:
    void layoutPanes();

    AppNavigator* _navigatorPane;
    AppContents* _contentsPane;
    QList<QPointer<ModalView>> _dialogStack;
    bool _popOverOpen = false;
    bool _laidOut = false;
    bool _firstLayoutDone = false;
};

} // namespace kelvane
