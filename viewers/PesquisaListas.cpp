/*
 * Finds rows by upper-casing both sides with the default locale and testing for a substring. The
 * position searches share the filtrar template and differ only in the texts their lambdas take
 * from a row, while PesquisarFalhas copies the matching faults and stops at a limit. An empty
 * search text is contained in every text, so it filters nothing out.
 */
#include "viewers/PesquisaListas.h"

#include <QLocale>
#include <QStringList>

namespace
{
template <class Lista, class Textos>
std::vector<int> filtrar(const Lista &lista, const QString &texto, Textos textos)
{
    const QLocale local;
    const QString procurado = local.toUpper(texto);
    std::vector<int> r;
    for (int i = 0; i < int(lista.size()); ++i)
        for (const QString &t : textos(lista[i]))
            if (local.toUpper(t).contains(procurado)) {
                // Leaving the inner loop at the first match lists a terminal once even when both
                // its pin and its description hold the text.
                r.push_back(i);
                break;
            }
    return r;
}
} // namespace

bool ContemTexto(const QString &texto, const QString &outro)
{
    const QLocale local;
    return local.toUpper(outro).contains(local.toUpper(texto));
}

TListaFalhas PesquisarFalhas(const TListaFalhas &falhas, const QString &texto)
{
    TListaFalhas r;
    const QString procurado = QLocale().toUpper(texto);
    for (const TFalha &f : falhas) {
        if (ContemTexto(procurado, f.CodPC) || ContemTexto(procurado, f.Titulo))
            r.push_back(f);
        // Tested after the push, so the 21st match is kept and the scan ends there.
        if (int(r.size()) >= MaximoFalhasExibidas)
            break;
    }
    return r;
}

std::vector<int> FiltrarSintomas(const TListaSintomas &lista, const QString &texto)
{
    return filtrar(lista, texto, [](const TSintoma &s) { return QStringList{s.Titulo}; });
}

std::vector<int> FiltrarVerificacoes(const TListaVerificacoes &lista, const QString &texto)
{
    return filtrar(lista, texto, [](const TVerificacao &v) { return QStringList{v.Titulo}; });
}

std::vector<int> FiltrarTerminais(const TListaTerminais &lista, const QString &texto)
{
    return filtrar(lista, texto, [](const TTerminalUCE &t) { return QStringList{t.Pino, t.Descricao}; });
}
