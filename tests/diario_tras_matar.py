#!/usr/bin/python3
"""The tapes outlive a kill -9 of the real program: lines typed with real keys
on the three tapes (a sum, a product, an annotation, a day count, a time
difference, and on each tape a sum left open) are read through the
accessibility bus, the program is killed, and the next start must say it
recovered them and show the same lines; the open sums go on where they were
left (10 + 20 +, then 5 + T, totals 35 with a count of 3). A second kill
right after typing must lose nothing that was on screen, and a normal close
must leave no journal behind.

    diario_tras_matar.py PATH/TO/tallyra    (run by tests/diario_tras_matar.sh)
"""
import glob
import os
import re
import signal
import subprocess
import sys

import pyatspi

from lector import clic, esperar, estado, lineas, nodos, nombre, programa, pulsar, teclear, uno, ventana_x, visible, xdotool

PROG = sys.argv[1]
CARPETA = os.path.join(os.environ["XDG_STATE_HOME"], "Tallyra")
SALIDA = os.path.join(os.environ["HOME"], "salida.log")
TIRAS = ("Tira de papel", "Tira de papel de fechas", "Tira de papel de tiempo")
RECUPERADAS = "Se han recuperado las tiras de la sesión anterior, que no se cerró correctamente."
# A kill in the middle of a record's write may leave its tail unread; that
# record never reached the screen, so the variant is as good as the plain one.
DANADO = re.compile(r" No se (ha|han) podido leer \d+ líneas? del final\.( El diario dañado se guarda en .+\.)?$")


class Fallo(Exception):
    pass


procesos = []


class Sesion:
    """One run of the program, found on the bus and on the X server."""

    def __init__(self):
        self.proceso = subprocess.Popen([PROG], stdout=open(SALIDA, "a"), stderr=subprocess.STDOUT)
        procesos.append(self.proceso)
        self.app = esperar(lambda: programa(self.proceso.pid), 30)
        if not self.app:
            raise Fallo("el programa no apareció en el bus de accesibilidad")
        self.ventana = ventana_x(self.proceso.pid, segundos=30)
        if not self.ventana:
            raise Fallo("no apareció la ventana en X")
        # The main window is the top-level object titled with the version; a
        # message box is another one.
        self.marco = esperar(lambda: next((c for c in (self.app.getChildAtIndex(i) for i in range(self.app.childCount))
                                           if c is not None and "Ver." in c.name), None), 20)
        if not self.marco:
            raise Fallo("el bus no muestra la ventana principal")

    def tira(self, cual):
        t = esperar(lambda: uno(self.marco, name=cual), 10)
        if not t:
            raise Fallo(f"no hay '{cual}'")
        return t

    def tiras(self):
        return {cual: lineas(self.tira(cual)) for cual in TIRAS}

    def esperar_linea(self, cual, patron, segundos=20):
        """The tape once one of its lines matches patron."""
        t = self.tira(cual)
        r = esperar(lambda: (lambda ls: ls if any(re.search(patron, l) for l in ls) else None)(lineas(t)), segundos)
        if not r:
            raise Fallo(f"'{cual}' no llegó a tener una línea como /{patron}/: {lineas(t)}")
        return r

    def sin_mascara(self):
        """'Máscara fecha' off, so that numbers of days can be typed (a
        setting the kill does not keep)."""
        mascara = uno(self.marco, name="Máscara fecha", role=pyatspi.ROLE_CHECK_BOX)
        if mascara and estado(mascara, pyatspi.STATE_CHECKED):
            clic(mascara)
            if not esperar(lambda: not estado(mascara, pyatspi.STATE_CHECKED)):
                raise Fallo("'Máscara fecha' no se desmarcó")

    def sigue(self, cual, teclas, total):
        """Types teclas on the tape cual, which must close a sum whose total
        line matches total followed by a count of 3."""
        self.modo(cual)
        if cual == TIRAS[1]:
            self.sin_mascara()
        xdotool("windowfocus", "--sync", self.ventana)
        teclear(self.ventana, teclas)
        ls = self.esperar_linea(cual, total)
        i = max(k for k, l in enumerate(ls) if re.search(total, l))
        cuenta = next((l for l in ls[i + 1:] if l.strip()), None)
        if cuenta is None or cuenta.strip() != "CNT: 3":
            raise Fallo(f"'{cual}': tras el total no viene 'CNT: 3' sino {ls[i + 1:]}")
        print(f"{cual}: sigue sumando, {ls[i].strip()} y {cuenta.strip()}")

    def modo(self, cual):
        """Switches with the keys until the tape cual is on screen."""
        for tecla in ["ctrl+Right"] * 5 + ["ctrl+Left"] * 5:
            if esperar(lambda: visible(uno(self.marco, name=cual)), 2):
                return
            pulsar(self.ventana, tecla)
        raise Fallo(f"ningún modo muestra '{cual}'")

    def matar(self):
        self.proceso.send_signal(signal.SIGKILL)
        self.proceso.wait(30)

    def mensaje(self):
        """The text of the message box over the window, once it shows, and its window."""
        def buscar():
            for i in range(self.app.childCount):
                c = self.app.getChildAtIndex(i)
                if c is not None and c.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT):
                    textos = [nombre(n) for n in nodos(c) if n.getRole() == pyatspi.ROLE_LABEL and nombre(n)]
                    if textos:
                        return c, textos
            return None
        r = esperar(buscar, 30)
        if not r:
            raise Fallo("no apareció ningún mensaje al arrancar tras matar el programa")
        return r


