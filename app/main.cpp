#include <QTimer>
#include <cstdio>

#include "app/KiroApplication.h"
#include "app/LinhaComando.h"
#include "app/OpcaoIdioma.h"
#include "app/TfrmPrincipal.h"
#include "data/TvBdDiag.h"
#include "player/TSwfPlayer.h"
#include "support/Globais.h"
#include "support/Protegido.h"
#include "support/TraducaoQt.h"
#include "viewers/TfrmCarac.h"
#include "viewers/TfrmComponentes.h"
#include "viewers/TfrmConectores.h"
#include "viewers/TfrmDetalheComponente.h"
#include "viewers/TfrmEsquemaDesc.h"
#include "viewers/TfrmEsquemaEletrico.h"
#include "viewers/TfrmListas.h"
#include "viewers/TfrmRpt.h"
#include "viewers/TfrmSinais.h"
#include "viewers/TfrmVideos.h"

int main(int argc, char **argv)
{
    const DecisaoLinhaComando linha = LerLinhaComando(ArgumentosBrutos(argc, argv), VersaoDoPrograma());
    if (!linha.continuar)
        return EncerrarComDecisao(linha); // --help, --version and mistakes need no display
    KiroApplication::prepararAmbiente();
    KiroApplication app(argc, argv);
    IniciarGlobais();
    const OpcaoIdioma idioma = LerOpcaoIdioma(app.arguments());
    if (!idioma.erro.isEmpty())
        std::fprintf(stderr, "%s\n", idioma.erro.toLocal8Bit().constData());
    DefinirIdiomaInicial(idioma.idioma);
    InstalarTraducaoQt(idioma.idioma);

    // Every window once, hidden; the first one is the main window. The hidden ones are made
    // right after it is shown, so building them does not hold up the first picture; the loaders
    // make any that is missing anyway.
    frmPrincipal = new TfrmPrincipal;
    vBdDiag = new TvBdDiag(&app);
    frmPrincipal->mostrarMaximizada();
    QTimer::singleShot(0, frmPrincipal, Protegido([] {
                           frmSinais = new TfrmSinais;
                           frmCarac = new TfrmCarac(*frmPrincipal, nullptr);
                           frmComponentes = new TfrmComponentes(*frmPrincipal, nullptr);
                           frmConectores = new TfrmConectores(*frmPrincipal, nullptr);
                           frmDetalheComponente = new TfrmDetalheComponente(*frmPrincipal, nullptr);
                           frmEsquemaDesc = new TfrmEsquemaDesc(*frmPrincipal, nullptr);
                           frmEsquemaEletrico = new TfrmEsquemaEletrico(*frmPrincipal, nullptr);
                           frmListas = new TfrmListas(*frmPrincipal, nullptr);
                           frmVideos = new TfrmVideos;
                           frmRpt = new TfrmRpt;
                           // The player's engine takes about a second to start: do it now, not on the first
                           // press.
                           TSwfPlayer::aquecerMotor();
                       }));
    const int rc = app.exec();

    // Window variables are guarded: one freed earlier is null by now.
    delete frmSinais.data();
    delete frmVideos.data();
    delete frmEsquemaDesc.data();
    delete frmDetalheComponente.data();
    delete frmCarac.data();
    delete frmComponentes.data();
    delete frmConectores.data();
    delete frmEsquemaEletrico.data();
    delete frmListas.data();
    delete frmRpt.data();
    delete frmPrincipal;
    return rc;
}
