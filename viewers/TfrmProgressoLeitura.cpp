/*
 * Turns the stages reported by a running operation into a list of step labels, with an
 * elapsed-time line and a cancel button. Comecar resets and shows the window, Etapa moves the
 * mark, and Terminar stops the clock and hides it, leaving it ready for another Comecar. FAtual
 * holds the step under way, and escreverPassos redraws every label from it. Cancelling only emits
 * cancelarPedido, so the window stays up until Terminar is called.
 */
#include "viewers/TfrmProgressoLeitura.h"

#include <QKeyEvent>

#include "support/Estilo.h"
#include "support/Protegido.h"
#include "support/Traducao.h"
#include "viewers/LayoutLeitura.h"
#include "viewers/PecasVisor.h"

namespace
{
// Translation keys indexed by TPasso, so the order must follow that enum. An entry left out at the
// end would be a null pointer when escreverPassos reads it.
const char *const ChavesPassos[TfrmProgressoLeitura::NumPassos] = {
    "strPassoAdaptador", "strPassoProtocolo",   "strPassoApagar", "strPassoStatus", "strPassoArmazenados",
    "strPassoPendentes", "strPassoPermanentes", "strPassoQuadro", "strPassoVin"};
}

// Several stages can share one step: the three that come before the protocol search all give
// PassoAdaptador, so the mark stays put while they pass.
TfrmProgressoLeitura::TPasso TfrmProgressoLeitura::PassoDaEtapa(TEtapaObd etapa)
{
    switch (etapa) {
    case TEtapaObd::AbrindoDispositivo:
    case TEtapaObd::ProcurandoVelocidade:
    case TEtapaObd::IniciandoAdaptador:
        return PassoAdaptador;
    case TEtapaObd::ProcurandoProtocolo:
        return PassoProtocolo;
    // Both stages keep the mark on PassoApagar, the one step that Comecar hides unless the
    // operation is Limpar.
    case TEtapaObd::Apagando:
    case TEtapaObd::Relendo:
        return PassoApagar;
    case TEtapaObd::LendoStatus:
        return PassoStatus;
    case TEtapaObd::LendoArmazenados:
        return PassoArmazenados;
    case TEtapaObd::LendoPendentes:
        return PassoPendentes;
    case TEtapaObd::LendoPermanentes:
        return PassoPermanentes;
    case TEtapaObd::LendoQuadro:
        return PassoQuadro;
    case TEtapaObd::LendoVin:
        return PassoVin;
    }
    // Reached only by a value outside the cases above. With no default label, compilers can warn
    // when a new stage is left without a step.
    return PassoAdaptador;
}

TfrmProgressoLeitura::TfrmProgressoLeitura(QWidget *owner)
    : TJanelaProtegida(owner), FTradutor(std::make_unique<TsiLang>("TfrmProgressoLeitura"))
{
    setObjectName("frmProgressoLeitura");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    Estilo::PintarFundo(this, Estilo::CorBarras);
    const auto rotulo = [this](const QString &nome, int pixels, bool negrito) {
        return RotuloVisor(nome, pixels, negrito, this);
    };
    lblTitulo = rotulo("lblTitulo", 28, true);
    lblAdaptador = rotulo("lblAdaptador", 16, false);
    lblTempo = rotulo("lblTempo", 16, false);
    // The object names run from lblPasso0 to lblPasso8, and the number is the TPasso value.
    for (int k = 0; k < NumPassos; ++k)
        lblPassos[size_t(k)] = rotulo(QStringLiteral("lblPasso%1").arg(k), 20, false);
    smbCancelar = BotaoVisor("smbCancelar", "Cancelar", "sair", this);
    smbCancelar->setFont(Estilo::ArialPixels(24));
    connect(smbCancelar, &QPushButton::clicked, this, Protegido([this] { emit cancelarPedido(); }));
    // Ticking twice a second keeps the whole seconds shown from lagging much. The integer division
    // drops the fraction: 1999 ms reads as 1.
    FRelogio.setInterval(500);
    connect(&FRelogio, &QTimer::timeout, this, Protegido([this] {
        lblTempo->setText(TraduzTexto(*FTradutor, "strDecorrido").arg(FDecorrido.elapsed() / 1000));
    }));
    FTradutor->Vincular(this);
}

TfrmProgressoLeitura::~TfrmProgressoLeitura() = default;

