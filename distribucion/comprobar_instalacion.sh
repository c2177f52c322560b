#!/bin/sh
# Installs a build into a scratch prefix and checks what a desktop and a
# user find there: every file in place, the icon sizes, the validators on
# the installed entry and metainfo, readable manual pages, and the command
# line running from the prefix.
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fallo() { echo "FALLO: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/tallyra bin/tallyra-cli lib/tallyra/libtallyra-sonido.so lib/tallyra/libtallyra-red.so \
         share/tallyra/Calendar.udb \
         share/applications/tallyra.desktop share/icons/hicolor/scalable/apps/tallyra.svg \
         share/metainfo/es.tallyra.tallyra.metainfo.xml \
         share/man/man1/tallyra.1.gz share/man/man1/tallyra-cli.1.gz; do
  [ -f "$prefix/$f" ] || fallo "falta $f"
done
for lado in 16 22 24 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${lado}x${lado}/apps/tallyra.png
  [ -f "$png" ] || fallo "falta el icono de $lado"
  file "$png" | grep -q "PNG image data, $lado x $lado," || fallo "el icono de $lado no mide ${lado}x${lado}"
done

desktop-file-validate "$prefix/share/applications/tallyra.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/es.tallyra.tallyra.metainfo.xml" >/dev/null

for pagina in tallyra tallyra-cli; do
  avisos=$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$pagina.1.gz" 2>&1 >/dev/null || true)
  [ -z "$avisos" ] || fallo "la página de manual $pagina tiene avisos: $avisos"
done

[ "$("$prefix/bin/tallyra-cli" nif 12345678)" = "Z" ] || fallo "tallyra-cli instalado no calcula"
[ "$("$prefix/bin/tallyra-cli" teclas --pantalla 12x3= | tail -n 1)" = "36" ] || fallo "tallyra-cli instalado no teclea en la sumadora"
"$prefix/bin/tallyra-cli" --help | grep -q "^Uso: tallyra-cli" || fallo "tallyra-cli instalado sin ayuda"
echo "instalación completa en $prefix"
