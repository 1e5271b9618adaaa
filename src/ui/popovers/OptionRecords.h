#pragma once

#include "presenters/base/ChoiceRecords.h"

#include <QVariantList>
#include <QVariantMap>

namespace kelvane {

/// The options of a menu as the option pop-over takes them: {label, value} records, in their order.
inline QVariantList optionRecords(const QList<DialogOption>& options)
{
    QVariantList records;
    for (const DialogOption& option : options)
        records.append(QVariantMap{{QStringLiteral("label"), option.label}, {QStringLiteral("value"), option.value}});
    return records;
}

} // namespace kelvane
