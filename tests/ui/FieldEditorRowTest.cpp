/*
 * Drives one editing row with taps and keys and checks what reaches the item's attributes, which
 * events go out on the bus and which buttons show. The fixture joins a real presenter, a row and a
 * bus of its own, and listeners turn the events into strings for the tests to compare. A test
 * prepares the row with a made-up field, loads the layout and then works on items found by name.
 */
#include "UiFixture.h"
#include "base/async/EventDispatcher.h"
#include "base/texts/LocaleResourceBundleLocator.h"
#include "data/DataManager.h"
#include "presenters/base/AppEvent.h"
#include "presenters/details/ShowItemViewPresenter.h"
#include "support/Printers.h"
#include "ui/editors/FieldEditor.h"
#include "ui/editors/TextFieldEditors.h"
#include "ui/editors/UrlFieldEditor.h"
#include "ui/screens/ShowItemView.h"

#include <QTest>

namespace kelvane {
namespace {

/// A field editing row on its real layout, driven by the item editing presenter of an item without a list.
class FieldEditorRow : public UiFixture
{
protected:
    FieldEditorRow()
    {
        // Each event becomes one string, its two parts joined by a bar, so one comparison checks
        // both and the list's length counts the events.
        bus.addEventListener<AppEvent>(AppEvent::URL_SELECTED, &bus, [this](const AppEvent& event) {
            selected << event.payload().url + u'|' + event.payload().title;
        });
        bus.addEventListener<AppEvent>(AppEvent::URGENT_ALERT, &bus, [this](const AppEvent& event) {
            alerts << event.payload().title + u'|' + event.payload().message;
        });
        row.setPresenter(&presenter);
    }
    // The layout points at the row, and members here are destroyed before those of the base class,
    // so the layout has to go first.
    void TearDown() override { unloadContent(); }

    QQuickItem* show()
    {
        return loadLayout(QUrl(u"qrc:/qt-project.org/imports/Kelvane/Ui/editors/FieldEditorCellRenderer.qml"_qs),
                          {{u"fieldEditor"_qs, QVariant::fromValue(&row)}});
    }
    static KelvaneFieldPtr field(const QString& name, const QString& type, const Attributes& extra = {})
    {
        auto attributes = std::make_shared<Attributes>(extra);
        attributes->insert(u"Name"_qs, name);
        attributes->insert(u"DisplayName"_qs, name);
        attributes->insert(u"Type"_qs, type);
        return std::make_shared<KelvaneField>(attributes);
    }

    DataManager dataManager;
    EventDispatcher bus;
    KelvaneItemPtr item = std::make_shared<KelvaneItem>(std::make_shared<Attributes>());
    ShowItemView screen;
    // Built from the bus, screen, data manager and item, so it must be declared after them. The
    // row, which points to the presenter, comes later still and is destroyed before it.
    ShowItemViewPresenter presenter{bus, screen, dataManager, nullptr, nullptr, item, nullptr, true};
    FieldEditor row;
    QStringList selected;
    QStringList alerts;
};

TEST_F(FieldEditorRow, TheLinkButtonsActOnlyOnAnAddress)
{
    row.prepareField(field(u"Picture"_qs, u"URL"_qs));
    show();
    EXPECT_TRUE(find("openLinkButton")->isVisible());
    EXPECT_FALSE(find("viewPictureButton")->isVisible()) << "the item's form asks for links without pictures";

    // The page is already loaded here and has to follow the change without a second show().
    row.createURLFieldEditor(true);
    ASSERT_TRUE(find("viewPictureButton")->isVisible());
    tap(find("viewPictureButton"));
    EXPECT_TRUE(selected.isEmpty()) << "no address, nothing to show";

    tap(find("urlInput"));
    typeInto(u"http://host/pictures/cat.png"_qs);
    tap(find("viewPictureButton"));
    EXPECT_EQ(selected, QStringList{u"http://host/pictures/cat.png|cat.png"_qs})
        << "without a description the file name is the title";
    // The stored text is the address, a comma, a blank and the description; without a description
    // the separator still ends it.
    EXPECT_EQ(attributeText(item->attributes, u"ows_Picture"_qs), u"http://host/pictures/cat.png, "_qs);
}

TEST_F(FieldEditorRow, ALinkThatMayNotLeaveTheProgramGivesAnAlert)
{
    row.prepareField(field(u"Link"_qs, u"URL"_qs));
    show();
    tap(find("urlInput"));
    typeInto(u"file:///etc/passwd"_qs);
    tap(find("openLinkButton"));
    ASSERT_EQ(alerts.size(), 1) << "the refusal is told, not swallowed";
    EXPECT_EQ(alerts.first(),
              localized(u"unsafeAddress.title"_qs) + u'|'
                  + localized(u"unsafeAddress.message"_qs, {u"file:///etc/passwd"_qs}));
}

TEST_F(FieldEditorRow, ATypedNumberIsStoredAndAVisitStoresNothing)
{
    const KelvaneFieldPtr number = field(u"Amount"_qs, u"Number"_qs, {{u"Decimals"_qs, u"2"_qs}});
    item->attributes->insert(number->attributeName, u"3.5"_qs);
    row.prepareField(number);
    show();
    EXPECT_EQ(find("fieldLabel")->property("text").toString(), u"Amount"_qs);
    ASSERT_TRUE(qobject_cast<NumberFieldEditor*>(row.editor()));
    EXPECT_EQ(find("fieldInput")->property("text").toString(), u"3.50"_qs);

    tap(find("fieldInput"));
    // Writing back the shown 3.50 would alter the stored text 3.5, even though the number is the
    // same.
    tap(find("fieldLabel"));
    EXPECT_EQ(attributeText(item->attributes, number->attributeName), u"3.5"_qs) << "a visit changes nothing";

    tap(find("fieldInput"));
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    typeInto(u"12"_qs);
    // Compared as a number, so the test does not fix how 12 is written. A missing attribute reads
    // as 0 and fails.
    EXPECT_EQ(attributeText(item->attributes, number->attributeName).value_or(QString()).toDouble(), 12.0)
        << "stored while the input still has the focus";
}

} // namespace
} // namespace kelvane
