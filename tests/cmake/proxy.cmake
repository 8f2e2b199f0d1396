# The recorder proxy's reply parsers.
zelo_add_test(tst_zeloproxyreply SOURCES tst_zeloproxyreply.cpp LIBS zelocore)
