/*
 * Turns the attribute map of one server row into an item's members, and afterwards reads and
 * writes single fields in the text forms that the map holds. The constructor collects the wanted
 * texts in one walk through `ItemTexts` and derives title, kind, people, dates, attachments and
 * states from them. The getters and setters work on the map itself, so a setter does not refresh a
 * member derived earlier. Paths and addresses are computed from the map at each call, and absolute
 * ones reach the site through the list and its web.
 */
#include "domain/records/KelvaneItem.h"

#include "domain/enums/KelvaneListTemplateEnum.h"
#include "domain/fields/LeadingNumber.h"
#include "domain/util/PathEncoding.h"
#include "domain/util/Utilities.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace kelvane {

namespace {

using namespace KelvaneListTemplateEnum;

// Parts lookup, choice and attachment texts; `afterId` counts on its length of two.
const QString hashSeparator = QStringLiteral(";#");

/// The text after the first ";#", or the whole text: how the server prefixes paths with the item's id.
QString afterId(const QString& text)
{
    // "12;#docs/Plan.docx" gives "docs/Plan.docx". Just the first separator counts, so a later one
    // stays in the result.
    const qsizetype separator = text.indexOf(hashSeparator);
    return separator < 0 ? text : text.mid(separator + 2);
}

bool isNonEmpty(const std::optional<QString>& text)
{
    return text && !text->isEmpty();
}

bool isNonEmpty(const QString* text)
{
    return text && !text->isEmpty();
}

/// The texts of the attributes that every item reads, and whether the map has a key at all (`has`). A value that is
/// no text counts as absent, as for `attributeText`. The texts are those in the map, not copies: they hold while the
/// map is not changed.
///
/// The rows of one answer name the same keys, mostly the very same texts: where each wanted key stands among the
/// keys of the last map read on this thread is kept with those keys, and serves the next map whose keys are equal
/// one by one, which for texts that share their data is a test of their pointers. Another map is searched afresh.
/// The kept keys are held, so their data stays as it was.
class ItemTexts
{
public:
    // Each value is an index into `_texts`, `_present` and `fixedNames`, so the order matters.
    // `Title` and `Description` stand for the keys that the list names, `ElementTitle` and
    // `ElementDescription` for the literal "Title" and "Description". KeyCount is the size of the
    // arrays and also marks a key that is not wanted.
    enum Key {
        ID,
        UniqueId,
        ContentTypeId,
        FSObjType,
        FileLeafRef,
        LinkFilename,
        Attachments,
        UIVersionString,
        Created,
        Modified,
        Author,
        Editor,
        CheckoutUser,
        ModerationStatus,
        ModerationComments,
        ImageSize,
        ElementTitle,
        ElementDescription,
        Url,
        Title,
        Description,
        KeyCount
    };

    /// `title` and `description` are the keys of the list's title and description fields.
    ItemTexts(const Attributes& attributes, const QString& title, const std::optional<QString>& description)
    {
        // One plan per thread needs no lock. It outlives the item, so it is used only after the
        // title key, the description key and then the map's own keys have been found equal.
        thread_local Plan plan;
        if (plan.title == title && plan.description == description && takePlanned(attributes, plan))
            return;
        // Should a key differ, the map is searched afresh and read again: what was taken before stands at the same
        // place in it.
        plan.make(attributes, title, description);
        // The result needs no test: the plan was just made from this very map, so count and keys
        // agree.
        takePlanned(attributes, plan);
    }

    /// Null where the map holds no text under the key.
    const QString* operator[](Key key) const { return _texts[key]; }
    // For members: unlike the pointer from the operator above, the copy stays valid when the map
    // changes.
    std::optional<QString> copy(Key key) const { return _texts[key] ? std::optional(*_texts[key]) : std::nullopt; }
    bool has(Key key) const { return _present[key]; }

private:
    // No index of the walk reaches this value, so an absent title or description key needs no test
    // of its own there.
    static constexpr size_t nowhere = size_t(-1);

    struct Plan
    {
        // In the order of the map, which is sorted, so maps with the same keys list them at the
        // same places.
        std::vector<QString> keys;
        QString title;
        std::optional<QString> description;
        /// For each of `keys`, the fixed key that it is, or KeyCount. The fixed names differ from one another.
        std::vector<Key> fixed;
        /// Where the title's and the description's keys stand among `keys`, or nowhere; either may be a fixed name
        /// too.
        size_t titleAt = nowhere;
        size_t descriptionAt = nowhere;

