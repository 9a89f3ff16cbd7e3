/*
 * Turns the --idioma option into a language number and keeps the one chosen for the start.
 * LerOpcaoIdioma only parses and changes no state; its caller reports erro and passes the number
 * to DefinirIdiomaInicial, for IdiomaInicial to return later.
 */
#include "app/OpcaoIdioma.h"

#include "support/Traducao.h"

namespace
{
int gIdiomaInicial = IdiomaPT;

const QString Opcao = QStringLiteral("--idioma");

OpcaoIdioma recusar(const QString &motivo)
{
    // A refusal also drops a valid choice made earlier: "--idioma EN --idioma XX" ends in
    // Portuguese.
    return {
        IdiomaPT,
        QStringLiteral("kiro: %1 (use --idioma PT, EN ou ES); o programa segue em português").arg(motivo)};
}
} // namespace

OpcaoIdioma LerOpcaoIdioma(const QStringList &argumentos)
{
    OpcaoIdioma resultado;
    // The first entry is the program itself; a later option wins, as command lines go.
    for (qsizetype i = 1; i < argumentos.size(); ++i) {
        QString valor;
        if (argumentos[i] == Opcao) {
            if (i + 1 >= argumentos.size())
                return recusar(QStringLiteral("falta o idioma depois de --idioma"));
            valor = argumentos[++i];
        } else if (argumentos[i].startsWith(Opcao + '=')) {
            valor = argumentos[i].mid(Opcao.size() + 1);
        } else {
            continue;
        }
        const QString nome = valor.trimmed().toUpper();
        // 0 means that no language name matched; the comparison ignores case and outer blanks, so
        // " en" finds EN.
        int posicao = 0;
        for (int p : {IdiomaPT, IdiomaEN, IdiomaES})
            if (NomeDoIdioma(p) == nome)
                posicao = p;
        if (posicao == 0)
            return recusar(QStringLiteral("idioma desconhecido \"%1\"").arg(valor));
        resultado.idioma = posicao;
    }
    return resultado;
}

void DefinirIdiomaInicial(int idioma)
{
    // A number outside the range from IdiomaPT to IdiomaES becomes Portuguese.
    gIdiomaInicial = idioma >= IdiomaPT && idioma <= IdiomaES ? idioma : IdiomaPT;
}

int IdiomaInicial()
{
    return gIdiomaInicial;
}
