# The application's catalogues: complete and consistent with the sources
# (lupdate runs over src/gui into copies), and every language on screen.
if(ZELO_BUILD_GUI)
  zelo_add_test(tst_catalogues SOURCES tst_catalogues.cpp LIBS Qt::Core)
  target_compile_definitions(tst_catalogues PRIVATE
    ZELO_LUPDATE="$<TARGET_FILE:Qt${ZELO_QT}::lupdate>"
    ZELO_TS_DIR="${PROJECT_SOURCE_DIR}/resources/translations"
    ZELO_GUI_SOURCE_DIR="${PROJECT_SOURCE_DIR}/src/gui")

  set(i18n_lsan "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/gui/lsan-offscreen.supp")
  zelo_add_test(tst_languages SOURCES gui/app/tst_languages.cpp LIBS zelogui ENV ${i18n_lsan})
  target_include_directories(tst_languages PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
endif()
