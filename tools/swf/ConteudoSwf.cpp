/*
 * Generates sample SWF movies: fault diagrams, wiring diagrams, signal traces, component pictures,
 * videos and a diagram cut short. Each builder seeds a Sorteio from the title and the seed,
 * defines shapes, texts and sprites in a swf::Movie, places their ids on a timeline by depth and
 * adds a script; the public functions then serialize the result. The random numbers are consumed
 * while drawing, so adding, removing or moving one draw changes what comes after it in that movie.
 * The zoom and drag script works on an instance named "desenho", which both diagram builders must
 * place.
 */
#include "tools/swf/ConteudoSwf.h"

#include "tools/swf/ScreenVideo.h"
#include "tools/swf/SwfActions.h"

#include <algorithm>
#include <cmath>
#include <functional>

using swf::Actions;
using swf::rgb;
using swf::Rgba;

namespace conteudo
{

const QStringList &variaveisDiagrama()
{
    // filmeDiagrama traces these variables in this order, and its text fields are bound to the
    // same names, so a renamed entry has to change there too.
    static const QStringList nomes = {"vMontadora",     "vModelo",     "vSistema",    "vlbl_Esquema",
                                      "vlbl_Montadora", "vlbl_Modelo", "vlbl_Sistema"};
    return nomes;
}

namespace
{

const double Pi = 3.14159265358979323846;

// Small deterministic generator: the same title and seed draw the same picture everywhere.
class Sorteio
{
public:
    Sorteio(const QString &titulo, quint32 semente)
    {
        uint32_t h = 2166136261u; // FNV-1a
        for (char c : titulo.toUtf8()) {
            h ^= uint8_t(c);
            h *= 16777619u;
        }
        // The seed is spread over all the bits before it is mixed in; seed 0 leaves the hash of
        // the title as it is.
        FEstado = h ^ (semente * 0x9E3779B9u);
        // A state of zero must be avoided, because shifts and xors of zero give zero for ever.
        if (!FEstado)
            FEstado = 0x6D2B79F5u;
    }
    uint32_t proximo()
    {
        // A xorshift step: it maps non-zero states to non-zero states, so the constructor's check
        // is enough.
        FEstado ^= FEstado << 13;
        FEstado ^= FEstado >> 17;
        FEstado ^= FEstado << 5;
        return FEstado;
    }
    // b must not be less than a. entre(3, 7) takes the remainder by 5 and yields 3 to 7.
    int entre(int a, int b) { return a + int(proximo() % uint32_t(b - a + 1)); } // a..b
    // The list must not be empty, since its size is the divisor.
    template <typename T> T um(const std::vector<T> &v) { return v[proximo() % v.size()]; }

private:
    uint32_t FEstado;
};

const std::vector<Rgba> &coresFios()
{
    // The position of a colour is its identity: nomeFio looks up the abbreviation at the same
    // index of siglasCores, so index 0 is drawn in C62828 and named VM. Both lists must keep the
    // same length and order. The supply wire and the rails also use fixed indexes.
    static const std::vector<Rgba> cores = {rgb(0xC62828), rgb(0x1565C0), rgb(0x2E7D32), rgb(0xF9A825),
                                            rgb(0x6A1B9A), rgb(0x5D4037), rgb(0x212121), rgb(0xEF6C00),
                                            rgb(0x00838F), rgb(0x9E9E9E)};
    return cores;
}

const QStringList &siglasCores()
{
    static const QStringList siglas = {"VM", "AZ", "VD", "AM", "VI", "MR", "PR", "LJ", "CZ", "BR"};
    return siglas;
}

// Fonts and text fields of one movie.
class Textos
{
public:
    // Defines the font once for the movie, and the texts made here share it. The movie is held by
    // reference and must outlive this object.
    explicit Textos(swf::Movie &filme) : FFilme(filme), FFonte(filme.defineDeviceFont("_sans")) {}
    int rotulo(const QString &texto, double tamanho, const Rgba &cor, double largura, double altura,
               swf::EditText::Align alinhamento = swf::EditText::Left, bool quebra = false)
    {
        // Makes a fixed text and returns its character id; nothing shows until that id is placed.
        // quebra turns on both multiple lines and word wrap, which long titles in a narrow box
        // need.
        swf::EditText t;
        t.bounds = swf::Rect::pixels(0, 0, largura, altura);
        t.fontId = FFonte;
        t.fontHeightPixels = tamanho;
        t.color = cor;
        t.initialText = texto;
        t.hasText = true;
        t.align = alinhamento;
        t.multiline = quebra;
        t.wordWrap = quebra;
        return FFilme.defineEditText(t);
    }
    int campo(const QString &variavel, double tamanho, const Rgba &cor, double largura, double altura)
    {
        swf::EditText t;
        t.bounds = swf::Rect::pixels(0, 0, largura, altura);
        t.fontId = FFonte;
        t.fontHeightPixels = tamanho;
        t.color = cor;
        // Binds the field to a script variable in place of a fixed text, so it shows whatever the
        // variable holds while the movie runs.
        t.variable = variavel;
        return FFilme.defineEditText(t);
    }

private:
    swf::Movie &FFilme;
    int FFonte; // the player's sans-serif: a bold one is not always there
};

void colocar(swf::Timeline &linha, int id, int profundidade, double x, double y, const QString &nome = {})
{
    // A depth holds one character at a time and a higher depth is drawn on top, which is why
    // callers with many labels count the depth upwards. The name is what scripts use to reach the
    // instance.
    swf::PlaceObject p;
    p.depth = profundidade;
    p.characterId = id;
    p.matrix = swf::Matrix::translation(x, y);
    p.name = nome;
    linha.place(p);
}

// ---- Scripts

// _root.<nome> = <what valor pushes>
void definirNaRaiz(Actions &a, const QString &nome, const std::function<void(Actions &)> &valor)
{
    // setMember takes the object, the member name and the value from the stack, so valor must push
    // exactly one value.
    a.getVariable("_root").push(nome);
    valor(a);
    a.setMember();
}

void lerMembro(Actions &a, const QString &objeto, const QString &membro)
{
    a.getVariable(objeto).push(membro).getMember();
}

// local c = Key.getCode(); trace("key " + c)
void lerTecla(Actions &a)
{
    // "c" is pushed first and waits below the call. Above it lie the argument count 0, the object
    // Key and the method name, which callMethod consumes; DefineLocal then finds the result on top
    // of the name. The variable stays local to the handler.
    a.push({QString("c"), 0, QString("Key")}).action(swf::op::GetVariable);
    a.push(QString("getCode")).callMethod().action(swf::op::DefineLocal);
    a.push(QString("key ")).getVariable("c").add2().trace();
}

// Zoom in and out on the drawing "desenho"; 98 then 97 puts it back.
Actions corpoTeclasDiagrama()
{
    // Builds the handler as a chain of tests. Each test skips its block when the key differs, each
    // block ends at "fim", and the code at "fim" runs for every key.
    Actions a;
    lerTecla(a);
    // These helpers emit instructions at each use; they are not functions inside the movie. Both
    // axes get the same value, which keeps the proportions.
    const auto aplicarEscala = [&] {
        for (const char *eixo : {"_xscale", "_yscale"}) {
            a.getVariable("desenho").push(QString(eixo)).getVariable("escala").setMember();
        }
    };
    const auto tracarZoom = [&] { a.push(QString("zoom ")).getVariable("escala").add2().trace(); };

    // ifTrue jumps when its condition holds, so the comparison is negated and the block that
    // follows runs when the key matches.
    a.getVariable("c").push(TeclaMais).equals2().logicalNot().ifTrue("naoMais");
    definirNaRaiz(a, "escala", [](Actions &v) { v.getVariable("escala").push(PassoZoom).add2(); });
    aplicarEscala();
    tracarZoom();
    a.jump("fim");

    a.label("naoMais");
    a.getVariable("c").push(TeclaMenos).equals2().logicalNot().ifTrue("naoMenos");
    // Less2 compares the lower stack entry with the upper one, here ZoomMinimo < escala. At or
    // below the minimum the subtraction is skipped, but the scale is still applied and traced.
    a.push(ZoomMinimo).getVariable("escala").action(swf::op::Less2).logicalNot().ifTrue("noMinimo");
    definirNaRaiz(a, "escala",
                  [](Actions &v) { v.getVariable("escala").push(PassoZoom).action(swf::op::Subtract); });
    a.label("noMinimo");
    aplicarEscala();
    tracarZoom();
    a.jump("fim");

    a.label("naoMenos");
    a.getVariable("c").push(Tecla1).equals2().logicalNot().ifTrue("fim");
    // The reset needs Tecla1 right after Tecla2; without the flag the key does nothing here.
    a.getVariable("aguarda2").logicalNot().ifTrue("fim");
    definirNaRaiz(a, "escala", [](Actions &v) { v.push(100); });
    aplicarEscala();
    // Goes back to the position that prepararZoom stored, which also undoes any dragging.
    a.getVariable("desenho").push(QString("_x")).getVariable("posX").setMember();
    a.getVariable("desenho").push(QString("_y")).getVariable("posY").setMember();
    a.push(QString("centre")).trace();

    a.label("fim");
    // Recomputed for every key, so another key in between cancels the sequence: Tecla2, TeclaMais,
    // Tecla1 only enlarges.
    definirNaRaiz(a, "aguarda2", [](Actions &v) { v.getVariable("c").push(Tecla2).equals2(); });
    return a;
}

Actions corpoTeclasSimples()
{
    Actions a;
    lerTecla(a);
    return a;
}

// kiroTeclas = {}; kiroTeclas.onKeyDown = function () {...}; Key.addListener(kiroTeclas)
void instalarOuvinte(Actions &a, const Actions &corpo)
{
    // InitObject takes the count of properties, 0, and leaves an empty object above the name, as
    // SetVariable expects.
    a.push({QString("kiroTeclas"), 0}).action(swf::op::InitObject).action(swf::op::SetVariable);
    a.getVariable("kiroTeclas").push(QString("onKeyDown")).defineFunction({}, {}, corpo).setMember();
    // The call is laid out as argument, count 1, object, method name. The unused result is popped
    // so that the stack stays balanced.
    a.getVariable("kiroTeclas").push({1, QString("Key")}).action(swf::op::GetVariable);
    a.push(QString("addListener")).callMethod().pop();
}

// The drawing follows the pointer while pressed.
void permitirArrastar(Actions &a)
{
    // Both functions run as handlers of the drawing, so "this" is the drawing itself.
    Actions inicio, fim;
    inicio.push({0, QString("this")})
        .action(swf::op::GetVariable)
        .push(QString("startDrag"))
        .callMethod()
        .pop();
    fim.push({0, QString("this")}).action(swf::op::GetVariable).push(QString("stopDrag")).callMethod().pop();
    a.getVariable("desenho").push(QString("onPress")).defineFunction({}, {}, inicio).setMember();
    a.getVariable("desenho").push(QString("onRelease")).defineFunction({}, {}, fim).setMember();
    // Shares the stop function with onRelease; otherwise a button released off the drawing would
    // leave it stuck to the pointer.
    a.getVariable("desenho").push(QString("onReleaseOutside")).defineFunction({}, {}, fim).setMember();
}

void prepararZoom(Actions &a)
{
    // Needs the instance "desenho" on the same frame. Its position is stored before dragging is
    // enabled, so the reset returns to the original place.
    definirNaRaiz(a, "escala", [](Actions &v) { v.push(100); });
    definirNaRaiz(a, "posX", [](Actions &v) { lerMembro(v, "desenho", "_x"); });
    definirNaRaiz(a, "posY", [](Actions &v) { lerMembro(v, "desenho", "_y"); });
    definirNaRaiz(a, "aguarda2", [](Actions &v) { v.push(false); });
    permitirArrastar(a);
    instalarOuvinte(a, corpoTeclasDiagrama());
}

// Start lines run once even when the timeline loops back to its first frame.
Actions umaVez(const Actions &corpo)
{
    Actions a;
    // The flag is undefined on the first pass, which counts as false. Without it each loop of the
    // timeline would register another listener, and one key press would be traced several times.
    a.getVariable("kiroIniciado").ifTrue("jaIniciado");
    a.setVariable("kiroIniciado", true);
    a.append(corpo);
    a.label("jaIniciado");
    return a;
}

// ---- Drawing helpers

// An orthogonal wire from (x0, y0) to (x1, y1) turning at xMeio, with rounded bends.
void fio(swf::Shape &s, int linha, double x0, double y0, double x1, double y1, double xMeio)
{
    // The radius is at most half the vertical run and no longer than either horizontal run, so the
    // two bends cannot overlap. A vertical run of 5 gives 2.5 instead of 4.
    const double r = std::min({4.0, std::fabs(y1 - y0) / 2, std::fabs(xMeio - x0), std::fabs(x1 - xMeio)});
    s.setStyles(0, 0, linha);
    s.moveTo(x0, y0);
    // Too small for a visible bend: the corners are drawn square, which also covers a straight
    // wire.
    if (std::fabs(y1 - y0) < 0.5 || r < 0.5) {
        s.lineTo(xMeio, y0);
        s.lineTo(xMeio, y1);
        s.lineTo(x1, y1);
        return;
    }
    // The signs let the wire turn up or down, left or right. From (-91, 0) to (91, 60) with xMeio
    // -40 the radius is 4: the line stops at (-44, 0), bends to (-40, 4), drops to (-40, 56) and
    // bends to (-36, 60).
    const double sx0 = xMeio > x0 ? 1 : -1, sy = y1 > y0 ? 1 : -1, sx1 = x1 > xMeio ? 1 : -1;
    s.lineTo(xMeio - sx0 * r, y0);
    s.curveTo(xMeio, y0, xMeio, y0 + sy * r);
    s.lineTo(xMeio, y1 - sy * r);
    s.curveTo(xMeio, y1, xMeio + sx1 * r, y1);
    s.lineTo(x1, y1);
}

void simboloTerra(swf::Shape &s, int linha, double x, double y)
{
    s.setStyles(0, 0, linha);
    s.moveTo(x, y);
    s.lineTo(x, y + 8);
    // Three bars, each shorter than the one above: half widths 10, 7 and 4 at 8, 11 and 14 below
    // y.
    for (int i = 0; i < 3; ++i) {
        const double w = 10 - 3 * i;
        s.moveTo(x - w, y + 8 + 3 * i);
        s.lineTo(x + w, y + 8 + 3 * i);
    }
}

QString nomeFio(Sorteio &sorteio, int cor)
{
    static const QStringList bitolas = {"0,35", "0,5", "0,75", "1,0", "1,5", "2,5"};
    QString nome = siglasCores().at(cor);
    // About one wire in three gets a second colour, as in "VM/AZ 0,5". The extra number is drawn
    // only then, so later draws depend on this outcome.
    if (sorteio.entre(0, 2) == 0)
        nome += "/" + siglasCores().at(sorteio.entre(0, int(siglasCores().size()) - 1));
    return nome + " " + bitolas.at(sorteio.entre(0, int(bitolas.size()) - 1));
}

// ---- Fault and check diagrams

// The drawing, centred on (0, 0), about 440 x 250.
int desenhoDiagrama(swf::Movie &filme, Textos &textos, const QString &titulo, Sorteio &sorteio)
{
    // The origin is the centre of the drawing, so a change of _xscale and _yscale in the script
    // zooms about its middle.
    swf::Timeline sprite;
    swf::Shape caixas;
    const int contorno = caixas.addLine(1.5, rgb(0x263238));
    const int fundoUce = caixas.addFill(rgb(0xE3F2FD));
    const int fundoComp =
        caixas.addFill(sorteio.um(std::vector<Rgba>{rgb(0xFFF3E0), rgb(0xE8F5E9), rgb(0xFCE4EC)}));
    const int fundoPino = caixas.addFill(rgb(0xB0BEC5));
    const int fundoFusivel = caixas.addFill(rgb(0xFFF59D));

    const int pinos = sorteio.entre(3, 7);
    // Centres the column of pins on 0 with a step of 30: three pins lie at -30, 0 and 30, and
    // seven reach from -90 to 90, still inside the box.
    const double yPrimeiro = -15.0 * (pinos - 1);
    caixas.rectangle(-215, -120, 120, 240, fundoUce, contorno);
    caixas.rectangle(95, -80, 120, 160, fundoComp, contorno);
    caixas.rectangle(-20, -125, 40, 16, fundoFusivel, contorno);

    swf::Shape fios;
    std::vector<int> linhas;
    for (int i = 0; i < pinos; ++i) {
        const int cor = sorteio.entre(0, int(coresFios().size()) - 1);
        // Remembers the colour index, because the labels of the wires are made in a second loop
        // and must name the colour drawn here.
        linhas.push_back(cor);
        const int estilo = fios.addLine(2, coresFios()[cor]);
        const double y = yPrimeiro + 30.0 * i;
        // Spreads the same number of pins over the 120 units of the component's side: three pins
        // lie at -40, 0 and 40.
        const double yComp = -60 + 120.0 * (i + 0.5) / pinos;
        // Each wire turns 14 further right than the one before, so the vertical runs do not lie on
        // top of each other. The seventh turns at 44, well short of the component at 91.
        fio(fios, estilo, -91, y, 91, yComp, -40 + 14.0 * i);
        caixas.rectangle(-99, y - 4, 8, 8, fundoPino, contorno);
        caixas.rectangle(91, yComp - 3, 8, 6, fundoPino, contorno);
    }
    // The supply leaves the bottom of the fuse at y -109, bends right along y -88 and enters the
    // component from above at x 150, where the ground symbol hangs below.
    const int estiloAlimentacao = fios.addLine(2, coresFios()[0]);
    fios.setStyles(0, 0, estiloAlimentacao);
    fios.moveTo(0, -109);
    fios.lineTo(0, -95);
    fios.curveTo(0, -88, 8, -88);
    fios.lineTo(150, -88);
    fios.lineTo(150, -80);
    simboloTerra(fios, fios.addLine(2, rgb(0x212121)), 150, 80);

    // The shapes are defined once all their parts have been added. The wires lie above the boxes,
    // and the labels, from depth 10 on, above both.
    colocar(sprite, filme.defineShape(caixas), 1, 0, 0);
    colocar(sprite, filme.defineShape(fios), 2, 0, 0);

    int profundidade = 10;
    const Rgba escuro = rgb(0x263238);
    colocar(sprite, textos.rotulo("UCE", 16, escuro, 110, 22, swf::EditText::Center), profundidade++, -210,
            -112);
    colocar(sprite, textos.rotulo(titulo, 12, escuro, 112, 60, swf::EditText::Center, true), profundidade++,
            99, -70);
    colocar(sprite, textos.rotulo("F" + QString::number(sorteio.entre(1, 40)) + " 10A", 9, escuro, 60, 14),
            profundidade++, 24, -126);
    for (int i = 0; i < pinos; ++i) {
        const double y = yPrimeiro + 30.0 * i;
        colocar(sprite,
                textos.rotulo(QString::number(sorteio.entre(1, 60)), 9, escuro, 24, 14, swf::EditText::Right),
                profundidade++, -126, y - 8);
        colocar(sprite, textos.rotulo(nomeFio(sorteio, linhas[i]), 8, escuro, 60, 12), profundidade++,
                -86 + 14.0 * i, y - 14);
    }
    colocar(sprite, textos.rotulo("+12V", 9, coresFios()[0], 40, 14), profundidade++, 60, -102);
    sprite.showFrame();
    return filme.defineSprite(sprite);
}

swf::Movie filmeDiagrama(const QString &titulo, quint32 semente)
{
    Sorteio sorteio(titulo, semente);
    swf::Movie filme(480, 360, 12, rgb(0xFFFFFF));
    Textos textos(filme);
    const int desenho = desenhoDiagrama(filme, textos, titulo, sorteio);

    swf::Shape cabecalho;
    const int fundo = cabecalho.addFill(rgb(0xECEFF1));
    const int borda = cabecalho.addLine(1, rgb(0x90A4AE));
    cabecalho.rectangle(0, 0, 480, 86, fundo, borda);
    const int idCabecalho = filme.defineShape(cabecalho);

    swf::Timeline &raiz = filme.root();
    // Depth 1 puts the drawing below the header at depth 10 and its fields, so a drawing that is
    // enlarged or dragged slides under them. The point (240, 224) is about the middle of the area
    // left below the header.
    colocar(raiz, desenho, 1, 240, 224, "desenho");
    colocar(raiz, idCabecalho, 10, 0, 0);
    const Rgba escuro = rgb(0x263238);
    colocar(raiz, textos.campo("vlbl_Esquema", 16, escuro, 464, 24), 11, 8, 4);
    const QStringList rotulos = {"vlbl_Montadora", "vlbl_Modelo", "vlbl_Sistema"};
    const QStringList valores = {"vMontadora", "vModelo", "vSistema"};
    for (int i = 0; i < 3; ++i) {
        // Captions take depths 12, 14 and 16 and their values 13, 15 and 17; two texts on one
        // depth would clash.
        colocar(raiz, textos.campo(rotulos[i], 12, escuro, 110, 18), 12 + 2 * i, 8, 30 + 18.0 * i);
        colocar(raiz, textos.campo(valores[i], 12, escuro, 350, 18), 13 + 2 * i, 122, 30 + 18.0 * i);
    }

    Actions script;
    script.push(QString("diagram " + titulo)).trace();
    // The start values go to the trace output as "var vModelo=" and the content, which lets a
    // caller see what the movie received.
    for (const QString &nome : variaveisDiagrama())
        script.push(QString("var " + nome + "=")).getVariable(nome).add2().trace();
    prepararZoom(script);
    // The timeline halts on its only frame, so the script is not wrapped in umaVez.
    script.stop();
    raiz.doAction(script);
    raiz.showFrame();
    return filme;
}

// ---- Wiring diagrams

struct Componente {
    // The top left corner and the size. The pins hold the outer tips, where wires attach; the
    // control unit uses the same type with its pins down the right side.
    double x, y, w, h;
    std::vector<std::pair<double, double>> pinos; // on the top and bottom edges
};

int desenhoEsquema(swf::Movie &filme, Textos &textos, const QString &titulo, Sorteio &sorteio)
{
    const double L = 780, A = 540; // drawn centred on (0, 0)
    const double x0 = -L / 2, y0 = -A / 2;
    const Rgba escuro = rgb(0x212121);
    swf::Timeline sprite;
    swf::Shape base;
    const int contorno = base.addLine(1, escuro);
    const int fino = base.addLine(0.5, rgb(0x607D8B));
    const int papel = base.addFill(rgb(0xFFFFFF));
    const int fundoCaixa = base.addFill(rgb(0xF5F5F5));
    const int fundoUce = base.addFill(rgb(0xE3F2FD));
    const int fundoPino = base.addFill(rgb(0x90A4AE));
    base.rectangle(x0, y0, L, A, papel, contorno);
    // Fill 0 means none, so this inner frame does not paint over the paper.
    base.rectangle(x0 + 8, y0 + 8, L - 16, A - 16, 0, fino);
    base.rectangle(x0 + L - 230, y0 + A - 58, 222, 50, fundoCaixa, contorno);

    // Rails along the top: 30 (battery), 15 (ignition), 31 (ground) at the bottom.
    swf::Shape fios;
    const int trilho30 = fios.addLine(2.5, coresFios()[0]);
    const int trilho15 = fios.addLine(2.5, coresFios()[7]);
    const int trilho31 = fios.addLine(2.5, coresFios()[5]);
    // The top rails lie at y -240 and -228 and the ground rail at 200. The ground rail ends at x
    // 140, before the title block that begins at 160.
    const double y30 = y0 + 30, y15 = y0 + 42, y31 = y0 + A - 70;
    fios.polyline({{x0 + 40, y30}, {x0 + L - 20, y30}}, trilho30);
    fios.polyline({{x0 + 40, y15}, {x0 + L - 20, y15}}, trilho15);
    fios.polyline({{x0 + 20, y31}, {x0 + L - 250, y31}}, trilho31);

    std::vector<Componente> componentes;
    // The control unit on the left, pins on its right edge handled as a column.
    Componente uce{x0 + 24, y0 + 70, 90, 370, {}};
    base.rectangle(uce.x, uce.y, uce.w, uce.h, fundoUce, contorno);
    for (int i = 0; i < 24; ++i) {
        // The 24th pin lies at 12 + 23 * 14.8 = 352.4, inside the height of 370.
        const double py = uce.y + 12 + i * 14.8;
        base.rectangle(uce.x + uce.w - 1, py - 2.5, 7, 5, fundoPino, contorno);
        uce.pinos.push_back({uce.x + uce.w + 6, py});
    }
    int profundidade = 10;
    colocar(sprite, textos.rotulo("UCE", 12, escuro, 80, 18, swf::EditText::Center), profundidade++,
            uce.x + 5, uce.y + uce.h / 2 - 9);

    // Names and prefixes are read with the same index n, so both lists need one entry for each of
    // the 3 x 5 places.
    static const QStringList nomes = {"Relé principal", "Bomba comb.",  "Injetor 1",   "Injetor 2",
                                      "Injetor 3",      "Injetor 4",    "Bobina",      "Sensor rot.",
                                      "Sensor fase",    "Sonda lambda", "Corpo borb.", "Sensor temp.",
                                      "Sensor MAP",     "Canister",     "Ventoinha"};
    static const QStringList prefixos = {"K", "M", "Y", "Y", "Y", "Y", "T", "B",
                                         "B", "B", "Y", "B", "B", "Y", "M"};
    for (int linha = 0; linha < 3; ++linha) {
        for (int coluna = 0; coluna < 5; ++coluna) {
            const int n = linha * 5 + coluna;
            Componente c;
            // A component is at most 80 wide and shifted by at most 10, which stays below the
            // column step of 108, so neighbours cannot overlap. Rows have the same kind of margin:
            // 46 + 12 against 125.
            c.w = 56 + sorteio.entre(0, 3) * 8;
            c.h = 34 + sorteio.entre(0, 2) * 6;
            c.x = x0 + 230 + coluna * 108 + sorteio.entre(0, 10);
            c.y = y0 + 90 + linha * 125 + sorteio.entre(0, 12);
            base.rectangle(c.x, c.y, c.w, c.h, fundoCaixa, contorno);
            const int nPinos = sorteio.entre(2, 4);
            for (int p = 0; p < nPinos; ++p) {
                // Spaces the pins evenly without touching the corners: three pins on a width of 56
                // lie at 14, 28 and 42. Even indexes go to the top edge and odd ones to the
                // bottom.
                const double px = c.x + c.w * (p + 1) / (nPinos + 1);
                const bool emCima = p % 2 == 0;
                const double py = emCima ? c.y : c.y + c.h;
                base.rectangle(px - 2, py - 3, 4, 6, fundoPino, contorno);
                // Keeps the tip 3 beyond the edge. The wiring loop relies on this: a pin with y
                // less than c.y is on top.
                c.pinos.push_back({px, emCima ? py - 3 : py + 3});
                colocar(sprite, textos.rotulo(QString::number(p + 1), 6, escuro, 10, 9), profundidade++,
                        px + 2, emCima ? py + 1 : py - 10);
            }
            colocar(sprite,
                    textos.rotulo(prefixos[n] + QString::number(sorteio.entre(1, 40)), 8, escuro, c.w, 11,
                                  swf::EditText::Center),
                    profundidade++, c.x, c.y + 6);
            colocar(sprite, textos.rotulo(nomes[n], 7, escuro, c.w, 10, swf::EditText::Center),
                    profundidade++, c.x, c.y + 18);
            componentes.push_back(c);
        }
    }

    // Wires: from the control unit to the components, power and ground to the rails.
    int pinoUce = 0;
    for (size_t n = 0; n < componentes.size(); ++n) {
        const Componente &c = componentes[n];
        for (size_t p = 0; p < c.pinos.size(); ++p) {
            const int cor = sorteio.entre(0, int(coresFios().size()) - 1);
            const int estilo = fios.addLine(1, coresFios()[cor]);
            const auto [px, py] = c.pinos[p];
            const bool emCima = py < c.y;
            QString rotulo = nomeFio(sorteio, cor);
            double lx, ly;
            // The first pin is on the top edge, so it can run straight up to a rail: components
            // with an even index take rail 30, the others rail 15.
            if (p == 0) {
                const double trilho = (n % 2) ? y15 : y30;
                fios.polyline({{px, py}, {px, trilho}}, estilo);
                lx = px + 2;
                ly = (py + trilho) / 2 - 5;
            } else if (!emCima && p == c.pinos.size() - 1 && n % 3 == 0) {
                // In every third component, a last pin on the bottom edge goes down to the ground
                // rail. That takes two or four pins, since a third pin is on top.
                fios.polyline({{px, py}, {px, y31}}, estilo);
                lx = px + 2;
                ly = (py + y31) / 2 - 5;
            } else {
                // The remaining pins take those of the control unit in turn and start again after
                // the 24th, so one of its pins may carry several wires.
                const auto [ux, uy] = uce.pinos[pinoUce % uce.pinos.size()];
                ++pinoUce;
                // Nine vertical lanes, 9 apart, spread the wires out. They lie between x0 + 132
                // and x0 + 204, left of the first components at x0 + 230.
                const double canal = ux + 12 + (pinoUce % 9) * 9;
                // The horizontal run keeps 8, 11, 14 or 17 away from the pin's tip, outside the
                // component, so that neighbouring wires separate.
                const double yCanal = emCima ? py - 8 - (pinoUce % 4) * 3 : py + 8 + (pinoUce % 4) * 3;
                swf::Shape &s = fios;
                s.setStyles(0, 0, estilo);
                s.moveTo(px, py);
                s.lineTo(px, yCanal);
                s.lineTo(canal, yCanal);
                s.lineTo(canal, uy);
                s.lineTo(ux, uy);
                lx = (px + canal) / 2;
                ly = yCanal - 9;
            }
            colocar(sprite, textos.rotulo(rotulo, 6, escuro, 44, 9), profundidade++, lx, ly);
        }
    }
    for (int i = 0; i < 3; ++i)
        simboloTerra(fios, trilho31, x0 + 40 + i * 200, y31);

    // Defined last because the loops above were still adding to both shapes. Their low depths keep
    // them beneath the labels that were placed earlier.
    colocar(sprite, filme.defineShape(base), 1, 0, 0);
    colocar(sprite, filme.defineShape(fios), 2, 0, 0);
    colocar(sprite, textos.rotulo("30", 8, coresFios()[0], 20, 11, swf::EditText::Left), profundidade++,
            x0 + 20, y30 - 6);
    colocar(sprite, textos.rotulo("15", 8, coresFios()[7], 20, 11, swf::EditText::Left), profundidade++,
            x0 + 20, y15 - 6);
    colocar(sprite, textos.rotulo("31", 8, coresFios()[5], 20, 11, swf::EditText::Left), profundidade++,
            x0 + L - 246, y31 - 14);
    colocar(sprite, textos.rotulo(titulo, 11, escuro, 214, 16, swf::EditText::Left), profundidade++,
            x0 + L - 226, y0 + A - 55);
    colocar(sprite,
            textos.rotulo("Folha " + QString::number(sorteio.entre(1, 9)) + " - Ref. " +
                              QString::number(sorteio.entre(10000, 99999)),
                          8, escuro, 214, 12),
            profundidade++, x0 + L - 226, y0 + A - 34);
    sprite.showFrame();
    return filme.defineSprite(sprite);
}

swf::Movie filmeEsquema(const QString &titulo, quint32 semente)
{
    Sorteio sorteio(titulo, semente);
    swf::Movie filme(800, 560, 12, rgb(0xFFFFFF));
    Textos textos(filme);
    const int desenho = desenhoEsquema(filme, textos, titulo, sorteio);
    swf::Timeline &raiz = filme.root();
    // The sprite is centred on its origin, so it goes to the middle of the 800 x 560 stage.
    colocar(raiz, desenho, 1, 400, 280, "desenho");
    Actions script;
    script.push(QString("wiring " + titulo)).trace();
    prepararZoom(script);
    script.stop();
    raiz.doAction(script);
    raiz.showFrame();
    return filme;
}

// ---- Signal traces

swf::Movie filmeSinal(const QString &titulo, quint32 semente)
{
    Sorteio sorteio(titulo, semente);
    // One loop moves the trace by one period in 24 steps, which takes two seconds at 12 frames a
    // second.
    const int quadros = 24;
    swf::Movie filme(400, 300, 12, rgb(0x101418));
    Textos textos(filme);
    const double gx = 20, gy = 40, gw = 360, gh = 240; // the scope's screen

    swf::Shape grade;
    const int linhaGrade = grade.addLine(0.5, rgb(0x2E4A3A));
    const int eixo = grade.addLine(1, rgb(0x4E7A5E));
    const int fundo = grade.addFill(rgb(0x0B1A12));
    grade.rectangle(gx, gy, gw, gh, fundo, eixo);
    for (int i = 1; i < 10; ++i)
        grade.polyline({{gx + gw * i / 10, gy}, {gx + gw * i / 10, gy + gh}}, i == 5 ? eixo : linhaGrade);
    for (int i = 1; i < 8; ++i)
        grade.polyline({{gx, gy + gh * i / 8}, {gx + gw, gy + gh * i / 8}}, i == 4 ? eixo : linhaGrade);

    const int forma = int(sorteio.proximo() % 4);
    const int periodos = sorteio.entre(2, 4);
    // The amplitude ranges from 60 to 100, so the wave stays within the 120 on either side of the
    // middle line.
    const double P = gw / periodos, meio = gy + gh / 2, amp = gh * (0.25 + sorteio.entre(0, 10) / 60.0);
    const double ciclo = 0.2 + sorteio.entre(0, 6) / 10.0; // share of a period that is high
    swf::Shape onda;
    const int traco =
        onda.addLine(2, sorteio.um(std::vector<Rgba>{rgb(0x69F0AE), rgb(0xFFEB3B), rgb(0x40C4FF)}));
    onda.setStyles(0, 0, traco);
    // The trace slides left by up to 23/24 of a period, and the extra period keeps the right side
    // of the screen filled meanwhile.
    const double fim = gw + P; // one period more than the screen, for the scroll
    // The sine is subtracted because y grows downwards.
    const auto seno = [&](double x) { return meio - amp * std::sin(2 * Pi * x / P); };
    // The sine starts on the middle line; the other forms start at the low level, where each of
    // their periods also ends, so periods join without a step.
    onda.moveTo(0, forma == 0 ? seno(0) : meio + amp);
    // The small margin stops rounding in the repeated sum from adding one more period.
    for (double x = 0; x < fim - 0.01; x += P) {
        switch (forma) {
        case 0: // sine, eight curves a period
            for (int k = 0; k < 8; ++k) {
                const double a = x + P * k / 8, b = x + P * (k + 1) / 8, m = (a + b) / 2;
                // A quadratic curve passes its halfway point at a quarter of each end plus half
                // the control point. Solving for the control point makes the curve meet the sine
                // at m as well as at a and b.
                onda.curveTo(m, 2 * seno(m) - (seno(a) + seno(b)) / 2, b, seno(b));
            }
            break;
        case 1: // square
            onda.lineTo(x, meio - amp);
            onda.lineTo(x + P * ciclo, meio - amp);
            onda.lineTo(x + P * ciclo, meio + amp);
            onda.lineTo(x + P, meio + amp);
            break;
        case 2: // sawtooth
            onda.lineTo(x + P * 0.9, meio - amp);
            onda.lineTo(x + P, meio + amp);
            break;
        default: // injector pulse: low, then an inductive spike as it closes
            onda.lineTo(x + P * 0.1, meio + amp);
            onda.lineTo(x + P * 0.1, meio + amp * 0.2);
            onda.lineTo(x + P * (0.1 + ciclo / 2), meio + amp * 0.2);
            // The spike reaches 6 below the top of the screen whatever the amplitude. Even with
            // the longest pulse, ciclo 0.8, the decay ends at 0.7 of the period, before the
            // closing line.
            onda.lineTo(x + P * (0.12 + ciclo / 2), gy + 6);
            onda.curveTo(x + P * (0.16 + ciclo / 2), meio + amp * 0.3, x + P * (0.3 + ciclo / 2), meio + amp);
            onda.lineTo(x + P, meio + amp);
            break;
        }
    }
    swf::Shape mascara;
    mascara.rectangle(gx, gy, gw, gh, mascara.addFill(rgb(0xFFFFFF)), 0);

    const int idGrade = filme.defineShape(grade);
    const int idOnda = filme.defineShape(onda);
    const int idMascara = filme.defineShape(mascara);
    const Rgba claro = rgb(0xCFD8DC);
    const int idTitulo = textos.rotulo(titulo, 14, claro, 360, 20, swf::EditText::Left);
    const int idEscala = textos.rotulo(QString::number(sorteio.entre(1, 5)) + " V/div   " +
                                           QString::number(sorteio.entre(1, 20)) + " ms/div",
                                       10, claro, 200, 14, swf::EditText::Right);

    swf::Timeline &raiz = filme.root();
    // This timeline has no stop and loops, so the listener and the title trace are guarded by
    // umaVez.
    raiz.doAction(umaVez([&] {
        Actions a;
        a.push(QString("signal " + titulo)).trace();
        instalarOuvinte(a, corpoTeclasSimples());
        return a;
    }()));
    for (int f = 0; f < quadros; ++f) {
        swf::PlaceObject p;
        p.depth = 3;
        // Frame f shifts the wave left by f/24 of a period; with a period of 180, frame 12 is 90
        // to the left. The return to frame 0 is one more equal step in a periodic picture, so no
        // jump shows.
        p.matrix = swf::Matrix::translation(gx - P * f / quadros, 0);
        if (f == 0) {
            colocar(raiz, idGrade, 1, 0, 0);
            swf::PlaceObject m;
            m.depth = 2;
            m.characterId = idMascara;
            // The mask clips the depths above its own up to 3, which is just the wave. The texts
            // at depths 4 and 5 lie outside its reach.
            m.clipDepth = 3;
            m.matrix = swf::Matrix{};
            raiz.place(m);
            p.characterId = idOnda;
            colocar(raiz, idTitulo, 4, 20, 10);
            colocar(raiz, idEscala, 5, 180, 282);
        } else {
            // Changes the matrix of the character already at this depth instead of placing a new
            // one. The grid, mask and texts stay from frame 0.
            p.move = true;
        }
        raiz.place(p);
        raiz.showFrame();
    }
    return filme;
}

// ---- Component pictures

swf::Movie filmeComponente(const QString &titulo, quint32 semente)
{
    Sorteio sorteio(titulo, semente);
    swf::Movie filme(400, 300, 12, rgb(0xFFFFFF));
    Textos textos(filme);
    const Rgba escuro = rgb(0x263238);

    swf::Shape s;
    const int contorno = s.addLine(2, escuro);
    const int cabo = s.addLine(6, rgb(0x37474F));
    const int corpo =
        s.addFill(sorteio.um(std::vector<Rgba>{rgb(0x455A64), rgb(0x5D4037), rgb(0x263238), rgb(0x1B5E20)}));
    const int metal = s.addFill(rgb(0xB0BEC5));
    const int conector =
        s.addFill(sorteio.um(std::vector<Rgba>{rgb(0x212121), rgb(0x795548), rgb(0x607D8B)}));
    const int furo = s.addFill(rgb(0xFFFFFF));
    const int pinoCor = s.addFill(rgb(0xFFD54F));

    // Body with rounded corners.
    const double bx = 110, by = 80, bw = 170, bh = 110, r = 16;
    // The outline runs clockwise and ends where it began, with a curve at each corner whose
    // control point is the square corner itself.
    s.setStyles(0, corpo, contorno);
    s.moveTo(bx + r, by);
    s.lineTo(bx + bw - r, by);
    s.curveTo(bx + bw, by, bx + bw, by + r);
    s.lineTo(bx + bw, by + bh - r);
    s.curveTo(bx + bw, by + bh, bx + bw - r, by + bh);
    s.lineTo(bx + r, by + bh);
    s.curveTo(bx, by + bh, bx, by + bh - r);
    s.lineTo(bx, by + r);
    s.curveTo(bx, by, bx + r, by);
    // Mounting flange with two holes, a sensing tip and the connector.
    s.rectangle(70, 120, 40, 30, metal, contorno);
    s.circle(84, 135, 6, furo, contorno);
    s.rectangle(280, 120, 40, 30, metal, contorno);
    s.circle(306, 135, 6, furo, contorno);
    s.rectangle(170, 190, 50, 40, metal, contorno);
    s.circle(195, 232, 12, metal, contorno);
    s.rectangle(160, 40, 70, 40, conector, contorno);
    const int pinos = sorteio.entre(2, 6);
    // Spreads the pins over 58 units inside the connector, which covers x 160 to 230: two pins
    // start at 163 and 221, and each is 6 wide.
    for (int i = 0; i < pinos; ++i)
        s.rectangle(166 + 58.0 * i / std::max(1, pinos - 1) - 3 + (pinos == 1 ? 29 : 0), 48, 6, 12, pinoCor,
                    contorno);
    // Setting both fills to 0 keeps the open cable line from being filled.
    s.setStyles(0, 0, cabo);
    s.moveTo(195, 40);
    s.curveTo(195, 10, 250, 14);
    s.curveTo(320, 20, 380, 8);

    const int idDesenho = filme.defineShape(s);
    swf::Timeline &raiz = filme.root();
    colocar(raiz, idDesenho, 1, 0, 0);
    colocar(raiz, textos.rotulo(titulo, 16, escuro, 380, 22, swf::EditText::Center), 2, 10, 250);
    colocar(raiz,
            textos.rotulo("Ref. " + QString::number(sorteio.entre(100000, 999999)), 10, escuro, 380, 14,
                          swf::EditText::Center),
            3, 10, 274);
    Actions script;
    script.push(QString("component " + titulo)).trace();
    instalarOuvinte(script, corpoTeclasSimples());
    script.stop();
    raiz.doAction(script);
    raiz.showFrame();
    return filme;
}

// ---- Videos

// Seven-segment digit at (x, y), 12 x 22.
void digito(swf::RgbImage &img, int x, int y, int valor, const Rgba &cor)
{
    static const int segmentos[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    // valor must not be negative; the remainder keeps larger numbers within the table. Each bit of
    // m switches on one bar: the entry for 1, 0x06, has bits 0x02 and 0x04 and so draws the two
    // bars on the right.
    const int m = segmentos[valor % 10];
    if (m & 0x01)
        img.fillRect(x + 2, y, 8, 2, cor);
    if (m & 0x02)
        img.fillRect(x + 10, y + 2, 2, 8, cor);
    if (m & 0x04)
        img.fillRect(x + 10, y + 12, 2, 8, cor);
    if (m & 0x08)
        img.fillRect(x + 2, y + 20, 8, 2, cor);
    if (m & 0x10)
        img.fillRect(x, y + 12, 2, 8, cor);
    if (m & 0x20)
        img.fillRect(x, y + 2, 2, 8, cor);
    if (m & 0x40)
        img.fillRect(x + 2, y + 10, 8, 2, cor);
}

swf::RgbImage cenaVideo(int quadro, int total, const Rgba &topo, const Rgba &baixo, const Rgba &bola)
{
    const int w = 320, h = 240;
    swf::RgbImage img(w, h);
    for (int y = 0; y < h; ++y) {
        // Dividing by h - 1 gives exactly 0 in the top row and 1 in the last. The differences are
        // signed, so the blend also works when the lower colour is the darker one.
        const double t = double(y) / (h - 1);
        const Rgba c{uint8_t(topo.r + (baixo.r - topo.r) * t), uint8_t(topo.g + (baixo.g - topo.g) * t),
                     uint8_t(topo.b + (baixo.b - topo.b) * t), 255};
        img.fillRect(0, y, w, 1, c);
    }
    // Ground, a bouncing ball and its shadow.
    img.fillRect(0, 190, w, 30, rgb(0x3E4A3E));
    const double fase = double(quadro) / total;
    // The ball crosses and comes back: x goes from 30 to 290 in the first half of the film and
    // returns in the second.
    const double bx = 30 + 260 * (fase < 0.5 ? fase * 2 : 2 - fase * 2);
    // The absolute sine gives three bounces over the film. At the top of a bounce the ball is at y
    // 60 and the shadow has shrunk from radius 14 to 8.
    const double salto = std::fabs(std::sin(fase * 3 * Pi));
    img.fillCircle(bx, 196, 14 - 6 * salto, rgb(0x263026));
    img.fillCircle(bx, 170 - 110 * salto, 16, bola);
    // Progress bar and frame counter.
    img.fillRect(0, 224, w, 16, rgb(0x202020));
    // Multiplies before the integer division, which would otherwise give 0 until the last frame.
    // Of 36 frames, the first draws 8 of the 312 pixels and the last draws all of them.
    img.fillRect(4, 228, (w - 8) * (quadro + 1) / total, 8, rgb(0x4FC3F7));
    const Rgba verde = rgb(0x76FF03);
    img.fillRect(6, 6, 48, 30, rgb(0x101010));
    // Shows the frame number with leading zeros: frame 35 reads 035. Three digits suffice for the
    // 120 frames filmeVideo can make.
    digito(img, 10, 10, (quadro / 100) % 10, verde);
    digito(img, 24, 10, (quadro / 10) % 10, verde);
    digito(img, 38, 10, quadro % 10, verde);
    return img;
}

swf::Movie filmeVideo(const QString &titulo, quint32 semente, int segundos)
{
    Sorteio sorteio(titulo, semente);
    // Lengths outside 1 to 10 seconds are brought to the nearest limit, so 0 gives 12 frames and
    // 60 gives 120.
    const int fps = 12, quadros = std::clamp(segundos, 1, 10) * fps, w = 320, h = 240;
    swf::Movie filme(w, h, fps, rgb(0x000000));
    const Rgba topo =
        sorteio.um(std::vector<Rgba>{rgb(0x87CEEB), rgb(0xFFCC80), rgb(0xB39DDB), rgb(0x80CBC4)});
    const Rgba baixo = sorteio.um(std::vector<Rgba>{rgb(0xFFFFFF), rgb(0xE1F5FE), rgb(0xFFF8E1)});
    const Rgba bola =
        sorteio.um(std::vector<Rgba>{rgb(0xE53935), rgb(0xFDD835), rgb(0x1E88E5), rgb(0x8E24AA)});
    // The stream is declared with the same number of frames that the loop below supplies.
    const int video = filme.defineVideoStream(quadros, w, h);
    swf::ScreenVideoEncoder codificador(w, h, 32);

    swf::Timeline &raiz = filme.root();
    raiz.doAction(umaVez([&] {
        Actions a;
        a.push(QString("video " + titulo)).trace();
        instalarOuvinte(a, corpoTeclasSimples());
        return a;
    }()));
    for (int f = 0; f < quadros; ++f) {
        // Frames are encoded in playing order with one encoder. The last argument is true once a
        // second, at frames 0, 12, 24 and so on.
        raiz.videoFrame(video, f, codificador.encode(cenaVideo(f, quadros, topo, baixo, bola), f % fps == 0));
        swf::PlaceObject p;
        p.depth = 1;
        // For a video, ratio selects which frame of the stream is shown. The first frame places
        // the stream, and later ones only move this number on.
        p.ratio = f;
        if (f == 0) {
            p.characterId = video;
            p.matrix = swf::Matrix{};
            p.name = "video";
        } else {
            p.move = true;
        }
        raiz.place(p);
        if (f == quadros - 1) {
            // Not guarded by umaVez: the timeline loops, so the end is traced after each pass,
            // while the title is traced once.
            Actions fim;
            fim.push(QString("video end " + titulo)).trace();
            raiz.doAction(fim);
        }
        raiz.showFrame();
    }
    return filme;
}

} // namespace

QByteArray swfDiagrama(const QString &titulo, quint32 semente, swf::Compression compressao)
{
    return filmeDiagrama(titulo, semente).bytes(compressao);
}

QByteArray swfEsquemaEletrico(const QString &titulo, quint32 semente, swf::Compression compressao)
{
    return filmeEsquema(titulo, semente).bytes(compressao);
}

QByteArray swfSinal(const QString &titulo, quint32 semente, swf::Compression compressao)
{
    return filmeSinal(titulo, semente).bytes(compressao);
}

QByteArray swfComponente(const QString &titulo, quint32 semente, swf::Compression compressao)
{
    return filmeComponente(titulo, semente).bytes(compressao);
}

QByteArray swfVideo(const QString &titulo, quint32 semente, int segundos, swf::Compression compressao)
{
    return filmeVideo(titulo, semente, segundos).bytes(compressao);
}

QByteArray swfDanificado(const QString &titulo, quint32 semente, swf::Compression compressao)
{
    // Keeps the first half of the finished bytes, so the header is intact while the data breaks
    // off midway. The result is as repeatable as the diagram it comes from.
    const QByteArray inteiro = swfDiagrama(titulo, semente, compressao);
    return inteiro.left(inteiro.size() / 2);
}

QStringList tiposConteudo()
{
    // gerarConteudo compares against these same words, so a new kind has to be added in both
    // places.
    return {"diagrama", "esquema", "sinal", "componente", "video", "danificado"};
}

QByteArray gerarConteudo(const QString &tipo, const QString &titulo, quint32 semente)
{
    if (tipo == "diagrama")
        return swfDiagrama(titulo, semente);
    if (tipo == "esquema")
        return swfEsquemaEletrico(titulo, semente);
    if (tipo == "sinal")
        return swfSinal(titulo, semente);
    if (tipo == "componente")
        return swfComponente(titulo, semente);
    if (tipo == "video")
        return swfVideo(titulo, semente);
    if (tipo == "danificado")
        return swfDanificado(titulo, semente);
    // An unknown kind gives an empty array, not an error, so the caller has to check for it.
    return {};
}

} // namespace conteudo
