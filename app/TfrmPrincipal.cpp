#include "app/TfrmPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QVBoxLayout>

#include "app/LayoutPrincipal.h"
#include "app/ServicosInicio.h"
#include "support/Estilo.h"
#include "support/ImagemArquivo.h"
#include "support/JanelaMaximizada.h"
#include "support/Mensagem.h"
#include "support/Protegido.h"
#include "support/Traducao.h"

namespace
{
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
    setFont(Estilo::ArialPixels(12));
    criarControles();
    criarAtalhoSair();
    FTradutor->Vincular(this, {"lblTitulo"});
}

TfrmPrincipal::~TfrmPrincipal()
{
    pnlMain->removeEventFilter(this); // the viewers freed below leave pnlMain
}

void TfrmPrincipal::criarControles()
{
    pnlMaster = Painel("pnlMaster", this, Qt::black);
    criarTopo(pnlMaster);
    FBarraSelecao = new TBarraSelecao(FContexto, *FTradutor, pnlMaster);
    FBarraSelecao->aoAbrirLista = [this] {
        FecharTelas();
        DesabilitaBotoesOpcoes();
    };
    FBarraSelecao->aoMudarSelecao = [this] { mostrarEntradaCodigo(); };
    FBarraSelecao->aoEscolherSistema = [this] {
        ListarOpcoes();
        btnConectoresClick();
    };
    criarMain(pnlMaster);
    FBarraOpcoes = new TBarraOpcoes([this](TOpcao o) { abrirOpcao(o); }, [this] { btnCloseClick(); },
                                    [this](TBarraOpcoes::TModo m) { escolherModo(m); }, pnlMaster);
    auto *docas = new QVBoxLayout(pnlMaster);
    docas->setContentsMargins(0, 0, 0, 0);
    docas->setSpacing(0);
    docas->addWidget(pnlTopo);
    docas->addWidget(FBarraSelecao);
    docas->addWidget(pnlMain, 1);
    docas->addWidget(FBarraOpcoes);
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(pnlMaster);
}

void TfrmPrincipal::criarTopo(QWidget *pai)
{
    pnlTopo = Painel("pnlTopo", pai, Estilo::CorTitulo);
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

void TfrmPrincipal::criarMain(QWidget *pai)
{
    pnlMain = Painel("pnlMain", pai, Qt::black);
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
    FEntradaCodigo = new TEntradaCodigo([this](const QString &texto) { PesquisarCodigo(texto); }, pnlMain);
    pnlMain->installEventFilter(this);
}

// Ctrl+Q, whatever other modifiers are held, anywhere in the program: the close button's question.
void TfrmPrincipal::criarAtalhoSair()
{
    auto *sair = new QAction(this);
    sair->setObjectName("actSair");
    const Qt::KeyboardModifier outros[] = {Qt::ShiftModifier, Qt::AltModifier, Qt::MetaModifier};
    QList<QKeySequence> teclas;
    for (int k = 0; k < 1 << 3; ++k) {
        Qt::KeyboardModifiers mods = Qt::ControlModifier;
        for (int i = 0; i < 3; ++i)
            if (k & (1 << i))
                mods |= outros[i];
        teclas << QKeySequence(QKeyCombination(mods, Qt::Key_Q));
    }
    sair->setShortcuts(teclas);
    sair->setShortcutContext(Qt::ApplicationShortcut);
    connect(sair, &QAction::triggered, this, Protegido([this] {
                FBarraSelecao->FecharLista(); // the question is not asked behind an open list
                btnCloseClick();
            }));
    addAction(sair);
}

// ---- Layout

void TfrmPrincipal::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    Proteger([this] { AjustarLayout(); });
}

void TfrmPrincipal::AjustarLayout()
{
    // The layout reads the installation folder, which the start-up sets.
    if (!FPreparada)
        return;
    AjustarTopo();
    FBarraOpcoes->Ajustar(width());
    FBarraSelecao->Ajustar(width());
    FBarraSelecao->FocarNivel();
}

void TfrmPrincipal::AjustarTopo()
{
    const int W = width();
    pnlTopo->setFixedHeight(LayoutPrincipal::AlturaTopo);
    imgBarra->setGeometry(0, 0, W, LayoutPrincipal::AlturaBarra);
    const QString arquivoLogo = ArquivoLogo(FContexto.pastaAplicacao);
    if (imgLogo->property("arquivo").toString() != arquivoLogo) {
        imgLogo->setPixmap(
            QPixmap::fromImage(LerImagemArquivo(arquivoLogo))); // a missing logo leaves the place empty
        imgLogo->setProperty("arquivo", arquivoLogo);
    }
    imgLogo->setGeometry(LayoutPrincipal::logo(W));
    QFont f = lblTitulo->font();
    f.setPointSize(18);
    lblTitulo->setFont(f);
    lblTitulo->setGeometry(LayoutPrincipal::titulo(W));
}

bool TfrmPrincipal::eventFilter(QObject *obj, QEvent *e)
{
    if (obj == pnlMain && e->type() == QEvent::Resize)
        Proteger([this] {
            Image1->setGeometry(pnlMain->rect());
            Image1->lower();
            posicionarEntradaCodigo();
        });
    // A viewer embedded or freed: the start screen's entry follows.
    if (obj == pnlMain && (e->type() == QEvent::ChildAdded || e->type() == QEvent::ChildRemoved))
        Proteger([this] { mostrarEntradaCodigo(); });
    return QWidget::eventFilter(obj, e);
}

void TfrmPrincipal::mostrarMaximizada()
{
    MostrarMaximizada(this);
}

void TfrmPrincipal::escolherModo(TBarraOpcoes::TModo modo)
{
    switch (modo) {
    case TBarraOpcoes::TModo::Desk:
        mostrarMaximizada();
        break;
    case TBarraOpcoes::TModo::Vertical:
        showNormal();
        resize(600, 1024);
        break;
    case TBarraOpcoes::TModo::Horizontal:
        showNormal();
        resize(1024, 600);
        break;
    }
}

// ---- Closing

void TfrmPrincipal::btnCloseClick()
{
    if (ServicosInicio::PerguntarSair(silTradutor()) != IdSim)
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

// ---- Viewers and options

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
    const bool v = !FBarraSelecao->isVisible();
    FBarraSelecao->setVisible(v);
    FBarraOpcoes->setVisible(v);
    repaint();
    if (QWidget *w = QApplication::activeWindow(); w && w != this)
        w->repaint();
}

void TfrmPrincipal::abrirOpcao(TOpcao opcao)
{
    using namespace EscolhaSelecao;
    switch (opcao) {
    case OpcaoEsquema:
        return btnEsquemaClick();
    case OpcaoFalhas:
        return btnFalhasClick();
    case OpcaoConectores:
        return btnConectoresClick();
    case OpcaoComponentes:
        return btnComponentesClick();
    case OpcaoCaracteristicas:
        return btnCaracteristicasClick();
    case OpcaoVerificacoes:
        return btnVerificacoesClick();
    case OpcaoSintomas:
        return btnSintomasClick();
    case OpcaoSinais:
        return btnSinaisClick();
    case NumOpcoes:
        break;
    }
}

void TfrmPrincipal::ListarOpcoes()
{
    if (FContexto.selecao.IsSistema())
        FBarraOpcoes->MostrarOpcoes(EscolhaSelecao::OpcoesHabilitadas(FContexto.selecao));
}

void TfrmPrincipal::DesabilitaBotoesOpcoes()
{
    FBarraOpcoes->MostrarOpcoes(EscolhaSelecao::OpcoesSemSistema());
    FBarraOpcoes->ResetBotoesOpcao();
}
