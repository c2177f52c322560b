// The window's tapes and their journal: every change the window makes is in
// the journal, what a window left without closing comes back in the next
// one, a normal close keeps or drops the tapes as the setting says, a tape
// that comes back goes on adding where it was left (or says it cannot), and
// a folder that cannot hold the journal leaves the calculator working.

#include "Banco.h"
#include "DiarioTiras.h"
#include "ObservadorDiario.h"
#include "Entrada.h"
#include "LineasTira.h"
#include "AlmacenTiras.h"

#include <QDir>

namespace {

// Each tape's lines, with the annotations marked, as the window shows them.
QStringList Contenido(const QListView *tira)
{
    QStringList l;
    for (int i = 0; i < tira->model()->rowCount(); ++i)
        l << (tira->model()->index(i, 0).data(Tira::RolAnotacion).toBool() ? QStringLiteral("[nota] ") : QString()) + tira->model()->index(i, 0).data().toString();
    return l;
}

QStringList Contenido(const Diario::TiraDiario &tira)
{
    QStringList l;
    for (qsizetype i = 0; i < tira.lineas.size(); ++i)
        l << (tira.anotaciones.at(size_t(i)) ? QStringLiteral("[nota] ") : QString()) + tira.lineas.at(i);
    return l;
}

void Anotar(Banco &b, const QString &texto)
{
    b.Control<QLineEdit>("EditAnota")->setText(texto);
    b.w->BotAnotaClick();
}

// A morning's work on the three tapes, through the window's own handlers.
void Trabajar(Banco &b)
{
    b.Teclear(QStringLiteral("12+30+t5x3="));
    Anotar(b, QStringLiteral("Factura 17"));
    b.ui.portapapeles = QStringLiteral("100\n-2,5\n");
    b.w->BotPegPortaClick();
    b.PonerModo(Modo::Fechas);
    b.Teclear(QStringLiteral("01/01/2024\r31/01/2024\r"));
    b.PonerModo(Modo::Tiempo);
    b.Teclear(QStringLiteral("0830+1745+\r"));
    Anotar(b, QStringLiteral("turno de tarde"));
    b.w->BBorrarTiraClick();
    b.Teclear(QStringLiteral("0100+"));
    b.PonerModo(Modo::Calculadora);
}

std::array<QStringList, 3> Tiras(const TFormCalculadora &w)
{
    return {Contenido(Banco::ControlDe<QListView>(&w, QStringLiteral("Papel"))),
            Contenido(Banco::ControlDe<QListView>(&w, QStringLiteral("Papel1"))),
            Contenido(Banco::ControlDe<QListView>(&w, QStringLiteral("Papel2")))};
}

QStringList Diarios(const QString &carpeta)
{
    return QDir(carpeta).entryList({QStringLiteral("*.diario")}, QDir::Files);
}

// The event loop runs once, as it does after every key the user types.
void Reposar() { QTest::qWait(0); }

QListView *TiraDe(const TFormCalculadora &w, int modo) { return w.TiraDeModo(ModoDeNumero(modo)); }

// The mode shown; on dates, numbers of days are typed, not dates.
void IrA(Banco &b, int modo)
{
    b.PonerModo(static_cast<Modo>(modo));
    b.Control<QCheckBox>("MascaraFecha")->setChecked(false);
}

QString V(const QString &numero, char marca) { return Tira::LineaValor(numero, QLatin1Char(marca)); }

// The value dialog of a summand's correction answers texto.
void Responder(Banco &b, const QString &texto)
{
    b.ui.modales.enqueue([texto](QDialog &d) {
        auto &f = dynamic_cast<TFormEntrada &>(d);
        f.Edit3->setText(texto);
        f.BotOKClick();
        return f.result();
    });
}

} // namespace

class TestDiarioVentana : public QObject {
    Q_OBJECT
private slots:
    void cadaCambioEstaEnElDiario();
    void vuelveTrasUnCierreBrusco();
    void cierreNormal_data();
    void cierreNormal();
    void carpetaInservible();
    void sigueSumando_data();
    void sigueSumando();
    void entradaAMedias();
    void tiraBorradaConLaSumaAbierta();
    void estadoPerdido_data();
    void estadoPerdido();
};

