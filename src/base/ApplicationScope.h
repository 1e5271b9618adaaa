#pragma once

#include "base/AppFolders.h"

#include <memory>
#include <typeindex>
#include <vector>

namespace kelvane {

class Clock;

/// One run of the program: its folders, its clock and the owner of every singleton.
///
/// `main` or a test fixture makes the scope, and only one exists at a time. Ending it and making another on the same
/// folders is a restart of the program.
class ApplicationScope
{
public:
    /// The clock must outlive the scope.
    ApplicationScope(AppFolders folders, Clock& clock);
    /// Destroys the singletons, the newest first: each outlives those whose constructors asked for it.
    ~ApplicationScope();
    Q_DISABLE_COPY_MOVE(ApplicationScope)

    static ApplicationScope& current();

    const AppFolders& folders() const { return _folders; }
    Clock& clock() const { return _clock; }

    /// The one T of this run. The first call makes it from the arguments; later calls ignore them.
    /// A singleton keeps its constructor private and names this class as a friend.
    template<typename T, typename... Arguments>
    T& instance(Arguments&&... arguments)
    {
        if (void* existing = find(typeid(T)))
            return *static_cast<T*>(existing);

        std::shared_ptr<T> made(new T(std::forward<Arguments>(arguments)...));
        _singletons.push_back({typeid(T), made});
        return *made;
    }

private:
    struct Singleton
    {
        std::type_index type;
        std::shared_ptr<void> object;
    };

    void* find(std::type_index type) const;

    AppFolders _folders;
    Clock& _clock;
    std::vector<Singleton> _singletons;
};

} // namespace kelvane
