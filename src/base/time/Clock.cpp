#include "base/time/Clock.h"

#include "base/ApplicationScope.h"

namespace kelvane {

Clock& Clock::current()
{
    return ApplicationScope::current().clock();
}

} // namespace kelvane
