#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <optional>

namespace kelvane {

/// A row of a picker, drop-down or lookup. Receivers match rows by `value`, never by identity.
struct SelectItem
{
    QString label;
    QVariant value;
    std::optional<QString> icon;
    /// A section header: drawn as one, kept when the rows are filtered, deaf to taps.
    bool isHeader = false;

    bool sameChoice(const SelectItem& other) const { return value == other.value; }
};

/// An entry of an option menu: its caption and the key that its receiver acts on.
struct DialogOption
{
    QString label;
    QString value;
};

/// One moderation status of the approval dialog: 0 approved, 1 rejected, 2 pending.
struct ApproveRejectOption
{
    QString label;
    int value = 0;
};

} // namespace kelvane

Q_DECLARE_METATYPE(kelvane::SelectItem)
