#include "Maquina.h"

#include "EstadoMaquina.h"

Maquina::TablaTeclas Maquina::TablaDelModo(Modo modo, bool pesetas)
{
    TablaTeclas t;
    switch (modo) {
    case Modo::Calculadora:
        t.por = t.dividir = t.porcentaje = t.signo = t.igual = !pesetas;
        t.menos = t.pegar = true;
        t.textoPor = QStringLiteral("x");
        t.textoPorcentaje = QStringLiteral("%");
        break;
    case Modo::Fechas:
        t.por = t.menos = t.dividir = t.signo = true;
        t.porcentaje = t.igual = t.pegar = false;
        t.textoPor = QStringLiteral("*");
        break;
    case Modo::Tiempo:
        t.por = t.porcentaje = true;
        t.menos = t.dividir = t.signo = t.igual = t.pegar = false;
        t.textoPor = QStringLiteral("*");
        t.textoPorcentaje = QStringLiteral(":");
        break;
    case Modo::Varios:
        t.por = t.dividir = t.signo = t.porcentaje = false;
        t.textoPorcentaje = QStringLiteral("%");
        break;
    case Modo::Configuracion:
        t.por = t.dividir = t.signo = false;
        t.porcentaje = true;
        t.textoPorcentaje = QStringLiteral(":");
        break;
    }
    return t;
}

Maquina::VistaModo Maquina::VistaDelModo(Modo modo)
{
    VistaModo v;
    v.contextoAyuda = (static_cast<int>(modo) + 1) * 1000 + 2;
    switch (modo) {
    case Modo::Calculadora:
        v.tira = 0;
        v.expresion = v.contadores = v.sumas = v.pesetas = v.decimales = v.memorias = v.copiar = true;
        break;
    case Modo::Fechas:
        v.pantalla = v.tira = 1;
        v.fecha = v.contadores = v.sumas = v.memorias = v.panelFechas = true;
        break;
    case Modo::Tiempo:
        v.pantalla = v.tira = 2;
        v.contadores = v.panelTiempo = true;
        break;
    case Modo::Varios:
        v.pantalla = 2;
        v.titulo = QStringLiteral("Varios");
        v.digitos = true;
        break;
    case Modo::Configuracion:
        v.pantalla = 2;
        v.titulo = QStringLiteral("Configuración");
        v.configuracion = true;
        break;
    }
    return v;
}

void Maquina::CambiarModo(Modo modo)
{
    modo_ = modo;
    if (modo != Modo::Calculadora)
        pesetas_ = false;
    Memoria.Rango(modo_);
    tabla_ = TablaDelModo(modo_, pesetas_);
}

void Maquina::PonerPesetas(bool tecleando)
{
    pesetas_ = tecleando;
    tabla_ = TablaDelModo(modo_, pesetas_);
}

bool Maquina::Activa(Tecla tecla) const
{
    const TablaTeclas &t = tabla_;
    auto si = [](const std::optional<bool> &b) { return b.value_or(false); };
    switch (tecla) {
    case Tecla::Por: return si(t.por);
    case Tecla::Dividir: return si(t.dividir);
    case Tecla::Igual: return si(t.igual);
    case Tecla::Porcentaje: return si(t.porcentaje);
    case Tecla::Signo: return si(t.signo);
    default: return true;
    }
}

QList<Pulsacion> Maquina::Traducir(QChar c, const ControlesTiempo &tiempo) const
{
    Teclado::Contexto x;
    const QString &ultima = Calculo.Valores().ultimaOperacion;
    if (!ultima.isEmpty()) {
        const QChar primera = ultima.at(0);
        x.introCalculadora = (primera == QLatin1Char('/') || primera == QLatin1Char('X')) ? Teclado::Contexto::Intro::Igual
                                                                                         : Teclado::Contexto::Intro::Total;
    }
    x.introEsFecha = Fechas.IntroEsFecha();
    x.introEsTotal = Horas.IntroEsTotal(Calculo.Valores().nuevaEntrada);
    x.vuelta = tiempo.vuelta;
    x.marca = tiempo.marca;
    x.parar = tiempo.parar;
    x.alarmaActivable = tiempo.alarmaActivable;
    x.alarmaDesactivable = tiempo.alarmaDesactivable;
    x.cuentaActivable = tiempo.cuentaActivable;
    x.cuentaDesactivable = tiempo.cuentaDesactivable;
    return Teclado::Traducir(modo_, c, x);
}

QList<Pulsacion> Maquina::Traducir(QChar c) const { return Traducir(c, ControlesTiempo()); }

void Maquina::Teclear(const QString &teclas)
{
    for (QChar c : teclas)
        for (const Pulsacion &p : Traducir(c))
            Pulsar(p);
}

