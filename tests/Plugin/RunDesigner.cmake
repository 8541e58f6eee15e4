# cmake -P script: starts Qt Designer on the installed plug-in folder for a
# few seconds (it does not quit by itself) and checks that it loaded the
# library the plug-in link resolves to.
find_program(DESIGNER designer)
if(NOT DESIGNER)
  message(STATUS "SKIP: designer not found")
  return()
endif()

set(link ${PREFIX}/lib/qt5/plugins/designer/libOstraGUIToolkit.so)
if(NOT IS_SYMLINK ${link})
  message(FATAL_ERROR "no plug-in link: ${link}")
endif()
get_filename_component(library ${link} REALPATH)

# Designer is not built with the sanitizers: their runtimes must come first.
set(preload)
if(CXX_FLAGS MATCHES "-fsanitize=")
  foreach(runtime libasan.so libubsan.so)
    execute_process(COMMAND ${CXX_COMPILER} -print-file-name=${runtime}
      OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    list(APPEND preload ${path})
  endforeach()
  list(JOIN preload ":" preload)
  set(preload "LD_PRELOAD=${preload}")
endif()

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ${preload} QT_PLUGIN_PATH=${PREFIX}/lib/qt5/plugins QT_DEBUG_PLUGINS=1
    ${DESIGNER}
  TIMEOUT 5
  RESULT_VARIABLE result
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
string(FIND "${out}${err}" "loaded library \"${library}\"" found)
if(found EQUAL -1)
  message(FATAL_ERROR "designer (${result}) did not load ${library}:\n${out}\n${err}")
endif()
message(STATUS "designer loaded ${library}")
