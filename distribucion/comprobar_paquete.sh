#!/bin/sh
# Builds the Debian package into a scratch directory and checks what apt
# will see: its name and version, the dependencies that no library link
# reveals (fonts, the SQLite driver) beside those dpkg-shlibdeps found,
# and every file under /usr where a clean removal can take it back.
set -eu
build=$1
version=$2
salida=$(mktemp -d)
trap 'rm -rf "$salida"' EXIT

fallo() { echo "FALLO: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$salida" >/dev/null)
deb=$salida/tallyra_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fallo "no se ha generado $deb"

[ "$(dpkg-deb -f "$deb" Package)" = tallyra ] || fallo "nombre del paquete"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fallo "versión del paquete"
depende=$(dpkg-deb -f "$deb" Depends)
for d in fonts-liberation2 libqt6sql6-sqlite libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 libqt6network6 libical3; do
  echo "$depende" | grep -q "\\b$d\\b" || fallo "falta la dependencia $d en: $depende"
done

contenido=$(dpkg-deb -c "$deb" | awk '{print $6}')
fuera=$(echo "$contenido" | grep -v '^\./usr/' | grep -v '^\./$' || true)
[ -z "$fuera" ] || fallo "ficheros fuera de /usr: $fuera"
for f in usr/bin/tallyra usr/bin/tallyra-cli usr/lib/tallyra/libtallyra-sonido.so usr/lib/tallyra/libtallyra-red.so \
         usr/share/tallyra/Calendar.udb \
         usr/share/applications/tallyra.desktop usr/share/icons/hicolor/scalable/apps/tallyra.svg \
         usr/share/icons/hicolor/48x48/apps/tallyra.png usr/share/metainfo/es.tallyra.tallyra.metainfo.xml \
         usr/share/man/man1/tallyra.1.gz usr/share/man/man1/tallyra-cli.1.gz; do
  echo "$contenido" | grep -qx "\./$f" || fallo "el paquete no trae $f"
done
echo "paquete correcto: $deb"
