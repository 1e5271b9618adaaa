#pragma once

#include <optional>
#include <string_view>

namespace kelvane {

/// A name as it stands in the text: "z:row" has the prefix "z" and the local name "row".
struct QualifiedName
{
    explicit QualifiedName(std::string_view name)
    {
        const size_t colon = name.find(':');
        if (colon != std::string_view::npos)
            prefix = name.substr(0, colon);
        local = name.substr(colon + 1);
    }

    /// For a namespace declaration, the prefix that it declares: empty for the default namespace.
    std::optional<std::string_view> declaredPrefix() const
    {
        if (prefix == "xmlns")
            return local;
        if (prefix.empty() && local == "xmlns")
            return prefix;
        return std::nullopt;
    }

    std::string_view prefix;
    std::string_view local;
};

} // namespace kelvane