        // Searches the keys once for each wanted name. That cost falls on the first row of an
        // answer; the following rows with the same keys skip it.
        void make(const Attributes& attributes, const QString& titleKey, const std::optional<QString>& descriptionKey)
        {
            keys.clear();
            for (auto entry = attributes.keyBegin(); entry != attributes.keyEnd(); ++entry)
                keys.push_back(*entry);
            title = titleKey;
            description = descriptionKey;
            const auto at = [this](const QString& name) {
                const auto found = std::ranges::find(keys, name);
                return found == keys.end() ? nowhere : size_t(found - keys.begin());
            };
            fixed.assign(keys.size(), KeyCount);
            const auto& names = fixedNames();
            // `Title` and `Description` have no fixed name. They are placed separately below,
            // because the list may choose a fixed name for them and `fixed` has room for one key
            // per place.
            for (int key = 0; key < KeyCount; ++key)
                if (key != Title && key != Description)
                    if (const size_t index = at(names[size_t(key)]); index != nowhere)
                        fixed[index] = Key(key);
            titleAt = at(title);
            descriptionAt = description ? at(*description) : nowhere;
        }
    };

    /// Walks the map once, testing its keys against the plan's and taking the wanted texts as it passes them; false
    /// when the keys are not the plan's.
    bool takePlanned(const Attributes& attributes, const Plan& plan)
    {
        const size_t count = plan.keys.size();
        // Equal counts also let the walk below index the plan's arrays without a bounds test.
        if (size_t(attributes.size()) != count)
            return false;
        // Held apart from the plan, which the calls in the walk could change as far as the compiler can tell.
        const QString* keys = plan.keys.data();
        const Key* fixed = plan.fixed.data();
        const size_t titleAt = plan.titleAt;
        const size_t descriptionAt = plan.descriptionAt;
        size_t index = 0;
        for (auto entry = attributes.cbegin(), end = attributes.cend(); entry != end; ++entry, ++index) {
            if (!sameText(entry.key(), keys[index]))
                return false;
            // The three tests do not exclude one another: if the list's title field is
            // "ows_LinkFilename", the same value is taken as both `LinkFilename` and `Title`.
            if (fixed[index] != KeyCount)
                take(fixed[index], entry.value());
            if (index == titleAt)
                take(Title, entry.value());
            if (index == descriptionAt)
                take(Description, entry.value());
        }
        return true;
    }

    void take(Key key, const QVariant& value)
    {
        // Set before the kind is tested: a value that is no text makes `has` true while its text
        // stays null.
        _present[key] = true;
        if (value.typeId() == QMetaType::QString)
            _texts[key] = static_cast<const QString*>(value.constData());
    }

    static const std::array<QString, KeyCount>& fixedNames()
    {
        // These are 19 names for 21 keys: the entries of `Title` and `Description`, the last two,
        // stay empty because the list names their keys. A key added to the enum needs its name at
        // the same place here.
        static const std::array<QString, KeyCount> names{
            QStringLiteral("ows_ID"),
            QStringLiteral("ows_UniqueId"),
            QStringLiteral("ows_ContentTypeId"),
            QStringLiteral("ows_FSObjType"),
            QStringLiteral("ows_FileLeafRef"),
            QStringLiteral("ows_LinkFilename"),
            QStringLiteral("ows_Attachments"),
            QStringLiteral("ows__UIVersionString"),
            QStringLiteral("ows_Created"),
            QStringLiteral("ows_Modified"),
            QStringLiteral("ows_Author"),
            QStringLiteral("ows_Editor"),
            QStringLiteral("ows_CheckoutUser"),
            QStringLiteral("ows__ModerationStatus"),
            QStringLiteral("ows__ModerationComments"),
            QStringLiteral("ows_ImageSize"),
            QStringLiteral("Title"),
            QStringLiteral("Description"),
            QStringLiteral("Url"),
        };
        return names;
    }

    static bool sameText(const QString& a, const QString& b)
    {
        return a.size() == b.size() && (a.constData() == b.constData() || a == b);
    }

