# The application: main window, sessions and session files.
zelo_add_test(tst_mainwindow SOURCES gui/tst_mainwindow.cpp LIBS zelogui)
target_include_directories(tst_mainwindow PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
