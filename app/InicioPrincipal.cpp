// The main window's start-up sequence, in the order the user sees its effects.
#include "app/InicioPrincipal.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWindow>

#include "app/TfrmPrincipal.h"
#include "support/AposExpor.h"
#include "support/Estilo.h"
#include "support/Protegido.h"

namespace
{
// A window system that never shows the window does not hold the start up for longer.
constexpr int EsperaMaximaQuadroMs = 500;

bool eEntrada(QEvent::Type tipo)
{
    switch (tipo) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

// Drops the user's input to the program's windows until the first frame is on screen: nothing
// may reach the database before it is open, and a tap made before the screen shows was aimed at
// nothing the user could see.
class EntradaEmEspera : public QObject
{
public:
    explicit EntradaEmEspera(QObject *dono) : QObject(dono)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        return Proteger(false, [e] { return eEntrada(e->type()); });
    }
};
} // namespace

void IniciarPrincipal(TfrmPrincipal &janela, const std::function<void()> &mostrar,
                      std::function<void(TStatusInicio)> concluido)
{
    janela.PrepararInicio();
    auto *espera = new EntradaEmEspera(&janela);
    mostrar();
    QPointer<TfrmPrincipal> alvo(&janela);
    AposExpor(janela.windowHandle(), &janela, EsperaMaximaQuadroMs,
              [alvo, espera, concluido = std::move(concluido)] {
                  // Input is taken again from here on: the start itself takes none but that of
                  // the box telling a database that cannot be opened.
                  delete espera;
                  const bool pronto = alvo->ConcluirInicio();
                  if (concluido)
                      concluido(pronto ? TStatusInicio::Pronto : TStatusInicio::SemBanco);
              });
}

QStringList ImagensPrimeiroQuadro(const QString &pastaAplicacao)
{
    QStringList arquivos;
    for (const char *icone : {"barra", "montadora", "modelo", "sistema", "logo_fabricante", "pesquisar",
                              "teclado", "fundo_menu", "esquema", "falhas", "conectores", "componentes",
                              "caracteristicas", "verificacoes", "sintomas", "sinais", "fechar"})
        arquivos << Estilo::ArquivoIcone(icone);
    return arquivos << ArquivoLogo(pastaAplicacao);
}

QString ArquivoLogo(const QString &pastaAplicacao)
{
    return pastaAplicacao + "png/logo_tarnwick_200x64.png";
}
