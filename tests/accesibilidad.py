#!/usr/bin/python3
"""The running program read through the accessibility bus, as a screen reader
reads it: no control without a name, a calculation, a day count and a NIF typed
with real keys and read back, check boxes toggled through the bus, the date
key announced as such, and nothing offered from under the Varios page.

    accesibilidad.py PID    (run by tests/accesibilidad.sh)
"""
import re
import subprocess
import sys

import pyatspi

from lector import (CONTROLES, accion, clic, esperar, estado, lineas, nodos, nombre, programa, pulsar, teclear,
                    texto, uno, xdotool)

PID = int(sys.argv[1])
fallos = []


def falla(texto):
    print("FALLO:", texto)
    fallos.append(texto)


def sin_nombre(raiz):
    malos = []
    for n in nodos(raiz):
        if n.getRole() in CONTROLES and not re.search(r"\w", n.name or ""):
            padre = n.parent
            # The parts of Qt's own composite controls carry their owner's name.
            if padre is not None and padre.getRole() in CONTROLES and re.search(r"\w", padre.name or ""):
                continue
            malos.append(f"{n.getRoleName()} '{n.name}' en '{padre.name if padre else ''}'")
    return malos


def main():
    app = esperar(lambda: programa(PID), 20)
    if not app:
        print("FALLO: el programa no apareció en el bus de accesibilidad")
        return 1
    # The main window is the application's only top-level object.
    marco = esperar(lambda: app.getChildAtIndex(0) if app.childCount else None)
    if not marco:
        print("FALLO: el bus no muestra la ventana principal")
        return 1
    salida = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(PID), "--name", r"Ver\."],
                            capture_output=True, text=True, timeout=20).stdout.split()
    if not salida:
        print("FALLO: no apareció la ventana en X")
        return 1
    ventana = salida[0]

    for m in sin_nombre(marco):
        falla(f"control sin nombre: {m}")

    # A calculation typed with the keys.
    teclear(ventana, "12+30+T")
    pantalla = uno(marco, description="Pantalla")
    if not pantalla:
        falla("no hay pantalla con la descripción 'Pantalla'")
    elif not esperar(lambda: "42" in nombre(pantalla)):
        falla(f"la pantalla dice '{nombre(pantalla)}' tras 12+30+T")
    tira = uno(marco, name="Tira de papel")
    if not tira:
        falla("no hay 'Tira de papel'")
    elif not esperar(lambda: any("42,00" in l for l in lineas(tira))):
        falla(f"la tira no tiene el total 42,00: {lineas(tira)}")
    else:
        print("tira:", lineas(tira))

    # Date mode; check boxes toggled through the bus reach the program.
    pulsar(ventana, "ctrl+Right")
    coef = esperar(lambda: (lambda n: n if n and estado(n, pyatspi.STATE_SHOWING) else None)(
        uno(marco, name="Coef", role=pyatspi.ROLE_CHECK_BOX)))
    campo_coef = uno(marco, name="Coeficiente")
    if not coef or not campo_coef:
        falla("el modo fechas no muestra 'Coef' y su campo 'Coeficiente'")
    else:
        antes = estado(campo_coef, pyatspi.STATE_ENABLED)
        print("acción sobre Coef:", accion(coef))
        if not esperar(lambda: estado(coef, pyatspi.STATE_CHECKED) and estado(campo_coef, pyatspi.STATE_ENABLED)):
            falla(f"Coef marcado por el bus no habilitó el coeficiente (antes: {antes})")
        accion(coef)
        if not esperar(lambda: not estado(coef, pyatspi.STATE_CHECKED) and not estado(campo_coef, pyatspi.STATE_ENABLED)):
            falla("Coef desmarcado por el bus dejó el coeficiente habilitado")
    # The "*" key is the date key here, and is announced as such.
    def teclas_llamadas(texto):
        return [n for n in nodos(marco) if n.getRole() in CONTROLES and nombre(n) == texto
                and estado(n, pyatspi.STATE_SHOWING)]
    if not esperar(lambda: teclas_llamadas("Tecla de fecha")):
        falla("en el modo fechas la tecla '*' no se anuncia como 'Tecla de fecha'")
    if teclas_llamadas("Por"):
        falla("en el modo fechas sigue habiendo una tecla 'Por'")
    mascara = uno(marco, name="Máscara fecha", role=pyatspi.ROLE_CHECK_BOX)
    if mascara and estado(mascara, pyatspi.STATE_CHECKED):
        accion(mascara)
        if not esperar(lambda: not estado(mascara, pyatspi.STATE_CHECKED)):
            falla("'Máscara fecha' no se desmarcó por el bus")

    # A day count typed with the keys: both days included by default.
    teclear(ventana, "01/01/2024*31/01/2024*")
    pantalla1 = uno(marco, description="Pantalla de fechas")
    tira1 = uno(marco, name="Tira de papel de fechas")
    if not pantalla1 or not tira1:
        falla("el modo fechas no tiene 'Pantalla de fechas' o 'Tira de papel de fechas'")
    else:
        if not esperar(lambda: re.search(r"\b31\b", nombre(pantalla1))):
            falla(f"la pantalla de fechas dice '{nombre(pantalla1)}' tras contar enero de 2024")
        t = esperar(lambda: (lambda ls: ls if any("31/01/2024" in l for l in ls) else None)(lineas(tira1)))
        if not t:
            falla(f"la tira de fechas no tiene 31/01/2024: {lineas(tira1)}")
        else:
            print("tira de fechas:", t)

    # The Varios page: a DNI typed into its field gives the NIF letter.
    pulsar(ventana, "ctrl+Right")
    pulsar(ventana, "ctrl+Right")
    dni = esperar(lambda: (lambda n: n if n and estado(n, pyatspi.STATE_SHOWING) else None)(
        uno(marco, name="NIF/NIE")))
    letra = uno(marco, name="letra nif")
    if not dni or not letra:
        campos = [n.name for n in nodos(marco) if n.getRole() == pyatspi.ROLE_TEXT and estado(n, pyatspi.STATE_SHOWING)]
        falla(f"la página Varios no muestra los campos 'NIF/NIE' y 'letra nif': {campos}")
    else:
        clic(dni)
        esperar(lambda: estado(dni, pyatspi.STATE_FOCUSED), 5)
        xdotool("type", "--delay", "60", "12345678")
        if not esperar(lambda: texto(letra) == "Z"):
            falla(f"la letra del NIF de 12345678 es '{texto(letra)}', no 'Z'")
    for m in sin_nombre(marco):
        falla(f"control sin nombre en Varios: {m}")
    # The page lies over the keypad, tapes and tools: none of them is offered.
    tapados = [n.name for n in nodos(marco)
               if n.getRole() in CONTROLES and nombre(n) in ("Guardar", "Abrir", "Acerca de...", "Totaliza")
               and estado(n, pyatspi.STATE_SHOWING)]
    if tapados:
        falla(f"la página Varios deja a la vista del lector controles tapados: {tapados}")

    pulsar(ventana, "F12")
    if fallos:
        return 1
    print("OK")
    return 0


if __name__ == "__main__":
    sys.exit(main())
