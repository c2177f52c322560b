// Help: every topic and every link leads to a page that ships, F1 finds the
// topic of the control at hand, and "What's this?" shows the hints.

#include "Ayuda.h"
#include "InterfazFalsa.h"
#include "Temas.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWhatsThis>
#include <QtTest>

using namespace Ayuda;

namespace {

QString Leer(const QString &direccion)
{
    QFile f(QUrl(direccion).toString(QUrl::RemoveFragment | QUrl::RemoveScheme).prepend(QLatin1Char(':')));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The page exists and, when the address names an anchor, holds it.
bool Existe(const QString &direccion)
{
    const QString texto = Leer(direccion);
    const QString ancla = QUrl(direccion).fragment();
    return !texto.isEmpty() && (ancla.isEmpty() || texto.contains(QStringLiteral("name=\"%1\"").arg(ancla)));
}

// Presses F1 (with modificadores) on control and returns the page the help
// window opened with, or nothing when none opened.
QString F1En(InterfazFalsa &ui, QWidget *control, Qt::KeyboardModifiers modificadores = Qt::NoModifier)
{
    QString pagina = QStringLiteral("(ninguna)");
    ui.modales.enqueue([&](QDialog &d) {
        pagina = static_cast<TFormAyuda &>(d).Pagina();
        return 0;
    });
    control->setFocus();
    QTest::keyClick(control, Qt::Key_F1, modificadores);
    ui.modales.clear();
    return pagina;
}

} // namespace

class TestAyuda : public QObject {
    Q_OBJECT

private slots:
    void cadaTemaTieneSuPagina()
    {
        for (const Tema &t : Temas())
            QVERIFY2(Existe(Pagina(t.contexto)), t.pagina);
        QCOMPARE(Pagina(999), QStringLiteral("qrc:/ayuda/indice.html"));
        QCOMPARE(Pagina(4200), QStringLiteral("qrc:/ayuda/varios.html#nif"));
    }

    void cadaEnlaceLlevaAUnaPagina()
    {
        static const QRegularExpression enlace(QStringLiteral("href=\"([^\"]+)\""));
        int enlaces = 0;
        for (const QString &pagina : QDir(QStringLiteral(":/ayuda")).entryList({QStringLiteral("*.html")})) {
            const QString texto = Leer(QStringLiteral("qrc:/ayuda/") + pagina);
            QVERIFY2(texto.contains(QStringLiteral("<title>")), qPrintable(pagina));
            for (auto m = enlace.globalMatch(texto); m.hasNext(); ++enlaces) {
                const QString destino = QUrl(QStringLiteral("qrc:/ayuda/") + pagina).resolved(QUrl(m.next().captured(1))).toString();
                QVERIFY2(Existe(destino), qPrintable(pagina + QStringLiteral(" -> ") + destino));
            }
        }
        QVERIFY(enlaces > 10);
    }

    // Every page can be found from the contents by following links, so none
    // is left for F1 alone.
    void cadaPaginaSeAlcanzaDesdeElIndice()
    {
        static const QRegularExpression enlace(QStringLiteral("href=\"([^\"#]+\\.html)"));
        QSet<QString> vistas{QStringLiteral("indice.html")};
        QStringList pendientes{QStringLiteral("indice.html")};
        while (!pendientes.isEmpty()) {
            const QString pagina = pendientes.takeFirst();
            for (auto m = enlace.globalMatch(Leer(QStringLiteral("qrc:/ayuda/") + pagina)); m.hasNext();) {
                const QString destino = m.next().captured(1);
                if (!vistas.contains(destino)) {
                    vistas.insert(destino);
                    pendientes.append(destino);
                }
            }
        }
        for (const QString &pagina : QDir(QStringLiteral(":/ayuda")).entryList({QStringLiteral("*.html")}))
            QVERIFY2(vistas.contains(pagina), qPrintable(pagina));
    }

