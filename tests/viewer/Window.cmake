# Tests of the viewer window.
