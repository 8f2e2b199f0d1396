# Playback viewer: activity graph, tool bar, selectors, snapshots, viewer.
zelo_add_test(tst_activitygraph SOURCES gui/tst_activitygraph.cpp LIBS zelogui)
target_include_directories(tst_activitygraph PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
zelo_add_test(tst_playbackpanes SOURCES gui/tst_playbackpanes.cpp LIBS zelogui)
target_include_directories(tst_playbackpanes PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
