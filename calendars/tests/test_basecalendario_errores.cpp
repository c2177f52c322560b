// The calendar store's faults: a damaged file refused and repaired, a file
// another program holds, no calendar chosen, and the kind every fault carries.

#include "BaseCalendarioPrueba.h"

#include <functional>

Q_DECLARE_METATYPE(std::function<std::shared_ptr<void>(const QString &)>)
Q_DECLARE_METATYPE(std::function<void(BaseCalendario &)>)
Q_DECLARE_METATYPE(ErrorCalendario::Clase)

namespace {

QString Integridad(const QString &ruta)
{
    QString resultado;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("integridad"));
        db.setDatabaseName(ruta);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("PRAGMA integrity_check"));
        while (q.next())
            resultado += q.value(0).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("integridad"));
    return resultado;
}

// The rows SQLite can still find one by one in a damaged file, read without
// the store, which refuses such a file.
QMap<qint64, QChar> LegiblesSinComprobar(const QString &ruta, const QMap<qint64, QChar> &todas)
{
    QMap<qint64, QChar> legibles;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("legibles"));
        db.setDatabaseName(ruta);
        db.open();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT CODREDUC FROM Calendar WHERE FECHA = ?"));
        for (auto i = todas.cbegin(); i != todas.cend(); ++i) {
            q.addBindValue(i.key());
            if (q.exec() && q.next())
                legibles.insert(i.key(), q.value(0).toString().at(0));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("legibles"));
    return legibles;
}

// A calendar of n holidays from day 40000 with bytes in the middle of one
// of its middle data pages overwritten; the damaged file's bytes.
QByteArray Danar(const QString &ruta, int n, int *tamPaginaLeido = nullptr)
{
    CrearCalendario(ruta, Seguidos(40000, n));
    QByteArray bytes = Leer(ruta);
    const int tamPagina = (quint8(bytes[16]) << 8) | quint8(bytes[17]);
    QList<int> hojas; // table leaf pages, page 1 being the schema
    for (int p = 1; p < bytes.size() / tamPagina; ++p)
        if (quint8(bytes[p * tamPagina]) == 0x0D)
            hojas << p;
    if (hojas.size() < 5)
        return {};
    const qsizetype danada = qsizetype(hojas[hojas.size() / 2]) * tamPagina;
    bytes.replace(danada + tamPagina / 2, 200, QByteArray(200, '\xFF'));
    Escribir(ruta, bytes);
    if (tamPaginaLeido)
        *tamPaginaLeido = tamPagina;
    return bytes;
}

} // namespace

class TestBaseCalendarioErrores : public QObject, CarpetaCalendarios
{
    Q_OBJECT

private slots:
    void init() { NuevaCarpeta(); }
    void reconstruirSano();
    void reconstruirDanado();
    void conectarDanado();
    void calendarioEnUso();
    void reconstruirCortado();
    void sinCalendarioElegido();
    void claseDelError_data();
    void claseDelError();
};

void TestBaseCalendarioErrores::reconstruirSano()
{
    const QString ruta = Ruta(QStringLiteral("Calendar.udb"));
    CrearCalendario(ruta, Seguidos(45000, 30));
    const QByteArray antes = Leer(ruta);
    BaseCalendario bd;
    bd.FijarNombre(ruta);
    bd.Conectar();
    QVERIFY_THROWS_EXCEPTION(ErrorCalendario, bd.Reconstruir());
    bd.Desconectar();
    bd.Reconstruir();
    QCOMPARE(Leer(ruta), antes);
    QCOMPARE(Contenido(dir_->path()), QStringList{QStringLiteral("Calendar.udb")});
}

// Bytes overwritten in the middle of one data page: the repair keeps every
// row SQLite could still read, on both sides of the damage, and no invented ones.
void TestBaseCalendarioErrores::reconstruirDanado()
{
    const QString ruta = Ruta(QStringLiteral("Calendar.udb"));
    const QMap<qint64, QChar> todas = ComoMapa(Seguidos(40000, 5000));
    int tamPagina = 0;
    const QByteArray bytes = Danar(ruta, 5000, &tamPagina);
    QVERIFY(!bytes.isEmpty());
    QVERIFY(Integridad(ruta) != QLatin1String("ok"));

    const QMap<qint64, QChar> legibles = LegiblesSinComprobar(ruta, todas);
    QVERIFY(legibles.size() < todas.size());

    BaseCalendario bd;
    bd.FijarDirectorio(dir_->path());
    bd.FijarNombre(QStringLiteral("Calendar.udb"));
    bd.Reconstruir();

    QCOMPARE(Integridad(ruta), QStringLiteral("ok"));
    const QMap<qint64, QChar> quedan = Filas(ruta);
    for (auto i = legibles.cbegin(); i != legibles.cend(); ++i)
        QVERIFY2(quedan.value(i.key()) == i.value(), qPrintable(QString::number(i.key())));
    for (auto i = quedan.cbegin(); i != quedan.cend(); ++i)
        QVERIFY2(todas.value(i.key()) == i.value(), qPrintable(QString::number(i.key())));
    // At most the one damaged page is lost.
    QVERIFY(quedan.size() < todas.size());
    QVERIFY(quedan.size() > todas.size() - tamPagina / 8);

    QCOMPARE(Leer(ruta + QStringLiteral(".bak")), bytes);
    QCOMPARE(Contenido(dir_->path()),
             (QStringList{QStringLiteral("Calendar.udb"), QStringLiteral("Calendar.udb.bak")}));
    bd.Conectar();
    bd.Abrir();
    QCOMPARE(bd.NumeroFilas(), quedan.size());
}

