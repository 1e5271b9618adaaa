/*
 * Declares the contents of three modal questions as objects that QML reads and answers. Texts and
 * flags are fixed at construction, which is why their properties are constant and need no change
 * signals. The answers travel the other way, through invokable methods that use up the stored
 * callbacks.
 */
#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace kelvane {

/// A title, a message and OK, optionally with Cancel.
class Alert : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a main window")
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(bool cancelVisible READ cancelVisible CONSTANT)

public:
    // Either callback may be empty; that answer then does nothing but still rules out the other.
    Alert(QString message, bool cancelVisible, std::function<void()> ok, std::function<void()> cancel,
          QObject* parent = nullptr);

    QString message() const { return _message; }
    bool cancelVisible() const { return _cancelVisible; }
    Q_INVOKABLE void ok();
    Q_INVOKABLE void cancel();

private:
    QString _message;
    // Only tells the layout whether to show the button; cancel() works regardless of it.
    bool _cancelVisible;
    // Emptied by the first answer, whichever it is, so it cannot serve as a record of what was
    // chosen.
    std::function<void()> _ok;
    std::function<void()> _cancel;
};

/// A message, a Cancel button and one button per label; a label button reports its caption.
class MultiButtonAlert : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a main window")
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QStringList labelButtons READ labelButtons CONSTANT)
    Q_PROPERTY(QString cancelButtonText READ cancelButtonText CONSTANT)

public:
    // The callback receives the caption itself and no position, so two equal labels cannot be told
    // apart by the receiver.
    MultiButtonAlert(QString message, QStringList labels, QString cancelText,
                     std::function<void(const QString&)> chosen, std::function<void()> cancel,
                     QObject* parent = nullptr);

    QString message() const { return _message; }
    QStringList labelButtons() const { return _labels; }
    QString cancelButtonText() const { return _cancelText; }
    // The label is passed on without a check against the list of labels.
    Q_INVOKABLE void choose(const QString& label);
    Q_INVOKABLE void cancel();

private:
    QString _message;
    QStringList _labels;
    QString _cancelText;
    std::function<void(const QString&)> _chosen;
    std::function<void()> _cancel;
};

/// A description, one text input (masked on request), OK and Cancel. OK hands on the text exactly as typed.
class PromptDialog : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a main window")
    Q_PROPERTY(QString descriptionText READ descriptionText CONSTANT)
    Q_PROPERTY(QString defaultText READ defaultText CONSTANT)
    Q_PROPERTY(bool displayAsPassword READ displayAsPassword CONSTANT)

public:
    // The default text is only offered to the layout; it is not used as the answer unless the
    // layout passes it to ok().
    PromptDialog(QString description, QString defaultText, bool displayAsPassword,
                 std::function<void(const QString&)> ok, std::function<void()> cancel, QObject* parent = nullptr);

    QString descriptionText() const { return _description; }
    QString defaultText() const { return _defaultText; }
    bool displayAsPassword() const { return _displayAsPassword; }
    // An empty text is handed on like any other, so a caller that needs a value must check for it.
    Q_INVOKABLE void ok(const QString& text);
    Q_INVOKABLE void cancel();

private:
    QString _description;
    QString _defaultText;
    // Affects display only: the text reaches the callback the same way in both cases.
    bool _displayAsPassword;
    std::function<void(const QString&)> _ok;
    std::function<void()> _cancel;
};

} // namespace kelvane
