#include "app/BarraTitulo.h"

#include "app/LayoutPrincipal.h"
#include "support/Estilo.h"
#include "support/ImagemArquivo.h"
#include "support/Protegido.h"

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
    smbModo = new TBotaoImagem("smbModo", "Tela", this);
    smbModo->setAccessibleName("Modo da tela");
    smbModo->setImagem(Estilo::Icone("tela"));
    smbModo->setPosicaoImagem(TBotaoImagem::PosicaoImagem::Acima);
    smbModo->setFont(Estilo::ArialPixels(12));
    smbModo->setFocusPolicy(Qt::NoFocus);
    connect(smbModo, &QPushButton::clicked, this,
            Protegido([this] { emit modosPedidos(smbModo->mapToGlobal(QPoint(0, smbModo->height()))); }));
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
    smbModo->setGeometry(LayoutPrincipal::botaoModo(W));
    smbModo->raise(); // over the empty end of the title
}