    std::array<const QString*, KeyCount> _texts{};
    std::array<bool, KeyCount> _present{};
};

/// The person's name in a user value (`Utilities::getUserForField`). The rows of an answer name few people, mostly
/// the same one row after row: the last value read and its name are kept.
class UserName
{
public:
    // The reference holds until the next call with another value, so the caller copies the name at
    // once.
    const std::optional<QString>& of(const QString& value)
    {
        // The kept value starts out empty, so an empty text would answer nothing without being
        // parsed; the constructor passes only non-empty ones.
        if (value != _value) {
            _name = Utilities::getUserForField(value);
            _value = value;
        }
        return _name;
    }

private:
    QString _value;
    std::optional<QString> _name;
};

/// The shortest text that reads back as the same number, with exponents only for very small or large ones.
QString numberText(double value)
{
    // 2.5 is written as "2.5" and 0.000001 without an exponent, while 1e21 becomes "1e+21". Zero
    // is tested separately, since its magnitude lies below the lower bound.
    const double magnitude = std::abs(value);
    if (value == 0 || (magnitude >= 1e-6 && magnitude < 1e21))
        return QString::number(value, 'f', QLocale::FloatingPointShortest);
    return QString::number(value, 'e', QLocale::FloatingPointShortest);
}

} // namespace

