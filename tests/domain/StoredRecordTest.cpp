/*
 * Checks that domain records survive being written to CBOR bytes and read back, and that bytes of
 * the wrong form end in an ErrorBase. Most tests build a record, send it through the fixture's
 * roundTrip and compare members, with care for null against empty and for values that must not be
 * derived again. Other tests craft bytes by hand as a tagged pair of alias and properties, then
 * bend one part of it. The last tests cut and damage valid bytes, and look at the logging that
 * Backend::init switches on.
 */
#include "base/Logging.h"
#include "base/errors/ErrorBase.h"
#include "domain/storage/Backend.h"
#include "domain/storage/StoredRecords.h"
#include "domain/storage/StoredValues.h"
#include "support/TestScope.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QRandomGenerator>
#include <QTimeZone>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::Pointee;

namespace kelvane {
namespace {

// Initialises the backend before each test and offers the write-then-read step that most tests
// here share.
class StoredRecord : public testing::Test
{
protected:
    // This runs again for each test of the fixture, so Backend::init has to bear repeated calls in
    // one process.
    void SetUp() override { Backend::init(); }

    // T is deduced from the argument and used for reading too, so the static type of the argument
    // picks the stored form. Callers wrap a list in std::optional when they mean the nullable
    // form.
    template<typename T>
    static T roundTrip(const T& value)
    {
        return StoredRecords::read<T>(StoredRecords::write(value));
    }
};

// Encodes a value straight through Qt, past StoredRecords, so that a test can make bytes the
// writer would not produce.
QByteArray bytesOf(const QCborValue& value)
{
    return value.toCbor();
}

// Builds the shape in which a record is stored: tag 27 around an array of the class alias and the
// map of properties. Tests change one part of it to see the reader refuse it.
QCborValue record(const QString& alias, const QCborMap& properties)
{
    return QCborValue(QCborTag(27), QCborArray{alias, properties});
}

TEST_F(StoredRecord, SyncListDataKeepsEveryFieldAndTellsNullFromEmpty)
{
    auto data = std::make_shared<SyncListData>();
    data->syncMode = SyncModeEnum::Background;
    // The 125 milliseconds are there on purpose: a form that keeps whole seconds would fail the
    // comparison below.
    data->syncDate = QDateTime(QDate(2014, 9, 7), QTime(21, 20, 25, 125), Qt::UTC);
    data->syncKey = u"2014-09-07 21:20:25"_s;
    data->currentChangeToken = u"1;3;{A};635;-1"_s;
    // An empty text, while nextChangeToken is left unset. After reading, the first must still be
    // empty and the second nullopt.
    data->lastPage = u""_s;
    data->syncView = u"{VIEW}"_s;
    data->syncState = SyncListStateEnum::PartialSync;
    data->lastView = u"last"_s;
    data->lastCustomView = u"custom"_s;
    data->rowLimit = 120;
    data->downloadAttachments = true;
    data->maxAttachmentSize = 12;
    data->onlyWifi = true;
    data->isFavorite = true;

    const SyncListDataPtr read = roundTrip(data);

    // The members are read through this pointer, so a null result has to end the test here.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->syncMode, SyncModeEnum::Background);
    EXPECT_EQ(read->syncDate, data->syncDate);
    EXPECT_EQ(read->syncKey, data->syncKey);
    EXPECT_EQ(read->currentChangeToken, data->currentChangeToken);
    EXPECT_EQ(read->nextChangeToken, std::nullopt);
    EXPECT_EQ(read->lastPage, u""_s);
    EXPECT_EQ(read->syncView, data->syncView);
    EXPECT_EQ(read->syncState, SyncListStateEnum::PartialSync);
    EXPECT_EQ(read->lastView, u"last"_s);
    EXPECT_EQ(read->lastCustomView, u"custom"_s);
    EXPECT_EQ(read->rowLimit, 120);
    EXPECT_TRUE(read->downloadAttachments);
    EXPECT_EQ(read->maxAttachmentSize, 12);
    EXPECT_TRUE(read->onlyWifi);
    EXPECT_TRUE(read->isFavorite);

    // A record with nothing set must come back with its defaults, and its unset members as
    // nullopt, not as an empty text or some date.
    const SyncListDataPtr fresh = roundTrip(std::make_shared<SyncListData>());
    EXPECT_EQ(fresh->syncMode, SyncModeEnum::Undefined);
    EXPECT_EQ(fresh->lastPage, std::nullopt);
    EXPECT_EQ(fresh->syncDate, std::nullopt);
}

TEST_F(StoredRecord, MapsKeepTheKindOfEveryValue)
{
    const QVariantMap nested{{u"inner"_s, u"text"_s}};
    // One entry for each kind of value the map has to tell apart. The long texts need wider CBOR
    // length fields: 300 letters é take 600 bytes, and 70000 no longer fits in 16 bits. 1 << 40 is
    // 1099511627776, too large for an int, and 13.0 must stay a double although it is whole. The
    // byte array is given its length of 2, since it starts with a zero byte that would otherwise
    // end it.
    auto map = std::make_shared<Attributes>(Attributes{
        {u"null"_s, QVariant()},
        {u"empty"_s, u""_s},
        {u"text"_s, u"Émile;#2"_s},
        {u"long"_s, QString(300, u'é')},
        {u"longer"_s, QString(70000, u'x')},
        {u"yes"_s, true},
        {u"integer"_s, 42},
        {u"large"_s, qint64(1) << 40},
        {u"number"_s, 13.0},
        {u"date"_s, QDateTime(QDate(2020, 2, 29), QTime(23, 59, 59, 999), Qt::UTC)},
        {u"bytes"_s, QByteArray("\0\1", 2)},
        {u"texts"_s, QStringList{u"a"_s, u""_s}},
        {u"list"_s, QVariantList{u"a"_s, 1, QVariant()}},
        {u"map"_s, nested},
    });

    const AttributesPtr read = roundTrip(map);
    EXPECT_EQ(StoredRecords::write(map), stored::fromMap(map).toCbor()) << "the bytes of a map written whole";

    ASSERT_TRUE(read);
    // The loop looks up the keys of the original, so the key sets must match first; an extra key
    // in the result would go unnoticed there.
    ASSERT_EQ(read->keys(), map->keys());
    for (const QString& key : map->keys()) {
        SCOPED_TRACE(key.toStdString());
        // The type is compared on its own because QVariant treats numbers of different types as
        // equal: 13 and 13.0 would pass the value check alone.
        EXPECT_EQ(read->value(key).metaType(), map->value(key).metaType());
        EXPECT_EQ(read->value(key), map->value(key));
    }
    // A null pointer reads back as null, but an empty map as a map that exists; Pointee fails on a
    // null pointer, so it checks both the pointer and the content.
    EXPECT_EQ(roundTrip(AttributesPtr()), nullptr);
    EXPECT_THAT(roundTrip(std::make_shared<Attributes>()), Pointee(Attributes()));
}

TEST_F(StoredRecord, ADateComesBackAsTheSameMomentInLocalTime)
{
    // Berlin is two hours ahead of UTC on this day, so the moment is 19:20:25 UTC. The zone itself
    // is not expected back, only the moment.
    const QDateTime moment(QDate(2014, 9, 7), QTime(21, 20, 25), QTimeZone(u"Europe/Berlin"_s.toLatin1()));

    const QVariant read = roundTrip(QVariant(moment));

    EXPECT_EQ(read.toDateTime(), moment);
    // QDateTime compares moments whatever their zones, so the check above says nothing about local
    // time and this one is needed.
    EXPECT_EQ(read.toDateTime().timeSpec(), Qt::LocalTime);
}

TEST_F(StoredRecord, AViewKeepsItsStoredFieldNamesAndNoParent)
{
    // The constructor takes name, title and isDefaultView from Name, DisplayName and DefaultView.
    // The checks below look at these members and at the attributes, since both have to survive.
    auto view = std::make_shared<KelvaneView>(std::make_shared<Attributes>(
        Attributes{{u"Name"_s, u"{GUID}"_s}, {u"DisplayName"_s, u"All Items"_s}, {u"DefaultView"_s, u"TRUE"_s}}));
    // Set so that the null parent after reading shows that a view's parent is not stored. A plain
    // KelvaneElement does keep its parents.
    view->parent = std::make_shared<KelvaneElement>();
    view->groupBy = QStringList{u"Status"_s};
    view->orderBy = QStringList{u"1;#Title"_s, u"0;#Modified"_s};
    view->where = u"<Eq><FieldRef Name=\"ID\"/><Value Type=\"Counter\">1</Value></Eq>"_s;
    view->groupCollapse = true;
    view->setUrl(u"http://host/Lists/L/AllItems.aspx"_s);
    view->rowId = 7;
    view->key3 = u"three"_s;

    const KelvaneViewPtr read = roundTrip(view);

    ASSERT_TRUE(read);
    // The test has not touched fieldNames so far: a new view starts with an empty list, and that
    // must not turn into nullopt.
    EXPECT_EQ(read->fieldNames, QStringList());
    EXPECT_EQ(read->name, u"{GUID}"_s);
    EXPECT_EQ(read->title, u"All Items"_s);
    EXPECT_TRUE(read->isDefaultView);
    EXPECT_TRUE(read->groupCollapse);
    EXPECT_EQ(read->groupBy, view->groupBy);
    EXPECT_EQ(read->orderBy, view->orderBy);
    EXPECT_EQ(read->where, view->where);
    EXPECT_EQ(read->url(), view->url());
    EXPECT_EQ(read->rowId, 7);
    EXPECT_EQ(read->key3, u"three"_s);
    EXPECT_EQ(read->key1, std::nullopt);
    EXPECT_THAT(read->attributes, Pointee(*view->attributes));
    EXPECT_EQ(read->parent, nullptr);

    // With the untouched view above, this covers the three states of fieldNames: empty, filled
    // and, after the reset, absent.
    view->fieldNames = QStringList{u"LinkTitle"_s, u"Status"_s};
    EXPECT_EQ(roundTrip(view)->fieldNames, view->fieldNames);
    view->fieldNames.reset();
    EXPECT_EQ(roundTrip(view)->fieldNames, std::nullopt);
}

TEST_F(StoredRecord, AFieldKeepsWhatWasDerivedWhenItWasBuilt)
{
    // Built without attributes, so the values below are exactly what the test assigns. Some of
    // them would not fit together in a field built from the server, and still have to come back as
    // they are.
    auto field = std::make_shared<KelvaneField>();
    field->name = u"Due"_s;
    field->type = u"DateTime"_s;
    field->format = u"DateOnly"_s;
    // Not what the type and format would give: a stored field is never derived again.
    field->attributeName = u"ows_Other"_s;
    field->textWidth = 333;
    field->textAlignment = u"right"_s;
    field->isReserved = true;
    field->showInNewForm = true;
    field->maxLength = 255;
    // A negative number has to survive as well, not only counts from zero up.
    field->decimals = -1;
    field->numLines = 6;
    field->currencySymbol = u"€"_s;
    field->choices = QStringList{u"A"_s, u"B"_s};
    // The lookup list is reached through a setter and a getter, and comes back in upper case:
    // {abc} is read as {ABC}.
    field->setLookupList(u"{abc}"_s);
    field->userSelectionScope = u"0"_s;
    field->attributes = std::make_shared<Attributes>(Attributes{{u"ResultType"_s, u"Number"_s}});

    const KelvaneFieldPtr read = roundTrip(field);

    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, u"Due"_s);
    EXPECT_EQ(read->type, u"DateTime"_s);
    EXPECT_EQ(read->format, u"DateOnly"_s);
    EXPECT_EQ(read->attributeName, u"ows_Other"_s);
    EXPECT_EQ(read->textWidth, 333);
    EXPECT_EQ(read->textAlignment, u"right"_s);
    EXPECT_TRUE(read->isReserved);
    EXPECT_TRUE(read->showInNewForm);
    // Not set above, unlike showInNewForm, so the two flags must not be mixed up or both turned
    // on.
    EXPECT_FALSE(read->showInEditForm);
    EXPECT_EQ(read->maxLength, 255);
    EXPECT_EQ(read->decimals, -1);
    EXPECT_EQ(read->numLines, 6);
    EXPECT_EQ(read->currencySymbol, u"€"_s);
    EXPECT_EQ(read->choices, field->choices);
    EXPECT_EQ(read->lookupList(), u"{ABC}"_s);
    EXPECT_EQ(read->userSelectionScope, u"0"_s);
    EXPECT_EQ(read->userList, std::nullopt);
    EXPECT_THAT(read->attributes, Pointee(*field->attributes));
}

TEST_F(StoredRecord, AFieldBuiltFromTheServerReadsBackWhole)
{
    const TestScope scope;
    // Takes QVariant values and returns a new map for each field, so the fields do not share
    // attributes.
    const auto attributes = [](std::initializer_list<std::pair<QString, QVariant>> entries) {
        auto map = std::make_shared<Attributes>();
        for (const auto& [key, value] : entries)
            map->insert(key, value);
        return map;
    };
    // The kinds differ in what their attributes lead to: a date format, a list of choices, a
    // currency with its locale, and a lookup into another list.
    const KelvaneFields fields{
        std::make_shared<KelvaneField>(attributes({{u"Name"_s, u"Due"_s},
                                                   {u"Type"_s, u"DateTime"_s},
                                                   {u"Format"_s, u"DateOnly"_s},
                                                   {u"Required"_s, u"TRUE"_s}})),
        std::make_shared<KelvaneField>(attributes({{u"Name"_s, u"Status"_s},
                                                   {u"Type"_s, u"Choice"_s},
                                                   {u"_choices"_s, u"Open||Closed"_s},
                                                   {u"FillInChoice"_s, u"TRUE"_s},
                                                   {u"_defaultValue"_s, u"Open"_s}})),
        std::make_shared<KelvaneField>(attributes(
            {{u"Name"_s, u"Price"_s}, {u"Type"_s, u"Currency"_s}, {u"LCID"_s, u"1031"_s}, {u"Decimals"_s, u"2"_s}})),
        std::make_shared<KelvaneField>(attributes({{u"Name"_s, u"Owner"_s},
                                                   {u"Type"_s, u"Lookup"_s},
                                                   {u"List"_s, u"{a1b2}"_s},
                                                   {u"ShowField"_s, u"Title"_s}})),
    };
    // The std::optional here matches the type named in the read below, and in the second write, so
    // the bytes can be compared.
    const QByteArray bytes = StoredRecords::write(std::optional(fields));

    const std::optional<KelvaneFields> read = StoredRecords::read<std::optional<KelvaneFields>>(bytes);

    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), fields.size());
    // Written again, the fields read back give the same bytes: no stored member was lost or derived anew.
    EXPECT_EQ(StoredRecords::write(read), bytes);
    // Compared with the field that was written, not with a fixed number, because the width was
    // worked out when that field was built.
    EXPECT_EQ(read->at(0)->textWidth, fields[0]->textWidth);
    // The constructor splits _choices at the double bar: Open||Closed gives two entries.
    EXPECT_EQ(read->at(1)->choices, (QStringList{u"Open"_s, u"Closed"_s}));
    EXPECT_EQ(read->at(2)->currencySymbol, fields[2]->currencySymbol);
    EXPECT_EQ(read->at(3)->lookupList(), u"{A1B2}"_s);
}

