/*
 * Exercises what pop-overs show and how they are sized and placed: an option menu, a read-only
 * text, a drop-down's choice list and the tablet balloon. Small QML snippets play the caller, and
 * the tests invoke their functions, tap the result and read properties back. The tablet form hangs
 * on a flag of the Display singleton, which has to be set before a pop-over is opened and is
 * cleared at the end of the tests that use it. The last two tests run tables of cases with the
 * expected geometry.
 */
#include "UiFixture.h"
#include "ui/theme/Display.h"

#include <QQmlEngine>

namespace kelvane {
namespace {

// A caller of the option menu as the Parts' callers are: 250 wide, 51 a row, shown on a tablet anchored on a button.
const char* const optionMenu = R"(
    Item {
        id: root
        property var chosen: []
        property var popOver: null
        property var menu: null
        Button { id: anchor; objectName: "anchor"; x: 100; y: 500; width: 60; height: 44; text: "More" }
        Component { id: popOverComponent; PopOver {} }
        Component { id: menuComponent; PopOverEditOptions {} }
        function openMenu() {
            popOver = popOverComponent.createObject(root);
            menu = menuComponent.createObject(popOver.contentItem);
            menu.width = 250;
            menu.height = 3 * PopOverEditOptions.BUTTONS_HEIGHT;
            menu.callBack = function (option) { root.chosen = root.chosen.concat([option.label + "=" + option.value]) };
            menu.options = [{label: "Edit", value: 1}, {label: "Delete", value: 2}, {label: "<b>Share</b>", value: 3}];
            popOver.buttonClicked = anchor;
            popOver.setPopOverContent(menu, false);
            popOver.show(root);
        }
    })";

class PopOverContents : public UiFixture
{
protected:
    // Fetches the singleton from the view's own engine, so the flag set here is the one the loaded
    // QML reads.
    Display* display() { return view.engine()->singletonInstance<Display*>(qmlTypeId("Kelvane.Ui", 1, 0, "Display")); }
};

TEST_F(PopOverContents, OptionMenuHandsTheTappedOptionToItsCaller)
{
    QQuickItem* root = load(optionMenu, {1024, 768});
    ASSERT_TRUE(root);
    // Set ahead of openMenu, because the pop-over is created and shown within that call.
    display()->setTablet(true);
    QMetaObject::invokeMethod(root, "openMenu");
    drainEvents();

    auto* menu = root->property("menu").value<QQuickItem*>();
    auto* popOver = root->property("popOver").value<QObject*>();
    ASSERT_TRUE(menu && popOver);
    // Three rows of 51 give 153. The pop-over is 20 larger than its content both ways: 250 + 20 =
    // 270 and 153 + 20 = 173.
    EXPECT_EQ(menu->size(), QSizeF(250, 153));
    EXPECT_EQ(popOver->property("width").toDouble(), 270);
    EXPECT_EQ(popOver->property("height").toDouble(), 173);

    auto* rows = findBelow(menu, QLatin1String("popOverEditOptionRows"));
    ASSERT_TRUE(rows);
    QList<QQuickItem*> buttons;
    for (int i = 0; i < 3; ++i) {
        QQuickItem* row = nullptr;
        // itemAtIndex gives null for a row without a delegate, hence the check before the row is
        // used.
        QMetaObject::invokeMethod(rows, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, i));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->height(), 51);
        buttons << findBelow(row, QLatin1String("editOptionButton"));
    }
    // A label is shown as it stands, markup included.
    EXPECT_EQ(buttons[2]->property("text").toString(), u"<b>Share</b>"_qs);

    // The second button carries value 2, and the snippet's callback joins label and value to
    // "Delete=2".
    tap(buttons[1]);
    EXPECT_EQ(root->property("chosen").toStringList(), QStringList({u"Delete=2"_qs}));
    EXPECT_TRUE(popOver->property("visible").toBool()) << "the caller closes the pop-over, not the list";

    // Again the same row, once its highlight has cleared, and then a tap below the rows.
    scope.clock().advance(std::chrono::milliseconds(1000));
    drainEvents();
    tap(buttons[1]);
    // At 204 high the menu has an empty strip from 153 to 204 under its three rows. The tap at 3.5
    // x 51 = 178.5 falls into it, and the list of choices must not grow.
    menu->setHeight(4 * 51);
    drainEvents();
    tap(rows, QPointF(125, 3.5 * 51));
    EXPECT_EQ(root->property("chosen").toStringList(), QStringList({u"Delete=2"_qs, u"Delete=2"_qs}));
    display()->setTablet(false);
}

