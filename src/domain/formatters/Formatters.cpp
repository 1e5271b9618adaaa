/*
 * Holds the simpler formatters, which work on the stored text alone and take no notice of the
 * options. Several of them split the text at the separator, and person labels go through
 * Utilities::personName. An absent value gives the empty text, except for a yes or no, which shows
 * as "no".
 */
#include "domain/formatters/Formatters.h"

#include "base/texts/LocaleResourceBundleLocator.h"
#include "domain/fields/KelvaneField.h"
#include "domain/fields/LeadingNumber.h"
#include "domain/util/Utilities.h"

#include <cmath>

namespace kelvane {
namespace {

const QString separator = QStringLiteral(";#");

QString fileSize(const QString& bytes)
{
    // Adding 0.5 before rounding down rounds halves up: "1536" is 1.5 and shows as "2 kb", while
    // "500" shows as "0 kb".
    const double kilobytes = std::floor(leadingNumber(bytes) / 1024 + 0.5);
    // A text that begins with no number gives not-a-number, which passes through the arithmetic
    // and is caught here, so the text shows as stored.
    if (!std::isfinite(kilobytes))
        return bytes;
    return QString::number(kilobytes, 'f', 0) + QStringLiteral(" kb");
}

QString imageSize(const QString& size)
{
    const QStringList parts = size.split(separator);
    // "800;#600" becomes "800 x 600"; with another number of parts the text stays as it is.
    return parts.size() == 2 ? parts.join(u" x ") : size;
}

} // namespace

std::optional<QString> DefaultFormatter::formatValue(const KelvaneField&, const std::optional<QString>& value,
                                                     const QVariantMap&) const
{
    return value.value_or(QString());
}

QString LookupFormatter::formatLookUpValue(const std::optional<QString>& text)
{
    if (!text)
        return {};
    const QStringList parts = text->split(separator);
    // The second part is the label: "12;#Red" gives "Red", and further parts are dropped. A text
    // without a separator is returned whole and untrimmed.
    return parts.size() > 1 ? parts[1].trimmed() : *text;
}

std::optional<QString> LookupFormatter::formatValue(const KelvaneField& field, const std::optional<QString>& value,
                                                    const QVariantMap&) const
{
    if (!value)
        return QString();
    const QString shown = formatLookUpValue(value);
    return field.type == u"User" ? Utilities::personName(shown) : shown;
}

std::optional<QString> MultiFormatter::formatValue(const KelvaneField& field, const std::optional<QString>& value,
                                                   const QVariantMap&) const
{
    if (!value)
        return QString();
    const QStringList parts = value->split(separator);
    if (parts.size() == 1)
        return *value;

    // Lookup values come as pairs of id and label; choices one by one.
    const qsizetype step = field.type == u"LookupMulti" || field.type == u"UserMulti" ? 2 : 1;
    QString shown;
    // The label is the last part of each step, and the condition leaves out an id at the end that
    // has no label. "1;#Red;#2;#Blue" takes parts 1 and 3 and gives "Red, Blue".
    for (qsizetype i = 0; i + step - 1 < parts.size(); i += step) {
        const QString part =
            field.type == u"UserMulti" ? Utilities::personName(parts[i + step - 1]) : parts[i + step - 1];
        // A list of choices that begins and ends with the separator, such as ";#Red;#Blue;#", has
        // an empty part at each end, which is skipped here.
        if (part.isEmpty() || part == u" ")
            continue;
        shown += part;
        // Looking two parts ahead finds the next pair for lookups. In ";#Red;#Blue;#" it keeps the
        // empty last part from adding a comma after "Blue".
        if (i + 2 < parts.size())
            shown += u", ";
    }
    return shown;
}

std::optional<QString> UrlFormatter::formatValue(const KelvaneField&, const std::optional<QString>& value,
                                                 const QVariantMap&) const
{
    return value ? Utilities::formatUrl(*value) : QString();
}

std::optional<QString> BooleanFormatter::formatValue(const KelvaneField&, const std::optional<QString>& value,
                                                     const QVariantMap&) const
{
    // Only "1" is yes; "0", the empty text and an absent value all show as "no".
    return localized(value == u"1" ? QStringLiteral("yes") : QStringLiteral("no"));
}

std::optional<QString> ModStatFormatter::formatValue(const KelvaneField&, const std::optional<QString>& value,
                                                     const QVariantMap&) const
{
    if (!value)
        return QString();
    // The stored status is part of the text's key, so each status needs a text of that name: "2"
    // looks up "ModificationStatusEnum.2".
    return localized(QStringLiteral("ModificationStatusEnum.") + *value);
}

std::optional<QString> ComputedFormatter::formatValue(const KelvaneField& field, const std::optional<QString>& value,
                                                      const QVariantMap&) const
{
    if (!value)
        return QString();
    // The file size is recognised by its attribute name but the image size by its field name.
    // Other computed fields return nothing, which leaves the stored value to the caller.
    if (field.attributeName == u"ows_FileSizeDisplay")
        return fileSize(*value);
    if (field.name == u"ImageSize")
        return imageSize(*value);
    return std::nullopt;
}

} // namespace kelvane
