#include "UiFixture.h"

#include <QJSValue>

namespace kelvane {
namespace {

// The drop-down with pop-overs and choice lists that record what the drop-down asks of them, in order.
const char* const dropDownWithRecorders = R"(
    Item {
        id: root
        property var calls: []
        property var list: null
        property int shown: 0
        property var more: []
        readonly property int multipleSelection: PopOverList.SELECTION_MODE_MULTIPLE
        function record(call) { calls = calls.concat([call]) }

        Component {
            id: popOver
            Item {
                property var buttonClicked
                onButtonClickedChanged: root.record("anchor " + buttonClicked.objectName)
                function setPopOverContent(content, navigationBar) {
                    content.parent = this;
                    root.record("content " + navigationBar);
                }
                function show(parentItem) { root.record("show") }
            }
        }
        Component {
            id: choiceList
            Item {
                property var selectionMode
                property var searchEnabled
                property var allowDeSelection
                property var fillInValue
                property var callBack
                property var moreItemsCallBack
                property var searchFunction
                property var selectedOptions
                property var fixedHeight
                Component.onCompleted: root.list = this
                onWidthChanged: root.record("width " + width)
                onHeightChanged: root.record("height " + height)
                onSelectionModeChanged: root.record("selectionMode " + (selectionMode === PopOverList.SELECTION_MODE_MULTIPLE
                                                                         ? "multiple" : "single"))
                onSearchEnabledChanged: root.record("searchEnabled " + searchEnabled)
                onAllowDeSelectionChanged: root.record("allowDeSelection " + allowDeSelection)
                onCallBackChanged: root.record("callBack")
                onFillInValueChanged: root.record("fillInValue " + fillInValue)
                onMoreItemsCallBackChanged: root.record("moreItemsCallBack")
                onSearchFunctionChanged: root.record("searchFunction")
                onSelectedOptionsChanged: root.record("selectedOptions " + selectedOptions.length)
                onFixedHeightChanged: root.record("fixedHeight " + fixedHeight)
                function resetOptions() { root.record("resetOptions") }
                function setData(options, append, moreItems) {
                    root.record("setData " + options.map(o => o.label).join("") + " " + append + " " + moreItems)
                }
            }
        }

        DropDownPopOver {
            id: dropDown
            objectName: "dropDown"
            width: 240
            popOverComponent: popOver
            choiceListComponent: choiceList
            onShowPopOver: root.shown += 1
        }
    })";

// Gives each test a newly loaded drop-down with an empty log, and a way to run script against it.
// Script is needed because options and callbacks are JavaScript objects and functions.
class DropDown : public UiFixture
{
protected:
    // Both pointers are set in SetUp and stay null if loading fails, in which case the test body
    // does not run.
    QQuickItem* root = nullptr;
    QQuickItem* dropDown = nullptr;

    void SetUp() override
    {
        root = load(dropDownWithRecorders);
        ASSERT_TRUE(root);
        dropDown = find("dropDown");
    }

    // Runs the script as the body of a function whose parameters are the drop-down and the root. A
    // script that should yield something needs its own return; without one the result is an
    // invalid QVariant.
    QVariant run(const QString& script)
    {
        // The items stay ours, not the script engine's.
        QQmlEngine::setObjectOwnership(dropDown, QQmlEngine::CppOwnership);
        // Ownership has to be settled before newQObject wraps the items, since that call gives an
        // object without a parent to the garbage collector unless its ownership was set
        // explicitly.
        QQmlEngine::setObjectOwnership(root, QQmlEngine::CppOwnership);
        // The outer parentheses turn the function into an expression, so evaluate returns the
        // function itself, ready to be called.
        QJSValue function = view.engine()->evaluate(u"(function(dropDown, root) { "_qs + script + u" })"_qs);
        const QJSValue result =
            function.call(QJSValueList{view.engine()->newQObject(dropDown), view.engine()->newQObject(root)});
        // An exception thrown by the script comes back as an error value, so it would go unnoticed
        // without this check.
        EXPECT_FALSE(result.isError()) << result.toString().toStdString();
        return result.toVariant();
    }

