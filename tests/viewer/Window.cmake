# Tests of the viewer window.
quorvane_add_test(tst_edgelock SOURCES tst_edgelock.cpp LIBS quorvane_core)
# End to end: real drops of the fixture fonts, read by the real spot.
quorvane_add_test(tst_window SOURCES tst_window.cpp LIBS quorvane_gui)
# The ways into the window (drop, File > Open) and what it says when a read
# fails, end to end.
quorvane_add_test(tst_windowopen SOURCES tst_windowopen.cpp LIBS quorvane_gui)
