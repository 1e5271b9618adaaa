// The item screen's edit form as its presenter drives it: values from the field rows into the item, validation,
// and saves through the data manager to the stand-in server.

#include "WriteTestFixture.h"
#include "base/texts/LocaleResourceBundleLocator.h"
#include "presenters/base/AppEvent.h"
#include "presenters/base/PresenterEvent.h"
#include "presenters/details/ShowItemViewPresenter.h"
#include "presenters/editing/LookupPresenter.h"
#include "support/Printers.h"
#include "support/Waiting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>

using namespace Qt::StringLiterals;

namespace kelvane::testing {
namespace {

/// What a value editor was given, and which kind it is.
struct GivenEditor : IFieldValueEditor
{
    explicit GivenEditor(QString made, bool passThrough)
        : kind(std::move(made))
        , passThrough(passThrough)
    {}
    bool isPassThrough() const override { return passThrough; }
    // Just keeps the value and reports nothing, so a value shown by the presenter does not come
    // back to it as typed input.
    void setValue(const QVariant& shown) override { value = shown; }
    void setFieldName(const QString&) override {}
    void setRequired(bool) override {}
    void setCallBack(ValueCallback callBack) override { report = std::move(callBack); }

    QString kind;
    bool passThrough;
    QVariant value;
    // Calling this is how a test types; it is empty until setCallBack has run.
    ValueCallback report;
};

/// A field row that keeps what the presenter asks of it; a report goes the way the screen's rows send it.
struct GivenRow : IEditableFieldView
{
    // The presenter is held by reference and the editors report to it, so it has to outlive any
    // typing in this row.
    GivenRow(ShowItemViewPresenter& presenter, KelvaneFieldPtr field)
        : presenter(presenter)
        , field(std::move(field))
    {}
    void setFieldLabel(const QString& text) override { label = text; }
    void setRequired(bool flag) override { required = flag; }
    void valueUpdated(const QVariant& value) override { editor->setValue(value); }
    // The create methods come here. The row owns the editor and destroys it when another is made,
    // so the returned pointer is a loan. The callback captures the row itself, so a row must stay
    // at one address, as it does behind the screen's unique pointers.
    IFieldValueEditor* make(const QString& kind, bool passThrough)
    {
        editor = std::make_unique<GivenEditor>(kind, passThrough);
        // The row goes along with the value, so the presenter can write back to the editor that
        // reported.
        editor->setCallBack([this](const QVariant& value) { presenter.onUpdateValueRequested(field, *this, value); });
        return editor.get();
    }
    IFieldValueEditor* createDefaultFieldEditor() override { return make(u"text"_s, true); }
    IFieldValueEditor* createBooleanFieldEditor() override { return make(u"boolean"_s, true); }
    IFieldValueEditor* createDateFieldEditor(bool) override { return make(u"date"_s, false); }
    IFieldValueEditor* createNumberFieldEditor(int, bool, std::optional<double>, std::optional<double>) override
    {
        return make(u"number"_s, false);
    }
    // Currency counts as a number here, so a check of the kind does not tell the two apart.
    IFieldValueEditor* createCurrencyFieldEditor(int, std::optional<double>, std::optional<double>,
                                                 const QString&) override
    {
        return make(u"number"_s, false);
    }
    IFieldValueEditor* createSingleLineFieldEditor(int) override { return make(u"text"_s, true); }
    IFieldValueEditor* createMultiLineFieldEditor(int, bool, const std::optional<QString>&) override
    {
        return make(u"note"_s, true);
    }
    IFieldValueEditor* createURLFieldEditor(bool) override { return make(u"url"_s, false); }
    IFieldValueEditor* createChoiceFieldEditor(const QStringList&, bool) override { return make(u"choice"_s, false); }
    IFieldValueEditor* createMultiChoiceFieldEditor(const QStringList&, bool) override
    {
        return make(u"choices"_s, false);
    }
    // Takes ownership of the picker, as the people editor below does; a caller must not delete it.
    IFieldValueEditor* createLookupFieldEditor(bool, LookupPresenter* picker) override
    {
        lookupPresenter.reset(picker);
        return make(u"lookup"_s, false);
    }
    IFieldValueEditor* createPeopleAndGroupsFieldEditor(const std::optional<QString>&, const std::optional<QString>&,
                                                        bool, LookupPresenter* picker) override
    {
        lookupPresenter.reset(picker);
        return make(u"people"_s, false);
    }
    IFieldValueEditor* valueEditor() const override { return editor.get(); }

