#pragma once

#include "presenters/base/BarAction.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kelvane {

/// The presenters' bar control, known to QML as `BarAction` so that the bars can type what they draw.
struct BarActionType
{
    Q_GADGET
    QML_FOREIGN(kelvane::BarAction)
    QML_NAMED_ELEMENT(BarAction)
    QML_UNCREATABLE("made by the screens")
};

} // namespace kelvane
