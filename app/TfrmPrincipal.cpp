#include "app/TfrmPrincipal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "app/InicioPrincipal.h"
#include "app/LayoutPrincipal.h"
#include "app/OpcaoIdioma.h"
#include "app/ServicosInicio.h"
#include "support/Estilo.h"
#include "support/Globais.h"
#include "support/JanelaMaximizada.h"
#include "support/Mensagem.h"
#include "support/Protegido.h"
#include "support/TTecladoTela.h"
#include "support/Traducao.h"
#include "viewers/PreviaTeclas.h"

namespace
{
bool ehSair(const QKeyEvent *k)
{
    return k->key() == Qt::Key_Q && (k->modifiers() & Qt::ControlModifier);
}
} // namespace

TfrmPrincipal::TfrmPrincipal(TContexto &contexto, TTrabalhosFundo &trabalhos, QWidget *parent)
    : QWidget(parent), FContexto(contexto), FTelas(*this, contexto, trabalhos),
      FTradutor(std::make_unique<TsiLang>("TfrmPrincipal"))
{
    setObjectName("frmPrincipal");
    setWindowTitle("Selecionador");
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFont(Estilo::ArialPixels(12));
    criarControles();
    ligarSessao();
    FTradutor->Vincular(this, {"lblTitulo"});
}

TfrmPrincipal::~TfrmPrincipal()
{
    // Members are destroyed after this body, in reverse order of declaration, so FTradutor is
    // already gone when FTelas goes. With the filter still installed, a viewer leaving the panel
    // then would call mostrarEntradaCodigo on a half-destroyed window.
    pnlMain->removeEventFilter(this); // the viewers freed below leave pnlMain
}

void TfrmPrincipal::criarControles()
{
    pnlMaster = Estilo::Painel("pnlMaster", this, Qt::black);
    FBarraTitulo = new TBarraTitulo(pnlMaster);
    FBarraSelecao = new TBarraSelecao(*FTradutor, pnlMaster);

    pnlMain = Estilo::Painel("pnlMain", pnlMaster, Qt::black);
    auto *l = new QVBoxLayout(pnlMain);
    l->setContentsMargins(0, 0, 0, 0);
    Image1 = Estilo::Imagem("Image1", pnlMain);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(Estilo::Icone("logo_fabricante"));
    lblVersao = new QLabel(pnlMain);
    lblVersao->setObjectName("lblVersao");
    QFont fv("Fixedsys");
    fv.setStyleHint(QFont::Monospace);
    fv.setPixelSize(12);
    lblVersao->setFont(fv);
    lblVersao->setStyleSheet("color: white; background: transparent;");
    lblVersao->move(10, 6);
    FEntradaCodigo = new TEntradaCodigo(pnlMain);
    connect(FEntradaCodigo->teclado(), &TTecladoTela::lugarMudou, this, Protegido([this](const QRect &lugar) {
                FTecladoInicio = lugar;
                ajustarInicio();
            }));
    pnlMain->installEventFilter(this);

    FBarraOpcoes = new TBarraOpcoes(pnlMaster);
    auto *docas = new QVBoxLayout(pnlMaster);
    docas->setContentsMargins(0, 0, 0, 0);
    docas->setSpacing(0);
    docas->addWidget(FBarraTitulo);
    docas->addWidget(FBarraSelecao);
    docas->addWidget(pnlMain, 1);
    docas->addWidget(FBarraOpcoes);
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(pnlMaster);
}

