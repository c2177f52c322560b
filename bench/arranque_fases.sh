#!/usr/bin/env bash
# Median time of each start-up step of the calculator over N fresh processes
# on a private Xvfb (bench/arranque_fases.cpp says which steps).
#
#   bench/arranque_fases.sh [-n N] [-b BUILD_DIR]     (N defaults to 11, BUILD_DIR to build)
set -euo pipefail
cd "$(dirname "$0")/.."

. bench/pantalla_privada.sh

PROG=$BUILD/bench_arranque_fases
exigir "compile antes con cmake --build $BUILD --target bench_arranque_fases" "$PROG"

# The first start writes the settings and copies the calendar; not counted.
"$PROG" >/dev/null
for _ in $(seq "$N"); do
  TALLYRA_T0_NS=$(date +%s%N) "$PROG" >>"$TMPD/fases"
done
printf '%-16s %10s\n' fase "ms (mediana)"
awk '{ if (!($1 in vistos)) { orden[++k] = $1; vistos[$1] = 1 } v[$1, ++c[$1]] = $2 }
  END {
    for (i = 1; i <= k; i++) {
      f = orden[i]; m = c[f]
      for (a = 1; a <= m; a++) x[a] = v[f, a]
      for (a = 1; a <= m; a++) for (b = a + 1; b <= m; b++) if (x[b] < x[a]) { t = x[a]; x[a] = x[b]; x[b] = t }
      med = (m % 2) ? x[(m + 1) / 2] : (x[m / 2] + x[m / 2 + 1]) / 2
      printf "%-16s %10.1f\n", f, med
    }
  }' "$TMPD/fases"
