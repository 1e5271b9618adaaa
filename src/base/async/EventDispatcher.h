#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace kelvane {

/// Something that happened, named by its type. Subclasses add a payload and declare their types as constants.
class Event
{
public:
    explicit Event(QString type)
        : _type(std::move(type))
    {}
    virtual ~Event() = default;

    const QString& type() const { return _type; }

private:
    QString _type;
};

/// Hands events to the listeners of their type, at once and in the order in which those were added.
class EventDispatcher : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Listens until the owner is destroyed or removes the listener. Events of this type must be an EventClass.
    template<typename EventClass, typename Listener>
    void addEventListener(const QString& type, const QObject* owner, Listener listener)
    {
        addListener(type, owner, [listener = std::move(listener)](const Event& event) {
            listener(dynamic_cast<const EventClass&>(event));
        });
    }

    /// Removes the owner's listeners of this type; allowed while an event is being dispatched.
    void removeEventListener(const QString& type, const QObject* owner);
    bool hasEventListener(const QString& type) const;

    /// Every listener has run when this returns. False when there was none, and then nothing happened.
    bool dispatchEvent(const Event& event);

Q_SIGNALS:
    /// Carries every event that has a listener, whatever its type.
    void dispatched(const kelvane::Event& event);

private:
    struct Registration
    {
        QString type;
        const QObject* owner;
        QMetaObject::Connection connection;
    };

    void addListener(const QString& type, const QObject* owner, std::function<void(const Event&)> listener);

    QList<Registration> _registrations;
};

} // namespace kelvane
