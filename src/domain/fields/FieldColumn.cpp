/*
 * Turns a field's settings into a column width and alignment by walking an ordered table of rules.
 * The field and its result type are wrapped in one object of predicates, each rule tests that
 * object, and the first match supplies a width function and an alignment. Narrow rules therefore
 * stand above the broad ones for the same type, and the table ends with a rule that matches
 * everything. A rule may leave the width open, in which case the field's maximum length decides
 * it.
 */
#include "domain/fields/FieldColumn.h"

#include "domain/fields/KelvaneField.h"

#include <algorithm>
#include <array>

namespace kelvane {
namespace {

// Holds references, not copies, so an object must not outlive the field and result type it was
// made from; here it lives for one call.
struct Facts
{
    const KelvaneField& field;
    const std::optional<QString>& resultType;

    bool typeIs(std::initializer_list<QStringView> types) const
    {
        return field.type && std::ranges::find(types, QStringView(*field.type)) != types.end();
    }
    // False without a result type, so a calculated field lacking one falls to the general
    // Calculated rule.
    bool resultIs(std::initializer_list<QStringView> types) const
    {
        return resultType && std::ranges::find(types, QStringView(*resultType)) != types.end();
    }
    bool nameIs(std::initializer_list<QStringView> names) const
    {
        return std::ranges::find(names, QStringView(field.attributeName)) != names.end();
    }
    // Unlike the exact name test, this ignores case and accepts longer names: ows_LinkTitle also
    // covers ows_LinkTitleNoMenu.
    bool nameStartsWith(std::initializer_list<QStringView> prefixes) const
    {
        return std::ranges::any_of(prefixes, [this](QStringView prefix) {
            return field.attributeName.startsWith(prefix, Qt::CaseInsensitive);
        });
    }
    bool dateOnly() const { return field.format == u"DateOnly"; }
};

/// A width of 0 keeps the width that the field's length gives.
struct Rule
{
    bool (*applies)(const Facts&);
    int (*width)(const Facts&);
    QStringView alignment;
};

constexpr int keep = 0;

// The first rule that applies decides.
const std::array rules{
    Rule{[](const Facts& f) {
             return f.typeIs({u"Currency", u"Number"});
         },
         [](const Facts& f) { return f.field.percentage ? 75 : 125; }, u"right"},
    Rule{[](const Facts& f) { return f.typeIs({u"Attachments"}); }, [](const Facts&) { return 44; }, u"center"},
    Rule{[](const Facts& f) { return f.typeIs({u"DateTime"}); },
         [](const Facts& f) { return f.dateOnly() ? 100 : 150; }, u"center"},
    Rule{[](const Facts& f) {
             return f.typeIs({u"Boolean", u"AllDayEvent", u"Recurrence", u"CrossProjectLink"});
         },
         [](const Facts&) { return 50; }, u"center"},
    Rule{[](const Facts& f) {
             // Must precede the bare Calculated rule, which would otherwise take these and
             // left-align a numeric result at the length-based width.
             return f.typeIs({u"Calculated"}) && f.resultIs({u"Currency", u"Number"});
         },
         [](const Facts& f) { return f.field.percentage ? 50 : 125; }, u"right"},
    Rule{[](const Facts& f) { return f.typeIs({u"Calculated"}) && f.resultIs({u"DateTime"}); },
         [](const Facts& f) { return f.dateOnly() ? 100 : 150; }, u"center"},
    Rule{[](const Facts& f) { return f.typeIs({u"Calculated"}) && f.resultIs({u"Boolean"}); },
         [](const Facts&) { return 50; }, u"center"},
    Rule{[](const Facts& f) { return f.typeIs({u"Calculated"}); }, [](const Facts&) { return keep; }, u"left"},
    Rule{[](const Facts& f) {
             return f.typeIs({u"Computed"}) && f.nameIs({u"ows_DocIcon", u"ows_SelectedFlag"});
         },
         [](const Facts&) { return 44; }, u"center"},
    Rule{[](const Facts& f) {
             return f.typeIs({u"Computed"}) && f.nameIs({u"ows_ImageSize", u"ows_FileSizeDisplay"});
         },
         [](const Facts&) { return 125; }, u"right"},
    Rule{[](const Facts& f) {
             return f.typeIs({u"Computed"})
                 && f.nameStartsWith({u"ows_LinkFilename", u"ows_LinkTitle", u"ows_NameOrTitle", u"ows_URL"});
         },
         [](const Facts&) { return keep; }, u"left"},
    Rule{[](const Facts& f) { return f.typeIs({u"Computed"}) && f.nameStartsWith({u"ows_Edit"}); },
         [](const Facts&) { return 50; }, u"center"},
    Rule{[](const Facts& f) { return f.typeIs({u"Computed"}); }, [](const Facts&) { return keep; }, u"center"},
    Rule{[](const Facts& f) { return f.typeIs({u"Counter"}); }, [](const Facts&) { return 100; }, u"center"},
    Rule{[](const Facts& f) { return f.nameIs({u"ows__UIVersionString"}); }, [](const Facts&) { return 100; },
         u"center"},
    Rule{[](const Facts&) { return true; }, [](const Facts&) { return keep; }, u"left"},
};

} // namespace

FieldColumn fieldColumn(const KelvaneField& field, const std::optional<QString>& resultType)
{
    const Facts facts{field, resultType};
    // Dereferencing without an end check relies on the last rule matching every field.
    const Rule& rule = *std::ranges::find_if(rules, [&](const Rule& candidate) { return candidate.applies(facts); });
    const int width = rule.width(facts);
    // With keep, a maximum length of 255 gives 255, 50 gives 100 and 1000 gives 400; fixed widths
    // such as 44 bypass the clamp.
    return {width == keep ? std::clamp(field.maxLength, 100, 400) : width, rule.alignment.toString()};
}

} // namespace kelvane
