#pragma once

#include "base/async/AsyncOperation.h"
#include "domain/records/KelvaneWeb.h"
#include "sharepoint/errors/RemoteServiceError.h"

namespace kelvane {

class SoapCore;

/// PUTs the local file (a path or a file URL) to the address; success gets the address. An answer outside 2xx fails
/// with its status. Null when the site signs in first, or when the file cannot be read (error then follows).
AsyncOperationPtr uploadDocument(SoapCore& core, const KelvaneWebPtr& web, const QString& path, const QString& url,
                                 Callback<QString> success, Callback<const RemoteServiceError&> error);

} // namespace kelvane
