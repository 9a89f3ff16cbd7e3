#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The languages and the built-in translation tables; the translators that write them into
// windows are support/Traducao.h.

// Languages by position in the dispatcher, from 1.
enum TIdioma { IdiomaPT = 1, IdiomaEN = 2, IdiomaES = 3, IdiomaID = 4 };
constexpr int NumeroIdiomas = 4;

// Name of a language position ("PT", "EN", "ES", "ID"); empty outside 1..4.
QString NomeDoIdioma(int posicao);

// One entry of a translation table: one text per language position (PT, EN, ES, ID).
struct TEntradaTraducao {
    QString Chave;
    std::array<QString, NumeroIdiomas> Textos;
};

// Language code of the reference database's translated texts for an interface language.
int CodigoIdiomaConteudo(const QString &nomeIdioma);

// Built-in tables of a window class (empty for an unknown class).
std::vector<TEntradaTraducao> LegendasDaClasse(const QString &classeJanela);
std::vector<TEntradaTraducao> TextosDaClasse(const QString &classeJanela);
QStringList ExcluidosDaClasse(const QString &classeJanela);
