/*
 * Keeps the captions and strings of a window class in several languages and writes the captions
 * into its controls. A change of language starts at the dispatcher, which passes it to each
 * registered translator; that one rewrites its bound window and then emits IdiomaAlterado. Linked
 * translators register themselves on construction and leave on destruction, since the dispatcher
 * holds plain pointers to them. Language positions count from 1, while the arrays of texts count
 * from 0.
 */
#include "support/Traducao.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMetaProperty>
#include <algorithm>

namespace
{
bool posicaoValida(int posicao)
{
    return posicao >= 1 && posicao <= NumeroIdiomas;
}

// Writes a caption into whatever kind of control carries it.
void escreverLegenda(QWidget *controle, const QString &texto)
{
    if (auto *botao = qobject_cast<QAbstractButton *>(controle))
        botao->setText(texto);
    else if (auto *rotulo = qobject_cast<QLabel *>(controle))
        rotulo->setText(texto);
    else if (auto *grupo = qobject_cast<QGroupBox *>(controle))
        grupo->setTitle(texto);
    else {
        // Other kinds of control are served through a writable "text" property, as QLineEdit has;
        // a control without one is left as it is.
        const QMetaObject *meta = controle->metaObject();
        const int indice = meta->indexOfProperty("text");
        if (indice >= 0 && meta->property(indice).isWritable())
            meta->property(indice).write(controle, texto);
    }
}
} // namespace

TsiLang::TsiLang(const QString &classeJanela, bool ligadoAoDispatcher, QObject *parent)
    : QObject(parent), FClasse(classeJanela), FLigado(ligadoAoDispatcher),
      FLegendas(LegendasDaClasse(classeJanela)), FTextos(TextosDaClasse(classeJanela)),
      FExcluidos(ExcluidosDaClasse(classeJanela))
{
    if (FLigado) {
        // Takes the language already active, as the dispatcher reports only later changes. An
        // unlinked translator stays at IdiomaPT until DefinirIdioma is called.
        FIdioma = silDispatcher().IdiomaAtivo();
        silDispatcher().Registrar(this);
    }
}

TsiLang::~TsiLang()
{
    if (FLigado)
        silDispatcher().Remover(this);
}

const TEntradaTraducao *TsiLang::procurar(const std::vector<TEntradaTraducao> &tabela, const QString &chave)
{
    auto it = std::find_if(tabela.begin(), tabela.end(),
                           [&](const TEntradaTraducao &e) { return e.Chave == chave; });
    return it == tabela.end() ? nullptr : &*it;
}

void TsiLang::definir(std::vector<TEntradaTraducao> &tabela, const QString &chave,
                      const std::array<QString, NumeroIdiomas> &textos)
{
    for (TEntradaTraducao &e : tabela)
        if (e.Chave == chave) {
            e.Textos = textos;
            return;
        }
    tabela.push_back({chave, textos});
}

QString TsiLang::TextoEm(const QString &chave, int idioma) const
{
    const TEntradaTraducao *e = procurar(FTextos, chave);
    // An unknown key and a position out of range both give an empty text, so callers cannot tell
    // them from an empty entry.
    return e && posicaoValida(idioma) ? e->Textos[idioma - 1] : QString();
}

QString TsiLang::Texto(const QString &chave) const
{
    return TextoEm(chave, FIdioma);
}

QString TsiLang::LegendaEm(const QString &controle, int idioma) const
{
    const TEntradaTraducao *e = procurar(FLegendas, controle);
    return e && posicaoValida(idioma) ? e->Textos[idioma - 1] : QString();
}

QString TsiLang::Legenda(const QString &controle) const
{
    return LegendaEm(controle, FIdioma);
}

void TsiLang::DefinirTexto(const QString &chave, const std::array<QString, NumeroIdiomas> &textos)
{
    definir(FTextos, chave, textos);
}

void TsiLang::DefinirIdioma(int posicao)
{
    // An invalid position changes nothing and emits nothing, which keeps FIdioma usable as an
    // index in AplicarLegendas.
    if (!posicaoValida(posicao))
        return;
    FIdioma = posicao;
    // The QPointer turns null when the window is destroyed, so a translator may outlive it.
    // Captions are written before the signal, so its handlers find the window already translated.
    if (FJanelaVinculada)
        AplicarLegendas(FJanelaVinculada, FExcluidosVinculo);
    emit IdiomaAlterado(FIdioma);
}

void TsiLang::AplicarLegendas(QWidget *janela, const QStringList &excluidos) const
{
    if (!janela)
        return;
    for (const TEntradaTraducao &e : FLegendas) {
        // Two lists can exclude a caption: the one of the window class and the one given by the
        // caller.
        if (FExcluidos.contains(e.Chave) || excluidos.contains(e.Chave))
            continue;
        QString texto = e.Textos[FIdioma - 1];
        if (texto.isEmpty())
            texto = e.Textos[IdiomaPT - 1];
        if (e.Chave == FClasse) {
            janela->setWindowTitle(texto);
            continue;
        }
        // The search goes through all levels of children, and controls sharing a name all get the
        // caption.
        const QList<QWidget *> controles = janela->findChildren<QWidget *>(e.Chave);
        for (QWidget *controle : controles)
            escreverLegenda(controle, texto);
    }
}

void TsiLang::Vincular(QWidget *janela, const QStringList &excluidos)
{
    // A translator keeps one bound window: a second call replaces the first, whose captions then
    // stop following the language.
    FJanelaVinculada = janela;
    FExcluidosVinculo = excluidos;
    AplicarLegendas(janela, excluidos);
}

QString TraduzTexto(const TsiLang &tradutor, const QString &chave)
{
    QString texto = tradutor.Texto(chave);
    if (texto.isEmpty())
        texto = tradutor.TextoEm(chave, IdiomaPT);
    if (texto.isEmpty())
        texto = chave;
    texto.replace(QChar(0x00A4), QChar('\r'));
    return texto;
}

void TsiLangDispatcher::DefinirIdiomaAtivo(int posicao)
{
    if (!posicaoValida(posicao))
        return;
    // Set before the walk: a translator made by a handler meanwhile is not in the copy, but reads
    // the new language from here as it is constructed.
    FIdioma = posicao;
    // A translator may be destroyed by a handler of the change: walk a copy, check membership.
    const std::vector<TsiLang *> tradutores = FTradutores;
    for (TsiLang *t : tradutores)
        if (std::find(FTradutores.begin(), FTradutores.end(), t) != FTradutores.end())
            t->DefinirIdioma(posicao);
}

void TsiLangDispatcher::Registrar(TsiLang *tradutor)
{
    // A second entry for the same translator would make it apply and announce each change twice.
    if (std::find(FTradutores.begin(), FTradutores.end(), tradutor) == FTradutores.end())
        FTradutores.push_back(tradutor);
}

void TsiLangDispatcher::Remover(TsiLang *tradutor)
{
    FTradutores.erase(std::remove(FTradutores.begin(), FTradutores.end(), tradutor), FTradutores.end());
}

TsiLangDispatcher &silDispatcher()
{
    // Created on first use. A linked translator calls this in its constructor, so the dispatcher
    // is complete before it and, at exit, outlives even a static translator.
    static TsiLangDispatcher instancia;
    return instancia;
}
