/*
 * Checks ResourceBundle in two ways: its parsing and filling of placeholders on small texts given
 * inline, and the shipped properties file against the keys and arguments that the program uses.
 * The tables in the middle are the reference for the second part, so a new key, a new member of a
 * key family or a changed argument has to be entered there too. The last test covers the locator
 * that makes one bundle available to the application.
 */
#include "base/texts/ResourceBundle.h"

#include "base/ApplicationScope.h"
#include "base/texts/LocaleResourceBundleLocator.h"
#include "support/ManualClock.h"
#include "support/Printers.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace kelvane {
namespace {

TEST(ResourceBundle, FillsPlaceholdersOnceAndKnowsWhatItLacks)
{
    // The doubled backslash puts a backslash and an n into the properties text, which the bundle
    // turns into a line break. The comment line holds an equals sign to show that it still gives
    // no key.
    const ResourceBundle bundle(u"# comment = no\nrange = {0} to {1}\\n= {0}\n");

    EXPECT_EQ(bundle.getResource("range", {"3", "7"}), "3 to 7\n= 3");
    // The first argument itself looks like a placeholder. It stays "{1}" in the result, which
    // shows that filled-in text is not searched again.
    EXPECT_EQ(bundle.getResource("range", {"{1}", "7"}), "{1} to 7\n= {1}");
    // A placeholder without an argument stays visible as it was written.
    EXPECT_EQ(bundle.getResource("range", {"3"}), "3 to {1}\n= 3");
    // Keys are case-sensitive, and a missing key gives no text whether or not arguments are
    // passed.
    EXPECT_EQ(bundle.getResource("Range", {"3"}), std::nullopt);
    EXPECT_EQ(bundle.getResource("Range"), std::nullopt);
    EXPECT_EQ(bundle.getResource("# comment"), std::nullopt);
}

TEST(ResourceBundle, ReadsPlaceholdersOfAnyLengthInAsciiDigitsOnly)
{
    // The second text holds an Arabic-Indic digit one, a blank before the digit and an empty pair
    // of braces. None of them is a placeholder, so the text must come back unchanged.
    const ResourceBundle bundle(u"many = {10}-{0}\nother = {\u0661}{ 0}{}\n");
    // Index 10 needs eleven arguments. Reading only one digit of {10} could not give the expected
    // "k", the last of them.
    const QStringList eleven{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"};

    EXPECT_EQ(bundle.getResource("many", eleven), "k-a");
    EXPECT_EQ(bundle.getResource("other", eleven), u"{\u0661}{ 0}{}"_s);
}

TEST(ResourceBundle, ReadsTheLinesOfAPropertiesFile)
{
    // Each line is one case: an indented comment, an equals sign without a key, a key given twice,
    // an equals sign inside a value, an empty value, a value that starts with an escaped line
    // break, and a line without an equals sign. CR LF ends each line, and no CR may stay in a
    // value.
    const ResourceBundle bundle(u"  # indented = comment\r\n= no key\r\nkey = first\r\n"
                                u"key=second = with equals\r\nempty =\r\nbreak = \\nstarts here\r\nno equals sign\r\n");

    EXPECT_EQ(bundle.getResource("# indented"), std::nullopt);
    EXPECT_EQ(bundle.getResource(""), std::nullopt);
    // The later line wins, and only its first equals sign separates key and value.
    EXPECT_EQ(bundle.getResource("key"), "second = with equals");
    // An empty value is still a text and differs from a missing key.
    EXPECT_EQ(bundle.getResource("empty"), "");
    // Blanks around the value are trimmed before the escape becomes a line break; otherwise the
    // leading break would be lost as well.
    EXPECT_EQ(bundle.getResource("break"), "\nstarts here");
    EXPECT_EQ(bundle.getResource("no equals sign"), std::nullopt);
}

// Every key that the program looks up as it stands.
const char* const keysInUse[] = {
    "contentHome.hint",
    "offlineEdit.queued.title",
    "offlineEdit.queued.message",
    "offlineEdit.refused.title",
    "offlineEdit.conflicted.message",
    "offlineEdit.deleted.message",
    "storeFailed.message",
    "storeFailed.title",
    "aboutUs",
    "aboutUsText",
    "aboutUsTitle",
    "addAttachment",
    "addAttachmentList",
    "addSite",
    "addUpdateSiteHelp",
    "approveRejectDialog.comments",
    "approveRejectDialog.options.Approved",
    "approveRejectDialog.options.Pending",
    "approveRejectDialog.options.Rejected",
    "approveRejectDialog.statusLabel",
    "approveRejectDialog.title",
    "assignedTo",
    "attachmentList.edit.addDocument",
    "attachmentListTitle",
    "attachmentsOptionsDialog.CopyToLocalFiles",
    "attachmentsOptionsDialog.CopyToSharedFiles",
    "attachmentsOptionsDialog.CopyToSharedFiles.help",
    "attachmentsOptionsDialog.message",
    "attachmentsOptionsDialog.openWithDefaultApplication",
    "back",
    "businessPhone",
    "by",
    "CANCEL",
    "cancelButton",
    "cantDeleteDialogAlert.message",
    "cantDeleteDialogAlert.title",
    "cantDeleteDialogAlert.tryAgainLabel",
    "checkIn.error.descripcion",
    "checkIn.error.title",
    "checkInDialog.comments",
    "checkInDialog.keepCheckOut",
    "checkInDialog.title",
    "checkOut.error.descripcion",
    "checkOut.error.title",
    "confimCheckIn.description",
    "confimCheckIn.title",
    "confimCheckOut.description",
    "confimCheckOut.title",
    "confimDeleteItem.description",
    "confimDeleteItem.title",
    "confimDiscardCheckOut.description",
    "confimDiscardCheckOut.title",
    "createdBy",
    "createdDate",
    "datePopOver.clear",
    "datePopOver.today",
    "doneButton",
    "dueDate",
    "edit",
    "editButton",
    "editOptions.NewFolder",
    "editOptions.ShowItem",
    "editSiteTitle",
    "email",
    "emptyPasswordSupplied.message",
    "emptyPasswordSupplied.title",
    "errorMessage.dataManagerError.default",
    "errorMessage.error",
    "errorPopupTitle",
    "externalListItem",
    "feedbackAndFeature",
    "fiilInInput.promptText",
    "fileCopy.saveSucceed",
    "fileExistsDialog.message",
    "fileExistsDialog.title",
    "fileModifiedDialog.message",
    "globalSettings",
    "globalSettings.maxTimeout.minValue",
    "home",
    "invalidPassword",
    "itemCount",
    "itemsView.attachmentCount",
    "itemsView.attachmentsLabel",
    "itemsView.fileName",
    "itemsView.files",
    "itemsView.propertiesLabel",
    "jobTitle",
    "lists",
    "listSettings.syncData.maxAttachmentSize.positive",
    "listSettings.syncData.rowLimit.minValue",
    "listSettings.syncData.SyncMode.NoSelection",
    "listSettings.syncData.SyncView.NoSelection",
    "localFiles",
    "location",
    "messageCell.title",
    "mobilePhone",
    "modifiedDate",
    "newFolder.InputText",
    "newFolder.InputTitle",
    "newItem",
    "newItem.description",
    "newItem.title",
    "newSiteTitle",
    "nextItems",
    "no",
    "noItems",
    "notAssigned",
    "numberOfPostComments",
    "OK",
    "oneItem",
    "openFileError.defaultMessage",
    "openFileError.title",
    "openInDialogAlert.delete",
    "openInDialogAlert.dontShowMeAgain",
    "openInDialogAlert.message",
    "openInDialogAlert.title",
    "operaton.error.defaultMessage",
    "operaton.error.NewFolderErrormessage",
    "operaton.error.NewFolderErrorTitle",
    "passwordAndConfirmationMismatch",
    "passwordStrengthLow",
    "peopleAndGroupsEditor.groups",
    "peopleAndGroupsEditor.users",
    "period",
    "postedAt",
    "priority",
    "promptTitleFieldEdit",
    "promptUrlFieldEdit",
    "protectLocalData.changePassword.message",
    "protectLocalData.changePassword.title",
    "protectLocalData.enterPassword.message",
    "protectLocalData.enterPassword.title",
    "protectLocalData.help.message",
    "protectLocalData.help.title",
    "protectLocalData.passwordRequirements",
    "protectLocalData.setPassword.message",
    "protectLocalData.setPassword.title",
    "requiredPrivileges",
    "resetCache",
    "resetCacheFinished",
    "saveButton",
    "saveEdit",
    "saveError.partial.document",
    "saveError.partial.item",
    "saveError.partial.title",
    "saveInSharedFolder.help",
    "saveInSharedFolder.prompt",
    "saveInSharedFolder.title",
    "saveInSharedFolderForOpen.help",
    "saveInSharedFolderForOpen.helpExists",
    "saveInSharedFolderForOpen.sameName",
    "fileName.notOneName",
    "unsafeAddress.title",
    "unsafeAddress.message",
    "sdCard",
    "searchInput.promptText",
    "sharepointSites",
    "siteWillBeErased",
    "startTime",
    "subsites",
    "syncText",
    "to",
    "Today",
    "unknown",
    "urlAndSiteNameCannotBeEmpty",
    "validation.field",
    "validation.libraryWithoutAttachment",
    "validation.number.between",
    "validation.number.rangeMax",
    "validation.number.rangeMin",
    "validation.required",
    "validation.title",
    "validationError",
    "warning",
    "yes",
};

// The members of the keys that are built at run time, each with a text of its own.
const char* const familyMembers[] = {
    // The error codes of the data layer: its transport failure, HTTP statuses and its own codes.
    "errorMessage.dataManagerError.-1",
    "errorMessage.dataManagerError.301",
    "errorMessage.dataManagerError.302",
    "errorMessage.dataManagerError.401",
    "errorMessage.dataManagerError.403",
    "errorMessage.dataManagerError.404",
    "errorMessage.dataManagerError.500",
    "errorMessage.dataManagerError.503",
    "errorMessage.dataManagerError.600",
    "errorMessage.dataManagerError.1000",
    "errorMessage.dataManagerError.1001",
    "errorMessage.dataManagerError.2000",
    "errorMessage.dataManagerError.10000",
    "errorMessage.dataManagerError.10001",
    "errorMessage.dataManagerError.10002",
    // The visualizations that the items screen offers.
    "visualizationName.GRID_VISUALIZATION",
    "visualizationName.TABLE_VISUALIZATION",
    // A list's offline modes, background and browsed.
    "SyncModeEnum.1",
    "SyncModeEnum.2",
    // The sign-in methods that the site editor offers.
    "AuthMethodEnum.0",
    "AuthMethodEnum.1",
    "AuthMethodEnum.2",
    // An item's moderation status as the server numbers it.
    "ModificationStatusEnum.0",
    "ModificationStatusEnum.1",
    "ModificationStatusEnum.2",
    "ModificationStatusEnum.3",
    "ModificationStatusEnum.4",
};

// One row of the table below: a text's key and the argument indexes that it has to show.
struct Arguments
{
    QString key;
    // Indexes from zero, as a set, so neither their order nor a repeat in the text matters.
    std::set<int> placeholders;
};

// What the callers pass into a text. Every other text takes no argument.
const Arguments textsWithArguments[] = {
    {"errorMessage.dataManagerError.default", {0, 1}},
    {"errorMessage.error", {0, 1, 2}},
    {"aboutUsTitle", {0}},
    {"offlineEdit.conflicted.message", {0, 1}},
    {"offlineEdit.deleted.message", {0, 1}},
    {"itemCount", {0}},
    {"saveError.partial.item", {0}},
    {"saveError.partial.document", {0}},
    {"storeFailed.message", {0}},
    {"resetCacheFinished", {0}},
    {"listSettings.syncData.rowLimit.minValue", {0}},
    {"globalSettings.maxTimeout.minValue", {0}},
    {"fileExistsDialog.message", {0}},
    {"fileModifiedDialog.message", {0}},
    {"saveInSharedFolderForOpen.helpExists", {0}},
    {"validation.field", {0}},
    {"messageCell.title", {0}},
    {"numberOfPostComments", {0}},
    {"validation.number.between", {0, 1, 2}},
    {"validation.number.rangeMin", {0, 1}},
    {"validation.number.rangeMax", {0, 1}},
    {"openFileError.hostCode.default", {0}},
    {"fileName.notOneName", {0}},
    {"unsafeAddress.message", {0}},
};

// Collects the placeholder numbers of a text that has not been filled. "{1} of {0}, {0}" gives 0
// and 1.
std::set<int> placeholdersIn(const QString& text)
{
    // Takes the same form as the bundle: ASCII digits directly between braces.
    static const QRegularExpression placeholder(uR"(\{([0-9]+)\})"_s);
    std::set<int> numbers;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        numbers.insert(match.capturedView(1).toInt());
    return numbers;
}

/// The keys of the shipped file in their order, duplicates included.
QStringList shippedKeys()
{
    QFile file(u":/assets/texts/resource.properties"_s);
    // A failed open does not stop this function, since it returns a value and a fatal assertion
    // needs a void one. The list then stays empty, which the caller asserts against.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList keys;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // Reads the file apart from the bundle, because the bundle keeps one text per key and
        // could not show a duplicate. The key is what stands before the first equals sign, without
        // blanks.
        if (line.contains(u'=') && !line.trimmed().startsWith(u'#'))
            keys << line.section(u'=', 0, 0).trimmed();
    }
    return keys;
}

// Guards against a key that the program asks for but the file lacks. A key or family member is
// checked only when it stands in one of the two tables.
TEST(ShippedTexts, HoldATextForEveryKeyInUseAndEveryFamilyMember)
{
    // Built without arguments, the bundle reads the shipped texts rather than an inline one.
    const ResourceBundle bundle;

    for (const char* key : keysInUse) {
        const std::optional<QString> text = bundle.getResource(QString::fromLatin1(key));
        // A text of blanks alone counts as missing. The key is printed because the loop goes on
        // after a failure and reports each gap.
        EXPECT_TRUE(text && !text->trimmed().isEmpty()) << key;
    }
    for (const char* key : familyMembers) {
        const std::optional<QString> text = bundle.getResource(QString::fromLatin1(key));
        EXPECT_TRUE(text && !text->trimmed().isEmpty()) << key;
        // A marked text counts as none and the error alert would fall back to the default wording.
        EXPECT_FALSE(text && text->startsWith(u'*')) << key;
    }
}

// Compares both directions: a placeholder that no caller fills would appear to the user as braces,
// and an argument that the text does not show would be lost.
TEST(ShippedTexts, UseExactlyThePlaceholdersTheirCallersFill)
{
    const ResourceBundle bundle;
    QStringList keys = shippedKeys();
    // Without keys the loop below would pass without checking anything.
    ASSERT_FALSE(keys.isEmpty());
    // A second text of a key would silently replace the first.
    EXPECT_EQ(keys.removeDuplicates(), 0);

    for (const QString& key : keys) {
        // Stays empty for a key outside the table, so a placeholder in a text without a row there
        // fails.
        std::set<int> expected;
        if (const auto* entry = std::ranges::find(textsWithArguments, key, &Arguments::key);
            entry != std::end(textsWithArguments))
            expected = entry->placeholders;
        // No arguments are passed, so the placeholders are still in the text. A key that the
        // bundle does not return counts as a text without any.
        const std::set<int> found = placeholdersIn(bundle.getResource(key).value_or(QString()));

        // The texts for single error codes have no row in the table: each may show {0} or nothing.
        // The default text is left out of this rule and needs both {0} and {1}, as its row says.
        if (key.startsWith("errorMessage.dataManagerError."_L1) && key != "errorMessage.dataManagerError.default"_L1)
            EXPECT_TRUE(found.empty() || found == std::set<int>{0}) << key << " may only show the error's message";
        else
            EXPECT_EQ(found, expected) << key;
    }
}

TEST(ShippedTexts, FillTheDefaultErrorWithItsCodeAndMessage)
{
    const ResourceBundle bundle;

    // The code goes into {0} and the message into {1}. The number is one without a text of its own
    // in the tables above.
    const std::optional<QString> text =
        bundle.getResource("errorMessage.dataManagerError.default", {"12345", "disk I/O error"});
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->contains("12345"_L1) && text->contains("disk I/O error"_L1)) << *text;
    // A brace left over would mean a placeholder that these two arguments do not fill.
    EXPECT_FALSE(text->contains(u'{')) << *text;
}