// A damaged page would silently drop holidays from every count: the file
// is refused at once, with the way out in the message.
void TestBaseCalendarioErrores::conectarDanado()
{
    const QString ruta = Ruta(QStringLiteral("Calendar.udb"));
    QVERIFY(!Danar(ruta, 3000).isEmpty());
    BaseCalendario bd;
    bd.FijarNombre(ruta);
    try {
        bd.Conectar();
        QFAIL("a damaged calendar was connected");
    } catch (const ErrorCalendario &e) {
        QCOMPARE(e.Mensaje(), QStringLiteral("No se puede usar el calendario: ") + ruta + QLatin1Char('\n')
                                  + QString::fromUtf8(CalendarioDanado));
    }
    QVERIFY(!bd.Conectado());
}

// Another program holding the file is no fault of the user's nor damage.
void TestBaseCalendarioErrores::calendarioEnUso()
{
    const QString ruta = Ruta(QStringLiteral("Calendar.udb"));
    CrearCalendario(ruta, Seguidos(45000, 10));
    {
        QSqlDatabase otro = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("otro"));
        otro.setDatabaseName(ruta);
        QVERIFY(otro.open());
        QSqlQuery q(otro);
        QVERIFY(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        BaseCalendario bd;
        bd.FijarNombre(ruta);
        try {
            bd.Conectar();
            QFAIL("a calendar held by another program was connected");
        } catch (const ErrorCalendario &e) {
            QVERIFY2(EsCalendarioEnUso(e), qPrintable(e.Mensaje()));
            QVERIFY(e.Mensaje().contains(ruta));
        }
        QVERIFY(q.exec(QStringLiteral("COMMIT")));
        bd.Conectar();
        bd.Abrir();
        QCOMPARE(bd.NumeroFilas(), 10);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("otro"));
}

// A file cut short: whatever the repair makes of it, it either comes out
// sound or stays exactly as it was, and the user is told which.
void TestBaseCalendarioErrores::reconstruirCortado()
{
    const QString ruta = Ruta(QStringLiteral("Calendar.udb"));
    CrearCalendario(ruta, Seguidos(40000, 3000));
    QByteArray bytes = Leer(ruta);
    bytes.truncate(bytes.size() / 2 + 100);
    Escribir(ruta, bytes);
    BaseCalendario bd;
    bd.FijarNombre(ruta);
    QVERIFY_THROWS_EXCEPTION(ErrorCalendario, bd.Conectar());
    try {
        QVERIFY(bd.Reconstruir());
        QCOMPARE(Integridad(ruta), QStringLiteral("ok"));
        QCOMPARE(Leer(ruta + QStringLiteral(".bak")), bytes);
        bd.Conectar();
        bd.Abrir();
        QVERIFY(bd.NumeroFilas() > 0);
        QVERIFY(bd.NumeroFilas() < 3000);
    } catch (const ErrorCalendario &e) {
        QVERIFY2(e.Mensaje().startsWith(QStringLiteral("No se ha podido reparar el calendario: ") + ruta), qPrintable(e.Mensaje()));
        QVERIFY(e.Mensaje().endsWith(QStringLiteral("El archivo queda como estaba.")));
        QCOMPARE(Leer(ruta), bytes);
    }
}

// With no calendar chosen the message says so instead of naming an empty path.
void TestBaseCalendarioErrores::sinCalendarioElegido()
{
    BaseCalendario sinNombre;
    try {
        sinNombre.Reconstruir();
        QFAIL("repaired nothing");
    } catch (const ErrorCalendario &e) {
        QCOMPARE(e.Mensaje(), QString::fromUtf8(SinCalendario));
    }
}

using Situar = std::function<std::shared_ptr<void>(const QString &)>;
using Operacion = std::function<void(BaseCalendario &)>;