TEST_F(PopOverContents, ReadOnlyValueShowsItsMarkupAsFormattedText)
{
    QQuickItem* root = load("PopOverReadOnly { objectName: 'readOnly'; width: 150; height: 200 }");
    ASSERT_TRUE(root);
    QQuickItem* text = find("popOverReadOnlyText");
    ASSERT_TRUE(text);
    // Sets a value and returns what the text item then holds as plain characters, with the number
    // of lines laid out. Reading the whole length through getText leaves out the markup, which the
    // text property would include.
    const auto shown = [&](const QString& value) {
        QMetaObject::invokeMethod(root, "setText", Q_ARG(QVariant, value), Q_ARG(QVariant, false));
        drainEvents();
        QString plain;
        QMetaObject::invokeMethod(text, "getText", Q_RETURN_ARG(QString, plain), Q_ARG(int, 0),
                                  Q_ARG(int, text->property("length").toInt()));
        return std::pair{plain, text->property("lineCount").toInt()};
    };

    // A line break in formatted text comes back as U+2028, the line separator, and not as a
    // newline.
    EXPECT_EQ(shown(u"First<br>Second"_qs), std::pair(u"First\u2028Second"_qs, 2));
    EXPECT_EQ(shown(u"Plain words"_qs), std::pair(u"Plain words"_qs, 1));
    // Neither the tags nor the image may leave a character in the text. The line count is not
    // compared here.
    EXPECT_EQ(shown(u"<p><b>Bold</b> and <i>slanted</i><img src=\"http://127.0.0.1:1/p.png\"></p>"_qs).first,
              u"Bold and slanted"_qs);

    // Taller than its area, it scrolls.
    shown(QStringList(40, u"line"_qs).join(u"<br>"_qs));
    QQuickItem* area = find("popOverReadOnlyArea");
    EXPECT_GT(area->property("contentHeight").toDouble(), area->height());
}

TEST_F(PopOverContents, DropDownOpensAChoiceListInAPopOverByDefault)
{
    QQuickItem* root = load(R"(
        DropDownPopOver {
            objectName: "dropDown"
            staticData: true
            options: [{label: "Basic", value: 0}, {label: "Forms", value: 1}]
        })");
    ASSERT_TRUE(root);
    tap(find("popOverImg"));
    QQuickItem* list = findBelow(view.contentItem(), QLatin1String("popOverList"));
    ASSERT_TRUE(list);
    QQuickItem* second = findBelow(list, QLatin1String("popOverRow_1"));
    ASSERT_TRUE(second);
    // Rows count from 0, so popOverRow_1 is "Forms", and its label becomes the drop-down's text.
    tap(second);
    EXPECT_EQ(root->property("text").toString(), u"Forms"_qs);
}

// The list's height by its rows: r x 55 + s while that is at most 220, otherwise 220 + s, with s the search box's 65;
// the fill-in box adds 65. Later rows change it no more.
TEST_F(PopOverContents, AChoiceListTakesItsHeightFromItsFirstRows)
{
    struct Case
    {
        const char* name;
        int rows;
        bool search;
        bool fillIn;
        int height;
    };
    // The limit is compared with rows and search box together. Three rows with search make 165 +
    // 65 = 230, which is over 220, so the height is 220 + 65 = 285; two rows make 110 + 65 = 175
    // and stay as they are. The fill-in box is added after the comparison: three rows with it give
    // 165 + 65 = 230, not 285.
    const Case cases[] = {
        {"three rows with search", 3, true, false, 285},
        {"two rows with search", 2, true, false, 175},
        {"an empty page with search", 0, true, false, 65},
        {"four rows", 4, false, false, 220},
        {"ten rows", 10, false, false, 220},
        {"ten rows with fill-in", 10, false, true, 285},
        {"three rows with fill-in", 3, false, true, 230},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new list for each case, because the first rows settle the height for good.
        QQuickItem* list = load(QByteArray("PopOverList { searchEnabled: ") + (c.search ? "true" : "false")
                                + "; fillInValue: " + (c.fillIn ? "true" : "false") + " }");
        ASSERT_TRUE(list);
        QVariantList rows;
        for (int i = 0; i < c.rows; ++i)
            rows.append(QVariantMap{{u"label"_qs, u"Row %1"_qs.arg(i)}, {u"value"_qs, i}});
        QMetaObject::invokeMethod(list, "setData", Q_ARG(QVariant, rows), Q_ARG(QVariant, false),
                                  Q_ARG(QVariant, false));
        EXPECT_EQ(list->height(), c.height);
        // Hands over twice the rows. For two rows with search a new calculation would give 285, so
        // the unchanged 175 shows that the height is kept.
        QMetaObject::invokeMethod(list, "setData", Q_ARG(QVariant, rows + rows), Q_ARG(QVariant, true),
                                  Q_ARG(QVariant, true));
        EXPECT_EQ(list->height(), c.height) << "a later page scrolls inside the height of the first";
    }
    QQuickItem* never = load("PopOverList { Component.onCompleted: fixedHeight = false }");
    ASSERT_TRUE(never);
    // Switching fixedHeight on must not bring up a height by itself; without rows it stays 0.
    never->setProperty("fixedHeight", true);
    EXPECT_EQ(never->height(), 0) << "a list never given rows";
}