    void ventanaDeAyuda()
    {
        TFormAyuda w(Pagina(kTeclado));
        w.show();
        auto *texto = w.findChild<QTextBrowser *>(QStringLiteral("Texto"));
        QCOMPARE(texto->documentTitle(), QStringLiteral("Teclas abreviadas"));
        QVERIFY(texto->toPlainText().contains(QStringLiteral("Alt+F4")));
        w.findChild<QPushButton *>(QStringLiteral("BotIndice"))->click();
        QCOMPARE(w.Pagina(), QStringLiteral("qrc:/ayuda/indice.html"));
        auto *atras = w.findChild<QPushButton *>(QStringLiteral("BotAtras"));
        QVERIFY(atras->isEnabled());
        atras->click();
        QCOMPARE(w.Pagina(), Pagina(kTeclado));
    }

    void f1BuscaElTemaDelControl()
    {
        InterfazFalsa ui;
        int modo = 2002;
        QWidget principal;
        principal.setObjectName(QStringLiteral("TFormCalculadora"));
        auto *sinTema = new QLineEdit(&principal);
        auto *grupo = new QFrame(&principal);
        grupo->setProperty("HelpContext", 4300);
        auto *enGrupo = new QLineEdit(grupo);
        auto *capas = new QVBoxLayout(&principal);
        capas->addWidget(sinTema);
        capas->addWidget(grupo);
        InstalarF1(principal, ui, [&] { return modo; });
        principal.show();
        QApplication::setActiveWindow(&principal);
        QVERIFY(QTest::qWaitForWindowActive(&principal));

        QCOMPARE(F1En(ui, sinTema), QStringLiteral("qrc:/ayuda/fechas.html"));
        modo = 3002;
        QCOMPARE(F1En(ui, sinTema), QStringLiteral("qrc:/ayuda/tiempo.html"));
        QCOMPARE(F1En(ui, enGrupo), QStringLiteral("qrc:/ayuda/varios.html#naf"));
        QCOMPARE(ui.mensajes.size(), 0);

        // A secondary window is known by its name; an unknown one gets the contents.
        for (auto [nombre, pagina] : {std::pair{"TFormManCalen", "qrc:/ayuda/calendario.html"},
                                      {"PanelHoras", "qrc:/ayuda/entrada.html#alarma"},
                                      {"TFormImportarFestivos", "qrc:/ayuda/calendario.html#importar"},
                                      {"TFormFestivosOficiales", "qrc:/ayuda/calendario.html#oficiales"},
                                      {"TFormExportarFestivos", "qrc:/ayuda/calendario.html#exportar"},
                                      {"OtraVentana", "qrc:/ayuda/indice.html"}}) {
            QDialog d(&principal);
            d.setObjectName(QLatin1String(nombre));
            auto *boton = new QPushButton(QStringLiteral("OK"), &d);
            d.show();
            QApplication::setActiveWindow(&d);
            QVERIFY(QTest::qWaitForWindowActive(&d));
            QCOMPARE(F1En(ui, boton), QString::fromUtf8(pagina));
        }
    }

    void queEsEstoMuestraLaPista()
    {
        InterfazFalsa ui;
        QWidget principal;
        auto *total = new QPushButton(QStringLiteral("T"), &principal);
        total->setToolTip(QStringLiteral("Totaliza  (T)"));
        auto *propio = new QPushButton(QStringLiteral("C"), &principal);
        propio->setToolTip(QStringLiteral("Borrar todo   (Esc)"));
        propio->setWhatsThis(QStringLiteral("Texto propio"));
        InstalarF1(principal, ui, [] { return 1002; });
        principal.show();
        QApplication::setActiveWindow(&principal);
        QVERIFY(QTest::qWaitForWindowActive(&principal));

        QCOMPARE(F1En(ui, total, Qt::ShiftModifier), QStringLiteral("(ninguna)"));
        QVERIFY(QWhatsThis::inWhatsThisMode());
        QWhatsThis::leaveWhatsThisMode();
        QCOMPARE(total->whatsThis(), QStringLiteral("Totaliza  (T)"));
        QCOMPARE(propio->whatsThis(), QStringLiteral("Texto propio"));
    }
};

QTEST_MAIN(TestAyuda)
#include "test_ayuda.moc"
