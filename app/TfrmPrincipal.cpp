#include "app/TfrmPrincipal.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLibrary>
#include <QScreen>
#include <QVBoxLayout>

#include "app/KiroApplication.h"
#include "app/LayoutPrincipal.h"
#include "app/OpcaoIdioma.h"
#include "app/ServicosInicio.h"
#include "data/ListasSelecao.h"
#include "support/Erros.h"
#include "support/Estilo.h"
#include "support/Globais.h"
#include "support/JanelaMaximizada.h"
#include "support/Mensagem.h"
#include "support/Protegido.h"
#include "support/Traducao.h"

namespace
{
using Estilo::ArialPixels;
using Estilo::Icone;
using Estilo::Imagem;
using Estilo::Painel;
} // namespace

TfrmPrincipal::TfrmPrincipal(TContexto &contexto, QWidget *parent)
    : QWidget(parent), FContexto(contexto), FTradutor(std::make_unique<TsiLang>("TfrmPrincipal"))
{
    setObjectName("frmPrincipal");
    setWindowTitle("Selecionador");
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFont(ArialPixels(12));
    criarControles();
    FTradutor->Vincular(this, {"lblTitulo"});
    qApp->installEventFilter(this); // key preview: this window sees every key first
}

TfrmPrincipal::~TfrmPrincipal()
{
    qApp->removeEventFilter(this);
}

void TfrmPrincipal::criarControles()
{
    pnlMaster = Painel("pnlMaster", this, Qt::black);
    auto *docas = new QVBoxLayout(pnlMaster);
    docas->setContentsMargins(0, 0, 0, 0);
    docas->setSpacing(0);
    criarTopo();
    criarMenuTop();
    criarMain();
    criarMenuBottom();
    docas->addWidget(pnlTopo);
    docas->addWidget(pnlMenuTop);
    docas->addWidget(pnlMain, 1);
    docas->addWidget(pnlMenuBottom);
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(pnlMaster);
}

void TfrmPrincipal::criarTopo()
{
    pnlTopo = Painel("pnlTopo", pnlMaster, QColor(10, 22, 44));
    pnlTopo->setFixedHeight(LayoutPrincipal::AlturaTopo);
    imgBarra = Imagem("imgBarra", pnlTopo);
    imgBarra->setScaledContents(true);
    imgBarra->setPixmap(Icone("barra"));
    lblTitulo = new QLabel("KIRO", pnlTopo);
    lblTitulo->setObjectName("lblTitulo");
    QFont ft("Tahoma");
    ft.setBold(true);
    ft.setItalic(true);
    lblTitulo->setFont(ft);
    lblTitulo->setStyleSheet("color: white; background: transparent;");
    lblTitulo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    imgLogo = Imagem("imgLogo", pnlTopo);
    imgLogo->setAlignment(Qt::AlignCenter);
}

void TfrmPrincipal::criarMenuTop()
{
    pnlMenuTop = Painel("pnlMenuTop", pnlMaster, QColor(18, 34, 60));
    pnlMenuTop->setFixedHeight(LayoutPrincipal::AlturaMenuTop);
    smbMontadora = new TBotaoImagem("smbMontadora", "Montadoras", pnlMenuTop);
    smbModelo = new TBotaoImagem("smbModelo", "Modelos", pnlMenuTop);
    smbSistema = new TBotaoImagem("smbSistema", "Sistemas", pnlMenuTop);
    const std::array<std::pair<TBotaoImagem *, const char *>, 3> selecao{
        {{smbMontadora, "montadora"}, {smbModelo, "modelo"}, {smbSistema, "sistema"}}};
    for (auto [b, nome] : selecao) {
        b->setImagem(Icone(nome));
        b->setPosicaoImagem(TBotaoImagem::PosicaoImagem::Acima);
    }
    smbModelo->setEnabled(false);
    smbSistema->setEnabled(false);
    connect(smbMontadora, &QPushButton::clicked, this, Protegido(this, &TfrmPrincipal::smbMontadoraClick));
    connect(smbModelo, &QPushButton::clicked, this, Protegido(this, &TfrmPrincipal::smbModeloClick));
    connect(smbSistema, &QPushButton::clicked, this, Protegido(this, &TfrmPrincipal::smbSistemaClick));

    // Sits just below the visible part of the bar, so only its drop-down list is ever seen.
    scbSelecao = new QComboBox(pnlMenuTop);
    scbSelecao->setObjectName("scbSelecao");
    scbSelecao->setGeometry(0, LayoutPrincipal::AlturaMenuTop, 500, 35);
    scbSelecao->setFont(ArialPixels(24, false));
    scbSelecao->setMaxVisibleItems(20);
    scbSelecao->setEditable(false);
    scbSelecao->setFocusPolicy(Qt::NoFocus); // only its open list is ever worked
    scbSelecao->setStyleSheet("QComboBox { combobox-popup: 0; }");
    scbSelecao->view()->setFont(ArialPixels(24, false));
    scbSelecao->hide();
    connect(scbSelecao, &QComboBox::activated, this, Protegido(this, &TfrmPrincipal::scbSelecaoClick));
}