TEST_F(StoredRecord, ContentTypesComeBackAsTheirOwnClassesWithTheirFields)
{
    auto field = std::make_shared<KelvaneField>();
    field->attributeName = u"ows_PercentComplete"_s;
    // The order matters, as the checks below use fixed positions: 0 is the plain content type, 3
    // the task and 4 the issue.
    const KelvaneContentTypes contentTypes{
        std::make_shared<KelvaneContentType>(),
        std::make_shared<KelvaneContentTypeContact>(),
        std::make_shared<KelvaneContentTypePicture>(),
        std::make_shared<KelvaneContentTypeTask>(
            std::make_shared<Attributes>(Attributes{{u"ID"_s, u"0x0108"_s},
                                                    {u"Name"_s, u"Task"_s},
                                                    {u"Group"_s, u"List Content Types"_s},
                                                    {u"Version"_s, u"3"_s}})),
        std::make_shared<KelvaneContentTypeIssue>(),
        std::make_shared<KelvaneContentTypeEvent>(),
        std::make_shared<KelvaneContentTypePost>(),
        std::make_shared<KelvaneContentTypeMessage>(),
    };
    // Three states of fields are covered: one field at 3, an empty list at 4, and nothing at 0.
    // The last two must stay apart after reading.
    contentTypes[3]->fields = KelvaneFields{field};
    contentTypes[4]->fields = KelvaneFields();

    const std::optional<KelvaneContentTypes> read = roundTrip(std::optional(contentTypes));

    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), contentTypes.size());
    for (qsizetype i = 0; i < read->size(); ++i) {
        // typeid on the dereferenced pointers compares the classes of the objects, not of the
        // pointers. A reader that built the base class for every entry would fail here.
        EXPECT_EQ(typeid(*read->at(i)), typeid(*contentTypes[i]));
        EXPECT_EQ(read->at(i)->className(), contentTypes[i]->className());
    }
    // A plain pointer into the list that was read, valid as long as read holds the object.
    const auto* task = dynamic_cast<const KelvaneContentTypeTask*>(read->at(3).get());
    ASSERT_TRUE(task);
    EXPECT_EQ(task->ID, u"0x0108"_s);
    EXPECT_EQ(task->name, u"Task"_s);
    EXPECT_EQ(task->group, u"List Content Types"_s);
    EXPECT_EQ(task->description, std::nullopt);
    EXPECT_EQ(task->version, u"3"_s);
    ASSERT_TRUE(task->fields);
    ASSERT_EQ(task->fields->size(), 1);
    EXPECT_EQ(task->fields->first()->attributeName, u"ows_PercentComplete"_s);
    // The issue is a task as well, since its class derives from the task class, so this cast
    // succeeds on it.
    EXPECT_TRUE(dynamic_cast<const KelvaneContentTypeTask*>(read->at(4).get()));
    EXPECT_EQ(read->at(4)->fields, KelvaneFields());
    EXPECT_EQ(read->at(0)->fields, std::nullopt);
}

