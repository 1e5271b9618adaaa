#pragma once

#include "server/model/Records.h"

#include <QDateTime>
#include <QTimeZone>

#include <optional>

namespace kelvane::standin {

class SiteModel;
class WebModel;

/// The outcome of accepting one value: the canonical text, a value to drop, or an error for the Result.
struct AcceptedValue
{
    enum class Kind {
        Store,
        Clear,
        Ignore,
        Refuse,
    };
    Kind kind = Kind::Store;
    QString text;
    QString errorCode;
    QString errorText;
};

/// How values travel: what a client sends is made canonical, and a canonical value is written the way
/// real servers write it into rows.
class FieldValues
{
public:
    FieldValues(const SiteModel& site, const WebModel& web);

    /// A value that a client sends for the field. Dates without a zone are UTC when dateInUtc holds,
    /// else the server's local time.
    AcceptedValue accept(const FieldDef& field, const QString& sent, bool dateInUtc) const;

    /// The row text of a canonical value.
    QString render(const FieldDef& field, const QString& stored, bool dateInUtc) const;

    QString renderDate(const QDateTime& moment, bool dateInUtc) const;
    static QString renderNumber(double value);
    std::optional<QDateTime> readDate(const QString& text, bool dateInUtc) const;

private:
    QString lookupLabel(const FieldDef& field, int id) const;
    AcceptedValue acceptLookups(const FieldDef& field, const QString& sent, bool multiple) const;

    const SiteModel& _site;
    const WebModel& _web;
};

QString canonicalDate(const QDateTime& moment);

} // namespace kelvane::standin
