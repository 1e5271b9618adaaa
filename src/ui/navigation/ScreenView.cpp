/*
 * Builds what a view hands to QML: where its layout lies among the module's resources, and its bar
 * controls as variants.
 */
#include "ui/navigation/ScreenView.h"

#include "base/texts/LocaleResourceBundleLocator.h"

namespace kelvane {

ScreenView::ScreenView(QObject* parent)
    : QObject(parent)
{}

QUrl ScreenView::layoutUrl() const
{
    return QUrl(u"qrc:/qt-project.org/imports/Kelvane/Ui/"_qs + layoutFile());
}

// Each call makes a new control, so keep the pointer rather than call again; an empty text key
// skips the lookup and leaves the text empty.
BarAction* ScreenView::action(const QString& name, const QString& textKey, const QString& icon,
                              std::function<void()> trigger, bool emphasised)
{
    return new BarAction(name, textKey.isEmpty() ? QString() : localized(textKey), icon, std::move(trigger), this,
                         emphasised);
}

QVariantList barActions(const QList<BarAction*>& actions)
{
    QVariantList result;
    result.reserve(actions.size());
    for (BarAction* action : actions)
        result.append(QVariant::fromValue(action));
    return result;
}

} // namespace kelvane
