/*
 * Lets the user pick an adapter address from a list or type one, and reports it through the signal
 * escolhido. Abrir fills the list and returns at once, without waiting for the choice. The address
 * is worked out by Endereco, where typed text outranks the selected row, and usar checks it before
 * closing. An address that fails the check leaves the window open with a warning, and cancelling
 * closes it without emitting escolhido.
 */
#include "viewers/TfrmEscolhaAdaptador.h"

#include "support/Estilo.h"
#include "support/Protegido.h"
#include "support/TTecladoTela.h"
#include "support/Traducao.h"
#include "viewers/EscolhaAdaptador.h"
#include "viewers/LayoutLeitura.h"
#include "viewers/PecasVisor.h"

TfrmEscolhaAdaptador::TfrmEscolhaAdaptador(QWidget *owner)
    : TJanelaProtegida(owner), FTradutor(std::make_unique<TsiLang>("TfrmEscolhaAdaptador"))
{
    setObjectName("frmEscolhaAdaptador");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    Estilo::PintarFundo(this, Estilo::CorBarras);
    const auto rotulo = [this](const char *nome, const QString &texto, int pixels) {
        QLabel *l = RotuloVisor(nome, pixels, true, this);
        l->setText(texto);
        return l;
    };
    lblTitulo = rotulo("lblTitulo", "Adaptador do veículo", 26);
    lblOutro = rotulo("lblOutro", "Outro endereço (dispositivo ou IP:porta)", 16);
    lblAviso = rotulo("lblAviso", QString(), 16);
    lblAviso->setStyleSheet("color: rgb(255,176,64); background: transparent;");

    lstAdaptadores = new QListWidget(this);
    lstAdaptadores->setObjectName("lstAdaptadores");
    lstAdaptadores->setFont(Estilo::FontePixels("Tahoma", 20, false));
    lstAdaptadores->setStyleSheet(
        QStringLiteral("QListWidget::item { min-height: %1px; }").arg(LayoutLeitura::AlturaLinhaLista));
    lstAdaptadores->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    edtEndereco = new QLineEdit(this);
    edtEndereco->setObjectName("edtEndereco");
    edtEndereco->setFont(Estilo::FontePixels("Arial", 24, true));
    edtEndereco->setMaxLength(255);
    smbTeclado = BotaoVisor("smbTeclado", "Teclado", "teclado", this);
    TTecladoTela::Vincular(edtEndereco, smbTeclado);

    smbProcurar = BotaoVisor("smbProcurar", "Procurar de novo", "pesquisar", this);
    smbUsar = BotaoVisor("smbUsar", "Usar", "conectores", this);
    smbCancelar = BotaoVisor("smbCancelar", "Cancelar", "sair", this);

    // Typed text wins in Endereco, so the box is emptied when a row is clicked; otherwise the
    // click would have no effect on the address used.
    connect(lstAdaptadores, &QListWidget::itemClicked, this, Protegido([this] { edtEndereco->clear(); }));
    connect(lstAdaptadores, &QListWidget::itemDoubleClicked, this,
            Protegido(this, &TfrmEscolhaAdaptador::usar));
    connect(edtEndereco, &QLineEdit::returnPressed, this, Protegido(this, &TfrmEscolhaAdaptador::usar));
    // textEdited fires for the user's edits but not for clear() or setText(), so the warning goes
    // away once the address is being corrected.
    connect(edtEndereco, &QLineEdit::textEdited, this, Protegido([this] { lblAviso->clear(); }));
    connect(smbUsar, &QPushButton::clicked, this, Protegido(this, &TfrmEscolhaAdaptador::usar));
    connect(smbProcurar, &QPushButton::clicked, this, Protegido([this] { emit procurarPedido(); }));
    connect(smbCancelar, &QPushButton::clicked, this, Protegido([this] { reject(); }));

    FTradutor->Vincular(this);
    // Read back after Vincular, so the title and the accessible names take the label texts as they
    // stand after the translator is bound.
    setWindowTitle(lblTitulo->text()); // its name for assistive technology
    lstAdaptadores->setAccessibleName(lblTitulo->text());
    edtEndereco->setAccessibleName(lblOutro->text());
}