    ShowItemViewPresenter& presenter;
    KelvaneFieldPtr field;
    QString label;
    bool required = false;
    std::unique_ptr<GivenEditor> editor;
    // Null for a field whose editor has no picker.
    std::unique_ptr<LookupPresenter> lookupPresenter;
};

/// The item screen: the edit form makes one row per field, as the real screen does, and the display keeps its rows.
struct EditScreen : IShowItemView
{
    void setTitle(const QString&) override {}
    void setBackVisibility(bool) override {}
    // Has to come before setEditData, which builds its rows on this presenter.
    void setPresenter(ShowItemViewPresenter* made) override { presenter = made; }
    // Replaces the rows of the last display, so a test reads what is shown now. Two fields of one
    // name would leave the later value.
    void setData(const QList<FieldsViewCellData>& shown, bool, const QStringList&, const QStringList&) override
    {
        displayRows.clear();
        for (const FieldsViewCellData& row : shown)
            displayRows[row.fieldName] = row.fieldValue;
    }
    void showLargeTextPopup(const FieldsViewCellData&) override {}
    void setHeaderTitle(const QString&) override {}
    void setDecription(const QString&) override {}
    void setCreatedDate(const QString&) override {}
    void setCreatedDateBy(const QString&) override {}
    void setModifiedDate(const QString&) override {}
    void setModifiedDateBy(const QString&) override {}
    void setImage(const QString&, const QString&) override {}
    void setTapToOpenState(bool) override {}
    // Only the two toggles change this flag, so it tells whether the presenter has left the form.
    void toogleEditModeOn(bool) override { editing = true; }
    void toogleEditModeOff() override { editing = false; }
    void showEditOptionsPopup(const QList<DialogOption>&) override {}
    void setCheckOutStatus(bool) override {}
    void setShowEditButton(bool) override {}
    // Builds the form anew, which destroys the former rows together with their editors and
    // pickers: a reference taken earlier no longer holds. prepareField runs on the new row before
    // it is stored, and through it the label and the editor are set.
    void setEditData(const QList<KelvaneFieldPtr>& fields, bool, const QStringList& names) override
    {
        rows.clear();
        for (const KelvaneFieldPtr& field : fields) {
            auto row = std::make_unique<GivenRow>(*presenter, field);
            presenter->prepareField(field, *row);
            rows.push_back(std::move(row));
        }
        attachments = names;
    }
    void setAttachments(const QStringList& names) override { attachments = names; }
    void setShowSingleAttachmentButton(bool, bool, const QString&) override {}

    // Finds a row by its visible label, such as Plain Note, not by the internal name Plain_Note. A
    // miss is recorded as a failure and yields the first row so that the test can go on, which
    // takes a form with at least one row.
    GivenRow& row(const QString& label)
    {
        for (const auto& row : rows) {
            if (row->label == label)
                return *row;
        }
        ADD_FAILURE() << "no row " << label.toStdString();
        return *rows.front();
    }
    // Goes straight to the report callback and leaves the editor's value alone. What the editor
    // holds afterwards was put there by the presenter.
    void type(const QString& label, const QVariant& value) { row(label).editor->report(value); }

