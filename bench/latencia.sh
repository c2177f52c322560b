#!/usr/bin/env bash
# Keystroke-to-screen latency of the real window on a private Xvfb, with
# calculator tapes of 0, 10 000 and 100 000 lines, beside SpeedCrunch and
# galculator typing digits the same way when they are installed.
#
#   bench/latencia.sh [-n KEYS] [-b BUILD_DIR]     (KEYS defaults to 500)
#
# bench/preparar_latencia.sh installs what this needs (the XTEST and DAMAGE
# bindings, the two calculators) and builds bench_latencia.
#
# In each of five rounds, each size starts build/tallyra afresh on a state
# folder holding the journal of a session that kept that tape
# (bench_tira_llena), so the window opens with the tape on screen.
# bench_latencia types KEYS/5 keys, one every 40 ms, with XTEST (digits, "+", "S" subtotal, "T" total) and times each from the
# key to the window's next DAMAGE event.
# Goals: p99 <= 16.7 ms at every size (one frame at 60 Hz); at 100 000 lines
# median and p99 within 1.2x those of the empty tape.
set -euo pipefail
cd "$(dirname "$0")/.."

N=500
. bench/pantalla_privada.sh

TALLYRA=$BUILD/tallyra
OBSERVADOR=$BUILD/bench/bench_latencia
LLENAR=$BUILD/bench/bench_tira_llena
exigir "prepare con bench/preparar_latencia.sh -b $BUILD" "$TALLYRA" "$OBSERVADOR" "$LLENAR"

INTERVALO=40
TEXTO_TALLYRA='125+340+78+S9+T'
TEXTO_DIGITOS='1234567890'

# One program typed into: prints "<median us> <p99 us> <max us> <no repaint> <idle repaints/s>".
medir() {
  local texto=$1
  shift
  "$OBSERVADOR" -n "$N" -i "$INTERVALO" -t "$texto" "$@" >"$TMPD/cifras" 2>"$TMPD/salida.log" \
    || { cat "$TMPD/salida.log" >&2; return 1; }
  cut -d' ' -f2- "$TMPD/cifras"
}

fila() { # name, then the figures medir prints
  awk -v n="$1" -v me="$2" -v p="$3" -v mx="$4" -v s="$5" -v e="$6" \
    'BEGIN { printf "%-22s %10.2f %10.2f %10.2f %12d %12.1f\n", n, me / 1000, p / 1000, mx / 1000, s, e }'
}

printf '%d teclas, una cada %d ms\n' "$N" "$INTERVALO"
printf '%-22s %10s %10s %10s %12s %12s\n' programa "mediana ms" "p99 ms" "max ms" "sin repintar" "repintes/s"
declare -A MED P99
# The three tapes take turns, N/RONDAS keys each a round, so that a slow
# phase of the machine lands on the three alike; the figures pool the rounds.
# Each round starts from the filled journal again: the program killed at the
# end of a round would otherwise open the next one with its recovery message.
# The first key after each start pays the window's one-time set-up of its
# first line; it is typed on top of the round's keys and given apart, so that
# the five starts do not stand as the five slowest keys, which is where the
# 99th percentile of 500 lies.
RONDAS=5
TAMANOS=(0 10000 100000)
for lineas in "${TAMANOS[@]}"; do
  : >"$TMPD/lat-$lineas"
  : >"$TMPD/primera-$lineas"
  echo "0 0" >"$TMPD/resto-$lineas"
done
for _ in $(seq "$RONDAS"); do
  for lineas in "${TAMANOS[@]}"; do
    estado_con_tira "$lineas"
    "$OBSERVADOR" -n $((N / RONDAS + 1)) -i "$INTERVALO" -t "$TEXTO_TALLYRA" -o "$TMPD/ronda" "$TALLYRA" \
      >"$TMPD/cifras" 2>"$TMPD/salida.log" || { cat "$TMPD/salida.log" >&2; exit 1; }
    head -n 1 "$TMPD/ronda" >>"$TMPD/primera-$lineas"
    tail -n +2 "$TMPD/ronda" >>"$TMPD/lat-$lineas"
    read -r _ _ _ _ s e <"$TMPD/cifras"
    read -r s0 e0 <"$TMPD/resto-$lineas"
    echo "$((s0 + s)) $(awk -v a="$e0" -v b="$e" 'BEGIN { print a + b }')" >"$TMPD/resto-$lineas"
  done
done
for lineas in "${TAMANOS[@]}"; do
  # The same ranks as the observer's own: the smallest value with at least
  # that share of the keys at or below it.
  read -r me p mx < <(sort -n "$TMPD/lat-$lineas" | awk '{ v[NR] = $1 }
    function rango(q,   i) { i = int(q * NR + 0.999999); if (i < 1) i = 1; if (i > NR) i = NR; return v[i] }
    END { print rango(0.5), rango(0.99), v[NR] }')
  read -r s e <"$TMPD/resto-$lineas"
  MED[$lineas]=$me
  P99[$lineas]=$p
  fila "tallyra $lineas lineas" "$me" "$p" "$mx" "$s" "$(awk -v e="$e" -v r="$RONDAS" 'BEGIN { print e / r }')"
done
printf 'tallyra, primera tecla tras arrancar (mediana de %d arranques):' "$RONDAS"
for lineas in "${TAMANOS[@]}"; do
  printf ' %s lineas %.2f ms;' "$lineas" "$(sort -n "$TMPD/primera-$lineas" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] / 1000 }')"
done
echo
unset XDG_STATE_HOME

for otro in speedcrunch galculator; do
  if command -v "$otro" >/dev/null; then
    medir "$TEXTO_DIGITOS" "$otro" >"$TMPD/fila"
    read -r me p mx s e <"$TMPD/fila"
    fila "$otro (digitos)" "$me" "$p" "$mx" "$s" "$e"
  else
    printf '%-22s no instalado (bench/preparar_latencia.sh)\n' "$otro"
  fi
done

awk -v p0="${P99[0]}" -v p1="${P99[10000]}" -v p2="${P99[100000]}" -v m0="${MED[0]}" -v m2="${MED[100000]}" 'BEGIN {
  ok1 = p0 <= 16700 && p1 <= 16700 && p2 <= 16700
  rm = m2 / m0; rp = p2 / p0
  ok2 = rm <= 1.2 && rp <= 1.2
  printf "\nobjetivo p99 <= 16.7 ms con 0, 10 000 y 100 000 lineas (%.2f, %.2f, %.2f ms): %s\n", p0 / 1000, p1 / 1000, p2 / 1000, ok1 ? "CUMPLE" : "NO CUMPLE"
  printf "objetivo con 100 000 lineas <= 1.2x la tira vacia (mediana %.2fx, p99 %.2fx): %s\n", rm, rp, ok2 ? "CUMPLE" : "NO CUMPLE"
}'
