/*
 * Turns plain web addresses into reads and writes of the site model. Both entry points hold the
 * model lock for their whole run, decode the request target to a path and let locate find what it
 * names. GET then sends stored bytes or a small home page, while PUT hands the body to an
 * ItemEditor and translates its outcome into an HTTP status.
 */
#include "server/http/DocumentEndpoint.h"

#include "server/model/DocumentLocator.h"
#include "server/model/ItemEditor.h"

#include <QCryptographicHash>
#include <QMimeDatabase>
#include <QUrl>

namespace kelvane::standin {
namespace {

void plain(httplib::Response& response, int status, const char* text)
{
    response.status = status;
    response.set_content(text, "text/plain");
}

std::string mimeType(const QString& name)
{
    // Only the extension of the name is matched, so no file of that name has to exist on disk.
    return QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension).name().toStdString();
}

void sendFile(httplib::Response& response, const QString& name, const QByteArray& content, const QDateTime& modified)
{
    response.status = 200;
    // The tag is a hash of the bytes: it changes with the content and stays the same when only the
    // date moves.
    response.set_header("ETag",
                        '"' + QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex().toStdString() + '"');
    response.set_header("Last-Modified", modified.toUTC().toString(Qt::RFC2822Date).toStdString());
    response.set_content(content.toStdString(), mimeType(name));
}

} // namespace

QString DocumentEndpoint::pathOf(const std::string& target)
{
    // For "/Docs/a%23b.txt?x=1" the cut leaves "/Docs/a%23b.txt", which decodes to
    // "/Docs/a#b.txt". Without a "?" or "#" find_first_of gives npos, and the whole target stays.
    const std::string path = target.substr(0, target.find_first_of("?#"));
    return QUrl::fromPercentEncoding(QByteArray::fromStdString(path));
}

void DocumentEndpoint::get(ServerState& state, const httplib::Request& request, httplib::Response& response)
{
    const std::lock_guard lock(state.modelMutex);
    const QString path = pathOf(request.target);
    const Located found = locate(state.model, path);
    if (found.item && !found.attachment.isEmpty()) {
        const auto attachment = found.item->attachments.find(found.attachment);
        if (attachment != found.item->attachments.end()) {
            sendFile(response, attachment->first, attachment->second, found.item->modified);
            return;
        }
    } else if (found.item && !found.item->folder && found.list->isLibrary()) {
        sendFile(response, found.item->leafName, found.item->content, found.item->modified);
        return;
    }
    // Also reached when a named attachment is missing, or when the item is a folder or a plain
    // list entry; a path that is no web either ends in the 404 below.
    if (const WebModel* web = state.model.web(path)) {
        // The home page of a web, where a browser lands after signing in.
        const QString page =
            QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                           "<body><h1>%1</h1><p>%2</p></body></html>")
                .arg(web->title.toHtmlEscaped(), web->description.toHtmlEscaped());
        response.set_content(page.toStdString(), "text/html; charset=utf-8");
        return;
    }
    plain(response, 404, "404 NOT FOUND");
}

void DocumentEndpoint::put(ServerState& state, const httplib::Request& request, httplib::Response& response,
                           const Account& account)
{
    const std::lock_guard lock(state.modelMutex);
    const QString path = pathOf(request.target);
    const Located found = locate(state.model, path);
    if (!found.list || !found.list->isLibrary()) {
        plain(response, found.list ? 405 : 404, found.list ? "405 METHOD NOT ALLOWED" : "404 NOT FOUND");
        return;
    }
    // Has to be read before putDocument, which may create the item; it decides between 200 and
    // 201.
    const bool existed = found.item != nullptr;
    ItemEditor editor(state.model, *found.list, state.userOf(account), account.canWrite);
    const EditOutcome outcome = editor.putDocument(path, QByteArray::fromStdString(request.body));
    if (outcome.ok()) {
        plain(response, existed ? 200 : 201, existed ? "200 OK" : "201 CREATED");
        return;
    }
    // The editor reports failures as error codes, and a code without a status of its own here
    // becomes 409.
    if (outcome.errorCode == u"0x80070005")
        plain(response, 403, "403 FORBIDDEN");
    else if (outcome.errorCode == u"0x81020036")
        plain(response, 423, "423 LOCKED");
    else
        plain(response, 409, "409 CONFLICT");
}

} // namespace kelvane::standin
