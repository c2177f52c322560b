"""What the scripts that drive the real program share: the program and its
controls found through the accessibility bus as a screen reader finds them,
and real keys and clicks sent with xdotool.

    import lector    (from tests/accesibilidad.py and its kin)
"""
import subprocess
import time

import pyatspi

CONTROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_SLIDER, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_TABLE, pyatspi.ROLE_DATE_EDITOR,
}


def esperar(condicion, segundos=10.0):
    """The first true answer of condicion within the time, or None."""
    fin = time.time() + segundos
    while time.time() < fin:
        try:
            r = condicion()
            if r:
                return r
        except Exception:  # an object gone while the window changes
            pass
        time.sleep(0.2)
    return None


def programa(pid):
    """The application pid shows on the accessibility bus, or None."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def nodos(raiz):
    pila = [raiz]
    while pila:
        n = pila.pop()
        yield n
        for i in range(n.childCount):
            c = n.getChildAtIndex(i)
            if c is not None:
                pila.append(c)


def estado(n, s):
    n.clearCache()
    return n.getState().contains(s)


def uno(raiz, **como):
    """The one object whose name, description or role are as given."""
    for n in nodos(raiz):
        if all(getattr(n, k) == v if k != "role" else n.getRole() == v for k, v in como.items()):
            return n
    return None


def visible(n):
    """n when it is on screen, else None (for esperar)."""
    return n if n is not None and estado(n, pyatspi.STATE_SHOWING) else None


def nombre(n):
    n.clearCache()
    return n.name


def lineas(lista):
    lista.clearCache()
    return [lista.getChildAtIndex(i).name for i in range(lista.childCount)]


def texto(campo):
    campo.clearCache()
    t = campo.queryText()
    return t.getText(0, t.characterCount)


def accion(n):
    """The screen reader's first action on n (Toggle or Press)."""
    a = n.queryAction()
    nombres = [a.getName(i) for i in range(a.nActions)]
    if not nombres:
        raise AssertionError(f"'{n.name}' no ofrece acciones")
    a.doAction(0)
    return nombres[0]


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=False, capture_output=True, text=True, timeout=20).stdout


def ventana_x(pid, titulo=r"Ver\.", segundos=20.0):
    """The X window of pid whose title matches titulo, once it shows, or None."""
    def buscar():
        salida = xdotool("search", "--onlyvisible", "--pid", str(pid), "--name", titulo).split()
        return salida[0] if salida else None
    return esperar(buscar, segundos)


def teclear(ventana, teclas):
    xdotool("windowfocus", "--sync", ventana)
    xdotool("type", "--delay", "60", teclas)


def pulsar(ventana, tecla):
    xdotool("windowfocus", "--sync", ventana)
    xdotool("key", "--clearmodifiers", tecla)


def clic(n):
    """A real mouse click in the middle of n, where the bus says n is."""
    c = n.queryComponent()
    x, y, an, al = c.getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", "--sync", str(x + an // 2), str(y + al // 2), "click", "1")
