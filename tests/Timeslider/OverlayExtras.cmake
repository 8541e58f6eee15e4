# The GL overlay tests need a real GL context: offscreen Qt has none without
# a display, so they run inside a virtual X server (Mesa's software renderer).
# The name keeps them out of the tst_*.cpp glob.
add_executable(Timeslider_gl_VideoOverlay ${CMAKE_CURRENT_LIST_DIR}/gl_VideoOverlay.cpp)
target_link_libraries(Timeslider_gl_VideoOverlay PRIVATE OstraTestSupport OstraGUIToolkit Qt5::Test)

find_program(OSTRA_XVFB_RUN xvfb-run)
if(OSTRA_XVFB_RUN)
  add_test(NAME Timeslider_gl_VideoOverlay
           COMMAND ${OSTRA_XVFB_RUN} -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:Timeslider_gl_VideoOverlay>)
else()
  # Without xvfb-run the tests find no GL context and skip.
  add_test(NAME Timeslider_gl_VideoOverlay COMMAND Timeslider_gl_VideoOverlay)
endif()
ostra_set_test_environment(Timeslider_gl_VideoOverlay)
