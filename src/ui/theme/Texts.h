#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kelvane {

/// The localised texts for the screens, by key.
class Texts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Texts(QObject* parent = nullptr);

    /// The text of the key with its placeholders filled; the key itself when it has none.
    Q_INVOKABLE QString text(const QString& key, const QStringList& arguments = {}) const;
};

} // namespace kelvane