// The bars say what was pressed and the session decides; the bars and the screen manager show what
// it then holds.
void TfrmPrincipal::ligarSessao()
{
    TSessao *sessao = &FContexto.sessao;
    connect(FBarraSelecao, &TBarraSelecao::listaPedida, this, Protegido([this, sessao](TTipoLista nivel) {
                sessao->AbrirLista(nivel, FTradutor->Texto("strMenuVoltar"));
            }));
    connect(FBarraSelecao, &TBarraSelecao::entradaTocada, sessao, Protegido(sessao, &TSessao::TocarEntrada));
    connect(sessao, &TSessao::listaAberta, this,
            Protegido([this, sessao] { FBarraSelecao->MostrarLista(sessao->ListaExibida()); }));
    connect(sessao, &TSessao::selecaoMudou, this, Protegido([this, sessao] {
                FBarraSelecao->MostrarBotoes(sessao->Selecao());
                mostrarEntradaCodigo();
            }));
    connect(FBarraOpcoes, &TBarraOpcoes::opcaoPressionada, sessao,
            Protegido(sessao, &TSessao::EscolherOpcao));
    connect(sessao, &TSessao::opcoesMudaram, this,
            Protegido([this, sessao] { FBarraOpcoes->MostrarOpcoes(sessao->Opcoes(), sessao->Opcao()); }));
    connect(FBarraOpcoes, &TBarraOpcoes::fecharPressionado, this,
            Protegido(this, &TfrmPrincipal::btnCloseClick));
    connect(FBarraOpcoes, &TBarraOpcoes::modoEscolhido, this, Protegido(this, &TfrmPrincipal::escolherModo));
    connect(FBarraTitulo, &TBarraTitulo::modosPedidos, FBarraOpcoes,
            Protegido(FBarraOpcoes, &TBarraOpcoes::AbrirModos));
    connect(FEntradaCodigo, &TEntradaCodigo::pesquisaPedida, this,
            Protegido([this](const QString &texto) { FTelas.PesquisarCodigo(texto); }));
    // The vehicle's reading, from the start screen and from the title bar.
    TGerenciadorTelas *telas = &FTelas;
    connect(FEntradaCodigo, &TEntradaCodigo::leituraPedida, telas,
            Protegido(telas, &TGerenciadorTelas::LerVeiculo));
    connect(FBarraTitulo, &TBarraTitulo::leituraPedida, telas,
            Protegido(telas, &TGerenciadorTelas::LerVeiculo));
    connect(FEntradaCodigo, &TEntradaCodigo::ultimaLeituraPedida, telas,
            Protegido(telas, &TGerenciadorTelas::MostrarUltimaLeitura));
    connect(FBarraTitulo, &TBarraTitulo::ultimaLeituraPedida, telas,
            Protegido(telas, &TGerenciadorTelas::MostrarUltimaLeitura));
    connect(FEntradaCodigo, &TEntradaCodigo::montadoraVinPedida, telas,
            Protegido(telas, &TGerenciadorTelas::EscolherMontadoraDoVin));
    connect(telas, &TGerenciadorTelas::leituraMudou, this,
            Protegido(this, &TfrmPrincipal::mostrarEntradaCodigo));
    connect(telas, &TGerenciadorTelas::leituraMostrada, this,
            Protegido(this, &TfrmPrincipal::mostrarEntradaCodigo));
    // Ctrl+Q whatever other modifiers are held, in the main window and its dropped-down list alone
    // (the window sees its keys first): the close button's question. A detail window or a dialog
    // over it takes its own keys.
    const auto sair = [this](QKeyEvent *k) {
        if (!ehSair(k))
            return false;
        FBarraSelecao->FecharLista(); // the question is not asked behind an open list
        btnCloseClick();
        return true;
    };
    new TPreviaTeclas(this, sair);
    new TPreviaTeclas(FBarraSelecao->JanelaDaLista(), sair);
}

// ---- Layout

void TfrmPrincipal::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // Qt calls this handler, and an exception must not travel back through its event delivery.
    Proteger([this] { AjustarLayout(); });
}

void TfrmPrincipal::AjustarLayout()
{
    // The layout reads the installation folder, which the start-up settles.
    if (!FPreparada)
        return;
    FBarraTitulo->Ajustar(width(), ArquivoLogo(PastaInstalacao()));
    FBarraOpcoes->Ajustar(width());
    FBarraSelecao->Ajustar(width());
    FBarraSelecao->FocarNivel(FContexto.sessao.Selecao(), FContexto.sessao.ListaEmExibicao());
}

bool TfrmPrincipal::eventFilter(QObject *obj, QEvent *e)
{
    if (obj == pnlMain && e->type() == QEvent::Resize)
        Proteger([this] { ajustarInicio(); });
    // A viewer embedded or freed: the start screen's entry follows.
    if (obj == pnlMain && (e->type() == QEvent::ChildAdded || e->type() == QEvent::ChildRemoved))
        Proteger([this] { mostrarEntradaCodigo(); });
    return QWidget::eventFilter(obj, e);
}

void TfrmPrincipal::ajustarInicio()
{
    // The on-screen keyboard of the entry lies along the window's bottom: the entry goes above it.
    const int limite =
        FTecladoInicio.isNull() ? pnlMain->height() : pnlMain->mapFrom(this, FTecladoInicio.topLeft()).y();
    const auto p = LayoutPrincipal::inicio(pnlMain->size(), Image1->pixmap().deviceIndependentSize().toSize(),
                                           TEntradaCodigo::LarguraMaxima, TEntradaCodigo::Altura, limite);
    Image1->setGeometry(p.areaLogo);
    Image1->lower();
    FLogoCabe = p.logoVisivel;
    FEntradaCodigo->setGeometry(p.entrada);
    FEntradaCodigo->raise();
    mostrarEntradaCodigo();
}

void TfrmPrincipal::mostrarEntradaCodigo()
{
    bool telaEmbutida = false;
    for (QObject *filho : pnlMain->children())
        if (filho->isWidgetType() && filho != Image1 && filho != lblVersao && filho != FEntradaCodigo)
            telaEmbutida = true;
    const bool inicio = !FContexto.sessao.Selecao().IsMontadora() && !telaEmbutida;
    FEntradaCodigo->setVisible(inicio);
    // Nothing of the start screen shows through a viewer that leaves part of itself unpainted.
    Image1->setVisible(FLogoCabe && !telaEmbutida);
    // The reading stays within reach: on the start screen beside the code, elsewhere in the title
    // bar ("Última leitura" there while the reading is not what is shown).
    const bool haLeitura = FTelas.Leitura().Ultima().has_value();
    const auto &montadora = FTelas.MontadoraDoVin();
    FEntradaCodigo->MostrarLeitura(
        haLeitura, montadora ? TraduzTexto(*FTradutor, "strMontadoraVin").arg(montadora->nome) : QString());
    FBarraTitulo->MostrarLeitura(!inicio, haLeitura && !FContexto.sessao.LeituraNaTela());
}

