// Guest registration: an account made on the service without asking the user,
// stored in the profile so that the next start logs in with it. GUI thread.
#pragma once

#include <QString>

namespace orv
{

// True when a profile already exists (a stored user name, empty text included)
// or the guest account was created and stored; false when the service refused.
bool register_guest();

// The generated credentials.
QString generate_username();         // "Happy Tiger"
QString generate_userid_timestamp(); // "g" + Unix seconds + 4 of [a-z0-9]
QString generate_password(int length = 12);

} // namespace orv
