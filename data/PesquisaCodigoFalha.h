#pragma once

#include <QString>
#include <QVector>
#include <vector>

#include "data/Consulta.h"
#include "data/Registros.h"
#include "data/Selecao.h"

class TvBdDiag;

// A fault code looked up across every vehicle of the installation, before one is chosen.
namespace PesquisaCodigoFalha
{

// At most this many rows are returned; ResultadoPesquisa::haMais tells when there were more.
inline constexpr int MaximoAchados = 100;

// One fault of one released automaker, model and system.
struct Achado {
    // As the three selection lists write their entries: upper-cased names, the system with its
    // years (ListasSelecao::EntradaSistema).
    QString montadora, modelo, sistema;
    // What choosing the row in the three lists would set.
    int codigoMontadora = 0;
    int codigoModelo = 0;
    TSistemaRec sistemaRec; // id_sistema is the system code
    // The fault as the fault loader of that system builds it (code, title, explanation, picture):
    // enough to open its detail at once.
    TFalha falha;
};

struct ResultadoPesquisa {
    bool pesquisaVazia = false; // nothing typed: the caller shows the fault search's message
    std::vector<Achado> achados;
    bool haMais = false; // more than MaximoAchados matched
};

// The statements, with every value bound; no typed text enters their text: the fault groups
// holding a fault with a title in the language whose code starts with texto; then, for each
// automaker of the automaker list (ListasSelecao::SqlMontadoras) in its order, its first released
// systems whose fault group or generic group is one of them; the matching faults of one system's
// fault list (the fault loader's statement with the code's start), in code order.
SqlLigado SqlGruposDoCodigo(const QString &texto, int idioma);
// The same groups for exactly the code (letter case and surrounding blanks aside).
SqlLigado SqlGruposDoCodigoExato(const QString &codigo, int idioma);
// How many released automaker / model / system rows of those automakers, with a fault button, have
// one of the groups as their fault group or generic group.
SqlLigado SqlContarVeiculos(const QVector<int> &montadoras, const QVector<int> &grupos);
SqlLigado SqlSistemasDosGrupos(int codigoMontadora, const QVector<int> &grupos, int limite);
SqlLigado SqlFalhasDoCodigo(int grupoFalhas, int grupoGenerico, int idioma, const QString &texto);

// Every fault whose code is texto or starts with it, in the fault lists that the fault loader
// would build for each released automaker / model / system of the company:
// - montadorasDaEmpresa: the company rule, as ListasSelecao::LerMontadorasDaEmpresa reads it;
//   an automaker outside it, or an automaker, model or system not released ('S'), is left out;
// - a system without a fault group of its own is left out, as its fault button is disabled;
// - the fault list of a system is its association row's fault group and generic group, with
//   titles in language idioma; a fault without a title in that language is not listed;
// - texto is taken as typed, as the lists viewer's fault search takes it: only an empty text is
//   an empty search, blanks count; letters compare without regard to case (A to Z; other
//   letters as typed); "%" and "_" are plain characters.
// Ordered by automaker, model, system and code, at most MaximoAchados rows, each with its
// explanation as the fault loader reads it; ErroBanco as the loaders raise it.
ResultadoPesquisa Pesquisar(TvBdDiag &banco, const QString &texto, int idioma,
                            const QVector<int> &montadorasDaEmpresa);

// How many vehicles (automaker / model / system rows the selection lists would offer, with their
// fault button enabled) have exactly that code in their fault list, with a title in language
// idioma; the code compares as Pesquisar compares, without regard to letter case, and a code
// stored with blanks around it counts. No limit: every vehicle is counted.
int ContarVeiculos(TvBdDiag &banco, const QString &codigo, int idioma,
                   const QVector<int> &montadorasDaEmpresa);

} // namespace PesquisaCodigoFalha
