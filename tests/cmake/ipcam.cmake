# IP camera tool and recorder settings browser. The discovery's own suites
# and the fake camera are the core's, in tests/CMakeLists.txt.
zelo_add_test(tst_configipcdialog SOURCES gui/ipcam/tst_configipcdialog.cpp LIBS zelogui)
target_include_directories(tst_configipcdialog PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
zelo_add_test(tst_ipctilewidget SOURCES gui/ipcam/tst_ipctilewidget.cpp LIBS zelogui)
target_include_directories(tst_ipctilewidget PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
zelo_add_test(tst_ipcwindow SOURCES gui/ipcam/tst_ipcwindow.cpp LIBS zelogui zelofakecamera)
target_include_directories(tst_ipcwindow PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
target_include_directories(tst_ipcwindow PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/rtsp)

# Under the sanitizers: full allocation stacks, so that the leaks of the
# offscreen platform (tests/ipcam/lsan.supp) are told from ours.
foreach(t tst_configipcdialog tst_ipctilewidget tst_ipcwindow)
  set_property(TEST ${t} APPEND PROPERTY ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1:fast_unwind_on_malloc=0"
    "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/ipcam/lsan.supp")
endforeach()

# The recorder settings browser on the real web engine, which needs an X
# display: under the offscreen platform it makes no GL context and its
# renderer process does not start. So the suite runs on Xvfb, drawing in
# software (no GL integration in Qt's xcb plug-in, no GPU process in the
# engine), without D-Bus. The engine's sandbox cannot run as root; the suite
# turns it off there as the program does. The engine's libraries and the X
# libraries keep data until exit: their leaks are matched by library name
# (lsan-webengine.supp) on full allocation stacks. The suite closes windows
# as a window manager does, with a message over an X connection of its own
# (libxcb).
find_program(XVFB_RUN xvfb-run)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
add_executable(tst_settingswindow gui/webui/tst_settingswindow.cpp)
target_link_libraries(tst_settingswindow PRIVATE zelogui zelotestsupport zelotestrecorder zelotestchannels Qt::Test
                      PkgConfig::XCB)
target_include_directories(tst_settingswindow PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
if(XVFB_RUN)
  add_test(NAME tst_settingswindow
           COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x800x24" $<TARGET_FILE:tst_settingswindow>)
  set_tests_properties(tst_settingswindow PROPERTIES TIMEOUT 600 ENVIRONMENT
    "QT_QPA_PLATFORM=xcb;QT_XCB_GL_INTEGRATION=none;QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu;DBUS_SESSION_BUS_ADDRESS=disabled:;ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1:fast_unwind_on_malloc=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/gui/lsan-webengine.supp;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/xdg-config/tst_settingswindow;HOME=${CMAKE_CURRENT_BINARY_DIR}/xdg-config/tst_settingswindow")
endif()
