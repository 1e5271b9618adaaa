#include "ui/windows/ClosedNetworkAccess.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>

namespace kelvane {
namespace {

class RefusingManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest&, QIODevice*) override
    {
        // A request without an address fails at once, as a reply of the usual kind, and opens no connection.
        return QNetworkAccessManager::createRequest(operation, QNetworkRequest(QUrl()), nullptr);
    }
};

} // namespace

QNetworkAccessManager* ClosedNetworkAccess::create(QObject* parent)
{
    return new RefusingManager(parent);
}

} // namespace kelvane
