// What the command line says on standard error, every sentence of it here.

#include "Lectura.h"
#include "Orden.h"

namespace Cli {

QString EntradaNoValida::Texto(Clase clase, const QStringList &datos)
{
    const QString d0 = datos.value(0);
    const QString d1 = datos.value(1);
    // Lectura's values: "Provincia no válida: «7a» (de 1 a 2 cifras)".
    const auto valor = [&](const QString &como) { return QStringLiteral("%1: «%2» (%3)").arg(d0, d1, como); };
    switch (clase) {
    case Clase::Biblioteca:
        return d0;
    case Clase::Cifras:
        return valor(QStringLiteral("de 1 a %1 cifras").arg(datos.value(2)));
    case Clase::Entero:
        return valor(QStringLiteral("un número entero de %1 a %2").arg(datos.value(2), datos.value(3)));
    case Clase::Numero:
        return valor(QStringLiteral("un número sin signo con coma decimal: 1234,56 o 1.234,56"));
    case Clase::NumeroConSigno:
        return valor(QStringLiteral("use la coma decimal: 1234,56 o 1.234,56"));
    case Clase::NumeroGrande:
        return valor(QStringLiteral("demasiado grande"));
    case Clase::Fecha:
        return QStringLiteral("Fecha incorrecta: «%1» (dd/mm/aaaa)").arg(d0);
    case Clase::FechaFuera:
        return QStringLiteral("Fecha incorrecta: «%1» (%2)").arg(d0, FueraDeIntervalo());
    case Clase::FechaResultanteFuera:
        return QStringLiteral("La fecha resultante queda %1").arg(FueraDeIntervalo());
    case Clase::DiasSemana:
        return QStringLiteral("Días de la semana no válidos: «%1» (letras L M X J V S D)").arg(d0);
    case Clase::DiasCero:
        return QStringLiteral("El número de días no puede ser 0");
    case Clase::Nif:
        return QStringLiteral("NIF/NIE no válido: «%1» (hasta 8 cifras, o X, Y o Z y 7 cifras)").arg(d0);
    case Clase::NifSinLetra:
        return QStringLiteral("El número «%1» no tiene letra de NIF").arg(d0);
    case Clase::LetraNif:
        return QStringLiteral("Letra de NIF incorrecta en «%1»: le corresponde la %2").arg(d0, d1);
    case Clase::Cif:
        return QStringLiteral("CIF no válido: «%1»%2")
            .arg(d0, d1.isEmpty() ? QString() : QStringLiteral(" (su carácter de control es %1)").arg(d1));
    case Clase::Cuenta:
        return QStringLiteral("Cuenta no válida: «%1» (20 cifras)").arg(d0);
    case Clase::ControlCuenta:
        return QStringLiteral("Dígitos de control incorrectos en la cuenta «%1»: deberían ser %2").arg(d0, d1);
    case Clase::CuentaIban:
        return QStringLiteral("Cuenta no válida para el IBAN: «%1» (letras y cifras)").arg(d0);
    case Clase::Iban:
        return QStringLiteral("IBAN no válido: «%1» (país de 2 letras, 2 cifras de control y la cuenta)").arg(d0);
    case Clase::IbanEspanol:
        return QStringLiteral("IBAN no válido: «%1» (un IBAN español tiene 24 caracteres)").arg(d0);
    case Clase::ControlIban:
        return QStringLiteral("IBAN no válido: «%1» (sus dígitos de control deberían ser %2)").arg(d0, d1);
    case Clase::ControlCuentaIban:
        return QStringLiteral("IBAN no válido: «%1» (los dígitos de control de la cuenta deberían ser %2)").arg(d0, d1);
    case Clase::Expediente:
        return QStringLiteral("Número de expediente erróneo");
    case Clase::CuentaCotizacion:
        return QStringLiteral("Número de Código Cuenta Cotización erróneo");
    case Clase::ImporteFuera:
        return QStringLiteral("Importe fuera del intervalo de 0,01 a 999.999.999,99: «%1»").arg(d0);
    case Clase::FormulaVacia:
        return QStringLiteral("Expresión vacía");
    case Clase::Formula:
        // The evaluator's reason, after the words the window shows.
        return QStringLiteral("Expresión errónea: ") + d0;
    case Clase::InteresCero:
        return QStringLiteral("El interés anual debe ser mayor que 0");
    case Clase::AnyosCero:
        return QStringLiteral("Los años deben ser más de 0");
    case Clase::PrestamoImposible:
        return QStringLiteral("No se puede calcular el préstamo con esos datos");
    case Clase::DemasiadosPlazos:
        return QStringLiteral("Máximo %1 plazos").arg(d0);
    case Clase::AnyosInvertidos:
        return QStringLiteral("Años no válidos: --desde %1 es posterior a --hasta %2").arg(d0, d1);
    case Clase::SinCalendario:
        return QStringLiteral("No se encuentra el calendario que usa el programa (%1): indique uno con --calendario.").arg(d0);
    }
    return QString();
}

QString ErrorUso::Texto(Clase clase, const QStringList &datos)
{
    const QString d0 = datos.value(0);
    const QString d1 = datos.value(1);
    const QString lista = QStringLiteral("«tallyra-cli festivos comunidades»");
    switch (clase) {
    case Clase::Biblioteca:
        return d0;
    case Clase::SoloCon:
        return QStringLiteral("%1 solo vale con %2").arg(d0, d1);
    case Clase::NoValeCon:
        return QStringLiteral("%1 no vale con «%2»").arg(d0, d1);
    case Clase::BarraAlFinal:
        return QStringLiteral("«\\» al final de «%1»: escriba «\\\\» para la barra invertida").arg(d0);
    case Clase::SecuenciaDesconocida:
        return QStringLiteral("secuencia desconocida «\\%1» en «%2» (\\n o \\r Intro, \\e Escape, "
                              "\\b Retroceso, \\\\ la barra)")
            .arg(d0, d1);
    case Clase::Modo:
        return QStringLiteral("modo desconocido: «%1» (calc, fechas o tiempo)").arg(d0);
    case Clase::Decimales:
        return QStringLiteral("--decimales: «%1» (de 0 a 7, u 8 o F para decimales flotantes)").arg(d0);
    case Clase::Redondeo:
        return QStringLiteral("--redondeo: «%1» (0, 5 o 9)").arg(d0);
    case Clase::Afiliacion:
        return QStringLiteral("dé la provincia y el número, separados por un blanco o por «/»");
    case Clase::CuentaIncompleta:
        return QStringLiteral("dé banco, sucursal y cuenta, o la cuenta entera de 20 cifras");
    case Clase::FaltaCalendario:
        return QStringLiteral("falta --calendario");
    case Clase::FaltaTipo:
        return QStringLiteral("falta --tipo (nacional, autonomico o local)");
    case Clase::FaltaComunidad:
        return QStringLiteral("falta --comunidad (su código o su nombre; la lista, con %1)").arg(lista);
    case Clase::TipoFestivo:
        return QStringLiteral("tipo de festivo desconocido: «%1» (nacional, autonomico o local)").arg(d0);
    case Clase::Comunidad:
        return QStringLiteral("comunidad desconocida: «%1» (los códigos y nombres, con %2)").arg(d0, lista);
    case Clase::ImportarSinArchivo:
        return QStringLiteral("«importar» necesita el archivo .ics");
    case Clase::ExportarConArchivo:
        return QStringLiteral("«exportar» no lleva archivo: el .ics sale por la salida estándar");
    case Clase::OficialesConArchivo:
        return QStringLiteral("«oficiales» no lleva archivo: los días son los de los datos oficiales");
    case Clase::ComunidadesConArchivo:
        return QStringLiteral("«comunidades» no lleva archivo");
    case Clase::Festivos:
        return QStringLiteral("«festivos» va seguido de «importar», «exportar», «oficiales» o «comunidades», no de «%1»")
            .arg(d0);
    case Clase::PagoTributario:
        return QStringLiteral("un pago tributario se da solo con la fecha de notificación");
    case Clase::FaltanArgumentos:
        return QStringLiteral("faltan argumentos: FECHA CANTIDAD UNIDAD");
    case Clase::ExplicarPorLinea:
        return QStringLiteral("--explicar no vale con una línea por plazo («-»)");
    }
    return QString();
}

} // namespace Cli
