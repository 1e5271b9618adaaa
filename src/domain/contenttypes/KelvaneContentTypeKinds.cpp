/*
 * Tells the kinds of content type apart by id prefix and reads the values peculiar to each from an
 * item. The factory tries the static detect() functions in turn and builds the first kind that
 * answers yes; the readers then take the item as an argument and keep nothing between calls. Plain
 * texts come straight from the attributes through value(), while dates, numbers and links go
 * through conversions of the item or field.
 */
#include "domain/contenttypes/KelvaneContentType.h"
#include "domain/fields/KelvaneFieldTypeDateTime.h"
#include "domain/records/KelvaneItem.h"

using namespace Qt::StringLiterals;

namespace kelvane {
namespace {

// A missing id matches no kind. Otherwise the id may go on after the prefix: "0x0108AB" is still a
// task.
bool hasPrefix(const std::optional<QString>& id, QStringView prefix)
{
    return id && id->startsWith(prefix, Qt::CaseInsensitive);
}

/// The date of the list's field of that name, read as a day alone where the field holds one, as its edit form reads
/// it.
std::optional<QDateTime> dateOfField(const KelvaneItem& item, const QString& name)
{
    const KelvaneListPtr list = item.list();
    // Without a list or a field the flag is false, so the value is not cut to a day alone. For
    // "DueDate" the field is sought by that bare name, the value under "ows_DueDate".
    const KelvaneFieldPtr field = list ? list->getField(name) : nullptr;
    return item.getDateFieldValue(u"ows_"_s + name, field && KelvaneFieldTypeDateTime::isDateOnly(*field));
}

} // namespace

bool KelvaneContentTypeContact::detect(const std::optional<QString>& id)
{
    return hasPrefix(id, u"0x0106");
}

QString KelvaneContentTypeContact::className() const
{
    return u"com.quillisk.kelvane.KelvaneContentTypeContact"_s;
}

std::optional<QString> KelvaneContentTypeContact::getFullName(const KelvaneItem& item) const
{
    // A stored full name wins even when it is an empty text, since only its presence is tested.
    if (auto fullName = value(item, u"ows_FullName"_s))
        return fullName;
    const std::optional<QString> first = getFirstName(item);
    const std::optional<QString> last = getLastName(item);
    // First "Ann" and last "Berg" give "Ann Berg"; when one of them is missing the other stands
    // alone, without a stray space.
    if (first && last)
        return *first + u' ' + *last;
    if (first)
        return first;
    if (last)
        return last;
    return item.title;
}

std::optional<QString> KelvaneContentTypeContact::getFirstName(const KelvaneItem& item) const
{
    return value(item, u"ows_FirstName"_s);
}

std::optional<QString> KelvaneContentTypeContact::getLastName(const KelvaneItem& item) const
{
    return value(item, u"ows_LastName"_s);
}

std::optional<QString> KelvaneContentTypeContact::getCompany(const KelvaneItem& item) const
{
    return value(item, u"ows_Company"_s);
}

std::optional<QString> KelvaneContentTypeContact::getJobTitle(const KelvaneItem& item) const
{
    return value(item, u"ows_JobTitle"_s);
}

std::optional<QString> KelvaneContentTypeContact::getWorkPhone(const KelvaneItem& item) const
{
    return value(item, u"ows_WorkPhone"_s);
}

std::optional<QString> KelvaneContentTypeContact::getEmail(const KelvaneItem& item) const
{
    return value(item, u"ows_Email"_s);
}

std::optional<QString> KelvaneContentTypeContact::getMobilePhone(const KelvaneItem& item) const
{
    return value(item, u"ows_CellPhone"_s);
}

std::optional<KelvaneURL> KelvaneContentTypeContact::getContactPicture(const KelvaneItem& item) const
{
    // The picture is looked for among the fields of the item's own content type, not of this one.
    const KelvaneListPtr list = item.list();
    const KelvaneContentTypePtr own = list ? list->getContentType(item.contentTypeId) : nullptr;
    if (!own)
        return std::nullopt;
    for (const QString& key : {u"ows_Picture"_s, u"ows_Photo"_s, u"ows_Foto"_s}) {
        // A key without a field in the content type is skipped even if the item carries a value
        // for it.
        if (!own->getField(key))
            continue;
        // A field whose value gives no link does not end the search; the next key in the order
        // gets its turn.
        if (auto picture = item.getURLFieldValue(key))
            return picture;
    }
    return std::nullopt;
}

bool KelvaneContentTypePicture::detect(const std::optional<QString>& id)
{
    // Two digits longer than the other prefixes: a plain "0x0101" id does not match and gets the
    // base class.
    return hasPrefix(id, u"0x010102");
}

QString KelvaneContentTypePicture::className() const
{
    return u"com.quillisk.kelvane.KelvaneContentTypePicture"_s;
}

bool KelvaneContentTypeTask::detect(const std::optional<QString>& id)
{
    return hasPrefix(id, u"0x0108");
}

QString KelvaneContentTypeTask::className() const
{
    return u"com.quillisk.kelvane.KelvaneContentTypeTask"_s;
}

std::optional<QString> KelvaneContentTypeTask::getStatus(const KelvaneItem& item) const
{
    return value(item, u"ows_Status"_s);
}

QVariant KelvaneContentTypeTask::getPercentComplete(const KelvaneItem& item) const
{
    const KelvaneListPtr list = item.list();
    // Sought on the list, not among this type's own fields, and by the bare name without "ows_".
    const KelvaneFieldPtr field = list ? list->getField(u"PercentComplete"_s) : nullptr;
    return field ? field->getValue(item) : QVariant();
}

std::optional<QString> KelvaneContentTypeTask::getPriority(const KelvaneItem& item) const
{
    return value(item, u"ows_Priority"_s);
}

std::optional<QString> KelvaneContentTypeTask::getAssignment(const KelvaneItem& item) const
{
    return value(item, u"ows_AssignedTo"_s);
}

std::optional<QDateTime> KelvaneContentTypeTask::getDueDate(const KelvaneItem& item) const
{
    return dateOfField(item, u"DueDate"_s);
}

std::optional<QDateTime> KelvaneContentTypeTask::getStartDate(const KelvaneItem& item) const
{
    return dateOfField(item, u"StartDate"_s);
}

// An id under "0x0103" does not begin with the task prefix, so issues need their own test although
// they inherit the task readers.
bool KelvaneContentTypeIssue::detect(const std::optional<QString>& id)
{
    return hasPrefix(id, u"0x0103");
}

QString KelvaneContentTypeIssue::className() const
{
    return u"com.quillisk.kelvane.KelvaneContentTypeIssue"_s;
}

bool KelvaneContentTypeEvent::detect(const std::optional<QString>& id)
{
    return hasPrefix(id, u"0x0102");
}

QString KelvaneContentTypeEvent::className() const
{
    return u"com.quillisk.kelvane.KelvaneContentTypeEvent"_s;
}

std::optional<QString> KelvaneContentTypeEvent::getLocation(const KelvaneItem& item) const
{
    return value(item, u"ows_Location"_s);
}

std::optional<QDateTime> KelvaneContentTypeEvent::getDate(const KelvaneItem& item) const
{
    // The item's own all-day flag, not the format of a list field, decides whether the date is
    // read as a day alone.
    return item.getDateFieldValue(u"ows_EventDate"_s, isAllDay(item));
}

bool KelvaneContentTypeEvent::isAllDay(const KelvaneItem& item) const
{
    const QVariant allDay = item.getBooleanFieldValue(u"ows_fAllDayEvent"_s);
    // The type is tested first because toBool() would also turn a text such as "1" into true; a
    // value that is no boolean counts as not all day.
    return allDay.typeId() == QMetaType::Bool && allDay.toBool();
}

bool KelvaneContentTypePost::detect(const std::optional<QString>& id)
{
    return hasPrefix(id, u"0x0110");
}

QString KelvaneContentTypePost::className() const
{
    return u"com.quillisk.kelvane.KelvaneContentTypePost"_s;
}

std::optional<double> KelvaneContentTypePost::getNumComments(const KelvaneItem& item) const
{
    return item.getNumberFieldValue(u"ows_NumComments"_s);
}

std::optional<QString> KelvaneContentTypePost::getBody(const KelvaneItem& item) const
{
    return value(item, u"ows_Body"_s);
}

bool KelvaneContentTypeMessage::detect(const std::optional<QString>& id)
{
    return hasPrefix(id, u"0x0107");
}

QString KelvaneContentTypeMessage::className() const
{
    return u"com.quillisk.kelvane.KelvaneContentTypeMessage"_s;
}

std::optional<QString> KelvaneContentTypeMessage::getMessage(const KelvaneItem& item) const
{
    // Goes through the item's getBody(), unlike a post, which reads "ows_Body" directly.
    return item.getBody();
}

std::optional<QString> KelvaneContentTypeMessage::getAuthor(const KelvaneItem& item) const
{
    return item.createdByText;
}

} // namespace kelvane
