// The main window's start-up sequence, in the order the user sees its effects.
#include "app/InicioPrincipal.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLibrary>
#include <QTimer>
#include <QWindow>

#include "app/KiroApplication.h"
#include "app/OpcaoIdioma.h"
#include "app/ServicosInicio.h"
#include "app/TfrmPrincipal.h"
#include "support/Erros.h"
#include "support/Estilo.h"
#include "support/Globais.h"
#include "support/Traducao.h"

namespace
{
// A window system that never shows the window does not hold the start up for longer.
constexpr int EsperaMaximaQuadroMs = 500;

// Ends the loop once the window is exposed; the frame is drawn while that event is handled.
class FimAoExpor : public QObject
{
public:
    explicit FimAoExpor(QEventLoop &laco) : FLaco(laco) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Expose)
            FLaco.quit();
        return false;
    }

private:
    QEventLoop &FLaco;
};

// Lets the first frame reach the screen before the log and the database take their time. User
// input waits: nothing may reach the database before it is open.
void EsperarPrimeiroQuadro(QWidget &janela)
{
    QWindow *w = janela.windowHandle();
    if (!w || !janela.isVisible() || w->isExposed())
        return;
    QEventLoop laco;
    FimAoExpor fim(laco);
    w->installEventFilter(&fim);
    QTimer::singleShot(EsperaMaximaQuadroMs, &laco, &QEventLoop::quit);
    laco.exec(QEventLoop::ExcludeUserInputEvents);
    w->removeEventFilter(&fim);
}
} // namespace

TStatusInicio IniciarPrincipal(TfrmPrincipal &janela, const std::function<void()> &mostrar)
{
    janela.PrepararInicio();
    mostrar();
    EsperarPrimeiroQuadro(janela);
    return janela.ConcluirInicio() ? TStatusInicio::Pronto : TStatusInicio::SemBanco;
}

void TfrmPrincipal::PrepararInicio()
{
    DefinirRotacaoTela(5);
    FContexto.selecao.Clear();
    ServicosInicio::ConfigurarDialogos(silTradutor());
    silDispatcher().DefinirIdiomaAtivo(IdiomaInicial());
    ServicosInicio::LegendasDialogos(silTradutor());
    FContexto.pastaAplicacao = PastaExecutavel();
    FBarraSelecao->Reiniciar();
    lblTitulo->setText("KIRO");
    lblVersao->setText(ServicosInicio::TextoVersao(QCoreApplication::applicationFilePath()));
    lblVersao->adjustSize();
    FPreparada = true;
    AjustarLayout();
}

QStringList TfrmPrincipal::ImagensPrimeiroQuadro(const QString &pastaAplicacao)
{
    QStringList arquivos;
    for (const char *icone : {"barra", "montadora", "modelo", "sistema", "logo_fabricante", "pesquisar",
                              "teclado", "fundo_menu", "esquema", "falhas", "conectores", "componentes",
                              "caracteristicas", "verificacoes", "sintomas", "sinais", "fechar"})
        arquivos << Estilo::ArquivoIcone(icone);
    return arquivos << ArquivoLogo(pastaAplicacao);
}

QString TfrmPrincipal::ArquivoLogo(const QString &pastaAplicacao)
{
    return pastaAplicacao + "png/logo_tarnwick_200x64.png";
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
        KiroApplication::mostrarErro(e.mensagem());
    }
    if (!AbrirBanco())
        return false;
    FMostrado = true;
    AjustarLayout();
    return true;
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
