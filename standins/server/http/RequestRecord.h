#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <mutex>
#include <vector>

namespace kelvane::standin {

/// One request as the server received it, and what became of it.
struct RecordedRequest
{
    QString method;
    QString path;   ///< decoded, without the query
    QString target; ///< as sent, query included
    QList<std::pair<QString, QString>> headers;
    QByteArray body;
    /// The SOAP operation its SOAPAction names; empty for other requests.
    QString operation;
    /// Who it was answered for; empty when nobody signed in.
    QString login;
    int status = 0;

    QString header(const QString& name) const;
};

/// Every request received, in order. Safe to read while the server runs.
class RequestRecord
{
public:
    /// Returns the request's index, for its outcome later.
    qsizetype add(RecordedRequest request);
    void setOutcome(qsizetype index, const QString& login, int status);
    qsizetype size() const;
    std::vector<RecordedRequest> all() const;
    /// The requests whose SOAP operation is the one named.
    std::vector<RecordedRequest> operations(const QString& operation) const;
    void clear();

private:
    mutable std::mutex _mutex;
    std::vector<RecordedRequest> _requests;
};

} // namespace kelvane::standin
