/*
 * Keeps the text bundle in a singleton of the current ApplicationScope, so it ends with that scope
 * and a new scope needs its own init.
 */
#include "base/texts/LocaleResourceBundleLocator.h"

#include "base/ApplicationScope.h"
#include "base/Logging.h"

namespace kelvane {

void LocaleResourceBundleLocator::init(std::unique_ptr<ILocaleResourceBundle> bundle)
{
    // A second call destroys the earlier bundle, and pointers obtained from instance() before it
    // become invalid.
    ApplicationScope::current().instance<LocaleResourceBundleLocator>()._bundle = std::move(bundle);
}

const ILocaleResourceBundle* LocaleResourceBundleLocator::instance()
{
    return ApplicationScope::current().instance<LocaleResourceBundleLocator>()._bundle.get();
}

QString localized(const QString& key, const QStringList& arguments)
{
    if (const ILocaleResourceBundle* bundle = LocaleResourceBundleLocator::instance()) {
        if (std::optional<QString> text = bundle->getResource(key, arguments))
            return *text;
    }
    // Reached when there is no bundle yet as well as when the bundle lacks the key.
    qCWarning(lcBase) << "No text for the key" << key;
    return key;
}

} // namespace kelvane
