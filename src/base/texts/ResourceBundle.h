#pragma once

#include "base/texts/ILocaleResourceBundle.h"

#include <QHash>
#include <QLocale>

namespace kelvane {

/// The bundle "resource", read from assets/texts.
///
/// The English texts of resource.properties are the base. Where the program ships resource_<language>.properties or
/// resource_<language>_<territory>.properties for the locale, their texts replace the base texts key by key, so a
/// translation that lacks a key still shows its English text.
class ResourceBundle final : public ILocaleResourceBundle
{
public:
    explicit ResourceBundle(const QLocale& locale = QLocale());
    /// Reads lines of the form "key = text". "#" starts a comment line and "\n" in a text is a line break.
    explicit ResourceBundle(QStringView properties);

    std::optional<QString> getResource(const QString& key, const QStringList& arguments = {}) const override;

private:
    /// Adds the texts of one file; a key read again takes the later text.
    void read(QStringView properties);

    QHash<QString, QString> _texts;
};

} // namespace kelvane
