#pragma once

#include "base/texts/ILocaleResourceBundle.h"

#include <QHash>

namespace kelvane {

/// The bundle "resource", read from assets/texts.
class ResourceBundle final : public ILocaleResourceBundle
{
public:
    ResourceBundle();
    /// Reads lines of the form "key = text". "#" starts a comment line and "\n" in a text is a line break.
    explicit ResourceBundle(QStringView properties);

    std::optional<QString> getResource(const QString& key, const QStringList& arguments = {}) const override;

private:
    QHash<QString, QString> _texts;
};

} // namespace kelvane