TEST_F(StoredRecord, AttachmentsKeepTheirChange)
{
    // The first attachment names no change and must come back as NoChanges; the others carry Add
    // and Delete. The url may be a web address or a local path.
    const KelvaneAttachments attachments{
        std::make_shared<KelvaneAttachment>(u"a.docx"_s, u"http://host/a.docx"_s),
        std::make_shared<KelvaneAttachment>(u"b.png"_s, u"/local/b.png"_s, KelvaneAttachmentUpdateEnum::Add),
        std::make_shared<KelvaneAttachment>(u"c.txt"_s, u"http://host/c.txt"_s, KelvaneAttachmentUpdateEnum::Delete),
    };

    const KelvaneAttachments read = roundTrip(attachments);

    ASSERT_EQ(read.size(), 3);
    EXPECT_EQ(read[0]->title, u"a.docx"_s);
    EXPECT_EQ(read[0]->url(), u"http://host/a.docx"_s);
    EXPECT_EQ(read[0]->updateFlag, KelvaneAttachmentUpdateEnum::NoChanges);
    EXPECT_EQ(read[1]->updateFlag, KelvaneAttachmentUpdateEnum::Add);
    EXPECT_EQ(read[2]->updateFlag, KelvaneAttachmentUpdateEnum::Delete);
    // Attachments built from a title and an address have no attribute map, and reading must not
    // make an empty one.
    EXPECT_EQ(read[2]->attributes, nullptr);
}

