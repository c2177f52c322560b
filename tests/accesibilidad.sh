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
ESCRITORIO_SEGUNDOS=120
. "$AQUI/escritorio_privado.sh"

"$PROG" >"$TMPD/salida.log" 2>&1 &
PID=$!

"$PY" "$AQUI/accesibilidad.py" "$PID"
RC=$?
if [ "$RC" -ne 0 ] && [ -s "$TMPD/salida.log" ]; then
  echo "--- salida del programa:"
  cat "$TMPD/salida.log"
fi
exit "$RC"
