"""What a user does to KIRO from outside its process: finds controls through the accessibility
bus, presses them with real X input events and looks at the screen."""

import os
import subprocess
import time

import pyatspi

ESPERA_PADRAO = 30.0


class FalhaPasso(AssertionError):
    pass


class NaoVisto(FalhaPasso):
    """What a step waited for did not show up in time."""


def _estados(acc):
    try:
        return acc.getState()
    except Exception:
        return None


def visivel(acc):
    s = _estados(acc)
    return s is not None and s.contains(pyatspi.STATE_SHOWING)


def habilitado(acc):
    s = _estados(acc)
    return s is not None and s.contains(pyatspi.STATE_ENABLED)


# Qt gives the extents in the points its windows are laid out in, not in the screen's pixels that
# the input events take: on a scaled screen they are multiplied by the scale (see medir_escala).
ESCALA_PONTOS = 1.0


def extensao(acc):
    e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    f = ESCALA_PONTOS
    if f == 1.0:
        return e.x, e.y, e.width, e.height
    return round(e.x * f), round(e.y * f), round(e.width * f), round(e.height * f)


def medir_escala(janela, largura_tela):
    """Sets the scale from a window known to span the screen: its width in points against the
    screen's in pixels."""
    global ESCALA_PONTOS
    e = janela.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    ESCALA_PONTOS = largura_tela / e.width if e.width > 0 else 1.0
    return ESCALA_PONTOS


def descendentes(acc, profundidade=40):
    """Every accessible below acc, depth first; dead or vanished nodes are skipped."""
    pilha = [(acc, 0)]
    while pilha:
        a, d = pilha.pop()
        if a is None:
            continue
        yield a
        if d >= profundidade:
            continue
        try:
            filhos = [a.getChildAtIndex(i) for i in range(a.childCount)]
        except Exception:
            continue
        pilha.extend((f, d + 1) for f in reversed(filhos))


class Usuario:
    def __init__(self, pasta_saida, pid):
        self.pasta_saida = pasta_saida
        self.pid = pid
        self.passo = 0
        self.passos = []

    # ---- finding what is on screen

    def aplicacao(self):
        """The program's entry on the accessibility bus. The short-lived Qt application that reads
        the screen before the program's own one may have left an entry of the same process: the
        one with windows is the program."""
        desk = pyatspi.Registry.getDesktop(0)
        achados = []
        for i in range(desk.childCount):
            app = desk.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == self.pid:
                    achados.append(app)
            except Exception:
                continue
        for app in reversed(achados):
            try:
                if app.childCount > 0:
                    return app
            except Exception:
                continue
        return achados[-1] if achados else None

    def todos(self, papel=None, nome=None, so_visiveis=True):
        app = self.aplicacao()
        if app is None:
            return []
        achados = []
        for a in descendentes(app):
            try:
                if papel is not None and a.getRoleName() != papel:
                    continue
                # captions may be shown in capitals: compare as a user reads them
                if nome is not None and (a.name or "").casefold() != nome.casefold():
                    continue
            except Exception:
                continue
            if so_visiveis and not visivel(a):
                continue
            achados.append(a)
        return achados

    def celulas(self, janela):
        """The grid cells shown inside a window, in reading order."""
        x, y, w, h = extensao(janela)
        achadas = []
        for c in self.todos("table cell"):
            try:
                cx, cy, cw, ch = extensao(c)
            except Exception:
                continue
            if x <= cx < x + w and y <= cy < y + h and cw > 0:
                achadas.append((cy, cx, c))
        achadas.sort(key=lambda t: (t[0], t[1]))
        return [c for _, _, c in achadas]

    def esperar(self, condicao, descricao, espera=ESPERA_PADRAO):
        fim = time.monotonic() + espera
        while True:
            try:
                r = condicao()
            except Exception:
                r = None
            if r:
                return r
            if time.monotonic() > fim:
                raise NaoVisto("not seen within %.0f s: %s" % (espera, descricao))
            time.sleep(0.2)

    def achar(self, papel, nome, espera=ESPERA_PADRAO):
        return self.esperar(lambda: (self.todos(papel, nome) or [None])[0],
                            "%s %r" % (papel, nome), espera)

    def existe(self, papel, nome):
        return bool(self.todos(papel, nome))

    # ---- real input

    def clicar(self, acc):
        x, y, w, h = extensao(acc)
        self._xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "1")
        time.sleep(0.3)

    def clicar_botao(self, nome, perto=None, espera=ESPERA_PADRAO):
        """Presses the enabled button of that caption; with perto, the one in that control's row
        (a detail window's "Sinais" rather than the main menu's)."""
        def achar():
            candidatos = [a for a in self.todos("push button", nome) if habilitado(a)]
            if perto is None or not candidatos:
                return candidatos[0] if candidatos else None
            px, py, _, _ = extensao(perto)
            # buttons of one bar share their row: a step in height outweighs any width
            return min(candidatos, key=lambda a: (abs(extensao(a)[1] - py) > 10, abs(extensao(a)[0] - px)))
        self.clicar(self.esperar(achar, "enabled button %r" % nome, espera))

    def arrastar(self, de, para, passos=12, ms=240):
        """A finger put down at de, moved to para in steps over ms milliseconds, lifted: as a touch
        panel without a touch driver gives it, the left mouse button."""
        (x0, y0), (x1, y1) = de, para
        self._xdotool("mousemove", str(x0), str(y0), "mousedown", "1")
        for k in range(1, passos + 1):
            time.sleep(ms / 1000.0 / passos)
            self._xdotool("mousemove", str(x0 + (x1 - x0) * k // passos), str(y0 + (y1 - y0) * k // passos))
        self._xdotool("mouseup", "1")
        time.sleep(0.3)

    def tocar_duas_vezes(self, x, y):
        """Two quick taps at one place."""
        self._xdotool("mousemove", str(x), str(y), "click", "--repeat", "2", "--delay", "120", "1")
        time.sleep(0.3)

    def teclar(self, *teclas):
        self._xdotool("key", "--delay", "60", *teclas)
        time.sleep(0.3)

    def digitar(self, texto):
        self._xdotool("type", "--delay", "40", texto)
        time.sleep(0.3)

    def escolher_na_lista(self, texto, espera=ESPERA_PADRAO):
        """Taps the entry of the open drop-down list whose text is texto."""
        item = self.esperar(lambda: next((a for a in self.todos(None, texto)
                                          if a.getRoleName() in ("list item", "menu item", "table cell")), None),
                            "list entry %r" % texto, espera)
        self.clicar(item)

    def _xdotool(self, *args):
        subprocess.run(["xdotool", *args], check=True)

    # ---- what the user sees

    def foto(self, nome):
        self.passo += 1
        arquivo = os.path.join(self.pasta_saida, "%02d-%s.png" % (self.passo, nome))
        time.sleep(0.4)
        subprocess.run(["import", "-window", "root", arquivo], check=True)
        self.passos.append(arquivo)
        return arquivo

    def conferir(self, condicao, descricao):
        if not condicao:
            raise FalhaPasso(descricao)
