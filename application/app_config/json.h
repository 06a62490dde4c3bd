// The one JSON value type of the program: keeps key order and tells integers from reals.
#pragma once

#include <nlohmann/json.hpp>

namespace orv {
using Json = nlohmann::ordered_json;
}
