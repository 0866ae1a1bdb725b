# SPDX-License-Identifier: Apache-2.0
# The viewer window.
target_sources(quorvane_core PRIVATE
  EdgeLock.cpp EdgeLock.h
)
target_sources(quorvane_gui PRIVATE
  Window1.cpp Window1.h
  FindBar.cpp FindBar.h
  ComparisonBar.cpp ComparisonBar.h
  FontOpenDialog.cpp FontOpenDialog.h
  RecordDetails.cpp RecordDetails.h
  CountLine.cpp CountLine.h
  EdgeLockLayout.cpp EdgeLockLayout.h
  NameProblemsDialog.cpp NameProblemsDialog.h
  NameTableCheck.cpp NameTableCheck.h
)
