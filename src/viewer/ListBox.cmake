# SPDX-License-Identifier: Apache-2.0
# myListBox, its model, its painting and ordering rules, its context menu and
# what a screen reader is told of it.
# The rules and the model need no window; the view and its painters do.
target_sources(quorvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ListPaintRules.cpp ${CMAKE_CURRENT_LIST_DIR}/ListPaintRules.h
  ${CMAKE_CURRENT_LIST_DIR}/NameListModel.cpp ${CMAKE_CURRENT_LIST_DIR}/NameListModel.h
  ${CMAKE_CURRENT_LIST_DIR}/RecordFilter.cpp ${CMAKE_CURRENT_LIST_DIR}/RecordFilter.h
  ${CMAKE_CURRENT_LIST_DIR}/ComparisonModel.cpp ${CMAKE_CURRENT_LIST_DIR}/ComparisonModel.h
  ${CMAKE_CURRENT_LIST_DIR}/ComparisonFilter.cpp ${CMAKE_CURRENT_LIST_DIR}/ComparisonFilter.h
)
target_sources(quorvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ListAppearance.cpp ${CMAKE_CURRENT_LIST_DIR}/ListAppearance.h
  ${CMAKE_CURRENT_LIST_DIR}/ListCellDelegate.cpp ${CMAKE_CURRENT_LIST_DIR}/ListCellDelegate.h
  ${CMAKE_CURRENT_LIST_DIR}/ListHeaderView.cpp ${CMAKE_CURRENT_LIST_DIR}/ListHeaderView.h
  ${CMAKE_CURRENT_LIST_DIR}/myListBox.cpp ${CMAKE_CURRENT_LIST_DIR}/myListBox.h
  ${CMAKE_CURRENT_LIST_DIR}/RecordTableAccessible.cpp ${CMAKE_CURRENT_LIST_DIR}/RecordTableAccessible.h
  ${CMAKE_CURRENT_LIST_DIR}/RecordCellAccessible.cpp ${CMAKE_CURRENT_LIST_DIR}/RecordCellAccessible.h
  ${CMAKE_CURRENT_LIST_DIR}/ListContextMenu.cpp ${CMAKE_CURRENT_LIST_DIR}/ListContextMenu.h
)
