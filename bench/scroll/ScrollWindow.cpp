// kelvane-bench-scroll: the items table or grid of a generic list in a phone-sized window, offscreen, filled page by
// page to the number of rows asked for and then scrolled through the rows at its end, one frame a step. It prints
// the median time of a frame in milliseconds: "frame=<ms>".
//
//     kelvane-bench-scroll --kind table|grid --rows 5000

#include "base/ApplicationScope.h"
#include "base/texts/LocaleResourceBundleLocator.h"
#include "base/texts/ResourceBundle.h"
#include "base/time/SystemClock.h"
#include "presenters/visualizations/GridVisualizationPresenter.h"
#include "presenters/visualizations/TableVisualizationPresenter.h"
#include "presenters/visualizations/VisualizationsFactory.h"
#include "ui/theme/Look.h"
#include "ui/visualizations/GridVisualization.h"
#include "ui/visualizations/TableVisualization.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>

// Refers to the statically linked QML module's plugin, which the linker could otherwise drop,
// leaving imports of the module unresolved. It stands outside the namespaces because the symbol it
// declares is global.
Q_IMPORT_QML_PLUGIN(Kelvane_UiPlugin)

namespace {

using namespace kelvane;

constexpr int PAGE = 100;
// Even, so that the way up and the way down have the same number of steps and the list ends where
// it began.
constexpr int FRAMES = 240;

AttributesPtr map(std::initializer_list<std::pair<QString, QVariant>> entries)
{
    auto attributes = std::make_shared<Attributes>();
    for (const auto& [key, value] : entries)
        attributes->insert(key, value);
    return attributes;
}

/// A generic list with a title, a text, a number and a date, and a view that shows them.
KelvaneListPtr inventory(KelvaneViewPtr& view)
{
    auto site = std::make_shared<KelvaneSite>(QStringLiteral("Bench"), QStringLiteral("http://127.0.0.1/sites/b"));
    auto web = std::make_shared<KelvaneWeb>(nullptr, KelvaneWeb::placeholder(site));
    auto list = std::make_shared<KelvaneList>(map({{QStringLiteral("Name"), QStringLiteral("{B}")},
                                                   {QStringLiteral("ServerTemplate"), QStringLiteral("100")}}),
                                              web);
    KelvaneFields fields;
    // Each literal becomes a const char*, so the four pairs share one type whatever their lengths,
    // as a loop over a braced list requires.
    for (const auto& [name, type] : {std::pair{"Title", "Text"}, std::pair{"Room", "Text"},
                                     std::pair{"Count", "Number"}, std::pair{"Checked", "DateTime"}}) {
        fields.append(std::make_shared<KelvaneField>(map({{QStringLiteral("Name"), QString::fromLatin1(name)},
                                                          {QStringLiteral("DisplayName"), QString::fromLatin1(name)},
                                                          {QStringLiteral("Type"), QString::fromLatin1(type)}})));
    }
    list->setFields(fields);
    // The same id as the ows_ContentTypeId that `page` writes, so that the rows belong to a
    // content type the list has.
    list->contentTypes = KelvaneContentTypes{KelvaneContentTypeFactory::instance().getContentType(
        QStringLiteral("0x0100AA"), map({{QStringLiteral("ID"), QStringLiteral("0x0100AA")}}))};
    view = std::make_shared<KelvaneView>();
    // These repeat the Name values of the fields above, and `page` writes each one's value under
    // the same name with ows_ in front. A new column has to be added in all three places.
    view->fieldNames = QStringList{QStringLiteral("Title"), QStringLiteral("Room"), QStringLiteral("Count"),
                                   QStringLiteral("Checked")};
    return list;
}

// `first` counts from 0 and the ids from 1: first = 100 and count = 100 give the items 101 to 200.
KelvaneItems page(const KelvaneListPtr& list, int first, int count)
{
    KelvaneItems items;
    for (int i = first; i < first + count; ++i) {
        // The values follow from the row's index alone, so each run shows the same texts. Index 5
        // gives the title "Item 6", the room "2.15" (1 + 5 % 4, 10 + 5 % 7) and the count 6.
        items.append(std::make_shared<KelvaneItem>(
            map({{QStringLiteral("ows_ID"), QString::number(i + 1)},
                 {QStringLiteral("ows_ContentTypeId"), QStringLiteral("0x0100AA")},
                 {QStringLiteral("ows_Title"), QStringLiteral("Item %1").arg(i + 1)},
                 {QStringLiteral("ows_Room"), QStringLiteral("%1.%2").arg(1 + i % 4).arg(10 + i % 7)},
                 {QStringLiteral("ows_Count"), QString::number(1 + i % 9)},
                 {QStringLiteral("ows_Checked"), QStringLiteral("2014-09-07T21:20:25Z")},
                 {QStringLiteral("ows_Modified"), QStringLiteral("2014-09-07T21:20:25Z")}}),
            list));
    }
    return items;
}

} // namespace

