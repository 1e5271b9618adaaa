/*
 * Converts field values between what clients send, what the model stores and what answers show.
 * accept checks a sent value by its field type and decides to ignore, clear, store or refuse it;
 * render goes the other way. Dates are stored in UTC and numbers in short form, so both directions
 * have to agree on these forms. Lookups are stored with labels taken from the model where the
 * target is found.
 */
#include "server/model/FieldValues.h"

#include "server/model/SiteModel.h"

#include <cmath>

namespace kelvane::standin {
namespace {

const QString invalidNumber = QStringLiteral("0x80020005");

AcceptedValue refuse(const QString& code, const QString& text)
{
    return {.kind = AcceptedValue::Kind::Refuse, .errorCode = code, .errorText = text};
}

AcceptedValue store(const QString& text)
{
    return {.kind = AcceptedValue::Kind::Store, .text = text};
}

bool isNumberType(const QString& type)
{
    return type == u"Number" || type == u"Currency";
}

} // namespace

QString canonicalDate(const QDateTime& moment)
{
    return moment.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
}

FieldValues::FieldValues(const SiteModel& site, const WebModel& web)
    : _site(site)
    , _web(web)
{}

std::optional<QDateTime> FieldValues::readDate(const QString& text, bool dateInUtc) const
{
    const QString trimmed = text.trimmed();
    // A trailing Z settles the zone by itself, whatever dateInUtc says.
    if (trimmed.endsWith(u'Z')) {
        QDateTime moment = QDateTime::fromString(trimmed, Qt::ISODate);
        if (moment.isValid())
            return moment.toUTC();
    }
    for (const QString& format :
         {QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-ddTHH:mm:ss"), QStringLiteral("yyyy-MM-dd")}) {
        QDateTime moment = QDateTime::fromString(trimmed, format);
        if (!moment.isValid())
            continue;
        // setTimeZone keeps the clock reading and only says which zone it belongs to. With the
        // site two hours ahead of UTC, "2024-01-15 10:00:00" becomes 08:00 UTC, or stays 10:00
        // when dateInUtc is set. A date alone means midnight in that zone.
        if (dateInUtc)
            moment.setTimeZone(QTimeZone::utc());
        else
            moment.setTimeZone(_site.timeZone);
        return moment.toUTC();
    }
    return std::nullopt;
}

QString FieldValues::renderDate(const QDateTime& moment, bool dateInUtc) const
{
    if (dateInUtc)
        return canonicalDate(moment);
    // toTimeZone converts the moment, unlike setTimeZone above; the text carries no zone mark, so
    // the reader has to know it is site time.
    return moment.toTimeZone(_site.timeZone).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString FieldValues::renderNumber(double value)
{
    // Fifteen significant digits, as real servers write them: 13.0000000000000, 0.250000000000000.
    const double magnitude = std::abs(value);
    // 13 has two integer digits and so gets 13 decimals. Values below 1 count none and get 15,
    // which also keeps zero away from log10.
    const int integerDigits = magnitude >= 1 ? int(std::floor(std::log10(magnitude))) + 1 : 0;
    // From sixteen integer digits on, the difference would be negative, so the decimals stop at
    // zero.
    return QString::number(value, 'f', std::max(0, 15 - integerDigits));
}

QString FieldValues::render(const FieldDef& field, const QString& stored, bool dateInUtc) const
{
    if (field.type == u"DateTime") {
        // Stored dates are in UTC, so they are read as such whatever the caller wants shown; text
        // that is no date is returned unchanged.
        const auto moment = readDate(stored, true);
        return moment ? renderDate(*moment, dateInUtc) : stored;
    }
    if (isNumberType(field.type))
        return renderNumber(stored.toDouble());
    if (field.type == u"Calculated") {
        // A calculated value carries its result type in front. The prefix, ten characters here and
        // seven for "float;#", is taken off for the conversion and put back; other result types
        // pass through as stored.
        if (stored.startsWith(u"datetime;#")) {
            const auto moment = readDate(stored.mid(10), true);
            return moment ? QStringLiteral("datetime;#") + renderDate(*moment, dateInUtc) : stored;
        }
        if (stored.startsWith(u"float;#"))
            return QStringLiteral("float;#") + renderNumber(stored.mid(7).toDouble());
    }
    return stored;
}

AcceptedValue FieldValues::accept(const FieldDef& field, const QString& sent, bool dateInUtc) const
{
    // Tested before the empty value, so that sending nothing for such a field does not clear it.
    if (field.readOnly || field.type == u"Computed" || field.type == u"Counter" || field.type == u"Calculated")
        return {.kind = AcceptedValue::Kind::Ignore};
    if (sent.isEmpty())
        return {.kind = AcceptedValue::Kind::Clear};

    if (field.type == u"DateTime") {
        const auto moment = readDate(sent, dateInUtc);
        if (!moment)
            return refuse(invalidNumber,
                          QStringLiteral("Invalid date/time value. A date/time field contains invalid "
                                         "data. Please check the value and try again."));
        return store(canonicalDate(*moment));
    }
    if (isNumberType(field.type) || field.type == u"Integer") {
        bool ok = false;
        const double value = sent.trimmed().toDouble(&ok);
        // Integer fields take "2.0" but refuse "2.5".
        if (!ok || (field.type == u"Integer" && value != std::floor(value)))
            return refuse(invalidNumber,
                          QStringLiteral("Invalid number value. A number field contains invalid data. "
                                         "Please check the value and try again."));
        const QString min = field.extraValue(QStringLiteral("Min"));
        const QString max = field.extraValue(QStringLiteral("Max"));
        // Both limits are inclusive and each is optional: with Min 0 and Max 10, 10 is stored and
        // 10.5 refused.
        if ((!min.isEmpty() && value < min.toDouble()) || (!max.isEmpty() && value > max.toDouble()))
            return refuse(invalidNumber,
                          QStringLiteral("The value of the field %1 is out of range.").arg(field.displayName));
        // The short form drops trailing zeros, so "3.50" is stored as "3.5"; render adds the
        // digits again for Number and Currency.
        return store(QString::number(value, 'g', 15));
    }
    if (field.type == u"Boolean" || field.type == u"AllDayEvent") {
        const QString lower = sent.trimmed().toLower();
        if (lower == u"1" || lower == u"true" || lower == u"yes")
            return store(QStringLiteral("1"));
        if (lower == u"0" || lower == u"false" || lower == u"no")
            return store(QStringLiteral("0"));
        return refuse(invalidNumber, QStringLiteral("Invalid Boolean value."));
    }
    if (field.type == u"MultiChoice") {
        // "A;#B" and ";#A;#B;#" are both stored as ";#A;#B;#", and separators with nothing between
        // them clear the field.
        const QStringList choices = sent.split(QStringLiteral(";#"), Qt::SkipEmptyParts);
        return choices.isEmpty()
            ? AcceptedValue{.kind = AcceptedValue::Kind::Clear}
            : store(QStringLiteral(";#") + choices.join(QStringLiteral(";#")) + QStringLiteral(";#"));
    }
    if (field.type == u"Lookup" || field.type == u"User")
        return acceptLookups(field, sent, false);
    if (field.type == u"LookupMulti" || field.type == u"UserMulti")
        return acceptLookups(field, sent, true);
    return store(sent);
}

AcceptedValue FieldValues::acceptLookups(const FieldDef& field, const QString& sent, bool multiple) const
{
    const QStringList parts = sent.split(QStringLiteral(";#"));
    QStringList pairs;
    // Ids and labels alternate, so "3;#Red;#5;#Blue" is read as the ids 3 and 5, each followed by
    // its label.
    for (qsizetype index = 0; index < parts.size(); index += 2) {
        bool ok = false;
        const int id = parts[index].trimmed().toInt(&ok);
        if (!ok)
            return refuse(invalidNumber, QStringLiteral("Invalid lookup value: %1").arg(sent));
        QString label = lookupLabel(field, id);
        // Null means that no target was found; the sent label then stands, so "7" alone is stored
        // as "7;#" and not refused. An empty but non-null label is kept.
        if (label.isNull())
            label = index + 1 < parts.size() ? parts[index + 1] : QString();
        pairs << QString::number(id) + QStringLiteral(";#") + label;
    }
    if (!multiple && pairs.size() > 1)
        return refuse(invalidNumber, QStringLiteral("Only one value is allowed in %1.").arg(field.displayName));
    return store(pairs.join(QStringLiteral(";#")));
}

QString FieldValues::lookupLabel(const FieldDef& field, int id) const
{
    // Matches both User and UserMulti. A person is looked for before a group, so a person wins if
    // both have the id.
    if (field.type.startsWith(u"User")) {
        if (const UserRecord* user = _site.user(id))
            return user->name;
        if (const auto found = std::find_if(_site.groups.begin(), _site.groups.end(),
                                            [id](const GroupRecord& group) { return group.id == id; });
            found != _site.groups.end())
            return found->name;
        return {};
    }
    ListModel* target = _web.list(field.extraValue(QStringLiteral("List")));
    if (!target)
        return {};
    const ItemRecord* item = target->item(id);
    if (!item)
        return {};
    QString showField = field.extraValue(QStringLiteral("ShowField"));
    if (showField.isEmpty())
        showField = QStringLiteral("Title");
    // An item without a value for the shown field is labelled by its leafName.
    return item->values.value(showField, item->leafName);
}

} // namespace kelvane::standin
