// The update check's decisions: version order, the version file, addresses.

#include "Direcciones.h"
#include "Version.h"

#include <QtTest>

using namespace Actualizacion;

class TestVersion : public QObject {
    Q_OBJECT

private slots:
    void posterior_data()
    {
        QTest::addColumn<QString>("publicada");
        QTest::addColumn<QString>("actual");
        QTest::addColumn<bool>("posterior");
        QTest::newRow("1.21 sobre 1.20") << "1.21" << "1.20" << true;
        QTest::newRow("misma") << "1.20" << "1.20" << false;
        QTest::newRow("1.3 va detrás de 1.20") << "1.3" << "1.20" << true;
        QTest::newRow("1.100 va delante de 1.20") << "1.100" << "1.20" << false;
        QTest::newRow("1.2 es prefijo de 1.20") << "1.2" << "1.20" << false;
        QTest::newRow("la que alarga a otra va detrás") << "1.20a" << "1.20" << true;
        QTest::newRow("2.0") << "2.0" << "1.20" << true;
        QTest::newRow("0.99") << "0.99" << "1.20" << false;
        QTest::newRow("mayúscula antes que minúscula") << "1.20B" << "1.20a" << false;
    }
    void posterior()
    {
        QFETCH(QString, publicada);
        QFETCH(QString, actual);
        QFETCH(bool, posterior);
        QCOMPARE(EsPosterior(publicada, actual), posterior);
    }

    void publicada_data()
    {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QString>("version"); // empty: none
        QTest::newRow("con comentario") << QByteArray("1.21 corrige el redondeo\r\n1.20 anterior\r\n") << "1.21";
        QTest::newRow("sola sin salto") << QByteArray("1.3") << "1.3";
        QTest::newRow("blancos delante") << QByteArray("   1.22   nota") << "1.22";
        QTest::newRow("tabulador") << QByteArray("1.22\tnota") << "1.22";
        QTest::newRow("marca UTF-8") << QByteArray("\xEF\xBB\xBF" "1.22\n") << "1.22";
        QTest::newRow("con letra") << QByteArray("1.21b\n") << "1.21b";
        QTest::newRow("vacío") << QByteArray() << "";
        QTest::newRow("primera línea vacía") << QByteArray("\n1.21\n") << "";
        QTest::newRow("sólo blancos") << QByteArray("   \r\n") << "";
        QTest::newRow("página web") << QByteArray("<!DOCTYPE html><html>") << "";
        QTest::newRow("texto") << QByteArray("Versión nueva") << "";
        QTest::newRow("binario con nulos") << QByteArray("1.21\0\x01\x02", 7) << "";
        QTest::newRow("control en la línea") << QByteArray("1.2\x1b[31m") << "";
        QTest::newRow("palabra larguísima") << QByteArray(200, '1') << "";
        QTest::newRow("punto final") << QByteArray("1.") << "";
    }
    void publicada()
    {
        QFETCH(QByteArray, contenido);
        QFETCH(QString, version);
        QCOMPARE(VersionPublicada(contenido).value_or(QString()), version);
    }