TEST_F(StoredRecord, AnElementKeepsItsParents)
{
    auto top = std::make_shared<KelvaneElement>();
    top->title = u"top"_s;
    // The parent is handed over in the constructor. Storing the child alone has to bring the
    // parent's title along with it.
    auto element = std::make_shared<KelvaneElement>(
        std::make_shared<Attributes>(Attributes{{u"Title"_s, u"child"_s}, {u"Url"_s, u"http://host/child"_s}}), top);

    const KelvaneElementPtr read = roundTrip(element);

    ASSERT_TRUE(read);
    EXPECT_EQ(read->title, u"child"_s);
    EXPECT_EQ(read->url(), u"http://host/child"_s);
    ASSERT_TRUE(read->parent);
    EXPECT_EQ(read->parent->title, u"top"_s);
    // The chain ends at the top element: its missing parent is read as null.
    EXPECT_EQ(read->parent->parent, nullptr);
}

TEST_F(StoredRecord, NullAndEmptyListsStayApart)
{
    // Optional lists keep nullopt and empty apart, and null pointers stay null.
    EXPECT_EQ(roundTrip(std::optional<KelvaneViews>()), std::nullopt);
    EXPECT_EQ(roundTrip(std::optional(KelvaneViews())), KelvaneViews());
    EXPECT_EQ(roundTrip(std::optional<KelvaneFields>()), std::nullopt);
    EXPECT_EQ(roundTrip(std::optional<KelvaneAttachments>()), std::nullopt);
    EXPECT_EQ(roundTrip(KelvaneFieldPtr()), nullptr);
    EXPECT_EQ(roundTrip(SyncListDataPtr()), nullptr);
    // Written as an absent optional but read as a plain list. That type has no absent state, so
    // the result is an empty list and not an error.
    EXPECT_EQ(StoredRecords::read<KelvaneAttachments>(StoredRecords::write(std::optional<KelvaneAttachments>())),
              KelvaneAttachments());
    // The whole stored form of an empty list is an empty CBOR array, without tag or alias.
    EXPECT_EQ(StoredRecords::write(KelvaneAttachments()), QCborValue(QCborArray()).toCbor())
        << "the bytes of an empty list";
    EXPECT_EQ(roundTrip(QVariant()), QVariant());
}

