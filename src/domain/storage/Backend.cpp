#include "domain/storage/Backend.h"

#include "domain/storage/RecordAliases.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace kelvane {

void Backend::init()
{
    // Rules in QT_LOGGING_RULES or a logging configuration file still take precedence over this one.
    QLoggingCategory::setFilterRules(u"kelvane.*.debug=true"_s);
    RecordAliases::registerAll();
}

} // namespace kelvane
