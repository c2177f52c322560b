#!/usr/bin/env bash
# The real program on a real X server, with no window manager and under
# openbox: a window moved and closed comes back exactly where it was at every
# start; a visit to the modes that need more room gives the room back; the
# size the user gave it comes back too.
#
#   tests/ventana_en_su_sitio.sh PATH/TO/tallyra
#
# Exit 77 (skipped) when the X tools or openbox are missing, as on a machine
# set up without scripts/tallyra.sh.
set -uo pipefail

PROG=${1:?uso: ventana_en_su_sitio.sh ruta/a/tallyra}
for t in xvfb-run xdotool xwininfo xprop openbox; do
  command -v "$t" >/dev/null || { echo "SKIP: falta $t"; exit 77; }
done

if [ "${VENTANA_DENTRO_DE_X:-}" != 1 ]; then
  # -noreset: the helper tools connect and leave one after another, and a
  # server reset in between would refuse the next one.
  VENTANA_DENTRO_DE_X=1 exec timeout 150 xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$@"
fi

# The headless platform the unit tests use would never reach this X server.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
TMPD=$(mktemp -d)
PID="" GESTOR=""
fin() {
  [ -n "$PID" ] && { kill -9 "$PID"; wait "$PID"; } 2>/dev/null
  [ -n "$GESTOR" ] && { kill "$GESTOR"; wait "$GESTOR"; } 2>/dev/null
  rm -rf "$TMPD"
}
trap fin EXIT
falla() {
  echo "FALLO ($VARIANTE): $*"
  [ -s "$TMPD/salida.log" ] && { echo "--- salida del programa:"; cat "$TMPD/salida.log"; }
  exit 1
}

# A first start of its own for each variant: nothing read from or written to
# the user's files, nothing left from the other variant.
casa_nueva() {
  rm -rf "$TMPD/casa"
  export HOME=$TMPD/casa XDG_CONFIG_HOME=$TMPD/casa/config XDG_DATA_HOME=$TMPD/casa/data \
    XDG_STATE_HOME=$TMPD/casa/state XDG_CACHE_HOME=$TMPD/casa/cache XDG_RUNTIME_DIR=$TMPD/casa/run
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
}

# The client area's place and size as the X server has it: "X Y ANCHO ALTO".
geometria() {
  xwininfo -id "$WIN" 2>/dev/null | awk '
    /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF}
    END {print x, y, w, h}'
}

# Waits (at most 5 s) until the window has kept one geometry for half a
# second: a window manager answers moves and resizes late.
quieta() {
  local antes="" ahora
  for _ in $(seq 25); do
    ahora=$(geometria)
    [ -n "$antes" ] && [ "$ahora" = "$antes" ] && { echo "$ahora"; return; }
    antes=$ahora
    sleep 0.25
  done
  echo "$ahora"
}

arrancar() {
  "$PROG" >"$TMPD/salida.log" 2>&1 &
  PID=$!
  WIN=$(timeout 30 xdotool search --sync --all --onlyvisible --pid "$PID" --name 'Ver\.: ' 2>/dev/null | head -n1)
  [ -n "$WIN" ] || falla "no apareció la ventana principal en 30 s"
  sleep 0.5
  quieta >/dev/null
  xdotool windowactivate --sync "$WIN" >/dev/null 2>&1 || true
  xdotool windowfocus --sync "$WIN" >/dev/null 2>&1 || falla "no se pudo dar el foco a la ventana"
}

teclas() {
  xdotool key --delay 150 "$@" || falla "xdotool no pudo pulsar $*"
  sleep 0.3
}

cerrar() {
  xdotool windowfocus --sync "$WIN" >/dev/null 2>&1 || true
  xdotool key F12
  for _ in $(seq 50); do
    kill -0 "$PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$PID" 2>/dev/null && falla "F12 no cerró el programa en 5 s"
  wait "$PID"
  local rc=$?
  PID=""
  [ "$rc" -eq 0 ] || falla "el programa terminó con código $rc"
}

maximizada() { xprop -id "$WIN" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_MAXIMIZED_HORZ; }

# A double click on the title bar maximises a window under openbox, and
# restores a maximised one.
titulo() {
  local x y w h
  read -r x y w h <<<"$(geometria)"
  xdotool mousemove $((x + w / 2)) $((y - 8)) click --repeat 2 --delay 80 1
  sleep 0.5
  quieta >/dev/null
}

# "Restaurar valores iniciales" on the configuration page, by its Alt+R:
# keys reach the program in order, so it is pressed on the page the keys
# before it showed, however late a loaded machine draws that page (a click
# at the button's place could land on another mode's control).
restaurar_valores() {
  teclas alt+r
  quieta >/dev/null
}

# Where the frame's top left corner is; without a window manager there is
# no frame and it is the client area's.
marco() {
  local x y w h izq der arr aba
  read -r x y w h <<<"$(geometria)"
  read -r izq der arr aba < <(xprop -id "$WIN" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ,)
  echo "$((x - ${izq:-0})) $((y - ${arr:-0}))"
}

comprobar() {
  local que=$1 esperado=$2 visto=$3
  [ "$visto" = "$esperado" ] || falla "$que: se esperaba '$esperado' y es '$visto'"
}

# Like comprobar, for what a function prints (marco, tamano): it is read
# again for up to 5 s before it counts as wrong, since a loaded machine and
# the window manager answer moves and resizes late.
comprobar_pronto() {
  local que=$1 esperado=$2 funcion=$3 visto
  for _ in $(seq 50); do
    visto=$($funcion)
    [ "$visto" = "$esperado" ] && return
    sleep 0.1
  done
  falla "$que: se esperaba '$esperado' y es '$visto'"
}