def anotar(s, texto):
    """An annotation typed into the strip under the tape, and Enter."""
    campo = esperar(lambda: visible(uno(s.marco, name="Anotaciones", role=pyatspi.ROLE_TEXT)), 10)
    if not campo:
        campos = [n.name for n in nodos(s.marco) if n.getRole() == pyatspi.ROLE_TEXT]
        raise Fallo(f"no hay campo 'Anotaciones' a la vista: {campos}")
    clic(campo)
    if not esperar(lambda: estado(campo, pyatspi.STATE_FOCUSED), 10):
        raise Fallo("el campo de anotaciones no tomó el foco con el clic")
    xdotool("type", "--delay", "60", texto)
    xdotool("key", "--clearmodifiers", "Return")


def recuperar(antes, prefijo):
    """A new start after the kill: the message, then the tapes compared with antes.
    prefijo: the tapes may hold more than antes (keys handled after the last
    read), never less and never other lines."""
    s = Sesion()
    dialogo, textos = s.mensaje()
    mensaje = max(textos, key=len)
    print("mensaje:", mensaje)
    if not mensaje.startswith(RECUPERADAS) or not (mensaje == RECUPERADAS or DANADO.fullmatch(mensaje[len(RECUPERADAS):])):
        raise Fallo(f"el mensaje tras la caída dice '{mensaje}'")
    boton = esperar(lambda: visible(uno(dialogo, role=pyatspi.ROLE_PUSH_BUTTON)), 10)
    if not boton:
        raise Fallo("el mensaje no tiene botón para cerrarlo")
    clic(boton)
    if not esperar(lambda: not any(s.app.getChildAtIndex(i).getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)
                                   for i in range(s.app.childCount)), 20):
        raise Fallo("el mensaje no se cerró con su botón")
    despues = s.tiras()
    for cual in TIRAS:
        a, d = antes[cual], despues[cual]
        comparar = d[:len(a)] if prefijo else d
        if comparar != a:
            for i in range(max(len(a), len(comparar))):
                la = a[i] if i < len(a) else "(nada)"
                ld = comparar[i] if i < len(comparar) else "(nada)"
                if la != ld:
                    print(f"  {cual} línea {i + 1}: antes '{la}', después '{ld}'")
            raise Fallo(f"'{cual}' no volvió como estaba: antes {a}, después {d}")
        print(f"{cual}: {len(a)} líneas de antes de matar, {len(d)} tras arrancar")
    return s


