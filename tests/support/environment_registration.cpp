// Registers the environment of one test executable with the options its
// CMake entry names (orv_test ... ENVIRONMENT engine translator config_folder).
#include "support/suite_environment.h"
#if ORV_TEST_ENGINE
#include "support/engine_environment.h"
#endif

namespace
{

constexpr orv::test::EnvironmentOptions options{.config_folder = ORV_TEST_CONFIG_FOLDER,
                                                .translator = ORV_TEST_TRANSLATOR};

#if ORV_TEST_ENGINE
const bool registered = orv::test::use_engine_environment(options);
#else
const bool registered = orv::test::use_suite_environment(options);
#endif

} // namespace
