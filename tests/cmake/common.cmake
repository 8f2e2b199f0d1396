# What every feature shares: the value cipher, the camera key and the
# prompter seam itself.
zelo_add_test(tst_simplecrypt SOURCES gui/common/tst_simplecrypt.cpp LIBS zelogui ZLIB::ZLIB)
zelo_add_test(tst_camerakey SOURCES gui/common/tst_camerakey.cpp LIBS zelogui)
zelo_add_test(tst_prompter SOURCES gui/common/tst_prompter.cpp LIBS zelogui
              ENV "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/gui/lsan-offscreen.supp")
target_include_directories(tst_prompter PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
