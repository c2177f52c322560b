// The memory registers: storing, recalling, adding to and clearing them, and
// the panel's look after each step. Nothing here writes a tape.

#include "RegistrosMemoria.h"

#include "FechaHora.h"
#include "Formato.h"
#include "Funcion.h"

using namespace Funcion;

void RegistrosMemoria::Cargar(const std::array<double, 5> &numeros, const std::array<QString, 5> &fechas)
{
    numeros_ = numeros;
    fechas_ = fechas;
}

void RegistrosMemoria::Rango(Modo modo)
{
    if (modo != Modo::Calculadora && modo != Modo::Fechas)
        return;
    vista_.primero = modo == Modo::Calculadora ? 1 : 6;
    vista_.seleccionado = vista_.primero;
}

void RegistrosMemoria::Habilitar(bool recuperar, bool sumar, bool restar, bool borrar)
{
    vista_.recuperar = recuperar;
    vista_.sumar = sumar;
    vista_.restar = restar;
    vista_.borrar = borrar;
}

void RegistrosMemoria::Refrescar(Modo modo)
{
    const int n = vista_.seleccionado;
    if (Numerico())
        vista_.texto = FormatoGeneral(numeros_[n - 1]);
    else if (DeFecha())
        vista_.texto = fechas_[n - 6];
    const QString &t = vista_.texto;
    if (modo == Modo::Calculadora) {
        const bool hay = !t.isEmpty() && t != QLatin1String("0");
        Habilitar(hay, hay, hay, hay);
        for (int i = 0; i < 5; ++i)
            vista_.marcas[i] = numeros_[i] != 0;
    } else if (modo == Modo::Fechas) {
        // "+" and "-" never act on a date register; they keep the state the
        // calculator left them in.
        if (!t.isEmpty())
            Habilitar(true, vista_.sumar, vista_.restar, true);
        else
            Habilitar(false, false, false, false);
        for (int i = 0; i < 5; ++i)
            vista_.marcas[i] = !fechas_[i].isEmpty();
    }
}

bool RegistrosMemoria::Seleccionar(int registro, Modo modo)
{
    const int n = qBound(vista_.primero, registro, vista_.primero + 4);
    if (n == vista_.seleccionado)
        return false;
    vista_.seleccionado = n;
    Refrescar(modo);
    return true;
}

QString RegistrosMemoria::Guardar(Modo modo, const QString &entrada)
{
    QString aviso;
    if (modo == Modo::Calculadora && Numerico() && entrada != QLatin1String("0")) {
        numeros_[vista_.seleccionado - 1] = TextoANumero(entrada);
        vista_.texto = FormatoGeneral(numeros_[vista_.seleccionado - 1]);
        Habilitar(true, true, true, true);
    } else if (modo == Modo::Fechas && DeFecha() && !entrada.isEmpty()) {
        double fecha = 0;
        if (entrada.contains(QLatin1Char('/')) && !TextoAFecha(entrada, fecha)) {
            aviso = QStringLiteral("valor inválido");
        } else {
            fechas_[vista_.seleccionado - 6] = entrada;
            vista_.texto = entrada;
            vista_.recuperar = true;
            vista_.borrar = true;
        }
    }
    Refrescar(modo);
    return aviso;
}

QString RegistrosMemoria::Recuperar(Modo modo) const
{
    return modo == Modo::Calculadora || modo == Modo::Fechas ? vista_.texto : QString();
}

void RegistrosMemoria::Sumar(Modo modo, const QString &entrada)
{
    if (modo != Modo::Calculadora || !Numerico())
        return;
    double &r = numeros_[vista_.seleccionado - 1];
    r += TextoANumero(entrada);
    vista_.texto = FormatoGeneral(r);
}

void RegistrosMemoria::Restar(const QString &entrada)
{
    if (!Numerico())
        return;
    double &r = numeros_[vista_.seleccionado - 1];
    r -= TextoANumero(entrada);
    vista_.texto = FormatoGeneral(r);
}

void RegistrosMemoria::Borrar(Modo modo)
{
    if (Numerico())
        numeros_[vista_.seleccionado - 1] = 0;
    else if (DeFecha())
        fechas_[vista_.seleccionado - 6].clear();
    vista_.texto.clear();
    Refrescar(modo);
}

void RegistrosMemoria::BorrarTodas(Modo modo)
{
    if (modo == Modo::Calculadora)
        numeros_.fill(0);
    else if (modo == Modo::Fechas)
        for (QString &f : fechas_)
            f.clear();
    vista_.texto.clear();
    Refrescar(modo);
}
