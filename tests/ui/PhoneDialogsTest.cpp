#include "presenters/dialogs/ISiteEditorView.h"
#include "shell/BackButtonManager.h"
#include "support/TestScope.h"
#include "ui/navigation/ViewNavigator.h"
#include "ui/windows/SmartPhoneMainView.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

// On the phone a dialog is a view of the one stack. One opened from another closes first, the one below it can then
// be closed as well, and a close with no dialog open leaves the screens alone.
TEST(PhoneDialogs, CloseNewestFirstAndNeverPopAScreen)
{
    TestScope scope;
    BackButtonManager backKeys;
    SmartPhoneMainView window(backKeys, 160);
    window.createSitesView();
    window.showSitesView();
    const auto dialog = [&window] { return dynamic_cast<QObject*>(window.createSiteEditorDialog()); };

    window.showDialog(dialog());
    window.showDialog(dialog());
    EXPECT_EQ(window.viewNavigator()->depth(), 3);
    EXPECT_TRUE(window.showingDialog());

    window.hideDialog();
    EXPECT_EQ(window.viewNavigator()->depth(), 2);
    EXPECT_TRUE(window.showingDialog());
    window.hideDialog();
    EXPECT_EQ(window.viewNavigator()->depth(), 1);
    EXPECT_FALSE(window.showingDialog());

    window.hideDialog();
    EXPECT_EQ(window.viewNavigator()->depth(), 1);
}

} // namespace
} // namespace kelvane
