// Keystroke-to-screen latency of a program, seen from outside it: starts the
// program, waits for its window to show and then to sit still, gives it the
// keyboard focus, and types keys into it with XTEST at a steady pace. For
// each key it sleeps on the display until the window's next DAMAGE event,
// the first moment anything of the key's answer reaches the screen.
//
//   bench_latencia [-n KEYS] [-i MS] [-t TEXT] [-o FILE] PROGRAM [ARGS...]
//
//   -n  keys to type (500); TEXT is repeated until there are that many
//   -i  milliseconds from one key to the next (40)
//   -t  the keys: digits, "+", "-", "," and letters (default "125+340+78+S9+T")
//   -o  every latency in microseconds, one a line, into FILE
//
// Prints "<keys> <median us> <p99 us> <max us> <keys with no repaint>
// <repaints per second while idle>". The last figure is what the window
// repaints on its own (a blinking caret, a clock): with it above zero, part
// of the keys may have been timed to a repaint they did not cause.

#include "Reloj.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

void Terminar(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 40; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(50 * 1000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

struct Pantalla {
    xcb_connection_t *x = nullptr;
    xcb_window_t raiz = 0;
    uint8_t eventoDano = 0;
    xcb_window_t ventana = 0;
    xcb_damage_damage_t dano = 0;
    pid_t pid = -1;

    // Sleeps on the display until an event arrives or hasta (a time from
    // AhoraUs) has passed. Returns the time a DAMAGE event of the window
    // arrived, -1 when none did.
    long long Esperar(long long hasta, bool *mapeada = nullptr)
    {
        pollfd pf{xcb_get_file_descriptor(x), POLLIN, 0};
        long long visto = -1;
        for (;;) {
            while (xcb_generic_event_t *ev = xcb_poll_for_event(x)) {
                const uint8_t tipo = ev->response_type & 0x7f;
                if (tipo == eventoDano + XCB_DAMAGE_NOTIFY) {
                    if (reinterpret_cast<xcb_damage_notify_event_t *>(ev)->drawable == ventana && visto < 0)
                        visto = AhoraUs();
                } else if (tipo == XCB_MAP_NOTIFY && mapeada && !*mapeada) {
                    auto *m = reinterpret_cast<xcb_map_notify_event_t *>(ev);
                    // Top-level windows only: menus and tooltips set override-redirect.
                    if (!m->override_redirect) {
                        ventana = m->window;
                        *mapeada = true;
                    }
                }
                std::free(ev);
            }
            if (visto >= 0 || (mapeada && *mapeada) || xcb_connection_has_error(x))
                return visto;
            const long long falta = hasta - AhoraUs();
            if (falta <= 0)
                return -1;
            poll(&pf, 1, int(std::min<long long>(falta / 1000 + 1, 50)));
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                std::fprintf(stderr, "el programa terminó antes de tiempo\n");
                std::exit(1);
            }
        }
    }

    // Clears what the window has repainted so far, so that the next paint
    // sends a new event.
    void Olvidar()
    {
        xcb_damage_subtract(x, dano, XCB_NONE, XCB_NONE);
        xcb_flush(x);
    }
};

// The keycode that types keysym without any modifier; 0 when the keyboard
// has none.
xcb_keycode_t CodigoDe(xcb_connection_t *x, xcb_keysym_t keysym)
{
    const xcb_setup_t *s = xcb_get_setup(x);
    const int n = s->max_keycode - s->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t *r =
        xcb_get_keyboard_mapping_reply(x, xcb_get_keyboard_mapping(x, s->min_keycode, n), nullptr);
    if (!r)
        return 0;
    const xcb_keysym_t *simbolos = xcb_get_keyboard_mapping_keysyms(r);
    xcb_keycode_t codigo = 0;
    for (int k = 0; k < n && !codigo; ++k)
        if (simbolos[k * r->keysyms_per_keycode] == keysym)
            codigo = xcb_keycode_t(s->min_keycode + k);
    std::free(r);
    return codigo;
}

// The keysym that types c unshifted: the keypad's for the operators, the
// lower-case letter for a letter (the programs read letter keys either way).
xcb_keysym_t SimboloDe(char c)
{
    switch (c) {
    case '+': return 0xffab; // KP_Add
    case '-': return 0xffad; // KP_Subtract
    case '*': return 0xffaa; // KP_Multiply
    case '/': return 0xffaf; // KP_Divide
    case ',': return 0x2c;
    default: break;
    }
    if (c >= 'A' && c <= 'Z')
        c = char(c - 'A' + 'a');
    return xcb_keysym_t(static_cast<unsigned char>(c));
}

long long Percentil(const std::vector<long long> &ordenados, double p)
{
    if (ordenados.empty())
        return 0;
    size_t i = size_t(p * double(ordenados.size()) + 0.999999);
    i = std::clamp<size_t>(i, 1, ordenados.size());
    return ordenados[i - 1];
}

} // namespace