void TfrmPrincipal::criarMain()
{
    pnlMain = Painel("pnlMain", pnlMaster, Qt::black);
    auto *l = new QVBoxLayout(pnlMain);
    l->setContentsMargins(0, 0, 0, 0);
    Image1 = Imagem("Image1", pnlMain);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(Icone("logo_fabricante"));
    lblVersao = new QLabel(pnlMain);
    lblVersao->setObjectName("lblVersao");
    QFont fv("Fixedsys");
    fv.setStyleHint(QFont::Monospace);
    fv.setPixelSize(12);
    lblVersao->setFont(fv);
    lblVersao->setStyleSheet("color: white; background: transparent;");
    lblVersao->move(10, 6);
    pnlMain->installEventFilter(this);
}

void TfrmPrincipal::criarMenuBottom()
{
    pnlMenuBottom = Painel("pnlMenuBottom", pnlMaster, QColor(18, 34, 60));
    pnlMenuBottom->setFixedHeight(105);
    Image2 = Imagem("Image2", pnlMenuBottom);
    Image2->setScaledContents(true);
    Image2->setPixmap(Icone("fundo_menu"));
    using P = TBotaoImagem::PosicaoImagem;
    struct Def {
        TBotaoImagem **botao;
        const char *nome, *legenda, *icone;
        int pixels;
        P posicao;
        void (TfrmPrincipal::*clique)();
    };
    const Def defs[] = {
        {&btnEsquema, "btnEsquema", "Esquema Elétrico", "esquema", 13, P::Esquerda,
         &TfrmPrincipal::btnEsquemaClick},
        {&btnFalhas, "btnFalhas", "Falhas", "falhas", 13, P::Esquerda, &TfrmPrincipal::btnFalhasClick},
        {&btnConectores, "btnConectores", "Conectores", "conectores", 13, P::Centro,
         &TfrmPrincipal::btnConectoresClick},
        {&btnComponentes, "btnComponentes", "Componentes", "componentes", 11, P::Esquerda,
         &TfrmPrincipal::btnComponentesClick},
        {&btnCaracteristicas, "btnCaracteristicas", "Caracteristicas", "caracteristicas", 11, P::Centro,
         &TfrmPrincipal::btnCaracteristicasClick},
        {&btnVerificacoes, "btnVerificacoes", "Verificações", "verificacoes", 11, P::Centro,
         &TfrmPrincipal::btnVerificacoesClick},
        {&btnSintomas, "btnSintomas", "Sintomas", "sintomas", 11, P::Centro,
         &TfrmPrincipal::btnSintomasClick},
        {&btnSinais, "btnSinais", "Sinais", "sinais", 11, P::Esquerda, &TfrmPrincipal::btnSinaisClick},
    };
    for (const Def &d : defs) {
        auto *b = new TBotaoImagem(d.nome, d.legenda, pnlMenuBottom);
        b->setImagem(Icone(d.icone));
        b->setPosicaoImagem(d.posicao);
        b->setAlinhamentoTexto(Qt::AlignLeft);
        b->setFont(ArialPixels(d.pixels));
        b->setEnabled(false);
        connect(b, &QPushButton::clicked, this, Protegido(this, d.clique));
        *d.botao = b;
    }
    btnClose = new TBotaoImagem("btnClose", "Fechar", pnlMenuBottom);
    btnClose->setImagem(Icone("fechar"));
    btnClose->setPosicaoImagem(P::Acima);
    connect(btnClose, &QPushButton::clicked, this, Protegido(this, &TfrmPrincipal::btnCloseClick));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    Desk1 = PopupMenu1->addAction("Desk", this, Protegido(this, &TfrmPrincipal::Desk1Click));
    V1 = PopupMenu1->addAction("V", this, Protegido(this, &TfrmPrincipal::V1Click));
    H1 = PopupMenu1->addAction("H", this, Protegido(this, &TfrmPrincipal::H1Click));
    Desk1->setObjectName("Desk1");
    V1->setObjectName("V1");
    H1->setObjectName("H1");
    pnlMenuBottom->installEventFilter(this);
}