void Maquina::TomarDeLaTira(Tira::TipoTira tira, const QString &texto)
{
    switch (tira) {
    case Tira::TipoTira::Calculadora: Calculo.TomarDeLaTira(texto); break;
    case Tira::TipoTira::Fechas:
        Fechas.PonerEntrada(texto);
        // The digit counters under the display follow the date picked, as they follow the calculator's.
        Calculo.ContarDigDec(texto);
        break;
    case Tira::TipoTira::Tiempo: Horas.PonerEntrada(texto); break;
    }
}

QString Maquina::EntradaDelModo() const
{
    return modo_ == Modo::Fechas ? Fechas.Valores().entrada : Calculo.Valores().entrada;
}

QString Maquina::Estado(Tira::TipoTira tira) const
{
    switch (tira) {
    case Tira::TipoTira::Calculadora: return EstadoMaquina::DeCalculo(Calculo.Valores());
    case Tira::TipoTira::Fechas: return EstadoMaquina::DeFechas(Fechas.Valores());
    case Tira::TipoTira::Tiempo: return EstadoMaquina::DeTiempo(Horas.Valores());
    }
    return QString();
}

bool Maquina::Reponer(Tira::TipoTira tira, const QString &estado)
{
    switch (tira) {
    case Tira::TipoTira::Calculadora: {
        MaquinaCalculo::Estado e = Calculo.Valores();
        if (!EstadoMaquina::LeerCalculo(estado, e))
            return false;
        Calculo.Reponer(e);
        return true;
    }
    case Tira::TipoTira::Fechas: {
        MaquinaFechas::Estado e = Fechas.Valores();
        if (!EstadoMaquina::LeerFechas(estado, e))
            return false;
        Fechas.Reponer(e);
        return true;
    }
    case Tira::TipoTira::Tiempo: {
        MaquinaTiempo::Estado e = Horas.Valores();
        if (!EstadoMaquina::LeerTiempo(estado, e))
            return false;
        Horas.Reponer(e);
        return true;
    }
    }
    return false;
}

void Maquina::MostrarEstado()
{
    Calculo.MostrarEntrada();
    Fechas.PonerEntrada(Fechas.Valores().entrada);
    switch (modo_) {
    case Modo::Calculadora: Calculo.MostrarContadores(); break;
    case Modo::Fechas: Fechas.MostrarContadores(); break;
    // The time's display is also the pages' title: written only while it is the time's.
    case Modo::Tiempo: Horas.PonerEntrada(Horas.Valores().entrada); break;
    default: break;
    }
}

