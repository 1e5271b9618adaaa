/*
 * Loads the module's controls from QML snippets and checks that they draw, keep their text inside
 * its row, follow the pointer and the enabled state, and carry names. One table of samples feeds
 * both the drawing test and the naming test, so an entry added to it goes through both. The
 * remaining tests load a snippet of their own, find inner items by object name, and compare their
 * geometry, properties or states.
 */
#include "UiFixture.h"

#include <QAccessible>
#include <QQmlContext>
#include <QTest>

namespace kelvane {
namespace {

// One snippet and its label. The label marks a failure in the trace and also names the picture
// passed to shoot, so it should differ from sample to sample.
struct Sample
{
    const char* name;
    // A complete document with one root item. The roots set no size, and children such as the
    // notificator work out their place from parent.height, so they rely on the size the root gets
    // when it is loaded.
    const char* qml;
};

// Each control as a screen would hold it.
const Sample samples[] = {
    {"LoadingGlass", R"(
        Rectangle {
            color: Theme.window
            Label { x: 16; y: 16; text: "Beneath the overlay" }
            LoadingGlass {}
        })"},
    {"SynchronizingNotificator", R"(
        Rectangle {
            color: Theme.window
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: Theme.barHeight; color: Theme.surface }
            SynchronizingNotificator { y: parent.height - (implicitHeight + Theme.barHeight) }
        })"},
    {"DropDownPopOver", R"(
        Rectangle {
            color: Theme.window
            Column {
                x: 16; y: 16; spacing: 12
                DropDownPopOver { width: 280; selectedOptions: [{ label: "Windows credentials", value: 0 }] }
                DropDownPopOver { width: 160; text: "A caption far too long for the face of this field" }
                DropDownPopOver { width: 280; enabled: false; text: "Disabled" }
            }
        })"},
    {"NavigationList", R"(
        Rectangle {
            color: Theme.window
            NavigationList {
                anchors.fill: parent
                accessibleName: "Lists"
                model: ["Documents", "Tasks", "A row whose text is longer than the width of a phone's screen"]
                selectedIndex: 1
                delegate: ItemDelegate {
                    objectName: "row"
                    required property string modelData
                    required property int index
                    width: ListView.view.width
                    height: Theme.rowHeight
                    text: modelData
                    highlighted: ListView.view.selectedIndex === index
                    onClicked: ListView.view.selectRow(index)
                }
            }
        })"},
    {"EditOptionRenderer", R"(
        Rectangle {
            color: Theme.surface
            NavigationList {
                anchors.fill: parent
                accessibleName: "Options"
                model: [{ label: "Check out" }, { label: "Approve or reject" }, { label: "Delete" }]
                delegate: EditOptionRenderer {}
            }
        })"},
    {"SegmentedButtons", R"(
        Rectangle {
            color: Theme.window
            Column {
                x: 16; y: 16; spacing: 12
                Row {
                    SegmentedButtonLeftSkin { text: "All" }
                    SegmentedButtonRightSkin { text: "Favourites" }
                }
                Row {
                    SegmentedButtonLeftSkin { text: "Disabled"; enabled: false }
                    SegmentedButtonRightSkin { text: "Disabled"; enabled: false }
                }
            }
        })"},
    {"IconButtonSkin", R"(
        Rectangle {
            color: Theme.window
            Column {
                x: 16; y: 16; spacing: 12
                IconButtonSkin { text: "Synchronise"; icon.source: Icons.picture("refresh"); width: 240 }
                IconButtonSkin { text: "Label only"; width: 240 }
                IconButtonSkin { icon.source: Icons.picture("settings"); accessibleName: "Settings" }
                IconButtonSkin { text: "Disabled"; enabled: false; icon.source: Icons.picture("mail"); width: 240 }
            }
        })"},
};

using Controls = UiFixture;

// An item of the module's files, or an instance of one of its types.
bool isOurs(const QQuickItem* item)
{
    // The base URL is that of the file the item was written in, so the inner parts of a control
    // match here. The context is null for an item that QML did not create, hence the check before
    // it is used.
    const QQmlContext* context = qmlContext(item);
    if (context && context->baseUrl().toString().contains(u"/Kelvane/Ui/"_qs))
        return true;
    // An instance written directly in a sample has the sample's context, so only its class name
    // gives it away. QML adds a suffix to the names of such classes, as in
    // IconButtonSkin_QMLTYPE_7, which is why the start is compared and not the whole name. The
    // prefix SegmentedButton covers both the left and the right skin.
    const QString type = QString::fromLatin1(item->metaObject()->className());
    return type.startsWith(u"SegmentedButton"_qs) || type.startsWith(u"IconButtonSkin"_qs)
        || type.startsWith(u"NavigationList"_qs) || type.startsWith(u"EditOptionRenderer"_qs);
}

TEST_F(Controls, LoadAndDrawWithoutWarnings)
{
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.name);
        ASSERT_TRUE(load(sample.qml));
        const QImage picture = shoot(QString::fromLatin1(sample.name));
        // The same size is expected for each sample, whatever the control in it measures.
        EXPECT_EQ(picture.size(), QSize(360, 640));
    }
}

