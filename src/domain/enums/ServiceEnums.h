#pragma once

#include <array>

namespace kelvane {

/// How a site signs in. The numbers are stored with the site.
enum class ServiceAuthenticationMethodEnum {
    Undefined = -1,
    WindowsBase = 0,
    FormBase = 1,
    Office365 = 2,
};

/// The sign-in methods that a person can choose, in the order in which they are offered.
constexpr std::array<ServiceAuthenticationMethodEnum, 3> authenticationMethods()
{
    using enum ServiceAuthenticationMethodEnum;
    return {WindowsBase, FormBase, Office365};
}

/// Whose users or groups a people lookup reads.
enum class UsersAndGroupsScopeEnum {
    Web = 1,
    Site = 2,
    All = 3,
};

/// The moderation status that an approval writes.
enum class SharePointApprovalStatusEnum {
    Approve = 0,
    Reject = 1,
    Pending = 2,
};

/// What becomes of an attachment when the edited item is saved.
enum class KelvaneAttachmentUpdateEnum {
    NoChanges = 0,
    Add = 1,
    Delete = -1,
};

} // namespace kelvane
