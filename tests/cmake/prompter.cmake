# The prompter seam itself.
zelo_add_test(tst_prompter SOURCES gui/common/tst_prompter.cpp LIBS zelogui
              ENV "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/gui/lsan-offscreen.supp")
target_include_directories(tst_prompter PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
