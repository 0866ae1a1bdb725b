# Tests of the viewer window.
quorvane_add_test(tst_edgelock SOURCES tst_edgelock.cpp LIBS quorvane_core)
