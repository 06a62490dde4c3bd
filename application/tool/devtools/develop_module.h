// What every developer tool does before it runs: the configuration store is
// loaded as at program start, and the source tree's application folder (the
// one holding resources/ and data/) becomes the working folder, so the tools'
// relative paths are the source tree's.
#pragma once

#include <QString>

namespace orv::devtools
{

// The source tree's application folder.
QString develop_base_dir();

// Loads the configuration store and enters develop_base_dir(); throws what
// the store's loading throws.
void load_develop_module();

} // namespace orv::devtools
