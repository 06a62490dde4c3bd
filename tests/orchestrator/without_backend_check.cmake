# Fails when the orchestrator (LIBS: its link libraries, "|"-separated;
# SOURCES: its folder) links or includes the Windows back end.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" libs "${LIBS}")
if("orv_excel_win" IN_LIST libs)
  message(FATAL_ERROR "orv_orchestrator links orv_excel_win: ${libs}")
endif()
file(GLOB sources "${SOURCES}/*.cpp" "${SOURCES}/*.h")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" found REGEX "#include \"controller/excel_win/")
  if(found)
    message(FATAL_ERROR "${source} includes the Windows back end: ${found}")
  endif()
endforeach()
