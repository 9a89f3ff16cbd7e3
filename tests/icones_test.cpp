// The program's pictures on screens that double pixels: drawn at twice the size, shown at the
// size the layout gives them.
#include <QDirIterator>
#include <gtest/gtest.h>

#include "support/Estilo.h"
#include "support/TBotaoImagem.h"

// The pictures are compiled into the support library; a program that shows them loads them once.
static void carregarIcones()
{
    Q_INIT_RESOURCE(icones);
}

TEST(Icones, EveryIconHasASharpDoubleOfTwiceItsSize)
{
    carregarIcones();
    QStringList nomes;
    for (QDirIterator it(":/icones"); it.hasNext();) {
        const QString arquivo = QFileInfo(it.next()).fileName();
        if (!arquivo.contains("@2x") && arquivo != "barra.png" && arquivo != "fundo_menu.png")
            nomes << arquivo.chopped(4);
    }
    ASSERT_GE(nomes.size(), 20);
    for (const QString &nome : nomes) {
        const QPixmap simples = Estilo::IconeEm(nome, 1.0), dobro = Estilo::IconeEm(nome, 2.0);
        ASSERT_FALSE(simples.isNull()) << nome.toStdString();
        EXPECT_EQ(simples.devicePixelRatio(), 1.0) << nome.toStdString();
        EXPECT_EQ(dobro.devicePixelRatio(), 2.0) << nome.toStdString();
        EXPECT_EQ(dobro.size(), simples.size() * 2) << nome.toStdString();
        EXPECT_EQ(dobro.deviceIndependentSize(), QSizeF(simples.size())) << nome.toStdString();
    }
}

TEST(Icones, AButtonShowsTheDoubleAtTheSizeOfTheSimplePictureWithAllItsPixels)
{
    carregarIcones();
    QList<QSize> lugares;
    for (const qreal razao : {1.0, 2.0}) {
        TBotaoImagem b;
        b.resize(52, 52); // the picture is made smaller to fit
        b.setImagem(Estilo::IconeEm("zoom_mais", razao));
        b.setPosicaoImagem(TBotaoImagem::PosicaoImagem::Centro);
        const TBotaoImagem::Arranjo a = b.arranjo();
        lugares << a.lugarImagem.size();
        EXPECT_EQ(a.imagem.devicePixelRatio(), razao);
        EXPECT_EQ(a.imagem.size(), a.lugarImagem.size() * razao) << razao;
    }
    EXPECT_EQ(lugares[0], lugares[1]);
}
