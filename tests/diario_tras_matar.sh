#!/usr/bin/env bash
# The tapes after a kill -9 of the real program: typed with real keys, read
# through the accessibility bus before the kill and after the next start
# (tests/diario_tras_matar.py), on a private desktop.
#
#   tests/diario_tras_matar.sh PATH/TO/tallyra
#
# Exit 77 (skipped) when the X, D-Bus or AT-SPI tools are missing.
set -uo pipefail

PROG=${1:?uso: diario_tras_matar.sh ruta/a/tallyra}
AQUI=$(cd "$(dirname "$0")" && pwd)
ESCRITORIO_SEGUNDOS=240
. "$AQUI/escritorio_privado.sh"

"$PY" "$AQUI/diario_tras_matar.py" "$PROG"
RC=$?
if [ "$RC" -ne 0 ] && [ -s "$HOME/salida.log" ]; then
  echo "--- salida del programa:"
  cat "$HOME/salida.log"
fi
exit "$RC"
