#include <gtest/gtest.h>

#include "support/ConteudoMidia.h"

// The path a player is given and the file lookup share one rule for names from the database,
// so a name one of them refuses never reaches a file through the other.
TEST(CaminhoMidia, OnlyBareNamesGiveAPathInsideTheirGroupFolder)
{
    struct Caso {
        QString nome;
        bool simples;
        QString caminho;
    } casos[] = {
        {"falha.swf", true, "/inst/swf/00004/00012/falha.swf"},
        {"a..b.swf", true, "/inst/swf/00004/00012/a..b.swf"},
        {"", false, "/inst/swf/00004/00012/"},
        {".", false, {}},
        {"..", false, {}},
        {"../00013/falha.swf", false, {}},
        {"sub\\falha.swf", false, {}},
        {"/etc/passwd", false, {}},
        {QStringLiteral("falha.swf") + QChar(0) + ".txt", false, {}},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(NomeSimples(c.nome), c.simples) << c.nome.toStdString();
        EXPECT_EQ(CaminhoMidia("/inst/", "swf/00004/00012/", c.nome), c.caminho) << c.nome.toStdString();
    }
}
