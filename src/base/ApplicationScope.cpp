/*
 * Makes one scope reachable through a file-wide pointer that the constructor sets and the
 * destructor clears. Singletons sit in a list in the order in which their constructors finished;
 * lookup searches it by type and destruction empties it from the back.
 */
#include "base/ApplicationScope.h"

#include <algorithm>

namespace kelvane {
namespace {

ApplicationScope* currentScope = nullptr;

} // namespace

ApplicationScope::ApplicationScope(AppFolders folders, Clock& clock)
    : _folders(std::move(folders))
    , _clock(clock)
{
    Q_ASSERT_X(!currentScope, "ApplicationScope", "another scope still exists");
    currentScope = this;
}

ApplicationScope::~ApplicationScope()
{
    while (!_singletons.empty()) {
        // Taken off the list before it dies, because its destructor may ask for other singletons.
        const Singleton newest = std::move(_singletons.back());
        _singletons.pop_back();
    }
    // Cleared only after the loop, because a singleton's destructor may still call current().
    currentScope = nullptr;
}

ApplicationScope& ApplicationScope::current()
{
    if (!currentScope)
        qFatal("No ApplicationScope exists");
    return *currentScope;
}

void* ApplicationScope::find(std::type_index type) const
{
    const auto found = std::ranges::find(_singletons, type, &Singleton::type);
    return found == _singletons.end() ? nullptr : found->object.get();
}

} // namespace kelvane
