// The main window's start-up sequence, in the order the user sees its effects.
#include "app/InicioPrincipal.h"

#include <QCoreApplication>
#include <QLibrary>

#include "app/KiroApplication.h"
#include "app/OpcaoIdioma.h"
#include "app/ServicosInicio.h"
#include "app/TfrmPrincipal.h"
#include "support/Erros.h"
#include "support/Globais.h"
#include "support/Traducao.h"

TStatusInicio IniciarPrincipal(TfrmPrincipal &janela, const std::function<void()> &mostrar)
{
    janela.PrepararInicio();
    mostrar();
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

bool TfrmPrincipal::ConcluirInicio()
{
    try {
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
