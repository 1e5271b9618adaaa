/*
 * Numbers changes across all lists and turns a position in that sequence into a token and back. A
 * client's token goes through readToken, and the number it yields goes to since for what followed.
 */
#include "server/model/ChangeLog.h"

#include <QStringList>

namespace kelvane::standin {
namespace {

// A fixed moment in .NET ticks: tokens of real servers carry one.
constexpr qint64 tokenTicks = 635464236829100000;

QString bare(const QString& guid)
{
    QString text = guid;
    text.remove(u'{');
    text.remove(u'}');
    return text.toLower();
}

} // namespace

qint64 ChangeLog::add(Change change)
{
    // Any number the caller set is overwritten. Counting starts at 1 and goes on after a
    // truncation, so no number is given twice.
    change.number = _next++;
    _changes.push_back(change);
    return change.number;
}

void ChangeLog::truncate()
{
    _changes.clear();
    ++_epoch;
}

QString ChangeLog::token(const QString& listId, qint64 number) const
{
    return QStringLiteral("1;3;%1;%2;%3").arg(bare(listId)).arg(tokenTicks + _epoch).arg(number);
}

std::optional<qint64> ChangeLog::readToken(const QString& token, const QString& listId) const
{
    const QStringList parts = token.split(u';');
    if (parts.size() != 5 || parts[0] != u"1" || parts[1] != u"3" || parts[2] != bare(listId))
        return std::nullopt;
    bool ok = false;
    const qint64 number = parts[4].toLongLong(&ok);
    // A token from before a truncation carries a smaller tick value and fails here, as does a
    // number not yet given out.
    if (!ok || parts[3] != QString::number(tokenTicks + _epoch) || number > lastNumber())
        return std::nullopt;
    return number;
}

std::vector<Change> ChangeLog::since(const QString& listId, qint64 number) const
{
    std::vector<Change> result;
    // The number itself is excluded: of changes 3, 5 and 8, asking after 5 returns only 8.
    for (const Change& change : _changes)
        if (change.number > number && change.listId == listId)
            result.push_back(change);
    return result;
}

} // namespace kelvane::standin
