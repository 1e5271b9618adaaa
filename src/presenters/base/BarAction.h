#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace kelvane {

/// A control of a top or bottom bar, as its screen describes it: a name (also the control's objectName), a caption,
/// an icon, whether it shows, and what a tap does. The bars draw one button per action.
class BarAction : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString icon READ icon CONSTANT)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool emphasised READ isEmphasised CONSTANT)

public:
    BarAction(QString name, QString text, QString icon, std::function<void()> trigger, QObject* parent,
              bool emphasised = false);

    const QString& name() const { return _name; }
    const QString& text() const { return _text; }
    void setText(const QString& text);
    const QString& icon() const { return _icon; }
    bool isVisible() const { return _visible; }
    void setVisible(bool visible);
    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled);
    /// The confirming control of a dialog, drawn in the accent colour.
    bool isEmphasised() const { return _emphasised; }

    /// What a tap on the control does; nothing while it is hidden or disabled.
    Q_INVOKABLE void trigger();

Q_SIGNALS:
    void textChanged();
    void visibleChanged();
    void enabledChanged();

private:
    QString _name;
    QString _text;
    QString _icon;
    std::function<void()> _trigger;
    bool _visible = true;
    bool _enabled = true;
    bool _emphasised = false;
};

} // namespace kelvane
