#include <QTimer>
#include <cstdio>

#include "app/AquecimentoInicio.h"
#include "app/EscalaTela.h"
#include "app/InicioPrincipal.h"
#include "app/KiroApplication.h"
#include "app/LinhaComando.h"
#include "app/OpcaoIdioma.h"
#include "app/TfrmPrincipal.h"
#include "data/Contexto.h"
#include "player/TSwfPlayer.h"
#include "support/Globais.h"
#include "support/ImagemArquivo.h"
#include "support/Protegido.h"
#include "support/TrabalhosFundo.h"
#include "support/TraducaoQt.h"

// The order of the run: the environment, the start-up threads, the application object, the run's
// state and the main window; on the way out the window and the state go first, then every
// background thread is joined, then the application object goes.
int main(int argc, char **argv)
{
    const DecisaoLinhaComando linha = LerLinhaComando(ArgumentosBrutos(argc, argv), VersaoDoPrograma);
    if (!linha.continuar)
        return EncerrarComDecisao(linha); // --help, --version and mistakes need no display
    EscalaTela::Aplicar(argc, argv);      // read by the application object, for every window
    KiroApplication::prepararAmbiente();
    // After the environment is settled: the threads read it.
    TTrabalhosFundo trabalhos;
    AquecerBarramentoSessao(trabalhos, ArgumentosBrutos(argc, argv));
    const std::shared_future<void> fontconfig = AquecerFontconfig(trabalhos);
    KiroApplication app(argc, argv);
    const TJuntarTrabalhos juntar(trabalhos); // before the application object goes, on every way out
    AquecerFontes(trabalhos, fontconfig);
    LerImagensAdiante(trabalhos, ImagensPrimeiroQuadro(PastaInstalacao()));
    IniciarGlobais();
    const OpcaoIdioma idioma = LerOpcaoIdioma(app.arguments());
    if (!idioma.erro.isEmpty())
        std::fprintf(stderr, "%s\n", idioma.erro.toLocal8Bit().constData());
    DefinirIdiomaInicial(idioma.idioma);
    InstalarTraducaoQt(idioma.idioma);

    // The run's shared state outlives the main window, which owns every viewer it opens.
    TContexto contexto;
    TfrmPrincipal principal(contexto, trabalhos);
    principal.Telas().Leitura().DefinirAdaptadorDaExecucao(linha.adaptador);
    IniciarPrincipal(
        principal, [&] { principal.mostrarMaximizada(); },
        [&principal](TStatusInicio status) {
            if (status == TStatusInicio::SemBanco) {
                QCoreApplication::exit(0);
                return;
            }
            // The player's engine takes about a second to start: do it once the first picture is up,
            // not on the first press.
            QTimer::singleShot(0, &principal, Protegido([] { TSwfPlayer::aquecerMotor(); }));
        });
    return app.exec();
}
