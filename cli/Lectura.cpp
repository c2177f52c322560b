// Strict reading of command-line values.

#include "Lectura.h"

#include "BaseCalendario.h"
#include "Dias.h"
#include "FechaHora.h"
#include "Funcion.h"
#include "Orden.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>

namespace Cli {

QString Nombre::NoValido() const
{
    static const char *const adjetivos[] = {"no válido", "no válida", "no válidos", "no válidas"};
    return texto + u' ' + QString::fromUtf8(adjetivos[concordancia]);
}

QString Cifras(const QString &texto, int maximo, const Nombre &que)
{
    static const QRegularExpression cifras(QStringLiteral("^[0-9]+$"));
    if (texto.size() > maximo || !cifras.match(texto).hasMatch())
        throw EntradaNoValida(EntradaNoValida::Clase::Cifras, {que.NoValido(), texto, QString::number(maximo)});
    return texto;
}

int Entero(const QString &texto, int minimo, int maximo, const Nombre &que)
{
    static const QRegularExpression entero(QStringLiteral("^-?[0-9]{1,9}$"));
    const auto fuera = [&] {
        return EntradaNoValida(EntradaNoValida::Clase::Entero,
                               {que.NoValido(), texto, QString::number(minimo), QString::number(maximo)});
    };
    if (!entero.match(texto).hasMatch())
        throw fuera();
    const int n = texto.toInt();
    if (n < minimo || n > maximo)
        throw fuera();
    return n;
}

QString SinMillares(const QString &texto)
{
    QString t = texto;
    return t.remove(u'.');
}

double Numero(const QString &texto, bool signo, const Nombre &que)
{
    // Thousands points only in groups of three, so "1.5" is never taken for 15.
    static const QRegularExpression numero(QStringLiteral("^(-?)([0-9]{1,3}(\\.[0-9]{3})+|[0-9]+)(,[0-9]+)?$"));
    const auto m = numero.match(texto);
    if (!m.hasMatch() || (!signo && !m.captured(1).isEmpty()))
        throw EntradaNoValida(signo ? EntradaNoValida::Clase::NumeroConSigno : EntradaNoValida::Clase::Numero,
                              {que.NoValido(), texto});
    const double x = Funcion::TextoANumero(SinMillares(texto));
    if (!std::isfinite(x) || std::abs(x) >= 1e15)
        throw EntradaNoValida(EntradaNoValida::Clase::NumeroGrande, {que.NoValido(), texto});
    return x;
}

QString FueraDeIntervalo()
{
    return QStringLiteral("fuera de %1 .. %2").arg(TextoFecha(kPrimerDia), TextoFecha(kUltimoDia));
}

int Fecha(const QString &texto)
{
    static const QRegularExpression fecha(QStringLiteral("^[0-9]{1,2}/[0-9]{1,2}/[0-9]{1,4}$"));
    double serial = 0;
    if (!fecha.match(texto).hasMatch() || !Funcion::TextoAFecha(texto, serial))
        throw EntradaNoValida(EntradaNoValida::Clase::Fecha, {texto});
    const int dia = int(std::floor(serial));
    if (dia < kPrimerDia || dia > kUltimoDia)
        throw EntradaNoValida(EntradaNoValida::Clase::FechaFuera, {texto});
    return dia;
}

QString TextoFecha(int serial)
{
    return Funcion::FormatearFecha(serial, QStringLiteral("dd/mm/yyyy"));
}

IndiceFestivos Calendario(const QString &ruta, QList<Festivo> *conTipos)
{
    const QFileInfo fichero(ruta);
    BaseCalendario bd;
    bd.FijarDirectorio(fichero.absolutePath());
    bd.FijarNombre(fichero.fileName());
    IndiceFestivos indice;
    try {
        bd.Conectar();
        bd.Abrir();
        const QList<Festivo> festivos = bd.Festivos(kPrimerDia, kUltimoDia);
        std::vector<int> dias;
        dias.reserve(festivos.size());
        for (const Festivo &f : festivos)
            dias.push_back(int(f.fecha));
        bd.Desconectar();
        if (conTipos)
            *conTipos = festivos;
        indice.Cargar(std::move(dias));
    } catch (const ErrorCalendario &e) {
        throw EntradaNoValida(EntradaNoValida::Clase::Biblioteca, {e.Mensaje()});
    }
    return indice;
}

} // namespace Cli
