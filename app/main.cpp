#include <QTimer>

#include "app/Globais.h"
#include "app/KiroApplication.h"
#include "app/TfrmPrincipal.h"
#include "data/TvBdDiag.h"
#include "viewers/TfrmCarac.h"
#include "viewers/TfrmComponentes.h"
#include "viewers/TfrmConectores.h"
#include "viewers/TfrmDetalheComponente.h"
#include "viewers/TfrmEsquemaDesc.h"
#include "viewers/TfrmEsquemaEletrico.h"
#include "viewers/TfrmListas.h"
#include "viewers/TfrmRpt.h"
#include "viewers/TfrmSinais.h"
#include "viewers/TSwfPlayer.h"
#include "viewers/TfrmVideos.h"

int main(int argc, char **argv)
{
    KiroApplication::prepararAmbiente();
    KiroApplication app(argc, argv);
    IniciarGlobais();

    // Every window once, hidden; the first one is the main window.
    frmPrincipal = new TfrmPrincipal;
    frmSinais = new TfrmSinais;
    frmCarac = new TfrmCarac;
    frmComponentes = new TfrmComponentes;
    frmConectores = new TfrmConectores;
    frmDetalheComponente = new TfrmDetalheComponente;
    frmEsquemaDesc = new TfrmEsquemaDesc;
    frmEsquemaEletrico = new TfrmEsquemaEletrico;
    frmListas = new TfrmListas;
    frmVideos = new TfrmVideos;
    vBdDiag = new TvBdDiag(&app);
    frmRpt = new TfrmRpt;

    frmPrincipal->mostrarMaximizada();
    // The player's engine takes about a second to start: do it now, not on the first press.
    QTimer::singleShot(0, &TSwfPlayer::aquecerMotor);
    const int rc = app.exec();

    // Read each variable as it stands now: a window freed earlier has set its own to null.
    auto liberar = [](auto *&janela) {
        delete janela;
        janela = nullptr;
    };
    liberar(frmSinais);
    liberar(frmVideos);
    liberar(frmEsquemaDesc);
    liberar(frmDetalheComponente);
    liberar(frmCarac);
    liberar(frmComponentes);
    liberar(frmConectores);
    liberar(frmEsquemaEletrico);
    liberar(frmListas);
    liberar(frmRpt);
    liberar(frmPrincipal);
    return rc;
}