int main(int argc, char** argv)
{
    // Set before the application is constructed, because that is when Qt chooses its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption kindOption(QStringLiteral("kind"), QStringLiteral("table or grid"),
                                        QStringLiteral("kind"));
    const QCommandLineOption rowsOption(QStringLiteral("rows"), QStringLiteral("rows loaded"), QStringLiteral("n"));
    parser.addOptions({kindOption, rowsOption});
    parser.process(application);
    // Anything but "grid", a missing option too, means the table. A row count that is missing, not
    // a number or below 1 becomes 1, so at least one page is loaded.
    const bool grid = parser.value(kindOption) == u"grid";
    const int rows = std::max(1, parser.value(rowsOption).toInt());

    // Declared ahead of the scope, as is the clock, so that both outlive it: the folder is removed
    // only after the scope has ended.
    QTemporaryDir root;
    SystemClock clock;
    ApplicationScope scope(
        AppFolders{root.filePath(QStringLiteral("storage")), root.filePath(QStringLiteral("documents"))}, clock);
    LocaleResourceBundleLocator::init(std::make_unique<ResourceBundle>());
    setUpLook();

    KelvaneViewPtr listView;
    const KelvaneListPtr list = inventory(listView);
    // The order of declaration matters at the end of main: the window goes first, then the
    // presenter, then the visualization that both of them refer to.
    std::unique_ptr<VisualizationBase> visualization;
    std::unique_ptr<VisualizationPresenterBase> presenter;
    if (grid) {
        // The presenter takes the concrete class, while the owning pointer knows only the base,
        // hence the separate raw pointer.
        auto* view = new GridVisualization;
        visualization.reset(view);
        presenter = std::make_unique<GridVisualizationPresenter>(nullptr, *view, listView, list);
    } else {
        auto* view = new TableVisualization;
        visualization.reset(view);
        presenter = std::make_unique<TableVisualizationPresenter>(nullptr, *view, listView, list);
    }

    QQuickView window;
    window.setResizeMode(QQuickView::SizeRootObjectToView);
    window.resize(360, 640);
    QQmlComponent component(window.engine(), visualization->layoutUrl());
    // Passed as an initial property, so that the layout's bindings find the view when they are
    // first evaluated.
    auto* layout = qobject_cast<QQuickItem*>(
        component.createWithInitialProperties({{QStringLiteral("view"), QVariant::fromValue(visualization.get())}}));
    if (!layout) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    // Hands over the item made above, since loading by the url alone would create the layout
    // without its view.
    window.setContent(visualization->layoutUrl(), &component, layout);
    window.show();

    // Page by page, as a person reading on does: each page after the first is appended.
    for (int first = 0; first < rows; first += PAGE) {
        const int count = std::min(PAGE, rows - first);
        // The flags tell whether the page is appended and whether more follow. For 250 rows the
        // calls carry 100, 100 and 50 items with false/true, true/true and true/false.
        presenter->setData(page(list, first, count), first > 0, first + count < rows);
        QCoreApplication::processEvents();
    }
    auto* rowList = layout->findChild<QQuickItem*>(grid ? QStringLiteral("gridRows") : QStringLiteral("tableRows"));
    if (!rowList)
        return 1;
    // Called by name through the meta-object, as the list is known here only as a QQuickItem. The
    // grab after it draws the end of the list once, which keeps the cost of the jump out of the
    // timed frames.
    QMetaObject::invokeMethod(rowList, "positionViewAtEnd");
    (void)window.grabWindow();

    // Back up through the last rows, 11 pixels a frame, and down again.
    std::vector<double> frames;
    QElapsedTimer timer;
    for (int frame = 0; frame < FRAMES; ++frame) {
        // 120 steps of 11 pixels move 1320 pixels up, about two window heights, and the rest come
        // back. Setting contentY does not stop at the list's bounds, so the rows must be taller
        // than this way and the window together.
        const double step = frame < FRAMES / 2 ? -11 : 11;
        rowList->setProperty("contentY", rowList->property("contentY").toDouble() + step);
        // The time covers the handling of events and the grab, which returns only once the frame
        // is drawn and read back into an image.
        timer.start();
        QCoreApplication::processEvents();
        (void)window.grabWindow();
        frames.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(frames.begin(), frames.end());
    // Of the 240 sorted times this takes the one at index 120, the upper of the middle two, so a
    // few slow frames barely move the result.
    std::printf("frame=%.4f\n", frames[frames.size() / 2]);
    std::fflush(stdout);
    return 0;
}