std::array<TBotaoImagem *, 9> TfrmPrincipal::botoesMenuInferior() const
{
    return {btnEsquema,      btnFalhas,   btnConectores, btnComponentes, btnCaracteristicas,
            btnVerificacoes, btnSintomas, btnSinais,     btnClose};
}

std::array<TBotaoImagem *, 8> TfrmPrincipal::botoesOpcao() const
{
    return {btnEsquema,         btnFalhas,       btnConectores, btnComponentes,
            btnCaracteristicas, btnVerificacoes, btnSintomas,   btnSinais};
}

// ---- Start-up and layout

void TfrmPrincipal::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!FMostrado)
        Proteger([this] { FormShow(); });
}

void TfrmPrincipal::FormShow()
{
    if (FMostrado)
        return;
    DefinirRotacaoTela(5);
    FContexto.selecao.Clear();
    ServicosInicio::ConfigurarDialogos(silTradutor());
    try {
        ServicosInicio::NovoLog();
    } catch (const ErroKiro &e) {
        // The log only records where the program runs: a working folder that cannot hold it
        // is reported, and the start goes on.
        KiroApplication::mostrarErro(e.mensagem());
    }
    DefinirIdioma();
    ServicosInicio::LegendasDialogos(silTradutor());
    FContexto.pastaAplicacao = PastaExecutavel();
    if (!AbrirBanco())
        return;
    FListaExibida = {};
    lblTitulo->setText("KIRO");
    lblVersao->setText(ServicosInicio::TextoVersao(QCoreApplication::applicationFilePath()));
    lblVersao->adjustSize();
    FMostrado = true;
    AjustarLayout();
}

void TfrmPrincipal::DefinirRotacaoTela(int valor)
{
#ifdef Q_OS_WIN
    using Fn = int(__stdcall *)(int);
    if (auto fn = reinterpret_cast<Fn>(QLibrary::resolve("user32", "SetDisplayAutoRotationPreferences")))
        fn(valor);
#else
    Q_UNUSED(valor);
#endif
}

bool TfrmPrincipal::AbrirBanco()
{
    FContexto.banco.setAliasPath(PastaExecutavel() + "db");
    try {
        FContexto.banco.Conectar();
    } catch (const ErroKiro &e) {
        ServicosInicio::FalhaFatal("Atenção, instale o Vardex 3. Database não encontrado! " + e.mensagem());
        return false;
    }
    return true;
}

void TfrmPrincipal::DefinirIdioma()
{
    silDispatcher().DefinirIdiomaAtivo(IdiomaInicial());
}

void TfrmPrincipal::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    Proteger([this] { AjustarLayout(); });
}

void TfrmPrincipal::AjustarLayout()
{
    // The layout reads the selection and the installation folder, which the first show sets.
    if (!FMostrado)
        return;
    AjustarTopo();
    AjustarMenuInferior();
    AjustarMenuSuperior();
    if (!FContexto.selecao.IsSistema()) {
        switch (FListaExibida.tipo) {
        case TTipoLista::Modelo:
            smbModelo->setFocus();
            break;
        case TTipoLista::Sistema:
            smbSistema->setFocus();
            break;
        default:
            smbMontadora->setFocus();
        }
    }
}

void TfrmPrincipal::AjustarTopo()
{
    const int W = width();
    pnlTopo->setFixedHeight(LayoutPrincipal::AlturaTopo);
    imgBarra->setGeometry(0, 0, W, LayoutPrincipal::AlturaBarra);
    const QString arquivoLogo = FContexto.pastaAplicacao + "png/logo_tarnwick_200x64.png";
    if (imgLogo->property("arquivo").toString() != arquivoLogo) {
        imgLogo->setPixmap(QPixmap(arquivoLogo)); // a missing logo leaves the place empty
        imgLogo->setProperty("arquivo", arquivoLogo);
    }
    imgLogo->setGeometry(LayoutPrincipal::logo(W));
    QFont f = lblTitulo->font();
    f.setPointSize(18);
    lblTitulo->setFont(f);
    lblTitulo->setGeometry(LayoutPrincipal::titulo(W));
}

