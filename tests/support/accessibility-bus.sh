#!/bin/sh
# SPDX-License-Identifier: Apache-2.0
# Runs a command as a screen reader's user runs it: on an X display of its
# own, in a D-Bus session of its own, with the accessibility bus already up.
# Qt looks for that bus when it starts and does not start it.
# Usage: accessibility-bus.sh COMMAND [ARGUMENT...]
set -eu
exec xvfb-run -a dbus-run-session -- sh -c '
  dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null || {
    echo "accessibility-bus.sh: the accessibility bus (at-spi2-core) did not start" >&2
    exit 1
  }
  exec "$@"' accessibility-bus.sh "$@"
