#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace kelvane {

class BarAction;

/// Marker of the views that presenters drive.
class IView
{
public:
    virtual ~IView() = default;
};

/// A presenter that the controller prepares before it shows the presenter's view.
class IPresenter
{
public:
    virtual ~IPresenter() = default;
    virtual void prepare(std::function<void()> readyFunction) = 0;
};

/// What a dialog offers the frame or the view stack that hosts it. Only the first control of each side is placed.
class IContainedView
{
public:
    virtual ~IContainedView() = default;

    virtual bool isFullScreen() const = 0;
    virtual QString containedTitle() const = 0;
    virtual QList<BarAction*> containedNavigationContent() const = 0;
    virtual QList<BarAction*> containedActionContent() const = 0;
};

} // namespace kelvane
