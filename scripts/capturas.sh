#!/usr/bin/env bash
# Screenshots of every mode and window at 100 % and 200 % under a virtual X
# server of 1920 x 1080, with a private home so no user settings are read or
# written; each mode also over the whole screen, and the tape zoomed; the
# same at 100 % under a dark palette.
#   scripts/capturas.sh BUILD_DIR OUT_DIR
set -euo pipefail
BUILD=${1:?uso: capturas.sh carpeta_de_compilacion carpeta_de_salida}
OUT=${2:?uso: capturas.sh carpeta_de_compilacion carpeta_de_salida}
GALERIA=$(realpath "$BUILD")/tests/galeria
mkdir -p "$OUT"
OUT=$(realpath "$OUT")
# x1 and x2: the scales; oscura: 100 % under a dark palette.
for pasada in 1 2 oscura; do
  escala=$pasada paleta=
  [ "$pasada" = oscura ] && escala=1 paleta=oscura
  TMPD=$(mktemp -d)
  mkdir -p "$TMPD/config" "$TMPD/data" "$TMPD/run"
  chmod 700 "$TMPD/run"
  echo "pasada $pasada"
  destino=$OUT/x$escala
  [ -n "$paleta" ] && destino=$OUT/$paleta
  env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY HOME="$TMPD" XDG_CONFIG_HOME="$TMPD/config" \
    XDG_DATA_HOME="$TMPD/data" XDG_RUNTIME_DIR="$TMPD/run" QT_SCALE_FACTOR=$escala \
    timeout 120 xvfb-run -a -s "-screen 0 1920x1080x24" "$GALERIA" "$destino" $paleta
  rm -rf "$TMPD"
done
