#pragma once

#include "base/async/Callback.h"
#include "domain/records/KelvaneList.h"
#include "sharepoint/errors/RemoteServiceError.h"

#include <memory>

namespace kelvane {

class SoapCore;

/// Reads a whole list definition: the list with its fields, then its visible views and its content types side by
/// side, each of those one request at a time.
///
/// The list is delivered once both are read. The first failure is reported and nothing is delivered; the other side
/// still runs to its end, and a failure of it is only logged, so that exactly one callback is called.
class ListDefinitionRead : public std::enable_shared_from_this<ListDefinitionRead>
{
public:
    static void start(SoapCore& core, const KelvaneWebPtr& web, const std::optional<QString>& listName, bool withHidden,
                      Callback<KelvaneListPtr> success, Callback<const RemoteServiceError&> error);

private:
    ListDefinitionRead(SoapCore& core, bool withHidden, Callback<KelvaneListPtr> success,
                       Callback<const RemoteServiceError&> error);

    void readViews();
    void readView(QStringList names, KelvaneViews read);
    void readContentTypes();
    void readContentType(QStringList ids, KelvaneContentTypes read);
    void deliverWhenComplete();
    Callback<const RemoteServiceError&> failure();

    SoapCore& _core;
    bool _withHidden;
    Callback<KelvaneListPtr> _success;
    Callback<const RemoteServiceError&> _error;
    KelvaneListPtr _list;
    std::optional<KelvaneViews> _views;
    std::optional<KelvaneContentTypes> _contentTypes;
    bool _failed = false;
};

} // namespace kelvane
