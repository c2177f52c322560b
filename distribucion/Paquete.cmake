# The Debian package: "cpack -G DEB" in the build directory writes
# tallyra_<version>_<arch>.deb for /usr. Library dependencies come from
# dpkg-shlibdeps; the plugins Qt loads at run time and the fonts the
# printouts ask for are named here, since no library links them.

set(CPACK_PACKAGE_NAME tallyra)
set(CPACK_PACKAGE_VENDOR "Tallyra")
set(CPACK_PACKAGE_CONTACT "Tallyra <soporte@tallyra.es>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculadora de oficina con rollo de papel")
set(CPACK_PACKAGE_DESCRIPTION
  "Calculadora impresora para administrativos: cada importe, operación y total\n"
  "queda en un rollo de papel que se puede revisar, guardar e imprimir. Cuenta\n"
  "días naturales y hábiles con calendarios de festivos, suma horas, calcula la\n"
  "letra del NIF y los dígitos de control de CIF, NAF, cuentas e IBAN, convierte\n"
  "euros y pesetas y calcula préstamos. Incluye la orden tallyra-cli para guiones.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.tallyra.es")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_GENERATOR DEB)
include(CPack)
