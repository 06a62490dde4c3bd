// A sample check-result record, as the data checks send it to a bubble of
// table type "check_all": the position column (3) holds the buttons. For
// trying the check-result table by hand; nothing in the program calls it.
#pragma once

#include "app_config/json.h"

namespace orv::legacy
{

// A new record on every call: click_column 3 and 45 findings under the header
// row of the raw keys.
Json init();

} // namespace orv::legacy
