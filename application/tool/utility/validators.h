// Checks of what the user types into the registration and log-in forms before
// anything is sent. Pure; safe on any thread.
#pragma once

#include <QString>

namespace orv
{

// The whole text is an e-mail address of ASCII letters, digits and "._%+-",
// ending in a dot and at least two ASCII letters. Not trimmed here.
bool is_valid_email(const QString& email);

// At least 8 characters (code points) with an ASCII letter and a digit.
bool is_valid_password(const QString& password);

// Eleven digits "1", 3-9, then nine more, after trimming white space.
bool is_valid_phone(const QString& phone);

} // namespace orv
