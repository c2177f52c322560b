// Icons of buttons and windows, resolved lazily so that building the windows
// costs no theme look-up and no SVG rendering until a button is painted; the
// sides buttons ask for most come drawn by the build.

#include "Iconos.h"
#include "DibujoSvg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <memory>

namespace {

class MotorIcono final : public QIconEngine
{
public:
    explicit MotorIcono(const QString &nombre) : nombre_(nombre) {}

    QIconEngine *clone() const override { return new MotorIcono(nombre_); }
    QString key() const override { return QStringLiteral("tallyra"); }
    QString iconName() override { return nombre_; }
    bool isNull() override
    {
        // Layouts ask this of every button before the window first shows;
        // a bundled drawing answers it without being parsed.
        if (!resuelto_ && QFile::exists(Dibujo()))
            return false;
        Resolver();
        if (!tema_.isNull())
            return false;
        return analizado_ ? !dibujo_ : !QFile::exists(Dibujo());
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        Resolver();
        return tema_.isNull() ? size : tema_.actualSize(size, mode, state);
    }

    void paint(QPainter *pintor, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal escala = pintor->device() ? pintor->device()->devicePixelRatioF() : 1.0;
        QPixmap px = pixmap(rect.size() * escala, mode, state);
        px.setDevicePixelRatio(escala);
        pintor->drawPixmap(rect, px);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        Resolver();
        if (!tema_.isNull())
            return tema_.pixmap(size, mode, state);
        if (size.isEmpty())
            return {};
        const quint64 clave = (quint64(size.width()) << 32) | (quint64(size.height()) << 8) | quint64(mode);
        if (const auto it = hechos_.constFind(clave); it != hechos_.cend())
            return *it;
        QPixmap px;
        if (size.width() == size.height()) {
            // Read as PNG and nothing else: guessing the format would load
            // every image plugin there is, before the window is even shown.
            QImageReader lector(Iconos::RutaPrerrenderizada(nombre_, size.width()), "png");
            lector.setAutoDetectImageFormat(false);
            px = QPixmap::fromImage(lector.read());
        }
        if (px.isNull()) {
            if (!Renderizador())
                return {};
            px = QPixmap::fromImage(Iconos::DibujarSvg(*dibujo_, size));
        }
        if (mode != QIcon::Normal && mode != QIcon::Active) {
            QStyleOption opcion;
            opcion.palette = QApplication::palette();
            px = QApplication::style()->generatedIconPixmap(mode, px, &opcion);
        }
        hechos_.insert(clave, px);
        return px;
    }

private:
    QString Dibujo() const { return QStringLiteral(":/iconos/%1.svg").arg(nombre_); }

    void Resolver()
    {
        if (resuelto_)
            return;
        resuelto_ = true;
        // hicolor holds programs' icons, not actions: looking there only costs time.
        const QString tema = QIcon::themeName();
        if (!nombre_.startsWith(QLatin1String("tallyra")) && !tema.isEmpty() && tema != QLatin1String("hicolor"))
            tema_ = QIcon::fromTheme(nombre_);
    }

    // The drawing parsed, only when a side the build did not draw is asked for.
    QSvgRenderer *Renderizador()
    {
        if (!analizado_) {
            analizado_ = true;
            auto r = std::make_unique<QSvgRenderer>(Dibujo());
            if (r->isValid())
                dibujo_ = std::move(r);
        }
        return dibujo_.get();
    }

    QString nombre_;
    bool resuelto_ = false;
    bool analizado_ = false;
    QIcon tema_;
    std::unique_ptr<QSvgRenderer> dibujo_;
    QHash<quint64, QPixmap> hechos_;
};

} // namespace

namespace Iconos {

QIcon Icono(const QString &nombre) { return QIcon(new MotorIcono(nombre)); }

QIcon Programa()
{
    // The program keeps its own icon even when a theme has one by that name.
    return Icono(QStringLiteral("tallyra"));
}

void Poner(QAbstractButton *boton, const QString &nombre)
{
    // "&&" is a literal ampersand; a single "&" only marks the mnemonic.
    QString texto = boton->text();
    texto.replace(QLatin1String("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QChar(1), QLatin1Char('&'));
    texto.replace(QLatin1Char('\n'), QLatin1Char(' '));
    texto = texto.simplified();
    if (boton->accessibleName().isEmpty() && !texto.isEmpty())
        boton->setAccessibleName(texto);
    if (boton->toolTip().isEmpty() && !texto.isEmpty())
        boton->setToolTip(texto);
    boton->setIcon(Icono(nombre));
}

} // namespace Iconos
