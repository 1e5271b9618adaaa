#pragma once

#include "sharepoint/errors/RemoteServiceError.h"
#include "sharepoint/soap/SoapCall.h"

#include <optional>
#include <type_traits>

namespace kelvane {

/// The response handler of an operation: the reader turns the answer into its result, which goes to `deliver`. A
/// RemoteServiceError that the reader throws goes to `error` instead, and `deliver` is not called.
template<typename Read, typename Deliver>
SoapResponse readAnswer(Read read, Deliver deliver, Callback<const RemoteServiceError&> error)
{
    return [read = std::move(read), deliver = std::move(deliver), error = std::move(error)](const XmlElement& answer) {
        using Result = decltype(read(answer));
        if constexpr (std::is_void_v<Result>) {
            try {
                read(answer);
            } catch (const RemoteServiceError& failure) {
                error(failure);
                return;
            }
            deliver();
        } else {
            std::optional<Result> result;
            try {
                result.emplace(read(answer));
            } catch (const RemoteServiceError& failure) {
                error(failure);
                return;
            }
            deliver(std::move(*result));
        }
    };
}

} // namespace kelvane