    ShowItemViewPresenter* presenter = nullptr;
    std::vector<std::unique_ptr<GivenRow>> rows;
    std::map<QString, QString> displayRows;
    QStringList attachments;
    bool editing = false;
};

class EditPresenterTest : public WriteTestFixture
{
protected:
    void SetUp() override
    {
        WriteTestFixture::SetUp();
        fieldTypes = list(u"All Field Types"_s);
        ASSERT_TRUE(fieldTypes);
        // Alerts are kept as title and message joined by a bar, which the tests compare as one
        // text; with an empty title the text begins with the bar.
        bus.addEventListener<AppEvent>(AppEvent::URGENT_ALERT, &bus, [this](const AppEvent& event) {
            alerts << event.payload().title + u'|' + event.payload().message;
        });
    }

    // Opens the item as the screen would: prepare comes after construction and fills the form. The
    // caller has to hold the presenter, as the screen's rows refer to it. A second open on the
    // same screen replaces those rows.
    std::unique_ptr<ShowItemViewPresenter> open(const KelvaneItemPtr& item, bool newItem)
    {
        auto made = std::make_unique<ShowItemViewPresenter>(
            bus, screen, *dataManager, [this](bool reload) { wentBack = reload ? 2 : 1; }, nullptr, item, nullptr, true,
            newItem);
        made->prepare({});
        return made;
    }

    KelvaneListPtr fieldTypes;
    EventDispatcher bus;
    // A member of the fixture, so it outlives the presenters that the tests hold as locals.
    EditScreen screen;
    QStringList alerts;
    // 0 while the screen is still open, 1 after going back without a reload, 2 after going back
    // with one.
    int wentBack = 0;
};

TEST_F(EditPresenterTest, ANewItemIsValidatedThenSavedAsTyped)
{
    const auto presenter = open(newItem(fieldTypes), true);
    ASSERT_TRUE(screen.editing);
    EXPECT_EQ(screen.row(u"Text"_s).editor->kind, u"text"_s);
    EXPECT_EQ(screen.row(u"Rich Note"_s).editor->kind, u"note"_s);
    EXPECT_EQ(screen.row(u"Contacts"_s).editor->kind, u"lookup"_s);
    EXPECT_EQ(screen.row(u"Recurring"_s).editor->kind, u"boolean"_s);

    // The required title is checked first, then the number's bounds, with the field's name in front.
    presenter->onSaveClicked();
    // 2000 breaks the upper bound of 1000, so from here two fields are wrong at once.
    screen.type(u"Number"_s, 2000.0);
    presenter->onSaveClicked();
    const QString title = localized(u"validation.title"_s);
    const QString numberField = localized(u"validation.field"_s, {u"Number"_s}) + u'\n';
    const QString titleRequired =
        title + u'|' + localized(u"validation.field"_s, {u"Title"_s}) + u'\n' + localized(u"validation.required"_s);
    EXPECT_EQ(alerts, (QStringList{titleRequired, titleRequired})) << "only the first problem, in field order";
    screen.type(u"Title"_s, u"Typed"_s);
    alerts.clear();
    presenter->onSaveClicked();
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first(),
              title + u'|' + numberField + localized(u"validation.number.between"_s, {u"2000"_s, u"0"_s, u"1000"_s}));
    EXPECT_EQ(requests(u"UpdateListItems"_s), 0u);
    EXPECT_TRUE(screen.editing);

