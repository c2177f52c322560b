// The help pages against the program they describe: every caption a page
// shows in bold is a caption or hint of some window, and every message or
// changing caption it quotes in «» is a text the program has.

#include "Banco.h"
#include "Temas.h"
#include "Sesion.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDirIterator>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QSystemTrayIcon>
#include <QtTest>

namespace {

QString LeerPagina(const QString &nombre)
{
    QFile f(QStringLiteral(":/ayuda/") + nombre);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The text of an HTML fragment as the reader sees it: no tags, entities decoded.
QString TextoDe(QString html)
{
    static const QRegularExpression etiqueta(QStringLiteral("<[^>]*>"));
    html.remove(etiqueta);
    html.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
    html.replace(QLatin1String("&nbsp;"), QLatin1String(" ")).replace(QLatin1String("&amp;"), QLatin1String("&"));
    return html;
}

// A caption as the user reads it: no mnemonic marks, one blank between words.
QString Rotulo(QString t)
{
    t.replace(QLatin1String("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QChar(1), QLatin1Char('&'));
    return t.simplified();
}

// Every page with every text it encloses in the pattern's first group.
QList<std::pair<QString, QString>> Citas(const QString &patron)
{
    const QRegularExpression cita(patron);
    QList<std::pair<QString, QString>> citas;
    for (const QString &pagina : QDir(QStringLiteral(":/ayuda")).entryList({QStringLiteral("*.html")}))
        for (auto m = cita.globalMatch(LeerPagina(pagina)); m.hasNext();)
            citas.append({pagina, TextoDe(m.next().captured(1))});
    return citas;
}

void AnotarTextos(const QWidget &raiz, QSet<QString> &textos)
{
    QList<QWidget *> controles = raiz.findChildren<QWidget *>();
    controles.prepend(const_cast<QWidget *>(&raiz));
    for (const QWidget *w : controles) {
        if (const auto *b = qobject_cast<const QAbstractButton *>(w))
            textos.insert(Rotulo(b->text()));
        if (const auto *l = qobject_cast<const QLabel *>(w))
            textos.insert(Rotulo(l->text()));
        if (const auto *g = qobject_cast<const QGroupBox *>(w))
            textos.insert(Rotulo(g->title()));
        textos.insert(Rotulo(w->toolTip()));
        for (const QAction *a : w->actions())
            textos.insert(Rotulo(a->text()));
    }
}

// Queues a dialog that only has its texts noted, then does what opens it.
template <typename F>
void AnotarDialogo(Banco &b, QSet<QString> &textos, F abrir)
{
    b.ui.modales.enqueue([&](QDialog &d) {
        AnotarTextos(d, textos);
        return 0;
    });
    abrir();
    b.ui.modales.clear();
}

QAbstractButton *BotonConTexto(const QWidget &raiz, const QString &texto)
{
    for (QAbstractButton *b : raiz.findChildren<QAbstractButton *>())
        if (Rotulo(b->text()) == texto)
            return b;
    return nullptr;
}

// The string literals of the program's own sources, escapes read.
QStringList Literales()
{
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\\n]|\\.)*)")re"));
    QStringList literales;
    QDirIterator it(QStringLiteral(TALLYRA_FUENTES), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString ruta = it.next();
        if (ruta.contains(QLatin1String("/tests/")) || ruta.contains(QLatin1String("/build")))
            continue;
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (auto m = literal.globalMatch(QString::fromUtf8(f.readAll())); m.hasNext();) {
            QString t = m.next().captured(1);
            t.replace(QLatin1String("\\n"), QLatin1String("\n")).replace(QLatin1String("\\r"), QLatin1String("\r"));
            t.replace(QLatin1String("\\\""), QLatin1String("\"")).replace(QLatin1String("\\\\"), QLatin1String("\\"));
            literales.append(t);
        }
    }
    return literales;
}

} // namespace

class TestAyudaPrograma : public QObject {
    Q_OBJECT