void TfrmPrincipal::mostrarMaximizada()
{
    MostrarMaximizada(this);
}

void TfrmPrincipal::escolherModo(TBarraOpcoes::TModo modo)
{
    if (modo == TBarraOpcoes::TModo::Desk) {
        mostrarMaximizada();
        return;
    }
    // Never past the screen's edge: a mode the screen cannot hold is cut to it.
    const QSize pedida = modo == TBarraOpcoes::TModo::Vertical ? QSize(600, 1024) : QSize(1024, 600);
    const QScreen *tela = screen() ? screen() : QGuiApplication::primaryScreen();
    showNormal();
    setGeometry(
        LayoutPrincipal::janelaDoModo(pedida, tela ? tela->availableGeometry() : QRect(QPoint(), pedida)));
}

// ---- Start and close

void TfrmPrincipal::PrepararInicio()
{
    ServicosInicio::DefinirRotacaoTela(5);
    FContexto.sessao.Reiniciar();
    ServicosInicio::ConfigurarDialogos(silTradutor());
    silDispatcher().DefinirIdiomaAtivo(IdiomaInicial());
    ServicosInicio::LegendasDialogos(silTradutor());
    FBarraTitulo->setTitulo("KIRO");
    lblVersao->setText(ServicosInicio::TextoVersao(QCoreApplication::applicationFilePath()));
    lblVersao->adjustSize();
    FPreparada = true;
    AjustarLayout();
}

bool TfrmPrincipal::ConcluirInicio()
{
    try {
        // The launcher found no folder where the log could go, and says which it tried.
        if (const QString semPasta = qEnvironmentVariable("KIRO_SEM_PASTA_TRABALHO"); !semPasta.isEmpty())
            throw ErroArquivo(semPasta);
        ServicosInicio::NovoLog();
    } catch (const ErroKiro &e) {
        // The log only records where the program runs: a working folder that cannot hold it
        // is reported, and the start goes on.
        TratadorErros::Mostrar(e.mensagem());
    }
    if (!ServicosInicio::AbrirBanco(FContexto.banco))
        return false;
    FMostrado = true;
    AjustarLayout();
    return true;
}

void TfrmPrincipal::btnCloseClick()
{
    if (ServicosInicio::PerguntarSair(silTradutor()) != IdSim)
        return;
    FTelas.FecharTelas();
    FFechando = true;
    close();
}

void TfrmPrincipal::closeEvent(QCloseEvent *e)
{
    // A close from outside (the window manager) asks the same question as the close button.
    if (!FFechando) {
        e->ignore();
        // Queued, so the question is asked after this handler has returned and not inside the
        // delivery of the close event. The window stays open meanwhile; a yes leads to a second
        // close with FFechando set, which passes.
        QMetaObject::invokeMethod(this, Protegido(this, &TfrmPrincipal::btnCloseClick), Qt::QueuedConnection);
        return;
    }
    QWidget::closeEvent(e);
}

// ---- What the viewers ask

void TfrmPrincipal::EmbutirTela(QWidget *viewer)
{
    // Screen readers and desktop test tools tell the viewers apart by this name.
    if (viewer->accessibleName().isEmpty())
        viewer->setAccessibleName(viewer->objectName());
    // Qt::Widget clears the window flags, making the viewer part of the panel. setParent also
    // hides it, so the caller has to show it afterwards, as mostrarLista does. The new child
    // raises ChildAdded, through which the fault-code entry is updated.
    viewer->setParent(pnlMain, Qt::Widget);
    pnlMain->layout()->addWidget(viewer);
    viewer->raise(); // over the logo and the version label, as a window over its panel
}

QRect TfrmPrincipal::AreaInformacao() const
{
    // Given in screen coordinates, so that a separate window can be placed exactly over the panel.
    return QRect(pnlMain->mapToGlobal(QPoint(0, 0)), pnlMain->size());
}

void TfrmPrincipal::AlternarMenus()
{
    // The selection bar alone decides the new state and both bars receive it, so they end up alike
    // even if they differed before.
    const bool v = !FBarraSelecao->isVisible();
    FBarraSelecao->setVisible(v);
    FBarraOpcoes->setVisible(v);
    // repaint() draws immediately instead of waiting for the event loop, here and in another
    // active window.
    repaint();
    if (QWidget *w = QApplication::activeWindow(); w && w != this)
        w->repaint();
}
