#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

namespace kelvane {

/// One value of a lookup or person field: the server's "id;#label".
struct KelvaneLookUpValue
{
    /// An item id, or a user or group id.
    QString id;
    std::optional<QString> label;

    friend bool operator==(const KelvaneLookUpValue&, const KelvaneLookUpValue&) = default;
};

using KelvaneLookUpValues = QList<KelvaneLookUpValue>;

/// The value of a link or picture field: the server's "address, description".
struct KelvaneURL
{
    std::optional<QString> url;
    std::optional<QString> title;

    /// Neither an address nor a description.
    bool isEmpty() const { return url.value_or(QString()).isEmpty() && title.value_or(QString()).isEmpty(); }

    friend bool operator==(const KelvaneURL&, const KelvaneURL&) = default;
};

} // namespace kelvane

Q_DECLARE_METATYPE(kelvane::KelvaneLookUpValue)
Q_DECLARE_METATYPE(kelvane::KelvaneURL)
