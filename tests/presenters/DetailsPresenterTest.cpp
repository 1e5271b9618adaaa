#include "RecordsFixture.h"
#include "data/DataManager.h"
#include "presenters/base/AppEvent.h"
#include "presenters/details/ShowItemViewPresenter.h"

#include <gmock/gmock.h>

namespace kelvane {
namespace {

struct ShowItemView : IShowItemView
{
    void setTitle(const QString& text) override { title = text; }
    void setBackVisibility(bool) override {}
    void setPresenter(ShowItemViewPresenter*) override {}
    void setData(const QList<FieldsViewCellData>& shown, bool attachments, const QStringList&,
                 const QStringList& summaryShown) override
    {
        rows = shown;
        attachmentsShown = attachments;
        summary = summaryShown;
    }
    void showLargeTextPopup(const FieldsViewCellData& row) override { largeText = row.fieldValue; }
    void setHeaderTitle(const QString& text) override { headerTitle = text; }
    void setDecription(const QString& text) override { description = text; }
    void setCreatedDate(const QString&) override {}
    void setCreatedDateBy(const QString&) override {}
    void setModifiedDate(const QString&) override {}
    void setModifiedDateBy(const QString&) override {}
    void setImage(const QString&, const QString&) override {}
    void setTapToOpenState(bool enabled) override { tapToOpen = enabled; }
    void toogleEditModeOn(bool) override {}
    void toogleEditModeOff() override {}
    void showEditOptionsPopup(const QList<DialogOption>&) override {}
    void setCheckOutStatus(bool) override {}
    void setShowEditButton(bool) override {}
    void setEditData(const QList<KelvaneFieldPtr>&, bool, const QStringList&) override {}
    void setAttachments(const QStringList&) override {}
    void setShowSingleAttachmentButton(bool, bool, const QString&) override {}

    QString title, headerTitle, description, largeText;
    QList<FieldsViewCellData> rows;
    bool attachmentsShown = false;
    bool tapToOpen = false;
    QStringList summary;
};

class DetailsPresenterTest : public RecordsFixture
{
protected:
    DetailsPresenterTest()
    {
        for (const QString& type : {AppEvent::URL_SELECTED, AppEvent::HTML_CONTENT_SELECTED}) {
            bus.addEventListener<AppEvent>(type, &bus, [this](const AppEvent& event) { events.push_back(event); });
        }
    }

    /// A generic list whose one content type has these fields after its first.
    KelvaneListPtr listWith(const KelvaneFields& fields, int serverTemplate = 100)
    {
        KelvaneFields all{field(u"ContentType"_qs, u"Content Type"_qs, u"Text"_qs)};
        all.append(fields);
        KelvaneListPtr made = list(serverTemplate, {u"0x0100AA"_qs}, all);
        made->contentTypes->first()->fields = all;
        return made;
    }

    std::unique_ptr<ShowItemViewPresenter> presenter(const KelvaneItemPtr& shown)
    {
        auto made = std::make_unique<ShowItemViewPresenter>(bus, view, dataManager, nullptr, nullptr, shown, nullptr);
        made->prepare({});
        return made;
    }