int main(int argc, char *argv[])
{
    int teclas = 500;
    int intervaloMs = 40;
    std::string texto = "125+340+78+S9+T";
    const char *volcado = nullptr;
    int opt;
    while ((opt = getopt(argc, argv, "+n:i:t:o:")) != -1) {
        switch (opt) {
        case 'n': teclas = std::max(1, std::atoi(optarg)); break;
        case 'i': intervaloMs = std::max(1, std::atoi(optarg)); break;
        case 't': texto = optarg; break;
        case 'o': volcado = optarg; break;
        default:
            std::fprintf(stderr, "uso: %s [-n teclas] [-i ms] [-t texto] [-o archivo] programa [argumentos...]\n",
                         argv[0]);
            return 2;
        }
    }
    if (optind >= argc || texto.empty()) {
        std::fprintf(stderr, "uso: %s [-n teclas] [-i ms] [-t texto] [-o archivo] programa [argumentos...]\n", argv[0]);
        return 2;
    }

    Pantalla p;
    p.x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(p.x)) {
        std::fprintf(stderr, "no se puede abrir la pantalla\n");
        return 2;
    }
    const xcb_query_extension_reply_t *xtest = xcb_get_extension_data(p.x, &xcb_test_id);
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(p.x, &xcb_damage_id);
    if (!xtest || !xtest->present || !damage || !damage->present) {
        std::fprintf(stderr, "el servidor no tiene las extensiones XTEST y DAMAGE\n");
        return 2;
    }
    p.eventoDano = damage->first_event;
    std::free(xcb_damage_query_version_reply(p.x, xcb_damage_query_version(p.x, 1, 1), nullptr));

    std::vector<xcb_keycode_t> codigos;
    for (char c : texto) {
        const xcb_keycode_t k = CodigoDe(p.x, SimboloDe(c));
        if (!k) {
            std::fprintf(stderr, "el teclado no tiene tecla para '%c'\n", c);
            return 2;
        }
        codigos.push_back(k);
    }

    xcb_screen_t *pantalla = xcb_setup_roots_iterator(xcb_get_setup(p.x)).data;
    p.raiz = pantalla->root;
    const uint32_t mascara = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (xcb_generic_error_t *e = xcb_request_check(
            p.x, xcb_change_window_attributes_checked(p.x, p.raiz, XCB_CW_EVENT_MASK, &mascara))) {
        std::fprintf(stderr, "no se pueden observar las ventanas (error %d)\n", e->error_code);
        return 2;
    }

    p.pid = fork();
    if (p.pid < 0) {
        std::perror("fork");
        return 2;
    }
    if (p.pid == 0) {
        execvp(argv[optind], argv + optind);
        std::fprintf(stderr, "no se puede ejecutar %s: %s\n", argv[optind], std::strerror(errno));
        _exit(127);
    }

    bool mapeada = false;
    p.Esperar(AhoraUs() + 60 * 1000000LL, &mapeada);
    if (!mapeada) {
        std::fprintf(stderr, "%s: sin ventana en 60 s\n", argv[optind]);
        Terminar(p.pid);
        return 1;
    }
    p.dano = xcb_generate_id(p.x);
    xcb_damage_create(p.x, p.dano, p.ventana, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    xcb_set_input_focus(p.x, XCB_INPUT_FOCUS_POINTER_ROOT, p.ventana, XCB_CURRENT_TIME);
    xcb_flush(p.x);

    // Still: a whole second without a repaint, within half a minute.
    const long long limiteQuieta = AhoraUs() + 30 * 1000000LL;
    long long ultimo = AhoraUs();
    while (AhoraUs() - ultimo < 1000000 && AhoraUs() < limiteQuieta) {
        p.Olvidar();
        if (p.Esperar(ultimo + 1000000) >= 0)
            ultimo = AhoraUs();
    }
    // What it repaints by itself over two quiet seconds.
    int espontaneos = 0;
    const long long finQuieta = AhoraUs() + 2000000;
    while (AhoraUs() < finQuieta) {
        p.Olvidar();
        if (p.Esperar(finQuieta) >= 0)
            ++espontaneos;
    }

    std::vector<long long> latencias;
    int sinRepintado = 0;
    const long long intervalo = intervaloMs * 1000LL;
    long long siguiente = AhoraUs();
    for (int i = 0; i < teclas; ++i) {
        const xcb_keycode_t k = codigos[size_t(i) % codigos.size()];
        while (AhoraUs() < siguiente)
            p.Esperar(siguiente);
        p.Olvidar();
        const long long t0 = AhoraUs();
        xcb_test_fake_input(p.x, XCB_KEY_PRESS, k, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(p.x, XCB_KEY_RELEASE, k, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(p.x);
        // A key that repaints nothing within a second is counted apart.
        const long long t1 = p.Esperar(t0 + 1000000);
        if (t1 < 0)
            ++sinRepintado;
        else
            latencias.push_back(t1 - t0);
        siguiente = std::max(t0 + intervalo, AhoraUs());
    }

    Terminar(p.pid);
    xcb_disconnect(p.x);

    if (volcado) {
        if (FILE *f = std::fopen(volcado, "w")) {
            for (long long l : latencias)
                std::fprintf(f, "%lld\n", l);
            std::fclose(f);
        }
    }
    std::sort(latencias.begin(), latencias.end());
    std::printf("%d %lld %lld %lld %d %.1f\n", teclas, Percentil(latencias, 0.5), Percentil(latencias, 0.99),
                latencias.empty() ? 0 : latencias.back(), sinRepintado, espontaneos / 2.0);
    return 0;
}
