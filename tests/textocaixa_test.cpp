// How a stored text is laid out for a viewer's text box, without a screen.
#include <gtest/gtest.h>

#include "support/TextoCaixa.h"

namespace
{
QString palavrasNumeradas(int n) // "w0001 w0002 …", the paragraph of a symptom
{
    QStringList p;
    for (int i = 1; i <= n; ++i)
        p << QStringLiteral("w%1").arg(i, 4, 10, QLatin1Char('0'));
    return p.join(QLatin1Char(' '));
}

// The box's text read back as the box gives it (its line breaks inside a block as '\n').
QString comoNaCaixa(const TextoCaixa &t)
{
    QString r = t.caixa;
    r.replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
    return r;
}

qsizetype blocos(const TextoCaixa &t)
{
    return t.caixa.count(QLatin1Char('\n')) + 1;
}
} // namespace

TEST(TextoMostrado, EveryLineBreakIsOneNewline)
{
    EXPECT_EQ(TextoMostrado(QString::fromUtf8("a¤b\r\nc\rd") + QChar(0x2028) + "e" + QChar(0x2029) + "f"),
              "a\nb\nc\nd\ne\nf");
    EXPECT_EQ(TextoMostrado("\r\n\r\n"), "\n\n");
}

// Only a run with no place where a line may break is cut, by the layout's own rules: a
// paragraph of words stays whole however long, blanks that allow no break do not count.
TEST(CortesParaLayout, CutsOnlyRunsWhereNoLineMayBreak)
{
    const QString par = QString::fromUtf8("\xF0\x9D\x90\x80"), acento = QString::fromUtf8("e\xCC\x81");
    const QString nbsp(QChar(0x00A0));
    struct Caso {
        QString texto;
        QList<qsizetype> cortes;
    } casos[] = {
        {"", {}},
        {"abcdefgh", {}},                            // exactly the limit
        {"abcdefghi", {8}},                          // one more: at the limit
        {"abcdefghijklmnopqrs", {8, 16}},            // every limit
        {"abcd\nabcdefgh\nabcdefgh", {}},            // a line break ends a paragraph
        {"abc\nabcdefghij", {12}},                   // counted from the paragraph's start
        {"abcde fghij", {}},                         // words: no cut, however long the paragraph
        {"a b c d e f g h i j k l", {}},             //
        {"abcd-efgh-ijkl", {}},                      // a line may break after a hyphen
        {"abc" + nbsp + "def" + nbsp + "ghi", {8}},  // nor at a no-break space
        {"a ! ! ! ! ! ! b", {8}},                    // no break before "!", spaces or not
        {"abc abcdefghijklm", {12}},                 // the run is counted from its own start
        {"abcdefg" + par + "xy", {7}},               // a surrogate pair stays whole
        {"abcdefg" + acento + "xy", {7}},            // a letter keeps its accent
        {"e" + QString(20, QChar(0x0301)), {8, 16}}, // marks alone: at the limit all the same
    };
    for (const Caso &c : casos)
        EXPECT_EQ(CortesParaLayout(c.texto, 8), c.cortes) << c.texto.toStdString();

    // The symptom whose line ended early at "w0333": 5,393 characters of words, no cut.
    EXPECT_EQ(palavrasNumeradas(899).size(), 5393);
    EXPECT_TRUE(CortesParaLayout(palavrasNumeradas(899)).isEmpty());
    // A million characters without a break: pieces of the limit, in order.
    const QList<qsizetype> cortes = CortesParaLayout(QString(1000000, 'x'));
    ASSERT_EQ(cortes.size(), 1000000 / MaiorParagrafoLayout - 1);
    for (qsizetype k = 0; k < cortes.size(); ++k)
        ASSERT_EQ(cortes[k], (k + 1) * MaiorParagrafoLayout);

    // A letter under 100,000 accents: pieces of the limit too, not of one character each, and
    // the box still gives back the stored text.
    const QString acentos = "e" + QString(100000, QChar(0x0301));
    const TextoCaixa t = PrepararTextoCaixa(acentos);
    EXPECT_LE(t.cortes.size(), acentos.size() / MaiorParagrafoLayout);
    EXPECT_EQ(TextoEntre(acentos, t, 0, t.caixa.size()), acentos);
    EXPECT_EQ(TextoEntre(acentos, t, t.inicio, t.caixa.size()), acentos);
}

