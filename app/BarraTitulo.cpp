/*
 * Builds the title bar, lays it out for a given window width and passes its buttons' presses on as
 * signals. Ajustar places the fixed parts and remembers the width; MostrarLeitura decides which
 * reading buttons show. Both end in posicionarBotoes, which shares out the places among the
 * buttons shown, so the two can be called in either order.
 */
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
    // Pressing it leaves the keyboard focus where it was.
    smbModo->setFocusPolicy(Qt::NoFocus);
    // Sends the button's lower left corner in screen coordinates: for a button 50 high whose top
    // left is at (700, 0) on the screen, the point is (700, 50).
    connect(smbModo, &QPushButton::clicked, this,
            Protegido([this] { emit modosPedidos(smbModo->mapToGlobal(QPoint(0, smbModo->height()))); }));
    const auto botao = [this](const char *nome, const char *legenda, const char *icone) {
        auto *b = new TBotaoImagem(nome, legenda, this);
        b->setImagem(Estilo::Icone(icone));
        b->setPosicaoImagem(TBotaoImagem::PosicaoImagem::Esquerda);
        // Hidden until MostrarLeitura asks for them.
        b->hide();
        return b;
    };
    smbLerVeiculo = botao("smbLerVeiculo", "Ler veículo", "ler_veiculo");
    smbUltimaLeitura = botao("smbUltimaLeitura", "Última leitura", "falhas");
    connect(smbLerVeiculo, &QPushButton::clicked, this, Protegido([this] { emit leituraPedida(); }));
    connect(smbUltimaLeitura, &QPushButton::clicked, this, Protegido([this] { emit ultimaLeituraPedida(); }));
}

void TBarraTitulo::MostrarLeitura(bool visivel, bool haLeitura)
{
    smbLerVeiculo->setVisible(visivel);
    // With visivel false both buttons go, even when there is a reading.
    smbUltimaLeitura->setVisible(visivel && haLeitura);
    posicionarBotoes();
}

void TBarraTitulo::posicionarBotoes()
{
    std::vector<TBotaoImagem *> visiveis;
    // isHidden tells whether the button itself was hidden. isVisible would also be false while the
    // window is not yet on screen, and the buttons would then get no place. The order of this list
    // is the order in which places are given.
    for (TBotaoImagem *b : {smbUltimaLeitura, smbLerVeiculo})
        if (!b->isHidden())
            visiveis.push_back(b);
    // Before the first Ajustar FLargura is 0 and the widget's own width stands in.
    const auto lugares = LayoutPrincipal::botoesTopo(FLargura > 0 ? FLargura : width(), int(visiveis.size()));
    for (size_t k = 0; k < visiveis.size(); ++k) {
        visiveis[k]->setGeometry(lugares[k]);
        visiveis[k]->raise();
    }
}

void TBarraTitulo::Ajustar(int W, const QString &arquivoLogo)
{
    FLargura = W;
    setFixedHeight(LayoutPrincipal::AlturaTopo);
    imgBarra->setGeometry(0, 0, W, LayoutPrincipal::AlturaBarra);
    // The label carries the path of the logo it shows, so resizing does not read the file again; a
    // new picture is read only when the path differs.
    if (imgLogo->property("arquivo").toString() != arquivoLogo) {
        imgLogo->setPixmap(QPixmap::fromImage(LerImagemArquivo(arquivoLogo)));
        imgLogo->setProperty("arquivo", arquivoLogo);
    }
    imgLogo->setGeometry(LayoutPrincipal::logo(W));
    // Starting from the label's own font keeps the family, bold and italic set in the constructor.
    QFont f = lblTitulo->font();
    f.setPointSize(18);
    lblTitulo->setFont(f);
    lblTitulo->setGeometry(LayoutPrincipal::titulo(W));
    smbModo->setGeometry(LayoutPrincipal::botaoModo(W));
    smbModo->raise(); // over the empty end of the title
    posicionarBotoes();
}
