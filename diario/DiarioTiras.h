#pragma once
// The journal that keeps the three paper tapes safe from a crash.
//
// Every running instance appends to a journal file of its own in the state
// folder, "tiras-<n>.diario", locked by "tiras-<n>.diario.lock" (QLockFile,
// never stale by age: only when its owner's process is gone or the machine
// has restarted). The window calls the writer for every tape change BEFORE it
// shows the change; each call appends one record with one unbuffered write,
// so a crash right after it loses nothing. Flushing to the disk (fdatasync),
// which only matters on a power cut, takes milliseconds and is done by a
// thread of the writer's own: at most once per interval while records
// arrive, and at once when Sincronizar() asks for it. Neither blocks the
// caller; a flush that fails turns the writer inactive on the caller's
// thread (at its event loop, or at the next call, whichever comes first).
// Abrir() and Cerrar() flush before they return.
//
// The journal keeps no copy of the tapes: it reads them from the tape store
// it was given, which tells it of every change (through ObservadorDiario)
// once the store holds the change and before any view shows it. What it
// keeps of its own is what is not a line: each tape's last state written,
// the mode of the last tape file loaded, and the sizes it compacts by.
//
// Use:
//     DiarioTiras diario(Diario::CarpetaEstado(), almacen);
//     Diario::Recuperacion r = diario.Abrir(); // the recovered tapes are in almacen now
//     if (r.hay) show Diario::MensajeRecuperacion(r) when not empty;
//     if (!diario.Aviso().isEmpty()) show it once;
//     almacen.Observar(&observador); // an ObservadorDiario over diario
//     ... almacen.Anadir(...): the store tells the journal ...
//     between two operations: diario.EstadoAnotado(0, the machine's state of that tape);
//     on a total, a file load, a mode switch, hiding the window: diario.Sincronizar();
//     on closing: diario.Cerrar(conservar);
//
// Nothing here ever stops the calculator: when the folder cannot be used or
// a write fails the writer turns inactive, every call becomes a no-op and
// Aviso() says, once, in Spanish, that the tapes are not protected and why.
//
// Taking over at start (Abrir): a journal in the folder is an orphan when its
// lock can be taken (its owner is gone; a live instance's journal is never
// touched). Of several orphans the most recently written is recovered; the
// others are renamed "<name>.bak" and listed in Recuperacion::apartados, so
// nothing is lost and no tapes of two sessions are mixed. The recovered tapes
// are put in the tape store (which tells nobody) and written as a snapshot
// into the new instance's journal; then the orphan
// and its lock are removed, or, when it was damaged, the orphan is kept
// as "<name>.bak" (Recuperacion::copiaDanada).
//
// Beside its lines the journal keeps each tape's latest adding-machine
// state, as an opaque text with the count of lines it went with, so that
// a tape brought back goes on adding where it was left; the tapes of a
// Recuperacion carry it (TiraDiario::EstadoVigente).

#include "AlmacenTiras.h"
#include "Modo.h"
#include "RegistroDiario.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class QLockFile;

namespace Diario {

// Why the journal stopped protecting the tapes; the message tells the user so.
enum class ClaseAvisoDiario {
    NoSeEscribe,       // datos: the file or folder, the system's cause
    CarpetaNoCreada,   // datos: the folder, the system's cause
    NoEsCarpeta,       // datos: the path that should be the folder
    DemasiadosDiarios, // datos: the folder, where every journal name is taken
};

class AvisoDiario : public Funcion::ErrorDe<AvisoDiario, ClaseAvisoDiario> {
public:
    explicit AvisoDiario(Clase clase, const QStringList &datos = {}) : ErrorDe(clase, datos) {}
    static QString Texto(Clase clase, const QStringList &datos);
};

// $XDG_STATE_HOME/Tallyra, or ~/.local/state/Tallyra when the variable is
// unset or not an absolute path.
QString CarpetaEstado();

// The journals in carpeta whose owner is gone, most recently written first.
// Only regular files count; a live instance's journal is never listed.
QStringList DiariosHuerfanos(const QString &carpeta);

// The size of the largest journal file in carpeta, 0 when there is none: a
// glance, with no lock taken, at how long a start's recovery may take.
qint64 TamanoMayorDiario(const QString &carpeta);

struct Recuperacion {
    bool hay = false;          // an orphan held tapes, or was damaged
    TirasDiario tiras;         // what it held, to put on the tapes
    bool cierreNormal = false; // it was closed normally with the tapes kept
    qint64 lineasNoLeidas = 0; // see LecturaDiario
    QString copiaDanada;       // where the damaged journal was kept, when damaged
    QStringList apartados;     // older orphans kept aside, not recovered
};

// What to tell the user after Abrir(), in Spanish; empty when there is
// nothing to tell (no orphan, or tapes kept on a normal close and restored).
QString MensajeRecuperacion(const Recuperacion &r);

class DiarioTiras : public QObject {
    Q_OBJECT
public:
    // Journal size that never calls for compaction, and how many times the
    // live tapes' size it may grow to.
    static constexpr qint64 TamanoMinimoCompactar = 64 * 1024;
    static constexpr int VecesTamanoVivo = 4;

    // Opens nothing yet: call Abrir(). tiras: the store whose tapes it keeps,
    // which must outlive it.
    DiarioTiras(const QString &carpeta, Tira::AlmacenTiras &tiras, QObject *parent = nullptr);
    // Leaves the journal behind as after a crash (only the lock is released),
    // so that the next start recovers it: call Cerrar() on a normal close.
    // Waits for the last flush.
    ~DiarioTiras() override;

