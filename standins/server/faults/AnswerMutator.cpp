/*
 * Applies a few random changes to a body, all drawn from one generator seeded by the caller.
 * Because the draws share one sequence, adding, removing or reordering one changes the damage that
 * existing seeds produce. Replaced values are aimed at the spans that a simple scan for quotes and
 * tags finds, without parsing the XML.
 */
#include "server/faults/AnswerMutator.h"

#include <QList>
#include <QRandomGenerator>

#include <utility>

namespace kelvane::standin {
namespace {

/// Values that a careless reader would follow, overflow or choke on.
const char* const hostileValues[] = {
    "../../../../../../kelvane-escape.txt",
    "..\\..\\..\\..\\kelvane-escape.txt",
    "/tmp/kelvane-escape.txt",
    "%2e%2e%2f%2e%2e%2f%2e%2e%2fkelvane-escape.txt",
    "1;#sites/team/Documents/../../../../../../kelvane-escape.txt",
    "1;#/tmp/kelvane-escape.txt",
    "-1",
    "2147483648",
    "99999999999999999999999999",
    "",
    "&#1;",
    "&#0;",
    ";#;#;#",
    "0;#",
    "{not-a-guid}",
    "2014-13-45T99:99:99Z",
    "1e999",
    "&amp;&lt;&gt;&quot;",
};

/// The places where a value starts and ends: inside quotes, or between tags.
QList<std::pair<qsizetype, qsizetype>> valueSpans(const QByteArray& body)
{
    QList<std::pair<qsizetype, qsizetype>> spans;
    for (qsizetype index = 0; index < body.size(); ++index) {
        const char quote = body.at(index);
        // A quote opens a value only right after "=". In <a b="1">x</a> the spans are 6 to 7 for
        // the attribute and 9 to 10 for the text, the end being excluded.
        if ((quote == '"' || quote == '\'') && index > 0 && body.at(index - 1) == '=') {
            const qsizetype end = body.indexOf(quote, index + 1);
            if (end < 0)
                break;
            spans.append({index + 1, end});
            // Jumping to the closing quote keeps a ">" inside the value from being taken for the
            // end of a tag.
            index = end;
        } else if (quote == '>') {
            const qsizetype end = body.indexOf('<', index + 1);
            // Empty text between tags gives no span, while an empty attribute value does.
            if (end > index + 1)
                spans.append({index + 1, end});
        }
    }
    return spans;
}

} // namespace

QByteArray mutateAnswer(QByteArray body, quint32 seed)
{
    QRandomGenerator random(seed);
    // About half of the answers pass whole, so that a run gets past its first answers.
    if (random.bounded(2) == 0)
        return body;
    const int changes = 1 + int(random.bounded(3));
    // A cut can leave nothing, and the draws below need a size above zero, so the loop ends there.
    for (int change = 0; change < changes && !body.isEmpty(); ++change) {
        switch (random.bounded(5)) {
        case 0: // flipped bytes
            for (int flip = 1 + int(random.bounded(8)); flip > 0; --flip)
                body[random.bounded(body.size())] = char(random.bounded(256));
            break;
        case 1: // a cut
            // The new length is below the old one, so at least one byte is lost.
            body.truncate(random.bounded(body.size()));
            break;
        case 2: { // a stretch repeated
            const qsizetype from = random.bounded(body.size());
            // The + 1 makes the upper limit reachable: at 900 in a body of 1000 the length is 0 to
            // 100.
            const qsizetype length = random.bounded(std::min<qsizetype>(body.size() - from, 400) + 1);
            body.insert(from, body.mid(from, length));
            break;
        }
        // Takes both 3 and 4, so this change comes up twice as often as each of the others.
        default: { // a hostile value
            // Scanned anew for each change, since earlier ones move the offsets.
            const auto spans = valueSpans(body);
            if (spans.isEmpty())
                break;
            const auto [from, to] = spans.at(random.bounded(spans.size()));
            QByteArray value = hostileValues[random.bounded(int(std::size(hostileValues)))];
            if (random.bounded(8) == 0)
                value = QByteArray(100000, 'A');
            body.replace(from, to - from, value);
            break;
        }
        }
    }
    return body;
}

} // namespace kelvane::standin
