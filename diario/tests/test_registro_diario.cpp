// Journal bytes read back: every record kind replayed, and every way a
// journal can be cut or damaged stopping the replay at the right record with
// the right count of lines not read.

#include "RegistroDiario.h"

#include <QTest>

#include <cerrno>

#include "DescribirTiras.h"

using namespace Diario;

namespace {

// The aggregate fills a Registro in field order: kind, tape number, integers, texts. The defaults
// let records without integers or texts be written as R(kind, tape).
Registro R(Tipo tipo, int numero, QList<int> enteros = {}, QStringList textos = {})
{
    return {tipo, numero, std::move(enteros), std::move(textos)};
}

// Every journal under test starts with a header record on tape 0. crcConocido shows that without
// it a lone Lineas record is read as damage with nothing replayed.
QByteArray Bytes(const QList<Registro> &registros)
{
    QByteArray b = Codificar(R(Tipo::Cabecera, 0));
    for (const Registro &r : registros)
        b += Codificar(r);
    return b;
}

TiraDiario T(QStringList lineas, std::vector<bool> anotaciones = {})
{
    // Pads the annotation flags with false up to the line count, so a row lists flags only as far
    // as its last true one. For example, three lines with {} give {false, false, false}.
    anotaciones.resize(lineas.size(), false);
    TiraDiario t;
    t.lineas = std::move(lineas);
    t.anotaciones = std::move(anotaciones);
    return t;
}


// Two records of two lines, then a third record under test.
const QList<Registro> Previos = {R(Tipo::Lineas, 0, {}, {QStringLiteral("10,00 +"), QStringLiteral("5,00 +")}),
                                 R(Tipo::Anotacion, 0, {}, {QStringLiteral("caja")})};

} // namespace

// The data tables below carry Registro and TirasDiario values through addColumn and QFETCH, which
// needs both types registered with the meta-type system.
Q_DECLARE_METATYPE(Diario::Registro)
Q_DECLARE_METATYPE(Diario::TirasDiario)

class TestRegistroDiario : public QObject {
    Q_OBJECT
private slots:
    void reproduccion_data();
    void reproduccion();
    void corteEnCadaByte_data();
    void corteEnCadaByte();
    void danoIntermedio_data();
    void danoIntermedio();
    void estadoVigente_data();
    void estadoVigente();
    void crcConocido();
    void textoError_data();
    void textoError();
    void mensajes_data();
    void mensajes();
};

