#!/usr/bin/env bash
# Installs what is missing, builds into build/, then runs the program or the tests.
#   scripts/tallyra.sh run    build and start build/tallyra
#   scripts/tallyra.sh test   build and run every test headless
#   scripts/tallyra.sh build  build only
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev qt6-svg-dev libxcb1-dev
  libqt6sql6-sqlite qt6-multimedia-dev qt6-translations-l10n
  fonts-liberation2 xvfb xauth x11-apps imagemagick poppler-utils
  xdotool x11-utils python3-numpy
  desktop-file-utils appstream librsvg2-bin dpkg-dev file man-db
  at-spi2-core dbus-daemon dbus-bin python3-pyatspi
  libical-dev python3-icalendar
  openbox libreoffice-calc-nogui
)

. scripts/paquetes.sh
instalar_paquetes "${PACKAGES[@]}"

# CI builds with warnings as errors, so that a warning never lands.
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${CI:+-DTALLYRA_WERROR=ON}
fi
cmake --build build

case "${1:-run}" in
  run)
    exec build/tallyra "${@:2}"
    ;;
  test)
    QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j2
    ;;
  build)
    ;;
  *)
    echo "uso: $0 [run|test|build]" >&2
    exit 2
    ;;
esac
