# Live view: tiles, layouts, tabs, full screen and Sequence, playback tool, PTZ
# controls and the tile menu of each window, against the test recorder.
# The offscreen platform's screen outlives the process's last allocation
# check; its blocks are not ours.
set(ZELO_LIVE_LSAN "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/gui/lsan-offscreen.supp")
zelo_add_test(tst_livetile SOURCES gui/live/tst_livetile.cpp gui/livefixture.h
              LIBS zelogui zelotestvideo zelotestclips ENV ${ZELO_LIVE_LSAN})
target_include_directories(tst_livetile PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
zelo_add_test(tst_liveview SOURCES gui/live/tst_liveview.cpp gui/livefixture.h
              LIBS zelogui zelotestvideo zelotestclips ENV ${ZELO_LIVE_LSAN})
target_include_directories(tst_liveview PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
zelo_add_test(tst_livetools SOURCES gui/live/tst_livetools.cpp LIBS zelogui ENV ${ZELO_LIVE_LSAN})
zelo_add_test(tst_tilemenu SOURCES gui/live/tst_tilemenu.cpp gui/livefixture.h
              LIBS zelogui zelotestvideo zelotestclips ENV ${ZELO_LIVE_LSAN})
target_include_directories(tst_tilemenu PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