// Each row gives the records that follow the header, the tapes they must replay to, and whether
// the journal ends in a normal close.
void TestRegistroDiario::reproduccion_data()
{
    QTest::addColumn<QList<Registro>>("registros");
    QTest::addColumn<TirasDiario>("esperado");
    QTest::addColumn<bool>("cierre");

    // Mixes a tab, a backslash, a literal backslash-n, a real newline, a carriage return and
    // non-ASCII characters, so encoding must escape and restore each of them inside a single line.
    const QString raro = QStringLiteral("a\tb\\n\nc\r€ñ»\\");
    TirasDiario t;
    QTest::newRow("vacío") << QList<Registro>{} << t << false;

    t = {};
    t.tiras[0] = T({QStringLiteral("1"), QString(), raro});
    QTest::newRow("líneas, vacía y con escapes") << QList<Registro>{R(Tipo::Lineas, 0, {}, {QStringLiteral("1"), QString(), raro})}
                                                 << t << false;

    t = {};
    // Only the middle line came from an Anotacion record, so only its flag is true.
    t.tiras[1] = T({QStringLiteral("01/03/2024"), raro, QStringLiteral("x")}, {false, true, false});
    QTest::newRow("anotación entre líneas")
        << QList<Registro>{R(Tipo::Lineas, 1, {}, {QStringLiteral("01/03/2024")}), R(Tipo::Anotacion, 1, {}, {raro}),
                           R(Tipo::Lineas, 1, {}, {QStringLiteral("x")})}
        << t << false;

    t = {};
    t.tiras[2] = T({QStringLiteral("b")});
    // The Vaciado drops tape 2's line and its annotation, so only the line written after it
    // remains.
    QTest::newRow("vaciado y vuelta a escribir")
        << QList<Registro>{R(Tipo::Lineas, 2, {}, {QStringLiteral("a")}), R(Tipo::Anotacion, 2, {}, {QStringLiteral("n")}),
                           R(Tipo::Vaciado, 2), R(Tipo::Lineas, 2, {}, {QStringLiteral("b")})}
        << t << false;

    // In Filas the integers are row indices, paired in order with the texts. Trace: a, b, c plus
    // annotation nota at row 3; {0, 3} gives A, b, c, C with row 3 still flagged; {2} rewrites c
    // unchanged; {1} puts nota in row 1 as a plain line, so the flags end false, false, false,
    // true.
    QTest::newRow("filas reescritas; la anotación sigue siéndolo")
        << QList<Registro>{R(Tipo::Lineas, 0, {}, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}),
                           R(Tipo::Anotacion, 0, {}, {QStringLiteral("nota")}),
                           R(Tipo::Filas, 0, {0, 3}, {QStringLiteral("A"), QStringLiteral("C")}),
                           R(Tipo::Filas, 0, {2}, {QStringLiteral("c")}),
                           R(Tipo::Filas, 0, {1}, {QStringLiteral("nota")})}
        << TirasDiario{{T({QStringLiteral("A"), QStringLiteral("nota"), QStringLiteral("c"), QStringLiteral("C")},
                          {false, false, false, true})},
                       -1}
        << false;

    t = {};
    t.tiras[0] = T({QStringLiteral("calc")});
    t.tiras[1] = T({QStringLiteral("f1"), QStringLiteral("»f2"), QStringLiteral("f3")}, {false, true, false});
    t.modoCargado = 1;
    // Carga replaces tape 1's old line with the record's texts; its integer {1} names the
    // annotated row. The record's number 1 becomes modoCargado, and tape 0 keeps its line.
    QTest::newRow("carga de una tira de fechas")
        << QList<Registro>{R(Tipo::Lineas, 0, {}, {QStringLiteral("calc")}), R(Tipo::Lineas, 1, {}, {QStringLiteral("viejo")}),
                           R(Tipo::Carga, 1, {1}, {QStringLiteral("f1"), QStringLiteral("»f2"), QStringLiteral("f3")})}
        << t << false;

    t = {};
    t.tiras[0] = T({QStringLiteral("calc")});
    t.modoCargado = 4;
    // A Carga with number 4 and no integers or texts only sets the loaded mode to 4; tape 0 keeps
    // its line.
    QTest::newRow("carga desde configuración no toca tiras")
        << QList<Registro>{R(Tipo::Lineas, 0, {}, {QStringLiteral("calc")}), R(Tipo::Carga, 4, {}, {})} << t << false;

    t = {};
    t.tiras[2] = T({QStringLiteral("1:00")}, {true});
    t.modoCargado = 0;
    // A Tira record writes one tape whole, with {0} flagging its first row. Modo 0 sets the loaded
    // mode, and a Cierre as the last record sets cierreNormal.
    QTest::newRow("instantánea con modo y cierre")
        << QList<Registro>{R(Tipo::Tira, 2, {0}, {QStringLiteral("1:00")}), R(Tipo::Modo, 0), R(Tipo::Cierre, 0)} << t
        << true;

    t = {};
    t.tiras[0] = T({QStringLiteral("10,00 +"), QStringLiteral("20,00 +")});
    // An Estado record's integer is the tape's line count when the state was taken. The later
    // state for tape 0 at 2 lines replaces the one taken at 1, and tape 2 keeps a state with count
    // 0 while having no lines.
    t.tiras[0].estado = QStringLiteral("C1;20;1;+;30;20;2;0;0;0;0;2;0");
    t.tiras[0].lineasEstado = 2;
    t.tiras[2].estado = QStringLiteral("H1;0%3B1;0;0;0;0;0;0;0");
    t.tiras[2].lineasEstado = 0;
    QTest::newRow("estados tras sus líneas y en una tira vacía")
        << QList<Registro>{R(Tipo::Lineas, 0, {}, {QStringLiteral("10,00 +")}),
                           R(Tipo::Estado, 0, {1}, {QStringLiteral("C1;10;1;+;10;10;1;0;0;0;0;2;0")}),
                           R(Tipo::Lineas, 0, {}, {QStringLiteral("20,00 +")}),
                           R(Tipo::Estado, 2, {0}, {QStringLiteral("H1;0%3B1;0;0;0;0;0;0;0")}),
                           R(Tipo::Estado, 0, {2}, {QStringLiteral("C1;20;1;+;30;20;2;0;0;0;0;2;0")})}
        << t << false;

    t = {};
    t.tiras[0] = T({QStringLiteral("tras")});
    // A Cierre counts as a normal close only as the last record; the lines written after it still
    // replay.
    QTest::newRow("cierre seguido de más registros no es cierre")
        << QList<Registro>{R(Tipo::Cierre, 0), R(Tipo::Lineas, 0, {}, {QStringLiteral("tras")})} << t << false;
}

