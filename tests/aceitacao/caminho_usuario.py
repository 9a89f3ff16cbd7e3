#!/usr/bin/python3
"""The acceptance run: KIRO started from its executable on the demo installation, on an X server
of its own, walked as a workshop user walks it: vehicle, every option, details, back at each
selection level, and the exit question. A screenshot is saved at every step.

The vehicle is read from the adapter simulator on a pseudo-terminal, which the program is given
with --adaptador.

Run by CTest as:  caminho_usuario.py --instalacao DIR --demo KIRO_DEMO --obd-sim KIRO_OBD_SIM --saida DIR
inside `dbus-run-session -- xvfb-run -a` (see tests/CMakeLists.txt)."""

import argparse
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from usuario import FalhaPasso, NaoVisto, Usuario, extensao, habilitado  # noqa: E402

CONTEUDO = {"db", "glyph", "png", "swf", "adaptadores"}
OPCOES = ["Esquema Elétrico", "Falhas", "Conectores", "Componentes", "Caracteristicas",
          "Verificações", "Sintomas", "Sinais"]


# The fault whose diagram the walk replaces by a slow one, and how long its first frame takes.
FALHA_DEMORADA, ARQUIVO_DEMORADO, DEMORA_MS = "P0463", "swf/00004/00024/sensor_nivel.swf", 6000