// What the journal has written, read back as a restart would, is the
// window's tapes, change after change.
void TestDiarioVentana::cadaCambioEstaEnElDiario()
{
    QTemporaryDir estado;
    Banco b;
    b.w->ProtegerTiras(estado.path());
    Trabajar(b);
    const Diario::LecturaDiario escrito = Diario::LeerDiario(b.w->DiarioDeTiras()->Ruta());
    QVERIFY(!escrito.error && !escrito.danado);
    const Diario::TirasDiario &d = escrito.tiras;
    const auto ventana = Tiras(*b.w);
    for (int t = 0; t < 3; ++t)
        QCOMPARE(Contenido(d.tiras[size_t(t)]), ventana[size_t(t)]);
    QVERIFY(ventana[0].contains(QStringLiteral("[nota] Factura 17")));
    QCOMPARE(ventana[2].size(), 1); // cleared, then one time
    QVERIFY(b.ui.mensajes.isEmpty());
    // Once the work is done, what each tape goes on from is there too.
    Reposar();
    const Diario::TirasDiario despues = Diario::LeerDiario(b.w->DiarioDeTiras()->Ruta()).tiras;
    for (int t = 0; t < 3; ++t)
        QCOMPARE(despues.tiras[size_t(t)].EstadoVigente(), b.w->Maq.Estado(static_cast<Tira::TipoTira>(t)));
}

void TestDiarioVentana::vuelveTrasUnCierreBrusco()
{
    QTemporaryDir estado;
    std::array<QStringList, 3> antes;
    {
        Banco b;
        b.w->ProtegerTiras(estado.path());
        Trabajar(b);
        Reposar();
        antes = Tiras(*b.w);
        // Destroyed without closing, as a crash leaves it.
    }
    QCOMPARE(Diarios(estado.path()).size(), 1);
    Banco b;
    b.w->ProtegerTiras(estado.path());
    QCOMPARE(Tiras(*b.w), antes);
    QCOMPARE(b.Control<QLabel>("LPapel")->text(), QString::number(antes[0].size()));
    QTRY_COMPARE(b.ui.Textos(),
                 QStringList{QStringLiteral("Se han recuperado las tiras de la sesión anterior, que no se cerró correctamente.")});
    // What comes back is journaled again: a second crash loses nothing either.
    b.Teclear(QStringLiteral("7+"));
    Reposar();
    const auto despues = Tiras(*b.w);
    b.w.reset();
    Banco otra;
    otra.w->ProtegerTiras(estado.path());
    QCOMPARE(Tiras(*otra.w), despues);
}

void TestDiarioVentana::cierreNormal_data()
{
    QTest::addColumn<bool>("conservar");
    QTest::newRow("sin conservar") << false;
    QTest::newRow("conservando") << true;
}

void TestDiarioVentana::cierreNormal()
{
    QFETCH(bool, conservar);
    QTemporaryDir estado;
    std::array<QStringList, 3> antes;
    {
        Banco b([conservar](Configuracion &c) { c.ConservarTiras = conservar; });
        b.w->ProtegerTiras(estado.path());
        Trabajar(b);
        antes = Tiras(*b.w);
        QVERIFY(b.w->close());
    }
    QCOMPARE(Diarios(estado.path()).isEmpty(), !conservar);
    Banco b;
    b.w->ProtegerTiras(estado.path());
    QCoreApplication::processEvents();
    const std::array<QStringList, 3> esperadas = conservar ? antes : std::array<QStringList, 3>{};
    QCOMPARE(Tiras(*b.w), esperadas);
    QVERIFY2(b.ui.mensajes.isEmpty(), qPrintable(b.ui.Textos().join(QLatin1Char('|'))));
}

void TestDiarioVentana::sigueSumando_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("conservando"); // closed keeping the tapes; otherwise left as a crash leaves it
    QTest::addColumn<QString>("antes");
    QTest::addColumn<QString>("despues");
    QTest::addColumn<QString>("sumandos"); // the count shown when it comes back
    QTest::addColumn<QStringList>("final"); // lines the tape ends with

    for (bool conservando : {false, true}) {
        const char *como = conservando ? "cerrada conservando" : "tras una caída";
        QTest::addRow("calculadora %s", como) << 0 << conservando << "10+20+" << "5+t" << "2"
                                                << QStringList{V("35,00", 'T'), QStringLiteral("CNT: 3"), Tira::LineaTilde()};
        QTest::addRow("producto pendiente %s", como) << 0 << conservando << "12x" << "3=" << "0"
                                                       << QStringList{V("3,00", '='), V("36,00", 'R'), Tira::LineaBlanco()};
        QTest::addRow("fechas %s", como) << 1 << conservando << "10+20+" << "5+t" << "2"
                                           << QStringList{V("35", 'T'), QString(), QStringLiteral("CNT: 3"), Tira::LineaTilde()};
        QTest::addRow("tiempo %s", como) << 2 << conservando << "0100+0200+" << "0030+t" << "2"
                                           << QStringList{QStringLiteral("           3h 30m 00s  T"), QStringLiteral("CNT: 3"), Tira::LineaTildeHora()};
    }
}

