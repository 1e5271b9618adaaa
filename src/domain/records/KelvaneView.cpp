/*
 * Reads a view's name, title and default flag from its attributes.
 */
#include "domain/records/KelvaneView.h"

namespace kelvane {

KelvaneView::KelvaneView(AttributesPtr attributes)
    : KelvaneElement(std::move(attributes))
{
    if (!this->attributes)
        return;
    // With attributes the list is present but empty; without them it stays absent.
    fieldNames = QStringList();
    name = attribute(QStringLiteral("Name"));
    title = attribute(QStringLiteral("DisplayName"));
    isDefaultView = attribute(QStringLiteral("DefaultView")) == QStringLiteral("TRUE");
}

} // namespace kelvane
