#pragma once
// Which official holidays the program uses: those compiled into it, or a
// newer edition the user downloaded, kept in the user's data folder.

#include "DatosOficiales.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace Oficiales {

// The file compiled into the program.
QString RutaIncorporada();
// Where a downloaded edition is kept: festivos-oficiales.txt in the
// application's data folder.
QString RutaDescargada();

// The built-in data. Throws Error only if the program was built with a bad
// file, which its tests refuse.
Datos Incorporados();

struct EnUso {
    Datos datos;
    bool descargados = false;     // the downloaded edition rather than the built-in one
    std::optional<Error> errorDescarga; // why a downloaded file there is was not used
};

// The downloaded file at ruta when it is sound and its edition is newer than
// the built-in one, else the built-in data; a downloaded file that is
// refused is reported in errorDescarga, one that is merely older is not.
EnUso CargarEnUso(const QString &rutaDescargada = RutaDescargada());

enum class Instalacion {
    Instalada,  // written to ruta, and in use from now on
    NoMasNueva  // sound, but no newer than the data in use: nothing written
};

// Checks a downloaded file and, when it is newer than the data in use, keeps
// it at ruta, replacing the previous one whole or not at all (the folder is
// made when missing). Throws Error when the contents are refused, with the
// reader's kind, or when it cannot be written (NoGuardado); ruta is then
// left as it was.
Instalacion InstalarDescarga(const QByteArray &contenido, const QString &ruta = RutaDescargada());

} // namespace Oficiales