TEST_F(StoredRecord, RefusesValuesThatHaveNoStoredForm)
{
    // A QVariant can hold any registered type, but the writer knows a fixed set. It has to throw
    // for the others, as a silently dropped entry would lose data.
    const auto map = std::make_shared<Attributes>(Attributes{{u"ows_Link"_s, QVariant::fromValue(KelvaneURL())}});
    EXPECT_THROW(StoredRecords::write(map), ErrorBase);

    // A subclass whose class name has no stored form. Writing must fail at once, and not fall back
    // to the base class, which would change the type on reading.
    class Unregistered : public KelvaneContentType
    {
        QString className() const override { return u"com.quillisk.kelvane.Unregistered"_s; }
    };
    // Converted to the base pointer first, so the writer meets the class the way it would in a
    // list of content types: only the object itself tells what it is.
    EXPECT_THROW(StoredRecords::write(KelvaneContentTypePtr(std::make_shared<Unregistered>())), ErrorBase);
}

TEST_F(StoredRecord, RejectsBytesOfTheWrongShape)
{
    const QString view = u"com.quillisk.kelvane.KelvaneView"_s;
    const QString sync = u"com.quillisk.kelvane.SyncListData"_s;
    // Each entry is read as a view, and each breaks one rule: one complete value with nothing
    // after it, the tag, a known alias of the right class, both parts of the pair, and properties
    // of the right kind and range. 1 << 40 does not fit in rowId. A plain array is refused for
    // fieldNames because a list of texts has a stored form of its own, which also keeps
    // QStringList and QVariantList apart in a map.
    const struct
    {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"no bytes", QByteArray()},
        {"not CBOR", QByteArray("\xff\xff", 2)},
        {"more after the value", bytesOf(QCborValue(nullptr)) + bytesOf(QCborValue(nullptr))},
        {"a text", bytesOf(u"view"_s)},
        {"a record without its tag", bytesOf(QCborArray{view, QCborMap()})},
        {"an unknown alias", bytesOf(record(u"com.quillisk.kelvane.KelvaneSite"_s, {}))},
        {"the alias of another class", bytesOf(record(sync, {}))},
        {"a record without properties", bytesOf(QCborValue(QCborTag(27), QCborArray{view}))},
        {"a text property of another kind", bytesOf(record(view, {{u"name"_s, 5}}))},
        {"a flag of another kind", bytesOf(record(view, {{u"isDefaultView"_s, u"TRUE"_s}}))},
        {"a number out of range", bytesOf(record(view, {{u"rowId"_s, qint64(1) << 40}}))},
        {"texts that are a plain list", bytesOf(record(view, {{u"fieldNames"_s, QCborArray{u"a"_s}}}))},
        {"a map with a number for a key", bytesOf(record(view, {{u"attributes"_s, QCborMap{{1, u"x"_s}}}}))},
        {"a date that is no date",
         bytesOf(record(view, {{u"attributes"_s, QCborMap{{u"d"_s, QCborValue(QCborKnownTags::DateTimeString, 7)}}}}))},
        {"a value of an unknown kind",
         bytesOf(record(view, {{u"attributes"_s, QCborMap{{u"d"_s, QCborValue(QCborSimpleType(99))}}}}))},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.what);
        // Only ErrorBase counts: an exception of another type fails the check, so callers can rely
        // on one type to catch.
        EXPECT_THROW(StoredRecords::read<KelvaneViewPtr>(bad.bytes), ErrorBase);
    }

    // Numbers that the reader does not accept for an enum property are refused, not cast to the
    // enum.
    EXPECT_THROW(StoredRecords::read<SyncListDataPtr>(bytesOf(record(sync, {{u"syncMode"_s, 0}}))), ErrorBase);
    EXPECT_THROW(StoredRecords::read<SyncListDataPtr>(bytesOf(record(sync, {{u"syncState"_s, 3}}))), ErrorBase);
    EXPECT_THROW(StoredRecords::read<KelvaneAttachmentPtr>(
                     bytesOf(record(u"com.quillisk.kelvane.KelvaneAttachment"_s, {{u"updateFlag"_s, 2}}))),
                 ErrorBase);
    // The list is well formed but its entry is a view, so the class is checked for each entry and
    // not just for the outer value.
    EXPECT_THROW(StoredRecords::read<std::optional<KelvaneContentTypes>>(bytesOf(QCborArray{record(view, {})})),
                 ErrorBase);
    // The outer kind counts too: a list must be an array and a map must be a map, even when both
    // are empty.
    EXPECT_THROW(StoredRecords::read<std::optional<KelvaneViews>>(bytesOf(QCborMap())), ErrorBase);
    EXPECT_THROW(StoredRecords::read<AttributesPtr>(bytesOf(QCborArray())), ErrorBase);
}