bool Maquina::Pulsar(const Pulsacion &p)
{
    if (!Activa(p.tecla))
        return false;
    bool &nueva = Calculo.NuevaEntrada();
    const Modo modo = modo_;
    switch (p.tecla) {
    case Tecla::Digito:
        switch (modo_) {
        case Modo::Calculadora: Calculo.Digito(p.caracter); break;
        case Modo::Fechas: Fechas.Digito(p.caracter, nueva); break;
        case Modo::Tiempo: Horas.Digito(p.caracter, nueva); break;
        default: return false;
        }
        return true;
    case Tecla::Coma:
        // The comma key types on the calculator's entry whatever the mode.
        Calculo.Coma();
        return true;
    case Tecla::EmpezarEntrada:
        switch (modo_) {
        case Modo::Calculadora: Calculo.EmpezarEntrada(); break;
        case Modo::Fechas: Fechas.EmpezarEntrada(nueva); break;
        case Modo::Tiempo: Horas.EmpezarEntrada(nueva); break;
        default: return false;
        }
        return true;
    case Tecla::BorrarUltimo:
        switch (modo_) {
        case Modo::Calculadora: Calculo.BorrarUltimo(); break;
        case Modo::Fechas: Fechas.PonerEntrada(QString()); break;
        case Modo::Tiempo: Horas.PonerEntrada(QString()); break;
        default: return false;
        }
        return true;
    case Tecla::BorrarUno:
        switch (modo_) {
        case Modo::Calculadora: Calculo.BorrarUno(); break;
        case Modo::Fechas: Fechas.BorrarUno(); break;
        case Modo::Tiempo: Horas.BorrarUno(); break;
        default: return false;
        }
        return true;
    case Tecla::BorrarTodo:
        switch (modo_) {
        case Modo::Calculadora: Calculo.BorrarTodo(); break;
        case Modo::Fechas: Fechas.BorrarTodo(); break;
        case Modo::Tiempo: Horas.BorrarTodo(); break;
        default: return false;
        }
        return true;
    case Tecla::Mas:
        switch (modo_) {
        case Modo::Calculadora: Calculo.Sumar(QLatin1Char('+')); break;
        case Modo::Fechas: Fechas.Sumar(QLatin1Char('+'), nueva); break;
        case Modo::Tiempo:
            // A time added drops the calculator's pending "x" or "/".
            if (Horas.Sumar(nueva))
                Calculo.OlvidarCadena();
            break;
        default: return false;
        }
        return true;
    case Tecla::Menos:
        switch (modo_) {
        case Modo::Calculadora: Calculo.Sumar(QLatin1Char('-')); break;
        case Modo::Fechas: Fechas.Sumar(QLatin1Char('-'), nueva); break;
        // "-" has no meaning for times; it only drops a pending chain operation.
        case Modo::Tiempo: Calculo.OlvidarCadena(); break;
        default: return false;
        }
        return true;
    case Tecla::Por:
        switch (modo_) {
        case Modo::Calculadora: Calculo.Por(); break;
        case Modo::Fechas: Fechas.PorFecha(nueva); break;
        case Modo::Tiempo: Horas.Diferencia(nueva); break;
        default: return false;
        }
        return true;
    case Tecla::Dividir:
        switch (modo_) {
        case Modo::Calculadora: Calculo.Dividir(); break;
        case Modo::Fechas: Fechas.Barra(); break;
        default: return false;
        }
        return true;
    case Tecla::Igual:
        if (modo_ != Modo::Calculadora)
            return false;
        Calculo.Igual();
        return true;
    case Tecla::Porcentaje:
        switch (modo_) {
        case Modo::Calculadora: Calculo.Porcentaje(); break;
        case Modo::Tiempo: Horas.Separador(nueva); break;
        default: return false;
        }
        return true;
    case Tecla::Total:
        switch (modo_) {
        case Modo::Calculadora: Calculo.Total(); break;
        case Modo::Fechas: Fechas.Total(nueva); break;
        case Modo::Tiempo: Horas.Total(); break;
        default: return false;
        }
        return true;
    case Tecla::Subtotal:
        switch (modo_) {
        case Modo::Calculadora: Calculo.Subtotal(); break;
        case Modo::Fechas: Fechas.Subtotal(); break;
        case Modo::Tiempo: Horas.Subtotal(); break;
        default: return false;
        }
        return true;
    case Tecla::Cuenta:
        switch (modo_) {
        case Modo::Calculadora: Calculo.Cuenta(); break;
        case Modo::Fechas: Fechas.Anotar(QString(), QLatin1Char('N')); break;
        default: return false;
        }
        return true;
    case Tecla::Signo:
        switch (modo_) {
        case Modo::Calculadora: Calculo.Signo(); break;
        case Modo::Fechas: Fechas.Signo(); break;
        default: return false;
        }
        return true;
    case Tecla::DobleCero:
        if (modo_ != Modo::Calculadora)
            return false;
        Calculo.DobleCero();
        return true;
    case Tecla::GuardarMemoria: {
        const QString aviso = Memoria.Guardar(modo, EntradaDelModo());
        if (!aviso.isEmpty())
            (modo_ == Modo::Fechas ? salidaFechas_ : static_cast<SalidaMaquina &>(salidaCalculo_)).Aviso(aviso);
        return true;
    }
    case Tecla::RecuperarMemoria: {
        const QString t = Memoria.Recuperar(modo);
        if (t.isEmpty())
            return false;
        if (modo_ == Modo::Calculadora)
            Calculo.Recuperar(t);
        else if (modo_ == Modo::Fechas)
            Fechas.PonerEntrada(t);
        return true;
    }
    // Both read the calculator's entry, whatever the mode.
    case Tecla::SumarMemoria: Memoria.Sumar(modo, Calculo.Valores().entrada); return true;
    case Tecla::RestarMemoria: Memoria.Restar(Calculo.Valores().entrada); return true;
    case Tecla::BorrarMemoria: Memoria.Borrar(modo); return true;
    case Tecla::BorrarMemorias: Memoria.BorrarTodas(modo); return true;
    case Tecla::SiguienteMemoria: return Memoria.Siguiente(modo);
    case Tecla::AnteriorMemoria: return Memoria.Anterior(modo);
    case Tecla::Cronometro:
    case Tecla::Vuelta:
    case Tecla::Marca:
    case Tecla::Parar:
    case Tecla::Alarma:
    case Tecla::ActivarAlarma:
    case Tecla::DesactivarAlarma:
    case Tecla::CuentaAtras:
    case Tecla::ActivarCuentaAtras:
    case Tecla::DesactivarCuentaAtras:
    case Tecla::Plazos:
        return false;
    }
    return false;
}

std::optional<Tira::Edicion> Maquina::EditarSumando(Tira::AlmacenTiras &tiras, Tira::TipoTira tira, int fila,
                                                    const QString &nuevo)
{
    if (tira == Tira::TipoTira::Tiempo || fila < 0 || fila >= tiras.Cuenta(tira))
        return std::nullopt;
    const Tira::ModeloTira &m = tiras.Modelo(tira);
    auto e = Tira::EditarSumando(tira, m.Lineas(), m.Anotaciones(), fila, nuevo, Calculo.AjustesEdicion());
    if (!e)
        return e;
    tiras.Cambiar(tira, e->cambios);
    if (tira == Tira::TipoTira::Calculadora)
        Calculo.Corregir(e->entrada, e->contadoresVivos, e->sumandos, e->suma, e->cerrada);
    else
        Fechas.Corregir(e->entrada, e->contadoresVivos, e->sumandos, e->suma, e->cerrada);
    return e;
}