def filme_demorado(ms):
    """An SWF whose first frame's script keeps the engine busy for ms milliseconds (it reads the
    clock as new Date().getTime() until that time has passed) and then stops."""
    def push(*valores):
        corpo = b""
        for v in valores:
            corpo += b"\x00" + v.encode() + b"\x00" if isinstance(v, str) else b"\x07" + struct.pack("<i", v)
        return b"\x96" + struct.pack("<H", len(corpo)) + corpo
    agora = push(0, 0, "Date") + b"\x40" + push("getTime") + b"\x52"  # NewObject, CallMethod
    inicio = push("fim") + agora + push(ms) + b"\x47" + b"\x1d"  # fim = now + ms
    laco = agora + push("fim") + b"\x1c" + b"\x48"  # now < fim
    laco += b"\x9d" + struct.pack("<Hh", 2, -(len(laco) + 5))  # If: back to the loop's start
    acoes = inicio + laco + b"\x07\x00"  # Stop, end
    def tag(codigo, dados):
        return struct.pack("<H", (codigo << 6) | 0x3F) + struct.pack("<I", len(dados)) + dados
    # A 100 x 100 stage: its rectangle's four fields of 13 bits (0, 2000, 0, 2000 twips) after
    # their width; then 12 frames a second, one frame.
    bits = format(13, "05b") + "".join(format(v, "013b") for v in (0, 2000, 0, 2000))
    bits += "0" * (-len(bits) % 8)
    quadro = int(bits, 2).to_bytes(len(bits) // 8, "big") + struct.pack("<HH", 12 << 8, 1)
    tags = tag(9, b"\xff\xff\xff") + tag(12, acoes) + tag(1, b"") + b"\x00\x00"
    corpo = quadro + tags
    return b"FWS\x08" + struct.pack("<I", 8 + len(corpo)) + corpo


def preparar_instalacao(origem, kiro_demo, destino):
    """A copy of the program's installation (not its content) with the demo content written in,
    one fault's diagram made slow."""
    for nome in os.listdir(origem):
        if nome in CONTEUDO or nome.endswith("_bench"):
            continue
        de, para = os.path.join(origem, nome), os.path.join(destino, nome)
        if os.path.isdir(de):
            shutil.copytree(de, para, symlinks=True)
        else:
            shutil.copy2(de, para)
    subprocess.run([kiro_demo, destino], check=True, stdout=subprocess.DEVNULL)
    with open(os.path.join(destino, ARQUIVO_DEMORADO), "wb") as f:
        f.write(filme_demorado(DEMORA_MS))


def media_regiao(arquivo, x, y, w, h):
    """Mean brightness (0..1) and standard deviation of a region of a screenshot."""
    r = subprocess.run(["convert", arquivo, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage",
                        "-colorspace", "Gray", "-format", "%[fx:mean] %[fx:standard_deviation]", "info:"],
                       check=True, capture_output=True, text=True)
    m, d = r.stdout.split()
    return float(m), float(d)


class Caminho:
    def __init__(self, u, processo, simulador=None, registro_simulador=None, pasta_estado=None):
        self.u = u
        self.processo = processo
        self.simulador = simulador
        self.registro_simulador = registro_simulador
        self.pasta_estado = pasta_estado

    def estados_opcoes(self):
        return {n: any(habilitado(b) for b in self.u.todos("push button", n)) for n in OPCOES}

    # ---- selection

    NIVEIS = {"Montadoras": 0, "Modelos": 1, "Sistemas": 2}

    def botao_selecao(self, nivel):
        """The selection buttons show the choice made instead of their caption: found by place (the
        title bar's buttons above them left out)."""
        u = self.u

        def achar():
            # Below the title bar, whose reading buttons and narrow modes button sit above the
            # selection bar.
            barra = [b for b in u.todos("push button") if 64 <= extensao(b)[1] < 140 and extensao(b)[2] > 150]
            barra.sort(key=lambda b: extensao(b)[0])
            return barra[self.NIVEIS[nivel]] if len(barra) == 3 else None
        return u.esperar(achar, "the selection button %s" % nivel)

    def escolher(self, nivel, entrada):
        b = self.u.esperar(lambda: (lambda x: x if habilitado(x) else None)(self.botao_selecao(nivel)),
                           "the selection button %s enabled" % nivel)
        self.u.clicar(b)
        self.u.escolher_na_lista(entrada)

    def inicio(self):
        u = self.u
        u.achar("push button", "Montadoras", espera=60)
        f = u.foto("inicio")
        estados = self.estados_opcoes()
        u.conferir(not any(estados.values()), "no option is enabled before a choice: %s" % estados)
        u.conferir(not habilitado(u.achar("push button", "Modelos")), "Modelos disabled at start")
        u.conferir(media_regiao(f, 0, 0, 1024, 768)[1] > 0.05, "the start screen shows a picture")

    def veiculo(self):
        u = self.u
        u.clicar(self.botao_selecao("Montadoras"))
        u.achar("list item", "AURORA")
        u.foto("lista-montadoras")
        u.escolher_na_lista("AURORA")
        u.esperar(lambda: u.existe("push button", "AURORA"), "the automaker on its button")
        self.escolher("Modelos", "BRISA 1.6 16V")
        u.esperar(lambda: u.existe("push button", "BRISA 1.6 16V"), "the model on its button")
        u.clicar(self.botao_selecao("Sistemas"))
        item = u.esperar(lambda: next((a for a in u.todos("list item") if a.name.startswith("INJEÇÃO")), None),
                         "the system entry")
        u.foto("lista-sistemas")
        u.clicar(item)
        u.esperar(lambda: self.estados_opcoes()["Falhas"], "the options of the system enabled")
        u.esperar(lambda: u.todos(None, "frmConectores"), "the connectors window after the choice")
        u.conferir(not any(self.botao_laranja(n) for n in OPCOES), "every option in the normal colour")
        u.foto("sistema-conectores")

    def voltar_niveis(self):
        """VOLTAR at each level leaves that level empty; choosing again restores the road."""
        u = self.u
        self.escolher("Sistemas", "VOLTAR")
        u.esperar(lambda: u.existe("push button", "Sistemas"), "the system button back to its caption")
        u.foto("voltar-sistema")
        self.escolher("Modelos", "VOLTAR")
        u.esperar(lambda: u.existe("push button", "Modelos"), "the model button back to its caption")
        u.conferir(not habilitado(self.botao_selecao("Sistemas")), "Sistemas disabled without a model")
        self.escolher("Montadoras", "VOLTAR")
        u.esperar(lambda: u.existe("push button", "Montadoras"), "the automaker button back")
        u.conferir(not habilitado(self.botao_selecao("Modelos")), "Modelos disabled without an automaker")
        u.foto("voltar-montadora")

    # ---- a fault code from the start screen

    def caixa_inicio(self):
        """The start screen's fault-code box: the one wide text box under the logo."""
        u = self.u
        return u.esperar(lambda: next((t for t in u.todos("text") if extensao(t)[2] > 300
                                       and extensao(t)[1] > 300), None), "the fault-code box of the start screen")

    def codigo_inicio(self):
        """A code typed on the start screen reaches its diagram in two taps after the search; the
        detail's way back shows that system's fault list with the code; VOLTAR brings the start back."""
        u = self.u
        u.clicar(self.caixa_inicio())
        u.teclar("ctrl+a", "BackSpace")
        u.digitar("P0342")
        u.foto("codigo-inicio-digitado")
        u.teclar("Return")
        janela = u.esperar(lambda: next((a for a in u.todos(None, "frmPesquisaCodigo") if extensao(a)[2] > 0), None),
                           "the results of the fault code")
        celula = u.esperar(lambda: next((c for c in self.u.celulas(janela) if c.name == "P0342"), None),
                           "the fault P0342 among the results")
        u.conferir(all(extensao(t)[1] < 300 for t in u.todos("text")),
                   "the start screen's box is hidden under the results")
        u.foto("codigo-inicio-resultados")
        u.clicar(celula)
        u.clicar_botao("Detalhar")
        voltar = self.janela_detalhe()
        time.sleep(2)
        f = u.foto("codigo-inicio-diagrama")
        u.conferir(self.diagrama_desenhado(f, voltar), "the found fault's diagram is drawn")
        for nome in ("AURORA", "BRISA 1.6 16V"):
            u.conferir(u.existe("push button", nome), "the selection shows %s" % nome)
        u.conferir(self.botao_laranja("Falhas"), "the faults option marked")
        u.clicar(voltar)
        u.esperar(lambda: not u.existe("push button", "Voltar p/ Lista"), "the detail hidden")
        listas = u.esperar(lambda: (u.todos(None, "frmListas") or [None])[0], "the fault list of the system")
        x, y, w, h = extensao(listas)
        caixa = u.esperar(lambda: next((t for t in u.todos("text") if y <= extensao(t)[1] < y + 70), None),
                          "the fault list's search box")
        u.conferir(self.texto_de(caixa) == "P0342", "the code in the list's box, got %r" % self.texto_de(caixa))
        u.foto("codigo-inicio-lista")
        # The fault list's search buttons sit as high as the selection bar: the automaker button
        # is found by the choice it shows.
        u.clicar(u.achar("push button", "AURORA"))
        u.escolher_na_lista("VOLTAR")
        u.esperar(lambda: u.existe("push button", "Montadoras"), "the automaker button back")
        self.caixa_inicio()
        u.foto("codigo-inicio-de-volta")


    # ---- the vehicle read through the adapter

    def janela(self, nome):
        u = self.u
        return u.esperar(lambda: next((a for a in u.todos(None, nome) if extensao(a)[2] > 0), None),
                         "the window %s" % nome)

    def linha_codigo(self, janela, codigo, coluna):
        """The text of the cell in that column of the first grid row of the code."""
        celulas = self.u.celulas(janela)
        for k, c in enumerate(celulas):
            if c.name == codigo and k + coluna < len(celulas):
                return celulas[k + coluna].name
        return None

    def leitura_inicio(self):
        """From the start screen one tap reads the simulator's codes: P0342 on the engine and P0700 on
        the transmission, each with how many vehicles have it; the VIN's automaker is offered. Without a
        system, a tap on a code looks it up across the vehicles."""
        u = self.u
        self.caixa_inicio()
        u.clicar_botao("Ler veículo")
        janela = self.janela("frmLeituraVeiculo")
        u.esperar(lambda: self.linha_codigo(janela, "P0700", 2) == "Transmissão", "P0700 read on the transmission")
        u.conferir(self.linha_codigo(janela, "P0342", 2) == "Motor", "P0342 read on the engine")
        u.conferir(self.linha_codigo(janela, "P0342", 1) == "armazenada", "P0342 stored")
        veiculos = self.linha_codigo(janela, "P0342", 3) or ""
        u.conferir(veiculos.startswith("em ") and "veículo" in veiculos, "vehicles with P0342, got %r" % veiculos)
        u.conferir(self.linha_codigo(janela, "P0700", 3) == "sem descrição", "P0700 is still listed without a title")
        u.conferir(any(c.name.startswith("Quadro congelado: 850 rpm") for c in self.u.celulas(janela)),
                   "the freeze frame beside its code")
        u.conferir(u.existe("label", "VIN 9BWZZZ377VT004251 · ano-modelo 1997 ou 2027"), "the VIN and its years")
        u.achar("push button", "Escolher AURORA")
        u.foto("leitura-inicio")
        u.clicar(next(c for c in self.u.celulas(janela) if c.name == "P0342"))
        pesquisa = self.janela("frmPesquisaCodigo")
        u.esperar(lambda: next((c for c in self.u.celulas(pesquisa) if c.name == "P0342"), None),
                  "the code looked up across the vehicles")
        u.foto("leitura-codigo-pesquisado")
        # The look-up's search buttons sit as high as the selection bar: found by its caption.
        u.clicar(u.achar("push button", "Montadoras"))
        u.escolher_na_lista("VOLTAR")
        self.caixa_inicio()
        u.achar("push button", "Última leitura")
        u.achar("push button", "AURORA (pelo VIN)")
        u.foto("leitura-inicio-de-volta")

    def leitura_sistema(self):
        """The VIN's automaker is chosen when the mechanic taps it; with the system chosen the codes
        carry their titles, a tap on P0342 opens its explanation and diagram, and back returns to
        the reading."""
        u = self.u
        u.clicar_botao("AURORA (pelo VIN)")
        u.achar("list item", "BRISA 1.6 16V")  # the model list, dropped down
        u.conferir(u.existe("push button", "AURORA"), "the automaker chosen")
        u.escolher_na_lista("BRISA 1.6 16V")
        u.clicar(self.botao_selecao("Sistemas"))
        item = u.esperar(lambda: next((a for a in u.todos("list item") if a.name.startswith("INJEÇÃO")), None),
                         "the system entry")
        u.clicar(item)
        u.esperar(lambda: u.todos(None, "frmConectores"), "the connectors window after the choice")
        u.clicar_botao("Última leitura")
        janela = self.janela("frmLeituraVeiculo")
        u.esperar(lambda: self.linha_codigo(janela, "P0342", 3) == "Sensor de fase: curto-circuito à massa",
                  "P0342's title for the chosen system")
        u.conferir(self.linha_codigo(janela, "P0700", 3) == "sem descrição", "P0700 without a title here")
        u.conferir(not u.existe("push button", "Escolher AURORA"), "the chosen automaker is not offered again")
        u.foto("leitura-sistema")
        u.clicar(next(c for c in self.u.celulas(janela) if c.name == "P0342"))
        voltar = u.achar("push button", "Voltar p/ Leitura")
        time.sleep(2)
        f = u.foto("leitura-diagrama")
        u.conferir(self.diagrama_desenhado(f, voltar), "P0342's diagram is drawn")
        u.clicar(voltar)
        u.esperar(lambda: not u.existe("push button", "Voltar p/ Leitura"), "the detail hidden")
        janela = self.janela("frmLeituraVeiculo")
        u.conferir(self.linha_codigo(janela, "P0342", 2) == "Motor", "back on the reading")
        u.clicar(next(c for c in self.u.celulas(janela) if c.name == "P0700"))
        u.esperar(lambda: any("P0700: o banco não tem" in (a.name or "") for a in u.todos("label")),
                  "what a code the system lacks says")
        u.foto("leitura-de-volta")

    def leitura_imprimir(self):
        """The reading prints as one page; the exchange with the adapter is saved for support."""
        u = self.u
        u.clicar_botao("Imprimir")
        u.esperar(lambda: (u.todos(None, "Visualizar impressão") or [None])[0], "the print preview")
        time.sleep(1)
        u.foto("leitura-previa-impressao")
        u.clicar_botao("Voltar")  # the preview's own way out, as a finger takes it
        u.esperar(lambda: not u.todos(None, "Visualizar impressão"), "the preview closed")
        u.clicar_botao("Salvar registro")
        u.esperar(lambda: any("gravado em" in (a.name or "") for a in u.todos("label")), "where the log went")
        pasta = os.path.join(self.pasta_estado, "kiro", "obd")
        registros = [f for f in os.listdir(pasta) if f.startswith("troca-") and f.endswith(".log")]
        u.conferir(len(registros) == 1, "one exchange log in the state folder, got %s" % registros)
        with open(os.path.join(pasta, registros[0]), encoding="utf-8") as f:
            u.conferir("> 03" in f.read(), "the log holds the request for the stored codes")

    def leitura_apagar(self):
        """What clearing erases is asked first; then the clear, once, and the new reading: no codes."""
        u = self.u
        u.clicar_botao("Apagar códigos")
        u.achar("push button", "Não")
        pergunta = " ".join(a.name or "" for a in u.todos("label"))
        u.conferir("permanentes ficam" in pergunta and "não prontos" in pergunta,
                   "the question says what stays and the readiness, got %r" % pergunta)
        u.foto("apagar-pergunta")
        u.clicar(u.achar("push button", "Sim"))
        janela = self.janela("frmLeituraVeiculo")
        u.esperar(lambda: any(c.name == "Nenhum código de falha" for c in self.u.celulas(janela)), "no codes after the clear")
        u.conferir(any((a.name or "").startswith("Luz de falha apagada") for a in u.todos("label")), "the lamp off")
        u.foto("apagar-depois")
        enviados = self.simulador_linhas()
        u.conferir(enviados.count("04") == 1, "one clear sent, got %d" % enviados.count("04"))

    def simulador_linhas(self):
        """What the adapter simulator received, a request a line."""
        prefixo = "kiro-obd-sim: < "
        with open(self.registro_simulador, encoding="utf-8", errors="replace") as f:
            return [l[len(prefixo):].strip() for l in f.read().splitlines() if l.startswith(prefixo)]

    def leitura_adaptador(self):
        u = self.u
        u.clicar_botao("Adaptador")
        u.achar("list item", "Wi-Fi (192.168.0.10:35000)")
        u.conferir(u.existe(None, "Adaptador do veículo"), "the adapter choice is named")
        u.foto("leitura-adaptador")
        # Another address, typed with the on-screen keys; cancelled, the adapter stays.
        u.clicar_botao("Teclado")
        for nome in ["Limpar"] + list("10.0.0.7") + ["Dois pontos"] + list("35000"):
            u.clicar(self.tecla(nome))
        caixa = u.esperar(lambda: next((t for t in u.todos("text")
                                        if t.name == "Outro endereço (dispositivo ou IP:porta)"), None),
                          "the address box")
        u.conferir(self.texto_de(caixa) == "10.0.0.7:35000", "the address typed, got %r" % self.texto_de(caixa))
        u.foto("leitura-adaptador-teclado")
        u.clicar(self.tecla("Ocultar teclado"))
        u.clicar_botao("Cancelar")
        u.esperar(lambda: not u.todos(None, "Adaptador do veículo"), "the adapter choice closed")

    def leitura_falha(self):
        """The adapter gone: the link's failure is told in the program's dialog with what to do next,
        and the program goes on."""
        u = self.u
        self.simulador.terminate()
        self.simulador.wait(timeout=10)
        u.clicar_botao("Ler de novo")
        nao = u.achar("push button", "Não")
        texto = " ".join(a.name or "" for a in u.todos("label"))
        u.conferir("não existe" in texto and "Escolher o adaptador agora?" in texto,
                   "the failure and what to do, got %r" % texto)
        u.foto("leitura-falha")
        u.clicar(nao)
        u.esperar(lambda: not u.existe("push button", "Não"), "the dialog closed")
        u.conferir(self.processo.poll() is None, "the program runs on")
        u.conferir(habilitado(u.achar("push button", "Ler de novo")), "the reading's buttons answer again")

    # ---- options

    def opcao(self, nome, janela):
        u = self.u
        u.clicar_botao(nome)
        def achar():
            for a in u.todos(None, janela):
                try:
                    if extensao(a)[2] > 0:
                        return a
                except Exception:
                    continue  # an instance on its way out
            return None
        return u.esperar(achar, "the window %s" % janela)

    def texto_de(self, acc):
        t = acc.queryText()
        return t.getText(0, t.characterCount)

    def botao_laranja(self, nome):
        """Whether the option button wears the pressed colour, read from the screen."""
        b = (self.u.todos("push button", nome) or [None])[0]
        if b is None:
            return False
        x, y, w, h = extensao(b)
        arquivo = os.path.join(self.u.pasta_saida, "_cor.png")
        subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (8, 8, x + 4, y + h - 12), arquivo],
                       check=True)
        r = subprocess.run(["convert", arquivo, "-format", "%[fx:mean.r] %[fx:mean.g] %[fx:mean.b]", "info:"],
                           check=True, capture_output=True, text=True)
        os.remove(arquivo)
        vr, vg, vb = (float(v) for v in r.stdout.split())
        return vr > 0.8 and 0.35 < vg < 0.65 and vb < 0.3

    def conectores(self):
        u = self.u
        self.opcao("Conectores", "frmConectores")
        u.foto("conectores")
        u.conferir(not self.botao_laranja("Conectores"), "the connectors button keeps the normal colour")

    def componentes(self):
        u = self.u
        self.opcao("Componentes", "frmComponentes")
        u.conferir(self.botao_laranja("Componentes"), "the pressed option in orange")
        celula = u.achar("table cell", "Sensor de rotação")
        u.clicar(celula)
        u.foto("componentes")
        u.clicar_botao("Vídeo")
        u.achar("push button", "Sair")
        u.foto("componente-video")
        u.clicar_botao("Sair")
        u.esperar(lambda: not u.existe("push button", "Sair"), "the video window closed")
        u.clicar_botao("Detalhe")
        u.achar("push button", "Voltar p/ Lista")
        u.foto("componente-detalhe")
        u.clicar_botao("Voltar p/ Lista")
        u.esperar(lambda: not u.existe("push button", "Voltar p/ Lista"), "the detail hidden")

    def pesquisar(self, janela, texto):
        u = self.u
        x, y, w, h = extensao(janela)
        caixa = u.esperar(lambda: next((t for t in u.todos("text")
                                        if y <= extensao(t)[1] < y + 70), None), "the search box")
        u.clicar(caixa)
        u.teclar("ctrl+a", "BackSpace")
        u.digitar(texto)
        u.teclar("Return")
        time.sleep(0.8)

    def janela_detalhe(self):
        return self.u.achar("push button", "Voltar p/ Lista")

    def diagrama_desenhado(self, foto, botao_voltar):
        """The detail window's diagram area, above its buttons, is not blank."""
        bx, by, bw, bh = extensao(botao_voltar)
        return media_regiao(foto, max(bx - 500, 0), max(by - 400, 140), 400, 300)[1] > 0.02

    def falhas(self):
        u = self.u
        janela = self.opcao("Falhas", "frmListas")
        u.conferir(self.botao_laranja("Falhas"), "the pressed option in orange")
        self.pesquisar(janela, "sensor")
        linhas = [c for c in self.u.celulas(janela) if c.name.startswith("P")]
        u.foto("falhas-pesquisa-sensor")
        u.conferir(0 < len(linhas) <= 21, "at most 21 faults found, got %d" % len(linhas))
        self.pesquisar(janela, "P0342")
        celula = u.esperar(lambda: next((c for c in self.u.celulas(janela) if c.name == "P0342"), None),
                           "the fault P0342 found")
        u.clicar(celula)
        u.foto("falhas-pesquisa-codigo")
        u.clicar_botao("Detalhar")
        voltar = self.janela_detalhe()
        time.sleep(2)
        f = u.foto("falha-diagrama")
        u.conferir(self.diagrama_desenhado(f, voltar), "the fault's diagram is drawn")
        u.clicar(voltar)
        u.esperar(lambda: not u.existe("push button", "Voltar p/ Lista"), "the detail hidden")
        u.foto("falhas-de-volta")

    def falha_demorada(self):
        """A fault whose diagram takes seconds to draw shows no diagram meanwhile, never the one
        of the fault detailed before."""
        u = self.u
        janela = u.todos(None, "frmListas")[0]
        self.pesquisar(janela, FALHA_DEMORADA)
        celula = u.esperar(lambda: next((c for c in self.u.celulas(janela) if c.name == FALHA_DEMORADA), None),
                           "the fault %s found" % FALHA_DEMORADA)
        u.clicar(celula)
        u.clicar_botao("Detalhar")
        voltar = self.janela_detalhe()
        time.sleep(1)
        f = u.foto("falha-demorada")
        # The diagram takes the left half in landscape, the text the right one.
        _, by, _, _ = extensao(voltar)
        u.conferir(media_regiao(f, 10, 150, 460, by - 200)[1] < 0.02, "no diagram while the slow one draws")
        time.sleep(DEMORA_MS / 1000)
        u.clicar(voltar)
        u.esperar(lambda: not u.existe("push button", "Voltar p/ Lista"), "the detail hidden")

    def tecla(self, nome):
        """A key of the on-screen keyboard (the search button beside the box has a key's name)."""
        u = self.u
        return u.esperar(lambda: next((a for a in u.todos("push button", nome)
                                       if habilitado(a) and a.parent is not None and a.parent.name == "Teclado"),
                                      None), "the on-screen key %r" % nome)

    def pesquisar_na_tela(self, janela, teclas):
        """Opens the keyboard by its button and searches by its keys alone."""
        u = self.u
        u.clicar_botao("Teclado")
        for nome in ["Limpar"] + teclas:
            u.clicar(self.tecla(nome))
        x, y, w, h = extensao(janela)
        caixa = next(t for t in u.todos("text") if y <= extensao(t)[1] < y + 70)
        digitado = self.texto_de(caixa)
        u.foto("falhas-teclado-" + digitado.replace(" ", "_"))
        u.clicar(self.tecla("Pesquisar"))
        u.esperar(lambda: not any(a.parent is not None and a.parent.name == "Teclado"
                                  for a in u.todos("push button", "Pesquisar")), "the keyboard put away")
        return digitado

    def falhas_teclado_tela(self):
        """A fault found by its code and by a word with accents, typed with taps alone."""
        u = self.u
        janela = u.todos(None, "frmListas")[0]
        digitado = self.pesquisar_na_tela(janela, list("P0342"))
        u.conferir(digitado == "P0342", "the keys typed the code, got %r" % digitado)
        u.esperar(lambda: next((c for c in self.u.celulas(janela) if c.name == "P0342"), None),
                  "the fault P0342 found by the on-screen keys")
        digitado = self.pesquisar_na_tela(janela, list("IGNIÇÃO"))
        u.conferir(digitado == "IGNIÇÃO", "the keys typed the word, got %r" % digitado)
        u.esperar(lambda: next((c for c in self.u.celulas(janela) if c.name == "P0351"), None),
                  "the fault P0351 (\"Bobina de ignição\") found by the on-screen keys")
        u.foto("falhas-teclado-resultado")

    def verificacoes(self):
        u = self.u
        janela = self.opcao("Verificações", "frmListas")
        celula = u.esperar(lambda: next((c for c in self.u.celulas(janela)
                                         if c.name == "Alimentação da unidade de comando"), None), "the check")
        u.clicar(celula)
        u.clicar_botao("Detalhar")
        voltar = self.janela_detalhe()
        time.sleep(1.5)
        u.foto("verificacao-detalhe")
        u.clicar_botao("Sinais", perto=voltar)
        u.achar("push button", "Sair")
        time.sleep(1.5)
        u.foto("verificacao-sinais-1")
        u.conferir(not u.existe("push button", "Anterior"), "no previous signal on the first")
        u.clicar_botao("Próximo")
        time.sleep(1)
        u.foto("verificacao-sinais-2")
        u.achar("push button", "Anterior")
        u.clicar_botao("Sair")
        u.esperar(lambda: not u.existe("push button", "Sair"), "the signals window closed")
        u.clicar_botao("Vídeo", perto=voltar)
        u.achar("push button", "Sair")
        time.sleep(1.5)
        u.foto("verificacao-video")
        u.clicar_botao("Sair")
        u.esperar(lambda: not u.existe("push button", "Sair"), "the video window closed")
        u.clicar_botao("Voltar p/ Lista")

    def sintomas(self):
        u = self.u
        janela = self.opcao("Sintomas", "frmListas")
        celulas = u.esperar(lambda: self.u.celulas(janela), "the symptoms listed")
        u.clicar(celulas[0])
        texto = u.esperar(lambda: next((self.texto_de(t) for t in u.todos("text") if self.texto_de(t).strip()),
                                       None), "the symptom's text")
        u.foto("sintomas")
        u.conferir(len(texto.strip()) > 10, "the symptom's text is shown")

    def terminais(self):
        u = self.u
        janela = self.opcao("Sinais", "frmListas")
        celula = u.esperar(lambda: next((c for c in self.u.celulas(janela) if c.name == "24"), None), "terminal 24")
        u.clicar(celula)
        u.clicar_botao("Detalhar")
        u.achar("push button", "Sair")
        time.sleep(1.5)
        u.foto("terminal-sinal")
        u.conferir(not u.existe("push button", "Próximo"), "one signal, no paging")
        u.clicar_botao("Sair")
        u.esperar(lambda: not u.existe("push button", "Sair"), "the signal window closed")
        self.expandir("listas")

    def caracteristicas(self):
        u = self.u
        self.opcao("Caracteristicas", "frmCarac")
        caixa = u.esperar(lambda: next((a for a in u.todos("text") if self.texto_de(a).strip()), None),
                          "the test-mode text")
        texto = self.texto_de(caixa)
        u.foto("caracteristicas")
        u.conferir("Permite recuperar os códigos de falha armazenados na memória." in texto,
                   "the fault-reading mode is described")
        u.conferir("Os parâmetros disponíveis neste sistema são:" in texto, "the parameters are listed")

    def esquema_eletrico(self):
        u = self.u
        janela = self.opcao("Esquema Elétrico", "frmEsquemaEletrico")
        f = u.foto("esquema-primeiro")
        x, y, w, h = extensao(janela)
        u.conferir(media_regiao(f, x + w // 4, y + 10, w // 2, h // 2)[1] > 0.02, "the first diagram is drawn")
        u.conferir(not habilitado(u.achar("push button", "Anterior")), "no previous diagram on the first")
        u.clicar_botao("Próximo")
        u.achar("label", "Arquivo não encontrado: esq_02_ignicao.swf")
        u.foto("esquema-segundo-ausente")
        u.conferir(habilitado(u.achar("push button", "Anterior")), "back to the first from the second")
        u.clicar_botao("Próximo")
        time.sleep(1.5)
        antes = u.foto("esquema-terceiro")
        regiao = (x + w // 4, y + 10, w // 2, h // 2)
        u.conferir(media_regiao(antes, *regiao)[1] > 0.02, "the third diagram is drawn")
        u.conferir(not habilitado(u.achar("push button", "Próximo")), "no diagram after the last")
        u.clicar_botao("Aumentar")
        time.sleep(1)
        depois = u.foto("esquema-ampliado")
        u.conferir(media_regiao(antes, *regiao) != media_regiao(depois, *regiao), "zooming in changes the view")
        u.clicar_botao("Diminuir")
        u.clicar_botao("Imprimir")
        previa = u.esperar(lambda: (u.todos(None, "Visualizar impressão") or [None])[0], "the print preview")
        u.foto("esquema-previa-impressao")
        u.conferir(previa is not None, "the preview is shown")
        u.clicar_botao("Voltar")  # the preview's own way out, as a finger takes it
        u.esperar(lambda: not u.todos(None, "Visualizar impressão"), "the preview closed")

    def expandir(self, janela, botao="Expandir"):
        """The expand button hides both menu bars, and pressing it again brings them back."""
        u = self.u
        u.clicar_botao(botao)
        u.esperar(lambda: not u.existe("push button", "Fechar"), "the menus hidden")
        u.foto("expandido-" + janela)
        u.clicar_botao(botao)
        u.achar("push button", "Fechar")

    # ---- closing

    def sair(self):
        u = self.u
        u.clicar_botao("Fechar")
        nao = u.achar("push button", "Não")
        u.foto("pergunta-sair")
        u.clicar(nao)
        time.sleep(1)
        u.conferir(self.processo.poll() is None, "No keeps the program running")
        u.achar("push button", "Fechar")
        u.clicar_botao("Fechar")
        sim = u.achar("push button", "Sim")
        u.clicar(sim)
        try:
            self.processo.wait(timeout=20)
        except subprocess.TimeoutExpired:
            raise FalhaPasso("Yes did not end the program")
        u.conferir(self.processo.returncode == 0, "exit code %s" % self.processo.returncode)


def caminhar(a, saida):
    """One walk of the whole road; returns None when it passed, else what went wrong and whether
    the program was still running then."""
    os.makedirs(saida, exist_ok=True)
    for velho in os.listdir(saida):
        if velho.endswith(".png"):
            os.remove(os.path.join(saida, velho))
    trabalho = tempfile.mkdtemp(prefix="kiro-aceitacao-")
    processo = simulador = None
    u = Usuario(saida, 0)
    try:
        preparar_instalacao(a.instalacao, a.demo, trabalho)
        # The adapter: the simulator's default vehicle on a pseudo-terminal of a fixed name.
        adaptador = os.path.join(trabalho, "obd")
        registro_simulador = os.path.join(trabalho, "simulador.log")
        with open(registro_simulador, "w") as registro:
            simulador = subprocess.Popen([a.obd_sim, "--pty", "--link", adaptador, "--verbose"],
                                         stdout=subprocess.PIPE, stderr=registro, text=True)
        while not simulador.stdout.readline().startswith("link "):
            if simulador.poll() is not None:
                raise FalhaPasso("the adapter simulator did not start")
        # The user's settings and state folders of the run's own.
        estado = os.path.join(trabalho, "estado")
        ambiente = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                        XDG_CONFIG_HOME=os.path.join(trabalho, "config"), XDG_STATE_HOME=estado)
        ambiente.pop("QT_QPA_PLATFORM", None)
        processo = subprocess.Popen([os.path.join(trabalho, "kiro"), "--adaptador", adaptador], cwd=trabalho,
                                    env=ambiente)
        u = Usuario(saida, processo.pid)
        c = Caminho(u, processo, simulador, registro_simulador, estado)
        etapas = [c.inicio, c.codigo_inicio, c.leitura_inicio, c.leitura_sistema, c.leitura_imprimir,
                  c.leitura_apagar, c.leitura_adaptador, c.leitura_falha, c.veiculo, c.voltar_niveis, c.veiculo,
                  c.conectores, c.falhas, c.falha_demorada, c.falhas_teclado_tela,
                  c.verificacoes, c.sintomas, c.terminais, c.componentes, c.caracteristicas, c.esquema_eletrico,
                  lambda: c.expandir("esquema"), c.sair]
        for etapa in etapas:
            print("step:", getattr(etapa, "__name__", "?"), flush=True)
            etapa()
        return None
    except Exception as e:
        traceback.print_exc()
        vivo = processo is not None and processo.poll() is None
        if processo is not None and not vivo:
            print("the program ended with code %s" % processo.returncode)
        try:
            u.foto("falha")
        except Exception:
            pass
        return ("%s: %s" % (type(e).__name__, e), vivo and isinstance(e, NaoVisto))
    finally:
        if processo is not None and processo.poll() is None:
            processo.send_signal(signal.SIGKILL)
            processo.wait()
        if simulador is not None and simulador.poll() is None:
            simulador.terminate()
            simulador.wait()
        shutil.rmtree(trabalho, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--instalacao", required=True)
    ap.add_argument("--demo", required=True)
    ap.add_argument("--obd-sim", required=True)
    ap.add_argument("--saida", required=True)
    a = ap.parse_args()

    falha = caminhar(a, a.saida)
    if falha is not None and falha[1]:
        # Something not seen in time while the program ran on: on a loaded machine the screen can
        # lag behind any wait. Walk once more and say so; a crash or a wrong answer is never retried.
        primeira = os.path.join(a.saida, "primeira-tentativa")
        shutil.rmtree(primeira, ignore_errors=True)
        os.makedirs(primeira)
        for f in os.listdir(a.saida):
            if f.endswith(".png"):
                shutil.move(os.path.join(a.saida, f), primeira)
        print("first walk failed (%s); its screenshots are in %s; walking once more" % (falha[0], primeira),
              flush=True)
        falha = caminhar(a, a.saida)
    if falha is not None:
        print("0 passed, 1 failed")
        return 1
    print("screenshots in", a.saida)
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
