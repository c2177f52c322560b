#!/usr/bin/env bash
# Startup time and resident memory of build/tallyra against the smallest Qt
# widgets program (bench/minimal), each started N times on one private Xvfb.
#
#   bench/startup.sh [-n N] [-b BUILD_DIR]      (N defaults to 11, BUILD_DIR to build)
#
# Startup is measured from the fork until the program's first top-level
# window is mapped, seen by an outside observer (bench/observador.cpp) that
# sleeps on the display's events, so neither program reports anything itself
# and neither loses processor time to the observer. Resident memory is VmRSS
# half a second after that. Where the observer was built with the DAMAGE
# binding (bench/preparar_latencia.sh installs it) it also gives the time to
# the window's first picture, the moment the user sees it whole.
# Goals: tallyra within 1.5x the minimal program's startup, under 40 MB
# resident; the one-label hello world is given for reference.
set -euo pipefail
cd "$(dirname "$0")/.."

. bench/pantalla_privada.sh

TALLYRA=$BUILD/tallyra
MINIMAL=$BUILD/bench/bench_minimal
OBSERVADOR=$BUILD/bench/bench_observador
exigir "compile antes con cmake --build $BUILD" "$TALLYRA" "$MINIMAL" "$OBSERVADOR"

# One start: prints "<microseconds to the window> <VmRSS kB> <microseconds to the first picture, or -1>".
medir() {
  "$OBSERVADOR" "$@" 2>"$TMPD/salida.log" || { cat "$TMPD/salida.log" >&2; exit 1; }
}

mediana() { sort -n | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }

# One unmeasured start of each fills the page cache for both alike.
medir "$TALLYRA" >/dev/null
medir "$MINIMAL" >/dev/null

: >"$TMPD/tallyra" ; : >"$TMPD/minimal" ; : >"$TMPD/hola"
printf '%-4s %14s %12s %14s %12s %12s %16s %16s %14s\n' run "tallyra ms" "tallyra MB" "minimal ms" "minimal MB" "hola ms" \
  "tallyra dibujo" "minimal dibujo" "hola dibujo"
for i in $(seq "$N"); do
  # Alternating keeps a slow phase of the machine from landing on one side.
  read -r ta ra da < <(medir "$TALLYRA")
  read -r tm rm dm < <(medir "$MINIMAL")
  read -r th _ dh < <(medir "$MINIMAL" texto)
  echo "$ta $ra $da" >>"$TMPD/tallyra"
  echo "$tm $rm $dm" >>"$TMPD/minimal"
  echo "$th $dh" >>"$TMPD/hola"
  awk -v i="$i" -v ta="$ta" -v ra="$ra" -v tm="$tm" -v rm="$rm" -v th="$th" -v da="$da" -v dm="$dm" -v dh="$dh" \
    'BEGIN { printf "%-4s %14.1f %12.1f %14.1f %12.1f %12.1f %16.1f %16.1f %14.1f\n", i, ta / 1000, ra / 1024, tm / 1000, rm / 1024, th / 1000, da / 1000, dm / 1000, dh / 1000 }'
done

mt=$(cut -d' ' -f1 "$TMPD/tallyra" | mediana)
mr=$(cut -d' ' -f2 "$TMPD/tallyra" | mediana)
nt=$(cut -d' ' -f1 "$TMPD/minimal" | mediana)
nr=$(cut -d' ' -f2 "$TMPD/minimal" | mediana)
ht=$(cut -d' ' -f1 "$TMPD/hola" | mediana)
md=$(cut -d' ' -f3 "$TMPD/tallyra" | mediana)
nd=$(cut -d' ' -f3 "$TMPD/minimal" | mediana)
hd=$(cut -d' ' -f2 "$TMPD/hola" | mediana)
awk -v mt="$mt" -v mr="$mr" -v nt="$nt" -v nr="$nr" -v ht="$ht" -v md="$md" -v nd="$nd" -v hd="$hd" -v n="$N" 'BEGIN {
  r = mt / nt
  printf "\nmedianas de %d arranques\n", n
  printf "  tallyra: %.1f ms hasta la ventana, %.1f MB residentes\n", mt / 1000, mr / 1024
  printf "  minimal: %.1f ms hasta la ventana, %.1f MB residentes\n", nt / 1000, nr / 1024
  printf "  hola mundo (una etiqueta): %.1f ms hasta la ventana\n", ht / 1000
  printf "  arranque tallyra/minimal: %.2fx (objetivo <= 1.5x): %s\n", r, (r <= 1.5) ? "CUMPLE" : "NO CUMPLE"
  printf "  arranque tallyra/hola mundo: %.2fx (referencia)\n", mt / ht
  printf "  memoria tallyra: %.1f MB (objetivo < 40 MB): %s\n", mr / 1024, (mr / 1024 < 40) ? "CUMPLE" : "NO CUMPLE"
  if (md >= 0 && nd >= 0 && hd >= 0) {
    printf "  primer dibujo de la ventana entera: tallyra %.1f ms, minimal %.1f ms, hola mundo %.1f ms\n", md / 1000, nd / 1000, hd / 1000
    printf "  primer dibujo tallyra/minimal: %.2fx, tallyra/hola mundo: %.2fx (referencia)\n", md / nd, md / hd
  } else
    printf "  primer dibujo: sin la extensión DAMAGE (bench/preparar_latencia.sh la instala)\n"
}'

# The start that brings back a long tape: the journal a session left with
# 100 000 calculator lines (bench_tira_llena). With a tape that long the
# window is built whole before it goes on the screen; the time between the
# two figures is how long the shown window waits for its first picture.
LLENAR=$BUILD/bench/bench_tira_llena
if [ -x "$LLENAR" ]; then
  : >"$TMPD/larga"
  for _ in $(seq "$N"); do
    estado_con_tira 100000
    medir "$TALLYRA" >>"$TMPD/larga"
  done
  unset XDG_STATE_HOME
  lt=$(cut -d' ' -f1 "$TMPD/larga" | mediana)
  ld=$(cut -d' ' -f3 "$TMPD/larga" | mediana)
  awk -v lt="$lt" -v ld="$ld" 'BEGIN {
    printf "  con una tira de 100 000 lineas recuperada: %.1f ms hasta la ventana", lt / 1000
    if (ld >= 0) printf ", %.1f ms hasta su primer dibujo (%.1f ms sin dibujar)", ld / 1000, (ld - lt) / 1000
    printf "\n"
  }'
fi
