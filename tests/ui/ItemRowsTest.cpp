#include "UiFixture.h"
#include "presenters/visualizations/VisualizationPresenterBase.h"
#include "presenters/visualizations/VisualizationsFactory.h"
#include "ui/visualizations/VisualizationBase.h"
#include "ui/visualizations/VisualizationsUIFactory.h"

#include <QRegularExpression>

namespace kelvane {
namespace {

constexpr int PAGE = 100;
constexpr int ROWS = 500;

AttributesPtr map(Attributes values)
{
    return std::make_shared<Attributes>(std::move(values));
}

/// The rows of the items table or grid of a generic list, read on page by page as a person scrolling does, then
/// shown at their end and scrolled back. Each kind of view holds rows that scrolled away for the rows to come; what
/// it holds must neither show nor cost a frame anything.
class ItemRows : public UiFixture, public testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        auto site = std::make_shared<KelvaneSite>(u"Rows"_qs, u"http://127.0.0.1/sites/rows"_qs);
        auto web = std::make_shared<KelvaneWeb>(nullptr, KelvaneWeb::placeholder(site));
        list = std::make_shared<KelvaneList>(map({{u"Name"_qs, u"{R}"_qs}, {u"ServerTemplate"_qs, u"100"_qs}}), web);
        KelvaneFields fields;
        for (const QString& name : {u"Title"_qs, u"Room"_qs}) {
            fields.append(std::make_shared<KelvaneField>(
                map({{u"Name"_qs, name}, {u"DisplayName"_qs, name}, {u"Type"_qs, u"Text"_qs}})));
        }
        list->setFields(fields);
        list->contentTypes = KelvaneContentTypes{
            KelvaneContentTypeFactory::instance().getContentType(u"0x0100AA"_qs, map({{u"ID"_qs, u"0x0100AA"_qs}}))};
        listView = std::make_shared<KelvaneView>();
        listView->fieldNames = QStringList{u"Title"_qs, u"Room"_qs};

        // Made as the items screen makes them, by the kind's name.
        const QString kind =
            grid() ? VisualizationsFactory::GRID_VISUALIZATION : VisualizationsFactory::TABLE_VISUALIZATION;
        visualization.reset(VisualizationsUIFactory::instance().getVisualizationUI(kind, nullptr));
        ASSERT_TRUE(visualization);
        presenter = VisualizationsFactory::instance().getVisualizationPresenter(
            kind, nullptr, dynamic_cast<IVisualizationView*>(visualization.get()), listView, list);
        ASSERT_TRUE(presenter);
        ASSERT_TRUE(loadLayout(visualization->layoutUrl(), {{u"view"_qs, QVariant::fromValue(visualization.get())}},
                               {360, 640}, {360, 600}));
        rowList = find(grid() ? "gridRows" : "tableRows");
        ASSERT_TRUE(rowList);
    }

    void TearDown() override { unloadContent(); }

    bool grid() const { return GetParam(); }

    KelvaneItems page(int first, int count) const
    {
        KelvaneItems items;
        for (int i = first; i < first + count; ++i) {
            items.append(std::make_shared<KelvaneItem>(map({{u"ows_ID"_qs, QString::number(i + 1)},
                                                            {u"ows_ContentTypeId"_qs, u"0x0100AA"_qs},
                                                            {u"ows_Title"_qs, u"Item %1"_qs.arg(i + 1)},
                                                            {u"ows_Room"_qs, u"Room %1"_qs.arg(i + 1)}}),
                                                       list));
        }
        return items;
    }

    void frame()
    {
        drainEvents();
        view.grabWindow();
    }

    /// The row number of each delegate that is shown, whether on the screen or not, with the title it shows.
    QMap<int, QString> shownRows() const
    {
        static const QRegularExpression name(u"^(?:table|grid)Row_(\\d+)$"_qs);
        QMap<int, QString> shown;
        const auto* content = rowList->property("contentItem").value<QQuickItem*>();
        for (QQuickItem* row : content->childItems()) {
            const QRegularExpressionMatch match = name.match(row->objectName());
            if (!match.hasMatch() || !row->isVisible())
                continue;
            const int index = match.captured(1).toInt();
            const QByteArray cell = grid() ? "gridCell_" + QByteArray::number(index) + "_0" : QByteArray("cellTitle");
            QQuickItem* title = findBelow(row, QLatin1String(cell));
            shown.insert(index, title ? title->property("text").toString() : QString());
        }
        return shown;
    }

    KelvaneListPtr list;
    KelvaneViewPtr listView;
    std::unique_ptr<VisualizationBase> visualization;
    std::unique_ptr<VisualizationPresenterBase> presenter;
    QQuickItem* rowList = nullptr;
};

TEST_P(ItemRows, OnlyTheRowsOnTheScreenAreShownAfterAJumpAndAScrollBack)
{
    for (int first = 0; first < ROWS; first += PAGE) {
        presenter->setData(page(first, PAGE), first > 0, first + PAGE < ROWS);
        frame();
    }
    QMetaObject::invokeMethod(rowList, "positionViewAtEnd");
    frame();
    // Back by a few rows, a frame at a time, so that rows come in above and leave below.
    for (int step = 0; step < 40; ++step) {
        rowList->setProperty("contentY", rowList->property("contentY").toDouble() - 11);
        frame();
    }

    const double top = rowList->property("contentY").toDouble();
    const double bottom = top + rowList->height();
    const QMap<int, QString> shown = shownRows();
    ASSERT_FALSE(shown.isEmpty());
    const auto* content = rowList->property("contentItem").value<QQuickItem*>();
    for (QQuickItem* row : content->childItems()) {
        if (!row->isVisible() || !row->objectName().contains(u"Row_"_qs))
            continue;
        EXPECT_LT(row->y(), bottom) << row->objectName().toStdString() << " is below the screen and still shown";
        EXPECT_GT(row->y() + row->height(), top)
            << row->objectName().toStdString() << " is above the screen and still shown";
    }
    // The rows on the screen follow one another, each with its own item.
    EXPECT_EQ(shown.lastKey() - shown.firstKey() + 1, shown.size());
    for (auto it = shown.begin(); it != shown.end(); ++it)
        EXPECT_TRUE(it.value().startsWith(u"Item %1"_qs.arg(it.key() + 1))) << it.value().toStdString();
    EXPECT_LT(shown.lastKey(), ROWS - 3) << "the list scrolled back";

    // Down again over the rows that scrolled away: the rows taken up again show their items.
    for (int step = 0; step < 40; ++step) {
        rowList->setProperty("contentY", rowList->property("contentY").toDouble() + 11);
        frame();
    }
    const QMap<int, QString> again = shownRows();
    ASSERT_FALSE(again.isEmpty());
    EXPECT_EQ(again.lastKey(), ROWS - 1);
    EXPECT_EQ(again.lastKey() - again.firstKey() + 1, again.size());
    for (auto it = again.begin(); it != again.end(); ++it)
        EXPECT_TRUE(it.value().startsWith(u"Item %1"_qs.arg(it.key() + 1))) << it.value().toStdString();
}

INSTANTIATE_TEST_SUITE_P(TableAndGrid, ItemRows, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Grid" : "Table"; });

} // namespace
} // namespace kelvane
