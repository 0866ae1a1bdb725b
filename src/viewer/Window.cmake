# The viewer window.
target_sources(quorvane_gui PRIVATE
  Window1.cpp Window1.h
)
