/*
 * Turns a stored reading into the finished texts of the screen and the printed page. Compor does
 * the work in passes over the modules: first the light and code counts, then the rows of the grid,
 * then the monitors, with the VIN, time and adapter lines in between. Fixed phrases are looked up
 * by key, while texts that came with the reading go through Traduzir. Nothing is kept between
 * calls; the language comes from the translator passed in.
 */
#include "viewers/TextosLeitura.h"

#include <QLocale>

#include "support/Traducao.h"

namespace TextosLeitura
{

namespace
{
const QString Separador = QStringLiteral(" · ");
const QString PrefixoModulo = QStringLiteral("Módulo");

// Decides how numbers are written: 13.8 reads "13,8" in Portuguese and Spanish and "13.8" in
// English. An unlisted language gets the Brazilian form.
QLocale localDoIdioma(int idioma)
{
    switch (idioma) {
    case IdiomaEN:
        return QLocale(QLocale::English, QLocale::UnitedStates);
    case IdiomaES:
        return QLocale(QLocale::Spanish, QLocale::Spain);
    default:
        return QLocale(QLocale::Portuguese, QLocale::Brazil);
    }
}

QString texto(const TsiLang &t, const char *chave)
{
    return TraduzTexto(t, QString::fromLatin1(chave));
}

QString nomeTipo(TTipoCodigo tipo, const TsiLang &t)
{
    switch (tipo) {
    case TTipoCodigo::Armazenado:
        return texto(t, "strArmazenada");
    case TTipoCodigo::Pendente:
        return texto(t, "strPendente");
    case TTipoCodigo::Permanente:
        return texto(t, "strPermanente");
    }
    return {};
}

// With a system chosen, a code missing from its fault list and one whose title is blank both give
// the "no description" text. With none, value() yields 0 for an unknown code, which ends in that
// same text, and a count of 1 has its own singular phrase.
QString descricao(const QString &codigo, const TConteudo &c, const TsiLang &t)
{
    if (c.comSistema) {
        const auto f = c.falhas.constFind(codigo);
        return f != c.falhas.constEnd() && !f->Titulo.trimmed().isEmpty() ? f->Titulo
                                                                          : texto(t, "strSemDescricao");
    }
    const int n = c.veiculos.value(codigo);
    if (n <= 0)
        return texto(t, "strSemDescricao");
    return n == 1 ? texto(t, "strEmUmVeiculo") : texto(t, "strEmVeiculos").arg(n);
}

QString textoModulo(const TModuloObd &m, const TsiLang &t)
{
    return Traduzir(m.nome, t);
}
} // namespace

QString Traduzir(const QString &textoDoLink, const TsiLang &t)
{
    // Only the prefix is looked up, and mid() keeps the rest with its leading space, so " 7EA" is
    // carried over untouched. A bare "Módulo" takes the ordinary path below.
    if (textoDoLink.startsWith(PrefixoModulo + ' '))
        return TraduzTexto(t, PrefixoModulo) + textoDoLink.mid(PrefixoModulo.size());
    return textoDoLink.isEmpty() ? QString() : TraduzTexto(t, textoDoLink);
}

// Walks modules and kinds in the same order as Compor's rows, but keeps only the first meeting of
// a code: one both stored and pending has two rows there and a single entry here.
QStringList Codigos(const TLeituraObd &leitura)
{
    QStringList codigos;
    for (const TModuloObd &m : leitura.modulos)
        for (TTipoCodigo tipo : {TTipoCodigo::Armazenado, TTipoCodigo::Pendente, TTipoCodigo::Permanente})
            for (const QString &c : m.codigos(tipo))
                if (!codigos.contains(c))
                    codigos << c;
    return codigos;
}

QString TextoQuadro(const TQuadroCongelado &q, const TsiLang &t)
{
    const QLocale local = localDoIdioma(t.Idioma());
    QStringList partes;
    // Each value is tested for being present, not for being non-zero, so an engine speed of 0 is
    // still shown as "0 rpm". The locale also groups thousands: 1726 reads "1,726 rpm" in English
    // and "1.726 rpm" in Portuguese.
    if (q.rotacao)
        partes << QStringLiteral("%1 rpm").arg(local.toString(*q.rotacao, 'f', 0));
    if (q.velocidade)
        partes << QStringLiteral("%1 km/h").arg(*q.velocidade);
    if (q.temperatura)
        partes << QStringLiteral("%1 °C").arg(*q.temperatura);
    if (q.carga)
        partes << texto(t, "strCarga").arg(local.toString(*q.carga, 'f', 0));
    if (q.combustivel)
        partes << Traduzir(*q.combustivel, t);
    return texto(t, "strQuadroCongelado") + QStringLiteral(": ") +
           (partes.isEmpty() ? texto(t, "strSemValores") : partes.join(Separador));
}

QStringList Colunas(const TsiLang &t)
{
    // The order must match the cells Compor puts in a code row.
    return {texto(t, "strCodigo"), texto(t, "strTipo"), texto(t, "strModulo"), texto(t, "strDescricao")};
}

TTextos Compor(const TLeituraGuardada &g, const TConteudo &conteudo, const TsiLang &t)
{
    const TLeituraObd &l = g.leitura;
    const QLocale local = localDoIdioma(t.Idioma());
    TTextos r;

    bool comStatus = false;
    QStringList modulos;
    for (const TModuloObd &m : l.modulos) {
        // A module that gave no status is still listed, but it has no say about the warning light.
        if (!m.status) {
            modulos << textoModulo(m, t) + QStringLiteral(": ") + texto(t, "strSemStatus");
            continue;
        }
        comStatus = true;
        // One module with the light on is enough for the whole reading.
        r.luzAcesa = r.luzAcesa || m.status->luzAcesa;
        const int n = m.status->quantidadeCodigos;
        modulos << textoModulo(m, t) + QStringLiteral(": ") +
                       (n == 1 ? texto(t, "strUmCodigo") : texto(t, "strCodigos").arg(n));
    }
    r.modulos = modulos.isEmpty() ? texto(t, "strNenhumModulo") : modulos.join(Separador);
    // When no module gave a status the light is reported as not informed, which is different from
    // off.
    r.luz =
        !comStatus ? texto(t, "strLuzNaoInformada") : texto(t, r.luzAcesa ? "strLuzAcesa" : "strLuzApagada");

    if (l.vin.valido) {
        QStringList anos;
        for (int a : l.vin.anosModelo)
            anos << QString::number(a);
        r.vin = QStringLiteral("VIN %1").arg(l.vin.texto);
        if (!anos.isEmpty())
            r.vin += Separador + texto(t, "strAnoModelo").arg(anos.join(texto(t, "strOu")));
    } else {
        // An invalid VIN shows the reason, or the general "unavailable" message when none came,
        // followed by at most 40 characters of what was read.
        r.vin = QStringLiteral("VIN: ") +
                Traduzir(l.vin.mensagem.isEmpty() ? MensagemObd::VinIndisponivel : l.vin.mensagem, t);
        if (!l.vin.texto.isEmpty())
            r.vin += QStringLiteral(" (%1)").arg(l.vin.texto.left(40));
    }
    const QString formato =
        t.Idioma() == IdiomaEN ? QStringLiteral("yyyy-MM-dd HH:mm") : QStringLiteral("dd/MM/yyyy HH:mm");
    r.quando = (g.aposLimpeza ? texto(t, "strLidoAposApagar") : texto(t, "strLidoEm"))
                   .arg(g.quando.toString(formato));

    QStringList adaptador;
    if (!l.adaptador.versao.isEmpty())
        adaptador << l.adaptador.versao;
    adaptador << l.adaptador.dispositivo;
    if (!l.adaptador.protocoloNome.isEmpty())
        adaptador << l.adaptador.protocoloNome;
    if (l.adaptador.tensao)
        adaptador << QStringLiteral("%1 V").arg(local.toString(*l.adaptador.tensao, 'f', 1));
    r.adaptador = adaptador.join(Separador);

    for (const TModuloObd &m : l.modulos) {
        const QString modulo = textoModulo(m, t);
        // Starts out true when there is no frame or an empty one, so the uses of m.quadro below
        // are reached only with a frame to show. With stored codes A and B and a frame for B, the
        // rows are A, B, the frame, then the pending codes; the flag keeps a repeated B from
        // adding the frame twice.
        bool quadroMostrado = !m.quadro || m.quadro->vazio();
        for (TTipoCodigo tipo : {TTipoCodigo::Armazenado, TTipoCodigo::Pendente, TTipoCodigo::Permanente})
            for (const QString &c : m.codigos(tipo)) {
                r.linhas.push_back(
                    {TLinha::Tipo::Codigo, c, {c, nomeTipo(tipo, t), modulo, descricao(c, conteudo, t)}});
                if (!quadroMostrado && tipo == TTipoCodigo::Armazenado && c == m.quadro->codigo) {
                    r.linhas.push_back({TLinha::Tipo::Quadro, c, {TextoQuadro(*m.quadro, t)}});
                    quadroMostrado = true;
                }
            }
        if (!quadroMostrado) // a frame whose code is not among the stored ones
            r.linhas.push_back(
                {TLinha::Tipo::Quadro,
                 m.quadro->codigo,
                 {QStringLiteral("%1 (%2 %3)")
                      .arg(TextoQuadro(*m.quadro, t), modulo,
                           m.quadro->codigo.isEmpty() ? QStringLiteral("-") : m.quadro->codigo)}});
    }
    // Keeps the grid from being empty. A frame row alone is enough to leave this notice out, even
    // when no code was read.
    if (r.linhas.empty())
        r.linhas.push_back({TLinha::Tipo::Nenhum, {}, {texto(t, "strNenhumCodigo")}});

    for (const TModuloObd &m : l.modulos) {
        // Skipped before the heading is written, so no heading stands without monitors under it.
        if (!m.status || m.status->monitores.isEmpty())
            continue;
        r.prontidao << texto(t, "strProntidao").arg(textoModulo(m, t));
        for (const TMonitorObd &mon : m.status->monitores)
            r.prontidao
                << (mon.completo
                        ? QStringLiteral("✔ %1").arg(Traduzir(mon.nome, t))
                        : QStringLiteral("✘ %1: %2").arg(Traduzir(mon.nome, t), texto(t, "strNaoPronto")));
    }
    // The adapter's warnings come ahead of the reading's own.
    for (const QString &a : l.adaptador.avisos + l.avisos)
        r.avisos << Traduzir(a, t);
    return r;
}

} // namespace TextosLeitura
