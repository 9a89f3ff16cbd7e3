#!/usr/bin/python3
"""KIRO walked as a mechanic at a touch screen walks it, with taps and drags alone (no key is
ever pressed), at every screen set-up a workshop meets: the start screen's code search with the
on-screen keyboard, the results and their way back, a vehicle, the lists scrolled by dragging,
the details, the connectors row dragged, the wiring diagrams swiped and zoomed in and out again,
the print preview left by its own button, the window modes and the exit. At every step the
windows must lie inside the screen and every button, key and row must be a finger's size; a
screenshot is saved at every step.

Run on demand (it starts an X server of its own for each set-up; about three minutes each):

    dbus-run-session -- tests/aceitacao/caminho_toque.py --instalacao BUILD/kiro \\
        --demo BUILD/tools/kiro-demo --saida FOLDER [--so 1920x1080]
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from caminho_usuario import preparar_instalacao  # noqa: E402
import usuario  # noqa: E402
from usuario import FalhaPasso, Usuario, descendentes, extensao, habilitado, visivel  # noqa: E402

LADO_MINIMO = 44

# name, screen, environment; the scale the program is expected to choose follows from them.
MONTAGENS = [
    ("1024x768", (1024, 768), {}),
    ("1280x1024", (1280, 1024), {}),
    ("1366x768", (1366, 768), {}),
    ("1920x1080", (1920, 1080), {}),
    ("600x1024", (600, 1024), {}),
    ("1920x1080-qt2", (1920, 1080), {"QT_SCALE_FACTOR": "2"}),
]


def escala_esperada(largura, altura):
    """The factor the program lays itself out at: the design's points kept on the screen."""
    ref = (768, 1024) if largura < altura else (1024, 768)
    return max(1.0, min(largura / ref[0], altura / ref[1]))


def diferenca(a, b, regiao):
    """How many pixels of a region differ between two screenshots."""
    x, y, w, h = regiao
    crop = "%dx%d+%d+%d" % (w, h, x, y)
    r = subprocess.run(["compare", "-metric", "AE", "-fuzz", "6%", "(", a, "-crop", crop, "+repage", ")",
                        "(", b, "-crop", crop, "+repage", ")", "null:"], capture_output=True, text=True)
    try:
        return int(float(r.stderr.split()[0]))
    except (IndexError, ValueError):
        return -1


