/*
 * Plays the desktop for tests from public queues and lists that each test fills and reads. Each
 * message is stored with how many lowerings were in force, so a test can check that messages
 * appear above top-most windows. A question whose queue is empty gets the cancelling answer and
 * adds to preguntasSinRespuesta.
 */
#include "InterfazFalsa.h"

#include <QDialog>
#include <QPrinter>

void InterfazFalsa::Anotar(Tipo tipo, const QString &texto)
{
    // NivelBajado() is read when the message is recorded, so a message shown inside
    // ImprimirDirecto or a Modal script records at least 1.
    mensajes.append({tipo, texto, NivelBajado()});
}

QStringList InterfazFalsa::Textos() const
{
    QStringList lista;
    for (const Mensaje &m : mensajes)
        lista << m.texto;
    return lista;
}

void InterfazFalsa::Limpiar()
{
    mensajes.clear();
    respuestas.clear();
    textos.clear();
    archivos.clear();
    propuestos.clear();
    vistasPrevias.clear();
    // impresiones, abiertos, modales, portapapeles, rutaImpresion and impresoraInstalada are left
    // as they are.
    preguntasSinRespuesta = 0;
}

void InterfazFalsa::Informacion(const QString &texto) { Anotar(Tipo::Informacion, texto); }
void InterfazFalsa::Aviso(const QString &texto) { Anotar(Tipo::Aviso, texto); }
void InterfazFalsa::Error(const QString &texto) { Anotar(Tipo::Error, texto); }

bool InterfazFalsa::Confirmar(const QString &texto)
{
    Anotar(Tipo::Confirmacion, texto);
    // With no scripted answer the question counts as unanswered and gets No, the cautious choice.
    if (respuestas.isEmpty()) {
        ++preguntasSinRespuesta;
        return false;
    }
    return respuestas.dequeue();
}

std::optional<QString> InterfazFalsa::PedirTexto(const QString &, const QString &, const QString &)
{
    if (textos.isEmpty()) {
        ++preguntasSinRespuesta;
        return std::nullopt;
    }
    return textos.dequeue();
}

QString InterfazFalsa::ArchivoAbrir(const QString &, const QString &, const QString &)
{
    // An empty queue reads as a cancelled chooser and is not counted as unanswered.
    return archivos.isEmpty() ? QString() : archivos.dequeue();
}

QString InterfazFalsa::ArchivoGuardar(const QString &, const QString &, const QString &propuesto)
{
    propuestos << propuesto;
    return archivos.isEmpty() ? QString() : archivos.dequeue();
}

bool InterfazFalsa::Imprimir(const Pintura &pintar, bool vistaPrevia)
{
    // Without a printer, a print without preview fails before it is counted, as the real desktop's
    // would.
    if (!vistaPrevia && !impresoraInstalada)
        return false;
    ++impresiones;
    vistasPrevias << vistaPrevia;
    // Only with a path set is the painting actually run, into a high-resolution PDF, and its
    // result returned.
    if (!rutaImpresion.isEmpty()) {
        QPrinter impresora(QPrinter::HighResolution);
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(rutaImpresion);
        return pintar(impresora);
    }
    return true;
}

int InterfazFalsa::Modal(QDialog &dialogo)
{
    // Lowers for the whole modal, as the real desktop does, so messages raised by the script
    // record the lowering.
    SuperioresBajados guarda(*this);
    if (modales.isEmpty()) {
        ++preguntasSinRespuesta;
        return 0;
    }
    // Shown, so the script can work on a visible dialog as a user would.
    dialogo.show();
    const int resultado = modales.dequeue()(dialogo);
    dialogo.hide();
    return resultado;
}

bool InterfazFalsa::AbrirEnSistema(const QString &direccion)
{
    abiertos << direccion;
    return true;
}
