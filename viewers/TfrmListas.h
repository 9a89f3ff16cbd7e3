#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

#include "data/Registros.h"
#include "support/TBotaoImagem.h"
#include "viewers/IPrincipal.h"
#include "viewers/JanelaProtegida.h"

class TsiLang;
class TPreviaTeclas;

// Lists of faults, symptoms, checks and terminals, embedded in the main window. Faults are
// found by searching; the other lists are shown whole and a search filters them by title.
class TfrmListas : public TJanelaProtegida<QWidget>
{
    Q_OBJECT
public:
    TfrmListas(IPrincipal &principal, QWidget *owner);
    ~TfrmListas() override;

    void PreparaFalhas(TListaFalhas falhas);
    void PreparaSintomas(TListaSintomas sintomas);
    void PreparaVerificacoes(TListaVerificacoes verificacoes);
    void PreparaTerminais(TListaTerminais terminais);

    TTipoInfo TipoLista() const { return FTipoLista; }
    const TListaFalhas &ListaDeFalhas() const { return FListaDeFalhas; }
    const TListaSintomas &ListaDeSintomas() const { return FListaDeSintomas; }
    const TListaVerificacoes &ListaVerificacoes() const { return FListaVerificacoes; }
    const TListaTerminais &ListaDeTerminais() const { return FListaTerminais; }
    const TListaFalhas &ListaExibida() const { return FListaExibida; }
    int LinhaSelecionada() const { return vLinhaSelecionada; }

    // Controls, by their names.
    QWidget *Panel1, *pnlFundo, *pnlBotoes;
    QLabel *lblPesquisa;
    QLineEdit *edtPesquisar;
    TBotaoImagem *btnPesquisar, *smbTeclado, *smbDetalhar, *smbZoom100;
    QTableWidget *stgListas;
    QTextEdit *redDescricao;
    QTimer *tmrShow;

    // Handlers.
    void btnPesquisarClick();
    void smbDetalharClick();
    void AlternarMenusClick();
    void SelecionaLinha(int row);
    // The list searched for texto as if typed in its box and searched.
    void Pesquisar(const QString &texto);
    // The row of that fault made current, when the search shows it.
    void MarcarFalha(int codigoFalha);

protected:
    void aoMostrar() override;
    void aoRedimensionar() override;

private:
    void FormShow();
    void FormResize();
    bool FormKeyDown(QKeyEvent *k);
    void tmrShowTimer();
    void PesquisaFalhas();
    void FiltraLista(const QString &texto);
    void prepararGrade(const QStringList &titulos);
    void escreverLinhas(const std::vector<QStringList> &linhas);
    void mostrarPaineis(bool descricao, bool botoes);
    int indiceDaLinha(int row) const;

    IPrincipal &FPrincipal;
    std::unique_ptr<TsiLang> FTradutor;
    TPreviaTeclas *FPrevia;
    TTipoInfo FTipoLista = TTipoInfo::Falhas;
    TListaFalhas FListaDeFalhas;
    TListaSintomas FListaDeSintomas;
    TListaVerificacoes FListaVerificacoes;
    TListaTerminais FListaTerminais;
    TListaFalhas FListaExibida;
    std::vector<int> FIndicesExibidos; // symptoms, checks, terminals: list position of each row
    int vLinhaSelecionada = 1;
};
