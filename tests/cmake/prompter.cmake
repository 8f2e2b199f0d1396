# The prompter seam itself.
zelo_add_test(tst_prompter SOURCES gui/tst_prompter.cpp LIBS zelogui)
target_include_directories(tst_prompter PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