TfrmEscolhaAdaptador::~TfrmEscolhaAdaptador() = default;

// This can also run while the window is open, for instance to refresh the list after
// procurarPedido. The text in edtEndereco is left alone, so an address being typed survives the
// refresh.
void TfrmEscolhaAdaptador::Abrir(const QList<TDispositivoSerial> &dispositivos, const QString &atual,
                                 const QRect &area)
{
    FAtual = atual.trimmed();
    lstAdaptadores->clear();
    for (const EscolhaAdaptador::TEntrada &e : EscolhaAdaptador::Entradas(dispositivos, FAtual, *FTradutor)) {
        auto *item = new QListWidgetItem(e.texto, lstAdaptadores);
        // The row displays a description; the address itself travels in UserRole, where Endereco
        // reads it.
        item->setData(Qt::UserRole, e.endereco);
        if (e.endereco == FAtual)
            lstAdaptadores->setCurrentItem(item);
    }
    // With no row matching the address in use, the first one is selected, so Usar has something to
    // take. An empty list leaves no selection, and Endereco then depends on the box.
    if (!lstAdaptadores->currentItem() && lstAdaptadores->count() > 0)
        lstAdaptadores->setCurrentRow(0);
    lblAviso->clear();
    setGeometry(area);
    if (!isVisible())
        show();
    raise();
    activateWindow();
}

QString TfrmEscolhaAdaptador::Endereco() const
{
    if (!edtEndereco->text().trimmed().isEmpty())
        return edtEndereco->text().trimmed();
    const QListWidgetItem *item = lstAdaptadores->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void TfrmEscolhaAdaptador::usar()
{
    const QString endereco = Endereco();
    if (!EscolhaAdaptador::EnderecoValido(endereco)) {
        lblAviso->setText(TraduzTexto(*FTradutor, "strEnderecoInvalido"));
        lblAviso->setAccessibleName(lblAviso->text());
        return;
    }
    // Closing comes before the signal, so a directly connected receiver runs with this modal
    // window already hidden.
    accept();
    emit escolhido(endereco);
}

void TfrmEscolhaAdaptador::aoRedimensionar()
{
    const int W = width(), H = height(), m = 16, b = LayoutLeitura::AlturaBotao;
    const bool estreita = W < 700;
    lblTitulo->setGeometry(m, 10, W - 2 * m, 36);
    // The buttons along the foot, the box above them, the list filling what is left.
    const int linhaBotoes = H - m - b;
    // Three equal buttons with four margins. For W = 800 each is (800 - 64) / 3 = 245 wide, at x =
    // 16, 277 and 538; the pixel lost in the division widens the right margin to 17.
    const int larguraBotao = (W - 4 * m) / 3;
    smbProcurar->setGeometry(m, linhaBotoes, larguraBotao, b);
    smbUsar->setGeometry(2 * m + larguraBotao, linhaBotoes, larguraBotao, b);
    smbCancelar->setGeometry(3 * m + 2 * larguraBotao, linhaBotoes, larguraBotao, b);
    lblAviso->setGeometry(m, linhaBotoes - 30, W - 2 * m, 26);
    const int linhaCaixa = lblAviso->y() - 6 - b;
    const int larguraTeclado = estreita ? 120 : 150;
    // The box is 8 pixels shorter than the keyboard button and starts 4 lower, which centres it
    // beside the button.
    edtEndereco->setGeometry(m, linhaCaixa + 4, W - 3 * m - larguraTeclado, b - 8);
    smbTeclado->setGeometry(W - m - larguraTeclado, linhaCaixa, larguraTeclado, b);
    lblOutro->setGeometry(m, linhaCaixa - 28, W - 2 * m, 24);
    // Working up from the foot, the list is left with H - 2 * b - 140 pixels. In a low window that
    // turns negative, hence the floor of 0.
    lstAdaptadores->setGeometry(m, 52, W - 2 * m, qMax(0, lblOutro->y() - 8 - 52));
}