// The list tells which keys hold the title and description and how the row is to be judged.
// Without a list only the three element texts are read, and without a map nothing is derived. The
// parameter `attributes` has been moved from by the time the body runs, hence `this->attributes`.
KelvaneItem::KelvaneItem(AttributesPtr attributes, const KelvaneListPtr& list)
    : KelvaneElement(std::move(attributes), list, Unread{})
{
    if (!this->attributes)
        return;
    if (!list) {
        readElementTexts();
        return;
    }

    const QString titleKey = list->getTitleFieldName();
    const auto descriptionKey = list->getDescriptionFieldName();
    // `texts` points into the map, so nothing may change the map until the last of these texts has
    // been used.
    const ItemTexts texts(*this->attributes, titleKey, descriptionKey);
    // As any record: the item's own title and description below take their place where it has them.
    title = texts.copy(ItemTexts::ElementTitle);
    description = texts.copy(ItemTexts::ElementDescription);
    setUrl(texts.copy(ItemTexts::Url));
    ID = texts.copy(ItemTexts::ID);
    if (const QString* unique = texts[ItemTexts::UniqueId])
        uniqueId = Utilities::lookUpText(*unique);
    if (const QString* type = texts[ItemTexts::ContentTypeId])
        contentTypeId = Utilities::lookUpText(*type);
    if (!contentTypeId && list->templateId() == ListTemplateExternal && list->contentTypes
        && !list->contentTypes->isEmpty())
        contentTypeId = list->contentTypes->first()->ID;

    // Where the list names a description field, that field alone counts: if the row holds no text
    // there, a text read from "Description" above is dropped.
    if (descriptionKey)
        description = texts.copy(ItemTexts::Description);

    const QString* objectType = texts[ItemTexts::FSObjType];
    // Only the last letter is tested, so both "1" and a value with the id in front, "7;#1", mean a
    // folder; "7;#0" and a missing value do not.
    isFolder = objectType && objectType->endsWith(u'1');

    // The three kinds share "0x01", which is tested once, letter by letter: only its "x" has a case.
    const QStringView typeId = contentTypeId ? QStringView(*contentTypeId) : QStringView();
    // The size test comes first, as it guards the four reads by index and keeps the length
    // computed below from going negative.
    if (typeId.size() >= 4 && typeId[0] == u'0' && (typeId[1] == u'x' || typeId[1] == u'X') && typeId[2] == u'0'
        && typeId[3] == u'1') {
        // What follows the shared start: "0x010600AB" leaves "0600AB" and marks a contact,
        // "0x01200200" leaves "200200" and marks a discussion. The view borrows the text of
        // `contentTypeId`, which must stay unchanged while it is in use.
        const std::u16string_view kind(typeId.utf16() + 4, size_t(typeId.size() - 4));
        if (kind.starts_with(u"06"))
            isContact = true;
        else if (kind.starts_with(u"05"))
            isLink = true;
        else if (kind.starts_with(u"2002"))
            isDiscussion = true;
    }

    // A folder is titled by its name, "7;#Reports" showing "Reports"; without a name it keeps the
    // text read from "Title" above. Folders of a discussion board take the title field, as items
    // do.
    if (isFolder && list->templateId() != ListTemplateDiscussionBoard) {
        if (const QString* leaf = texts[ItemTexts::FileLeafRef])
            title = afterId(*leaf);
    } else {
        title = texts.copy(ItemTexts::Title);
        if (list->templateId() == ListTemplateLinks && title)
            title = Utilities::formatUrl(*title);
        // Tested after the link has been formatted, so an empty result there falls back to the
        // file name as well.
        if (!isNonEmpty(title))
            title = texts.copy(ItemTexts::LinkFilename);
    }

    const QString* attachmentList = texts[ItemTexts::Attachments];
    // "0" and "1" are the flag of an answer that carries no addresses (a read by ID asks for none).
    if (isNonEmpty(attachmentList) && *attachmentList != u"0" && *attachmentList != u"1") {
        // ";#/a/One.txt;#/a/Two.txt;#" yields two attachments, as the empty parts at both ends are
        // skipped. Each one is titled by the name taken from its address.
        for (const QString& part : attachmentList->split(hashSeparator, Qt::SkipEmptyParts))
            attachments.append(std::make_shared<KelvaneAttachment>(PathEncoding::nameOf(part), part));
    }

    version = texts.copy(ItemTexts::UIVersionString);
    // A date that cannot be read leaves the member as it was, so no invalid moment is stored.
    if (const QString* created = texts[ItemTexts::Created]; isNonEmpty(created)) {
        if (const QDateTime moment = Utilities::stringToDate(*created); moment.isValid())
            createdDate = moment;
    }
    if (const QString* modified = texts[ItemTexts::Modified]; isNonEmpty(modified))
        if (const QDateTime moment = Utilities::stringToDate(*modified); moment.isValid())
            modifiedDate = moment;
    // Authors and editors are kept apart: in rows written by one person and changed by another, a
    // single shared entry would be replaced at every call and never serve the next row.
    thread_local UserName authors;
    thread_local UserName editors;
    if (const QString* author = texts[ItemTexts::Author]; isNonEmpty(author))
        createdByText = authors.of(*author);
    if (const QString* editor = texts[ItemTexts::Editor]; isNonEmpty(editor))
        modifiedByText = editors.of(*editor);

    // Needs `uniqueId`, which is part of the folder's path, to be set already. The status becomes
    // 1 only if the folder exists and holds something. The disk is asked only for items with
    // attachments or in a library, as this runs for each row.
    if (list->templateId() != ListTemplateXMLFormLibrary && (hasAttachments() || list->isLibrary())) {
        const QDir folder(getLocalFolderPath());
        _attachmentsStatus = folder.exists() && !folder.isEmpty() ? 1 : 0;
    }

    checkOutStatus = isNonEmpty(texts[ItemTexts::CheckoutUser]) ? 1 : 0;
    // A status that begins with no number becomes 0, while an empty or missing one leaves the
    // member untouched.
    if (const QString* status = texts[ItemTexts::ModerationStatus]; isNonEmpty(status)) {
        moderationStatus = leadingInteger(*status).value_or(0);
    }
    moderationComments = texts.copy(ItemTexts::ModerationComments);

    // Rewrites the value as width and height, such as "800;#600", with an absent side left empty.
    // Asking `has` covers a value that is no text too. This stands last because the insert may
    // invalidate the pointers in `texts`; other holders of the map see the new value.
    if (texts.has(ItemTexts::ImageSize))
        this->attributes->insert(QStringLiteral("ows_ImageSize"),
                                 attribute(QStringLiteral("ows_ImageWidth")).value_or(QString()) + hashSeparator
                                     + attribute(QStringLiteral("ows_ImageHeight")).value_or(QString()));
}

std::optional<QString> KelvaneItem::createdTextWithHour() const
{
    // Computed at the first call and then kept, so a later change of `createdDate` does not show
    // in the text.
    if (!_createdText)
        _createdText =
            createdDate ? std::optional(Utilities::dateToLongDisplayString(*createdDate, true)) : std::nullopt;
    return *_createdText;
}

std::optional<QString> KelvaneItem::hiddenVersion() const
{
    return attribute(QStringLiteral("ows_owshiddenversion"));
}

std::optional<QString> KelvaneItem::documentName() const
{
    // The name comes out in lower case, because `getItemPath` lowers the path: "docs/Plan.docx"
    // gives "plan.docx". Without a slash the search returns -1 and the whole path is the name.
    const auto path = getItemPath();
    return path ? std::optional(path->mid(path->lastIndexOf(u'/') + 1)) : std::nullopt;
}

