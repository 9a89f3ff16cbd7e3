#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <optional>

#include "obd/SessaoObd.h"

// The last reading of the run, kept until the next one.
struct TLeituraGuardada {
    TLeituraObd leitura;
    QDateTime quando;
    bool aposLimpeza = false; // the reading that followed a clear
};

enum class TOperacaoLeitura { Ler, Limpar };

// The screens' link to the vehicle: the adapter to use, the one session with it, and the last
// reading. No widget: the screens show what it says. One operation at a time; each ends in
// concluiu, falhou or cancelou.
class TLeituraVeiculo : public QObject
{
    Q_OBJECT
public:
    explicit TLeituraVeiculo(QObject *pai = nullptr);

    // The adapter a start names (kiro --adaptador) goes before the one remembered, for this run
    // only.
    void DefinirAdaptadorDaExecucao(const QString &endereco);
    // The adapter chosen on screen: used from now on and remembered in the user's settings. The
    // reason it could not be remembered, else empty; it is used in this run all the same.
    QString EscolherAdaptador(const QString &endereco);
    // The one chosen in this run, else the one the start named, else the one remembered; empty when
    // there is none.
    QString Adaptador() const;
    // The user's settings file (kiro.ini in the settings folder), never the installation folder.
    static QString ArquivoPreferencias();

    void DefinirTempos(const TTemposObd &tempos) { FObd.definirTempos(tempos); }

    bool Ocupada() const { return FOperacao.has_value(); }
    // Opens the adapter (the protocol that worked with it last tried first) and reads the vehicle.
    // percorrerProtocolos: when the vehicle does not answer the search, each protocol in turn.
    void Ler(bool percorrerProtocolos = false);
    // Clears the codes once, then reads again. The mechanic confirmed the clear for the reading on
    // screen: a link no longer open with it (the adapter lost, or another chosen) may now be on
    // another vehicle, so it is opened and read, and that ends as a reading with nothing cleared.
    void Limpar();
    // Whether Limpar would clear now (the link still open with the reading on screen).
    bool LimpariaJa() const;
    void Cancelar();

    const std::optional<TLeituraGuardada> &Ultima() const { return FUltima; }
    // Writes the exchange with the adapter into the user's state folder ($XDG_STATE_HOME/kiro/obd/),
    // named by the date and time; returns the file's path, raises ErroArquivo.
    QString GravarRegistro() const;

signals:
    void etapa(TEtapaObd etapa);
    // Ultima() holds the new reading.
    void concluiu(TOperacaoLeitura operacao);
    void falhou(const TFalhaObd &falha, TOperacaoLeitura operacao);
    void cancelou(TOperacaoLeitura operacao);

private:
    void abrir();
    void aoAbrir();
    void aoLer(const TLeituraObd &leitura);
    void aoLimpar(const TLeituraObd &leitura);
    void seguir(bool aceita);

    TSessaoObd FObd;
    QString FEscolhido, FDaExecucao;
    std::optional<TOperacaoLeitura> FOperacao;
    bool FPercorrer = false;
    bool FLidaNaSessao = false; // the open link read the vehicle: a clear may follow
    std::optional<TLeituraGuardada> FUltima;
};
