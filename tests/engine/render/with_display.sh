#!/bin/sh
# Runs a command with a display: the current one, or a private Xvfb server (Mesa's
# software OpenGL) when none is set.
if [ -n "$DISPLAY" ]; then
    exec "$@"
fi
exec xvfb-run -a -s "-screen 0 1920x1080x24" "$@"
