#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <vector>

#include "support/TabelasTraducao.h"

// The translator of one window class: the captions of its controls (control name, or the
// class name for the window title) and its named strings.
class TsiLang : public QObject
{
    Q_OBJECT
public:
    explicit TsiLang(const QString &classeJanela, bool ligadoAoDispatcher = true, QObject *parent = nullptr);
    ~TsiLang() override;

    // Text of a named string in the active language, as stored: no fallback, no "¤" rule.
    QString Texto(const QString &chave) const;
    QString TextoEm(const QString &chave, int idioma) const;
    // Caption of a control in the active language (empty when none).
    QString Legenda(const QString &controle) const;
    QString LegendaEm(const QString &controle, int idioma) const;

    int Idioma() const { return FIdioma; }
    // The dispatcher calls this on linked translators; captions of the bound window follow.
    void DefinirIdioma(int posicao);

    // Writes the captions of the active language into the children of janela found by
    // objectName; a caption without text in the active language falls back to Portuguese.
    void AplicarLegendas(QWidget *janela, const QStringList &excluidos = {}) const;
    // Applies the captions now and again at every change of language.
    void Vincular(QWidget *janela, const QStringList &excluidos = {});

    // Adds or replaces an entry (tables beyond the built-in ones, tests).
    void DefinirTexto(const QString &chave, const std::array<QString, NumeroIdiomas> &textos);

signals:
    void IdiomaAlterado(int idioma);

private:
    static const TEntradaTraducao *procurar(const std::vector<TEntradaTraducao> &tabela,
                                            const QString &chave);
    static void definir(std::vector<TEntradaTraducao> &tabela, const QString &chave,
                        const std::array<QString, NumeroIdiomas> &textos);

    QString FClasse;
    bool FLigado;
    int FIdioma = IdiomaPT;
    std::vector<TEntradaTraducao> FLegendas;
    std::vector<TEntradaTraducao> FTextos;
    QStringList FExcluidos;
    QPointer<QWidget> FJanelaVinculada;
    QStringList FExcluidosVinculo;
};

// The text of a key: active language, else Portuguese, else the key; every "¤" becomes CR.
QString TraduzTexto(const TsiLang &tradutor, const QString &chave);

// Holds the active language and passes it to every linked translator.
class TsiLangDispatcher
{
public:
    void DefinirIdiomaAtivo(int posicao);
    int IdiomaAtivo() const { return FIdioma; }
    QString NomeIdioma() const { return NomeDoIdioma(FIdioma); }

    void Registrar(TsiLang *tradutor);
    void Remover(TsiLang *tradutor);

private:
    int FIdioma = IdiomaPT;
    std::vector<TsiLang *> FTradutores;
};

TsiLangDispatcher &silDispatcher();
