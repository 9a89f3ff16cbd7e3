/*
 * Lays out the fault-code entry in three rows (caption, code box with its buttons, vehicle
 * reading) and reports what the user asks for through signals. It does no searching or reading
 * itself. MostrarLeitura is the one later change to the layout, as it shows or hides two of the
 * reading buttons.
 */
#include "app/EntradaCodigo.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "support/Estilo.h"
#include "support/Protegido.h"
#include "support/TTecladoTela.h"

namespace
{
// Gives the buttons the same height as the code box, so each row is AlturaLinha high.
TBotaoImagem *botao(const char *nome, const char *legenda, const char *icone, QWidget *pai)
{
    auto *b = new TBotaoImagem(nome, legenda, pai);
    b->setImagem(Estilo::Icone(icone));
    b->setPosicaoImagem(TBotaoImagem::PosicaoImagem::Esquerda);
    b->setFixedHeight(TEntradaCodigo::AlturaLinha);
    return b;
}
} // namespace

TEntradaCodigo::TEntradaCodigo(QWidget *parent) : QWidget(parent)
{
    setObjectName("pnlCodigo");
    lblCodigoFalha = new QLabel("Código de falha", this);
    lblCodigoFalha->setObjectName("lblCodigoFalha");
    lblCodigoFalha->setFont(Estilo::ArialPixels(24));
    lblCodigoFalha->setStyleSheet("color: white; background: transparent;");
    edtCodigoFalha = new QLineEdit(this);
    edtCodigoFalha->setObjectName("edtCodigoFalha");
    edtCodigoFalha->setMaxLength(255);
    edtCodigoFalha->setFont(Estilo::ArialPixels(32));
    edtCodigoFalha->setFixedHeight(AlturaLinha);
    btnPesquisarCodigo = botao("btnPesquisarCodigo", "Pesquisar", "pesquisar", this);
    btnPesquisarCodigo->setFixedWidth(160);
    smbTecladoCodigo = botao("smbTecladoCodigo", "Teclado", "teclado", this);
    smbTecladoCodigo->setFixedWidth(130);
    FTeclado = TTecladoTela::Vincular(edtCodigoFalha, smbTecladoCodigo);

    // Beside the code typed, the codes read from the vehicle.
    smbLerVeiculo = botao("smbLerVeiculo", "Ler veículo", "ler_veiculo", this);
    smbUltimaLeitura = botao("smbUltimaLeitura", "Última leitura", "falhas", this);
    smbMontadoraVin = botao("smbMontadoraVin", "", "montadora", this);
    // Both stay hidden until MostrarLeitura has something to offer; smbLerVeiculo is there from
    // the start.
    smbUltimaLeitura->hide();
    smbMontadoraVin->hide();

    auto *linha = new QHBoxLayout;
    linha->setSpacing(10);
    // The box takes what the fixed widths leave: at LarguraMaxima, 760 less 20 of margins, 160 and
    // 130 of buttons and 20 of spacing gives 430.
    linha->addWidget(edtCodigoFalha, 1);
    linha->addWidget(btnPesquisarCodigo);
    linha->addWidget(smbTecladoCodigo);
    auto *leitura = new QHBoxLayout;
    leitura->setSpacing(10);
    // Hidden buttons take no room, so smbLerVeiculo alone fills the row; with all three shown at
    // 760 wide, each gets (740 - 20) / 3 = 240.
    leitura->addWidget(smbLerVeiculo, 1);
    leitura->addWidget(smbUltimaLeitura, 1);
    leitura->addWidget(smbMontadoraVin, 1);
    auto *coluna = new QVBoxLayout(this);
    // These margins and the spacing count towards Altura: 184 less 8, 12 and two rows of 64 leaves
    // 36 for the caption. A change here needs Altura changed with it.
    coluna->setContentsMargins(10, 4, 10, 4);
    coluna->setSpacing(6);
    coluna->addWidget(lblCodigoFalha);
    coluna->addLayout(linha);
    coluna->addLayout(leitura);

    // One action for the button and for Enter. The text goes out just as typed, empty included, so
    // the receiver has to deal with a blank search.
    const auto pesquisar = [this] { emit pesquisaPedida(edtCodigoFalha->text()); };
    connect(btnPesquisarCodigo, &QPushButton::clicked, this, Protegido(pesquisar));
    connect(edtCodigoFalha, &QLineEdit::returnPressed, this, Protegido(pesquisar));
    connect(smbLerVeiculo, &QPushButton::clicked, this, Protegido([this] { emit leituraPedida(); }));
    connect(smbUltimaLeitura, &QPushButton::clicked, this, Protegido([this] { emit ultimaLeituraPedida(); }));
    connect(smbMontadoraVin, &QPushButton::clicked, this, Protegido([this] { emit montadoraVinPedida(); }));
}

void TEntradaCodigo::MostrarLeitura(bool haLeitura, const QString &montadoraVin)
{
    smbUltimaLeitura->setVisible(haLeitura);
    // An empty name means no automaker to offer. The two arguments are independent: either button
    // can show without the other.
    smbMontadoraVin->setVisible(!montadoraVin.isEmpty());
    smbMontadoraVin->setText(montadoraVin);
}
