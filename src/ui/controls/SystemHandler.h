#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace kelvane {

/// Hands addresses to the system's handler, once they have passed the program's rules: the web, mail, and the files
/// of the shared folder.
class SystemHandler : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit SystemHandler(QObject* parent = nullptr);

    /// False when the address was refused or no handler took it.
    static bool open(const QUrl& url);
    Q_INVOKABLE bool openLink(const QUrl& url) const { return open(url); }

    /// The build's support mail address and web site.
    static QString supportAddress();
    static QUrl webSite();
};

} // namespace kelvane
