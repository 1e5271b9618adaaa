#pragma once

#include "base/async/AsyncOperation.h"
#include "domain/context/ISharePointServiceContext.h"
#include "domain/records/KelvaneSite.h"
#include "sharepoint/errors/RemoteServiceError.h"

#include <QObject>
#include <QTemporaryFile>

#include <memory>

namespace kelvane {

class HttpClient;
class HttpClientEvent;
class SoapCore;

/// A download into a temporary file beside its destination, which takes the file's place only once the whole body
/// has arrived with a status of 2xx. Every other end leaves the destination as it was and no temporary file behind.
///
/// The file takes its place without waiting for the disk to have it: a document can be fetched again, and waiting
/// for a large one costs more than fetching it.
class DocumentDownload : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        QString url;
        KelvaneSitePtr site;
        QString destPath;
        std::shared_ptr<ISharePointServiceContext> context;
    };

    /// Signs in first on a forms site whose session is not active. Null when the temporary file cannot be made;
    /// error has then been called, later.
    static AsyncOperationPtr start(SoapCore& core, Request request, Callback<QString> success,
                                   Callback<const RemoteServiceError&> error, Callback<qint64, qint64> progress);

private:
    DocumentDownload(Request request, Callback<QString> success, Callback<const RemoteServiceError&> error,
                     Callback<qint64, qint64> progress);

    void transfer();
    void onProgress(const HttpClientEvent& event);
    void onComplete(const HttpClientEvent& event);
    void fail(const RemoteServiceError& failure);
    void cancel();
    void end();
    /// Renames the whole file over the destination; false, with the file still temporary, when that failed.
    bool putInPlace();

    Request _request;
    Callback<QString> _success;
    Callback<const RemoteServiceError&> _error;
    Callback<qint64, qint64> _progress;
    QTemporaryFile _file;
    HttpClient* _client = nullptr;
    AsyncOperationPtr _stream;
    bool _sizeChecked = false;
    bool _ended = false;
};

} // namespace kelvane
