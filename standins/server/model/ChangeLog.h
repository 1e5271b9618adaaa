#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace kelvane::standin {

enum class ChangeKind {
    Add,
    Update,
    Delete,
    MoveAway,
    Restore,
    Schema,
};

struct Change
{
    qint64 number = 0;
    QString listId;
    ChangeKind kind = ChangeKind::Update;
    int itemId = 0;
    QString uniqueId;
};

/// The changes of a site collection, numbered. A token names a list and the number of the last change it saw.
class ChangeLog
{
public:
    qint64 add(Change change);
    qint64 lastNumber() const { return _next - 1; }
    /// Forgets every change so far: tokens issued before no longer work.
    void truncate();

    QString token(const QString& listId, qint64 number) const;
    /// The change number of a token for the list, or nothing when the token is not one or is from before a truncation.
    std::optional<qint64> readToken(const QString& token, const QString& listId) const;

    /// The changes of the list after the number, in order.
    std::vector<Change> since(const QString& listId, qint64 number) const;

private:
    std::vector<Change> _changes;
    qint64 _next = 1;
    /// Counts truncations; tokens carry it, so that older ones stop working.
    qint64 _epoch = 0;
};

} // namespace kelvane::standin
