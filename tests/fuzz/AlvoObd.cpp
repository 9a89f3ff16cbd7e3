/*
 * Feeds arbitrary bytes to the decoding of OBD answers and throws as soon as a property fails.
 * exercitarObd takes two control bytes, passes the rest in pieces to an accumulator, and hands
 * each finished answer to conferirResposta. That function follows the answer from lines to data
 * lines to frames, then decodes codes, status, freeze frame and VIN for each module. No particular
 * values are expected, only shapes and limits that must hold whatever came in.
 */
#include <QRegularExpression>
#include <array>

#include "obd/DecodificacaoObd.h"
#include "obd/QuadrosObd.h"
#include "obd/RespostaElm.h"
#include "obd/ServicosObd.h"
#include "tests/fuzz/AlvosFuzz.h"

namespace
{
// Throwing instead of aborting lets the replay test name the input at fault and go on with the
// next. Under the fuzzer nothing here catches it, so the run stops at that input.
void exigir(bool condicao, const char *propriedade)
{
    if (!condicao)
        throw FalhaAlvo(propriedade);
}

struct Pedido {
    const char *texto;
    uchar servico;
};
// The service is the first two hex digits of the text, 0x09 for "0902", and the two must change
// together: the text goes to the line splitter and the service picks the modules' answers.
const std::array<Pedido, 8> pedidos = {{{"0100", 0x01},
                                        {"0101", 0x01},
                                        {"03", 0x03},
                                        {"07", 0x07},
                                        {"0A", 0x0A},
                                        {"020200", 0x02},
                                        {"0902", 0x09},
                                        {"04", 0x04}}};

void conferirCodigos(const QStringList &codigos)
{
    // "P0301" passes and "P4301" does not, since the first digit ends at 3. "P0000" fits the
    // pattern and so has to be refused apart.
    static const QRegularExpression formato(QStringLiteral("^[PCBU][0-3][0-9A-F]{3}$"));
    for (const QString &c : codigos)
        exigir(formato.match(c).hasMatch() && c != QLatin1String("P0000"),
               "a code is a letter and four digits");
}

void conferirResposta(const QByteArray &bruto, const Pedido &pedido, bool can)
{
    const QStringList linhas = linhasResposta(bruto, pedido.texto);
    for (const QString &l : linhas)
        exigir(!l.isEmpty() && !l.contains('\r') && !l.contains('\n'), "a line is one trimmed line");
    const TAvisoAdaptador aviso = avisoDaResposta(linhas);
    exigir(aviso.tipo == TTipoAviso::Nenhum || !aviso.mensagem.isEmpty(),
           "an adapter's fault has its message");
    const QStringList dados = linhasDeDados(linhas);
    const TQuadrosLidos quadros = lerQuadros(dados);
    exigir(quadros.mensagens.size() <= dados.size(), "no more messages than lines");
    // The bound is 4095 + 21 = 4116 bytes, waived for the two families that it does not describe.
    for (const TMensagemModulo &m : quadros.mensagens)
        exigir(m.dados.size() <= 4095 + 7 * 3 || m.familia == TFamiliaQuadro::SemCabecalho ||
                   m.familia == TFamiliaQuadro::Antigo,
               "a CAN message is at most its announced length");
    for (const TRespostaModulo &r : respostasPorModulo(quadros, pedido.servico)) {
        bool incompleta = false;
        // Each decoder runs whatever the request was, so the VIN reader also meets trouble-code
        // answers and must cope with them.
        conferirCodigos(codigosDaResposta(r, can, incompleta));
        if (const auto s = statusDaResposta(r))
            exigir(s->quantidadeCodigos >= 0 && s->quantidadeCodigos < 128 && s->monitores.size() <= 11,
                   "a status has its count and at most eleven monitors");
        TQuadroCongelado q;
        for (const uchar pid : {0x02, 0x03, 0x04, 0x05, 0x0C, 0x0D})
            aplicarAoQuadro(q, pid, valorDoQuadro(r, pid));
        // An empty code means that the frame holds none, which is allowed.
        conferirCodigos(q.codigo.isEmpty() ? QStringList() : QStringList{q.codigo});
        const TVinObd v = vinDaResposta(r, incompleta);
        if (v.valido) {
            exigir(v.texto.size() == 17, "a VIN has 17 characters");
            for (const QChar c : {QLatin1Char('I'), QLatin1Char('O'), QLatin1Char('Q')})
                exigir(!v.texto.contains(c), "a VIN never holds I, O or Q");
            exigir(v.fabricante == v.texto.left(3), "the manufacturer is the first three characters");
        } else {
            exigir(!v.mensagem.isEmpty(), "a refused VIN says why");
        }
        // Outside the branch above, so the years of a refused VIN are held to the range too.
        for (const int ano : v.anosModelo)
            exigir(ano >= 1980 && ano <= 2039, "a model year within the two cycles");
    }
}
} // namespace

void exercitarObd(const QByteArray &entrada)
{
    // Without both control bytes there is nothing to run, which counts as a pass.
    if (entrada.size() < 2)
        return;
    // The first byte picks the request and whether a module without headers is read as CAN; the
    // second how many bytes each piece of the answer holds; the rest is what the adapter sent.
    const auto escolha = uchar(entrada[0]);
    // 0x85 is 133, and 133 % 8 = 5 picks "020200" with CAN on. As 128 is a multiple of 8, the top
    // bit does not affect the pick while there are eight requests.
    const Pedido &pedido = pedidos[escolha % pedidos.size()];
    const bool can = escolha & 0x80;
    // From 1 to 64: a byte of 63 gives 64, and 64 gives 1 again. A size of 0 would keep the loop
    // below from advancing.
    const int pedaco = 1 + uchar(entrada[1]) % 64;
    const QByteArray bruto = entrada.mid(2);

    constexpr qsizetype limite = 2048;
    TAcumuladorResposta acumulador(limite);
    QByteArray resposta;
    for (qsizetype k = 0; k < bruto.size(); k += pedaco) {
        acumulador.acrescentar(
            QByteArrayView(bruto.constData() + k, qMin<qsizetype>(pedaco, bruto.size() - k)));
        exigir(acumulador.tamanho() <= limite, "an answer stays within its limit");
        // An answer over the limit is dropped, and the next piece starts afresh.
        if (acumulador.excedido()) {
            acumulador.limpar();
            continue;
        }
        // One piece may hold several prompts, so answers are taken until none is left.
        while (acumulador.tomar(resposta)) {
            exigir(!resposta.contains('>') && !resposta.contains('\0'),
                   "an answer ends at its prompt, without NUL");
            conferirResposta(resposta, pedido, can);
        }
    }
    // What never reached a prompt is read too, as a link that gave up waiting would have it.
    conferirResposta(bruto.left(limite), pedido, can);
}