    // Creates the folder when missing, takes a journal of its own and takes
    // over the newest orphan, if any, putting its tapes in the store. Call once.
    Recuperacion Abrir();
    // Changes of a tape, told once the store holds them; a row beyond the
    // tape is ignored.
    void LineasAnadidas(Tira::TipoTira tira, const QStringList &lineas);
    void AnotacionAnadida(Tira::TipoTira tira, const QString &texto);
    void TiraVaciada(Tira::TipoTira tira);
    void FilasReescritas(Tira::TipoTira tira, const QList<QPair<int, QString>> &filas);
    // A tape file of mode modo loaded: for a mode with a tape it replaces
    // that tape; anotaciones are indexes into lineas. Every mode is remembered.
    void TiraCargada(Modo modo, const QStringList &lineas, const QList<int> &anotaciones);
    // The machine's state for tape tira now, with the tape as the journal
    // holds it; written only when it or the tape's count of lines changed
    // since the last one. Call it between operations, never in the middle
    // of one: a state must describe the lines written before it.
    void EstadoAnotado(Tira::TipoTira tira, const QString &estado);
    // Where a close that keeps the tapes takes each tape's state from, so
    // that what they go on from is the machine as it closes, even when the
    // last operation's state had not been written yet.
    void EstadosDe(std::function<QString(Tira::TipoTira tira)> fuente) { fuenteEstados_ = std::move(fuente); }
    // Has what was appended flushed to the disk now, without waiting for it.
    void Sincronizar();
    // Normal close. conservar: the tapes are kept for the next start, which
    // restores them silently, flushed to the disk before it returns;
    // otherwise the journal and its lock are removed.
    void Cerrar(bool conservar);

    // Appending records (false when inactive or closed).
    bool Activo() const { return fd_ >= 0; }
    // Why the tapes are not protected, in Spanish; empty while all is well.
    QString Aviso() const { return aviso_ ? aviso_->Mensaje() : QString(); }
    // The same as a kind, for callers that decide by it; nothing while all is well.
    const std::optional<AvisoDiario> &Fallo() const { return aviso_; }
    QString Ruta() const { return ruta_; }
    // The tapes as a snapshot of the journal would hold them now: the
    // store's lines with the states and loaded mode written.
    TirasDiario Tiras() const;
    // The last state written for tape tira, and whether it was written with
    // the tape's present count of lines and no row rewritten since.
    QString EstadoEscrito(Tira::TipoTira tira) const { return estados_[Indice(tira)].texto; }
    bool EstadoAlDia(Tira::TipoTira tira) const { return estados_[Indice(tira)].lineas == almacen_.Cuenta(tira); }
    qint64 TamanoDiario() const { return tamanoDiario_; }

    // Longest time appended data waits before being flushed; 1 s by default.
    void PonerIntervaloSincronizacion(int ms) { temporizador_.setInterval(ms); }

protected:
    // The system calls, for tests to make them fail or count them. They
    // return what open(2), write(2) and fdatasync(2) return, errno set on
    // failure. SincronizarSistema is mostly called on the flushing thread.
    virtual int AbrirSistema(const char *ruta, int flags, int modo);
    virtual qint64 EscribirSistema(int fd, const char *datos, qint64 tamano);
    virtual int SincronizarSistema(int fd);
    // Ends the flushing thread after the flush asked for, if any. A subclass
    // that overrides SincronizarSistema calls it in its own destructor, so
    // that the thread never calls into a half-destroyed object.
    void DetenerSincronizacion();

private:
    bool Escribir(const Registro &registro);
    bool EscribirBytes(const QByteArray &bytes);
    void Anotar(const Registro &registro);
    bool Compactar(bool cierre);
    void Desactivar(ClaseAvisoDiario clase, const QStringList &datos);
    void CerrarDescriptor();
    void PonerDescriptor(int fd);
    bool SincronizarAhora();
    void PedirSincronizacion();
    void AtenderSincronizaciones();
    void RevisarSincronizacion();
    bool TomarDiarioPropio();
    int ProbarCerrojo(const QString &ruta);
    void TomarHuerfano(Recuperacion &r);

    QString carpeta_;
    QString ruta_;
    std::optional<AvisoDiario> aviso_;
    std::unique_ptr<QLockFile> cerrojo_;
    int fd_ = -1;
    bool cerrado_ = false;
    bool sinSincronizar_ = false;
    qint64 tamanoDiario_ = 0;
    qint64 tamanoTrasCompactar_ = 0;
    qint64 noCompactarHasta_ = 0;
    static size_t Indice(Tira::TipoTira tira) { return static_cast<size_t>(tira); }
    // Whether a value of the enumeration names one of the three tapes.
    static bool Valida(Tira::TipoTira tira) { return Indice(tira) < size_t(NumeroTiras); }
    bool Vacias() const;
    std::array<qint64, NumeroTiras> tamanoTira_{};
    Tira::AlmacenTiras &almacen_;
    struct Estado {
        QString texto;
        qsizetype lineas = -1; // the tape's lines when written; -1: none, or rows rewritten since
    };
    std::array<Estado, NumeroTiras> estados_;
    int modoCargado_ = -1;
    std::function<QString(Tira::TipoTira)> fuenteEstados_;
    QTimer temporizador_;

    // The flushing thread. It reads fd_ and flushes it holding
    // mutexDescriptor_; the owner's thread changes fd_ (close, compaction)
    // only holding it too, and reads it freely, being its only writer.
    std::thread hilo_;
    std::mutex mutexDescriptor_;
    std::mutex mutexPedidos_;
    std::condition_variable hayPedido_;
    bool pedido_ = false; // under mutexPedidos_
    bool parar_ = false;  // under mutexPedidos_
    // errno of the first flush that failed on the thread, 0 while none.
    std::atomic<int> errorSincronizacion_{0};
};

} // namespace Diario