void TestRegistroDiario::reproduccion()
{
    QFETCH(QList<Registro>, registros);
    QFETCH(TirasDiario, esperado);
    QFETCH(bool, cierre);

    const LecturaDiario l = LeerBytes(Bytes(registros));
    QVERIFY(!l.error);
    QVERIFY2(!l.danado, qPrintable(QStringLiteral("dañado en el byte %1").arg(l.bytesValidos)));
    // The described forms are compared first so that a mismatch is printed as readable text; the
    // full equality follows.
    QCOMPARE(Describir(l.tiras), Describir(esperado));
    QVERIFY(l.tiras == esperado);
    QCOMPARE(l.cierreNormal, cierre);
    QCOMPARE(l.lineasNoLeidas, 0);

    // A snapshot of the result replays to the same tapes.
    const LecturaDiario otra = LeerBytes(Instantanea(l.tiras, false));
    QVERIFY(otra.tiras == esperado);
}

void TestRegistroDiario::corteEnCadaByte_data()
{
    // One row per record kind. Estado, Vaciado and Cierre carry no lines, while Carga counts all
    // three of its texts.
    QTest::addColumn<Registro>("ultimo");
    QTest::addColumn<qint64>("lineas"); // the lines the last record carries

    QTest::newRow("líneas") << R(Tipo::Lineas, 0, {}, {QStringLiteral("        1.234,50 +"), QStringLiteral("x\ty")}) << 2LL;
    QTest::newRow("anotación") << R(Tipo::Anotacion, 1, {}, {QStringLiteral("señor €")}) << 1LL;
    QTest::newRow("vaciado") << R(Tipo::Vaciado, 0) << 0LL;
    QTest::newRow("filas") << R(Tipo::Filas, 0, {0, 1}, {QStringLiteral("20,00 +"), QStringLiteral("3")}) << 2LL;
    QTest::newRow("carga") << R(Tipo::Carga, 2, {0}, {QStringLiteral("n"), QStringLiteral("1:00"), QStringLiteral("2:00")})
                           << 3LL;
    QTest::newRow("estado") << R(Tipo::Estado, 0, {2}, {QStringLiteral("C1;20;1;+;30;20;2;0;0;0;0;2;0")}) << 0LL;
    QTest::newRow("cierre") << R(Tipo::Cierre, 0) << 0LL;
}