std::shared_ptr<KelvaneItem> KelvaneItem::cloneForEdit() const
{
    // The copy gets a map of its own, so edits made through its setters do not reach this item's
    // map. Its constructor derives the members afresh; the parent, the update members and the id
    // are set afterwards, so that this item's values win over the derived ones.
    auto copy = std::make_shared<KelvaneItem>(
        attributes ? std::make_shared<Attributes>(Utilities::cloneDictionary(*attributes)) : nullptr, list());
    copy->parent = parent;
    copy->setUpdateProperties(*this);
    copy->uniqueId = uniqueId;
    return copy;
}

KelvaneAttachmentPtr KelvaneItem::getAttachment(const QString& title) const
{
    // The title must match in letter case too; of several attachments with the same title the
    // first is returned.
    for (const auto& attachment : attachments)
        if (attachment->title == title)
            return attachment;
    return nullptr;
}

QVariant KelvaneItem::getFieldValue(const QString& key) const
{
    return attributes ? attributes->value(key) : QVariant();
}

void KelvaneItem::setText(const QString& key, const QString& text)
{
    // An item built without a map gets one at its first write. Otherwise the text goes into the
    // map that is shared with its other holders.
    if (!attributes)
        attributes = std::make_shared<Attributes>();
    attributes->insert(key, text);
}

QVariant KelvaneItem::getBooleanFieldValue(const QString& key) const
{
    // There are three answers: true, false, and an invalid QVariant for a missing value or any
    // other text, so an unanswered field is not taken for false. A real bool, put there by an
    // editor, is passed on.
    const QVariant value = getFieldValue(key);
    if (value.typeId() == QMetaType::Bool)
        return value;
    if (value.typeId() == QMetaType::QString) {
        if (value.toString() == u"1")
            return true;
        if (value.toString() == u"0")
            return false;
    }
    return {};
}

void KelvaneItem::setBooleanFieldValue(const QString& key, const QVariant& value)
{
    // A value that is no bool writes the empty text, which `getBooleanFieldValue` reads back as
    // unanswered.
    setText(key,
            value.typeId() != QMetaType::Bool ? QString()
                : value.toBool()              ? QStringLiteral("1")
                                              : QStringLiteral("0"));
}

std::optional<KelvaneLookUpValue> KelvaneItem::getLookupFieldValue(const QString& key) const
{
    const auto text = attribute(key);
    if (!isNonEmpty(text))
        return std::nullopt;
    // "3;#Alpha" gives the id "3" and the label "Alpha"; "3" alone gives an id without a label.
    // Splitting a non-empty text yields at least one part, so the first read is within range.
    const QStringList parts = text->split(hashSeparator);
    return KelvaneLookUpValue{parts.at(0), parts.size() > 1 ? std::optional(parts.at(1)) : std::nullopt};
}

void KelvaneItem::setLookupFieldValue(const QString& key, const QVariant& value)
{
    // The separator is written even without a label: "3;#" then reads back with an empty label,
    // not an absent one.
    const auto write = [](const KelvaneLookUpValue& lookup) {
        return lookup.id + hashSeparator + lookup.label.value_or(QString());
    };
    if (value.metaType() == QMetaType::fromType<KelvaneLookUpValue>())
        setText(key, write(value.value<KelvaneLookUpValue>()));
    else if (value.metaType() == QMetaType::fromType<KelvaneLookUpValues>()) {
        // A field for one value keeps the first of several; an empty list clears it.
        const auto values = value.value<KelvaneLookUpValues>();
        setText(key, values.isEmpty() ? QString() : write(values.first()));
    } else
        setText(key, QString());
}

QVariant KelvaneItem::getLookupMultiFieldValue(const QString& key) const
{
    const auto text = attribute(key);
    // A missing text answers an empty QString, not an empty list, so a caller has to test the kind
    // of the result.
    if (!text)
        return QString();
    KelvaneLookUpValues values;
    const QStringList parts = text->split(hashSeparator);
    // Ids and labels alternate: "3;#Alpha;#5;#Beta" has four parts and gives two values. The step
    // stays two when an id is empty, which drops its label with it, and an empty text gives an
    // empty list.
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        if (parts.at(i).isEmpty())
            continue;
        values.append({parts.at(i), i + 1 < parts.size() ? std::optional(parts.at(i + 1)) : std::nullopt});
    }
    return QVariant::fromValue(values);
}

