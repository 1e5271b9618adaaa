#include "store/tables/RowOrder.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>

using namespace Qt::StringLiterals;

namespace kelvane {
namespace {

/// SQLite's order of the kinds of values.
enum class Rank : quint8 {
    Null,
    Number,
    Text,
    Blob,
};

/// One value of a row, its bytes in the arena of all the rows' texts.
struct Value
{
    Rank rank = Rank::Null;
    bool whole = true;
    /// The bytes hold a NUL, before which NOCASE stops comparing.
    bool holdsNul = false;
    qint64 integer = 0;
    double real = 0;
    /// The first eight bytes, folded for NOCASE, as one number: where two differ, they order their texts.
    quint64 prefix = 0;
    qsizetype offset = 0;
    qsizetype size = 0;
};

char folded(char byte)
{
    return byte >= 'A' && byte <= 'Z' ? char(byte - 'A' + 'a') : byte;
}

template<typename T>
int compareOf(T a, T b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

/// A whole number against a real one, exactly, as SQLite does.
int compareWholeToReal(qint64 whole, double real)
{
    if (real < -9223372036854775808.0)
        return 1;
    if (real >= 9223372036854775808.0)
        return -1;
    if (const int truncated = compareOf(whole, qint64(real)); truncated != 0)
        return truncated;
    return compareOf(double(whole), real);
}

int compareNumbers(const Value& a, const Value& b)
{
    if (a.whole && b.whole)
        return compareOf(a.integer, b.integer);
    if (!a.whole && !b.whole)
        return compareOf(a.real, b.real);
    return a.whole ? compareWholeToReal(a.integer, b.real) : -compareWholeToReal(b.integer, a.real);
}

int compareBytes(const char* a, qsizetype aSize, const char* b, qsizetype bSize)
{
    const qsizetype common = std::min(aSize, bSize);
    if (common > 0)
        if (const int order = std::memcmp(a, b, size_t(common)); order != 0)
            return order;
    return compareOf(aSize, bSize);
}

/// SQLite's NOCASE on bytes folded already: it stops at a NUL of the first text, and texts equal so far compare
/// by length.
int compareNoCaseWithNul(const char* a, qsizetype aSize, const char* b, qsizetype bSize)
{
    const qsizetype common = std::min(aSize, bSize);
    for (qsizetype i = 0; i < common; ++i) {
        const auto left = quint8(a[i]);
        const auto right = quint8(b[i]);
        if (left == 0 || left != right) {
            if (const int order = int(left) - int(right); order != 0)
                return order;
            break;
        }
    }
    return compareOf(aSize, bSize);
}

int compareValues(const Value& a, const Value& b, bool noCase, const QByteArray& arena)
{
    if (a.rank != b.rank)
        return compareOf(a.rank, b.rank);
    switch (a.rank) {
    case Rank::Null:
        return 0;
    case Rank::Number:
        return compareNumbers(a, b);
    case Rank::Text:
    case Rank::Blob:
        break;
    }
    // Eight bytes with zeros after the end order two texts wherever they differ, also when one ends there.
    if (a.prefix != b.prefix && !(noCase && a.rank == Rank::Text && (a.holdsNul || b.holdsNul)))
        return compareOf(a.prefix, b.prefix);
    const char* left = arena.constData() + a.offset;
    const char* right = arena.constData() + b.offset;
    if (noCase && a.rank == Rank::Text && (a.holdsNul || b.holdsNul))
        return compareNoCaseWithNul(left, a.size, right, b.size);
    return compareBytes(left, a.size, right, b.size);
}

Value valueOf(const SqlStatement& rows, int column, bool noCase, QByteArray& arena)
{
    Value value;
    switch (rows.type(column)) {
    case SqlStatement::Type::Null:
        return value;
    case SqlStatement::Type::Integer:
        value.rank = Rank::Number;
        value.integer = rows.integer(column);
        return value;
    case SqlStatement::Type::Real:
        value.rank = Rank::Number;
        value.whole = false;
        value.real = rows.real(column);
        return value;
    case SqlStatement::Type::Text:
        value.rank = Rank::Text;
        break;
    case SqlStatement::Type::Blob:
        value.rank = Rank::Blob;
        break;
    }
    const QByteArrayView bytes = rows.bytes(column);
    value.offset = arena.size();
    value.size = bytes.size();
    arena.append(bytes);
    char* stored = arena.data() + value.offset;
    if (noCase && value.rank == Rank::Text)
        std::transform(stored, stored + value.size, stored, folded);
    value.holdsNul = std::memchr(stored, 0, size_t(value.size)) != nullptr;
    for (qsizetype i = 0; i < 8; ++i)
        value.prefix = (value.prefix << 8) | (i < value.size ? quint8(stored[i]) : 0);
    return value;
}

/// The leading bytes of a row's order, so that most comparisons read two keys that lie side by side and no more: each
/// term's rank, then its number or its bytes, in a form whose byte order is the term's order (turned round for a
/// descending term). Where a value cannot be put so, the key ends there; rows whose keys agree as far as both go
/// are compared value by value.
struct Key
{
    static constexpr int capacity = 24;
    /// The bytes, eight to a word with the first in the highest place, so that words compare as the bytes do.
    std::array<quint64, capacity / 8> words{};
    quint8 size = 0;
    /// The key holds the whole order of the row's terms.
    bool whole = true;
    qint32 row = 0;

    bool put(quint8 byte)
    {
        if (size == capacity)
            return false;
        words[size / 8] |= quint64(byte) << (56 - 8 * (size % 8));
        ++size;
        return true;
    }

    /// Turns the bytes from the start on round, for a descending term.
    void invertFrom(quint8 start)
    {
        for (quint8 i = start; i < size; ++i)
            words[i / 8] ^= quint64(0xff) << (56 - 8 * (i % 8));
    }
};
static_assert(sizeof(Key) == 32);

/// Less than 0 when the first key orders first, more when the second does, 0 when both are whole and equal, and
/// nothing when they agree as far as the shorter goes.
std::optional<int> compareKeys(const Key& a, const Key& b)
{
    const int common = std::min(a.size, b.size);
    for (size_t word = 0; word < a.words.size(); ++word) {
        const quint64 differ = a.words[word] ^ b.words[word];
        if (differ == 0)
            continue;
        // Bytes past the shorter key's end say nothing unless both keys are whole.
        if (int(word) * 8 + std::countl_zero(differ) / 8 >= common && !(a.whole && b.whole))
            return std::nullopt;
        return a.words[word] < b.words[word] ? -1 : 1;
    }
    if (a.whole && b.whole)
        return 0;
    return std::nullopt;
}

/// Doubles as bytes in their order, -0 as 0 since they are equal.
quint64 orderedBits(double number)
{
    const auto bits = std::bit_cast<quint64>(number == 0 ? 0.0 : number);
    return (bits >> 63) != 0 ? ~bits : bits | (quint64(1) << 63);
}

void putTerm(Key& key, const Value& value, bool noCase, const QByteArray& arena)
{
    if (!key.put(quint8(int(value.rank) + 1))) {
        key.whole = false;
        return;
    }
    if (value.rank == Rank::Null)
        return;
    if (value.rank == Rank::Number) {
        // A whole number that a double cannot hold exactly would tie with its neighbours.
        const double number = value.whole ? double(value.integer) : value.real;
        if (value.whole
            && (number >= 9223372036854775808.0 || number < -9223372036854775808.0
                || qint64(number) != value.integer)) {
            key.whole = false;
            return;
        }
        const quint64 bits = orderedBits(number);
        for (int shift = 56; shift >= 0; shift -= 8)
            if (!key.put(quint8(bits >> shift))) {
                key.whole = false;
                return;
            }
        return;
    }
    // NOCASE stops at a NUL, which no byte form can follow.
    if (noCase && value.rank == Rank::Text && value.holdsNul) {
        key.whole = false;
        return;
    }
    // A zero byte goes as 0 1 and the end as 0 0, so that a text comes before the longer ones it begins.
    const char* bytes = arena.constData() + value.offset;
    for (qsizetype i = 0; i < value.size; ++i) {
        const auto byte = quint8(bytes[i]);
        if (!key.put(byte) || (byte == 0 && !key.put(1))) {
            key.whole = false;
            return;
        }
    }
    if (!key.put(0) || !key.put(0))
        key.whole = false;
}

} // namespace

RowOrder::RowOrder(std::vector<SortTerm> terms)
    : _terms(std::move(terms))
{}

QString RowOrder::columns(const QString& rowId) const
{
    QStringList columns{rowId};
    for (const SortTerm& term : _terms)
        columns << term.expression;
    return columns.join(u", "_s);
}

QString RowOrder::orderBy(const QString& rowId) const
{
    QStringList terms;
    for (const SortTerm& term : _terms)
        terms << term.expression + (term.noCase ? u" COLLATE NOCASE"_s : QString())
                + (term.ascending ? u" ASC"_s : u" DESC"_s);
    terms << rowId + u" ASC"_s;
    return terms.join(u", "_s);
}

struct OrderedRows::Rows
{
    std::vector<SortTerm> terms;
    QList<qint64> ids;
    std::vector<Value> values;
    QByteArray arena;
    std::vector<Key> keys;
    /// The keys before this one are in their places.
    qsizetype placed = 0;

