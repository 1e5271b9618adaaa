#include "support/TestScope.h"

#include "base/texts/LocaleResourceBundleLocator.h"
#include "base/texts/ResourceBundle.h"

#include <QCoreApplication>
#include <QEvent>

namespace kelvane {

TestScope::TestScope()
{
    restart();
}

TestScope::~TestScope()
{
    end();
}

void TestScope::restart()
{
    end();
    _scope.emplace(AppFolders{.storage = path("storage"), .documents = path("documents")}, _clock);
    LocaleResourceBundleLocator::init(std::make_unique<ResourceBundle>());
}

void TestScope::end()
{
    // No event loop is running that would delete these objects, before or after their owners go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    _scope.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace kelvane