    QSet<QString> textos_;

private slots:
    // Every window the pages speak of, opened as the user opens it.
    void initTestCase()
    {
        Banco b([](TMD &md) { ConCalendario(md, 3); });
        TFormCalculadora &w = *b.w;
        for (int modo = 0; modo <= 4; ++modo) {
            b.PonerModo(ModoDeNumero(modo));
            AnotarTextos(w, textos_);
        }
        AnotarTextos(*w.findChild<QSystemTrayIcon *>()->contextMenu(), textos_);

        AnotarDialogo(b, textos_, [&] { b.Control<QAbstractButton>(QStringLiteral("BotAcerca"))->click(); });
        AnotarDialogo(b, textos_, [&] { b.Control<QAbstractButton>(QStringLiteral("BotNuevo"))->click(); });
        // The calendar window, and from it the import previews and the export,
        // each of which F1 must take to its own section of the calendar page.
        QFile ics(b.carpeta.filePath(QStringLiteral("festivos.ics")));
        QVERIFY(ics.open(QIODevice::WriteOnly));
        ics.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Pruebas//ES\r\nBEGIN:VEVENT\r\nUID:1@prueba\r\n"
                  "DTSTAMP:20240101T000000Z\r\nDTSTART;VALUE=DATE:20250102\r\nSUMMARY:Fiesta\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
        ics.close();
        QStringList paginas;
        auto anotarConPagina = [&](QDialog &d) {
            AnotarTextos(d, textos_);
            paginas << QStringLiteral("%1 %2").arg(d.objectName(), Ayuda::Pagina(Ayuda::ContextoDe(&d)));
            return 0;
        };
        b.ui.modales.enqueue([&](QDialog &d) {
            AnotarTextos(d, textos_);
            b.ui.archivos.enqueue(ics.fileName());
            b.ui.modales.enqueue(anotarConPagina);
            d.findChild<QAbstractButton *>(QStringLiteral("BotImportar"))->click();
            b.ui.modales.enqueue(anotarConPagina);
            d.findChild<QAbstractButton *>(QStringLiteral("BotOficiales"))->click();
            b.ui.modales.enqueue(anotarConPagina);
            d.findChild<QAbstractButton *>(QStringLiteral("BotExportar"))->click();
            return 0;
        });
        b.Control<QAbstractButton>(QStringLiteral("BotCalendar2"))->click();
        b.ui.modales.clear();
        QCOMPARE(paginas, QStringList({QStringLiteral("TFormImportarFestivos qrc:/ayuda/calendario.html#importar"),
                                       QStringLiteral("TFormFestivosOficiales qrc:/ayuda/calendario.html#oficiales"),
                                       QStringLiteral("TFormExportarFestivos qrc:/ayuda/calendario.html#exportar")}));
        b.PonerModo(ModoDeNumero(0));
        AnotarDialogo(b, textos_, [&] { b.Control<QAbstractButton>(QStringLiteral("BExpresion"))->click(); });
        b.PonerModo(ModoDeNumero(1));
        AnotarDialogo(b, textos_, [&] { b.Control<QAbstractButton>(QStringLiteral("BotPlazos"))->click(); });
        b.PonerModo(ModoDeNumero(2));
        AnotarDialogo(b, textos_, [&] { BotonConTexto(w, QStringLiteral("Alarma"))->click(); });
        b.PonerModo(ModoDeNumero(3));
        AnotarDialogo(b, textos_, [&] { BotonConTexto(w, QStringLiteral("Cambio Moneda"))->click(); });
        // The loan calculator, and from it the schedule of a loan it has computed.
        b.ui.modales.enqueue([&](QDialog &d) {
            AnotarTextos(d, textos_);
            d.findChild<QLineEdit *>(QStringLiteral("EditVariable"))->setText(QStringLiteral("10000"));
            d.findChild<QLineEdit *>(QStringLiteral("EditInteres"))->setText(QStringLiteral("5"));
            d.findChild<QLineEdit *>(QStringLiteral("EditAnys"))->setText(QStringLiteral("1"));
            d.findChild<QAbstractButton *>(QStringLiteral("BotTablaAmortiza"))->click();
            return 0;
        });
        b.ui.modales.enqueue([&](QDialog &d) {
            AnotarTextos(d, textos_);
            return 0;
        });
        BotonConTexto(w, QStringLiteral("Cálculo préstamos"))->click();
        QVERIFY2(b.ui.modales.isEmpty(), "the schedule window did not open");
        textos_.remove(QString());
    }

    void rotulosEnNegrita_data()
    {
        QTest::addColumn<QString>("rotulo");
        for (const auto &[pagina, rotulo] : Citas(QStringLiteral("<b>(.*?)</b>")))
            QTest::addRow("%s: %s", qPrintable(pagina), qPrintable(rotulo)) << Rotulo(rotulo);
    }

    // A caption in bold is one the user can find on screen, or the hint of a
    // button that shows only a picture.
    void rotulosEnNegrita()
    {
        QFETCH(QString, rotulo);
        QVERIFY2(textos_.contains(rotulo), qPrintable(rotulo));
    }

    void textosCitados_data()
    {
        QTest::addColumn<QString>("cita");
        for (const auto &[pagina, cita] : Citas(QStringLiteral("«(.*?)»")))
            QTest::addRow("%s: %s", qPrintable(pagina), qPrintable(cita)) << cita;
    }

    // A message or a caption that changes while the program runs, quoted as
    // the program writes it.
    void textosCitados()
    {
        static const QStringList literales = Literales();
        QFETCH(QString, cita);
        const bool esta = std::any_of(literales.begin(), literales.end(),
                                      [&](const QString &l) { return l.contains(cita); });
        QVERIFY2(esta, qPrintable(cita));
    }
};

QTEST_MAIN(TestAyudaPrograma)
#include "test_ayuda_programa.moc"
