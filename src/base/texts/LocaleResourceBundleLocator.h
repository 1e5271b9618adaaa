#pragma once

#include "base/texts/ILocaleResourceBundle.h"

#include <memory>

namespace kelvane {

/// Holds the one text bundle of the run.
class LocaleResourceBundleLocator
{
public:
    static void init(std::unique_ptr<ILocaleResourceBundle> bundle);

    /// Null before `init`.
    static const ILocaleResourceBundle* instance();

private:
    friend class ApplicationScope;
    LocaleResourceBundleLocator() = default;

    std::unique_ptr<ILocaleResourceBundle> _bundle;
};

/// The text of a key that must have one. A missing text is logged as a warning and shown as its key.
QString localized(const QString& key, const QStringList& arguments = {});

} // namespace kelvane
