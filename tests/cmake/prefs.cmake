# Preferences: the store and its dialog.
zelo_add_test(tst_preferences SOURCES gui/tst_preferences.cpp LIBS zelogui)
target_include_directories(tst_preferences PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
