# Small helpers so that each area is one library target made of the sources
# in its folders, and each test area one GoogleTest executable.

set(ORV_WARNINGS -Wall -Wextra)

# orv_library(<name> DIRS <folders relative to the project root> LIBS <libraries>)
# Builds nothing when the folders hold no sources yet.
function(orv_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;LIBS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB found CONFIGURE_DEPENDS
      ${PROJECT_SOURCE_DIR}/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/${dir}/*.h)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(NOT sources)
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC
    ${PROJECT_SOURCE_DIR}/application ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${ORV_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# orv_test(<name> DIRS <folders> LIBS <libraries> [ENVIRONMENT <options>]): one
# executable, one ctest entry, so that the tests of an area share one process
# (and one spreadsheet engine). ENVIRONMENT registers the shared test
# environment (tests/support) with any of the options engine, translator and
# config_folder; "plain" asks for none of them.
function(orv_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "DIRS;LIBS;ENVIRONMENT" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  foreach(lib IN LISTS ARG_LIBS)
    if(lib MATCHES "^orv_|^xl_|^platform_" AND NOT TARGET ${lib})
      return()
    endif()
  endforeach()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 600)
  endif()
  add_executable(test_${name} ${sources})
  set_target_properties(test_${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_options(test_${name} PRIVATE ${ORV_WARNINGS})
  target_compile_definitions(test_${name} PRIVATE ${ORV_PACKAGE_DIR_DEFINE}
    ORV_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
    ORV_TEST_OUTPUT_DIR="${PROJECT_BINARY_DIR}/test-output")
  target_link_libraries(test_${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  if(ARG_ENVIRONMENT)
    target_sources(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/environment_registration.cpp)
    foreach(option IN LISTS ARG_ENVIRONMENT)
      if(NOT option MATCHES "^(plain|engine|translator|config_folder)$")
        message(FATAL_ERROR "orv_test(${name}): unknown ENVIRONMENT option ${option}")
      endif()
    endforeach()
    foreach(option engine translator config_folder)
      string(TOUPPER ${option} define)
      set(chosen 0)
      if(option IN_LIST ARG_ENVIRONMENT)
        set(chosen 1)
      endif()
      target_compile_definitions(test_${name} PRIVATE ORV_TEST_${define}=${chosen})
    endforeach()
    if("engine" IN_LIST ARG_ENVIRONMENT)
      target_link_libraries(test_${name} PRIVATE orv_test_engine)
    else()
      target_link_libraries(test_${name} PRIVATE orv_test_support)
    endif()
  endif()
  add_test(NAME ${name} COMMAND test_${name})
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
