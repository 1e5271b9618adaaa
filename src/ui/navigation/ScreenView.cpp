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

QList<QObject*> ScreenView::navigationActions() const
{
    QList<QObject*> result;
    for (BarAction* action : navigationContent())
        result.append(action);
    return result;
}

QList<QObject*> ScreenView::actionActions() const
{
    QList<QObject*> result;
    for (BarAction* action : actionContent())
        result.append(action);
    return result;
}

BarAction* ScreenView::action(const QString& name, const QString& textKey, const QString& icon,
                              std::function<void()> trigger, bool emphasised)
{
    return new BarAction(name, textKey.isEmpty() ? QString() : localized(textKey), icon, std::move(trigger), this,
                         emphasised);
}

} // namespace kelvane
