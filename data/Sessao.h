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
// or the vehicle's reading shown instead, and the record in detail. It changes only through its own
// operations, each keeping to what the main window's buttons allow, and says what changed through its
// signals; the windows only show it. Const access cannot change it.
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
    // Whether the vehicle's reading is what is shown (the reading itself is the screens' own).
    bool LeituraNaTela() const { return FLeituraNaTela; }

    // The start: nothing chosen, no list, no option offered. Said by no signal: the windows show it
    // as they are made.
    void Reiniciar();
    // A selection button: the option shown goes and only the characteristics stay offered, then
    // the level's list is read (entries 0 and 1 being voltar and the empty one). A list that cannot
    // be read raises its error and leaves the selection as it was. False, changing nothing, for a
    // level whose button is disabled (one below a level not chosen).
    bool AbrirLista(TTipoLista nivel, const QString &voltar);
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

    // The vehicle's reading shown in place of the option: no option is pressed then, the
    // selection and what it offers stay.
    void MostrarLeitura();
    // The reading went from the screen without an operation of ours (the look-up across the
    // vehicles took its place).
    void DeixarLeitura();
    // A fault of the chosen system in detail over the reading; FecharDetalhe goes back to it.
    // False, changing nothing, unless the reading is shown, the system's fault button is enabled and
    // the fault is one of that system's fault list with an explanation.
    bool DetalharLeitura(const TFalha &falha);
    // The automaker given by its code chosen as a tap on the automaker list would choose it (the
    // levels below emptied, the option shown gone), the list read but not shown. False, changing
    // nothing, when the automaker list the button would offer does not hold it; a list that cannot
    // be read raises its error.
    bool EscolherMontadora(int32_t codigo, const QString &voltar);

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
    // The vehicle's reading is to be shown.
    void leituraMostrada();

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
    bool FLeituraNaTela = false;
};
