#pragma once

#include "base/async/EventDispatcher.h"
#include "presenters/base/PresenterEvent.h"
#include "presenters/base/ViewContracts.h"

#include <QObject>
#include <QPointer>

namespace kelvane {

/// The base of the presenters that the controller prepares: `prepare` announces the loading on the bus, runs the
/// subclass's own loading and, when that is done, announces readiness before the view is shown.
///
/// A presenter is a QObject so that late answers can be bound to it and dropped once it is gone.
class PresenterBase : public QObject, public IPresenter
{
    Q_OBJECT

public:
    PresenterBase(EventDispatcher& bus, bool quiet = false, QObject* parent = nullptr);

    /// "presenter_prepare", then the subclass's loading; "presenter_ready" reaches the bus before readyFunction runs.
    void prepare(std::function<void()> readyFunction) final;

    bool quiet() const { return _quiet; }

protected:
    /// The subclass's loading; calls `done` once when the view may be shown, or `error` instead.
    virtual void concretePrepare(std::function<void()> done) = 0;
    /// "presenter_error", never quiet, with the failure.
    void error(PresenterEvent::Failure failure);
    void dispatch(const Event& event);
    EventDispatcher& bus() const { return *_bus; }

private:
    QPointer<EventDispatcher> _bus;
    bool _quiet;
};

} // namespace kelvane