void TestBaseCalendarioErrores::claseDelError_data()
{
    using Clase = ErrorCalendario::Clase;
    QTest::addColumn<Situar>("situar"); // what holds the file during the call, if anything
    QTest::addColumn<Operacion>("operacion");
    QTest::addColumn<ErrorCalendario::Clase>("clase");

    const Situar nada = [](const QString &) { return std::shared_ptr<void>(); };
    const Situar texto = [](const QString &r) {
        Escribir(r, "FECHA;CODREDUC\r\n01/01/2024;0\r\n");
        return std::shared_ptr<void>();
    };
    const Situar sinTabla = [](const QString &r) {
        CrearSqlite(r, QStringLiteral("CREATE TABLE Otra (FECHA INTEGER, CODREDUC TEXT)"));
        return std::shared_ptr<void>();
    };
    const Situar sano = [](const QString &r) {
        CrearCalendario(r, Seguidos(45000, 3));
        return std::shared_ptr<void>();
    };
    const Situar enUso = [](const QString &r) {
        CrearCalendario(r, Seguidos(45000, 3));
        auto duenio = std::make_shared<BaseCalendario>();
        duenio->FijarNombre(r);
        duenio->FijarExclusivo(true);
        duenio->Conectar();
        return std::shared_ptr<void>(duenio);
    };
    const Situar danado = [](const QString &r) {
        Danar(r, 3000);
        return std::shared_ptr<void>();
    };
    const Operacion conectar = [](BaseCalendario &bd) { bd.Conectar(); };
    const Operacion reconstruir = [](BaseCalendario &bd) { bd.Reconstruir(); };

    QTest::newRow("sin elegir") << nada << Operacion([](BaseCalendario &bd) {
        bd.FijarNombre(QString());
        bd.Conectar();
    }) << Clase::SinCalendario;
    QTest::newRow("no existe") << nada << conectar << Clase::NoEncontrado;
    QTest::newRow("no existe, reparar") << nada << reconstruir << Clase::NoEncontrado;
    QTest::newRow("no es SQLite") << texto << conectar << Clase::NoEsCalendario;
    QTest::newRow("no es SQLite, reparar") << texto << reconstruir << Clase::NoEsCalendario;
    QTest::newRow("sin tabla Calendar") << sinTabla << conectar << Clase::NoEsCalendario;
    QTest::newRow("sin tabla Calendar, reparar") << sinTabla << reconstruir << Clase::NoEsCalendario;
    QTest::newRow("en uso") << enUso << conectar << Clase::EnUso;
    QTest::newRow("en uso, reparar") << enUso << reconstruir << Clase::EnUso;
    QTest::newRow("dañado") << danado << conectar << Clase::Danado;
    QTest::newRow("copia sobre otro") << sano << Operacion([](BaseCalendario &bd) {
        bd.CopiarBase(bd.Ruta() + QStringLiteral(".copia"), false);
        bd.CopiarBase(bd.Ruta() + QStringLiteral(".copia"), false);
    }) << Clase::YaExiste;
    QTest::newRow("sin conectar") << sano << Operacion([](BaseCalendario &bd) { bd.Abrir(); }) << Clase::Uso;
    QTest::newRow("reparar conectado") << sano << Operacion([](BaseCalendario &bd) {
        bd.Conectar();
        bd.Reconstruir();
    }) << Clase::Uso;
}

// Callers act on the kind, never on the text: each failure carries its own.
void TestBaseCalendarioErrores::claseDelError()
{
    QFETCH(Situar, situar);
    QFETCH(Operacion, operacion);
    QFETCH(ErrorCalendario::Clase, clase);
    const QString ruta = Ruta(QStringLiteral("Calendar.udb"));
    const std::shared_ptr<void> retenido = situar(ruta);
    BaseCalendario bd;
    bd.FijarNombre(ruta);
    try {
        operacion(bd);
        QFAIL("no error");
    } catch (const ErrorCalendario &e) {
        QVERIFY2(e.clase() == clase, qPrintable(QStringLiteral("clase %1, se esperaba %2: %3")
                                                    .arg(int(e.clase()))
                                                    .arg(int(clase))
                                                    .arg(e.Mensaje())));
        QCOMPARE(EsCalendarioEnUso(e), clase == ErrorCalendario::Clase::EnUso);
        QCOMPARE(e.Mensaje(), e.Detalle().isEmpty() ? e.Titulo() : e.Titulo() + QLatin1Char('\n') + e.Detalle());
        QCOMPARE(QString::fromStdString(e.what()), e.Mensaje());
    }
}

QTEST_GUILESS_MAIN(TestBaseCalendarioErrores)
#include "test_basecalendario_errores.moc"
