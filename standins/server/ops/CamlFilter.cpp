/*
 * Tests one item against the conditions of a Where element by walking the XML recursively. matches
 * joins the top-level conditions, evaluate resolves And, Or and the null tests, and compare
 * handles the operators that need a value. Item values come from the RowWriter as row text, so
 * compare first strips the id prefixes and then picks a numeric, date, boolean or text comparison.
 * A condition that cannot be evaluated ends the walk with a SoapFault.
 */
#include "server/ops/CamlFilter.h"

#include "server/soap/SoapFault.h"
#include "server/util/Xml.h"

namespace kelvane::standin {
namespace {

const QStringList comparisons = {QStringLiteral("Eq"),       QStringLiteral("Neq"),       QStringLiteral("Gt"),
                                 QStringLiteral("Lt"),       QStringLiteral("Geq"),       QStringLiteral("Leq"),
                                 QStringLiteral("Contains"), QStringLiteral("BeginsWith")};

// System fields come as "id;#value" in rows; conditions compare the value.
const QStringList idPrefixed = {QStringLiteral("FileRef"),     QStringLiteral("FileDirRef"),
                                QStringLiteral("FileLeafRef"), QStringLiteral("FSObjType"),
                                QStringLiteral("UniqueId"),    QStringLiteral("BaseName")};

// Unknown fields, unknown operators and a wrong number of parts share this text and code; only the
// reason in parentheses tells them apart.
SoapFault camlFault(const QString& reason)
{
    return {.errorString = QStringLiteral("One or more field types are not installed properly. Go to the list settings "
                                          "page to delete these fields. (%1)")
                               .arg(reason),
            .errorCode = QStringLiteral("0x81020014")};
}

int ordering(double left, double right)
{
    return left < right ? -1 : (left > right ? 1 : 0);
}

} // namespace

// Keeps references only, so the list, the row writer and the field values must outlive the filter.
CamlFilter::CamlFilter(const ListModel& list, const RowWriter& rows, const FieldValues& values)
    : _list(list)
    , _rows(rows)
    , _values(values)
{}

bool CamlFilter::matches(pugi::xml_node where, const ItemRecord& item) const
{
    // Several top-level conditions must all hold, and an empty Where lets every item through. Text
    // and comment nodes are skipped.
    for (pugi::xml_node condition : where.children())
        if (condition.type() == pugi::node_element && !evaluate(condition, item))
            return false;
    return true;
}

bool CamlFilter::evaluate(pugi::xml_node condition, const ItemRecord& item) const
{
    const QString op = localName(condition);
    if (op == u"And" || op == u"Or") {
        std::vector<pugi::xml_node> parts;
        for (pugi::xml_node part : condition.children())
            if (part.type() == pugi::node_element)
                parts.push_back(part);
        if (parts.size() != 2)
            throw camlFault(op + QStringLiteral(" needs two conditions"));
        // Both sides are evaluated before they are joined, so a bad field name in the second
        // raises its fault even when the first already decides the result.
        const bool first = evaluate(parts[0], item);
        const bool second = evaluate(parts[1], item);
        return op == u"And" ? first && second : first || second;
    }
    if (op == u"DateRangesOverlap" || op == u"Membership")
        return true;
    if (op == u"IsNull" || op == u"IsNotNull") {
        const QString name = text(condition.child("FieldRef").attribute("Name").value());
        if (!_list.field(name))
            throw camlFault(name);
        const QString value = _rows.value(item, name);
        // A bare ";#" counts as empty too. Comparing the two booleans serves both operators: an
        // empty value gives true for IsNull and false for IsNotNull.
        return (value.isEmpty() || value == u";#") == (op == u"IsNull");
    }
    if (comparisons.contains(op) || op == u"In")
        return compare(op, condition, item);
    throw camlFault(QStringLiteral("unknown condition ") + op);
}

bool CamlFilter::compare(const QString& op, pugi::xml_node condition, const ItemRecord& item) const
{
    const pugi::xml_node fieldRef = condition.child("FieldRef");
    const QString name = text(fieldRef.attribute("Name").value());
    const FieldDef* field = _list.field(name);
    if (!field)
        throw camlFault(name);
    QString actual = _rows.value(item, name);
    if (idPrefixed.contains(name) && actual.contains(u";#"))
        actual = actual.section(QStringLiteral(";#"), 1);
    const bool byId = text(fieldRef.attribute("LookupId").value()).compare(u"TRUE", Qt::CaseInsensitive) == 0;
    // "11;#Anna Berg" becomes "11" when the FieldRef asks for LookupId, otherwise "Anna Berg".
    if ((field->type == u"Lookup" || field->type == u"User") && !idPrefixed.contains(name) && actual.contains(u";#"))
        actual = byId ? actual.section(QStringLiteral(";#"), 0, 0) : actual.section(QStringLiteral(";#"), 1);

    QStringList wanted;
    if (op == u"In") {
        for (pugi::xml_node value : condition.child("Values").children("Value"))
            wanted << text(value.child_value());
    } else {
        wanted << text(condition.child("Value").child_value());
    }
    const QString type = text(condition.child("Value").attribute("Type").value());

    for (const QString& expected : wanted) {
        if (actual.isNull())
            continue;
        if (op == u"Contains" && actual.contains(expected, Qt::CaseInsensitive))
            return true;
        if (op == u"BeginsWith" && actual.startsWith(expected, Qt::CaseInsensitive))
            return true;
        if (op == u"Contains" || op == u"BeginsWith")
            continue;
        // Zero means equal and the sign gives the direction; the boolean and multiple-choice
        // branches only tell equal (0) from different (1).
        int order = 0;
        if (type == u"Counter" || type == u"Integer" || type == u"Number" || type == u"Currency") {
            // As text, "10" would sort before "9". Text that is no number counts as 0.
            order = ordering(actual.toDouble(), expected.toDouble());
        } else if (type == u"DateTime") {
            const auto left = _values.readDate(actual, true);
            const auto right = _values.readDate(expected, true);
            // A date that cannot be read on either side meets no operator, not even Neq.
            if (!left || !right)
                continue;
            order = ordering(double(left->toSecsSinceEpoch()), double(right->toSecsSinceEpoch()));
        } else if (type == u"Boolean") {
            // Any actual value other than "1" is false, so an empty value equals an expected "0".
            order =
                (actual == u"1") == (expected == u"1" || expected.compare(u"TRUE", Qt::CaseInsensitive) == 0) ? 0 : 1;
        } else if (field->type == u"MultiChoice" && (op == u"Eq" || op == u"Neq")) {
            // Equality here means that the choice is among those selected. The delimiters on both
            // sides keep "Red" from matching inside ";#Dark Red;#".
            order = actual.contains(QStringLiteral(";#") + expected + QStringLiteral(";#")) ? 0 : 1;
        } else {
            order = actual.compare(expected, Qt::CaseInsensitive);
        }
        const bool met = (op == u"Eq" && order == 0) || (op == u"Neq" && order != 0) || (op == u"Gt" && order > 0)
            || (op == u"Lt" && order < 0) || (op == u"Geq" && order >= 0) || (op == u"Leq" && order <= 0)
            || (op == u"In" && order == 0);
        if (met)
            return true;
    }
    // The loop skips a null value, so this line decides for it: it differs from whatever is
    // expected and meets Neq alone.
    return op == u"Neq" && actual.isNull();
}

} // namespace kelvane::standin
