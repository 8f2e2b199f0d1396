# IP camera tool and recorder settings browser.
add_library(zelofakecamera STATIC ipcam/fakecamera.h ipcam/fakecamera.cpp)
target_include_directories(zelofakecamera PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/ipcam)
target_link_libraries(zelofakecamera PUBLIC zelocore Qt5::Network)

zelo_add_test(tst_zeloipcdiscovery SOURCES ipcam/tst_zeloipcdiscovery.cpp LIBS zelocore zelofakecamera)
zelo_add_test(tst_configipcdialog SOURCES gui/tst_configipcdialog.cpp LIBS zelogui)
zelo_add_test(tst_ipcvalidation SOURCES ipcam/tst_ipcvalidation.cpp LIBS zelocore)
# QtWebKit renders under the offscreen platform; no display needed.
zelo_add_test(tst_settingswindow SOURCES gui/tst_settingswindow.cpp
              LIBS zelogui zelotestsupport zelotestrecorder zelotestchannels)
target_include_directories(tst_settingswindow PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
target_include_directories(tst_configipcdialog PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