TEST(ShippedTexts, TellApartTheButtonsOfTheAlertAfterOpeningAFile)
{
    // The alert hands back the label of the pressed button, and the flow acts on which label it is.
    const ResourceBundle bundle;
    // The values are taken without a check, so all three keys need a text. They stand in
    // keysInUse, where a missing one is reported by name.
    const QStringList labels{*bundle.getResource("openInDialogAlert.delete"),
                             *bundle.getResource("openInDialogAlert.dontShowMeAgain"), *bundle.getResource("OK")};

    // A set drops equal labels, so a size below 3 means that two buttons read the same. The
    // message shows all three.
    EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), 3) << labels.join(" | "_L1);
}

// Compares what the two bundles return, not whether a text exists: two missing texts would be
// equal here. The test of the keys in use covers that side.
TEST(ShippedTexts, FallBackToEnglishForALocaleWithoutTexts)
{
    const ResourceBundle english;
    // German stands for a locale that has no texts of its own. Once it gets some, this test needs
    // another locale.
    const ResourceBundle german(QLocale(QLocale::German, QLocale::Germany));

    for (const char* key : keysInUse)
        EXPECT_EQ(german.getResource(QString::fromLatin1(key)), english.getResource(QString::fromLatin1(key))) << key;
}

// Follows the locator through its life: asked before init, filled once, then asked again.
TEST(LocaleResourceBundleLocator, HoldsNothingBeforeInitAndTheBundleAfterIt)
{
    // The folder and the clock are declared before the scope that uses them, so they are destroyed
    // after it.
    QTemporaryDir root;
    ManualClock clock;
    ApplicationScope scope(AppFolders{.storage = root.filePath("storage"), .documents = root.filePath("documents")},
                           clock);

    // A new scope starts without a bundle, so nothing set up by an earlier test may show here.
    EXPECT_EQ(LocaleResourceBundleLocator::instance(), nullptr);
    // Without a bundle localized() hands back the key, so callers get something to show even
    // before init.
    EXPECT_EQ(localized("warning"), "warning");

    // Ownership of the bundle passes to the locator.
    LocaleResourceBundleLocator::init(std::make_unique<ResourceBundle>(u"warning = Careful"));

    ASSERT_NE(LocaleResourceBundleLocator::instance(), nullptr);
    EXPECT_EQ(LocaleResourceBundleLocator::instance()->getResource("warning"), "Careful");
    EXPECT_EQ(localized("warning"), "Careful");
    // With a bundle in place, a key that it lacks also comes back as itself, unlike getResource(),
    // which gives no value.
    EXPECT_EQ(localized("missing"), "missing");
}

} // namespace
} // namespace kelvane
