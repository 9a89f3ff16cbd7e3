/*
 * Builds the search bar at fixed places inside its panel and returns plain pointers to the parts.
 */
#include "viewers/PainelPesquisa.h"

#include "support/Estilo.h"
#include "support/TTecladoTela.h"
#include "viewers/PecasVisor.h"

PainelPesquisa CriarPainelPesquisa(QWidget *pai, const QString &rotulo, const char *nomeCaixa)
{
    PainelPesquisa p;
    p.painel = Estilo::Painel("Panel1", pai, Estilo::CorListas);
    p.rotulo = new QLabel(rotulo, p.painel);
    p.rotulo->setObjectName("lblPesquisa");
    p.rotulo->setStyleSheet("color: white;");
    p.rotulo->setGeometry(10, 22, 90, 20);
    p.caixa = new QLineEdit(p.painel);
    p.caixa->setObjectName(nomeCaixa);
    p.caixa->setMaxLength(255);
    p.caixa->setFont(Estilo::FontePixels("Arial", 20, true));
    // Each piece is centred on y = 32 (22 + 20/2, 10 + 44/2, 6 + 52/2), and gaps of 10 part the
    // box, which ends at 500, and the two buttons at 510 and 660.
    p.caixa->setGeometry(100, 10, 400, 44);
    p.pesquisar = BotaoVisor("btnPesquisar", "Pesquisar", "pesquisar", p.painel);
    p.pesquisar->setGeometry(510, 6, 140, 52);
    p.teclado = BotaoVisor("smbTeclado", "Teclado", "teclado", p.painel);
    p.teclado->setGeometry(660, 6, 110, 52);
    TTecladoTela::Vincular(p.caixa, p.teclado);
    return p;
}
