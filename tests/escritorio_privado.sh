# A private desktop for the scripts that drive the real program: a virtual X
# server, a session bus of its own with the accessibility bus and its
# registry, and a first-start home in a temporary folder. Sourced by the
# script, first thing after its own arguments:
#
#     ESCRITORIO_SEGUNDOS=120   # the whole run's limit (optional)
#     . "$AQUI/escritorio_privado.sh"
#
# Exits 77 (skipped) when the X, D-Bus or AT-SPI tools are missing, as on a
# machine set up without scripts/tallyra.sh. Otherwise it runs the sourcing
# script again inside the private desktop and, there, leaves it:
#     PY       the Python that has pyatspi
#     TMPD     the temporary home, removed at the end
#     PID      set it to the program's pid to have it killed at the end
# with HOME and the XDG folders inside TMPD (XDG_STATE_HOME too, where the
# tapes' journal goes) and Qt told to speak to the accessibility bus.

ESCRITORIO_LANZADOR=/usr/libexec/at-spi-bus-launcher
PY=/usr/bin/python3
for t in xvfb-run xdotool dbus-run-session dbus-send; do
  command -v "$t" >/dev/null || { echo "SKIP: falta $t"; exit 77; }
done
[ -x "$ESCRITORIO_LANZADOR" ] || { echo "SKIP: falta at-spi2-core"; exit 77; }
"$PY" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: falta python3-pyatspi"; exit 77; }

if [ "${ESCRITORIO_PRIVADO_DENTRO:-}" != 1 ]; then
  # A session bus of our own, so nothing reaches or comes from the desktop's.
  # -noreset: the helper tools connect and leave one after another, and a
  # server reset in between would refuse the next one.
  export ESCRITORIO_PRIVADO_DENTRO=1
  exec timeout "${ESCRITORIO_SEGUNDOS:-120}" xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
    dbus-run-session -- "$0" "$@"
fi

# The headless platform the unit tests use would never reach this X server.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
TMPD=$(mktemp -d)
# A first start with nothing read from or written to the user's own files.
export HOME=$TMPD XDG_CONFIG_HOME=$TMPD/config XDG_DATA_HOME=$TMPD/data \
  XDG_STATE_HOME=$TMPD/state XDG_RUNTIME_DIR=$TMPD/run
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# Qt speaks to the bus whatever the desktop's setting says.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0

PID="" ESCRITORIO_BUS=""
escritorio_fin() {
  [ -n "$PID" ] && { kill -9 "$PID"; wait "$PID"; } 2>/dev/null
  [ -n "$ESCRITORIO_BUS" ] && { kill "$ESCRITORIO_BUS"; wait "$ESCRITORIO_BUS"; } 2>/dev/null
  rm -rf "$TMPD"
}
trap escritorio_fin EXIT

# The accessibility bus and its registry, as a desktop session starts them.
"$ESCRITORIO_LANZADOR" --launch-immediately >"$TMPD/bus.log" 2>&1 &
ESCRITORIO_BUS=$!
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.1
done
