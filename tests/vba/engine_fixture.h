// One headless engine for the whole test executable, started on first use.
#pragma once

#include "platform/excel/application.h"

namespace orv::test
{

xl::Application& vbaEngine();
void closeAllVbaWorkbooks();

} // namespace orv::test