// A balloon of 270 x 173 (a content of 250 x 153) on a tablet root of 960 x 800, by where its anchor lies.
TEST_F(PopOverContents, TheTabletBalloonTakesTheSideThatHasRoom)
{
    // openAt closes the pop-over of the case before and creates a new one, so no position carries
    // over. The content is 250 x 153, to which the pop-over adds its 20 both ways.
    QQuickItem* root = load(R"(
        Item {
            id: root
            property var popOver: null
            Item { id: anchor; objectName: "anchor" }
            Component { id: popOverComponent; PopOver {} }
            Component { id: contentComponent; Item { width: 250; height: 153 } }
            function openAt(x, y, w, h, positionX, positionY, customX) {
                if (popOver)
                    popOver.close();
                anchor.x = x; anchor.y = y; anchor.width = w; anchor.height = h;
                popOver = popOverComponent.createObject(root);
                popOver.buttonClicked = anchor;
                popOver.positionX = positionX;
                popOver.positionY = positionY;
                popOver.customPositionH = customX;
                popOver.setPopOverContent(contentComponent.createObject(popOver.contentItem), false);
                popOver.show(root);
            }
        })",
                            {960, 800});
    ASSERT_TRUE(root);
    display()->setTablet(true);
    struct Case
    {
        const char* what;
        QRect anchor;
        const char* positionX;
        const char* positionY;
        // A left edge given by the caller. It counts from 1 upwards in these cases; -1 and 0 both
        // leave the balloon centred on its anchor.
        int customX;
        QPoint at;
        // The side the balloon ends up on, which differs from the requested positionY where that
        // side lacks room.
        const char* side;
        int arrowBase;
    };
    // The first case centres 270 on the anchor's middle: 650 - 135 = 515, and 30 below its bottom
    // edge of 140 is 170. In the third, 30 + 173 = 203 does not fit into the 200 left below, so it
    // goes above: 560 - 30 - 173 = 357. Centred at the left edge it would start at 100 - 135 =
    // -35, so it starts at the anchor's middle, 100; at the right edge it ends at the middle
    // instead, 860 - 270 = 590. The arrow base shifts to 10 or 230 accordingly.
    const Case cases[] = {
        {"room below, centred", {600, 100, 100, 40}, "middle", "down", -1, {515, 170}, "down", 120},
        {"no room above", {600, 100, 100, 40}, "middle", "up", -1, {515, 170}, "down", 120},
        {"200 px below is too little", {600, 560, 100, 40}, "middle", "down", -1, {515, 357}, "up", 120},
        {"near the left edge", {80, 300, 40, 40}, "middle", "down", -1, {100, 370}, "down", 10},
        {"near the right edge", {840, 300, 40, 40}, "middle", "down", -1, {590, 370}, "down", 230},
        {"a left edge of its own", {600, 100, 100, 40}, "middle", "down", 1, {1, 170}, "down", 120},
        {"0 is no left edge", {600, 100, 100, 40}, "middle", "down", 0, {515, 170}, "down", 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QMetaObject::invokeMethod(root, "openAt", Q_ARG(QVariant, c.anchor.x()), Q_ARG(QVariant, c.anchor.y()),
                                  Q_ARG(QVariant, c.anchor.width()), Q_ARG(QVariant, c.anchor.height()),
                                  Q_ARG(QVariant, QString::fromLatin1(c.positionX)),
                                  Q_ARG(QVariant, QString::fromLatin1(c.positionY)), Q_ARG(QVariant, c.customX));
        // Lets pending layout work finish before position and size are read.
        drainEvents();
        auto* popOver = root->property("popOver").value<QObject*>();
        ASSERT_TRUE(popOver);
        EXPECT_EQ(QPoint(popOver->property("x").toInt(), popOver->property("y").toInt()), c.at);
        EXPECT_EQ(QSize(popOver->property("width").toInt(), popOver->property("height").toInt()), QSize(270, 173));
        EXPECT_EQ(popOver->property("finalY").toString(), QString::fromLatin1(c.side));
        // The arrow base is measured within the balloon: it stays 120 when a left edge of 1 moves
        // the balloon away from its anchor.
        EXPECT_EQ(popOver->property("arrowBase").toInt(), c.arrowBase);
        shoot(u"tablet-balloon-"_qs + QString::fromLatin1(c.what).replace(u' ', u'-'));
    }
    display()->setTablet(false);
}

} // namespace
} // namespace kelvane
