/*
 * Lets QML fetch a localised text by passing key and arguments straight to localized().
 */
#include "ui/theme/Texts.h"

#include "base/texts/LocaleResourceBundleLocator.h"

namespace kelvane {

Texts::Texts(QObject* parent)
    : QObject(parent)
{}

QString Texts::text(const QString& key, const QStringList& arguments) const
{
    return localized(key, arguments);
}

} // namespace kelvane