// Whatever byte the last record is cut at, exactly the records before it are
// recovered and at least one line is reported as not read.
void TestRegistroDiario::corteEnCadaByte()
{
    QFETCH(Registro, ultimo);
    QFETCH(qint64, lineas);

    const QByteArray previo = Bytes(Previos);
    const TirasDiario esperado = LeerBytes(previo).tiras;
    const QByteArray entero = previo + Codificar(ultimo);
    // The uncut bytes must read undamaged, so that any failure in the loop comes from the cut
    // alone.
    QVERIFY(!LeerBytes(entero).danado);

    // Cuts at every length from the end of the earlier records up to one byte short of the whole.
    // At exactly previo.size() nothing of the last record is present, so that cut is neither
    // damaged nor missing a line.
    for (qsizetype corte = previo.size(); corte < entero.size(); ++corte) {
        const LecturaDiario l = LeerBytes(QByteArrayView(entero).first(corte));
        // The prefix is percent-encoded with blank and tab left readable, so a failing cut shows
        // its exact bytes.
        const QString donde = QStringLiteral("cortado en el byte %1 de %2 (%3 del último registro): %4")
                                  .arg(corte)
                                  .arg(entero.size())
                                  .arg(corte - previo.size())
                                  .arg(QString::fromUtf8(entero.first(corte).toPercentEncoding(" \t")));
        const bool dentro = corte > previo.size();
        QVERIFY2(l.tiras == esperado, qPrintable(donde + QStringLiteral(" da ") + Describir(l.tiras)));
        QVERIFY2(l.danado == dentro, qPrintable(donde));
        QVERIFY2(!l.cierreNormal, qPrintable(donde));
        QVERIFY2(l.bytesValidos == previo.size(), qPrintable(donde));
        // Once the header is whole the record's own fields tell its lines.
        const qint64 minimo = dentro ? 1 : 0;
        // A cut record counts at least one unread line even when it carries none, and never more
        // than its own lines. For example, Vaciado must report exactly 1, and the two-line Lineas
        // row 1 or 2.
        QVERIFY2(l.lineasNoLeidas >= minimo && l.lineasNoLeidas <= qMax<qint64>(1, lineas),
                 qPrintable(donde + QStringLiteral(": %1 líneas no leídas").arg(l.lineasNoLeidas)));
    }
}

void TestRegistroDiario::danoIntermedio_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("noLeidas");

    const QByteArray previo = Bytes(Previos);
    const QByteArray medio = Codificar(R(Tipo::Lineas, 0, {}, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    const QByteArray despues = Codificar(R(Tipo::Lineas, 0, {}, {QStringLiteral("4"), QStringLiteral("5")}))
                               + Codificar(R(Tipo::Vaciado, 0)) + Codificar(R(Tipo::Anotacion, 0, {}, {QStringLiteral("n")}))
                               + Codificar(R(Tipo::Cierre, 0));
    // medio's lines (3) and those after it: 2 + 0 + 1.
    const qsizetype texto = medio.indexOf("\t1");

    QByteArray b = previo + medio + despues;
    b[previo.size() + texto + 1] = '7';
    QTest::newRow("un byte cambiado en el texto") << b << 6LL;

    b = previo + medio + despues;
    // Flips the low bit of the record's third byte. Like the changed text, it is expected to
    // reject the record with all 6 lines after the earlier records unread.
    b[previo.size() + 2] ^= 0x01;
    QTest::newRow("un bit cambiado en la suma") << b << 6LL;

    b = previo + medio + despues;
    b[previo.size() + texto + 1] = '\n';
    // Split in two: the first part shows one of its lines, the second none.
    QTest::newRow("un salto de línea de más") << b << 5LL;

    // 7 is one line for the unreadable piece, plus the 3 lines of medio and the 3 lines of despues
    // after it.
    QTest::newRow("basura entre registros") << previo + QByteArray("\x01\xff basura sin forma\n") + medio + despues << 7LL;
    QTest::newRow("registro de otra tira inexistente")
        << previo + Codificar(R(Tipo::Lineas, 7, {}, {QStringLiteral("x")})) + despues << 4LL;
    QTest::newRow("fila fuera de la tira")
        << previo + Codificar(R(Tipo::Filas, 0, {3}, {QStringLiteral("x")})) + despues << 4LL;
    QTest::newRow("segunda cabecera") << previo + Codificar(R(Tipo::Cabecera, 0)) + despues << 4LL;
    QTest::newRow("estado de una tira inexistente")
        << previo + Codificar(R(Tipo::Estado, 3, {0}, {QStringLiteral("C1")})) + despues << 4LL;
    QByteArray sinCuenta = Codificar(R(Tipo::Estado, 0, {2}, {QStringLiteral("C1")}));
    // Blanks the count field in the already encoded bytes, leaving the Estado record without its
    // line count.
    sinCuenta.replace("\t2\t", "\t\t");
    QTest::newRow("estado sin su cuenta de líneas") << previo + sinCuenta + despues << 4LL;
    // A run of zero bytes after the good records counts as one unread line.
    QTest::newRow("ceros de un corte de corriente") << previo + QByteArray(4096, '\0') << 1LL;
}

// Damage in the middle stops the replay there, even with good records after.
void TestRegistroDiario::danoIntermedio()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, noLeidas);

    const LecturaDiario l = LeerBytes(bytes);
    QVERIFY(l.danado);
    QVERIFY(!l.cierreNormal);
    // Only the records before the damage survive, whatever good records follow it.
    QCOMPARE(Describir(l.tiras), Describir(LeerBytes(Bytes(Previos)).tiras));
    QCOMPARE(l.lineasNoLeidas, noLeidas);
}

