# The application: main window, the session model and session files.
set(app_lsan "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/gui/lsan-offscreen.supp")
zelo_add_test(tst_mainwindow SOURCES gui/app/tst_mainwindow.cpp LIBS zelogui ENV ${app_lsan})
target_include_directories(tst_mainwindow PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
zelo_add_test(tst_sessionmodel SOURCES gui/app/tst_sessionmodel.cpp LIBS zelogui ENV ${app_lsan})
target_include_directories(tst_sessionmodel PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
zelo_add_test(tst_sessionfiles SOURCES gui/app/tst_sessionfiles.cpp LIBS zelogui ENV ${app_lsan})

# The whole application on an X display (Xvfb) against the standalone test
# recorder with moving pictures.
find_program(XVFB_RUN xvfb-run)
add_executable(tst_application gui/app/tst_application.cpp)
target_link_libraries(tst_application PRIVATE zelogui Qt::Test)
target_include_directories(tst_application PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
target_compile_definitions(tst_application PRIVATE ZELO_TEST_RECORDER="$<TARGET_FILE:zelo-test-recorder>")
add_dependencies(tst_application zelo-test-recorder)
# The machine's GL driver and D-Bus stay out of it: the application paints
# with QPainter, so Qt's xcb plug-in loads no GL integration (which would load
# whichever Mesa driver is installed), and the session bus is the "disabled:"
# address, so nothing depends on whether one runs or can be started. The X
# libraries and Qt's xcb plug-in keep data until exit: their leaks are
# matched by library name (lsan-xcb.supp) on full allocation stacks, since
# these libraries are built without frame pointers.
if(XVFB_RUN)
  add_test(NAME tst_application COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x800x24" $<TARGET_FILE:tst_application>)
  set_tests_properties(tst_application PROPERTIES TIMEOUT 300 ENVIRONMENT
    "QT_QPA_PLATFORM=xcb;QT_XCB_GL_INTEGRATION=none;DBUS_SESSION_BUS_ADDRESS=disabled:;ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1:fast_unwind_on_malloc=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/gui/lsan-xcb.supp;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/xdg-config/tst_application;HOME=${CMAKE_CURRENT_BINARY_DIR}/xdg-config/tst_application")
endif()

# Every resource path the GUI names resolves.
zelo_add_test(tst_resources SOURCES gui/app/tst_resources.cpp LIBS zelogui ENV ${app_lsan})
target_compile_definitions(tst_resources PRIVATE ZELO_GUI_SOURCE_DIR="${PROJECT_SOURCE_DIR}/src/gui")
