#!/usr/bin/env bash
# The real program as a screen reader meets it: on a virtual X server with a
# private session bus and its accessibility bus, keys typed with xdotool, and
# every answer read back through the accessibility bus (tests/accesibilidad.py).
#
#   tests/accesibilidad.sh PATH/TO/tallyra
#
# Exit 77 (skipped) when the X, D-Bus or AT-SPI tools are missing, as on a
# machine set up without scripts/tallyra.sh.
set -uo pipefail

PROG=${1:?uso: accesibilidad.sh ruta/a/tallyra}
AQUI=$(cd "$(dirname "$0")" && pwd)
LANZADOR=/usr/libexec/at-spi-bus-launcher
PY=/usr/bin/python3
for t in xvfb-run xdotool dbus-run-session; do
  command -v "$t" >/dev/null || { echo "SKIP: falta $t"; exit 77; }
done
[ -x "$LANZADOR" ] || { echo "SKIP: falta at-spi2-core"; exit 77; }
"$PY" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: falta python3-pyatspi"; exit 77; }

if [ "${ACCESIBILIDAD_DENTRO:-}" != 1 ]; then
  # A session bus of our own, so nothing reaches or comes from the desktop's.
  export ACCESIBILIDAD_DENTRO=1
  exec timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" dbus-run-session -- "$0" "$@"
fi

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
TMPD=$(mktemp -d)
export HOME=$TMPD XDG_CONFIG_HOME=$TMPD/config XDG_DATA_HOME=$TMPD/data XDG_RUNTIME_DIR=$TMPD/run
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

PID="" BUS=""
fin() {
  [ -n "$PID" ] && { kill -9 "$PID"; wait "$PID"; } 2>/dev/null
  [ -n "$BUS" ] && { kill "$BUS"; wait "$BUS"; } 2>/dev/null
  rm -rf "$TMPD"
}
trap fin EXIT

# The accessibility bus and its registry, as a desktop session starts them.
"$LANZADOR" --launch-immediately >"$TMPD/bus.log" 2>&1 &
BUS=$!
for _ in $(seq 50); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.1
done

# Qt speaks to the bus whatever the desktop's setting says.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0 \
  "$PROG" >"$TMPD/salida.log" 2>&1 &
PID=$!

"$PY" "$AQUI/accesibilidad.py" "$PID"
RC=$?
if [ "$RC" -ne 0 ] && [ -s "$TMPD/salida.log" ]; then
  echo "--- salida del programa:"
  cat "$TMPD/salida.log"
fi
exit "$RC"
