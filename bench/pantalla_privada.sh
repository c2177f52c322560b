# Sourced by the benchmarks that run on a display: reads -n N and -b
# BUILD_DIR into N (the caller's N, or 11, when not given) and BUILD, then
# starts a private Xvfb on a free display with a private home, so the user's
# settings neither shape the runs nor are written by them. TMPD is
# the scratch folder; both go away when the script exits.

CON_VECES=1
. bench/opciones.sh

for t in Xvfb xwininfo; do
  command -v "$t" >/dev/null || { echo "falta $t (scripts/tallyra.sh lo instala)" >&2; exit 1; }
done

# A free display: neither a lock file nor a socket of a running server.
d=90
while [ -e "/tmp/.X$d-lock" ] || [ -e "/tmp/.X11-unix/X$d" ]; do d=$((d + 1)); done
export DISPLAY=":$d"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

TMPD=$(mktemp -d)
export HOME=$TMPD XDG_CONFIG_HOME=$TMPD/config XDG_DATA_HOME=$TMPD/data XDG_RUNTIME_DIR=$TMPD/run
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# -noreset: between two runs no client is connected, and a server reset
# then refuses the next program for a moment.
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$TMPD/xvfb.log" 2>&1 &
XVFB=$!
limpiar() {
  kill "$XVFB" 2>/dev/null && wait "$XVFB" 2>/dev/null
  rm -rf "$TMPD"
}
trap limpiar EXIT
for _ in $(seq 100); do
  xwininfo -root >/dev/null 2>&1 && break
  kill -0 "$XVFB" 2>/dev/null || { cat "$TMPD/xvfb.log" >&2; exit 1; }
  sleep 0.05
done

# Points the program at a fresh state folder whose journal is that of a
# session that kept a calculator tape of $1 lines (none for 0), so that it
# opens with the tape on screen and says nothing about it.
estado_con_tira() {
  export XDG_STATE_HOME=$TMPD/estado-$1
  rm -rf "$XDG_STATE_HOME"
  mkdir -p "$XDG_STATE_HOME/Tallyra"
  [ "$1" -eq 0 ] || "$BUILD/bench/bench_tira_llena" "$1" "$XDG_STATE_HOME/Tallyra"
}