void KelvaneItem::setLookupMultiFieldValue(const QString& key, const QVariant& value)
{
    // Each value writes exactly two parts, an absent label as an empty one, because the reader
    // goes by pairs: 3 without a label and 5 with "Beta" become "3;#;#5;#Beta". Any other kind of
    // value clears the field.
    QStringList parts;
    if (value.metaType() == QMetaType::fromType<KelvaneLookUpValues>())
        for (const auto& lookup : value.value<KelvaneLookUpValues>())
            parts << lookup.id << lookup.label.value_or(QString());
    setText(key, parts.join(hashSeparator));
}

std::optional<KelvaneURL> KelvaneItem::getURLFieldValue(const QString& key) const
{
    const auto text = attribute(key);
    if (!isNonEmpty(text))
        return std::nullopt;
    const auto [address, description] = Utilities::splitUrlValue(*text);
    return KelvaneURL{address, description};
}

void KelvaneItem::setURLFieldValue(const QString& key, const QVariant& value)
{
    // The kind is tested first, since converting a value of another kind would only yield a
    // default link.
    if (value.metaType() != QMetaType::fromType<KelvaneURL>() || value.value<KelvaneURL>().isEmpty())
        return setText(key, QString());
    const auto link = value.value<KelvaneURL>();
    setText(key, link.url.value_or(QString()) + QStringLiteral(", ") + link.title.value_or(QString()));
}

std::optional<QString> KelvaneItem::getChoiceFieldValue(const QString& key) const
{
    auto text = attribute(key);
    return isNonEmpty(text) ? text : std::nullopt;
}

void KelvaneItem::setChoiceFieldValue(const QString& key, const QVariant& value)
{
    setText(key, value.typeId() == QMetaType::QString ? value.toString() : QString());
}

std::optional<QStringList> KelvaneItem::getSelectedChoicesFieldValue(const QString& key) const
{
    const auto text = attribute(key);
    if (!isNonEmpty(text))
        return std::nullopt;
    // ";#Red;#Blue;#" splits into four parts, of which the empty first and last are cut off. With
    // fewer than three parts nothing stands between two separators, so the list is empty; a
    // missing or empty text answers nothing instead.
    const QStringList parts = text->split(hashSeparator);
    return parts.size() < 3 ? QStringList() : parts.mid(1, parts.size() - 2);
}

void KelvaneItem::setSelectedChoicesFieldValue(const QString& key, const QVariant& value)
{
    const QStringList choices = value.typeId() == QMetaType::QStringList ? value.toStringList() : QStringList();
    // The outer separators are required, as the reader drops the first and last parts unseen. No
    // choice is written as the empty text, since joining nothing would leave ";#;#".
    setText(key, choices.isEmpty() ? QString() : hashSeparator + choices.join(hashSeparator) + hashSeparator);
}

std::optional<double> KelvaneItem::getNumberFieldValue(const QString& key) const
{
    const auto text = attribute(key);
    if (!isNonEmpty(text))
        return std::nullopt;
    // The result can be NaN, which `NumberFormater::formatValue` tests for as well, so a value
    // here does not yet prove a number.
    return leadingNumber(*text);
}

void KelvaneItem::setNumberFieldValue(const QString& key, const QVariant& value)
{
    const bool isNumber = value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int
        || value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Float;
    // Texts and other kinds become NaN, so one test below clears the field for them as it does for
    // infinities.
    const double number = isNumber ? value.toDouble() : std::nan("");
    setText(key, std::isfinite(number) ? numberText(number) : QString());
}

std::optional<QDateTime> KelvaneItem::getDateFieldValue(const QString& key, bool dateOnly) const
{
    const auto text = attribute(key);
    if (!isNonEmpty(text))
        return std::nullopt;
    const QDateTime moment = Utilities::stringToDate(*text, dateOnly);
    return moment.isValid() ? std::optional(moment) : std::nullopt;
}

void KelvaneItem::setDateFieldValue(const QString& key, const QVariant& value)
{
    // Only a valid QDateTime is written; a QDate or a text clears the field.
    const QDateTime moment = value.typeId() == QMetaType::QDateTime ? value.toDateTime() : QDateTime();
    setText(key, moment.isValid() ? Utilities::dateToUTCString(moment) : QString());
}