    QString caption() const { return dropDown->property("text").toString(); }
    // Reads the log afresh each time; a list kept from an earlier call does not grow with it.
    QStringList calls() const { return root->property("calls").toStringList(); }
};

TEST_F(DropDown, CaptionsItsChoice)
{
    run(u"dropDown.selectedOptions = [{label: 'A'}, {label: 'B'}, {label: 'C'}]"_qs);
    EXPECT_EQ(caption(), u"A, B, C"_qs);
    run(u"dropDown.selectedOptions = [{label: 'A'}]"_qs);
    EXPECT_EQ(caption(), u"A"_qs);
    run(u"dropDown.selectedOptions = []"_qs);
    EXPECT_EQ(caption(), QString());

    // A text set after the choice replaces the caption only: the face shows Choose while the
    // chosen option is still B.
    run(u"dropDown.selectedOptions = [{label: 'B'}]; dropDown.text = 'Choose'"_qs);
    EXPECT_EQ(caption(), u"Choose"_qs);
    EXPECT_EQ(run(u"return dropDown.selectedOptions[0].label"_qs).toString(), u"B"_qs);
    EXPECT_EQ(find("popOverImg")->property("text").toString(), u"Choose"_qs);
}

TEST_F(DropDown, KeepsTheReportedChoiceAndShowsItsFirstLabel)
{
    // Reporting B and C keeps both values, 2 and 3, but captions the first label alone. Assigning
    // selectedOptions directly, as in the test above, joins the labels with commas instead.
    run(u"dropDown.callBack([{label: 'B', value: 2}, {label: 'C', value: 3}])"_qs);
    EXPECT_EQ(caption(), u"B"_qs);
    EXPECT_EQ(run(u"return dropDown.selectedOptions.map(o => o.value).join()"_qs).toString(), u"2,3"_qs);

    // A report of undefined counts as choosing nothing: it leaves an empty list, not an undefined
    // one, so reading its length still works.
    run(u"dropDown.callBack(undefined)"_qs);
    EXPECT_EQ(caption(), QString());
    EXPECT_EQ(run(u"return dropDown.selectedOptions.length"_qs).toInt(), 0);
}

TEST_F(DropDown, OpensAStaticListFilledFromItsOptions)
{
    run(u"dropDown.staticData = true; dropDown.fixedPopOverHeight = true;"
        u"dropDown.options = [{label: 'X'}, {label: 'Y'}];"
        u"dropDown.selectedOptions = [{label: 'Y'}]"_qs);
    tap(find("popOverImg"));

    // The recorder's properties start out undefined, so even setting one to false is a change and
    // gets logged. The list is set up in full, then reset, then given its selection and its rows;
    // XY is the two labels run together, followed by the append and more-items flags. Anchor and
    // content come before show. There is no searchFunction entry because this test sets none.
    EXPECT_EQ(
        calls(),
        QStringList({u"width 200"_qs, u"height 350"_qs, u"selectionMode single"_qs, u"searchEnabled false"_qs,
                     u"allowDeSelection false"_qs, u"callBack"_qs, u"fillInValue false"_qs, u"moreItemsCallBack"_qs,
                     u"resetOptions"_qs, u"selectedOptions 1"_qs, u"setData XY false false"_qs, u"fixedHeight true"_qs,
                     u"anchor popOverImg"_qs, u"content false"_qs, u"show"_qs}));
    // The owner is not asked for rows when the list is static.
    EXPECT_EQ(root->property("shown").toInt(), 0);
    // The list holds the drop-down's very own function, so a choice made in it arrives at the
    // callBack tested above.
    EXPECT_TRUE(run(u"return root.list.callBack === dropDown.callBack"_qs).toBool());
}

TEST_F(DropDown, AsksItsOwnerForTheRowsOfAnOpening)
{
    // staticData is left unset here, so the tap sets up the list and then signals the owner
    // instead of showing anything.
    run(u"dropDown.selectionMode = root.multipleSelection; dropDown.searchFunction = function(text) {};"
        u"dropDown.selectedOptions = [{label: 'A'}, {label: 'B'}]"_qs);
    tap(find("popOverImg"));
    EXPECT_EQ(root->property("shown").toInt(), 1);
    EXPECT_TRUE(calls().contains(u"selectionMode multiple"_qs));
    EXPECT_TRUE(calls().contains(u"searchFunction"_qs));
    EXPECT_FALSE(calls().contains(u"selectedOptions 2"_qs)) << "the owner's rows come with setData";

    // Emptying the log first leaves only what setData causes. The selection of two options, held
    // back at the tap, now goes in ahead of the rows, and show comes last.
    run(u"root.calls = []; dropDown.setData([{label: 'P'}, {label: 'Q'}], true, true)"_qs);
    EXPECT_EQ(calls(),
              QStringList({u"selectedOptions 2"_qs, u"setData PQ true true"_qs, u"fixedHeight false"_qs,
                           u"content false"_qs, u"show"_qs}))
        << "the pop-over opens with the first rows, so that it takes its size from them";
    // The third argument is left out and must reach the list as false, not as undefined.
    run(u"root.calls = []; dropDown.setData([{label: 'R'}], false)"_qs);
    EXPECT_TRUE(calls().contains(u"setData R false false"_qs));
    EXPECT_FALSE(calls().contains(u"show"_qs)) << "later rows go into the pop-over already shown";

    // The "More Items" row calls whatever the drop-down holds when it is tapped.
    run(u"dropDown.moreItemsCallBack = function() { root.more = root.more.concat(['late']) };"
        u"root.list.moreItemsCallBack()"_qs);
    EXPECT_EQ(root->property("more").toStringList(), QStringList({u"late"_qs}));
}

TEST_F(DropDown, WarnsWhenItHasNoPopOverToOpen)
{
    // Takes away the component before the tap, so the opening has nothing to create and must end
    // in a single warning.
    run(u"dropDown.popOverComponent = null"_qs);
    tap(find("popOverImg"));
    // Asserted because first() below needs a list that is not empty.
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.first().contains(u"no pop-over"_qs));
    warnings.clear();
}

} // namespace
} // namespace kelvane
