// Approximate memory size of a JSON value together with what it holds, used to
// judge how heavy a payload is. A map counts its keys, not the values it maps to.
#pragma once

#include <cstddef>

#include "app_config/json.h"

namespace orv
{

// The value's own (shallow) size: the node itself, plus the characters of a text,
// plus one reference slot per element of a list or map.
std::size_t own_byte_size(const Json& value);

// Own size, plus get_byte_size of every list element or map key.
std::size_t get_byte_size(const Json& value);

} // namespace orv
