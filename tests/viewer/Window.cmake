# Tests of the viewer window.
quorvane_add_test(tst_edgelock SOURCES tst_edgelock.cpp LIBS quorvane_core)
# End to end: real drops of the fixture fonts, read by the real spot.
quorvane_add_test(tst_window SOURCES tst_window.cpp LIBS quorvane_gui quorvane_core)