// "10 + 20 +", the window gone, "5 + T": the tape that comes back totals 35
// with a count of 3, exactly as a window that never went away.
void TestDiarioVentana::sigueSumando()
{
    QFETCH(int, modo);
    QFETCH(bool, conservando);
    QFETCH(QString, antes);
    QFETCH(QString, despues);
    QFETCH(QString, sumandos);
    QFETCH(QStringList, final);

    QStringList seguida;
    {
        Banco b;
        IrA(b, modo);
        b.Teclear(antes + despues);
        seguida = Banco::Lineas(TiraDe(*b.w, modo));
    }
    QTemporaryDir estado;
    {
        Banco b([conservando](Configuracion &c) { c.ConservarTiras = conservando; });
        b.w->ProtegerTiras(estado.path());
        IrA(b, modo);
        b.Teclear(antes);
        // Closed at once, before the event loop ran again; a crash comes
        // after it has.
        if (conservando)
            QVERIFY(b.w->close());
        else
            Reposar();
    }
    Banco b;
    b.w->ProtegerTiras(estado.path());
    IrA(b, modo);
    QCoreApplication::processEvents();
    if (modo != 2)
        QCOMPARE(b.Control<QLabel>("LSumandos")->text(), sumandos);
    b.Teclear(despues);
    const QStringList tira = Banco::Lineas(TiraDe(*b.w, modo));
    QCOMPARE(tira, seguida);
    QCOMPARE(tira.mid(tira.size() - final.size()), final);
}

// A number half typed when the program goes comes back on the display and
// goes on being typed, once the journal has had its second to take it.
void TestDiarioVentana::entradaAMedias()
{
    QTemporaryDir estado;
    {
        Banco b;
        b.w->ProtegerTiras(estado.path());
        b.Teclear(QStringLiteral("10+"));
        Reposar();
        b.Teclear(QStringLiteral("4"));
        QTRY_COMPARE(b.w->DiarioDeTiras()->Tiras().tiras[0].EstadoVigente(), b.w->Maq.Estado(Tira::TipoTira::Calculadora));
    }
    Banco b;
    b.w->ProtegerTiras(estado.path());
    QCOMPARE(b.Pantalla(), QStringLiteral("4"));
    b.Teclear(QStringLiteral("2+t"));
    QVERIFY2(b.Tira().contains(V("52,00", 'T')), qPrintable(b.Tira().join(QLatin1Char('|'))));
}

// "Borrar tira" clears the paper, not the sum: after a crash the sum is
// still there, on an empty tape.
void TestDiarioVentana::tiraBorradaConLaSumaAbierta()
{
    QTemporaryDir estado;
    {
        Banco b;
        b.w->ProtegerTiras(estado.path());
        b.Teclear(QStringLiteral("10+20+"));
        b.w->BBorrarTiraClick();
        Reposar();
    }
    Banco b;
    b.w->ProtegerTiras(estado.path());
    QCoreApplication::processEvents();
    QVERIFY(b.Tira().isEmpty());
    QVERIFY(b.ui.mensajes.isEmpty());
    QCOMPARE(b.Control<QLabel>("LSumandos")->text(), QStringLiteral("2"));
    b.Teclear(QStringLiteral("5+t"));
    QCOMPARE(b.Tira().mid(b.Tira().size() - 3), (QStringList{V("35,00", 'T'), QStringLiteral("CNT: 3"), Tira::LineaTilde()}));
}

void TestDiarioVentana::estadoPerdido_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<QString>("dano"); // how the state of the journal left behind fails
    QTest::addColumn<QString>("despues");
    QTest::newRow("diario de una versión anterior") << 0 << "sin estado" << "5+t";
    QTest::newRow("caída entre una línea y su estado") << 0 << "línea de más" << "5+t";
    QTest::newRow("estado ilegible") << 0 << "ilegible" << "5+t";
    QTest::newRow("fechas de una versión anterior") << 1 << "sin estado" << "5+t";
    QTest::newRow("tiempo tras una caída a destiempo") << 2 << "línea de más" << "0030+t";
}