class Toque:
    def __init__(self, u, processo, tela, escala):
        self.u = u
        self.processo = processo
        self.largura, self.altura = tela
        self.escala = escala

    # ---- what every step checks

    def janelas(self):
        app = self.u.aplicacao()
        if app is None:
            return []
        r = []
        for i in range(app.childCount):
            j = app.getChildAtIndex(i)
            if j is not None and visivel(j):
                r.append(j)
        return r

    def conferir_tela(self, passo):
        """No window past the screen's edge; no button, key, row or entry smaller than a finger."""
        u = self.u
        for j in self.janelas():
            x, y, w, h = extensao(j)
            u.conferir(x >= -1 and y >= -1 and x + w <= self.largura + 1 and y + h <= self.altura + 1,
                       "%s: window %r at %s past the %dx%d screen" % (passo, j.name, (x, y, w, h),
                                                                    self.largura, self.altura))
        minimo = int(LADO_MINIMO * self.escala) - 2
        pequenos = []
        for papel in ("push button", "list item", "menu item", "table cell", "page tab"):
            for a in u.todos(papel):
                try:
                    x, y, w, h = extensao(a)
                except Exception:
                    continue
                if w <= 0 or h <= 0:
                    continue
                # Cells are as wide as their column: a row is hit by its height.
                curto = h if papel in ("table cell", "list item") else min(w, h)
                if curto < minimo:
                    pequenos.append("%s %r %dx%d" % (papel, a.name, w, h))
        u.conferir(not pequenos, "%s: smaller than a finger (%d): %s" % (passo, minimo, pequenos[:8]))
        # Nor one button over another in the same window (the on-screen keyboard lies over the
        # window's controls on purpose).
        for j in self.janelas():
            botoes = []
            for a in descendentes(j):
                try:
                    if a.getRoleName() == "push button" and visivel(a) and not (
                            a.parent is not None and a.parent.name == "Teclado"):
                        botoes.append((a.name, extensao(a)))
                except Exception:
                    continue
            sobre = [(n1, n2) for i, (n1, (x1, y1, w1, h1)) in enumerate(botoes)
                     for (n2, (x2, y2, w2, h2)) in botoes[:i]
                     if w1 > 0 and w2 > 0 and x1 < x2 + w2 and x2 < x1 + w1 and y1 < y2 + h2 and y2 < y1 + h1]
            u.conferir(not sobre, "%s: buttons over each other in %r: %s" % (passo, j.name, sobre[:4]))

    def foto(self, nome):
        f = self.u.foto(nome)
        self.conferir_tela(nome)
        return f

    # ---- finding what is on screen

    def botao(self, nome, perto=None, em=None):
        """The enabled button of that caption; with em, the one inside the window of that name
        (a dialog's rather than the one it covers)."""
        u = self.u

        def achar():
            c = [a for a in u.todos("push button", nome) if habilitado(a)]
            if em is not None:
                janela = next((j for j in self.janelas() if j.name == em), None)
                dentro = set()
                if janela is not None:
                    for a in descendentes(janela):
                        try:
                            if a.getRoleName() == "push button" and a.name == nome:
                                dentro.add(extensao(a))
                        except Exception:
                            continue
                c = [a for a in c if extensao(a) in dentro]
            if perto is not None and c:
                px, py, _, _ = extensao(perto)
                c.sort(key=lambda a: (abs(extensao(a)[1] - py) > 10, abs(extensao(a)[0] - px)))
            return c[0] if c else None
        return u.esperar(achar, "enabled button %r" % nome)

    def tocar(self, nome, perto=None, em=None):
        self.u.clicar(self.botao(nome, perto, em))

    def barra_selecao(self, indice):
        u = self.u
        # Under the title bar, whose reading buttons may be as wide.
        topo, fundo, largura = 64 * self.escala, 100 * self.escala, 150 * self.escala

        def achar():
            b = [a for a in u.todos("push button")
                 if topo <= extensao(a)[1] < fundo and extensao(a)[2] > largura]
            b.sort(key=lambda a: extensao(a)[0])
            return b[indice] if len(b) == 3 else None
        return u.esperar(achar, "selection button %d" % indice)

    def escolher(self, indice, entrada):
        u = self.u
        u.esperar(lambda: habilitado(self.barra_selecao(indice)), "selection button %d enabled" % indice)
        u.clicar(self.barra_selecao(indice))
        item = u.esperar(lambda: next((a for a in u.todos("list item") if a.name.startswith(entrada)), None),
                         "list entry %r" % entrada)
        u.clicar(item)

    def janela(self, nome):
        return self.u.esperar(lambda: next((a for a in self.u.todos(None, nome) if extensao(a)[2] > 0), None),
                              "the window %s" % nome)

    def teclas(self):
        return [a for a in self.u.todos("push button") if a.parent is not None and a.parent.name == "Teclado"]

    def tecla(self, nome):
        return self.u.esperar(lambda: next((a for a in self.teclas() if a.name == nome), None), "key %r" % nome)

    def teclado_aberto(self):
        return bool(self.teclas())

    def caixa_em(self, janela):
        x, y, w, h = extensao(janela)
        return self.u.esperar(lambda: next((t for t in self.u.todos("text")
                                            if y <= extensao(t)[1] < y + 70 * self.escala), None), "its search box")

    def digitar_na_tela(self, texto):
        for ch in texto:
            self.u.clicar(self.tecla("Espaço" if ch == " " else ch))

    def sem_cobrir(self, passo, *controles):
        """The on-screen keyboard covers none of the controls the task needs."""
        teclas = self.teclas()
        if not teclas:
            return
        topo = min(extensao(t)[1] for t in teclas) - 4
        for c in controles:
            x, y, w, h = extensao(c)
            self.u.conferir(y + h <= topo, "%s: the keyboard covers %r" % (passo, c.name))

    def arrastar_em(self, acc, dx, dy):
        x, y, w, h = extensao(acc)
        cx, cy = x + w // 2, y + h // 2
        self.u.arrastar((cx - dx // 2, cy - dy // 2), (cx + dx // 2, cy + dy // 2))
        time.sleep(1.2)  # the list runs on a little after the finger lifts

    def barras(self, acc):
        """The scroll bars shown inside acc, each with its value and its range."""
        x, y, w, h = extensao(acc)
        r = []
        for b in self.u.todos("scroll bar"):
            bx, by, bw, bh = extensao(b)
            if x <= bx < x + w and y <= by < y + h:
                v = b.queryValue()
                r.append((v.currentValue, v.minimumValue, v.maximumValue))
        return r

    def rolou(self, passo, acc, dx, dy):
        """A drag on acc scrolls what it shows, read from its scroll bars (a grid shows Qt's
        accessibility none: from the screen then); one that shows all it holds has nothing to
        scroll, and is said so."""
        antes, imagem = self.barras(acc), self.u.foto(passo + "-antes")
        self.arrastar_em(acc, dx, dy)
        depois = self.barras(acc)
        if antes and all(mx <= mn for _, mn, mx in antes):
            self.foto(passo)
            print("%s: all of it on screen, nothing to scroll" % passo, flush=True)
            return
        if antes:
            self.foto(passo)
            self.u.conferir(antes != depois, "%s: a drag did not scroll it (%s, then %s)" % (passo, antes, depois))
            return
        d = diferenca(imagem, self.foto(passo), extensao(acc))
        self.u.conferir(d > 200, "%s: a drag did not scroll it (%d pixels changed)" % (passo, d))

    # ---- the walk

    def inicio(self):
        u = self.u
        u.achar("push button", "Montadoras", espera=90)
        time.sleep(1)
        frame = u.esperar(lambda: next((j for j in self.janelas() if j.name == "Selecionador"), None),
                          "the main window")
        fator = usuario.medir_escala(frame, self.largura)
        u.conferir(abs(fator - self.escala) < 0.02,
                   "the program chose the scale %.3f, not %.3f" % (fator, self.escala))
        self.foto("inicio")
        x, y, w, h = extensao(frame)
        u.conferir(abs(w - self.largura) <= 2 and abs(h - self.altura) <= 2,
                   "the main window fills the screen: %s on %dx%d" % ((w, h), self.largura, self.altura))

    def caixa_inicio(self):
        u = self.u
        return u.esperar(lambda: next((t for t in u.todos("text") if extensao(t)[2] > 200 * self.escala), None),
                         "the start screen's fault-code box")

    def codigo_inicio(self):
        u = self.u
        caixa = self.caixa_inicio()
        u.clicar(caixa)
        u.esperar(self.teclado_aberto, "the keyboard opened by a tap on the box")
        self.digitar_na_tela("P0342")
        self.sem_cobrir("inicio-teclado", self.caixa_inicio(), self.botao("Pesquisar"), self.botao("Teclado"))
        self.foto("inicio-teclado")
        u.clicar(self.tecla("Pesquisar"))
        resultados = self.janela("frmPesquisaCodigo")
        u.esperar(lambda: not self.teclado_aberto(), "the keyboard put away by its search key")
        celula = u.esperar(lambda: next((c for c in self.u.celulas(resultados) if c.name == "P0342"), None),
                           "P0342 among the results")
        self.foto("resultados")
        self.tocar("Voltar")
        u.esperar(lambda: not u.todos(None, "frmPesquisaCodigo"), "back from the results to the start")
        self.foto("resultados-voltar")
        # Again, by the button beside the box: the code is still in it.
        self.tocar("Pesquisar")
        resultados = self.janela("frmPesquisaCodigo")
        celula = u.esperar(lambda: next((c for c in self.u.celulas(resultados) if c.name == "P0342"), None),
                           "P0342 among the results again")
        u.clicar(celula)
        self.tocar("Detalhar")
        voltar = self.botao("Voltar p/ Lista")
        time.sleep(2)
        self.foto("resultado-diagrama")
        u.conferir(not any(a.name == "Sinais" and extensao(a)[1] < extensao(voltar)[1] + 10
                           and abs(extensao(a)[1] - extensao(voltar)[1]) < 10 for a in u.todos("push button")),
                   "no second Sinais on a fault's detail")
        u.clicar(voltar)
        u.esperar(lambda: not u.existe("push button", "Voltar p/ Lista"), "the detail hidden")
        self.foto("resultado-lista")
        self.escolher(0, "VOLTAR")
        self.caixa_inicio()

    def veiculo(self):
        u = self.u
        u.clicar(self.barra_selecao(0))
        u.achar("list item", "AURORA")
        self.foto("lista-montadoras")
        u.clicar(u.achar("list item", "AURORA"))
        u.esperar(lambda: u.existe("push button", "AURORA"), "the automaker on its button")
        self.escolher(1, "BRISA 1.6 16V")
        self.escolher(2, "INJEÇÃO")
        conectores = self.janela("frmConectores")
        time.sleep(1.5)
        self.foto("conectores")
        self.rolou("conectores-arrastados", conectores, -int(400 * self.escala), 0)

    def falhas(self):
        u = self.u
        self.tocar("Falhas")
        listas = self.janela("frmListas")
        caixa = self.caixa_em(listas)
        u.clicar(caixa)
        u.esperar(self.teclado_aberto, "the keyboard opened by a tap on the list's box")
        self.digitar_na_tela("SENSOR")
        self.sem_cobrir("falhas-teclado", caixa, self.botao("Pesquisar", perto=caixa), self.botao("Teclado"))
        self.foto("falhas-teclado")
        # A tap outside it puts it away: on the list beside it.
        u.clicar(u.esperar(lambda: (self.u.celulas(listas) or [None])[0], "the list's blank row"))
        u.esperar(lambda: not self.teclado_aberto(), "the keyboard put away by a tap outside")
        self.tocar("Pesquisar", perto=caixa)
        linhas = u.esperar(lambda: [c for c in self.u.celulas(listas) if c.name.startswith("P")], "faults found")
        self.foto("falhas-sensor")
        self.rolou("falhas-arrastadas", self.grade(listas), 0, -int(250 * self.escala))
        u.clicar(u.esperar(lambda: next((c for c in self.u.celulas(listas) if c.name.startswith("P")), None),
                           "a fault"))
        self.tocar("Detalhar")
        voltar = self.botao("Voltar p/ Lista")
        time.sleep(2)
        self.foto("falha-detalhe")
        u.clicar(voltar)
        u.esperar(lambda: not u.existe("push button", "Voltar p/ Lista"), "the detail hidden")
        del linhas

    def grade(self, janela):
        x, y, w, h = extensao(janela)
        return self.u.esperar(lambda: next((t for t in self.u.todos("table")
                                            if x <= extensao(t)[0] < x + w and y <= extensao(t)[1] < y + h), None),
                              "the grid")

    def verificacoes(self):
        u = self.u
        self.tocar("Verificações")
        listas = self.janela("frmListas")
        celula = u.esperar(lambda: next((c for c in self.u.celulas(listas)
                                         if c.name == "Alimentação da unidade de comando"), None), "the check")
        u.clicar(celula)
        self.tocar("Detalhar")
        voltar = self.botao("Voltar p/ Lista")
        time.sleep(1.5)
        self.foto("verificacao")
        self.tocar("Sinais", perto=voltar)
        u.achar("push button", "Sair")
        time.sleep(1.5)
        self.foto("verificacao-sinais")
        self.tocar("Sair")
        u.esperar(lambda: not u.existe("push button", "Sair"), "the signals closed")
        self.tocar("Vídeo", perto=voltar)
        u.achar("push button", "Sair")
        time.sleep(1.5)
        self.foto("verificacao-video")
        self.tocar("Sair")
        u.esperar(lambda: not u.existe("push button", "Sair"), "the video closed")
        u.clicar(voltar)

    def sintomas(self):
        self.tocar("Sintomas")
        self.janela("frmListas")
        time.sleep(0.8)
        self.foto("sintomas")

    def componentes(self):
        u = self.u
        self.tocar("Componentes")
        janela = self.janela("frmComponentes")
        celula = u.achar("table cell", "Sensor de rotação")
        u.clicar(celula)
        time.sleep(1.5)
        self.foto("componentes")
        self.tocar("Detalhe")
        u.achar("push button", "Voltar p/ Lista")
        time.sleep(1.5)
        self.foto("componente-detalhe")
        self.tocar("Voltar p/ Lista")
        u.esperar(lambda: not u.existe("push button", "Voltar p/ Lista"), "the component detail hidden")
        del janela

    def caracteristicas(self):
        self.tocar("Caracteristicas")
        janela = self.janela("frmCarac")
        time.sleep(1)
        self.rolou("caracteristicas", janela, 0, -int(300 * self.escala))

    def esquema(self):
        u = self.u
        self.tocar("Esquema Elétrico")
        janela = self.janela("frmEsquemaEletrico")
        time.sleep(2)
        self.foto("esquema")
        x, y, w, h = extensao(janela)
        anterior = u.achar("push button", "Anterior")
        u.conferir(not habilitado(anterior), "no diagram before the first")
        # A quick swipe to the left pages on, one to the right back.
        ax, ay, aw, ah = extensao(anterior)
        meio = (x + w // 2 + aw // 2, y + h // 2)
        passo = int(300 * self.escala)
        u.arrastar((meio[0] + passo // 2, meio[1]), (meio[0] - passo // 2, meio[1]), passos=6, ms=150)
        u.esperar(lambda: habilitado(u.achar("push button", "Anterior")), "the next diagram by a swipe")
        self.foto("esquema-deslizado")
        u.arrastar((meio[0] - passo // 2, meio[1]), (meio[0] + passo // 2, meio[1]), passos=6, ms=150)
        u.esperar(lambda: not habilitado(u.achar("push button", "Anterior")), "the first again by a swipe")
        time.sleep(2)
        u.tocar_duas_vezes(*meio)
        time.sleep(1.5)
        primeira = self.foto("esquema-duplo-toque")
        # Two steps in and two out come back to the view they started from.
        regiao = (x + aw + 10, y + 10, w - aw - 20, h - 20)
        for nome in ("Aumentar", "Aumentar"):
            self.tocar(nome)
            time.sleep(1)
        ampliado = self.foto("esquema-ampliado")
        u.conferir(diferenca(primeira, ampliado, regiao) > 500, "zooming in changes the view")
        for nome in ("Diminuir", "Diminuir"):
            self.tocar(nome)
            time.sleep(1)
        time.sleep(1)
        de_volta = self.foto("esquema-de-volta")
        d = diferenca(primeira, de_volta, regiao)
        u.conferir(d < regiao[2] * regiao[3] // 50,
                   "two steps in and two out come back to the first view (%d pixels differ)" % d)
        self.tocar("Imprimir")
        u.esperar(lambda: any(j.name == "Visualizar impressão" for j in self.janelas()), "the print preview")
        time.sleep(1.5)
        self.foto("previa")
        for nome in ("Voltar", "Salvar PDF", "Imprimir", "Anterior", "Próximo"):
            u.achar("push button", nome)
        # Cancel in the print dialog and in the PDF's file dialog goes back to the preview.
        previa = "Visualizar impressão"
        for botao, dialogo, nome in (("Imprimir", "Imprimir", "previa-dialogo-impressao"),
                                     ("Salvar PDF", "Salvar PDF", "previa-dialogo-pdf")):
            self.tocar(botao, em=previa)
            u.esperar(lambda: any(j.name == dialogo for j in self.janelas()), "the dialog %r" % dialogo)
            time.sleep(1)
            self.foto(nome)
            self.tocar("Cancelar", em=dialogo)
            u.esperar(lambda: not any(j.name == dialogo for j in self.janelas()), "the dialog %r cancelled" % dialogo)
            time.sleep(0.5)
            u.conferir(any(j.name == previa for j in self.janelas()), "the preview stays after a cancel")
        self.tocar("Voltar", em=previa)
        u.esperar(lambda: not any(j.name == "Visualizar impressão" for j in self.janelas()),
                  "the preview left by its own button")
        self.foto("previa-voltar")

    def modos(self):
        """The modes from the title bar's button. Qt keeps a popup menu out of the accessibility
        tree: its entries (Desk, V, H, a finger high each) are tapped where they show, under the
        button."""
        u = self.u
        for entrada, nome, largura, altura in ((1, "modo-v", 600, 1024), (2, "modo-h", 1024, 600),
                                              (0, "modo-desk", None, None)):
            botao = self.botao("Modo da tela")
            bx, by, bw, bh = extensao(botao)
            u.clicar(botao)
            time.sleep(0.8)
            self.foto(nome + "-menu")
            passo = LADO_MINIMO * self.escala
            u._xdotool("mousemove", str(min(bx + bw // 2, self.largura - 80)),
                       str(int(by + bh + 4 * self.escala + passo * (entrada + 0.5))), "click", "1")
            time.sleep(1.5)
            self.foto(nome)
            frame = max(self.janelas(), key=lambda j: extensao(j)[2] * extensao(j)[3])
            x, y, w, h = extensao(frame)
            if largura is not None:
                esperada = (min(int(largura * self.escala), self.largura), min(int(altura * self.escala), self.altura))
                u.conferir(abs(w - esperada[0]) <= 2 and abs(h - esperada[1]) <= 2,
                           "%s: the window is %dx%d, not %dx%d" % (nome, w, h, esperada[0], esperada[1]))
            else:
                u.conferir(abs(w - self.largura) <= 2 and abs(h - self.altura) <= 2, "Desk fills the screen again")

    def sair(self):
        u = self.u
        self.tocar("Fechar")
        sim = u.achar("push button", "Sim")
        self.foto("pergunta-sair")
        u.clicar(sim)
        try:
            self.processo.wait(timeout=20)
        except subprocess.TimeoutExpired:
            raise FalhaPasso("Sim did not end the program")


def servidor_x(tela):
    """An X server of its own on a free display, at that size; its display."""
    for n in range(90, 200):
        if not os.path.exists("/tmp/.X11-unix/X%d" % n) and not os.path.exists("/tmp/.X%d-lock" % n):
            x = subprocess.Popen(["Xvfb", ":%d" % n, "-screen", "0", "%dx%dx24" % tela, "-nolisten", "tcp"],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for _ in range(50):
                if os.path.exists("/tmp/.X11-unix/X%d" % n):
                    return x, ":%d" % n
                time.sleep(0.1)
            x.terminate()
    raise RuntimeError("no free display for an X server")


def caminhar(nome, tela, ambiente_extra, instalacao, saida):
    os.makedirs(saida, exist_ok=True)
    for velho in os.listdir(saida):
        if velho.endswith(".png"):
            os.remove(os.path.join(saida, velho))
    tela_x, os.environ["DISPLAY"] = servidor_x(tela)
    processo = None
    u = Usuario(saida, 0)
    try:
        ambiente = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", **ambiente_extra)
        ambiente.pop("QT_QPA_PLATFORM", None)
        processo = subprocess.Popen([os.path.join(instalacao, "kiro")], cwd=instalacao, env=ambiente)
        u = Usuario(saida, processo.pid)
        t = Toque(u, processo, tela, escala_esperada(*tela))
        for etapa in (t.inicio, t.codigo_inicio, t.veiculo, t.falhas, t.verificacoes, t.sintomas,
                      t.componentes, t.caracteristicas, t.esquema, t.modos, t.sair):
            print("%s: %s" % (nome, etapa.__name__), flush=True)
            etapa()
        return None
    except Exception as e:
        traceback.print_exc()
        try:
            u.foto("falha")
        except Exception:
            pass
        return "%s: %s" % (type(e).__name__, e)
    finally:
        if processo is not None and processo.poll() is None:
            processo.send_signal(signal.SIGKILL)
            processo.wait()
        tela_x.terminate()
        tela_x.wait()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--instalacao", required=True)
    ap.add_argument("--demo", required=True)
    ap.add_argument("--saida", required=True)
    ap.add_argument("--so", help="walk this set-up only, by its name (1920x1080-qt2, ...)")
    a = ap.parse_args()
    trabalho = tempfile.mkdtemp(prefix="kiro-toque-")
    falhas = []
    try:
        preparar_instalacao(a.instalacao, a.demo, trabalho)
        for nome, tela, ambiente in MONTAGENS:
            if a.so and a.so != nome:
                continue
            falha = caminhar(nome, tela, ambiente, trabalho, os.path.join(a.saida, nome))
            print("%s: %s" % (nome, falha or "walked"), flush=True)
            if falha:
                falhas.append((nome, falha))
    finally:
        shutil.rmtree(trabalho, ignore_errors=True)
    print("%d set-ups walked, %d failed" % (len(MONTAGENS) - len(falhas) if not a.so else 1 - len(falhas),
                                             len(falhas)))
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
