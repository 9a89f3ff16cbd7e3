/*
 * Shows, centres and frees the one wait window, which gStatus tracks for all the functions here.
 * ExibeStatus builds and shows it, AposExibirStatus defers the caller's load until it is exposed,
 * and FechaStatus deletes it. A caller therefore uses them in that order.
 */
#include "support/TJanelaStatus.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QWindow>

#include "support/AposExpor.h"
#include "support/Estilo.h"
#include "support/Mensagem.h"

namespace
{
// Becomes null by itself when the window is deleted, which lets ExibeStatus show a new one.
QPointer<TJanelaStatus> gStatus;
} // namespace

TJanelaStatus::TJanelaStatus() : QWidget(nullptr, Qt::Window | Estilo::JanelaSemFechar)
{
    setObjectName(QStringLiteral("dlgStatus"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
}

void TJanelaStatus::closeEvent(QCloseEvent *e)
{
    // Refuses every close request, so FechaStatus has to delete the window instead of closing it.
    e->ignore();
}

void TJanelaStatus::paintEvent(QPaintEvent *)
{
    Estilo::DesenharMoldura(this);
}

GeometriaStatus calcularGeometriaStatus(QSize texto)
{
    // A margin of 20 on every side: a text of 100 x 30 gives a client area of 140 x 70.
    return {QPoint(20, 20), QSize(texto.width() + 40, 20 + texto.height() + 20)};
}

bool ExibeStatus(const QString &Texto, const QString &Titulo)
{
    if (gStatus)
        return false;
    QWidget *ativa = QApplication::activeWindow();
    QString titulo = Titulo;
    if (titulo.isEmpty() && ativa)
        titulo = ativa->windowTitle();

    auto *janela = new TJanelaStatus;
    janela->setWindowTitle(titulo);
    Estilo::PintarFundo(janela, ativa ? ativa->palette().color(QPalette::Window)
                                      : janela->palette().color(QPalette::Button));
    QLabel *rotulo = CriarRotuloMensagem(janela, Texto, Qt::AlignHCenter);
    const QSize tamanhoTexto = rotulo->sizeHint();
    const GeometriaStatus g = calcularGeometriaStatus(tamanhoTexto);
    rotulo->setGeometry(QRect(g.Rotulo, tamanhoTexto));
    janela->setFixedSize(g.Cliente);
    const QPoint centro = ativa ? ativa->frameGeometry().center() : Estilo::CentroDaTela(nullptr);
    // Half the size back from the centre: 140 x 70 around (500, 300) starts at (430, 265).
    janela->move(centro - QPoint(g.Cliente.width() / 2, g.Cliente.height() / 2));
    gStatus = janela;

    // The caller's load waits for the window (AposExibirStatus); the user's taps wait with it.
    janela->setWindowModality(Qt::ApplicationModal);
    // Comes after the modality is set, since a change to it has no effect on a window already
    // visible.
    janela->show();
    return true;
}

namespace
{
// A window system that never shows the window holds the load up no longer than this.
constexpr int EsperaMaximaMs = 300;
} // namespace

void AposExibirStatus(QObject *contexto, std::function<void()> continuar)
{
    AposExpor(gStatus ? gStatus->windowHandle() : nullptr, contexto, EsperaMaximaMs, std::move(continuar));
}

bool FechaStatus()
{
    if (!gStatus)
        return false;
    delete gStatus.data();
    return true;
}
