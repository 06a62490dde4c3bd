// Guest registration: an account made on the service without asking the user,
// stored in the profile so that the next start logs in with it. GUI thread.
#pragma once

#include <QString>

namespace orv
{

// Whether the profile names a user: a non-empty user name. Log-out stores an
// empty one, so the next start runs the first-run wizard.
bool has_stored_username();

// The operator's domain under which guest addresses are made (a setting).
QString guest_email_domain();

// True when a profile already exists (has_stored_username) or the guest
// account was created and stored; false when the service refused.
bool register_guest();

// The generated credentials.
QString generate_username();         // "Happy Tiger"
QString generate_userid_timestamp(); // "g" + Unix seconds + 4 of [a-z0-9]
QString generate_password(int length = 12);

} // namespace orv
