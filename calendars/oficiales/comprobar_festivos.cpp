// Checks a holidays data file as the program and its tests would, for the
// person who edits it: the reader's verdict, then every incoherence found.
//
//   comprobar_festivos [FICHERO]      (the built-in file when none is given)
//
// Exit status 0 when the file is sound, 1 when it is refused or has
// incoherences, 2 on a wrong call.

#include "CargaOficiales.h"
#include "Comprobaciones.h"
#include "Comunidades.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream out(stdout), err(stderr);
    if (args.size() > 2) {
        err << "uso: comprobar_festivos [FICHERO]\n";
        return 2;
    }
    Oficiales::Datos datos;
    try {
        datos = args.size() == 2 ? Oficiales::Datos::LeerArchivo(args[1]) : Oficiales::Incorporados();
    } catch (const Oficiales::Error &e) {
        err << e.Mensaje() << '\n';
        return 1;
    }
    out << "Edición " << datos.Edicion().toString(Qt::ISODate) << ", " << datos.Dias().size() << " festivos.\n";
    for (const Oficiales::Comunidad &c : Oficiales::Comunidades()) {
        QStringList anyos;
        for (int anyo : datos.Anyos(c.codigo))
            anyos << QString::number(anyo);
        out << c.codigo << '\t' << c.nombre << '\t' << (anyos.isEmpty() ? QStringLiteral("sin datos") : anyos.join(QLatin1Char(' ')))
            << '\n';
    }
    const QStringList faltas = Oficiales::Incoherencias(datos);
    for (const QString &f : faltas)
        err << f << '\n';
    return faltas.isEmpty() ? 0 : 1;
}