tamano() { local x y w h; read -r x y w h <<<"$(geometria)"; echo "$w $h"; }

variante() {
  VARIANTE=$1
  casa_nueva
  if [ "$VARIANTE" = openbox ]; then
    openbox --sm-disable >"$TMPD/openbox.log" 2>&1 &
    GESTOR=$!
    for _ in $(seq 100); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
      sleep 0.1
    done
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || falla "openbox no arrancó"
  fi

  # A first start: the frame at the initial place, the design size.
  arrancar
  comprobar "el primer arranque" "190 75" "$(marco)"
  read -r _ _ ANCHO ALTO <<<"$(geometria)"
  DISENO="$ANCHO $ALTO"

  # Over the modes and back with Ctrl and the arrows: the modes that need
  # more room grow the window, and the calculator has its size back.
  teclas ctrl+Right ctrl+Right ctrl+Right ctrl+Right
  quieta >/dev/null
  teclas ctrl+Left ctrl+Left ctrl+Left ctrl+Left
  read -r _ _ ANCHO ALTO <<<"$(quieta)"
  comprobar "el tamaño tras recorrer los modos" "$DISENO" "$ANCHO $ALTO"
  # A larger tape widens the window; zoomed back, it has its size back.
  teclas ctrl+plus ctrl+plus ctrl+plus ctrl+plus
  read -r _ _ ANCHO _ <<<"$(quieta)"
  [ "$ANCHO" -gt "${DISENO% *}" ] || falla "la tira ampliada no ensanchó la ventana"
  teclas ctrl+minus ctrl+minus ctrl+minus ctrl+minus
  read -r _ _ ANCHO ALTO <<<"$(quieta)"
  comprobar "el tamaño tras ampliar y reducir la tira" "$DISENO" "$ANCHO $ALTO"

  # Moved (as a window manager's drag does: the client asks, the window
  # manager places the frame) and closed; it must come back there, twice.
  xdotool windowmove --sync "$WIN" 300 200 >/dev/null 2>&1 || xdotool windowmove "$WIN" 300 200
  quieta >/dev/null
  DONDE=$(marco)
  [ "$DONDE" != "190 75" ] || falla "la ventana no se movió"
  cerrar
  for vez in 2 3; do
    arrancar
    comprobar "el sitio en el arranque $vez" "$DONDE" "$(marco)"
    read -r _ _ ANCHO ALTO <<<"$(geometria)"
    comprobar "el tamaño en el arranque $vez" "$DISENO" "$ANCHO $ALTO"
    cerrar
  done

  # A size the user gives it stays over the modes and at the next start.
  arrancar
  xdotool windowsize --sync "$WIN" 760 520 >/dev/null 2>&1 || xdotool windowsize "$WIN" 760 520
  read -r _ _ ANCHO ALTO <<<"$(quieta)"
  ELEGIDO="$ANCHO $ALTO"
  [ "$ELEGIDO" != "$DISENO" ] || falla "la ventana no cambió de tamaño"
  teclas ctrl+Right ctrl+Right ctrl+Right ctrl+Left ctrl+Left ctrl+Left
  read -r _ _ ANCHO ALTO <<<"$(quieta)"
  comprobar "el tamaño elegido tras recorrer los modos" "$ELEGIDO" "$ANCHO $ALTO"
  DONDE=$(marco)
  cerrar
  arrancar
  read -r _ _ ANCHO ALTO <<<"$(geometria)"
  comprobar "el tamaño elegido en el arranque siguiente" "$ELEGIDO" "$ANCHO $ALTO"
  comprobar "el sitio con el tamaño elegido" "$DONDE" "$(marco)"

  if [ -n "$GESTOR" ]; then
    # Maximised and closed, it comes back maximised; restored, it is where
    # and as large as it was before.
    titulo
    maximizada || falla "no se pudo maximizar la ventana"
    cerrar
    arrancar
    maximizada || falla "la ventana no volvió maximizada"
    titulo
    maximizada && falla "no se pudo restaurar la ventana"
    read -r _ _ ANCHO ALTO <<<"$(geometria)"
    comprobar "el tamaño al dejar de estar maximizada" "$ELEGIDO" "$ANCHO $ALTO"
    comprobar "el sitio al dejar de estar maximizada" "$DONDE" "$(marco)"
    titulo
    maximizada || falla "no se pudo maximizar la ventana otra vez"
  fi

  # "Restaurar valores iniciales" on the configuration page: the initial
  # place and the design size, with the tape at its usual size.
  teclas ctrl+plus ctrl+plus
  teclas ctrl+Right ctrl+Right ctrl+Right ctrl+Right
  restaurar_valores
  maximizada && falla "la ventana sigue maximizada tras restaurar los valores iniciales"
  comprobar_pronto "el sitio tras restaurar los valores iniciales" "190 75" marco
  comprobar_pronto "el tamaño tras restaurar los valores iniciales" "$DISENO" tamano
  cerrar
  arrancar
  comprobar "el sitio tras restaurar los valores iniciales y volver a arrancar" "190 75" "$(marco)"
  read -r _ _ ANCHO ALTO <<<"$(geometria)"
  comprobar "el tamaño tras restaurar los valores iniciales y volver a arrancar" "$DISENO" "$ANCHO $ALTO"
  cerrar

  if [ -n "$GESTOR" ]; then
    kill "$GESTOR"
    wait "$GESTOR" 2>/dev/null
    GESTOR=""
  fi
  echo "OK ($VARIANTE)"
}

variante "sin gestor de ventanas"
variante openbox
