// The modes' registers written as one line of text and read back.

#include "EstadoMaquina.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <charconv>
#include <cmath>

namespace EstadoMaquina {

namespace {

// Longest text field taken back: far beyond any entry the keys can type.
constexpr qsizetype LargoMaximo = 64;
constexpr int EnteroMaximo = 1000000000;

bool Escapado(char c) { return c == '%' || c == ';' || c < 0x20 || c > 0x7E; }

class Escritor {
public:
    explicit Escritor(const char *cabecera) : t_(cabecera) {}
    Escritor &Texto(const QString &s)
    {
        t_ += ';';
        static const char hex[] = "0123456789ABCDEF";
        for (char c : s.toUtf8()) {
            if (Escapado(c)) {
                const auto b = static_cast<unsigned char>(c);
                t_ += '%';
                t_ += hex[b >> 4];
                t_ += hex[b & 0xF];
            } else {
                t_ += c;
            }
        }
        return *this;
    }
    Escritor &Numero(double d)
    {
        char b[32];
        const auto r = std::to_chars(b, b + sizeof b, d);
        t_ += ';';
        t_.append(b, r.ptr - b);
        return *this;
    }
    Escritor &Entero(int n)
    {
        t_ += ';';
        t_ += QByteArray::number(n);
        return *this;
    }
    Escritor &Bandera(bool b)
    {
        t_ += b ? ";1" : ";0";
        return *this;
    }
    QString Fin() const { return QString::fromLatin1(t_); }

private:
    QByteArray t_;
};

// Reads the fields in order; once one fails, every later read fails too and
// Bien() says so.
class Lector {
public:
    Lector(const QString &texto, const char *cabecera, qsizetype campos)
    {
        // The writer escapes everything outside printable ASCII.
        for (QChar c : texto)
            if (c.unicode() > 0x7E || c.unicode() < 0x20)
                return;
        campos_ = texto.toLatin1().split(';');
        bien_ = campos_.size() == campos + 1 && campos_.first() == cabecera;
        i_ = 1;
    }
    bool Bien() const { return bien_; }

    QString Texto()
    {
        if (!Siguiente())
            return {};
        const QByteArray &c = campos_.at(i_++);
        QByteArray utf8;
        for (qsizetype k = 0; k < c.size(); ++k) {
            if (c.at(k) != '%') {
                utf8 += c.at(k);
                continue;
            }
            const int alto = k + 2 < c.size() ? Hex(c.at(k + 1)) : -1;
            const int bajo = alto >= 0 ? Hex(c.at(k + 2)) : -1;
            if (bajo < 0)
                return Fallo<QString>();
            utf8 += char(alto * 16 + bajo);
            k += 2;
        }
        const QString s = QString::fromUtf8(utf8);
        if (s.size() > LargoMaximo || s.toUtf8() != utf8)
            return Fallo<QString>();
        for (QChar ch : s)
            if (ch.category() == QChar::Other_Control)
                return Fallo<QString>();
        return s;
    }
    double Numero()
    {
        if (!Siguiente())
            return 0;
        const QByteArray &c = campos_.at(i_++);
        double d = 0;
        const auto r = std::from_chars(c.constData(), c.constData() + c.size(), d);
        if (c.isEmpty() || r.ec != std::errc() || r.ptr != c.constData() + c.size() || !std::isfinite(d))
            return Fallo<double>();
        return d;
    }
    int Entero()
    {
        if (!Siguiente())
            return 0;
        const QByteArray &c = campos_.at(i_++);
        int n = 0;
        const auto r = std::from_chars(c.constData(), c.constData() + c.size(), n);
        if (c.isEmpty() || r.ec != std::errc() || r.ptr != c.constData() + c.size() || n < 0 || n > EnteroMaximo)
            return Fallo<int>();
        return n;
    }
    bool Bandera()
    {
        if (!Siguiente())
            return false;
        const QByteArray &c = campos_.at(i_++);
        if (c != "0" && c != "1")
            return Fallo<bool>();
        return c == "1";
    }
    // A condition the values read must meet.
    void Exigir(bool condicion) { bien_ = bien_ && condicion; }

private:
    static int Hex(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }
    bool Siguiente() const { return bien_ && i_ < campos_.size(); }
    template <typename T>
    T Fallo()
    {
        bien_ = false;
        return T();
    }

    QList<QByteArray> campos_;
    qsizetype i_ = 0;
    bool bien_ = false;
};

} // namespace

QString DeCalculo(const MaquinaCalculo::Estado &e)
{
    return Escritor("C1")
        .Texto(e.entrada)
        .Bandera(e.nuevaEntrada)
        .Texto(e.ultimaOperacion)
        .Numero(e.suma)
        .Numero(e.sumando)
        .Entero(e.sumandos)
        .Numero(e.multiplicando)
        .Numero(e.multiplicador)
        .Numero(e.dividendo)
        .Numero(e.divisor)
        .Entero(e.digitosEntrada)
        .Entero(e.decimalesEntrada)
        .Fin();
}

bool LeerCalculo(const QString &texto, MaquinaCalculo::Estado &e)
{
    Lector l(texto, "C1", 12);
    MaquinaCalculo::Estado r = e;
    r.entrada = l.Texto();
    r.nuevaEntrada = l.Bandera();
    r.ultimaOperacion = l.Texto();
    r.suma = l.Numero();
    r.sumando = l.Numero();
    r.sumandos = l.Entero();
    r.multiplicando = l.Numero();
    r.multiplicador = l.Numero();
    r.dividendo = l.Numero();
    r.divisor = l.Numero();
    r.digitosEntrada = l.Entero();
    r.decimalesEntrada = l.Entero();
    // The operations that leave a mark for Enter to follow.
    static const QStringList operaciones = {QString(), QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("X"),
                                            QStringLiteral("/")};
    l.Exigir(operaciones.contains(r.ultimaOperacion));
    if (!l.Bien())
        return false;
    e = r;
    return true;
}

QString DeFechas(const MaquinaFechas::Estado &e)
{
    return Escritor("F1")
        .Texto(e.entrada)
        .Numero(e.suma)
        .Numero(e.sumando)
        .Entero(e.sumandos)
        .Texto(e.primera)
        .Texto(e.segunda)
        .Fin();
}

bool LeerFechas(const QString &texto, MaquinaFechas::Estado &e)
{
    Lector l(texto, "F1", 6);
    MaquinaFechas::Estado r = e;
    r.entrada = l.Texto();
    r.suma = l.Numero();
    r.sumando = l.Numero();
    r.sumandos = l.Entero();
    r.primera = l.Texto();
    r.segunda = l.Texto();
    if (!l.Bien())
        return false;
    e = r;
    return true;
}

QString DeTiempo(const MaquinaTiempo::Estado &e)
{
    return Escritor("H1")
        .Texto(e.entrada)
        .Numero(e.total)
        .Numero(e.sumando)
        .Entero(e.sumandos)
        .Numero(e.inicio)
        .Numero(e.fin)
        .Bandera(e.inicioFijado)
        .Bandera(e.finFijado)
        .Fin();
}

bool LeerTiempo(const QString &texto, MaquinaTiempo::Estado &e)
{
    Lector l(texto, "H1", 8);
    MaquinaTiempo::Estado r;
    r.entrada = l.Texto();
    r.total = l.Numero();
    r.sumando = l.Numero();
    r.sumandos = l.Entero();
    r.inicio = l.Numero();
    r.fin = l.Numero();
    r.inicioFijado = l.Bandera();
    r.finFijado = l.Bandera();
    if (!l.Bien())
        return false;
    e = r;
    return true;
}

} // namespace EstadoMaquina
