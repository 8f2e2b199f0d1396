# IP camera tool and recorder settings browser.
add_library(zelofakecamera STATIC ipcam/fakecamera.h ipcam/fakecamera.cpp)
target_include_directories(zelofakecamera PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/ipcam)
target_link_libraries(zelofakecamera PUBLIC zelocore Qt::Network)

zelo_add_test(tst_zeloipcdiscovery SOURCES ipcam/tst_zeloipcdiscovery.cpp LIBS zelocore zelofakecamera)
zelo_add_test(tst_configipcdialog SOURCES gui/ipcam/tst_configipcdialog.cpp LIBS zelogui)
zelo_add_test(tst_ipcvalidation SOURCES ipcam/tst_ipcvalidation.cpp LIBS zelocore zelofakecamera)
# QtWebKit renders under the offscreen platform; no display needed.
zelo_add_test(tst_settingswindow SOURCES gui/webui/tst_settingswindow.cpp
              LIBS zelogui zelotestsupport zelotestrecorder zelotestchannels)
target_include_directories(tst_settingswindow PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
target_include_directories(tst_configipcdialog PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
zelo_add_test(tst_ipctilewidget SOURCES gui/ipcam/tst_ipctilewidget.cpp LIBS zelogui)
target_include_directories(tst_ipctilewidget PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
zelo_add_test(tst_ipcwindow SOURCES gui/ipcam/tst_ipcwindow.cpp LIBS zelogui zelofakecamera)
target_include_directories(tst_ipcwindow PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
target_include_directories(tst_ipcwindow PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/rtsp)

# Under the sanitizers: full allocation stacks, so that the leaks of QtWebKit
# and of the offscreen platform (tests/ipcam/lsan.supp) are told from ours.
foreach(t tst_zeloipcdiscovery tst_ipcvalidation tst_configipcdialog tst_settingswindow tst_ipctilewidget tst_ipcwindow)
  set_property(TEST ${t} APPEND PROPERTY ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1:fast_unwind_on_malloc=0"
    "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/ipcam/lsan.supp")
endforeach()