TEST_F(StoredRecord, SurvivesDamagedBytes)
{
    auto task = std::make_shared<KelvaneContentTypeTask>(
        std::make_shared<Attributes>(Attributes{{u"ID"_s, u"0x0108"_s}, {u"Name"_s, u"Task"_s}}));
    auto field = std::make_shared<KelvaneField>();
    field->name = u"Status"_s;
    field->choices = QStringList{u"Not Started"_s, u"Completed"_s};
    field->attributes = std::make_shared<Attributes>(Attributes{{u"Type"_s, u"Choice"_s}, {u"n"_s, 2.5}});
    task->fields = KelvaneFields{field};
    // The same task is listed twice, so the bytes hold nested records, lists, maps and a fraction
    // for the loops below to damage.
    const QByteArray valid = StoredRecords::write(std::optional(KelvaneContentTypes{task, task}));

    // Tries every shorter length, from no bytes to one byte short. The outer array is complete
    // only with its last byte, so each cut has to be refused; the full length is left out because
    // it is valid.
    for (qsizetype length = 0; length < valid.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_THROW(StoredRecords::read<std::optional<KelvaneContentTypes>>(valid.first(length)), ErrorBase);
    }

    // Flipped bytes may still make a valid record; what matters is an answer or an error, never a crash.
    QRandomGenerator random(20240607);
    int rejected = 0;
    for (int round = 0; round < 3000; ++round) {
        QByteArray damaged = valid;
        // Gives one to three changes a round. A new byte can equal the old one, so a round may
        // even leave the data as it was, which is one more reason why not every round has to be
        // rejected.
        for (int flips = 1 + random.bounded(3); flips > 0; --flips)
            damaged[random.bounded(damaged.size())] = char(random.bounded(256));
        // Only ErrorBase is caught. Any other exception leaves the loop and fails the test, and a
        // record that reads without error is accepted whatever it holds.
        try {
            StoredRecords::read<std::optional<KelvaneContentTypes>>(damaged);
        } catch (const ErrorBase&) {
            ++rejected;
        }
    }
    // Guards the loop itself: if no round was rejected, the damage never reached the error paths.
    EXPECT_GT(rejected, 0);
}

// Uses no fixture, so it calls init itself and does not depend on the tests before it.
TEST(Backend, TurnsOnTheDebugOutputOfTheProgram)
{
    Backend::init();

    // Both logging categories must have debug output enabled once init has returned.
    EXPECT_TRUE(lcData().isDebugEnabled());
    EXPECT_TRUE(lcStore().isDebugEnabled());
}

} // namespace
} // namespace kelvane
