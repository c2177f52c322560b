#pragma once
// A small HTTP server on 127.0.0.1 for the update check's tests: answers every
// request in the way the test asks, including not at all, too slowly and
// far too much.

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QSet>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

class ServidorLocal : public QObject {
public:
    enum class Modo {
        Responder,        // status line, Content-Length and cuerpo
        Callar,           // reads the request and never answers
        Tarde,            // answers, but only after retraso ms
        SinFin,           // 200 with no length, then megabytes of data
        LongitudEnorme,   // announces 10 MB and sends a little
    };

    Modo modo = Modo::Responder;
    int estado = 200;
    QByteArray cuerpo;
    int retraso = 3000;
    QStringList rutas; // the path of every request received

    // How a path answers instead of the above.
    struct Respuesta {
        Modo modo = Modo::Responder;
        int estado = 200;
        QByteArray cuerpo;
    };
    QHash<QString, Respuesta> otras;

    ServidorLocal()
    {
        servidor_.listen(QHostAddress::LocalHost);
        connect(&servidor_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = servidor_.nextPendingConnection()) {
                s->setParent(this);
                connect(s, &QTcpSocket::readyRead, this, [this, s] { Leer(s); });
            }
        });
    }

    QString Direccion() const { return QStringLiteral("http://127.0.0.1:%1").arg(servidor_.serverPort()); }

private:
    void Leer(QTcpSocket *s)
    {
        QByteArray &pedido = pedidos_[s];
        pedido += s->readAll();
        if (contestados_.contains(s) || !pedido.contains("\r\n\r\n"))
            return;
        contestados_.insert(s);
        rutas << QString::fromLatin1(pedido.split(' ').value(1));
        const Respuesta r = otras.value(rutas.last(), Respuesta{modo, estado, cuerpo});
        switch (r.modo) {
        case Modo::Responder:
            Responder(s, r);
            break;
        case Modo::Callar:
            break;
        case Modo::Tarde:
            QTimer::singleShot(retraso, s, [this, s, r] { Responder(s, r); });
            break;
        case Modo::SinFin: {
            s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n1.99 ");
            const QByteArray bloque(64 * 1024, 'x');
            for (int i = 0; i < 64 && s->state() == QAbstractSocket::ConnectedState; ++i)
                s->write(bloque);
            break;
        }
        case Modo::LongitudEnorme:
            s->write("HTTP/1.1 200 OK\r\nContent-Length: 10485760\r\nConnection: close\r\n\r\n1.99 y mucho más");
            break;
        }
    }

    void Responder(QTcpSocket *s, const Respuesta &r)
    {
        s->write("HTTP/1.1 " + QByteArray::number(r.estado) + " X\r\nContent-Type: text/plain\r\nContent-Length: "
                 + QByteArray::number(r.cuerpo.size()) + "\r\nConnection: close\r\n\r\n" + r.cuerpo);
        s->disconnectFromHost();
    }

    QTcpServer servidor_;
    QHash<QTcpSocket *, QByteArray> pedidos_;
    QSet<QTcpSocket *> contestados_;
};
