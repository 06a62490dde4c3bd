# Compiles every translation source of this folder into the .qm file beside it
# (the form start-up loads), as part of the default build.
set(ORV_LANG_DIR ${CMAKE_CURRENT_LIST_DIR})
file(GLOB ORV_TS_FILES CONFIGURE_DEPENDS ${ORV_LANG_DIR}/*.ts)
if(NOT ORV_TS_FILES)
  message(WARNING "No translation sources (*.ts) in ${ORV_LANG_DIR}: the program will show translation keys")
endif()

set(ORV_QM_FILES)
foreach(ts IN LISTS ORV_TS_FILES)
  get_filename_component(ts_name ${ts} NAME)
  string(REGEX REPLACE "\\.ts$" ".qm" qm_name ${ts_name})
  set(qm ${ORV_LANG_DIR}/${qm_name})
  add_custom_command(
    OUTPUT ${qm}
    COMMAND Qt6::lrelease -silent ${ts} -qm ${qm}
    DEPENDS ${ts}
    COMMENT "Compiling translation ${ts_name}"
    VERBATIM)
  list(APPEND ORV_QM_FILES ${qm})
endforeach()

add_custom_target(orv_translations ALL DEPENDS ${ORV_QM_FILES})
if(TARGET orv_messages)
  add_dependencies(orv_messages orv_translations)
endif()