void TfrmPrincipal::AjustarMenuInferior()
{
    pnlMenuBottom->setFixedHeight(LayoutPrincipal::AlturaMenuBottom);
    Image2->setGeometry(0, 0, width(), LayoutPrincipal::AlturaMenuBottom);
    const auto geo = LayoutPrincipal::menuInferior(width());
    const auto botoes = botoesMenuInferior();
    for (size_t i = 0; i < botoes.size(); ++i)
        botoes[i]->setGeometry(geo[i]);
}

void TfrmPrincipal::AjustarMenuSuperior()
{
    // The bar spans the window; its own width may not be settled yet inside a resize.
    const auto geo = LayoutPrincipal::menuSuperior(width());
    smbMontadora->setGeometry(geo[0]);
    smbModelo->setGeometry(geo[1]);
    smbSistema->setGeometry(geo[2]);
}

bool TfrmPrincipal::eventFilter(QObject *obj, QEvent *e)
{
    return Proteger(false, [&] { return filtrarEvento(obj, e); }) || QWidget::eventFilter(obj, e);
}

// Key preview of the main window and of the open selection list, and the panels' own events.
bool TfrmPrincipal::filtrarEvento(QObject *obj, QEvent *e)
{
    if (obj == pnlMain && e->type() == QEvent::Resize) {
        Image1->setGeometry(pnlMain->rect());
        Image1->lower();
        return false;
    }
    if (obj == pnlMenuBottom && e->type() == QEvent::ContextMenu) {
        PopupMenu1->popup(static_cast<QContextMenuEvent *>(e)->globalPos());
        return true;
    }
    const bool listaAberta = scbSelecao->view()->isVisible();
    if (obj == scbSelecao && !listaAberta) {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
            return true; // a closed list is not worked blind
        default:
            break;
        }
    }
    if (e->type() != QEvent::KeyPress)
        return false;
    auto *w = qobject_cast<QWidget *>(obj);
    auto *k = static_cast<QKeyEvent *>(e);
    const bool nossa =
        w && (w->window() == this || (listaAberta && w->window() == scbSelecao->view()->window()));
    if (nossa && k->key() == Qt::Key_Q && (k->modifiers() & Qt::ControlModifier)) {
        if (listaAberta)
            scbSelecao->hidePopup();
        btnCloseClick();
        return true;
    }
    return false;
}

void TfrmPrincipal::Desk1Click()
{
    mostrarMaximizada();
}

void TfrmPrincipal::mostrarMaximizada()
{
    MostrarMaximizada(this);
}

void TfrmPrincipal::V1Click()
{
    showNormal();
    resize(600, 1024);
}

void TfrmPrincipal::H1Click()
{
    showNormal();
    resize(1024, 600);
}

// ---- Closing

void TfrmPrincipal::btnCloseClick()
{
    if (ServicosInicio::PerguntarSair(silTradutor()) != 6)
        return;
    FecharTelas();
    FFechando = true;
    close();
}

void TfrmPrincipal::closeEvent(QCloseEvent *e)
{
    // A close from outside (the window manager) asks the same question as the close button.
    if (!FFechando) {
        e->ignore();
        QMetaObject::invokeMethod(this, Protegido(this, &TfrmPrincipal::btnCloseClick), Qt::QueuedConnection);
        return;
    }
    QWidget::closeEvent(e);
}

// ---- Viewers

void TfrmPrincipal::EmbutirTela(QWidget *viewer)
{
    // Screen readers and desktop test tools tell the viewers apart by this name.
    if (viewer->accessibleName().isEmpty())
        viewer->setAccessibleName(viewer->objectName());
    viewer->setParent(pnlMain, Qt::Widget);
    pnlMain->layout()->addWidget(viewer);
    viewer->raise(); // over the logo and the version label, as a window over its panel
}

QRect TfrmPrincipal::AreaInformacao() const
{
    return QRect(pnlMain->mapToGlobal(QPoint(0, 0)), pnlMain->size());
}

void TfrmPrincipal::AlternarMenus()
{
    const bool v = !pnlMenuTop->isVisible();
    pnlMenuTop->setVisible(v);
    pnlMenuBottom->setVisible(v);
    repaint();
    if (QWidget *w = QApplication::activeWindow(); w && w != this)
        w->repaint();
}

// ---- Vehicle selection

void TfrmPrincipal::smbMontadoraClick()
{
    FecharTelas();
    DesabilitaBotoesOpcoes();
    ListarMontadoras();
}

void TfrmPrincipal::smbModeloClick()
{
    FecharTelas();
    DesabilitaBotoesOpcoes();
    ListarModelos();
}

