/*
 * Brings the program up inside a test and takes it down again. The constructor points the process
 * at the installation before it builds the context and the window, and the destructor undoes these
 * steps in reverse.
 */
#include "tests/ArranqueTeste.h"

#include <QDir>

#include "app/InicioPrincipal.h"
#include "support/Globais.h"

ArranqueTeste *ArranqueTeste::FAtual = nullptr;

ArranqueTeste &ArranqueTeste::Atual()
{
    Q_ASSERT(FAtual);
    return *FAtual;
}

ArranqueTeste::ArranqueTeste(const InstalacaoTeste &inst, const QString &pastaTrabalho)
    : FTrabalhoAnterior(QDir::currentPath())
{
    FAtual = this;
    QDir::setCurrent(pastaTrabalho.isEmpty() ? inst.pasta() : pastaTrabalho);
    definirPastaInstalacao(inst.pasta());
    IniciarGlobais();
    FContexto = std::make_unique<TContexto>();
    abrirJanela();
}

void ArranqueTeste::abrirJanela()
{
    // The old window goes before the new one is built, so the two never share the context.
    FPrincipal.reset();
    FPrincipal = std::make_unique<TfrmPrincipal>(*FContexto, FTrabalhos);
    // Shared with the callback, which may outlive this call if the wait runs out.
    const auto concluido = std::make_shared<bool>(false);
    IniciarPrincipal(
        *FPrincipal,
        [this] {
            FPrincipal->resize(1024, 768);
            FPrincipal->show();
        },
        [concluido](TStatusInicio) { *concluido = true; });
    esperar([&] { return *concluido; });
}

ArranqueTeste::~ArranqueTeste()
{
    FPrincipal.reset();
    FContexto.reset();
    definirPastaInstalacao({});
    QDir::setCurrent(FTrabalhoAnterior);
    FAtual = nullptr;
}
