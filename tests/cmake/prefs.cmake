# Preferences: the store and its dialog.
zelo_add_test(tst_preferences SOURCES gui/tst_preferences.cpp LIBS zelogui)
target_include_directories(tst_preferences PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
zelo_add_test(tst_preferencepages SOURCES gui/tst_preferencepages.cpp LIBS zelogui)
target_include_directories(tst_preferencepages PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)

# The welcome and session-password dialogs.
zelo_add_test(tst_sessiondialogs SOURCES gui/tst_sessiondialogs.cpp LIBS zelogui)

# Idle suspension of video: the application-wide filter and the suspension.
zelo_add_test(tst_idlesuspension SOURCES gui/tst_idlesuspension.cpp LIBS zelogui)
target_include_directories(tst_idlesuspension PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
