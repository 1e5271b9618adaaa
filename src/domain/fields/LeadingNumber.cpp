/*
 * Reads the number at the start of a text and ignores whatever follows it. Both functions walk an
 * index over white space, sign and digits; leadingInteger adds up the digits as it goes, while
 * leadingNumber only finds where the number ends and leaves the conversion to Qt.
 */
#include "domain/fields/LeadingNumber.h"

#include <QString>

#include <limits>

namespace kelvane {
namespace {

// Only the ASCII digits count. QChar::isDigit also accepts those of other scripts, for which
// subtracting '0' would give a wrong digit value.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

qsizetype skipDigits(QStringView text, qsizetype at)
{
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at;
}

qsizetype skipSpaceAndSign(QStringView text, qsizetype at)
{
    while (at < text.size() && text[at].isSpace())
        ++at;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        ++at;
    return at;
}

} // namespace

std::optional<int> leadingInteger(QStringView text)
{
    qsizetype at = 0;
    while (at < text.size() && text[at].isSpace())
        ++at;
    const bool negative = at < text.size() && text[at] == u'-';
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        ++at;
    if (at >= text.size() || !isDigit(text[at]))
        return std::nullopt;

    // The sum is capped at limit + 1 after each digit, so no length of text can overflow it. That
    // cap is 2147483648, the size of the lowest int: "-99999999999" gives -2147483648, and without
    // the sign the result is 2147483647.
    constexpr long long limit = std::numeric_limits<int>::max();
    long long magnitude = 0;
    for (; at < text.size() && isDigit(text[at]); ++at)
        magnitude = std::min(magnitude * 10 + (text[at].unicode() - u'0'), limit + 1);
    if (negative)
        return int(-magnitude);
    return int(std::min(magnitude, limit));
}

double leadingNumber(QStringView text)
{
    const qsizetype start = skipSpaceAndSign(text, 0);
    qsizetype end = skipDigits(text, start);
    bool hasDigits = end > start;
    if (end < text.size() && text[end] == u'.') {
        const qsizetype fractionEnd = skipDigits(text, end + 1);
        // Digits on one side of the point are enough: ".5" is a number, "." alone is not.
        hasDigits = hasDigits || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!hasDigits)
        return std::numeric_limits<double>::quiet_NaN();
    if (end < text.size() && (text[end] == u'e' || text[end] == u'E')) {
        qsizetype exponentStart = end + 1;
        if (exponentStart < text.size() && (text[exponentStart] == u'+' || text[exponentStart] == u'-'))
            ++exponentStart;
        const qsizetype exponentEnd = skipDigits(text, exponentStart);
        // The exponent is taken only when it has digits, so "2em" ends after the 2. Otherwise the
        // conversion below would fail and be taken for a value out of range.
        if (exponentEnd > exponentStart)
            end = exponentEnd;
    }

    // The number is read without regard to the locale, so "1,5" is 1 everywhere.
    const QStringView number = text.first(end).trimmed();
    // Trimming has put the sign first, which the choice of infinity below relies on: "-1e999"
    // becomes minus infinity.
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (ok)
        return value;
    // Only a value out of range fails here; what is too small has already become zero.
    return number.startsWith(u'-') ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
}

} // namespace kelvane
