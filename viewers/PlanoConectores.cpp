#include "viewers/PlanoConectores.h"

#include <QDir>
#include <QHash>
#include <QSet>

namespace
{
constexpr char PrefixoLocalizacao[] = "LOC_GEN_";

PainelAdaptador painel(const AdaptadorLido &a, int codigoModeloDiag, int esquerda, QSet<QString> &nomes)
{
    PainelAdaptador p;
    p.cAdaptador = a.codigo;
    p.progMultiplex = a.programacao.trimmed();
    p.codigoModeloDiag = static_cast<uint16_t>(codigoModeloDiag);
    const QString arquivo = a.arquivo.trimmed();
    p.arquivoImagem = arquivo.isEmpty() ? QString(ImagemAdaptadorGenerica) : arquivo;
    p.esquerda = esquerda;
    // An adapter that comes back after another programming gets a name of its own.
    const QString base = "adp" + QString::number(a.codigo);
    p.nome = base;
    for (int n = 2; nomes.contains(p.nome); ++n)
        p.nome = base + '_' + QString::number(n);
    nomes.insert(p.nome);
    return p;
}
} // namespace

PlanoConectores PlanejarConectores(const DadosConectores &dados)
{
    PlanoConectores plano;
    plano.codigoLocalizacao = CodigoLocalizacao(dados.localConect);
    plano.dependeCarroceria = plano.codigoLocalizacao == LocalizacaoDependeCarroceria;
    int x = LarguraLocalizacao + EspacoPaineis;
    QSet<QString> nomes;
    QString anterior;
    for (const AdaptadorLido &a : dados.programacoes) {
        if (a.programacao == anterior)
            continue;
        anterior = a.programacao;
        plano.adaptadores.push_back(painel(a, dados.codigoModeloDiag, x, nomes));
        x += LarguraAdaptador + EspacoPaineis;
    }
    if (dados.adaptadorPainel) {
        plano.adaptadores.push_back(painel(*dados.adaptadorPainel, 1, x, nomes));
        x += LarguraAdaptador + EspacoPaineis;
    }
    plano.largura = x - EspacoPaineis;
    return plano;
}

QString RecursoLocalizacao(const QString &codigo)
{
    static const QHash<QString, QString> recursos = [] {
        QHash<QString, QString> r;
        for (const QString &nome : QDir(":/").entryList(QDir::Files))
            r.insert(nome.toUpper(), ":/" + nome);
        return r;
    }();
    return recursos.value((PrefixoLocalizacao + codigo).toUpper(), QString(":/") + PrefixoLocalizacao);
}

QSize TamanhoNaArea(const QSize &imagem, const QSize &area)
{
    if (imagem.width() <= area.width() && imagem.height() <= area.height())
        return imagem;
    return imagem.scaled(area, Qt::KeepAspectRatio);
}
