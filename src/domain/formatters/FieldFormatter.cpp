/*
 * Finds the formatter for a field's type text and lets it turn the stored value into display text.
 * The constructor fills the map once; getFormattedValue then looks up the field's type, or the
 * result type of a calculated field. Callers that have the item get the options from optionsFor
 * first and pass them in, since a field alone does not tell whether its item is an all-day event.
 */
#include "domain/formatters/FieldFormatter.h"

#include "domain/fields/KelvaneField.h"
#include "domain/fields/KelvaneFieldTypeDateTime.h"
#include "domain/formatters/DateFormatter.h"
#include "domain/formatters/Formatters.h"
#include "domain/formatters/NumberFormater.h"

namespace kelvane {

FieldFormatter& FieldFormatter::getInstance()
{
    static FieldFormatter formatter;
    return formatter;
}

FieldFormatter::FieldFormatter()
{
    const auto number = std::make_shared<const NumberFormater>();
    const auto multi = std::make_shared<const MultiFormatter>();
    const auto lookup = std::make_shared<const LookupFormatter>();
    const auto url = std::make_shared<const UrlFormatter>();
    const auto boolean = std::make_shared<const BooleanFormatter>();
    const auto modStat = std::make_shared<const ModStatFormatter>();
    const auto computed = std::make_shared<const ComputedFormatter>();
    const auto text = std::make_shared<const DefaultFormatter>();
    const auto date = std::make_shared<const DateFormatter>();

    struct Row
    {
        std::vector<QStringView> types;
        std::shared_ptr<const FormatterBase> formatter;
    };
    // Types in one row share a single formatter object. A type in no row, such as "Note", shows
    // its stored text.
    const Row table[]{
        {{u"Number", u"Currency"}, number},
        {{u"LookupMulti", u"UserMulti", u"MultiChoice", u"Choice"}, multi},
        {{u"User", u"Field", u"File", u"Lookup"}, lookup},
        {{u"URL"}, url},
        {{u"Boolean", u"AllDayEvent", u"Recurrence", u"CrossProjectLink"}, boolean},
        {{u"ModStat"}, modStat},
        {{u"Computed"}, computed},
        {{u"Text"}, text},
        {{u"DateTime"}, date},
    };
    for (const Row& row : table) {
        for (QStringView type : row.types)
            _formatters.insert(type.toString(), row.formatter);
    }
}

const FormatterBase* FieldFormatter::formatterOf(const std::optional<QString>& type) const
{
    // A missing key gives an empty shared pointer and so nullptr. A pointer that is found outlives
    // the temporary it is taken from, because the map keeps its own share.
    return type ? _formatters.value(*type).get() : nullptr;
}

std::optional<QString> FieldFormatter::getFormattedValue(const KelvaneField& field, const std::optional<QString>& value,
                                                         const QVariantMap& options) const
{
    if (field.type == u"Calculated") {
        const FormatterBase* formatter = formatterOf(attributeText(field.attributes, QStringLiteral("ResultType")));
        // formatLookUpValue would turn an absent value into the empty text, so absence is kept
        // apart for the formatter to see. "float;#12.5" is reduced to "12.5".
        const std::optional<QString> reduced =
            value ? std::optional(LookupFormatter::formatLookUpValue(value)) : std::nullopt;
        if (!formatter)
            return reduced.value_or(QString());
        // The formatter gets the calculated field itself, so a check on field.type inside it sees
        // "Calculated" and not the result type.
        return formatter->formatValue(field, reduced, options);
    }
    // A formatter may return nothing, and that is passed on as it is; the stored text is filled in
    // here only when the type has no formatter.
    if (const FormatterBase* formatter = formatterOf(field.type))
        return formatter->formatValue(field, value, options);
    return value.value_or(QString());
}

QVariantMap FieldFormatter::optionsFor(const KelvaneField& field, const KelvaneItem& item)
{
    // The item is asked only for date fields. DateFormatter looks for this key and then both reads
    // and shows the value as a day without a time.
    if (field.type == u"DateTime" && KelvaneFieldTypeDateTime::holdsDayAlone(field, item))
        return {{dayAloneOption, true}};
    return {};
}

} // namespace kelvane
