// The window's tapes and their journal: every change the window makes is in
// the journal, what a window left without closing comes back in the next
// one, a normal close keeps or drops the tapes as the setting says, and a
// folder that cannot hold the journal leaves the calculator working.

#include "Banco.h"
#include "DiarioTiras.h"
#include "LineasTira.h"
#include "TiraLista.h"

#include <QDir>

namespace {

// Each tape's lines, with the annotations marked, as the window shows them.
QStringList Contenido(const QListWidget *tira)
{
    QStringList l;
    for (int i = 0; i < tira->count(); ++i)
        l << (Tira::EsAnotacion(tira->item(i)) ? QStringLiteral("[nota] ") : QString()) + tira->item(i)->text();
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
    b.w->EditAnota->setText(texto);
    b.w->BotAnotaClick();
}

// A morning's work on the three tapes, through the window's own handlers.
void Trabajar(Banco &b)
{
    b.Teclear(QStringLiteral("12+30+t5x3="));
    Anotar(b, QStringLiteral("Factura 17"));
    b.ui.portapapeles = QStringLiteral("100\n-2,5\n");
    b.w->BotPegPortaClick();
    b.w->TTipo->setValue(1);
    b.Teclear(QStringLiteral("01/01/2024\r31/01/2024\r"));
    b.w->TTipo->setValue(2);
    b.Teclear(QStringLiteral("0830+1745+\r"));
    Anotar(b, QStringLiteral("turno de tarde"));
    b.w->BBorrarTiraClick();
    b.Teclear(QStringLiteral("0100+"));
    b.w->TTipo->setValue(0);
}

std::array<QStringList, 3> Tiras(const TFormCalculadora &w)
{
    return {Contenido(w.Papel), Contenido(w.Papel1), Contenido(w.Papel2)};
}

QStringList Diarios(const QString &carpeta)
{
    return QDir(carpeta).entryList({QStringLiteral("*.diario")}, QDir::Files);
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
};

// The journal's own picture of the tapes is the window's, change after change.
void TestDiarioVentana::cadaCambioEstaEnElDiario()
{
    QTemporaryDir estado;
    Banco b;
    b.w->ProtegerTiras(estado.path());
    Trabajar(b);
    const Diario::TirasDiario &d = b.w->DiarioDeTiras()->Tiras();
    const auto ventana = Tiras(*b.w);
    for (int t = 0; t < 3; ++t)
        QCOMPARE(Contenido(d.tiras[size_t(t)]), ventana[size_t(t)]);
    QVERIFY(ventana[0].contains(QStringLiteral("[nota] Factura 17")));
    QCOMPARE(ventana[2].size(), 1); // cleared, then one time
    QVERIFY(b.ui.mensajes.isEmpty());
}

void TestDiarioVentana::vuelveTrasUnCierreBrusco()
{
    QTemporaryDir estado;
    std::array<QStringList, 3> antes;
    {
        Banco b;
        b.w->ProtegerTiras(estado.path());
        Trabajar(b);
        antes = Tiras(*b.w);
        // Destroyed without closing, as a crash leaves it.
    }
    QCOMPARE(Diarios(estado.path()).size(), 1);
    Banco b;
    b.w->ProtegerTiras(estado.path());
    QCOMPARE(Tiras(*b.w), antes);
    QCOMPARE(b.w->LPapel->text(), QString::number(antes[0].size()));
    QTRY_COMPARE(b.ui.Textos(),
                 QStringList{QStringLiteral("Se han recuperado las tiras de la sesión anterior, que no se cerró correctamente.")});
    // What comes back is journaled again: a second crash loses nothing either.
    b.Teclear(QStringLiteral("7+"));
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
