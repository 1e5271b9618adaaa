#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

#include <vector>

namespace kelvane {

/// Takes the place of the desktop's handler for an address scheme while it lives, and keeps what it was given.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    explicit UrlRecorder(const QString& scheme)
        : _scheme(scheme)
    {
        QDesktopServices::setUrlHandler(_scheme, this, "open");
    }
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(_scheme); }

    std::vector<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened.push_back(url); }

private:
    QString _scheme;
};

} // namespace kelvane
