# SPDX-License-Identifier: Apache-2.0
# Tests of the viewer window.
quorvane_add_test(tst_edgelock SOURCES tst_edgelock.cpp LIBS quorvane_core)
# End to end: real drops of the fixture fonts, read by the real spot.
quorvane_add_test(tst_window SOURCES tst_window.cpp LIBS quorvane_gui)
# The ways into the window (drop, File > Open) and what it says when a read
# fails, end to end.
quorvane_add_test(tst_windowopen SOURCES tst_windowopen.cpp ${PROJECT_SOURCE_DIR}/tests/support/FontMaker.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/FontMaker.h LIBS quorvane_gui)

# The window's texts in both languages the program ships, Qt's own included:
# the same test, run once in an English and once in a Japanese locale.
quorvane_add_test(tst_windowtexts SOURCES tst_windowtexts.cpp LIBS quorvane_app)
set_property(TEST tst_windowtexts APPEND PROPERTY ENVIRONMENT
  "LC_ALL=" "LC_MESSAGES=" "LANGUAGE=" "QUORVANE_EXPECTED_LANG=en")
add_test(NAME tst_windowtexts_ja COMMAND tst_windowtexts)
set_tests_properties(tst_windowtexts_ja PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/tests/config-tst_windowtexts_ja;LANG=ja_JP.UTF-8;LC_ALL=;LC_MESSAGES=;LANGUAGE=;QUORVANE_EXPECTED_LANG=ja")

# The name-table check in the window: marks, Edit > Check Name Table…, the
# problem list.
quorvane_add_test(tst_namecheck SOURCES tst_namecheck.cpp LIBS quorvane_gui)

# File > Compare With…: the comparison in the window, by keys and through
# its model, with files built for each case.
quorvane_add_test(tst_windowcompare SOURCES tst_windowcompare.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/FontMaker.cpp ${PROJECT_SOURCE_DIR}/tests/support/FontMaker.h
  ${PROJECT_SOURCE_DIR}/tests/support/ComparisonCases.h LIBS quorvane_gui)
# The window and the file on disk: reading it again when it changes, a file
# that goes away, several files and folders dropped at once.
quorvane_add_test(tst_windowreload SOURCES tst_windowreload.cpp LIBS quorvane_gui)
# A record in full, through the accessible interface and real keys.
quorvane_add_test(tst_recorddetails SOURCES tst_recorddetails.cpp LIBS quorvane_gui)