    void festivos_data()
    {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QDate>("edicion"); // null: no offer
        QTest::addColumn<QString>("ruta");
        const QDate d(2027, 1, 15);
        QTest::newRow("tras la versión") << QByteArray("1.21 nota\r\nfestivos 2027-01-15 festivos-2027.txt\r\n") << d
                                         << "festivos-2027.txt";
        QTest::newRow("tabuladores y blancos") << QByteArray("1.21\n  festivos\t2027-01-15 \t /datos/f_1.txt  ") << d
                                               << "/datos/f_1.txt";
        QTest::newRow("entre otras líneas") << QByteArray("1.21\nnotas\n\nfestivos 2027-01-15 a/b.txt\nfin") << d << "a/b.txt";
        QTest::newRow("sin oferta") << QByteArray("1.21 festivos 2027-01-15 f.txt\n") << QDate() << "";
        QTest::newRow("vacío") << QByteArray() << QDate() << "";
        QTest::newRow("en mayúsculas no es la palabra") << QByteArray("1.21\nFESTIVOS 2027-01-15 f.txt") << QDate() << "";
        QTest::newRow("fecha inexistente") << QByteArray("1.21\nfestivos 2027-02-30 f.txt") << QDate() << "";
        QTest::newRow("fecha al revés") << QByteArray("1.21\nfestivos 15/01/2027 f.txt") << QDate() << "";
        QTest::newRow("sin ruta") << QByteArray("1.21\nfestivos 2027-01-15") << QDate() << "";
        QTest::newRow("palabra de más") << QByteArray("1.21\nfestivos 2027-01-15 f.txt nota") << QDate() << "";
        QTest::newRow("otro servidor") << QByteArray("1.21\nfestivos 2027-01-15 https://otro.example/f.txt") << QDate() << "";
        QTest::newRow("sin esquema a otro host") << QByteArray("1.21\nfestivos 2027-01-15 //otro.example/f.txt") << QDate() << "";
        QTest::newRow("sube de carpeta") << QByteArray("1.21\nfestivos 2027-01-15 ../privado/f.txt") << QDate() << "";
        QTest::newRow("consulta") << QByteArray("1.21\nfestivos 2027-01-15 f.txt?x=1") << QDate() << "";
        QTest::newRow("la primera oferta rota no la sustituye otra")
            << QByteArray("1.21\nfestivos 2027-13-01 f.txt\nfestivos 2027-01-15 f.txt") << QDate() << "";
        QTest::newRow("binario") << QByteArray("1.21\nfestivos 2027-01-15 f.txt\0", 31) << QDate() << "";
    }
    void festivos()
    {
        QFETCH(QByteArray, contenido);
        QFETCH(QDate, edicion);
        QFETCH(QString, ruta);
        const std::optional<FestivosOfrecidos> oferta = FestivosPublicados(contenido);
        QCOMPARE(oferta.has_value(), edicion.isValid());
        if (oferta) {
            QCOMPARE(oferta->edicion, edicion);
            QCOMPARE(oferta->ruta, ruta);
        }
    }

    void direcciones_data()
    {
        QTest::addColumn<QString>("servidor");
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<QString>("instalador");
        QTest::newRow("host") << "www.tallyra.es" << "https://www.tallyra.es/public/VerTallyra.txt"
                              << "https://www.tallyra.es/public/Tyrsa.exe";
        QTest::newRow("con esquema y barra") << "http://127.0.0.1:8080/ " << "http://127.0.0.1:8080/public/VerTallyra.txt"
                                             << "http://127.0.0.1:8080/public/Tyrsa.exe";
    }
    void direcciones()
    {
        QFETCH(QString, servidor);
        QFETCH(QString, fichero);
        QFETCH(QString, instalador);
        QCOMPARE(DireccionVersion(servidor), fichero);
        QCOMPARE(DireccionInstalador(servidor), instalador);
        QCOMPARE(DireccionFestivos(servidor, QStringLiteral("f.txt")), fichero.replace("VerTallyra.txt", "f.txt"));
        QCOMPARE(DireccionFestivos(servidor, QStringLiteral("/datos/f.txt")),
                 fichero.replace("/public/f.txt", "/datos/f.txt"));
    }

    void entornoSustituyeLosPredeterminados()
    {
        const Direcciones base = Direcciones::Predeterminadas();
        qputenv("TALLYRA_SERVIDOR_ACTUALIZACION", "http://127.0.0.1:9");
        qputenv("TALLYRA_CORREO", "  ");
        qputenv("TALLYRA_SERVIDOR_CALENDARIO", "calendario.example");
        const Direcciones d = Direcciones::Actuales();
        qunsetenv("TALLYRA_SERVIDOR_ACTUALIZACION");
        qunsetenv("TALLYRA_CORREO");
        qunsetenv("TALLYRA_SERVIDOR_CALENDARIO");
        QCOMPARE(d.servidorActualizacion, QStringLiteral("http://127.0.0.1:9"));
        QCOMPARE(d.correo, base.correo); // a blank value is no address
        QCOMPARE(d.servidorCalendario, QStringLiteral("calendario.example"));
        QCOMPARE(d.web, base.web);
        QCOMPARE(Direcciones::Actuales().servidorActualizacion, base.servidorActualizacion);
    }
};

QTEST_GUILESS_MAIN(TestVersion)
#include "test_version.moc"
