# SPDX-License-Identifier: Apache-2.0
# Tests of myListBox, its model and its rules.
quorvane_add_test(tst_listpaintrules SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_listpaintrules.cpp LIBS quorvane_core)
quorvane_add_test(tst_namelistmodel SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_namelistmodel.cpp ${CMAKE_CURRENT_LIST_DIR}/SampleRecords.h LIBS quorvane_core)
quorvane_add_test(tst_mylistbox SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_mylistbox.cpp ${CMAKE_CURRENT_LIST_DIR}/SampleRecords.h LIBS quorvane_gui)