// Ordinary texts go into the box as they are, one block per paragraph; only the runs without a
// break are cut, and the cuts are the only characters added.
TEST(PrepararTextoCaixa, OrdinaryTextsAreTheBoxsTextAndOnlyUnbrokenRunsAreCut)
{
    for (const QString &texto :
         {QString(), QString("\n"), QString("Causas:\n- conector solto;\n\nVerifique:\n"),
          palavrasNumeradas(899), palavrasNumeradas(30000)}) {
        const TextoCaixa t = PrepararTextoCaixa(texto);
        EXPECT_EQ(t.caixa, texto);
        EXPECT_TRUE(t.cortes.isEmpty());
        EXPECT_EQ(t.mostrados, texto.size());
    }

    const QString corrido(5000, 'x');
    const QString texto = "Início\n" + corrido + " fim\núltima";
    const TextoCaixa t = PrepararTextoCaixa(texto);
    EXPECT_EQ(t.cortes, (QList<qsizetype>{7 + 2000, 7 + 4000}));
    EXPECT_EQ(t.caixa, "Início\n" + corrido.left(2000) + "\n" + corrido.left(2000) + "\n" +
                           corrido.left(1000) + " fim\núltima");
    // Any part of the box gives back the text: across a cut, on the cut's own break, whole.
    EXPECT_EQ(TextoEntre(texto, t, 0, t.caixa.size()), texto);
    EXPECT_EQ(TextoEntre(texto, t, 5, 7 + 2000 + 1 + 3), texto.mid(5, 2000 + 2 + 3));
    EXPECT_EQ(TextoEntre(texto, t, 7 + 2000, 7 + 2000 + 1), QString());
    EXPECT_EQ(TextoEntre(texto, t, 7 + 4000 + 1, t.caixa.size()), texto.mid(7 + 4000));
}

// A text of many short lines is held in few blocks, each of its breaks still a line break in the
// box; right-to-left writing keeps a block per line, as the direction is taken per block.
TEST(PrepararTextoCaixa, ManyLinesAreJoinedIntoBlocksUnlessWrittenRightToLeft)
{
    QStringList linhas;
    for (int i = 0; i < 5000; ++i)
        linhas << QStringLiteral("linha %1").arg(i);
    const QString texto = linhas.join('\n');
    const TextoCaixa t = PrepararTextoCaixa(texto);
    EXPECT_EQ(comoNaCaixa(t), texto);
    EXPECT_LE(blocos(t), texto.size() / (MaiorParagrafoLayout / 2));
    for (const QString &bloco : t.caixa.split('\n'))
        EXPECT_LE(bloco.size(), MaiorParagrafoLayout);
    EXPECT_EQ(TextoEntre(texto, t, 3, t.caixa.size()), texto.mid(3));

    const QString poucas = linhas.mid(0, LinhasSemAgrupar - 1).join('\n');
    EXPECT_EQ(PrepararTextoCaixa(poucas).caixa, poucas);
    const QString comHebraico = texto + QString::fromUtf8("\n\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D");
    EXPECT_EQ(PrepararTextoCaixa(comHebraico).caixa, comHebraico);
}

// A text of line breaks (the importer takes a megabyte of them) is held in a few dozen blocks
// and only up to the lines the box lays out, after a first line that says what is left out; a
// copy of the whole box gives the whole text, of a part the part.
TEST(PrepararTextoCaixa, ATextOfLineBreaksIsHeldInFewBlocksUpToTheLinesTheBoxLaysOut)
{
    const QString texto = TextoMostrado(QString(1048574, '\n'));
    const TextoCaixa t = PrepararTextoCaixa(texto);
    const QString aviso =
        "[Texto longo demais para mostrar inteiro: ficam de fora os últimos 928.575 caracteres "
        "(928.576 linhas).]";
    EXPECT_EQ(AvisoTextoOmitido(texto, t.mostrados), aviso);
    ASSERT_TRUE(t.caixa.startsWith(aviso + '\n'));
    EXPECT_EQ(t.inicio, aviso.size() + 1);
    EXPECT_LE(blocos(t), 100);
    EXPECT_EQ(t.mostrados, MaximoLinhasCaixa - 1);
    EXPECT_EQ(comoNaCaixa(t).mid(t.inicio), texto.left(t.mostrados));
    EXPECT_EQ(TextoEntre(texto, t, 0, t.caixa.size()), texto);
    EXPECT_EQ(TextoEntre(texto, t, 5, t.inicio + 10), texto.left(10));
    EXPECT_EQ(TextoEntre(texto, t, t.inicio + 10, t.caixa.size()), texto.mid(10, t.mostrados - 10));

    // A long line counts as the lines it wraps into: one of 7 million characters is cut inside.
    const QString longa = "titulo\n" + QString(7000000, 'x');
    const TextoCaixa l = PrepararTextoCaixa(longa);
    EXPECT_EQ(l.mostrados, 7 + (MaximoLinhasCaixa - 2) * CaracteresPorLinha);
    EXPECT_TRUE(
        l.caixa.startsWith(QStringLiteral("[Texto longo demais para mostrar inteiro: ficam de fora os "
                                          "últimos 1.000.100 caracteres (1 linha).]\n")));
    EXPECT_EQ(TextoEntre(longa, l, l.inicio, l.caixa.size()), longa.left(l.mostrados));
}
