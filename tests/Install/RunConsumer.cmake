# cmake -P script run by the Install_consumer test.
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed (${result}): ${ARGN}\n${out}\n${err}")
  endif()
  set(last_output "${out}" PARENT_SCOPE)
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
foreach(file
    include/OstraGUIToolkit/Core/InitGuiModule.h
    lib/cmake/OstraGUIToolkit/OstraGUIToolkitConfig.cmake
    lib/cmake/OstraGUIToolkit/OstraGUIToolkitConfigVersion.cmake)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# The Qt Designer plug-in: one relative link to the library, nothing else.
set(designer_dir ${prefix}/lib/qt5/plugins/designer)
file(GLOB designer_entries RELATIVE ${designer_dir} ${designer_dir}/*)
if(NOT designer_entries STREQUAL "libOstraGUIToolkit.so" OR NOT IS_SYMLINK ${designer_dir}/libOstraGUIToolkit.so)
  message(FATAL_ERROR "plug-in folder holds \"${designer_entries}\", not the one link")
endif()
file(READ_SYMLINK ${designer_dir}/libOstraGUIToolkit.so designer_link)
if(NOT designer_link STREQUAL "../../../libOstraGUIToolkit.so")
  message(FATAL_ERROR "plug-in link points to ${designer_link}")
endif()

# Every installed header must compile on its own in a host.
file(GLOB_RECURSE headers RELATIVE ${prefix}/include/OstraGUIToolkit ${prefix}/include/OstraGUIToolkit/*.h)
set(all_headers ${WORK_DIR}/AllHeaders.cpp)
file(WRITE ${all_headers} "// Generated: includes every installed header.\n")
foreach(header ${headers})
  file(APPEND ${all_headers} "#include \"${header}\"\n")
endforeach()

run(${CMAKE_COMMAND} -S ${HOST_SOURCE} -B ${WORK_DIR}/build
  -DOSTRA_ALL_HEADERS=${all_headers}
  -DCMAKE_BUILD_TYPE=Debug
  -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
  "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
  "-DCMAKE_EXE_LINKER_FLAGS=${EXE_LINKER_FLAGS}"
  -DCMAKE_PREFIX_PATH=${prefix}
  -DQt5_DIR=${Qt5_DIR})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run(${WORK_DIR}/build/ostra_host)
if(NOT last_output MATCHES "GUI locale: ")
  message(FATAL_ERROR "unexpected host output: ${last_output}")
endif()
message(STATUS "${last_output}")