void TestRegistroDiario::estadoVigente_data()
{
    QTest::addColumn<QList<Registro>>("registros");
    // The expected state is empty whenever tape 0 changed after its last state: a line, an
    // annotation, corrected rows, a Vaciado or a Carga. A new Estado written after the correction
    // restores it, and changes to tape 1 leave it alone.
    QTest::addColumn<QString>("vigente"); // tape 0's

    const QString s = QStringLiteral("estado");
    const Registro linea = R(Tipo::Lineas, 0, {}, {QStringLiteral("10,00 +")});
    const Registro estado1 = R(Tipo::Estado, 0, {1}, {s});
    QTest::newRow("diario sin estados") << QList<Registro>{linea} << QString();
    QTest::newRow("estado al día") << QList<Registro>{linea, estado1} << s;
    QTest::newRow("línea escrita tras el estado") << QList<Registro>{linea, estado1, linea} << QString();
    QTest::newRow("anotación tras el estado")
        << QList<Registro>{linea, estado1, R(Tipo::Anotacion, 0, {}, {QStringLiteral("nota")})} << QString();
    QTest::newRow("filas corregidas tras el estado")
        << QList<Registro>{linea, estado1, R(Tipo::Filas, 0, {0}, {QStringLiteral("12,00 +")})} << QString();
    QTest::newRow("filas corregidas y su estado")
        << QList<Registro>{linea, estado1, R(Tipo::Filas, 0, {0}, {QStringLiteral("12,00 +")}),
                           R(Tipo::Estado, 0, {1}, {QStringLiteral("nuevo")})}
        << QStringLiteral("nuevo");
    QTest::newRow("otra tira corregida") << QList<Registro>{linea, estado1, R(Tipo::Lineas, 1, {}, {QStringLiteral("1")}),
                                                            R(Tipo::Filas, 1, {0}, {QStringLiteral("2")})}
                                         << s;
    QTest::newRow("tira vaciada") << QList<Registro>{linea, estado1, R(Tipo::Vaciado, 0)} << QString();
    QTest::newRow("archivo cargado") << QList<Registro>{linea, estado1, R(Tipo::Carga, 0, {}, {QStringLiteral("x")})}
                                     << QString();
    // The state claims 7 lines while tape 0 has one, so it does not count as current.
    QTest::newRow("cuenta de otra tira") << QList<Registro>{linea, R(Tipo::Estado, 0, {7}, {s})} << QString();
}