    // Markup signs, both quotes, a line break and a character outside the 16-bit range: text that
    // comes through whole just when it is escaped and encoded properly on its way to the server
    // and back.
    const QString awkward = u"a < b & \"c\" 'd'\nline two \U0001F600"_s;
    screen.type(u"Number"_s, 12.5);
    screen.type(u"Plain Note"_s, awkward);
    screen.type(u"YesNo"_s, true);
    screen.type(u"Link"_s, QVariant::fromValue(KelvaneURL{.url = u"http://example.org/a"_s, .title = u"Home"_s}));
    screen.type(u"Contact"_s,
                QVariant::fromValue(QList<SelectItem>{{.label = u"Ann Lee"_s, .value = u"2"_s},
                                                      {.label = u"Bo Chan"_s, .value = u"3"_s}}));
    alerts.clear();
    presenter->onSaveClicked();
    // Ends on success or on an alert, so a failed save shows its message at once instead of
    // running into the time limit.
    ASSERT_TRUE(waitUntil([&] { return wentBack != 0 || !alerts.isEmpty(); }));
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join(u"; "_s);
    EXPECT_EQ(wentBack, 2) << "back with a reload";
    EXPECT_EQ(serverValue(u"All Field Types"_s, u"Typed"_s, u"Plain_Note"_s), awkward);
    EXPECT_EQ(serverValue(u"All Field Types"_s, u"Typed"_s, u"YesNo"_s), u"1"_s);
    EXPECT_EQ(serverValue(u"All Field Types"_s, u"Typed"_s, u"Link"_s), u"http://example.org/a, Home"_s);
    // The first pick is sent as its id; the server names the item itself.
    EXPECT_TRUE(serverValue(u"All Field Types"_s, u"Typed"_s, u"Contact"_s).value_or(QString()).startsWith(u"2;#"_s));
    // Compared as a number, so the way the server writes its decimals does not matter.
    EXPECT_EQ(serverValue(u"All Field Types"_s, u"Typed"_s, u"Number"_s).value_or(QString()).toDouble(), 12.5);
}

TEST_F(EditPresenterTest, AnEditChangesWhatWasTypedAndCancelShowsTheItemAsItWas)
{
    const KelvaneItemPtr stored = serverItem(fieldTypes, u"Every value set"_s);
    ASSERT_TRUE(stored);
    // Read before the edit; the end of the test compares these untouched fields with what the
    // server holds then.
    const std::optional<QString> rich = serverValue(u"All Field Types"_s, u"Every value set"_s, u"Rich_Note"_s);
    const std::optional<QString> moment = serverValue(u"All Field Types"_s, u"Every value set"_s, u"Moment"_s);
    const std::optional<QString> text = attributeText(stored->attributes, u"ows_Text"_s);

    {
        // The form works on a clone, so typing cannot reach stored; the checks after the cancel
        // look at both items. The block ends this presenter before the next one takes over the
        // screen.
        const auto presenter = open(stored->cloneForEdit(), false);
        EXPECT_EQ(screen.row(u"Text"_s).editor->value, QVariant(text.value_or(QString())));
        EXPECT_EQ(screen.row(u"Contact"_s).editor->value.value<QList<SelectItem>>().size(), 1);
        screen.type(u"Text"_s, u"Changed, then cancelled"_s);
        presenter->onCancelEditClicked();
        EXPECT_FALSE(screen.editing);
        EXPECT_EQ(screen.displayRows[u"Text"_s], text.value_or(QString())) << "the details show the item unchanged";
        EXPECT_EQ(attributeText(presenter->item()->attributes, u"ows_Text"_s), text);
        EXPECT_EQ(attributeText(stored->attributes, u"ows_Text"_s), text);
        // Cancelling the edit of a stored item returns to its details rather than leaving the
        // screen.
        EXPECT_EQ(wentBack, 0);
    }

    const auto presenter = open(stored->cloneForEdit(), false);
    screen.type(u"Text"_s, u"Changed & saved"_s);
    presenter->onSaveClicked();
    ASSERT_TRUE(waitUntil([&] { return wentBack != 0 || !alerts.isEmpty(); }));
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join(u"; "_s);
    EXPECT_EQ(serverValue(u"All Field Types"_s, u"Every value set"_s, u"Text"_s), u"Changed & saved"_s);
    // Fields that no editor reported keep their stored values, seconds and markup included.
    EXPECT_EQ(serverValue(u"All Field Types"_s, u"Every value set"_s, u"Rich_Note"_s), rich);
    EXPECT_EQ(serverValue(u"All Field Types"_s, u"Every value set"_s, u"Moment"_s), moment);
}

TEST_F(EditPresenterTest, ADayThatTheCalendarLacksIsRefusedAndTheFieldKeepsItsValue)
{
    const KelvaneItemPtr stored = serverItem(fieldTypes, u"Every value set"_s);
    ASSERT_TRUE(stored);
    const std::optional<QString> day = attributeText(stored->attributes, u"ows_Day"_s);
    ASSERT_TRUE(day && !day->isEmpty());
    const auto presenter = open(stored->cloneForEdit(), false);
    const QVariant shown = screen.row(u"Day"_s).editor->value;
    ASSERT_TRUE(shown.toDateTime().isValid());

    // What the date editor reports for boxes of the year 0.
    screen.type(u"Day"_s, QDateTime());
    EXPECT_EQ(alerts,
              QStringList{localized(u"validation.title"_s) + u'|' + localized(u"validation.field"_s, {u"Day"_s}) + u'\n'
                          + localized(u"validation.date.calendar"_s)});
    EXPECT_EQ(attributeText(presenter->item()->attributes, u"ows_Day"_s), day);
    EXPECT_EQ(screen.row(u"Day"_s).editor->value, shown);
}

TEST_F(EditPresenterTest, ARefusedSaveKeepsTheFormWithWhatWasTyped)
{
    // Set before the item is read, so reading and saving both run as this user, who may do the
    // first but not the second.
    site->userName = u"visitor"_s;
    site->password = u"Just-Looking-2"_s;
    const KelvaneItemPtr stored = serverItem(fieldTypes, u"Every value set"_s);
    ASSERT_TRUE(stored);
    const auto presenter = open(stored->cloneForEdit(), false);
    screen.type(u"Text"_s, u"Not allowed"_s);
    presenter->onSaveClicked();
    ASSERT_TRUE(waitUntil([&] { return !alerts.isEmpty(); }));
    EXPECT_TRUE(alerts.first().startsWith(u"|This is error is usually caused by lack of privileges"_s))
        << alerts.first();
    EXPECT_EQ(wentBack, 0);
    EXPECT_TRUE(screen.editing);
    // type only reports, so the presenter itself has put the refused text into the editor.
    EXPECT_EQ(screen.row(u"Text"_s).editor->value, QVariant(u"Not allowed"_s));
    EXPECT_EQ(attributeText(presenter->item()->attributes, u"ows_Text"_s), u"Not allowed"_s);
}

// The fields reach the server before the attachments: when an attachment then fails, the save is no plain failure.
TEST_F(EditPresenterTest, ASaveThatChangedTheServerSaysWhatWasSavedAndShowsTheServersItem)
{
    struct Case
    {
        const char* name;
        bool newItem;
        bool fileThere;
    };
    // The two cases fail at different ends: the first file is never written to disk, the second
    // exists but its upload is refused by the server. They also cover both an edit and a new item.
    // Only the first looks up the item by its old title, which its own save then changes.
    for (const Case& c : {Case{"an unreadable file", false, false}, Case{"a refused upload", true, true}}) {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture, so the traces of the first are wiped before the second.
        alerts.clear();
        wentBack = 0;
        // A title of its own per case lets serverValue find the item that this pass saved.
        const QString title = u"Saved in part: "_s + QString::fromLatin1(c.name);
        const QString file = scope.path(u"files/"_s + QString::fromLatin1(c.name) + u".txt"_s);
        if (c.fileThere) {
            QDir().mkpath(QFileInfo(file).absolutePath());
            QFile written(file);
            ASSERT_TRUE(written.open(QIODevice::WriteOnly));
            written.write("attachment");
            server->faults().add({.kind = standin::FaultKind::Status, .operation = u"AddAttachment"_s});
        }
        const KelvaneItemPtr stored = c.newItem ? newItem(fieldTypes) : serverItem(fieldTypes, u"Every value set"_s);
        ASSERT_TRUE(stored);
        const auto presenter = open(c.newItem ? stored : stored->cloneForEdit(), c.newItem);
        screen.type(u"Title"_s, title);
        presenter->fileChosen(QFileInfo(file).fileName(), file);
        presenter->onSaveClicked();
        ASSERT_TRUE(waitUntil([&] { return !alerts.isEmpty() || wentBack != 0; }));

        EXPECT_EQ(serverValue(u"All Field Types"_s, title, u"Title"_s), title) << "the fields are on the server";
        ASSERT_EQ(alerts.size(), 1);
        EXPECT_TRUE(alerts.first().startsWith(localized(u"saveError.partial.title"_s) + u'|'));
        // Compares the first 30 characters alone, with the placeholder filled by an empty text, so
        // the detail in the real message need not match.
        EXPECT_TRUE(alerts.first().contains(localized(u"saveError.partial.item"_s, {u""_s}).left(30)))
            << alerts.first();
        EXPECT_FALSE(screen.editing) << "the form is left";
        EXPECT_FALSE(presenter->editMode());
        EXPECT_EQ(screen.displayRows[u"Title"_s], title) << "the item as the server holds it";
        ASSERT_TRUE(presenter->item()->ID);
        EXPECT_EQ(wentBack, 0);
        // The partial save does not leave the screen by itself; going back then asks for the
        // reload.
        presenter->onBackButtonClicked();
        EXPECT_EQ(wentBack, 2) << "the items below show the change";
    }
}

TEST_F(EditPresenterTest, AttachmentsToAddAndToDelete)
{
    const KelvaneItemPtr item = newItem(fieldTypes);
    item->attachments.append(std::make_shared<KelvaneAttachment>(u"kept.txt"_s, u"http://host/kept.txt"_s));
    const auto presenter = open(item, true);
    EXPECT_EQ(screen.attachments, QStringList{u"kept.txt"_s});

    presenter->fileChosen(u"new.txt"_s, u"/files/new.txt"_s);
    presenter->fileChosen(u"new.txt"_s, u"/files/other/new.txt"_s);
    EXPECT_EQ(screen.attachments, (QStringList{u"kept.txt"_s, u"new.txt"_s})) << "one attachment a name";

    presenter->onDeleteAttachmentClicked(u"new.txt"_s);
    // An attachment that the item came with stays in it under a delete mark, so that a save can
    // pass the deletion on; one chosen in this form simply goes.
    presenter->onDeleteAttachmentClicked(u"kept.txt"_s);
    EXPECT_TRUE(screen.attachments.isEmpty());
    ASSERT_EQ(item->attachments.size(), 1) << "a file not yet sent is dropped";
    EXPECT_EQ(item->attachments.first()->updateFlag, KelvaneAttachmentUpdateEnum::Delete);
}

TEST_F(EditPresenterTest, APeoplePickerThatCannotReadThePeopleAsksForTheErrorAlert)
{
    std::vector<DataManagerErrorPtr> failures;
    bus.addEventListener<AppEvent>(AppEvent::DATAMANAGER_REQUEST_FAILED, &bus,
                                   [&](const AppEvent& event) { failures.push_back(event.payload().error); });
    // Set before the form opens, so no earlier read can supply the people.
    server->faults().add(
        {.kind = standin::FaultKind::Status, .operation = u"GetUserCollectionFromWeb"_s, .status = 500, .times = -1});
    const auto presenter = open(newItem(fieldTypes), true);
    // Borrowed from the row, which owns it; it lasts as long as the form is not rebuilt.
    LookupPresenter* picker = screen.row(u"Person"_s).lookupPresenter.get();
    ASSERT_TRUE(picker);
    picker->getUsers();
    ASSERT_TRUE(waitUntil([&] { return !failures.empty(); }));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(failures.front());
    EXPECT_TRUE(screen.editing) << "the form stays";
}

} // namespace
} // namespace kelvane::testing
