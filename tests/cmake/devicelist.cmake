# The device list: GUI-side recorder proxies, tile stream handles, the
# registry and the device trees, against the test recorder.
set(devicelist_lsan "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/gui/lsan-offscreen.supp")
zelo_add_test(tst_dvrproxy SOURCES gui/recorders/tst_dvrproxy.cpp
              LIBS zelogui zelotestvideo zelotestchannels zelotestclips ENV ${devicelist_lsan})
target_include_directories(tst_dvrproxy PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
zelo_add_test(tst_devicelist SOURCES gui/recorders/tst_devicelist.cpp
              LIBS zelogui zelotestrecorder zelotestchannels ENV ${devicelist_lsan})
target_include_directories(tst_devicelist PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
zelo_add_test(tst_recorderworker SOURCES gui/recorders/tst_recorderworker.cpp LIBS zelogui)
target_include_directories(tst_recorderworker PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
