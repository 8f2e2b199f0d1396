# Incidents and backup downloads: records, the download window, the download
# orchestration against the test recorder.
set(backup_lsan "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/gui/lsan-offscreen.supp")
zelo_add_test(tst_backupwindow SOURCES gui/backup/tst_backupwindow.cpp LIBS zelogui ENV ${backup_lsan})
target_include_directories(tst_backupwindow PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
zelo_add_test(tst_backupdownload SOURCES gui/backup/tst_backupdownload.cpp
              LIBS zelogui zelotestchannels TIMEOUT 600 ENV ${backup_lsan})
target_include_directories(tst_backupdownload PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
zelo_add_test(tst_eventdialog SOURCES gui/playback/tst_eventdialog.cpp LIBS zelogui ENV ${backup_lsan})
target_include_directories(tst_eventdialog PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
zelo_add_test(tst_newbackup SOURCES gui/playback/tst_newbackup.cpp LIBS zelogui ENV ${backup_lsan})
target_include_directories(tst_newbackup PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
zelo_add_test(tst_backupdialog SOURCES gui/backup/tst_backupdialog.cpp gui/playbackrig.h
              LIBS zelogui zelotestvideo zelotestchannels TIMEOUT 600 ENV ${backup_lsan})
target_include_directories(tst_backupdialog PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
zelo_add_test(tst_incidents SOURCES gui/playback/tst_incidents.cpp gui/playbackrig.h
              LIBS zelogui zelotestvideo zelotestchannels TIMEOUT 600 ENV ${backup_lsan})
target_include_directories(tst_incidents PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
