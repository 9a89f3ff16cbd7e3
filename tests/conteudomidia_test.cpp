#include <gtest/gtest.h>

#include "support/ConteudoMidia.h"

// The path a player is given and the file lookup share one rule for names from the database,
// so a name one of them refuses never reaches a file through the other.
TEST(CaminhoMidia, OnlyBareNamesGiveAPathInsideTheirGroupFolder)
{
    // noPlayer: what a player is given, so that a named picture that cannot be there is marked
    // with its name rather than left blank.
    struct Caso {
        QString nome;
        bool simples;
        QString caminho, noPlayer;
    } casos[] = {
        {"falha.swf", true, "/inst/swf/00004/00012/falha.swf", "/inst/swf/00004/00012/falha.swf"},
        {"a..b.swf", true, "/inst/swf/00004/00012/a..b.swf", "/inst/swf/00004/00012/a..b.swf"},
        {"", false, "/inst/swf/00004/00012/", {}},
        {".", false, {}, "."},
        {"..", false, {}, ".."},
        {"../00013/falha.swf", false, {}, "../00013/falha.swf"},
        {"sub\\falha.swf", false, {}, "sub\\falha.swf"},
        {"/etc/passwd", false, {}, "/etc/passwd"},
        {QStringLiteral("falha.swf") + QChar(0) + ".txt",
         false,
         {},
         QStringLiteral("falha.swf") + QChar(0) + ".txt"},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(NomeSimples(c.nome), c.simples) << c.nome.toStdString();
        EXPECT_EQ(CaminhoMidia("/inst/", "swf/00004/00012/", c.nome), c.caminho) << c.nome.toStdString();
        EXPECT_EQ(MidiaNoPlayer("/inst/", "swf/00004/00012/", c.nome), c.noPlayer) << c.nome.toStdString();
    }
    // A record without its folder: its name alone, never a file beside the program.
    EXPECT_EQ(MidiaNoPlayer("/inst/", "", "falha.swf"), "falha.swf");
    EXPECT_EQ(MidiaNoPlayer("/inst/", "swf/00004/00012/", "  "), "");
}
