#include "app/BarraTitulo.h"

#include "app/LayoutPrincipal.h"
#include "support/Estilo.h"
#include "support/ImagemArquivo.h"

TBarraTitulo::TBarraTitulo(QWidget *parent) : QWidget(parent)
{
    setObjectName("pnlTopo");
    Estilo::PintarFundo(this, Estilo::CorTitulo);
    setFixedHeight(LayoutPrincipal::AlturaTopo);
    imgBarra = Estilo::Imagem("imgBarra", this);
    imgBarra->setScaledContents(true);
    imgBarra->setPixmap(Estilo::Icone("barra"));
    lblTitulo = new QLabel("KIRO", this);
    lblTitulo->setObjectName("lblTitulo");
    QFont ft("Tahoma");
    ft.setBold(true);
    ft.setItalic(true);
    lblTitulo->setFont(ft);
    lblTitulo->setStyleSheet("color: white; background: transparent;");
    lblTitulo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    imgLogo = Estilo::Imagem("imgLogo", this);
    imgLogo->setAlignment(Qt::AlignCenter);
}

void TBarraTitulo::Ajustar(int W, const QString &arquivoLogo)
{
    setFixedHeight(LayoutPrincipal::AlturaTopo);
    imgBarra->setGeometry(0, 0, W, LayoutPrincipal::AlturaBarra);
    if (imgLogo->property("arquivo").toString() != arquivoLogo) {
        imgLogo->setPixmap(QPixmap::fromImage(LerImagemArquivo(arquivoLogo)));
        imgLogo->setProperty("arquivo", arquivoLogo);
    }
    imgLogo->setGeometry(LayoutPrincipal::logo(W));
    QFont f = lblTitulo->font();
    f.setPointSize(18);
    lblTitulo->setFont(f);
    lblTitulo->setGeometry(LayoutPrincipal::titulo(W));
}
