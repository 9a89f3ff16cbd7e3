/*
 * Plans the row of connector panels as plain data, and finds and sizes the pictures shown in them.
 * A TPlanejadorConectores carries the state from row to row: the next left edge, the names given
 * so far and the last programming code. Planejar decides whether a row gets a panel and proximo
 * builds it, so a skipped row uses up neither space nor a name.
 */
#include "viewers/PlanoConectores.h"

#include <QDir>
#include <QHash>
#include <QSet>

namespace
{
constexpr char PrefixoLocalizacao[] = "LOC_GEN_";
} // namespace

PainelAdaptador TPlanejadorConectores::proximo(const AdaptadorLido &a, int codigoModeloDiag)
{
    PainelAdaptador p;
    p.cAdaptador = a.codigo;
    p.progMultiplex = a.programacao.trimmed();
    p.codigoModeloDiag = static_cast<uint16_t>(codigoModeloDiag);
    const QString arquivo = a.arquivo.trimmed();
    p.arquivoImagem = arquivo.isEmpty() ? QString(ImagemAdaptadorGenerica) : arquivo;
    p.esquerda = FEsquerda;
    // The first adapter stands at 340 + 10 = 350 and the next at 350 + 450 + 10 = 810; Largura
    // takes the last gap off again, giving 800 for one adapter.
    FEsquerda += LarguraAdaptador + EspacoPaineis;
    // An adapter that comes back after another programming gets a name of its own.
    const QString base = "adp" + QString::number(a.codigo);
    p.nome = base;
    // Counting starts at 2: code 7 read three times gives adp7, adp7_2 and adp7_3.
    for (int n = 2; FNomes.contains(p.nome); ++n)
        p.nome = base + '_' + QString::number(n);
    FNomes.insert(p.nome);
    return p;
}

std::optional<PainelAdaptador> TPlanejadorConectores::Planejar(const AdaptadorLido &a, bool painel)
{
    if (painel)
        return proximo(a, 1);
    // Only neighbours are compared, untrimmed: codes A, A, B, A give three panels.
    if (a.programacao == FAnterior)
        return std::nullopt;
    FAnterior = a.programacao;
    return proximo(a, FCodigoModeloDiag);
}

PlanoConectores PlanejarConectores(const DadosConectores &dados)
{
    PlanoConectores plano;
    plano.codigoLocalizacao = CodigoLocalizacao(dados.localConect);
    plano.dependeCarroceria = plano.codigoLocalizacao == LocalizacaoDependeCarroceria;
    TPlanejadorConectores planejador(dados.codigoModeloDiag);
    for (const AdaptadorLido &a : dados.programacoes)
        if (auto p = planejador.Planejar(a, false))
            plano.adaptadores.push_back(*p);
    // Dereferenced unchecked because Planejar with painel true returns a panel on every path.
    if (dados.adaptadorPainel)
        plano.adaptadores.push_back(*planejador.Planejar(*dados.adaptadorPainel, true));
    plano.largura = planejador.Largura();
    return plano;
}

QString RecursoLocalizacao(const QString &codigo)
{
    // Built on the first call and kept; the upper-cased keys map to the names as stored, which
    // resource paths need.
    static const QHash<QString, QString> recursos = [] {
        QHash<QString, QString> r;
        for (const QString &nome : QDir(":/").entryList(QDir::Files))
            r.insert(nome.toUpper(), ":/" + nome);
        return r;
    }();
    return recursos.value(NomeRecursoLocalizacao(codigo).toUpper());
}

QString NomeRecursoLocalizacao(const QString &codigo)
{
    return PrefixoLocalizacao + codigo;
}

QSize TamanhoNaArea(const QSize &imagem, const QSize &area)
{
    if (imagem.width() <= area.width() && imagem.height() <= area.height())
        return imagem;
    // A 1000 x 500 picture in a 444 x 415 area becomes 444 x 222.
    return imagem.scaled(area, Qt::KeepAspectRatio);
}