def main():
    s = Sesion()
    # Calculator: a sum with its total, a product, an annotation.
    s.modo(TIRAS[0])
    teclear(s.ventana, "12+30+T")
    s.esperar_linea(TIRAS[0], r"42,00")
    teclear(s.ventana, "5x3=")
    s.esperar_linea(TIRAS[0], r"15,00")
    anotar(s, "Caja del lunes")
    s.esperar_linea(TIRAS[0], r"Caja del lunes")
    # A sum left open, to go on with after the kill.
    xdotool("windowfocus", "--sync", s.ventana)
    teclear(s.ventana, "10+20+")
    s.esperar_linea(TIRAS[0], r"^\s*20,00 \+$")
    # Dates: a day count, both days included.
    pulsar(s.ventana, "ctrl+Right")
    s.modo(TIRAS[1])
    s.sin_mascara()
    teclear(s.ventana, "01/01/2024")
    pulsar(s.ventana, "Return")
    teclear(s.ventana, "31/01/2024")
    pulsar(s.ventana, "Return")
    s.esperar_linea(TIRAS[1], r"\b31\b(?!/)")
    anotar(s, "Enero")
    s.esperar_linea(TIRAS[1], r"Enero")
    xdotool("windowfocus", "--sync", s.ventana)
    teclear(s.ventana, "10+20+")
    s.esperar_linea(TIRAS[1], r"^\s*20 \+$")
    # Time: from nine to half past five, typed as digits (the colons come by themselves).
    pulsar(s.ventana, "ctrl+Right")
    s.modo(TIRAS[2])
    teclear(s.ventana, "090000")
    pulsar(s.ventana, "Return")
    teclear(s.ventana, "173000")
    pulsar(s.ventana, "Return")
    s.esperar_linea(TIRAS[2], r"08:30:00")
    teclear(s.ventana, "0100+0200+")
    s.esperar_linea(TIRAS[2], r"^\s*02:00:00 \+$")
    antes = s.tiras()
    for cual in TIRAS:
        print(f"{cual}: {antes[cual]}")
    s.matar()
    if not glob.glob(os.path.join(CARPETA, "tiras-*.diario")):
        raise Fallo(f"no quedó ningún diario en {CARPETA} tras matar el programa")

    s = recuperar(antes, prefijo=False)

    # The open sums go on as if nothing had happened.
    s.sigue(TIRAS[0], "5+T", r"^\s*35,00 T$")
    s.sigue(TIRAS[1], "5+T", r"^\s*35 T$")
    s.sigue(TIRAS[2], "0030+T", r"^\s*3h 30m 00s\s+T$")

    # Keys typed and the program killed at once: whatever was on screen by then is back.
    s.modo(TIRAS[0])
    xdotool("windowfocus", "--sync", s.ventana)
    xdotool("type", "--delay", "5", "7+8+T100-1=2x3=")
    antes = s.tiras()
    s.matar()
    print("en pantalla al matar:", antes[TIRAS[0]])
    s = recuperar(antes, prefijo=True)

    # A normal close leaves no journal, as the tapes are not kept by default.
    pulsar(s.ventana, "F12")
    try:
        rc = s.proceso.wait(30)
    except subprocess.TimeoutExpired:
        raise Fallo("F12 no cerró el programa")
    if rc != 0:
        raise Fallo(f"el programa salió con {rc} al cerrarlo con F12")
    quedan = sorted(os.path.basename(f) for f in glob.glob(os.path.join(CARPETA, "tiras-*")))
    if quedan:
        raise Fallo(f"tras cerrar normalmente quedan en {CARPETA}: {quedan}")
    return 0


def ejecutar():
    try:
        rc = main()
    except Fallo as f:
        print("FALLO:", f)
        rc = 1
    finally:
        for p in procesos:
            if p.poll() is None:
                p.kill()
                p.wait(30)
    if rc == 0:
        print("OK")
    return rc


if __name__ == "__main__":
    sys.exit(ejecutar())
