// The workbook handler's tests: the shared engine environment and a concrete
// handler whose platform operations do nothing.
#pragma once

#include "support/engine_environment.h"
#include "support/handler_double.h"

namespace orv::test
{

class HandlerTest : public EngineTest
{
};

} // namespace orv::test