// Where a tape comes back without what it had summed, it says so in a line
// before anything new, and sums from nothing below it: no total, and no
// correction above the line, ever adds across it.
void TestDiarioVentana::estadoPerdido()
{
    QFETCH(int, modo);
    QFETCH(QString, dano);
    QFETCH(QString, despues);

    const auto tipo = static_cast<Tira::TipoTira>(modo);
    const QStringList sumandos = modo == 2 ? QStringList{V("01:00:00", '+'), V("02:00:00", '+')}
                               : modo == 1 ? QStringList{V("10", '+'), V("20", '+')}
                                           : QStringList{V("10,00", '+'), V("20,00", '+')};
    QTemporaryDir estado;
    {
        // A session's journal as the window binds it: the lines through the store.
        Tira::AlmacenTiras tiras;
        Diario::DiarioTiras d(estado.path(), tiras);
        Diario::ObservadorDiario observador(d, {});
        tiras.Observar(&observador);
        d.Abrir();
        tiras.Anadir(tipo, sumandos.mid(0, 1));
        if (dano == QLatin1String("línea de más"))
            d.EstadoAnotado(tipo, [&] {
                Banco otra;
                IrA(otra, modo);
                otra.Teclear(modo == 2 ? QStringLiteral("0100+") : QStringLiteral("10+"));
                return otra.w->Maq.Estado(tipo);
            }());
        else if (dano == QLatin1String("ilegible"))
            d.EstadoAnotado(tipo, QStringLiteral("C9;de otra versión"));
        tiras.Anadir(tipo, sumandos.mid(1));
        if (dano == QLatin1String("ilegible"))
            d.EstadoAnotado(tipo, QStringLiteral("C9;de otra versión"));
        // Left as a crash leaves it.
    }
    QStringList sola;
    {
        Banco b;
        IrA(b, modo);
        b.Teclear(despues);
        sola = Banco::Lineas(TiraDe(*b.w, modo));
    }
    Banco b;
    b.w->ProtegerTiras(estado.path());
    IrA(b, modo);
    QCoreApplication::processEvents();
    const QStringList aviso = Tira::LineasSumasPerdidas(modo == 2);
    QCOMPARE(Banco::Lineas(TiraDe(*b.w, modo)), sumandos + aviso);
    b.Teclear(despues);
    QCOMPARE(Banco::Lineas(TiraDe(*b.w, modo)), sumandos + aviso + sola);
    // The notice is in the journal too: the next start shows it once.
    Reposar();
    QCOMPARE(b.w->DiarioDeTiras()->Tiras().tiras[size_t(modo)].lineas, sumandos + aviso + sola);
    QCOMPARE(b.w->DiarioDeTiras()->Tiras().tiras[size_t(modo)].EstadoVigente(), b.w->Maq.Estado(tipo));
    if (modo == 2)
        return; // times are not corrected on the tape
    // The first summand corrected: only its own block, which has no total.
    QListView *tira = TiraDe(*b.w, modo);
    const QStringList antes = Banco::Lineas(tira);
    Responder(b, QStringLiteral("15"));
    tira->setCurrentIndex(tira->model()->index(0, 0));
    if (modo == 0)
        b.w->PapelDblClick();
    else
        b.w->Papel1DblClick();
    QStringList esperada = antes;
    esperada[0] = modo == 0 ? V("15,00", '+') : V("15", '+');
    QCOMPARE(Banco::Lineas(tira), esperada);
}

// A journal that cannot be kept is said once; the tapes still work.
void TestDiarioVentana::carpetaInservible()
{
    QTemporaryDir estado;
    const QString archivo = estado.filePath(QStringLiteral("no-es-carpeta"));
    QFile f(archivo);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    Banco b;
    b.w->ProtegerTiras(archivo + QStringLiteral("/Tallyra"));
    QTRY_COMPARE(b.ui.mensajes.size(), 1);
    QCOMPARE(b.ui.mensajes.constFirst().tipo, Interfaz::Tipo::Aviso);
    QVERIFY(b.ui.Textos().constFirst().contains(QStringLiteral("no se están protegiendo")));
    b.Teclear(QStringLiteral("4+4+t"));
    QVERIFY(b.Tira().contains(Tira::LineaValor(QStringLiteral("8,00"), QLatin1Char('T'))));
    QCoreApplication::processEvents();
    QCOMPARE(b.ui.mensajes.size(), 1);
}

QTEST_MAIN(TestDiarioVentana)
#include "test_diario_ventana.moc"
