#pragma once

#include <QString>
#include <memory>

#include "app/TfrmPrincipal.h"
#include "data/Contexto.h"
#include "support/TrabalhosFundo.h"
#include "tests/TestSupport.h"

// The program's start on a test installation: the run's context and the main window, shown,
// with the working folder set to pastaTrabalho (the installation itself when empty).
class ArranqueTeste
{
public:
    explicit ArranqueTeste(const InstalacaoTeste &inst, const QString &pastaTrabalho = {});
    ~ArranqueTeste();
    ArranqueTeste(const ArranqueTeste &) = delete;
    ArranqueTeste &operator=(const ArranqueTeste &) = delete;

    // Frees the main window, if any, and starts a new one as the program does, waiting for its
    // start to end.
    void abrirJanela();

    TContexto &contexto() { return *FContexto; }
    TfrmPrincipal *principal() const { return FPrincipal.get(); }

    // The start a test has open (one at a time), for the test's helpers.
    static ArranqueTeste &Atual();

private:
    static ArranqueTeste *FAtual;
    QString FTrabalhoAnterior;
    TTrabalhosFundo FTrabalhos;
    std::unique_ptr<TContexto> FContexto;
    std::unique_ptr<TfrmPrincipal> FPrincipal;
};

// The main window of the open start, and the viewer of class T it shows (null when none).
inline TfrmPrincipal *JanelaPrincipal()
{
    return ArranqueTeste::Atual().principal();
}
template <class T> T *TelaAberta()
{
    return JanelaPrincipal()->Telas().Tela<T>();
}

// Waits until the option pressed last is on screen: the fault list is read once its wait window
// shows, from the event loop.
inline bool EsperarOpcao()
{
    return esperar([] { return !JanelaPrincipal()->Telas().Carregando(); });
}
