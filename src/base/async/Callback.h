#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <type_traits>
#include <utility>

namespace kelvane {

/// How the result of an operation is handed back.
template<typename... Arguments>
using Callback = std::function<void(Arguments...)>;

/// Binds a callback to its owner: once the owner is destroyed, calling the result does nothing.
/// The function is a callable or a member function of the owner.
///
///     dataManager.getList(web, name, ownedBy(this, &ItemsPresenter::show), ownedBy(this, [this](auto& e) { ... }));
template<typename Owner, typename Function>
[[nodiscard]] auto ownedBy(Owner* owner, Function function)
{
    return [guard = QPointer<Owner>(owner), function = std::move(function)](auto&&... arguments) mutable {
        if (!guard)
            return;
        if constexpr (std::is_member_function_pointer_v<Function>)
            std::invoke(function, guard.data(), std::forward<decltype(arguments)>(arguments)...);
        else
            function(std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace kelvane