// Order matters here: the visibility of PassoApagar has to be settled before aoRedimensionar
// counts the rows, and the window is laid out before it is shown.
void TfrmProgressoLeitura::Comecar(TOperacaoLeitura operacao, const QString &adaptador, const QRect &area)
{
    FOperacao = operacao;
    // With -1 no step is done or under way, so escreverPassos marks all of them as waiting.
    FAtual = -1;
    lblTitulo->setText(
        TraduzTexto(*FTradutor, operacao == TOperacaoLeitura::Limpar ? "strApagando" : "strLendo"));
    setWindowTitle(lblTitulo->text()); // its name for assistive technology
    lblAdaptador->setText(TraduzTexto(*FTradutor, "strAdaptador").arg(adaptador));
    lblPassos[PassoApagar]->setVisible(operacao == TOperacaoLeitura::Limpar);
    FDecorrido.start();
    // Written at once, since the first tick comes only after half a second and the label could
    // still hold the last operation's time.
    lblTempo->setText(TraduzTexto(*FTradutor, "strDecorrido").arg(0));
    FRelogio.start();
    escreverPassos();
    setGeometry(area);
    aoRedimensionar(); // the steps shown change with the operation, the size may not
    show();
    raise();
    activateWindow();
}

// All labels are rewritten from the new step, so a repeated stage, or one that goes back, still
// leaves a consistent list.
void TfrmProgressoLeitura::Etapa(TEtapaObd etapa)
{
    FAtual = PassoDaEtapa(etapa);
    escreverPassos();
}

void TfrmProgressoLeitura::Terminar()
{
    FRelogio.stop();
    hide();
}

// The steps before the one under way are done (a link already open skips the adapter's), the one
// under way is marked, the others wait.
void TfrmProgressoLeitura::escreverPassos()
{
    // With FAtual at PassoApagar (2), steps 0 and 1 get the tick, 2 the arrow and bold type, and 3
    // to 8 the dot. Hidden labels are written too.
    for (int k = 0; k < NumPassos; ++k) {
        QLabel *l = lblPassos[size_t(k)];
        const QString nome = TraduzTexto(*FTradutor, ChavesPassos[k]);
        // Works on a copy of the label's font, so that only the weight changes and the size stays.
        QFont f = l->font();
        f.setBold(k == FAtual);
        l->setFont(f);
        if (k < FAtual)
            l->setText(QStringLiteral("✔  ") + nome);
        else if (k == FAtual)
            l->setText(QStringLiteral("▶  ") + nome + QStringLiteral("…"));
        else
            l->setText(QStringLiteral("•  ") + nome);
    }
}

void TfrmProgressoLeitura::keyPressEvent(QKeyEvent *e)
{
    // Esc cancels as the button does (not the dialog's own close): the window goes when the
    // operation has ended.
    Proteger([&] {
        if (e->key() == Qt::Key_Escape)
            emit cancelarPedido();
        else
            QDialog::keyPressEvent(e);
    });
}

// Titles are placed from the top, the button and the time line from the bottom, and the steps
// share what lies between.
void TfrmProgressoLeitura::aoRedimensionar()
{
    const int W = width(), H = height();
    const int margem = 24;
    lblTitulo->setGeometry(margem, 16, W - 2 * margem, 40);
    lblAdaptador->setGeometry(margem, 60, W - 2 * margem, 24);
    // On a window too narrow for the full button, it shrinks to the width between the margins.
    const int larguraCancelar = qMin(LayoutLeitura::LarguraCancelar, W - 2 * margem);
    const QRect cancelar((W - larguraCancelar) / 2, H - LayoutLeitura::AlturaCancelar - margem,
                         larguraCancelar, LayoutLeitura::AlturaCancelar);
    smbCancelar->setGeometry(cancelar);
    // 34 above the button with a height of 24 leaves a gap of 10.
    lblTempo->setGeometry(margem, cancelar.top() - 34, W - 2 * margem, 24);
    int visiveis = 0;
    // isHidden() and not isVisible(): Comecar lays out before show(), when no child is visible
    // yet, while isHidden() tells only which labels were hidden on purpose.
    for (QLabel *l : lblPassos)
        visiveis += !l->isHidden();
    const int topo = 96, fundo = lblTempo->y() - 8;
    // The free height divided among the visible steps, held between 20 and 40. With 270 free, nine
    // steps get 30 each and eight get 33; with 500 free, nine would get 55 and are held to 40.
    // qMax avoids a division by zero.
    const int altura = qBound(20, (fundo - topo) / qMax(1, visiveis), 40);
    int y = topo;
    for (QLabel *l : lblPassos) {
        // A hidden step takes no height, so the rows below it close up.
        if (l->isHidden())
            continue;
        l->setGeometry(margem + 20, y, W - 2 * margem - 20, altura);
        y += altura;
    }
}
