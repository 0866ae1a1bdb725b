# Tests of the viewer window.
quorvane_add_test(tst_edgelock SOURCES tst_edgelock.cpp LIBS quorvane_core)
# End to end: real drops of the fixture fonts, read by the real spot.
quorvane_add_test(tst_window SOURCES tst_window.cpp LIBS quorvane_gui)
# Where the time of a drop goes; measures, asserts no times.
quorvane_add_test(tst_windowbench SOURCES tst_windowbench.cpp LIBS quorvane_gui)
