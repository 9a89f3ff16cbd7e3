#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <variant>

#include "data/EscolhaSelecao.h"
#include "data/PesquisaCodigoFalha.h"
#include "data/Registros.h"
#include "data/Selecao.h"

class TvBdDiag;

// The names a diagram is given of the vehicle its record belongs to.
struct TVeiculo {
    QString montadora, modelo, sistema;
};

// What is shown in detail over the option's viewer, if anything.
using TItemDetalhe = std::variant<std::monostate, TFalha, TVerificacao, TComponente>;

// The one owner of what the user has chosen: the automaker, model and system (with the system's
// whole record), the selection list on screen, the options the system offers, the option pressed
// and the record in detail. It changes only through its own operations, each keeping to what the
// main window's buttons allow, and says what changed through its signals; the windows only show
// it. Const access cannot change it.
class TSessao : public QObject
{
    Q_OBJECT
public:
    using TOpcao = EscolhaSelecao::TOpcao;

    explicit TSessao(TvBdDiag &banco, QObject *parent = nullptr);

    const TSelecao &Selecao() const { return FSelecao; }
    TVeiculo Veiculo() const;
    TTipoLista ListaEmExibicao() const { return FLista.tipo; }
    const TListaExibida &ListaExibida() const { return FLista; }
    // The option buttons that may be pressed now.
    const EscolhaSelecao::TOpcoes &Opcoes() const { return FOpcoes; }
    bool Habilitada(TOpcao opcao) const
    {
        return opcao >= 0 && opcao < EscolhaSelecao::NumOpcoes && FOpcoes[opcao];
    }
    // The option last pressed, until a selection button is pressed.
    std::optional<TOpcao> Opcao() const { return FOpcao; }
    // The text the fault list opens searched for (a fault looked up by its code), else empty.
    const QString &PesquisaFalhas() const { return FPesquisaFalhas; }
    const TItemDetalhe &Detalhe() const { return FDetalhe; }

    // The start: nothing chosen, no list, no option offered. Said by no signal: the windows show it
    // as they are made.
    void Reiniciar();
    // A selection button: the option shown goes and only the characteristics stay offered, then
    // the level's list is read (entries 0 and 1 being voltar and the empty one). A list that cannot
    // be read raises its error and leaves the selection as it was.
    void AbrirLista(TTipoLista nivel, const QString &voltar);
    // A tap on entry k of the list shown: entries 0 and 1 go back a level, any other is chosen.
    // A system chosen offers its options and opens its connectors.
    void TocarEntrada(int k);
    // False, changing nothing, for an option the buttons do not offer now.
    bool EscolherOpcao(TOpcao opcao);
    // A record of the list shown, in detail; none goes back to the list.
    void Detalhar(TItemDetalhe item);
    void FecharDetalhe();
    // A fault found by its code across the vehicles: its automaker, model and system chosen by
    // their records (no list read), then its system's faults opened, searched for texto, with the
    // fault in detail when it has an explanation. False when that system's faults cannot be
    // opened; the vehicle stays chosen then.
    bool AbrirAchado(const PesquisaCodigoFalha::Achado &achado, const QString &texto);

signals:
    // A selection list was read: ListaExibida() is to be dropped down.
    void listaAberta();
    // The automaker, model or system changed.
    void selecaoMudou();
    // Which options are offered, or which one is pressed, changed.
    void opcoesMudaram();
    // The option shown went: a selection button was pressed.
    void opcaoDeixada();
    // An option was pressed: its information is to be shown.
    void opcaoEscolhida(EscolhaSelecao::TOpcao opcao);
    void detalheMudou();

private:
    void escolherOpcao(TOpcao opcao, const QString &pesquisa);
    void deixarOpcao();

    TvBdDiag &FBanco;
    TSelecao FSelecao;
    TListaExibida FLista;
    EscolhaSelecao::TOpcoes FOpcoes{}; // nothing may be pressed before the first list
    std::optional<TOpcao> FOpcao;
    QString FPesquisaFalhas;
    TItemDetalhe FDetalhe;
};
