# Sourced by the set-up scripts: instalar_paquetes P... installs those of
# the Debian packages given that are not installed yet, as root or through sudo.
instalar_paquetes() {
  local faltan=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltan+=("$p")
  done
  [ ${#faltan[@]} -gt 0 ] || return 0
  echo "Instalando: ${faltan[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${faltan[@]}"
}
