#pragma once

#include "presenters/base/BarAction.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace kelvane {

class BackButtonManager;

/// One modal dialog frame: it dims the window, holds one content in a panel with a bar (the title, and for a screen
/// view its first navigation control and its first action control) and keeps the back key from everything beneath
/// it while it is shown. The layout slides it in and out.
class ModalView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a main window")
    Q_PROPERTY(QObject* content READ content CONSTANT)
    Q_PROPERTY(QUrl contentUrl READ contentUrl CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(int contentWidth READ contentWidth CONSTANT)
    Q_PROPERTY(int contentHeight READ contentHeight CONSTANT)
    Q_PROPERTY(bool fullScreen READ fullScreen CONSTANT)
    Q_PROPERTY(bool disableAnimations READ disableAnimations CONSTANT)
    Q_PROPERTY(bool closing READ closing NOTIFY closingChanged)

public:
    struct Settings
    {
        QObject* content = nullptr;
        QUrl contentUrl;
        QString title;
        int width = 0;
        int height = 0;
        bool fullScreen = false;
        bool disableAnimations = false;
    };

    ModalView(Settings settings, BackButtonManager& backKeys, QObject* parent);
    ~ModalView() override;

    QObject* content() const { return _settings.content; }
    QUrl contentUrl() const { return _settings.contentUrl; }
    QString title() const { return _settings.title; }
    int contentWidth() const { return _settings.width; }
    int contentHeight() const { return _settings.height; }
    bool fullScreen() const { return _settings.fullScreen; }
    bool disableAnimations() const { return _settings.disableAnimations; }
    bool closing() const { return _closing; }

    /// Ends the frame: the layout slides it out and then reports `removed`. Later calls do nothing.
    Q_INVOKABLE void closeView();
    /// The layout has taken the frame off the screen.
    Q_INVOKABLE void removed();
    /// The layout's slide-in has ended: the frame announces `ANIMATION_FINISHED`. A frame without animations
    /// announces nothing.
    Q_INVOKABLE void slideInEnded();

    /// The type of the event that announces the end of the slide-in.
    static inline const QString ANIMATION_FINISHED = QStringLiteral("anim_finish");

Q_SIGNALS:
    void closingChanged();
    /// Told to the content's listeners with the type `ANIMATION_FINISHED`.
    void animationFinished(const QString& type);

private:
    Settings _settings;
    BackButtonManager& _backKeys;
    bool _closing = false;
};

} // namespace kelvane
