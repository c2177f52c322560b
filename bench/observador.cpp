// Starts a program and reports how long its first window took to appear on
// the display, and the program's resident memory half a second later:
//
//   bench_observador PROGRAM [ARGS...]
//
// prints "<microseconds to the window> <VmRSS kB> <microseconds to its first
// picture>", the last -1 where the display's DAMAGE extension or its
// binding is missing.
//
// It sleeps on the display's events instead of polling for the window, so it
// takes no processor time from the program it measures (a polling observer
// on a two-core machine competes with any second thread the program uses).
// Timing runs from just before the fork to the window's MapNotify, and to
// the first drawing into that window: a window may be mapped before it is
// whole, and the second figure shows what that costs the user.

#include "Reloj.h"

#include <xcb/xcb.h>
#ifdef TALLYRA_CON_DAMAGE
#include <xcb/damage.h>
#endif

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long RssKb(pid_t pid)
{
    char ruta[64];
    std::snprintf(ruta, sizeof ruta, "/proc/%d/status", int(pid));
    FILE *f = std::fopen(ruta, "r");
    if (!f)
        return -1;
    char linea[256];
    long kb = -1;
    while (std::fgets(linea, sizeof linea, f))
        if (std::sscanf(linea, "VmRSS: %ld", &kb) == 1)
            break;
    std::fclose(f);
    return kb;
}

int Terminar(pid_t pid)
{
    kill(pid, SIGTERM);
    int estado = 0;
    waitpid(pid, &estado, 0);
    return estado;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "uso: %s programa [argumentos...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "no se puede abrir la pantalla\n");
        return 2;
    }
    xcb_screen_t *pantalla = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mascara = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so the server has applied it before the program can map anything.
    if (xcb_generic_error_t *e = xcb_request_check(
            x, xcb_change_window_attributes_checked(x, pantalla->root, XCB_CW_EVENT_MASK, &mascara))) {
        std::fprintf(stderr, "no se pueden observar las ventanas (error %d)\n", e->error_code);
        return 2;
    }

    const long long t0 = AhoraUs();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        return 2;
    }
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        std::fprintf(stderr, "no se puede ejecutar %s: %s\n", argv[1], std::strerror(errno));
        _exit(127);
    }

    long long t1 = -1;
    long long t2 = -1;
    // Only read when DAMAGE is there to watch it.
    [[maybe_unused]] xcb_window_t ventana = 0;
#ifdef TALLYRA_CON_DAMAGE
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(x, &xcb_damage_id);
    const bool conDano = damage && damage->present;
    if (conDano)
        std::free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
#else
    const bool conDano = false;
#endif
    const long long limite = t0 + 20 * 1000000LL;
    pollfd pf{xcb_get_file_descriptor(x), POLLIN, 0};
    // With DAMAGE, until the first picture; half a second is the most any
    // program here takes from its map to it.
    while (t1 < 0 || (conDano && t2 < 0 && AhoraUs() < t1 + 500000)) {
        while (xcb_generic_event_t *ev = xcb_poll_for_event(x)) {
            const uint8_t tipo = ev->response_type & 0x7f;
            // Top-level windows only: menus and tooltips set override-redirect.
            if (tipo == XCB_MAP_NOTIFY && !reinterpret_cast<xcb_map_notify_event_t *>(ev)->override_redirect
                && t1 < 0) {
                t1 = AhoraUs();
                ventana = reinterpret_cast<xcb_map_notify_event_t *>(ev)->window;
            }
#ifdef TALLYRA_CON_DAMAGE
            // Every top-level is watched from its creation, before it can be
            // drawn into; only the one mapped first counts.
            if (conDano && tipo == XCB_CREATE_NOTIFY
                && !reinterpret_cast<xcb_create_notify_event_t *>(ev)->override_redirect) {
                xcb_damage_create(x, xcb_generate_id(x), reinterpret_cast<xcb_create_notify_event_t *>(ev)->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(x);
            }
            if (conDano && tipo == damage->first_event + XCB_DAMAGE_NOTIFY && t1 >= 0 && t2 < 0
                && reinterpret_cast<xcb_damage_notify_event_t *>(ev)->drawable == ventana)
                t2 = AhoraUs();
#endif
            std::free(ev);
        }
        if (t1 >= 0 && (!conDano || t2 >= 0))
            break;
        int estado = 0;
        if (waitpid(pid, &estado, WNOHANG) == pid) {
            std::fprintf(stderr, "%s terminó sin mostrar ventana (estado %d)\n", argv[1], estado);
            return 1;
        }
        if (AhoraUs() > limite || xcb_connection_has_error(x)) {
            std::fprintf(stderr, "%s: sin ventana en 20 s\n", argv[1]);
            Terminar(pid);
            return 1;
        }
        // Wakes for the display's events, and every 50 ms to see whether the program died.
        poll(&pf, 1, 50);
    }

    usleep(500 * 1000);
    const long rss = RssKb(pid);
    Terminar(pid);
    xcb_disconnect(x);
    std::printf("%lld %ld %lld\n", t1 - t0, rss, t2 < 0 ? -1 : t2 - t0);
    return 0;
}
