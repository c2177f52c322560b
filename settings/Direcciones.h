#pragma once
// The places outside the program it talks to: the update server, the maker's
// mail and web addresses and the Social Security's web site. Each has a
// default and can be replaced by an environment variable (tests point the
// update check at a server of their own that way).

#include <QString>

struct Direcciones {
    QString servidorActualizacion; // TALLYRA_SERVIDOR_ACTUALIZACION
    QString correo;                // TALLYRA_CORREO
    QString web;                   // TALLYRA_WEB
    QString servidorCalendario;    // TALLYRA_SERVIDOR_CALENDARIO
    QString credito;               // the about window's credit line

    // The defaults, each replaced by its environment variable when that is set and not blank.
    static Direcciones Actuales();
    static Direcciones Predeterminadas();
};

// host with "https://" in front unless it already names its scheme;
// surrounding blanks and trailing "/" removed.
QString ConEsquema(const QString &host);