    /// Display mode reads nothing through it.
    DataManager dataManager;
    EventDispatcher bus;
    ShowItemView view;
    std::vector<AppEvent> events;
};

TEST_F(DetailsPresenterTest, RowsFollowTheContentTypesFieldsAndTheirTypes)
{
    const KelvaneListPtr owner = listWith({
        field(u"Title"_qs, u"Title"_qs, u"Text"_qs),
        field(u"Secret"_qs, u"Secret"_qs, u"Text"_qs, {{u"Hidden"_qs, u"TRUE"_qs}}),
        field(u"Done"_qs, u"Done"_qs, u"Boolean"_qs),
        field(u"Total"_qs, u"Total"_qs, u"Calculated"_qs, {{u"ResultType"_qs, u"Number"_qs}}),
        field(u"Label"_qs, u"Label"_qs, u"Calculated"_qs, {{u"ResultType"_qs, u"Text"_qs}}),
        field(u"Notes"_qs, u"Notes"_qs, u"Note"_qs),
        field(u"Markup"_qs, u"Markup"_qs, u"Text"_qs),
        field(u"Home"_qs, u"Home"_qs, u"URL"_qs),
    });
    const KelvaneItemPtr shown = item(owner,
                                      {{u"ows_ContentType"_qs, u"Item"_qs},
                                       {u"ows_Title"_qs, u"First"_qs},
                                       {u"ows_Done"_qs, u""_qs},
                                       {u"ows_Total"_qs, u"float;#12"_qs},
                                       {u"ows_Label"_qs, u"string;#abc"_qs},
                                       {u"ows_Notes"_qs, u"<div>x</div>"_qs},
                                       {u"ows_Markup"_qs, u"<div>x</div>"_qs},
                                       {u"ows_Home"_qs, u"http://example.test/a,b, Example"_qs}});
    const QList<FieldsViewCellData> rows = ShowItemViewPresenter::displayRows(*shown);
    QStringList names;
    for (const FieldsViewCellData& row : rows)
        names << row.fieldName;
    EXPECT_EQ(names,
              (QStringList{u"Title"_qs, u"Done"_qs, u"Total"_qs, u"Label"_qs, u"Notes"_qs, u"Markup"_qs, u"Home"_qs}))
        << "the first field and the hidden one give no row";
    EXPECT_EQ(rows.at(1).fieldValue, QString()) << "an empty yes or no reads empty, not as no";
    EXPECT_EQ(rows.at(2).fieldType, &FieldFormatTypeEnum::NONE);
    EXPECT_EQ(rows.at(3).fieldType, &FieldFormatTypeEnum::NORMAL);
    EXPECT_EQ(rows.at(4).fieldType, &FieldFormatTypeEnum::HTML_CONTENT);
    EXPECT_EQ(rows.at(5).fieldType, &FieldFormatTypeEnum::NORMAL);
    EXPECT_EQ(rows.at(6).fieldType, &FieldFormatTypeEnum::URL);

    auto details = presenter(shown);
    details->onFieldClicked(rows.at(6));
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events.back().payload().url, u"http://example.test/a,b"_qs) << "a comma inside the address stays in it";
    EXPECT_EQ(events.back().payload().title, u"Example"_qs);
    details->onFieldClicked(rows.at(4));
    EXPECT_EQ(events.back().type(), AppEvent::HTML_CONTENT_SELECTED);
    details->onFieldClicked(rows.at(3));
    EXPECT_EQ(view.largeText, rows.at(3).fieldValue);
    details->onFieldClicked(rows.at(2));
    EXPECT_EQ(events.size(), 2U) << "a number row takes no tap";
}

TEST_F(DetailsPresenterTest, TheHeaderAndTheAttachmentsSummary)
{
    const KelvaneListPtr owner = listWith({field(u"Title"_qs, u"Title"_qs, u"Text"_qs)});
    owner->enableAttachments = true;
    auto one = presenter(item(owner,
                              {{u"ows_Title"_qs, u"A"_qs},
                               {u"ows_Created"_qs, u"2014-09-07T21:20:25Z"_qs},
                               {u"ows_Attachments"_qs, u";#http://host/Lists/L/Attachments/1/x.gif;#"_qs}}));
    EXPECT_EQ(view.headerTitle, u"A"_qs);
    EXPECT_TRUE(view.attachmentsShown);
    EXPECT_EQ(view.summary, (QStringList{u"File"_qs, u"x.gif"_qs}));
    EXPECT_TRUE(view.tapToOpen);
    auto none = presenter(item(owner, {{u"ows_Title"_qs, u"B"_qs}, {u"ows_Created"_qs, u"2014-09-07T21:20:25Z"_qs}}));
    EXPECT_EQ(view.summary, (QStringList{u"Attached"_qs, u"0 files"_qs}));

    // Nothing from the server yet: the new item's header; an external list says so.
    auto fresh = presenter(item(listWith({}, 600), {}));
    EXPECT_EQ(view.title, u"New item"_qs);
    EXPECT_EQ(view.headerTitle, u"External list item"_qs);
    EXPECT_EQ(view.description, QString());
    EXPECT_FALSE(view.attachmentsShown);
}

} // namespace
} // namespace kelvane
