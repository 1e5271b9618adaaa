#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

namespace kelvane::standin {

enum class FaultKind {
    /// Answers with the status and body given, before the request is handled.
    Status,
    /// Answers 200 with the sign-in page, as a server whose session ran out.
    LoginPage,
    /// Answers 302 to the sign-in page, which answers 200.
    RedirectToLogin,
    /// Handles the request and sends half of the answer's body under the full length, then closes.
    CutBody,
    /// Answers nothing until the hang is released or the server stops, then closes.
    Hang,
    /// Holds the request until the hang is released or the server stops, then handles it: an answer that comes late.
    Hold,
    /// Closes the connection without an answer.
    Drop,
    /// Handles the request, so that a write is applied, then closes without an answer.
    LoseAnswer,
    /// Handles the request, then damages the answer's body from the rule's seed and the request's place in the record.
    Mutate,
};

/// A fault for the requests it matches. Empty matchers match every request.
struct FaultRule
{
    FaultKind kind = FaultKind::Status;
    /// The SOAP operation, such as "GetListItems".
    QString operation;
    /// "GET", "PUT" or "POST".
    QString method;
    /// A part of the decoded path, compared without regard to case.
    QString pathContains;
    int status = 500;
    QByteArray body;
    /// Headers of a Status answer, such as a Location to another host.
    QList<std::pair<QByteArray, QByteArray>> headers;
    /// How many requests it hits; -1 for all.
    int times = 1;
    /// How many matching requests pass untouched before it hits: 2 hits the third.
    int skip = 0;
    /// For Mutate: what the damage is made from.
    quint32 seed = 0;
};

/// The faults waiting for requests. Thread-safe.
class FaultInjector
{
public:
    void add(FaultRule rule);
    /// The first rule that matches the request, counted as used.
    std::optional<FaultRule> take(const QString& method, const QString& path, const QString& operation);
    void clear();

    /// Blocks a hung request until releaseHangs or the deadline.
    void hang(std::chrono::milliseconds deadline);
    void releaseHangs();
    /// Releases every hang, also those still to come: the server is stopping.
    void close();
    /// Lets hangs hang again, when the server starts once more.
    void reopen();
    /// How many requests are hanging now.
    int hanging() const;

private:
    mutable std::mutex _mutex;
    std::condition_variable _released;
    std::vector<FaultRule> _rules;
    int _hanging = 0;
    quint64 _releases = 0;
    bool _closed = false;
};

} // namespace kelvane::standin
