/*
 * Factories that give the viewers' widgets a shared look, an object name and a parent. Building
 * and filling are separate steps: a text box is made empty and a stored text is written into it
 * later, by a path that depends on the box's real class.
 */
#include "viewers/PecasVisor.h"

#include <QHash>
#include <QLabel>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "support/Estilo.h"
#include "support/TBotaoImagem.h"
#include "support/TextoCaixa.h"
#include "viewers/EstiloViewers.h"
#include "viewers/TCaixaTexto.h"

QString NomeDoIcone(const QString &icone)
{
    static const QHash<QString, QString> nomes{
        {"zoom100", "Expandir"},       {"zoom_mais", "Aumentar"}, {"zoom_menos", "Diminuir"},
        {"centraliza", "Centralizar"}, {"imprime", "Imprimir"},   {"anterior", "Anterior"},
        {"proximo", "Próximo"},
    };
    // An icon outside the table is called by its own name, so "sair" comes back as "sair".
    return nomes.value(icone, icone);
}

TBotaoImagem *BotaoVisor(const QString &nome, const QString &legenda, const QString &icone, QWidget *parent)
{
    auto *b = new TBotaoImagem(nome, legenda, parent);
    b->setImagem(Estilo::Icone(icone));
    b->setPosicaoImagem(legenda.isEmpty() ? TBotaoImagem::PosicaoImagem::Centro
                                          : TBotaoImagem::PosicaoImagem::Esquerda);
    // Without a caption the button has no text to be announced by, so the icon's name stands in.
    if (legenda.isEmpty())
        b->setAccessibleName(NomeDoIcone(icone));
    return b;
}

void MostrarTextoGuardado(QTextEdit *caixa, const QString &texto)
{
    const QString mostrado = TextoMostrado(texto);
    // A TCaixaTexto has to go through its own Mostrar, which keeps the text for copying and for
    // putting back after the box was hidden; written to directly, it would take the text for
    // someone else's. Another QTextEdit just receives the planned text.
    if (auto *nossa = dynamic_cast<TCaixaTexto *>(caixa))
        nossa->Mostrar(mostrado);
    else
        EscreverTextoCaixa(caixa, PrepararTextoCaixa(mostrado));
}

QTextEdit *TextoVisor(const QString &nome, const QFont &fonte, QWidget *parent)
{
    auto *t = new TCaixaTexto(parent);
    t->setObjectName(nome);
    t->setReadOnly(true);
    t->setAcceptRichText(false);
    t->setFont(fonte);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return t;
}

QTabWidget *PaginasVisor(const QString &nome, QWidget *parent)
{
    auto *p = new QTabWidget(parent);
    p->setObjectName(nome);
    p->setStyleSheet("QTabBar::tab { height: 50px; }");
    // The layout is installed on parent itself, so parent must not have one already: Qt refuses a
    // second layout.
    auto *l = new QVBoxLayout(parent);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(p);
    return p;
}

QLabel *RotuloVisor(const QString &nome, int pixels, bool negrito, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(nome);
    l->setFont(Estilo::FontePixels("Arial", pixels, negrito));
    l->setStyleSheet("color: white; background: transparent;");
    return l;
}

QWidget *PainelVisor(const QString &nome, QWidget *parent)
{
    auto *p = new QWidget(parent);
    p->setObjectName(nome);
    return p;
}

BarraBotoesVisor CriarBarraBotoes(QWidget *janela)
{
    using namespace EstiloViewers;
    BarraBotoesVisor barra{};
    barra.painel = Estilo::Painel("pnlBotoes", janela, Estilo::CorBarras);
    barra.fundo = new QLabel(barra.painel);
    barra.fundo->setObjectName("imgFundoBotoes");
    // The picture stretches to whatever size the label is given, so the window can size the bar
    // freely.
    barra.fundo->setScaledContents(true);
    barra.fundo->setPixmap(Estilo::Icone("fundo_menu"));
    barra.sair = acima(BotaoVisor("smbClose", "Sair", "sair", barra.painel));
    return barra;
}