// Whether tape 0's last state still describes it; a snapshot keeps the answer.
void TestRegistroDiario::estadoVigente()
{
    QFETCH(QList<Registro>, registros);
    QFETCH(QString, vigente);

    const LecturaDiario l = LeerBytes(Bytes(registros));
    QVERIFY(!l.danado);
    QCOMPARE(l.tiras.tiras[0].EstadoVigente(), vigente);
    // The snapshot must keep whether the state is current, including a state that is already out
    // of date.
    const LecturaDiario copia = LeerBytes(Instantanea(l.tiras, false));
    QVERIFY(!copia.danado);
    QCOMPARE(copia.tiras.tiras[0].EstadoVigente(), vigente);
    QVERIFY(copia.tiras == l.tiras);
}

void TestRegistroDiario::crcConocido()
{
    // 0xCBF43926 is the standard CRC-32 check value for the nine ASCII digits 1 to 9.
    QCOMPARE(Crc32("123456789", 9), 0xCBF43926u);
    // Not a journal: nothing replayed, the first line lost.
    const LecturaDiario l = LeerBytes(Codificar(R(Tipo::Lineas, 0, {}, {QStringLiteral("x")})));
    QVERIFY(l.danado);
    QVERIFY(l.tiras.Vacias());
    QCOMPARE(l.lineasNoLeidas, 1);
}

void TestRegistroDiario::textoError_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("texto");
    // Common causes get their own wording. EXDEV has none, so it falls back to the number and its
    // symbolic name, and an unknown number gets only the number.
    QTest::newRow("EROFS") << int(EROFS) << "Sistema de archivos de solo lectura";
    QTest::newRow("ENOSPC") << int(ENOSPC) << "No queda espacio en el dispositivo";
    QTest::newRow("EDQUOT") << int(EDQUOT) << "Cuota de disco excedida";
    QTest::newRow("EACCES") << int(EACCES) << "Permiso denegado";
    QTest::newRow("EPERM") << int(EPERM) << "Operación no permitida";
    QTest::newRow("EIO") << int(EIO) << "Error de entrada/salida";
    QTest::newRow("ENAMETOOLONG") << int(ENAMETOOLONG) << "La ruta es demasiado larga";
    QTest::newRow("sin texto propio") << int(EXDEV) << QStringLiteral("Error del sistema %1 (EXDEV)").arg(EXDEV);
    QTest::newRow("número desconocido") << 99999 << "Error del sistema 99999";
}

// Each cause by its own name: a read-only disk is not a missing permission.
void TestRegistroDiario::textoError()
{
    QFETCH(int, numero);
    QFETCH(QString, texto);
    QCOMPARE(TextoError(numero), texto);
}

// Why a journal could not be read, in the words of the start-up notice.
void TestRegistroDiario::mensajes_data()
{
    using C = ErrorDiario::Clase;
    QTest::addColumn<ErrorDiario::Clase>("clase");
    QTest::addColumn<QStringList>("datos");
    QTest::addColumn<QString>("mensaje");
    const QString r = QStringLiteral("/home/ana/.local/state/tallyra/tiras-1.diario");
    QTest::newRow("enlace") << C::Enlace << QStringList{r} << "No se puede leer " + r + ": es un enlace simbólico.";
    QTest::newRow("no es archivo") << C::NoEsArchivo << QStringList{r} << "No se puede leer " + r + ": no es un archivo normal.";
    QTest::newRow("demasiado grande") << C::DemasiadoGrande << QStringList{r}
                                      << "No se puede leer " + r + ": es demasiado grande.";
    // For Sistema the second item is the error number as decimal text; its TextoError wording is
    // appended in parentheses after the path.
    QTest::newRow("del sistema") << C::Sistema << QStringList{r, QString::number(EACCES)}
                                 << "No se puede leer " + r + " (Permiso denegado).";
}

void TestRegistroDiario::mensajes()
{
    QFETCH(ErrorDiario::Clase, clase);
    QFETCH(QStringList, datos);
    QFETCH(QString, mensaje);
    QCOMPARE(ErrorDiario(clase, datos).Mensaje(), mensaje);
}

// The tests use no widgets, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestRegistroDiario)
#include "test_registro_diario.moc"
