# Playback viewer: activity graph, tool bar, selectors, snapshots, viewer.
set(playback_lsan "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/gui/lsan-offscreen.supp")
zelo_add_test(tst_activitygraph SOURCES gui/playback/tst_activitygraph.cpp LIBS zelogui ENV ${playback_lsan})
target_include_directories(tst_activitygraph PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
zelo_add_test(tst_playbackpanes SOURCES gui/playback/tst_playbackpanes.cpp LIBS zelogui ENV ${playback_lsan})
target_include_directories(tst_playbackpanes PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
zelo_add_test(tst_playbackviewer SOURCES gui/playback/tst_playbackviewer.cpp gui/playbackrig.h
              LIBS zelogui zelotestvideo zelotestchannels TIMEOUT 600 ENV ${playback_lsan})
target_include_directories(tst_playbackviewer PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
