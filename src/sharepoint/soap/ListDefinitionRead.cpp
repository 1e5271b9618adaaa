/*
 * Loads a list first and then runs two chains of requests beside each other, one for its views and
 * one for its content types. Each chain asks for the names or IDs and then fetches the entries one
 * at a time, passing the growing result from call to call. Both report to the same object, which
 * delivers when the second one finishes or passes on the first failure. The pending callbacks
 * share ownership of that object and so keep it alive; the core is only referenced and must
 * outlive them.
 */
#include "sharepoint/soap/ListDefinitionRead.h"

#include "base/Logging.h"
#include "sharepoint/answers/ListAnswers.h"
#include "sharepoint/requests/MetadataRequests.h"
#include "sharepoint/soap/ReadAnswer.h"
#include "sharepoint/soap/SoapCore.h"

namespace kelvane {
namespace {

SoapCall listsCall(const char* operation, QString parameters)
{
    return {.service = QStringLiteral("Lists"),
            .operation = QString::fromLatin1(operation),
            .parameters = std::move(parameters)};
}

SoapCall viewsCall(const char* operation, QString parameters)
{
    return {.service = QStringLiteral("Views"),
            .operation = QString::fromLatin1(operation),
            .parameters = std::move(parameters)};
}

} // namespace

void ListDefinitionRead::start(SoapCore& core, const KelvaneWebPtr& web, const std::optional<QString>& listName,
                               bool withHidden, Callback<KelvaneListPtr> success,
                               Callback<const RemoteServiceError&> error)
{
    // The shared pointer must exist before the methods below call shared_from_this; the
    // constructor is private, so make_shared can't be used.
    std::shared_ptr<ListDefinitionRead> read(
        new ListDefinitionRead(core, withHidden, std::move(success), std::move(error)));
    core.call(
        web, listsCall("GetList", listNameParameters(listName)),
        [read, web](const XmlElement& answer) {
            // The list must be stored before the two chains start, since both take the web and the
            // list name from it.
            read->_list = readList(answer, web, read->_withHidden);
            read->readViews();
            read->readContentTypes();
        },
        read->_error);
}

ListDefinitionRead::ListDefinitionRead(SoapCore& core, bool withHidden, Callback<KelvaneListPtr> success,
                                       Callback<const RemoteServiceError&> error)
    : _core(core)
    , _withHidden(withHidden)
    , _success(std::move(success))
    , _error(std::move(error))
{}

void ListDefinitionRead::readViews()
{
    auto self = shared_from_this();
    _core.call(
        _list->web(), viewsCall("GetViewCollection", listNameParameters(_list->name)),
        [self](const XmlElement& answer) { self->readView(readViewNames(answer), {}); }, failure());
}

// The number of views read so far is also the index of the next: with three names and one view
// read, names.value(1) is asked for. No names at all completes this side at once.
void ListDefinitionRead::readView(QStringList names, KelvaneViews read)
{
    if (read.size() == names.size()) {
        _views = std::move(read);
        deliverWhenComplete();
        return;
    }
    auto self = shared_from_this();
    const QString name = names.value(read.size());
    _core.call(
        _list->web(), viewsCall("GetView", getViewParameters(_list->name, name)),
        [self, names, read](const XmlElement& answer) mutable {
            // Qualified because the member of the same name hides the free function that reads the
            // answer.
            read.append(kelvane::readView(answer));
            self->readView(names, read);
        },
        failure());
}

void ListDefinitionRead::readContentTypes()
{
    auto self = shared_from_this();
    _core.call(
        _list->web(), listsCall("GetListContentTypes", contentTypeParameters(_list->name, QString())),
        [self](const XmlElement& answer) { self->readContentType(readContentTypeIds(answer), {}); }, failure());
}

// Works like readView, with the IDs in place of the names; the reader also needs the list, which
// is complete with its fields by now.
void ListDefinitionRead::readContentType(QStringList ids, KelvaneContentTypes read)
{
    if (read.size() == ids.size()) {
        _contentTypes = std::move(read);
        deliverWhenComplete();
        return;
    }
    auto self = shared_from_this();
    const QString id = ids.value(read.size());
    _core.call(
        _list->web(), listsCall("GetListContentType", contentTypeParameters(_list->name, id)),
        [self, ids, read](const XmlElement& answer) mutable {
            read.append(kelvane::readContentType(answer, *self->_list, self->_withHidden));
            self->readContentType(ids, read);
        },
        failure());
}

// Each side calls this once when it is done. The first call finds the other optional still unset
// and returns; the second delivers. A side that found no entries holds an empty list, which counts
// as read.
void ListDefinitionRead::deliverWhenComplete()
{
    if (_failed || !_views || !_contentTypes)
        return;
    _list->views = std::move(_views);
    _list->contentTypes = std::move(_contentTypes);
    _success(_list);
}

// Both chains take their error callback from here, so they share one flag and only the first
// failure reaches the caller.
Callback<const RemoteServiceError&> ListDefinitionRead::failure()
{
    return [self = shared_from_this()](const RemoteServiceError& error) {
        if (self->_failed) {
            qCDebug(lcSharePoint) << "A further failure while reading a list definition:" << error.toString();
            return;
        }
        self->_failed = true;
        self->_error(error);
    };
}

} // namespace kelvane