    int compareRows(qsizetype a, qsizetype b) const
    {
        const auto termCount = qsizetype(terms.size());
        for (qsizetype term = 0; term < termCount; ++term) {
            const SortTerm& sort = terms[size_t(term)];
            const int found = compareValues(values[size_t(a * termCount + term)], values[size_t(b * termCount + term)],
                                            sort.noCase, arena);
            if (found != 0)
                return sort.ascending ? found : -found;
        }
        return compareOf(ids[a], ids[b]);
    }

    bool before(const Key& a, const Key& b) const
    {
        if (const std::optional<int> found = compareKeys(a, b))
            return *found != 0 ? *found < 0 : ids[a.row] < ids[b.row];
        return compareRows(a.row, b.row) < 0;
    }

    void place(qsizetype end)
    {
        if (end <= placed)
            return;
        const auto order = [this](const Key& a, const Key& b) { return before(a, b); };
        // A first page of a long list needs the least rows alone; the first page after it sorts the rest.
        if (placed == 0 && end * 8 < qsizetype(keys.size())) {
            std::nth_element(keys.begin(), keys.begin() + end, keys.end(), order);
            std::sort(keys.begin(), keys.begin() + end, order);
            placed = end;
            return;
        }
        std::sort(keys.begin() + placed, keys.end(), order);
        placed = qsizetype(keys.size());
        values = {};
        arena = {};
    }
};

OrderedRows::OrderedRows() = default;
OrderedRows::OrderedRows(OrderedRows&&) noexcept = default;
OrderedRows& OrderedRows::operator=(OrderedRows&&) noexcept = default;
OrderedRows::~OrderedRows() = default;

qsizetype OrderedRows::size() const
{
    return _rows ? _rows->ids.size() : 0;
}

QList<qint64> OrderedRows::range(qsizetype first, qsizetype count)
{
    QList<qint64> ids;
    if (!_rows)
        return ids;
    first = std::clamp<qsizetype>(first, 0, size());
    const qsizetype end = first + std::clamp<qsizetype>(count, 0, size() - first);
    _rows->place(end);
    ids.reserve(end - first);
    for (qsizetype i = first; i < end; ++i)
        ids.append(_rows->ids[_rows->keys[size_t(i)].row]);
    return ids;
}

OrderedRows RowOrder::read(SqlStatement& rows) const
{
    OrderedRows ordered;
    ordered._rows = std::make_unique<OrderedRows::Rows>();
    OrderedRows::Rows& read = *ordered._rows;
    read.terms = _terms;
    const auto termCount = qsizetype(_terms.size());
    while (rows.next()) {
        read.ids.append(rows.integer(0));
        for (qsizetype term = 0; term < termCount; ++term)
            read.values.push_back(valueOf(rows, int(term) + 1, _terms[size_t(term)].noCase, read.arena));
    }

    // Each row's key is built from its values alone, a term at a time, until one does not fit.
    read.keys.resize(size_t(read.ids.size()));
    for (qsizetype row = 0; row < read.ids.size(); ++row) {
        Key& key = read.keys[size_t(row)];
        key.row = qint32(row);
        for (qsizetype term = 0; term < termCount && key.whole; ++term) {
            const quint8 start = key.size;
            putTerm(key, read.values[size_t(row * termCount + term)], _terms[size_t(term)].noCase, read.arena);
            if (!_terms[size_t(term)].ascending)
                key.invertFrom(start);
        }
    }
    return ordered;
}

} // namespace kelvane
