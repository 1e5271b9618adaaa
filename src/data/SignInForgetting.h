#pragma once

#include "domain/records/KelvaneSite.h"

namespace kelvane::datamanager {

/// Forgets how the program is signed in to the site: its forms-login session, the cookies that its host set and,
/// for an Office 365 site, the session cookie that the sign-in gave. The next call signs in afresh.
void forgetSignIn(const KelvaneSite& site);

} // namespace kelvane::datamanager
