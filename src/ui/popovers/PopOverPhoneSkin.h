#pragma once

#include "ui/popovers/PopOverPlacement.h"

#include <QSizeF>

namespace kelvane {

/// The phone's pop-over: a panel across the stage less 10 px on either side, centred on its height, without an
/// arrow. It ignores the anchor and every placement but `offsetY`.
class PopOverPhoneSkin : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The margin above and below the content.
    static constexpr int VERTICAL_MARGIN = 30;
    Q_PROPERTY(int verticalMargin READ verticalMargin CONSTANT)

    using QObject::QObject;
    int verticalMargin() const { return VERTICAL_MARGIN; }

    /// The panel for a content of that height; the content is as wide as the stage less 40.
    Q_INVOKABLE static kelvane::PopOverPlacement place(QSizeF stage, double contentHeight, double offsetY);
};

} // namespace kelvane
