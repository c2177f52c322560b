// Which keys the window acts on: its own controls' keys where they first
// arrive, not another window's, and a key sent while one is at work only
// after that one, in order, to what has the focus then.

#include "ColaTeclas.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// The application's filter, as the window installs it.
struct Filtro : QObject {
    ColaTeclas cola;
    QWidget *ventana = nullptr;
    QStringList tratadas;
    std::function<void(QKeyEvent *)> alTratar = [](QKeyEvent *) {};

    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        if (ev->type() != QEvent::KeyPress)
            return false;
        const std::optional<bool> r = cola.Tratar(ventana, obj, static_cast<QKeyEvent *>(ev), [this](QKeyEvent *k) {
            tratadas << k->text();
            alTratar(k);
            return true;
        });
        return r.value_or(false);
    }
};

void Enviar(QObject *a, const QString &texto)
{
    QKeyEvent k(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(a, &k);
}

} // namespace

class TestColaTeclas : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cuales_data();
    void cuales();
    void enEspera();

private:
    std::unique_ptr<QWidget> ventana_, otra_;
    QLineEdit *campo_ = nullptr;
    Filtro filtro_;
};

void TestColaTeclas::init()
{
    ventana_ = std::make_unique<QWidget>();
    campo_ = new QLineEdit(ventana_.get());
    (new QVBoxLayout(ventana_.get()))->addWidget(campo_);
    otra_ = std::make_unique<QLineEdit>();
    ventana_->show();
    QVERIFY(QTest::qWaitForWindowExposed(ventana_.get()));
    ventana_->activateWindow();
    campo_->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), campo_);
    filtro_.ventana = ventana_.get();
    filtro_.tratadas.clear();
    filtro_.alTratar = [](QKeyEvent *) {};
    qApp->installEventFilter(&filtro_);
}

void TestColaTeclas::cleanup()
{
    qApp->removeEventFilter(&filtro_);
    otra_.reset();
    ventana_.reset();
}

void TestColaTeclas::cuales_data()
{
    QTest::addColumn<QString>("destino");
    QTest::addColumn<bool>("tratada");
    QTest::newRow("el control con el foco") << "campo" << true;
    QTest::newRow("de camino a la ventana") << "ventana" << false;
    QTest::newRow("otra ventana") << "otra" << false;
}

void TestColaTeclas::cuales()
{
    QFETCH(QString, destino);
    QFETCH(bool, tratada);
    QObject *a = destino == QLatin1String("campo") ? static_cast<QObject *>(campo_)
               : destino == QLatin1String("ventana") ? static_cast<QObject *>(ventana_.get())
                                                       : static_cast<QObject *>(otra_.get());
    Enviar(a, QStringLiteral("x"));
    QCOMPARE(filtro_.tratadas, tratada ? QStringList{QStringLiteral("x")} : QStringList{});
}

void TestColaTeclas::enEspera()
{
    // The first key sends two more while it is at work: they wait for it,
    // and go in their order once it is done; neither reaches the field.
    filtro_.alTratar = [this](QKeyEvent *k) {
        if (k->text() == QLatin1String("1")) {
            Enviar(campo_, QStringLiteral("2"));
            Enviar(campo_, QStringLiteral("3"));
            QCOMPARE(filtro_.tratadas, QStringList{QStringLiteral("1")});
        }
    };
    Enviar(campo_, QStringLiteral("1"));
    QCOMPARE(filtro_.tratadas, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    QVERIFY(campo_->text().isEmpty());
}

QTEST_MAIN(TestColaTeclas)
#include "test_cola_teclas.moc"
