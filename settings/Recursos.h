#pragma once
// Where the program's own read-only files (the template calendar, and any
// other file it ships) are found without configuration: beside the
// executable when it runs from the build tree, under ../share/tallyra when
// it is installed (bin/tallyra and share/tallyra/ of the same prefix).

#include <QString>
#include <QStringList>

// The directories to look in, in order, each ending in "/".
QStringList DirectoriosRecursos(const QString &dirEjecutable);
// The path of the first directory that holds nombre as a file; empty when none does.
QString BuscarRecurso(const QString &nombre, const QStringList &directorios);
