/*
 * Keeps the received requests in a list that several threads may use at once. An entry is added
 * first and completed later through the index that add returned. One mutex guards each access to
 * the list, and readers get copies they can use without it.
 */
#include "server/http/RequestRecord.h"

namespace kelvane::standin {

QString RecordedRequest::header(const QString& name) const
{
    // HTTP header names ignore case; of repeated headers the first one wins, and a missing one
    // gives an empty string.
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

qsizetype RequestRecord::add(RecordedRequest request)
{
    const std::lock_guard lock(_mutex);
    _requests.push_back(std::move(request));
    return qsizetype(_requests.size()) - 1;
}

void RequestRecord::setOutcome(qsizetype index, const QString& login, int status)
{
    const std::lock_guard lock(_mutex);
    // An index outside the list is ignored, for instance once clear has emptied it.
    if (index >= 0 && index < qsizetype(_requests.size())) {
        _requests[size_t(index)].login = login;
        _requests[size_t(index)].status = status;
    }
}

qsizetype RequestRecord::size() const
{
    const std::lock_guard lock(_mutex);
    return qsizetype(_requests.size());
}

std::vector<RecordedRequest> RequestRecord::all() const
{
    const std::lock_guard lock(_mutex);
    return _requests;
}

std::vector<RecordedRequest> RequestRecord::operations(const QString& operation) const
{
    const std::lock_guard lock(_mutex);
    std::vector<RecordedRequest> result;
    for (const RecordedRequest& request : _requests)
        if (request.operation == operation)
            result.push_back(request);
    return result;
}

void RequestRecord::clear()
{
    const std::lock_guard lock(_mutex);
    _requests.clear();
}

} // namespace kelvane::standin
