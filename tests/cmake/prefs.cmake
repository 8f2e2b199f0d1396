# Preferences, the session dialogs, idle suspension and start-up steps.
# Qt's offscreen platform plugin leaks its screen: the sanitizer run of these
# widget suites ignores that one leak.
set(prefs_lsan "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/gui/lsan-offscreen.supp")

# Preferences: the store and its dialog.
zelo_add_test(tst_preferences SOURCES gui/preferences/tst_preferences.cpp LIBS zelogui ENV ${prefs_lsan})
target_include_directories(tst_preferences PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
zelo_add_test(tst_preferencepages SOURCES gui/preferences/tst_preferencepages.cpp LIBS zelogui ENV ${prefs_lsan})
target_include_directories(tst_preferencepages PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)

# The welcome and session-password dialogs.
zelo_add_test(tst_sessiondialogs SOURCES gui/app/tst_sessiondialogs.cpp LIBS zelogui ENV ${prefs_lsan})

# Idle suspension of video: the application-wide filter and the suspension.
zelo_add_test(tst_idlesuspension SOURCES gui/app/tst_idlesuspension.cpp LIBS zelogui ENV ${prefs_lsan})
target_include_directories(tst_idlesuspension PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)

# Start-up steps that need no main window. A small catalogue built here
# stands in for the application's catalogues.
set(startup_ts ${CMAKE_CURRENT_SOURCE_DIR}/gui/translations/italian.ts)
set_source_files_properties(${startup_ts} PROPERTIES OUTPUT_LOCATION ${CMAKE_CURRENT_BINARY_DIR}/startup-qm)
qt_add_translation(startup_qm ${startup_ts})
zelo_add_test(tst_startup SOURCES gui/app/tst_startup.cpp ${startup_qm} LIBS zelogui ENV ${prefs_lsan})
target_compile_definitions(tst_startup PRIVATE ZELO_TEST_QM_DIR="${CMAKE_CURRENT_BINARY_DIR}/startup-qm")
