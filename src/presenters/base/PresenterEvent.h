#pragma once

#include "base/async/EventDispatcher.h"
#include "base/errors/ErrorBase.h"

#include <variant>

namespace kelvane {

/// What a presenter reports of its loading: it starts, it is ready, or it failed. A quiet event leaves the busy
/// overlay alone.
class PresenterEvent : public Event
{
public:
    static inline const QString PREPARE = QStringLiteral("presenter_prepare");
    static inline const QString READY = QStringLiteral("presenter_ready");
    static inline const QString ERROR = QStringLiteral("presenter_error");

    /// The failure of "presenter_error": an error object or a plain text.
    using Failure = std::variant<std::monostate, QString, std::shared_ptr<const ErrorBase>>;

    explicit PresenterEvent(QString type, bool quiet = false, Failure payload = {})
        : Event(std::move(type))
        , _quiet(quiet)
        , _payload(std::move(payload))
    {}

    bool quiet() const { return _quiet; }
    const Failure& payload() const { return _payload; }

private:
    bool _quiet;
    Failure _payload;
};

} // namespace kelvane