// A value with line breaks stays on its one line and does not reach into the rows beside it.
TEST_F(Controls, AReadOnlyRowKeepsAValueOnOneLine)
{
    // The raw string leaves the backslashes alone, so it is QML that turns them into line breaks.
    // The expected text has a single space for the pair \r\n, not one for each character.
    QQuickItem* root = load(R"(
        Column {
            width: 360
            ReadOnlyFieldCellRenderer { width: 360; fieldName: "Notes"; fieldValue: "first\nsecond\r\nthird" }
            ReadOnlyFieldCellRenderer { width: 360; fieldName: "Title"; fieldValue: "Next row" }
        })");
    ASSERT_TRUE(root);
    shoot(u"read-only-rows"_qs);
    // Both rows hold an item of this name; the text compared below confirms that this one is from
    // the first row.
    QQuickItem* value = findBelow(root, QLatin1String("fieldValue"));
    ASSERT_TRUE(value);
    EXPECT_EQ(value->property("lineCount").toInt(), 1);
    EXPECT_EQ(value->property("text").toString(), u"first second third"_qs);
    // The value's y is relative to its parent, so the bounds are compared with the parent's own
    // height. Text reaching outside them would run into the row above or below.
    const QQuickItem* row = value->parentItem();
    EXPECT_GE(value->y(), 0);
    EXPECT_LE(value->y() + value->height(), row->height()) << "the value ends inside its row";
}

// On a phone's width a name that fills its part of a row still ends before its value begins.
TEST_F(Controls, ADetailsRowKeepsEachNameApartFromItsValue)
{
    // The parentheses make QML read the braces as an object; without them they would open a block
    // of statements.
    QQuickItem* root = load(R"(
        DetailsCellRenderer {
            width: 360
            cell: ({ title: "Order the banners", names: ["Created by", "Priority", "Assigned to", "Rich Note"],
                     values: ["Carl Nguyen", "(2) Normal", "Bob Miller", "Rich text"] })
        })");
    ASSERT_TRUE(root);
    shoot(u"details-row"_qs);
    // Covers the four pairs given above, whose items are numbered from detailName_0 and
    // detailValue_0 up to 3.
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        const QByteArray number = QByteArray::number(index);
        const QQuickItem* name = findBelow(root, QLatin1String("detailName_" + number));
        const QQuickItem* value = findBelow(root, QLatin1String("detailValue_" + number));
        ASSERT_TRUE(name && value);
        // Both ends are taken in scene coordinates, so the comparison holds even if name and value
        // have different parents. It is strict: a name ending exactly where its value begins
        // fails.
        const qreal nameEnd = name->mapToScene({name->width(), 0}).x();
        EXPECT_LT(nameEnd, value->mapToScene({}).x()) << "the name runs into its value";
        EXPECT_LE(value->mapToScene({value->width(), 0}).x(), 360) << "the value ends inside the row";
    }
}