void TfrmPrincipal::smbSistemaClick()
{
    FecharTelas();
    DesabilitaBotoesOpcoes();
    ListarSistemas();
}

void TfrmPrincipal::abrirListaSelecao(TTipoLista tipo, ListasSelecao::Lista lista, int atual)
{
    FListaExibida = {tipo, std::move(lista)};
    scbSelecao->setUpdatesEnabled(false);
    scbSelecao->clear();
    scbSelecao->addItems(FListaExibida.lista.entradas);
    scbSelecao->setCurrentIndex(atual);
    scbSelecao->setGeometry(0, LayoutPrincipal::AlturaMenuTop, pnlMenuTop->width(), 35);
    scbSelecao->setUpdatesEnabled(true);
    scbSelecao->show();
    scbSelecao->showPopup();
}

// Each list is read before anything changes, so a failed statement leaves all as it was.
void TfrmPrincipal::ListarMontadoras()
{
    abrirListaSelecao(
        TTipoLista::Montadora,
        ListasSelecao::LerMontadoras(FContexto.banco.ibqAux, silTradutor().Texto("strMenuVoltar")), -1);
}

void TfrmPrincipal::ListarModelos()
{
    abrirListaSelecao(TTipoLista::Modelo,
                      ListasSelecao::LerModelos(FContexto.banco.ibqAux,
                                                FContexto.selecao.Montadora().Codigo(),
                                                silTradutor().Texto("strMenuVoltar")),
                      0);
}

void TfrmPrincipal::ListarSistemas()
{
    abrirListaSelecao(TTipoLista::Sistema,
                      ListasSelecao::LerSistemas(FContexto.banco.ibqAux, FContexto.selecao.Modelo().Codigo(),
                                                 silTradutor().Texto("strMenuVoltar")),
                      -1);
}

bool TfrmPrincipal::SistemaDiesel(int codigoSistema)
{
    return ListasSelecao::LerSistemaDiesel(FContexto.banco.ibqAux, codigoSistema);
}

void TfrmPrincipal::scbSelecaoClick(int k)
{
    // The box goes first: whatever the choice runs into, no list is left to work blind.
    scbSelecao->hide();
    using EscolhaSelecao::TResultado;
    const TResultado r = EscolhaSelecao::Escolher(FContexto.selecao, FListaExibida, k,
                                                  [this](int32_t c) { return SistemaDiesel(c); });
    if (r == TResultado::Ignorada)
        return;
    mostrarBotoesSelecao();
    if (r == TResultado::Escolhida && FListaExibida.tipo == TTipoLista::Sistema) {
        ListarOpcoes();
        btnConectoresClick();
    }
}

void TfrmPrincipal::mostrarBotoesSelecao()
{
    const EscolhaSelecao::TLegendasVazias vazias{TraduzTexto(silTradutor(), "strMontadoras"),
                                                 TraduzTexto(silTradutor(), "strModelos"),
                                                 TraduzTexto(silTradutor(), "strSistemas")};
    const auto estados = EscolhaSelecao::BotoesSelecao(FContexto.selecao, vazias);
    const std::array<TBotaoImagem *, EscolhaSelecao::NumBotoesSelecao> botoes{smbMontadora, smbModelo,
                                                                              smbSistema};
    for (size_t i = 0; i < botoes.size(); ++i) {
        botoes[i]->setText(estados[i].texto);
        botoes[i]->setEnabled(estados[i].habilitado);
    }
}

void TfrmPrincipal::mostrarOpcoes(const EscolhaSelecao::TOpcoes &opcoes)
{
    const auto botoes = botoesOpcao();
    static_assert(std::tuple_size_v<decltype(botoes)> == EscolhaSelecao::NumOpcoes);
    for (size_t i = 0; i < botoes.size(); ++i)
        botoes[i]->setEnabled(opcoes[i]);
}

void TfrmPrincipal::ListarOpcoes()
{
    if (FContexto.selecao.IsSistema())
        mostrarOpcoes(EscolhaSelecao::OpcoesHabilitadas(FContexto.selecao));
}

void TfrmPrincipal::DesabilitaBotoesOpcoes()
{
    mostrarOpcoes(EscolhaSelecao::OpcoesSemSistema());
    ResetBotoesOpcao();
}

void TfrmPrincipal::ResetBotoesOpcao()
{
    for (TBotaoImagem *b : botoesOpcao())
        b->setCor(TBotaoImagem::corFacePadrao());
}
