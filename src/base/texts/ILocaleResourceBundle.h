#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kelvane {

/// The texts that a person sees, by key.
class ILocaleResourceBundle
{
public:
    virtual ~ILocaleResourceBundle() = default;

    /// The key's text with "{0}", "{1}" and so on replaced by the arguments; nothing when the key has no text.
    /// A placeholder without an argument stays, and the arguments are never searched for placeholders.
    virtual std::optional<QString> getResource(const QString& key, const QStringList& arguments = {}) const = 0;
};

} // namespace kelvane
