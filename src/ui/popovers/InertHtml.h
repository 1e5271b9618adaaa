#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace kelvane {

/// A server's HTML made fit for a rich text. Qt's own HTML reader reads it, refused every resource it asks for, and
/// fresh markup is written from what it read: text, line breaks, bold, italic, underline, struck text, colours and
/// links to the web or to mail. The result names no picture, style sheet or other address that a rich text would
/// load, however the server wrote its markup.
class InertHtml : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit InertHtml(QObject* parent = nullptr);

    static QString fromServer(const QString& html);
    Q_INVOKABLE QString clean(const QString& html) const { return fromServer(html); }
};

} // namespace kelvane
