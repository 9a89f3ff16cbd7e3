#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "app/AquecimentoInicio.h"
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
#include "support/TraducaoQt.h"
#include "viewers/DescobertaImpressora.h"

int main(int argc, char **argv)
{
    const DecisaoLinhaComando linha = LerLinhaComando(ArgumentosBrutos(argc, argv), VersaoDoPrograma);
    if (!linha.continuar)
        return EncerrarComDecisao(linha); // --help, --version and mistakes need no display
    KiroApplication::prepararAmbiente();
    // After the environment is settled: the threads read it.
    const std::jthread barramento = AquecerBarramentoSessao(ArgumentosBrutos(argc, argv));
    std::jthread fontconfig = AquecerFontconfig();
    KiroApplication app(argc, argv);
    const std::jthread fontes = AquecerFontes(std::move(fontconfig));
    const std::jthread imagens = LerImagensAdiante(TfrmPrincipal::ImagensPrimeiroQuadro(PastaExecutavel()));
    IniciarGlobais();
    const OpcaoIdioma idioma = LerOpcaoIdioma(app.arguments());
    if (!idioma.erro.isEmpty())
        std::fprintf(stderr, "%s\n", idioma.erro.toLocal8Bit().constData());
    DefinirIdiomaInicial(idioma.idioma);
    InstalarTraducaoQt(idioma.idioma);

    // The run's shared state outlives the main window, which owns every viewer it opens.
    TContexto contexto;
    TfrmPrincipal principal(contexto);
    if (IniciarPrincipal(principal, [&] { principal.mostrarMaximizada(); }) == TStatusInicio::SemBanco)
        return 0;
    // The player's engine takes about a second to start: do it once the first picture is up,
    // not on the first press.
    QTimer::singleShot(0, &principal, Protegido([] { TSwfPlayer::aquecerMotor(); }));
    const int status = app.exec();
    // A printer look-up still waiting for a silent print server would make its printer while the
    // program comes down: the program then ends without coming down (it holds nothing unsaved).
    if (!EsperarDescobertasImpressora(PrazoDescobertaImpressoraMs)) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
