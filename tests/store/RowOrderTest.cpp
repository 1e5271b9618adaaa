// The order that the store puts rows in itself, held against the order SQLite's ORDER BY gives the same rows.

#include "store/tables/RowOrder.h"

#include "store/sql/SqlConnection.h"
#include "support/TestScope.h"

#include <gmock/gmock.h>

#include <variant>

using namespace Qt::StringLiterals;

namespace kelvane {
namespace {

struct Blob
{
    QByteArray bytes;
};
using Cell = std::variant<std::monostate, qint64, double, QString, Blob>;

/// Values of every kind SQLite keeps, chosen to meet where orders tend to part: case, NUL bytes, texts that begin
/// others, texts alike in their first 24 bytes, whole and real numbers that are equal or that a double cannot tell
/// apart, negative zero, and ties.
const std::vector<Cell> values{
    std::monostate(),
    qint64(0),
    qint64(-1),
    qint64(9007199254740993),
    qint64(9007199254740992),
    9007199254740992.0,
    qint64(std::numeric_limits<qint64>::max()),
    qint64(std::numeric_limits<qint64>::min()),
    9.3e18,
    -9.3e18,
    -0.0,
    0.0,
    2.5,
    qint64(2),
    u""_s,
    u"a"_s,
    u"A"_s,
    u"ab"_s,
    u"aB"_s,
    u"abc"_s,
    u"a\0b"_s,
    QString(u"a\0"_s),
    QString(u"a\0c"_s),
    u"Task 01234"_s,
    u"task 01234"_s,
    u"Task 01235"_s,
    u"a long title that is alike for more than twenty-four bytes: one"_s,
    u"a long title that is alike for more than twenty-four bytes: One"_s,
    u"A LONG TITLE THAT IS ALIKE FOR MORE THAN TWENTY-FOUR BYTES"_s,
    u"émile"_s,
    u"Émile"_s,
    u"zeta"_s,
    u"10"_s,
    u"9 Low"_s,
    Blob{QByteArray("a", 1)},
    Blob{QByteArray("", 0)},
    Blob{QByteArray("a\0", 2)},
};

class RowOrderTest : public testing::Test
{
protected:
    RowOrderTest()
        : _connection(
            SqlConnection::open(_scope.path(u"order.sqlite3"_s), QByteArray(16, 'k'), SqlConnection::Mode::Create))
    {
        _connection->execute(u"CREATE TABLE Rows (serial INTEGER PRIMARY KEY, a, b VARCHAR(255), c)"_s);
        // Every pair of values in a and b, and c a third value, so that ties of the first terms are many.
        auto insert = _connection->prepare(u"INSERT INTO Rows (a, b, c) VALUES (:a, :b, :c)"_s);
        const auto bind = [&](const char* name, const Cell& cell) {
            if (const auto* whole = std::get_if<qint64>(&cell))
                insert.bind(name, *whole);
            else if (const auto* real = std::get_if<double>(&cell))
                insert.bind(name, *real);
            else if (const auto* text = std::get_if<QString>(&cell))
                insert.bind(name, *text);
            else if (const auto* blob = std::get_if<Blob>(&cell))
                insert.bindBlob(name, blob->bytes);
            else
                insert.bindNull(name);
        };
        for (size_t a = 0; a < values.size(); ++a)
            for (size_t b = 0; b < values.size(); ++b) {
                insert.reset();
                bind(":a", values[a]);
                bind(":b", values[b]);
                bind(":c", values[(a * 7 + b * 3) % values.size()]);
                insert.run();
            }
    }

    QList<qint64> oursOf(const std::vector<SortTerm>& terms)
    {
        const RowOrder order(terms);
        auto rows = _connection->prepare(u"SELECT "_s + order.columns(u"serial"_s) + u" FROM Rows"_s);
        OrderedRows ordered = order.read(rows);
        return ordered.range(0, ordered.size());
    }

    /// The order read a page at a time, as a table that shows the first page and is then scrolled.
    OrderedRows pagesOf(const std::vector<SortTerm>& terms)
    {
        const RowOrder order(terms);
        auto rows = _connection->prepare(u"SELECT "_s + order.columns(u"serial"_s) + u" FROM Rows"_s);
        return order.read(rows);
    }

    QList<qint64> sqliteOf(const std::vector<SortTerm>& terms)
    {
        const RowOrder order(terms);
        auto rows = _connection->prepare(u"SELECT serial FROM Rows ORDER BY "_s + order.orderBy(u"serial"_s));
        QList<qint64> ids;
        while (rows.next())
            ids.append(rows.integer(0));
        return ids;
    }

private:
    TestScope _scope;
    std::unique_ptr<SqlConnection> _connection;
};

TEST_F(RowOrderTest, GivesTheOrderOfSqlite)
{
    const struct
    {
        const char* name;
        std::vector<SortTerm> terms;
    } cases[] = {
        {"no terms", {}},
        {"texts without case", {{.expression = u"a"_s, .noCase = true, .ascending = true}}},
        {"texts without case, down", {{.expression = u"a"_s, .noCase = true, .ascending = false}}},
        {"bytes", {{.expression = u"a"_s, .noCase = false, .ascending = true}}},
        {"bytes, down", {{.expression = u"a"_s, .noCase = false, .ascending = false}}},
        {"numbers of texts", {{.expression = u"(b + 0)"_s, .noCase = false, .ascending = true}}},
        {"a text column", {{.expression = u"b"_s, .noCase = true, .ascending = true}}},
        {"three terms",
         {{.expression = u"a"_s, .noCase = false, .ascending = false},
          {.expression = u"b"_s, .noCase = true, .ascending = true},
          {.expression = u"(c + 0)"_s, .noCase = false, .ascending = false}}},
        {"a term that decides nothing first",
         {{.expression = u"(serial % 2)"_s, .noCase = false, .ascending = false},
          {.expression = u"c"_s, .noCase = true, .ascending = false},
          {.expression = u"a"_s, .noCase = true, .ascending = true}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const QList<qint64> expected = sqliteOf(test.terms);
        ASSERT_EQ(expected.size(), qsizetype(values.size() * values.size()));
        EXPECT_EQ(oursOf(test.terms), expected);

        OrderedRows pages = pagesOf(test.terms);
        EXPECT_EQ(pages.range(0, 51), expected.mid(0, 51)) << "the first page, sorted alone";
        EXPECT_EQ(pages.range(51, 51), expected.mid(51, 51));
        EXPECT_EQ(pages.range(1300, 100), expected.mid(1300, 100)) << "the last, shorter than a page";
        EXPECT_EQ(pages.range(0, 10), expected.mid(0, 10));
    }
}

} // namespace
} // namespace kelvane
