#pragma once

#include "base/async/Callback.h"
#include "domain/records/KelvaneList.h"
#include "domain/records/KelvaneView.h"
#include "sharepoint/answers/SyncChanges.h"
#include "sharepoint/errors/RemoteServiceError.h"

#include <QtGlobal>

#include <memory>
#include <optional>
#include <variant>

namespace kelvane {

/// The next page of a list's changes, asked for while the page before it is being stored, so that the server answers
/// while the store writes. It holds one request; the job of that page takes it when it would send the very same
/// request for the same list record, or asks the server itself.
class NextPagePrefetch final
{
public:
    using Result = std::variant<SyncChanges, RemoteServiceError>;

    NextPagePrefetch();
    ~NextPagePrefetch();
    Q_DISABLE_COPY_MOVE(NextPagePrefetch)

    /// Asks for the page now, dropping any page held before. gone is called once, when the request has gone out or
    /// has ended before it could, unless the page is dropped first.
    void fetch(const KelvaneListPtr& list, const KelvaneViewPtr& view, const std::optional<QString>& changeToken,
               const QString& page, Callback<> gone);
    /// When the page held is the one asked for, hands it to the callbacks, now or when it comes, and returns true:
    /// the request is then the caller's, and dropping no longer touches it. Otherwise drops the page held.
    bool take(const KelvaneListPtr& list, const KelvaneViewPtr& view, const std::optional<QString>& changeToken,
              const std::optional<QString>& page, Callback<const SyncChanges&> success,
              Callback<const RemoteServiceError&> error);
    /// Forgets the page held and not taken; what its request brings leads nowhere.
    void drop();

private:
    struct Key
    {
        KelvaneListPtr list;
        /// The request's parameters: the view's fields, the row limit, the token and the position.
        QString parameters;

        bool operator==(const Key&) const = default;
    };
    struct Pending;
    static Key keyOf(const KelvaneListPtr& list, const KelvaneViewPtr& view, const std::optional<QString>& changeToken,
                     const std::optional<QString>& page);

    std::optional<Key> _key;
    std::shared_ptr<Pending> _pending;
};

} // namespace kelvane
