#include "sharepoint/documents/DocumentDownload.h"

#include "sharepoint/documents/DocumentClient.h"
#include "sharepoint/http/HttpClient.h"
#include "sharepoint/soap/Later.h"
#include "sharepoint/soap/SoapCore.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace kelvane {
namespace {

constexpr qint64 megabyte = qint64(1024) * 1024;

RemoteServiceError fileError(const QFileDevice& file)
{
    return RemoteServiceError::Factory(ErrorBase(ErrorCodeEnum::UnknownProblem, file.errorString()));
}

} // namespace

AsyncOperationPtr DocumentDownload::start(SoapCore& core, Request request, Callback<QString> success,
                                          Callback<const RemoteServiceError&> error, Callback<qint64, qint64> progress)
{
    auto* download = new DocumentDownload(std::move(request), std::move(success), error, std::move(progress));
    const QFileInfo destination(download->_request.destPath);
    QDir().mkpath(destination.absolutePath());
    // A short hidden name beside the destination: the destination's own name may fill all that a name can hold.
    download->_file.setFileTemplate(destination.absolutePath() + QStringLiteral("/.download-XXXXXX.part"));
    if (!download->_file.open()) {
        failLater(std::move(error), fileError(download->_file));
        download->_ended = true;
        delete download;
        return {};
    }

    auto handle = std::make_shared<AsyncOperation>();
    auto cancel = [download = QPointer<DocumentDownload>(download)] {
        if (download)
            download->cancel();
    };
    handle->overrideCancel = cancel;
    handle->overrideStop = cancel;

    const QPointer<DocumentDownload> guard(download);
    core.ensureSession(
        KelvaneWeb::placeholder(download->_request.site),
        [guard] {
            if (guard)
                guard->transfer();
        },
        [guard](const RemoteServiceError& failure) {
            if (guard)
                guard->fail(failure);
        });
    return handle;
}

DocumentDownload::DocumentDownload(Request request, Callback<QString> success,
                                   Callback<const RemoteServiceError&> error, Callback<qint64, qint64> progress)
    : _request(std::move(request))
    , _success(std::move(success))
    , _error(std::move(error))
    , _progress(std::move(progress))
{}

void DocumentDownload::transfer()
{
    if (_ended)
        return;
    _client = createHttpClient(*_request.site);
    _client->addEventListener<HttpClientEvent>(HttpClientEvent::STREAM_PROGRESS, this,
                                               [this](const HttpClientEvent& event) { onProgress(event); });
    _client->addEventListener<HttpClientEvent>(HttpClientEvent::COMPLETE, this,
                                               [this](const HttpClientEvent& event) { onComplete(event); });
    _client->addEventListener<HttpClientEvent>(HttpClientEvent::IO_ERROR, this, [this](const HttpClientEvent& event) {
        fail(RemoteServiceError(ErrorCodeEnum::UnknownProblem, event.data().value_or(QString())));
    });
    _stream = _client->stream(_request.url);
}

void DocumentDownload::onProgress(const HttpClientEvent& event)
{
    if (_ended)
        return;
    // An error page is no document: it is neither stored nor read to its end.
    if (const auto refused = statusError(_client->httpStatus())) {
        fail(*refused);
        return;
    }
    if (!_sizeChecked) {
        _sizeChecked = true;
        const qint64 limit = _request.context ? qint64(_request.context->maxDownloadSize()) * megabyte : 0;
        if (limit > 0 && event.bytesTotal() >= limit) {
            fail(RemoteServiceError(ErrorCodeEnum::FileToLargeError, QFileInfo(_request.destPath).fileName()));
            return;
        }
    }
    const QByteArray& chunk = event.binaryData();
    if (_file.write(chunk.constData(), chunk.size()) != chunk.size()) {
        fail(fileError(_file));
        return;
    }
    if (_progress)
        _progress(event.bytesTotal(), event.bytesLoaded());
}

void DocumentDownload::onComplete(const HttpClientEvent& event)
{
    if (_ended)
        return;
    if (const auto refused = statusError(event.status())) {
        fail(*refused);
        return;
    }
    if (!putInPlace())
        return;
    _ended = true;
    _success(QDir::toNativeSeparators(_request.destPath));
    end();
}

void DocumentDownload::fail(const RemoteServiceError& failure)
{
    if (_ended)
        return;
    cancel();
    if (_error)
        _error(failure);
}

void DocumentDownload::cancel()
{
    if (_ended)
        return;
    _ended = true;
    if (_stream)
        _stream->cancel();
    // The temporary file goes at once; the destination stays as it was.
    _file.remove();
    end();
}

bool DocumentDownload::putInPlace()
{
    if (!_file.flush()) {
        fail(fileError(_file));
        return false;
    }
    std::error_code failure;
    std::filesystem::rename(QFile::encodeName(_file.fileName()).toStdString(),
                            QFile::encodeName(_request.destPath).toStdString(), failure);
    if (failure) {
        fail(RemoteServiceError::Factory(
            ErrorBase(ErrorCodeEnum::UnknownProblem, QString::fromStdString(failure.message()))));
        return false;
    }
    _file.setAutoRemove(false);
    _file.close();
    return true;
}

void DocumentDownload::end()
{
    deleteLater();
}

} // namespace kelvane
