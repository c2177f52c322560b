# Sourced by the benchmark scripts to read their options: -b BUILD_DIR into
# BUILD (build when not given) and, for the scripts that set CON_VECES=1
# before sourcing, -n N into N (the caller's N, or 11, when not given).

N=${N:-11}
BUILD=build
if [ "${CON_VECES:-0}" = 1 ]; then
  OPCIONES="n:b:"
  USO="[-n veces] [-b dir_build]"
else
  OPCIONES="b:"
  USO="[-b dir_build]"
fi
while getopts "$OPCIONES" opt; do
  case $opt in
    n) N=$OPTARG ;;
    b) BUILD=$OPTARG ;;
    *) echo "uso: $0 $USO" >&2; exit 2 ;;
  esac
done

# Stops, saying how to get them, when files the benchmark runs are missing:
#   exigir "compile antes con ..." ARCHIVO...
exigir() {
  local como=$1
  shift
  for f in "$@"; do
    [ -e "$f" ] || { echo "falta $f: $como" >&2; exit 1; }
  done
}
