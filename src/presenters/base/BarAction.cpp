/*
 * Holds the state of one bar control and signals a change only when the new value differs, so
 * writing back the same value sets off no further update.
 */
#include "presenters/base/BarAction.h"

namespace kelvane {

BarAction::BarAction(QString name, QString text, QString icon, std::function<void()> trigger, QObject* parent,
                     bool emphasised)
    : QObject(parent)
    , _name(std::move(name))
    , _text(std::move(text))
    , _icon(std::move(icon))
    , _trigger(std::move(trigger))
    , _emphasised(emphasised)
{
    setObjectName(_name);
}

void BarAction::setText(const QString& text)
{
    if (_text == text)
        return;
    _text = text;
    Q_EMIT textChanged();
}

void BarAction::setVisible(bool visible)
{
    if (_visible == visible)
        return;
    _visible = visible;
    Q_EMIT visibleChanged();
}

void BarAction::setEnabled(bool enabled)
{
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    Q_EMIT enabledChanged();
}

void BarAction::trigger()
{
    // An empty function makes the tap do nothing; calling it would throw std::bad_function_call.
    if (_visible && _enabled && _trigger)
        _trigger();
}

} // namespace kelvane
