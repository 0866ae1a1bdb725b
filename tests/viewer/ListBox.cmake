# SPDX-License-Identifier: Apache-2.0
# Tests of myListBox, its model and its rules.
quorvane_add_test(tst_listpaintrules SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_listpaintrules.cpp LIBS quorvane_core)
quorvane_add_test(tst_namelistmodel SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_namelistmodel.cpp ${CMAKE_CURRENT_LIST_DIR}/SampleRecords.h LIBS quorvane_core)
quorvane_add_test(tst_mylistbox SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_mylistbox.cpp ${CMAKE_CURRENT_LIST_DIR}/SampleRecords.h LIBS quorvane_gui)
# What a screen reader hears as the keys move through the list. Qt tells it
# only while the accessibility bus is up, so this part of the test runs on a
# real X server in a session with that bus.
add_test(NAME tst_mylistbox_screenreader
  COMMAND ${PROJECT_SOURCE_DIR}/tests/support/accessibility-bus.sh
    $<TARGET_FILE:tst_mylistbox> screenReaderHearsTheCellTheKeysReach)
set_tests_properties(tst_mylistbox_screenreader PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=xcb;QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1;QUORVANE_ACCESSIBILITY_BUS=1;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/tests/config-tst_mylistbox_screenreader;LANG=C.UTF-8")
