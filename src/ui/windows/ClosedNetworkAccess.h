#pragma once

#include <QQmlNetworkAccessManagerFactory>

namespace kelvane {

/// The QML engine's network access, which refuses every request. The program's QML and pictures are compiled in and
/// need none; what a rich text's markup names would be fetched through it, from any address a server chose. The web
/// view loads its pages by its own means.
class ClosedNetworkAccess : public QQmlNetworkAccessManagerFactory
{
public:
    /// Called on the threads that load for the engine.
    QNetworkAccessManager* create(QObject* parent) override;
};

} // namespace kelvane
