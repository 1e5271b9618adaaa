#pragma once

#include <QStringView>

#include <optional>

namespace kelvane {

/// The integer that a text begins with, after leading white space and an optional sign: "12px" gives 12. Nothing
/// when it begins with no digit. Values beyond the range of int are held at its ends.
std::optional<int> leadingInteger(QStringView text);

/// The decimal number that a text begins with, after leading white space: sign, digits, a point and an exponent, as
/// the server writes numbers ("13.0000000000000", "1.5E-3 kb"). Not-a-number when it begins with none; a number too
/// large for a double is infinite.
double leadingNumber(QStringView text);

} // namespace kelvane
