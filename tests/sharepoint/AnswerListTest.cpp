/*
 * Checks the readers that turn list, view and content type answers into domain objects. A list is
 * read with its fields, and views and content types are read in two steps: first their names or
 * ids, then each one from an answer of its own. Reading a content type also needs the list it
 * belongs to, because defaults and even the whole set of fields can come from there. The shared
 * listDefinition serves the tests that need a list with hidden, choice, date and computed fields.
 */
#include "SoapFixture.h"
#include "sharepoint/answers/ListAnswers.h"

namespace kelvane {
namespace {

using testing::Answer;

// A missing set of fields and an empty one both give an empty list here, so a test that must tell
// them apart has to look at the optional itself.
QStringList fieldNames(const std::optional<KelvaneFields>& fields)
{
    QStringList names;
    for (const auto& field : fields.value_or(KelvaneFields()))
        names.append(field->name.value_or(u"?"_qs));
    return names;
}

// A list definition as the server sends it: other children before the fields, a computed field whose display
// pattern holds Field and Default elements of its own, flags in the server's case.
const QString listDefinition = uR"(
<GetListResponse xmlns="http://schemas.microsoft.com/sharepoint/soap/"><GetListResult>
<List Name="{L1}" Title="Tasks" ServerTemplate="107" EnableModeration="True" Hidden="False">
  <RegionalSettings><Language>1033</Language></RegionalSettings>
  <Fields>
    <Field Name="Title" Type="Text" DisplayName="Title" Required="TRUE"><Default>New task</Default></Field>
    <Field Name="ContentTypeId" Type="ContentTypeId" Hidden="TRUE"/>
    <Field Name="Status" Type="Choice" Hidden="FALSE" DisplayName="Status">
      <CHOICES><CHOICE>Not Started</CHOICE><CHOICE>In Progress</CHOICE><CHOICE>Done &amp; dusted</CHOICE></CHOICES>
      <Default>Not Started</Default>
    </Field>
    <Field Name="DueDate" Type="DateTime"><DefaultFormula>=ToDay</DefaultFormula></Field>
    <Field Name="LinkTitle" Type="Computed" ReadOnly="TRUE">
      <FieldRefs><FieldRef Name="Title"/></FieldRefs>
      <DisplayPattern><IfEqual><Expr1><Field Name="Inner"/></Expr1><Expr2/><Then><Default>inner</Default></Then>
      </IfEqual></DisplayPattern>
    </Field>
  </Fields>
  <ServerSettings><ServerVersion>16.0</ServerVersion></ServerSettings>
</List></GetListResult></GetListResponse>)"_qs;

// Adds nothing of its own: the web and the list helper used below come from the shared fixture.
class AnswerList : public testing::SharePointFixture
{
};

TEST_F(AnswerList, OnlyTheListsOwnFieldsCountAndHiddenOnesAreLeftOut)
{
    const Answer answer(listDefinition);
    const KelvaneListPtr read = readList(answer.body(), web, false);
    EXPECT_EQ(read->name, u"{L1}"_qs);
    EXPECT_TRUE(read->enableModeration);
    EXPECT_EQ(read->web(), web);
    // Inner is absent because it stands in the display pattern of LinkTitle and not directly under
    // the Fields of the list. Status has a Hidden attribute too, but FALSE keeps it.
    EXPECT_EQ(fieldNames(read->fields()), QStringList({u"Title"_qs, u"Status"_qs, u"DueDate"_qs, u"LinkTitle"_qs}));
    // With the last argument true the hidden ContentTypeId is kept, at its place in the answer.
    EXPECT_EQ(fieldNames(readList(answer.body(), web, true)->fields()),
              QStringList({u"Title"_qs, u"ContentTypeId"_qs, u"Status"_qs, u"DueDate"_qs, u"LinkTitle"_qs}));

    const KelvaneFieldPtr status = read->getField(u"Status"_qs);
    // The choices are held twice, as one attribute joined by two bars and as a list, and the two
    // must agree. Entities are decoded in both.
    EXPECT_EQ(attributeText(status->attributes, u"_choices"_qs), u"Not Started||In Progress||Done & dusted"_qs);
    EXPECT_EQ(status->choices, QStringList({u"Not Started"_qs, u"In Progress"_qs, u"Done & dusted"_qs}));
    EXPECT_EQ(read->getField(u"Title"_qs)->defaultValue, u"New task"_qs);
    // The formula for the current day is translated into the marker [today], even though the
    // server wrote ToDay in mixed case.
    EXPECT_EQ(read->getField(u"DueDate"_qs)->defaultValue, u"[today]"_qs);
    // The Default inside the display pattern must not become the default of LinkTitle. The
    // attribute is then left out altogether, not set to an empty text.
    EXPECT_FALSE(read->getField(u"LinkTitle"_qs)->attributes->contains(u"_defaultValue"_qs));
    EXPECT_FALSE(read->getField(u"Title"_qs)->attributes->contains(u"_choices"_qs));
}

TEST_F(AnswerList, VisibleViewsAreAskedForByName)
{
    const Answer answer(uR"(<GetViewCollectionResponse xmlns="http://schemas.microsoft.com/sharepoint/soap/">)"
                        uR"(<GetViewCollectionResult><Views>)"
                        uR"(<View Name="{V1}" DisplayName="All" DefaultView="TRUE"/>)"
                        uR"(<View Name="{V2}" DisplayName="Hidden" Hidden="TRUE"/>)"
                        uR"(<View Name="{V3}" DisplayName="Explorer" RequiresClientIntegration="TRUE"/>)"
                        uR"(<View Name="{V4}" DisplayName="Mine" Hidden="FALSE" RequiresClientIntegration="true"/>)"
                        uR"(</Views></GetViewCollectionResult></GetViewCollectionResponse>)"_qs);
    // {V2} drops out as hidden and {V3} because it requires client integration. {V4} stays, as the
    // lower-case true in its attribute does not count as the flag.
    EXPECT_EQ(readViewNames(answer.body()), QStringList({u"{V1}"_qs, u"{V4}"_qs}));
}

TEST_F(AnswerList, ViewReadsFieldsConditionOrderAndGrouping)
{
    const Answer answer(uR"(<GetViewResponse xmlns="http://schemas.microsoft.com/sharepoint/soap/"><GetViewResult>
        <View Name="{V1}" DisplayName="Calendar" DefaultView="TRUE">
          <Query>
            <Where><DateRangesOverlap><FieldRef Name="EventDate"/><Value Type="DateTime"><Month/></Value></DateRangesOverlap></Where>
            <OrderBy><FieldRef Name="Modified" Ascending="FALSE"/><FieldRef Name="Title"/><FieldRef Name="ID" Ascending="TRUE"/></OrderBy>
            <GroupBy Collapse="TRUE"><FieldRef Name="Category"/><FieldRef Name="Status"/></GroupBy>
          </Query>
          <ViewFields><FieldRef Name="Title"/><FieldRef Name="EventDate"/></ViewFields>
          <RowLimit Paged="TRUE">30</RowLimit>
        </View></GetViewResult></GetViewResponse>)"_qs);
    const KelvaneViewPtr view = readView(answer.body());
    EXPECT_EQ(view->name, u"{V1}"_qs);
    EXPECT_EQ(view->title, u"Calendar"_qs);
    EXPECT_TRUE(view->isDefaultView);
    EXPECT_EQ(view->fieldNames, QStringList({u"Title"_qs, u"EventDate"_qs}));
    // A date range standing alone as the condition is replaced by one that asks for an ID other
    // than 0. SharePoint numbers items from 1, so this lets them all through.
    EXPECT_EQ(view->where, uR"(<Neq><FieldRef Name="ID"/><Value Type="Counter">0</Value></Neq>)"_qs);
    // Each entry is the direction, the separator and the field name. 0 stands for
    // Ascending="FALSE", and a field without the attribute counts as ascending, so Title gets 1
    // just like ID.
    EXPECT_EQ(view->orderBy, QStringList({u"0;#Modified"_qs, u"1;#Title"_qs, u"1;#ID"_qs}));
    EXPECT_TRUE(view->groupCollapse);
    EXPECT_EQ(view->groupBy, QStringList({u"Category"_qs, u"Status"_qs}));
}

TEST_F(AnswerList, NestedDateRangeStaysAndConditionsKeepTheirText)
{
    // Here the date range is one part of an And, so the condition is kept as it came and not
    // replaced.
    const Answer answer(uR"(<GetViewResponse xmlns="http://schemas.microsoft.com/sharepoint/soap/"><GetViewResult>
        <View Name="{V2}"><Query><Where><And>
          <DateRangesOverlap><FieldRef Name="EventDate"/></DateRangesOverlap>
          <Eq><FieldRef Name="Title"/><Value Type="Text">R&amp;D &lt;x&gt;</Value></Eq>
        </And></Where></Query></View></GetViewResult></GetViewResponse>)"_qs);
    const KelvaneViewPtr view = readView(answer.body());
    // The lines below dereference the optional, so the test must stop here if there is no
    // condition.
    ASSERT_TRUE(view->where);
    // The line break and indent between And and its first child are gone from the text.
    EXPECT_TRUE(view->where->startsWith(u"<And><DateRangesOverlap>")) << *view->where;
    // The condition is kept as XML text, so its special characters must stay escaped. Decoded, the
    // value would read as R&D <x> and break the query it is put into.
    EXPECT_TRUE(view->where->contains(u"R&amp;D &lt;x&gt;")) << *view->where;
    // A view without these elements gives no value at all, rather than an empty list.
    EXPECT_FALSE(view->orderBy);
    EXPECT_FALSE(view->groupBy);
}

TEST_F(AnswerList, ContentTypesTakeTheirClassAndVisibleFields)
{
    const Answer ids(uR"(<GetListContentTypesResponse xmlns="http://schemas.microsoft.com/sharepoint/soap/">)"
                     uR"(<GetListContentTypesResult><ContentTypes><ContentType ID="0x0108AA" Name="Task"/>)"
                     uR"(<ContentType ID="0x0120" Name="Folder"/></ContentTypes></GetListContentTypesResult>)"
                     uR"(</GetListContentTypesResponse>)"_qs);
    EXPECT_EQ(readContentTypeIds(ids.body()), QStringList({u"0x0108AA"_qs, u"0x0120"_qs}));

    // The temporary Answer ends with this statement while the list is used further down, so the
    // list read must not depend on it.
    const KelvaneListPtr tasks = readList(Answer(listDefinition).body(), web, false);
    const Answer task(uR"(<GetListContentTypeResponse xmlns="http://schemas.microsoft.com/sharepoint/soap/">)"
                      uR"(<GetListContentTypeResult><ContentType ID="0x0108AA" Name="Task"><Fields>)"
                      uR"(<Field Name="ContentType" Type="Computed"/>)"
                      uR"(<Field Name="Status" Type="Choice"><Default>x</Default></Field>)"
                      uR"(<Field Name="Title" Type="Text"><DefaultFormula>=[Other]</DefaultFormula></Field>)"
                      uR"(<Field Name="Secret" Type="Text" Hidden="TRUE"/>)"
                      uR"(</Fields></ContentType></GetListContentTypeResult></GetListContentTypeResponse>)"_qs);
    const KelvaneContentTypePtr read = readContentType(task.body(), *tasks, false);
    // The cast gives null unless the object made really is of the task class, so this checks the
    // type chosen at run time and not just the data.
    EXPECT_NE(std::dynamic_pointer_cast<KelvaneContentTypeTask>(read), nullptr);
    EXPECT_EQ(read->name, u"Task"_qs);
    // Secret is hidden and the last argument is false, so it is left out. ContentType stays
    // although it is computed.
    EXPECT_EQ(fieldNames(read->fields), QStringList({u"ContentType"_qs, u"Status"_qs, u"Title"_qs}));
    // A choice field without choices has an empty list of them; a formula falls back on the list's default.
    EXPECT_EQ(attributeText(read->getFieldbyLookupName(u"Status"_qs)->attributes, u"_choices"_qs), u""_qs);
    EXPECT_EQ(read->getFieldbyLookupName(u"Title"_qs)->defaultValue, u"New task"_qs);
}

TEST_F(AnswerList, ContentTypeWithoutVisibleFieldsTakesAnExternalListsFields)
{
    // The one field is hidden, so nothing visible remains and the reader has to decide by the
    // list.
    const Answer bare(uR"(<GetListContentTypeResponse xmlns="http://schemas.microsoft.com/sharepoint/soap/">)"
                      uR"(<GetListContentTypeResult><ContentType ID="0x01" Name="Item"><Fields>)"
                      uR"(<Field Name="Secret" Type="Text" Hidden="TRUE"/></Fields></ContentType>)"
                      uR"(</GetListContentTypeResult></GetListContentTypeResponse>)"_qs);
    // For a list of template 600 the fields of the list itself step in, in their order.
    const auto external = list(600, {u"Name"_qs, u"Phone"_qs});
    EXPECT_EQ(fieldNames(readContentType(bare.body(), *external, false)->fields),
              QStringList({u"Name"_qs, u"Phone"_qs}));
    // For template 100 there is no such replacement, and the fields stay without a value.
    EXPECT_FALSE(readContentType(bare.body(), *list(100, {u"Title"_qs}), false)->fields);
}

} // namespace
} // namespace kelvane
