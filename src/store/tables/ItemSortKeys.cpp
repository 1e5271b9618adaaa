#include "store/tables/ItemSortKeys.h"

#include "domain/fields/KelvaneField.h"
#include "domain/fields/KelvaneFieldTypeDateTime.h"
#include "domain/util/Utilities.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace kelvane {
namespace {

const QString separator = u";#"_s;
const std::array<QString, ItemSortKeys::count> keyColumns{u"order1"_s, u"order2"_s, u"order3"_s, u"order4"_s,
                                                          u"order5"_s};

/// The field of a sort entry, "1;#Title": the part after the first ";#".
QString fieldNameOf(const QString& entry)
{
    const qsizetype at = entry.indexOf(separator);
    return at < 0 ? entry : entry.mid(at + 2);
}

bool isAscending(const QString& entry)
{
    return entry.section(separator, 0, 0) == u"1";
}

/// Types whose stored value is an id and a label, or a result type and a value: the key is what follows ";#".
bool keepsLabel(const QString& type)
{
    static const QSet<QString> types{u"File"_s, u"Lookup"_s,    u"LookupMulti"_s,
                                     u"User"_s, u"UserMulti"_s, u"Calculated"_s};
    return types.contains(type);
}

QString afterSeparator(const QString& value)
{
    const qsizetype at = value.indexOf(separator);
    return at < 0 ? value : value.mid(at + 2);
}

bool holdsDates(const KelvaneField& field)
{
    const QString type = field.type.value_or(QString());
    return type == u"DateTime"
        || (type == u"Calculated" && attributeText(field.attributes, u"ResultType"_s) == u"DateTime");
}

/// A date by the day shown for a day alone, "2014-09-04", else by its moment in UTC, so that the server's UTC and
/// local forms sort together. A text that is no date keeps its place as text.
QString dateKey(const KelvaneField& field, const QString& text)
{
    const bool dateOnly = KelvaneFieldTypeDateTime::isDateOnly(field);
    const QDateTime moment = Utilities::stringToDate(text, dateOnly);
    if (!moment.isValid())
        return text;
    return dateOnly ? moment.date().toString(Qt::ISODate) : Utilities::dateToUTCString(moment);
}

} // namespace

bool ItemSortKeys::isNumeric(const KelvaneField& field)
{
    static const QSet<QString> numberTypes{u"Number"_s, u"Currency"_s, u"Counter"_s, u"Integer"_s};
    const QString type = field.type.value_or(QString());
    if (numberTypes.contains(type))
        return true;
    if (type != u"Calculated")
        return false;
    const auto result = attributeText(field.attributes, u"ResultType"_s);
    return result && numberTypes.contains(*result);
}

ItemSortKeys::Keys ItemSortKeys::of(const KelvaneItem& item, const KelvaneList& list)
{
    Keys keys;
    const auto view = list.syncData->syncView ? list.getView(*list.syncData->syncView) : nullptr;
    if (!view || !view->orderBy)
        return keys;
    for (int i = 0; i < count && i < view->orderBy->size(); ++i) {
        const QString name = fieldNameOf(view->orderBy->at(i));
        const auto field = list.getField(name);
        if (!field)
            continue;
        const QVariant value = item.getFieldValue(u"ows_"_s + name);
        if (!value.isValid() || value.isNull())
            continue;
        const QString text = value.toString();
        const QString type = field->type.value_or(QString());
        const QString kept = !keepsLabel(type)        ? text
            : type == u"User" || type == u"UserMulti" ? Utilities::personName(afterSeparator(text))
                                                      : afterSeparator(text);
        keys[i] = holdsDates(*field) ? dateKey(*field, kept) : kept;
    }
    return keys;
}

std::vector<SortTerm> ItemSortKeys::terms(const KelvaneList& list, const KelvaneView* view)
{
    std::vector<SortTerm> terms{{.expression = u"isFolder"_s, .noCase = false, .ascending = false}};
    if (view && view->orderBy) {
        for (int i = 0; i < count && i < view->orderBy->size(); ++i) {
            const QString& entry = view->orderBy->at(i);
            const auto field = list.getField(fieldNameOf(entry));
            const QString& column = keyColumns.at(i);
            // Adding 0 reads the number that the text begins with, 0 when it begins with none.
            if (field && isNumeric(*field))
                terms.push_back(
                    {.expression = u"(%1 + 0)"_s.arg(column), .noCase = false, .ascending = isAscending(entry)});
            else
                terms.push_back({.expression = column, .noCase = true, .ascending = isAscending(entry)});
        }
    }
    return terms;
}

} // namespace kelvane
