# The scripts: the seed maker of the fuzz targets leaves the committed
# corpus as it is; the include graph finds an include planted in a copy of
# the sources and says so when it is given no sources; the Debian 13 stage
# of scripts/test-debian13.sh and scripts/test.sh around it, with stand-ins
# for debootstrap, chroot and the build (root and namespaces; skipped
# elsewhere). Not in the ThreadSanitizer build, whose stage builds a target
# for each suite.
if(NOT ZELO_TSAN)
  add_test(NAME tst_debian13stage COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/scripts/tst_debian13stage.sh)
  set_tests_properties(tst_debian13stage PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77)
  add_test(NAME tst_makecorpus COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/scripts/tst_makecorpus.sh)
  add_test(NAME tst_includegraph COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/scripts/tst_includegraph.sh)
endif()