QString KelvaneItem::getLocalFolderPath() const
{
    // The list's folder, then the id, then the hidden version, so another version of the item
    // leads to another folder. An absent or empty part is left out, and an item without a list
    // starts from the root data path.
    QString folder = list() ? list()->getLocalFolderPath() : Utilities::getRootDataPath();
    for (const auto& part : {uniqueId, hiddenVersion()})
        if (isNonEmpty(part))
            folder = Utilities::appendPathComponent(folder, Utilities::safePathComponent(*part));
    return folder;
}

QString KelvaneItem::getFolderPath() const
{
    // The folder attribute is preferred; otherwise the file's path is cut at its last slash, so
    // "7;#Docs/Sub/Plan.docx" gives "docs/sub".
    if (const auto folder = attribute(QStringLiteral("ows_FileDirRef")); isNonEmpty(folder))
        return afterId(*folder).toLower();
    const auto file = attribute(QStringLiteral("ows_FileRef"));
    if (!file)
        return QString();
    const QString path = afterId(*file);
    const qsizetype slash = path.lastIndexOf(u'/');
    // With no slash, or only one at the very start, cutting would leave nothing, so the whole path
    // is kept.
    return (slash <= 0 ? path : path.left(slash)).toLower();
}

std::optional<QString> KelvaneItem::getItemPath() const
{
    // Lowered like the result of `getFolderPath`, so the two can be compared. Addresses are built
    // from `getItemPath2`, which keeps the letter case.
    const auto path = getItemPath2();
    return path ? std::optional(path->toLower()) : std::nullopt;
}

std::optional<QString> KelvaneItem::getItemPath2() const
{
    const auto file = attribute(QStringLiteral("ows_FileRef"));
    return file ? std::optional(afterId(*file)) : std::nullopt;
}

std::optional<QString> KelvaneItem::getDocumentUrl(bool unencoded) const
{
    const auto path = getItemPath2();
    // The list, its web and the site can each be missing. An absolute address then cannot be built
    // and the answer is nothing, whereas `getThumbnailUrl` falls back to a relative one.
    const auto site = list() && list()->web() ? list()->web()->site : nullptr;
    if (!path || !site)
        return std::nullopt;
    return site->baseUrl() + u'/' + (unencoded ? *path : PathEncoding::encodePath(*path));
}

bool KelvaneItem::isWiki() const
{
    return list() && list()->templateId() == ListTemplateWikiPageLibrary;
}

bool KelvaneItem::hasAsociatedContent() const
{
    const auto owner = list();
    return hasAttachments() || isWiki() || (owner && (owner->isLibrary() || owner->isLinkLibrary()));
}

KelvaneContentTypePtr KelvaneItem::getContentType() const
{
    return list() ? list()->getContentType(contentTypeId) : nullptr;
}

std::optional<QString> KelvaneItem::getThumbnailUrl(bool relative, bool big) const
{
    const auto path = getItemPath2();
    if (!path)
        return std::nullopt;
    const QString folder = Utilities::appendPathComponent(Utilities::deleteLastPathComponent(*path),
                                                          big ? QStringLiteral("_w") : QStringLiteral("_t"));
    const QString file = Utilities::getLastPathComponent(*path).value_or(QString());
    // The picture's extension goes into the name, so "Sun.png" and "Sun.gif" in one folder do not
    // share a thumbnail.
    const QString name =
        Utilities::deletePathExtension(file) + u'_' + Utilities::getPathExtension(file) + QStringLiteral(".jpg");
    const auto site = list() && list()->web() ? list()->web()->site : nullptr;
    // Also empty when there is no site, so the result then starts with "/" even if an absolute
    // address was asked for.
    const QString base = relative || !site ? QString() : site->baseUrl();
    return base + u'/' + PathEncoding::encodePath(Utilities::appendPathComponent(folder, name));
}

std::optional<QString> KelvaneItem::getBody() const
{
    return attribute(QStringLiteral("ows_Body"));
}

void KelvaneItem::setUpdateProperties(const KelvaneItem& item)
{
    // `cloneForEdit` relies on this list: an update member added to the class but not here would
    // be lost in the copy.
    updateAttributes = item.updateAttributes;
    updateCommand = item.updateCommand;
    updateDate = item.updateDate;
    updateFolder = item.updateFolder;
    updateMessage = item.updateMessage;
    updateState = item.updateState;
    updateAttempt = item.updateAttempt;
    updateVersion = item.updateVersion;
    updateAttachments = item.updateAttachments;
}

} // namespace kelvane
