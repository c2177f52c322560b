#!/usr/bin/env bash
# What bench/latencia.sh needs beyond the project's own set-up: the XTEST and
# DAMAGE bindings its observer is built with, and the two calculators it
# times beside Tallyra. Never part of the tests or of scripts/tallyra.sh.
#
#   bench/preparar_latencia.sh [-b BUILD_DIR]
#
# Then reconfigures BUILD_DIR (build by default) so that it builds
# bench_latencia, and builds it.
set -euo pipefail
cd "$(dirname "$0")/.."

. bench/opciones.sh

PAQUETES=(libxcb1-dev libxcb-xtest0-dev libxcb-damage0-dev xvfb x11-utils speedcrunch galculator)
. scripts/paquetes.sh
instalar_paquetes "${PAQUETES[@]}"

if [ -f "$BUILD/build.ninja" ]; then
  cmake "$BUILD" >/dev/null
else
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$BUILD" --target tallyra bench_latencia bench_tira_llena
