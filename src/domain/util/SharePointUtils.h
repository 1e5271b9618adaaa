#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace kelvane {

class ApplicationScope;

/// Turns the server's locale ids, such as the "LCID" of a currency field, into locale names such as "en_US".
class SharePointUtils
{
public:
    /// The one instance of the current scope; the first call reads the table that the program ships.
    static SharePointUtils& getInstance();

    /// The locale name of an id: the table's code with its country in upper case ("en-us" gives "en_US"), a code
    /// that is not language and country as it stands, and "en_US" for an id that the table lacks or an absent one.
    QString getShortLocale(const std::optional<QString>& localeId) const;

private:
    friend class ApplicationScope;
    SharePointUtils();

    /// Codes by id; where an id stands twice, the later row counts.
    QHash<QString, QString> _codes;
};

} // namespace kelvane