// The grid's header follows the pointer, and its skin greys the whole grid while disabled.
TEST_F(Controls, TheGridHeaderAndSkinShowTheirStates)
{
    QQuickItem* root = load(R"(
        CustomDataGridSkin {
            width: 360; height: 200
            CustomGridHeaderRenderer { objectName: "header"; width: 120; height: 30; text: "Title" }
        })");
    ASSERT_TRUE(root);
    QQuickItem* header = find("header");
    ASSERT_TRUE(header);
    // Parks the pointer at (300, 180), outside the header of 120 by 30, so that the normal state
    // is seen before the hover begins.
    QTest::mouseMove(&view, QPoint(300, 180));
    EXPECT_EQ(header->property("state").toString(), u"normal"_qs);
    // Half of 120 by 30 is (60, 15), mapped to the scene because the mouse events are sent to the
    // view.
    const QPoint centre = header->mapToScene(QPointF(60, 15)).toPoint();
    QTest::mouseMove(&view, centre);
    EXPECT_EQ(header->property("state").toString(), u"hovered"_qs);
    QTest::mousePress(&view, Qt::LeftButton, {}, centre);
    EXPECT_EQ(header->property("state").toString(), u"down"_qs);
    EXPECT_TRUE(findBelow(header, QLatin1String("gridHeaderHighlight"))->isVisible());
    QTest::mouseRelease(&view, Qt::LeftButton, {}, centre);
    EXPECT_FALSE(findBelow(header, QLatin1String("gridHeaderHighlight"))->isVisible());
    // The indicator's item stays null until sortIndicatorVisible is set, so an unsorted grid
    // builds nothing for it.
    EXPECT_EQ(findBelow(header, QLatin1String("sortIndicator"))->property("item").value<QObject*>(), nullptr)
        << "the grid never sorts";
    header->setProperty("sortIndicatorVisible", true);
    EXPECT_NE(findBelow(header, QLatin1String("sortIndicator"))->property("item").value<QObject*>(), nullptr);

    EXPECT_EQ(root->opacity(), 1.0);
    root->setEnabled(false);
    EXPECT_EQ(root->property("state").toString(), u"disabled"_qs);
    EXPECT_EQ(root->opacity(), 0.5);
    QVariant colour;
    // Functions written in QML with untyped parameters take and return QVariant, so the row number
    // must be wrapped in one for the call to find its method.
    QMetaObject::invokeMethod(root, "rowColor", Q_RETURN_ARG(QVariant, colour), Q_ARG(QVariant, 4));
    QVariant first;
    QMetaObject::invokeMethod(root, "rowColor", Q_RETURN_ARG(QVariant, first), Q_ARG(QVariant, 0));
    EXPECT_EQ(colour, first) << "rows 0 and 4 share the first of two colours";
    // With an empty list there is no colour to alternate, and row 3 must still get one: plain
    // white. The upper-casing makes the comparison indifferent to how the colour is spelt.
    root->setProperty("alternatingRowColors", QVariantList{});
    QMetaObject::invokeMethod(root, "rowColor", Q_RETURN_ARG(QVariant, colour), Q_ARG(QVariant, 3));
    EXPECT_EQ(colour.toString().toUpper(), u"#FFFFFF"_qs);
}

// Every control of the module, inner ones included, can be found by its object name and read out by its name.
TEST_F(Controls, NameEveryControlForTestsAndAssistiveTechnology)
{
    // Comes before the loading, because Qt Quick Controls fill in their accessible details only
    // while accessibility is active.
    QAccessible::setActive(true);
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.name);
        QQuickItem* root = load(sample.qml);
        ASSERT_TRUE(root);
        int checked = 0;
        // Walks the tree breadth first, root included. The list grows while it is being read, so
        // the loop uses an index and asks for the size each time; appending would invalidate
        // iterators.
        QList<QQuickItem*> items = {root};
        for (qsizetype i = 0; i < items.size(); ++i)
            items += items[i]->childItems();
        for (QQuickItem* item : items) {
            // Leaves out plain items, standard controls that a sample merely uses, and hidden
            // parts. The class is given as a string, which spares the test a private Qt header.
            if (!isOurs(item) || !item->inherits("QQuickControl") || !item->isVisible())
                continue;
            ++checked;
            EXPECT_FALSE(item->objectName().isEmpty()) << item->metaObject()->className();
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
            // Asserted, unlike the name checks around it, because the next check dereferences the
            // pointer.
            ASSERT_TRUE(accessible) << item->objectName().toStdString();
            EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
                << item->objectName().toStdString() << " " << item->property("text").toString().toStdString();
        }
        // Without this, a sample in which the filter matched nothing would pass with no control
        // examined.
        EXPECT_GT(checked, 0);
    }
    QAccessible::setActive(false);
}

} // namespace
} // namespace kelvane
