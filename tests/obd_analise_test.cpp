// The adapter link's plain functions: answers cleaned and sorted, frames put together, services
// decoded; hostile answers among them.
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "obd/DecodificacaoObd.h"
#include "obd/FalhasObd.h"
#include "obd/ProtocoloLembrado.h"
#include "obd/QuadrosObd.h"
#include "obd/RespostaElm.h"
#include "obd/ServicosObd.h"
#include "support/IniArquivo.h"

namespace
{
// Writes the lines of an answer in one literal, with | between them, as lerQuadros takes them
// already separated.
QStringList linhas(const char *texto)
{
    return QString::fromLatin1(texto).split('|');
}

// Runs the whole path from lines to frames to one answer for each module, keeping only what
// answers the given service. The list is empty when nothing does, so a test that calls first() on
// it relies on its sample holding such an answer.
QList<TRespostaModulo> respostas(const char *texto, uchar servico)
{
    return respostasPorModulo(lerQuadros(linhas(texto)), servico);
}

TEST(ObdCodigos, TwoBytesGiveTheSystemAndFourCharacters)
{
    struct Caso {
        uchar a, b;
        const char *codigo;
    };
    // The two top bits of the first byte choose P, C, B or U, the next two give the first digit,
    // and the remaining twelve bits are three hex digits. So 0x92 0x34 starts with 10, 01 and
    // 0010, which read B, 1 and 2, and the second byte adds 34.
    for (const Caso &c : {Caso{0x03, 0x42, "P0342"}, Caso{0xC1, 0x00, "U0100"}, Caso{0x92, 0x34, "B1234"},
                          Caso{0x41, 0x23, "C0123"}, Caso{0x3F, 0xFF, "P3FFF"}, Caso{0xFF, 0xFF, "U3FFF"},
                          Caso{0x00, 0x01, "P0001"}})
        EXPECT_EQ(codigoFalha(c.a, c.b), QLatin1String(c.codigo)) << c.codigo;
    EXPECT_TRUE(codigoFalha(0, 0).isEmpty()) << "00 00 is never a code";
}

TEST(ObdRespostas, LinesLoseEchoBlanksSearchingAndBusInit)
{
    EXPECT_EQ(linhasResposta("0100\r\nSEARCHING...\r\n7E8 06 41 00 BE 3F A8 13\r\n\r\n", "0100"),
              QStringList{"7E8 06 41 00 BE 3F A8 13"});
    // A BUS INIT that ends in OK is only progress and is dropped, while one that ends in ERROR is
    // kept below, since it is the answer itself and avisoDaLinha has to see it.
    EXPECT_EQ(linhasResposta("03\rBUS INIT: ...OK\r48 6B 10 43 00 00 00 00 00 00 0E\r\r", "03"),
              QStringList{"48 6B 10 43 00 00 00 00 00 00 0E"});
    EXPECT_EQ(linhasResposta("a t e 0\rOK\r", "ATE0"), QStringList{"OK"}) << "the echo, whatever its spacing";
    EXPECT_EQ(linhasResposta("BUS INIT: ...ERROR\r", "0100"), QStringList{"BUS INIT: ...ERROR"});
}

TEST(ObdRespostas, PiecesAreGatheredToThePromptAndNulBytesDropped)
{
    TAcumuladorResposta a;
    // The explicit length of 16 takes the fifteen characters and the CR. The NUL is added apart,
    // because a plain string literal would end at it.
    const QByteArray bruto = QByteArray("7E8 03 41 0D 00\r", 16) + QByteArray(1, '\0') + "\r";
    QByteArray resposta;
    // Fed a byte at a time, as a slow link may deliver it: no answer may be handed over before the
    // > prompt arrives.
    for (const char c : bruto) {
        a.acrescentar(QByteArrayView(&c, 1));
        EXPECT_FALSE(a.tomar(resposta));
    }
    a.acrescentar(">OK");
    ASSERT_TRUE(a.tomar(resposta));
    // Both CRs are still there, so only the NUL and the prompt were taken out. Splitting into
    // lines is left to linhasResposta.
    EXPECT_EQ(resposta, "7E8 03 41 0D 00\r\r");
    EXPECT_EQ(a.tamanho(), 2) << "what follows the prompt is kept for the next answer";
}

TEST(ObdRespostas, AFloodIsCutOffAtTheLimit)
{
    TAcumuladorResposta a(1000);
    const QByteArray linha = "7E8 10 14 49 02 01 31 44 34\r";
    // Each line is 28 bytes, so 280000 bytes are offered against a limit of 1000 and no prompt
    // ever comes.
    for (int k = 0; k < 10000; ++k)
        a.acrescentar(linha);
    EXPECT_TRUE(a.excedido());
    EXPECT_LE(a.tamanho(), 1000);
    // Clearing drops both the stored bytes and the overflow mark, so the same object can take the
    // next answer.
    a.limpar();
    a.acrescentar("OK\r\r>");
    QByteArray r;
    EXPECT_TRUE(a.tomar(r));
    EXPECT_FALSE(a.excedido());
}

TEST(ObdRespostas, EachAdapterMessageHasItsKindAndText)
{
    struct Caso {
        const char *linha;
        TTipoAviso tipo;
    };
    // A fault is recognised after data on the same line too, as in the row that breaks off with
    // <DATA ERROR: the bytes in front of it do not make it a good answer.
    const Caso casos[] = {
        {"NO DATA", TTipoAviso::SemDados},
        {"UNABLE TO CONNECT", TTipoAviso::SemConexao},
        {"BUS INIT: ...ERROR", TTipoAviso::SemConexao},
        {"CAN ERROR", TTipoAviso::ErroCan},
        {"BUFFER FULL", TTipoAviso::Transitorio},
        {"BUS BUSY", TTipoAviso::Transitorio},
        {"BUS ERROR", TTipoAviso::Transitorio},
        {"DATA ERROR", TTipoAviso::Transitorio},
        {"<DATA ERROR", TTipoAviso::Transitorio},
        {"7E8 06 41 00 BE <DATA ERROR", TTipoAviso::Transitorio},
        {"<RX ERROR", TTipoAviso::Transitorio},
        {"STOPPED", TTipoAviso::Transitorio},
        {"LV RESET", TTipoAviso::Reiniciou},
        {"ERR94", TTipoAviso::ErroInterno},
        {"?", TTipoAviso::NaoEntendido},
        {"7E8 06 41 00 BE 3F A8 13", TTipoAviso::Nenhum},
        {"OK", TTipoAviso::Nenhum},
        {"ELM327 v2.1", TTipoAviso::Nenhum},
    };
    QStringList mensagens;
    for (const Caso &c : casos) {
        const TAvisoAdaptador a = avisoDaLinha(QLatin1String(c.linha));
        EXPECT_EQ(a.tipo, c.tipo) << c.linha;
        if (c.tipo != TTipoAviso::Nenhum) {
            EXPECT_FALSE(a.mensagem.isEmpty()) << c.linha;
            mensagens.append(a.mensagem);
        }
    }
    EXPECT_EQ(avisoDaLinha("UNABLE TO CONNECT").mensagem, MensagemObd::VeiculoNaoRespondeu);
    mensagens.removeDuplicates();
    // Fifteen rows above are faults and DATA ERROR appears in three of them, so rows of the same
    // fault may share a text.
    EXPECT_GE(mensagens.size(), 12) << "each fault has its own message";
    // The lasting fault decides for the whole answer, even though a passing one stands before it.
    EXPECT_EQ(avisoDaResposta({"BUS BUSY", "UNABLE TO CONNECT"}).tipo, TTipoAviso::SemConexao);
}

TEST(ObdQuadros, CanSingleFramesIgnoreThePadding)
{
    // The byte after the address holds the data length, 06 and then 03. The bytes beyond it are
    // padding and are dropped whether they are 00 or AA, which is why the length must be used and
    // not the end of the line.
    const TQuadrosLidos q = lerQuadros(linhas("7E8 06 41 00 BE 3F A8 13 00|7E9 03 41 0D 32 AA AA AA AA"));
    ASSERT_EQ(q.mensagens.size(), 2);
    EXPECT_EQ(q.mensagens[0].endereco, "7E8");
    EXPECT_EQ(q.mensagens[0].dados, QByteArray::fromHex("4100BE3FA813"));
    EXPECT_EQ(q.mensagens[1].dados, QByteArray::fromHex("410D32"));
    EXPECT_TRUE(q.mensagens[0].completa && q.mensagens[1].completa);
    EXPECT_EQ(q.mensagens[1].familia, TFamiliaQuadro::Can11);
}

TEST(ObdQuadros, TwoModulesInterleavedAreEachPutTogether)
{
    // The VIN from two modules, their frames mixed as they came.
    const TQuadrosLidos q = lerQuadros(linhas("7E8 10 14 49 02 01 39 42 57|7E9 10 14 49 02 01 39 42 57|"
                                              "7E8 21 5A 5A 5A 33 37 37 56|7E9 21 5A 5A 5A 33 37 37 56|"
                                              "7E9 22 54 30 30 34 32 35 31|7E8 22 54 30 30 34 32 35 31"));
    // 10 14 announces 0x014 = 20 bytes. The first frame brings 6 and the frames numbered 21 and 22
    // bring 7 each, which makes exactly 20. Frames are joined by address, so the changing order of
    // the two modules does not matter.
    ASSERT_EQ(q.mensagens.size(), 2);
    for (const TMensagemModulo &m : q.mensagens) {
        EXPECT_TRUE(m.completa) << m.endereco.toStdString();
        bool incompleta = false;
        const TVinObd v = vinDaResposta(respostasPorModulo(q, 0x09).first(), incompleta);
        EXPECT_EQ(v.texto, "9BWZZZ377VT004251");
        EXPECT_FALSE(incompleta);
    }
}

TEST(ObdQuadros, TwentyNineBitHeadersNameTheSender)
{
    const TQuadrosLidos q =
        lerQuadros(linhas("18 DA F1 10 06 41 00 BE 3F A8 13 00|18 DA F1 18 03 41 0D 00 00 00 00 00"));
    ASSERT_EQ(q.mensagens.size(), 2);
    EXPECT_EQ(q.mensagens[0].endereco, "18DAF110");
    EXPECT_EQ(q.mensagens[0].familia, TFamiliaQuadro::Can29);
    // The last byte of the four-byte header is the sender: 10 is the engine and 18 the
    // transmission. F1 before it is the tester the answer is addressed to.
    EXPECT_EQ(nomeModulo(q.mensagens[0].endereco), "Motor");
    EXPECT_EQ(nomeModulo(q.mensagens[1].endereco), "Transmissão");
    EXPECT_EQ(q.mensagens[1].dados, QByteArray::fromHex("410D00"));
}

TEST(ObdQuadros, TheHeadersOffFormIsPutTogether)
{
    // The first line is the total length in hex, 0x014 = 20, and the numbered lines bring 6, 7 and
    // 7 bytes. No line names a sender.
    const TQuadrosLidos q =
        lerQuadros(linhas("014|0: 49 02 01 39 42 57|1: 5A 5A 5A 33 37 37 56|2: 54 30 30 34 32 35 31"));
    ASSERT_EQ(q.mensagens.size(), 1);
    EXPECT_TRUE(q.mensagens[0].completa);
    EXPECT_EQ(q.mensagens[0].dados.size(), 20);
    EXPECT_EQ(q.mensagens[0].familia, TFamiliaQuadro::SemCabecalho);
}

TEST(ObdQuadros, OlderProtocolsGiveHeaderDataAndCheckByte)
{
    const TQuadrosLidos q =
        lerQuadros(linhas("48 6B 10 43 01 33 03 42 00 00 F7|48 6B 10 43 07 00 00 00 00 00 0B|"
                          "41 6B 18 43 00 00 00 00 00 00 EF"));
    ASSERT_EQ(q.mensagens.size(), 3);
    EXPECT_EQ(q.mensagens[0].familia, TFamiliaQuadro::Antigo);
    // The three header bytes end with the sender, here 10, and the last byte of the line is the
    // check byte, which does not belong to the data.
    EXPECT_EQ(q.mensagens[0].endereco, "10");
    EXPECT_EQ(q.mensagens[0].dados, QByteArray::fromHex("430133034200 00"));
    const QList<TRespostaModulo> r = respostasPorModulo(q, 0x03);
    // Three messages become two answers, because the first two come from module 10 and are
    // gathered into one.
    ASSERT_EQ(r.size(), 2);
    // Set to the opposite of the expected value, so the check below shows that codigosDaResposta
    // writes it.
    bool incompleta = true;
    // These protocols send no count, which is what false says. The bytes after 43 are read in
    // pairs, and the 00 00 pairs that fill up the line are skipped.
    EXPECT_EQ(codigosDaResposta(r[0], false, incompleta), (QStringList{"P0133", "P0342", "P0700"}));
    EXPECT_FALSE(incompleta);
    EXPECT_TRUE(codigosDaResposta(r[1], false, incompleta).isEmpty()) << "filler is no code";
}

TEST(ObdQuadros, MissingRepeatedAndShortFramesMarkTheModuleIncomplete)
{
    struct Caso {
        const char *nome;
        const char *linhas;
    };
    // The numbering after a first frame must run 21, 22 and so on. A gap, a repeat, a wrong number
    // or a missing first frame each breaks it, and a length that the bytes present do not reach
    // counts as incomplete too. 1F FF announces 0xFFF = 4095 bytes and only 6 arrive.
    const Caso casos[] = {
        {"4095 announced, three sent", "7E8 1F FF 43 7F 03 42 01 71"},
        {"a frame missing", "7E8 10 14 49 02 01 39 42 57|7E8 22 54 30 30 34 32 35 31"},
        {"a frame repeated",
         "7E8 10 14 49 02 01 39 42 57|7E8 21 5A 5A 5A 33 37 37 56|7E8 21 5A 5A 5A 33 37 37 56|"
         "7E8 22 54 30 30 34 32 35 31"},
        {"wrong sequence", "7E8 10 0A 43 04 03 42 01 71|7E8 25 03 00 07 00 00 00 00"},
        {"no first frame", "7E8 21 5A 5A 5A 33 37 37 56"},
        {"single frame shorter than its length", "7E8 07 43 03 03 42"},
        {"headers off, a line missing", "014|0: 49 02 01 39 42 57|2: 54 30 30 34 32 35 31"},
    };
    for (const Caso &c : casos) {
        const TQuadrosLidos q = lerQuadros(linhas(c.linhas));
        EXPECT_TRUE(algumaIncompleta(q)) << c.nome;
    }
    // The codes that came whole are kept.
    const QList<TRespostaModulo> r =
        respostas("7E8 10 0A 43 04 03 42 01 71|7E8 25 03 00 07 00 00 00 00", 0x03);
    ASSERT_EQ(r.size(), 1);
    bool incompleta = false;
    // The first frame announces four codes and carries two. The frame numbered 25 is out of
    // sequence, so its bytes must not be read as the codes that are missing, and P0300 and P0700
    // do not appear.
    EXPECT_EQ(codigosDaResposta(r[0], true, incompleta), (QStringList{"P0342", "P0171"}));
    EXPECT_TRUE(incompleta);
}

TEST(ObdQuadros, HostileLinesAreIllegibleAndCostLittle)
{
    struct Caso {
        const char *nome;
        QString linha;
        bool legivel;
    };
    const QString megabyte(1 << 20, QLatin1Char('Z'));
    // Legible here means that the line reads as hex in either case, with or without spaces, not
    // that it makes a sensible frame. A group with a stray digit makes the whole line illegible,
    // because the bytes could no longer be told apart.
    const Caso casos[] = {
        {"binary noise", QString::fromLatin1("\x01\xFF\x7F\x80 \x1B[2J"), false},
        {"lower case", QStringLiteral("7e8 06 41 00 be 3f a8 13 00"), true},
        {"spaces off", QStringLiteral("7E8064100BE3FA81300"), true},
        {"odd digits", QStringLiteral("7E8 06 41 0 BE 3F"), false},
        {"a digit too many", QStringLiteral("7E8 06 410 00"), false},
        {"a megabyte of one letter", megabyte, false},
        {"a megabyte of digits", QString(1 << 20, QLatin1Char('4')), true},
        {"a colon in the wrong place", QStringLiteral("12345: 00"), false},
    };
    for (const Caso &c : casos) {
        QElapsedTimer relogio;
        relogio.start();
        const TQuadrosLidos q = lerQuadros({c.linha});
        EXPECT_EQ(q.ilegiveis.isEmpty(), c.legivel) << c.nome;
        // The bound is generous for one pass over a megabyte, but work that grows with the square
        // of the length would go far beyond it.
        EXPECT_LT(relogio.elapsed(), 2000) << c.nome;
    }
    const TQuadrosLidos minusculas = lerQuadros({QStringLiteral("7e8 06 41 00 be 3f a8 13 00")});
    ASSERT_EQ(minusculas.mensagens.size(), 1);
    // The address is brought to upper case, so the same module is not taken for two when the
    // adapter writes in lower case.
    EXPECT_EQ(minusculas.mensagens[0].endereco, "7E8");
}

TEST(ObdServicos, CanCodesCarryTheirCountAndSpanFrames)
{
    // 10 08 announces 8 bytes: 43, the count 03 and three codes of two bytes. The third code is in
    // the next frame, behind the other module's answer, and the zeros after it are padding.
    const QList<TRespostaModulo> r = respostas(
        "7E8 10 08 43 03 03 42 01 71|7E9 04 43 01 07 00 00 00 00|7E8 21 03 00 00 00 00 00 00", 0x03);
    ASSERT_EQ(r.size(), 2);
    bool incompleta = true;
    EXPECT_EQ(codigosDaResposta(r[0], true, incompleta), (QStringList{"P0342", "P0171", "P0300"}));
    EXPECT_FALSE(incompleta);
    EXPECT_EQ(codigosDaResposta(r[1], true, incompleta), QStringList{"P0700"});
    // One code announced short.
    const QList<TRespostaModulo> curta = respostas("7E8 04 43 02 03 42", 0x03);
    EXPECT_EQ(codigosDaResposta(curta[0], true, incompleta), QStringList{"P0342"});
    EXPECT_TRUE(incompleta);
}

TEST(ObdServicos, RefusalsAreKeptAndPendingAnswersSkipped)
{
    // A refusal is 7F, the service asked for and a reason. Reason 11 means the service is not
    // supported, while 78 only asks for patience, so the 4A 00 that follows is the real answer of
    // 7E9.
    const QList<TRespostaModulo> r = respostas("7E8 03 7F 0A 11|7E9 03 7F 0A 78|7E9 02 4A 00", 0x0A);
    ASSERT_EQ(r.size(), 2);
    ASSERT_TRUE(r[0].recusa.has_value());
    EXPECT_EQ(*r[0].recusa, 0x11);
    EXPECT_TRUE(recusaNaoSuportado(*r[0].recusa));
    EXPECT_FALSE(r[1].recusa.has_value()) << "78: the answer is on its way";
    EXPECT_EQ(r[1].partes.size(), 1);
    EXPECT_FALSE(recusaNaoSuportado(0x22));
    // A positive answer begins with the service plus 0x40, so 41 belongs to service 01 and not to
    // 03.
    EXPECT_TRUE(respostas("7E8 06 41 00 BE 3F A8 13", 0x03).isEmpty()) << "another service's answer";
}

TEST(ObdServicos, StatusGivesLampCountIgnitionAndMonitors)
{
    const auto s = statusDaResposta(respostas("7E8 06 41 01 83 07 65 04", 0x01).first());
    ASSERT_TRUE(s.has_value());
    // The top bit of 0x83 is the lamp and the other seven give the count, 3.
    EXPECT_TRUE(s->luzAcesa);
    EXPECT_EQ(s->quantidadeCodigos, 3);
    EXPECT_FALSE(s->ignicaoCompressao);
    QStringList nomes, incompletos;
    for (const TMonitorObd &m : s->monitores) {
        nomes.append(m.nome);
        if (!m.completo)
            incompletos.append(m.nome);
    }
    // The low bits of 07 mark the first three monitors as present, and 0x65 has bits 0, 2, 5 and 6
    // set for the other four. In the last byte a set bit means not finished: 04 is bit 2, the
    // evaporative system.
    EXPECT_EQ(nomes,
              (QStringList{"Falha de combustão", "Sistema de combustível", "Componentes", "Catalisador",
                           "Sistema evaporativo", "Sensor de oxigênio", "Aquecedor do sensor de oxigênio"}));
    EXPECT_EQ(incompletos, QStringList{"Sistema evaporativo"});

    // Bit 3 of 0x1F marks compression ignition, which gives the bits of the third byte other
    // names. 0xC8 sets bits 3, 6 and 7: boost, particle filter and EGR. Bit 4 of 0x1F leaves
    // misfire unfinished, and 0x40 does the same for the filter.
    const TStatusObd diesel = statusDeBytes(0x00, 0x1F, 0xC8, 0x40);
    EXPECT_TRUE(diesel.ignicaoCompressao);
    EXPECT_FALSE(diesel.luzAcesa);
    QStringList dieselNomes;
    for (const TMonitorObd &m : diesel.monitores)
        dieselNomes.append(m.nome + (m.completo ? "" : "*"));
    EXPECT_EQ(dieselNomes, (QStringList{"Falha de combustão*", "Sistema de combustível", "Componentes",
                                        "Pressão do turbo", "Filtro de partículas*", "EGR/VVT"}));
}

TEST(ObdServicos, FreezeFrameValues)
{
    TQuadroCongelado q;
    const struct {
        const char *linha;
        uchar pid;
    } partes[] = {{"7E8 05 42 02 00 03 42", 0x02}, {"7E8 05 42 0C 00 0D 48", 0x0C},
                  {"7E8 04 42 0D 00 3C", 0x0D},    {"7E8 04 42 05 00 82", 0x05},
                  {"7E8 04 42 04 00 40", 0x04},    {"7E8 05 42 03 00 02 00", 0x03}};
    // Each answer fills one field of the same frame. After 42 come the value's number and the
    // frame number 00, then the data: 0x0D48 = 3400 over 4 is 850 rpm, 0x82 = 130 less 40 is 90
    // degrees, and 0x40 = 64 of 255 is 25.1 percent.
    for (const auto &p : partes)
        aplicarAoQuadro(q, p.pid, valorDoQuadro(respostas(p.linha, 0x02).first(), p.pid));
    EXPECT_EQ(q.codigo, "P0342");
    EXPECT_DOUBLE_EQ(q.rotacao.value_or(0), 850);
    EXPECT_EQ(q.velocidade.value_or(0), 60);
    EXPECT_EQ(q.temperatura.value_or(0), 90);
    EXPECT_NEAR(q.carga.value_or(0), 25.1, 0.1);
    EXPECT_EQ(q.combustivel.value_or(QString()), "malha fechada");
    // The map starts after the frame number and its highest bit stands for value 1. So 0x78 marks
    // 2 to 5 and 0x18 in the second byte marks 12 and 13.
    const QByteArray mapa = mapaDaResposta(respostas("7E8 07 42 00 00 78 18 00 00", 0x02).first(), true);
    for (int pid : {2, 3, 4, 5, 12, 13})
        EXPECT_TRUE(pidSuportado(mapa, pid)) << pid;
    EXPECT_FALSE(pidSuportado(mapa, 6));
    // An empty map supports nothing, so a module that gave no map is not asked for values.
    EXPECT_FALSE(pidSuportado(QByteArray(), 2));
}

TEST(ObdVin, SeventeenCharactersWithManufacturerAndModelYears)
{
    bool incompleta = false;
    const TVinObd can = vinDaResposta(
        respostas("7E8 10 14 49 02 01 39 42 57|7E8 21 5A 5A 5A 33 37 37 56|7E8 22 54 30 30 34 32 35 31", 0x09)
            .first(),
        incompleta);
    EXPECT_TRUE(can.valido);
    EXPECT_EQ(can.texto, "9BWZZZ377VT004251");
    EXPECT_EQ(can.fabricante, "9BW");
    // The tenth character gives the model year, and its letters and digits come round again after
    // 30 years. V is therefore 1997 or 2027, and both are kept.
    EXPECT_EQ(can.anosModelo, (QList<int>{1997, 2027}));

    // The older protocols: five numbered lines, the first filled in front.
    const TVinObd antigo =
        vinDaResposta(respostas("48 6B 10 49 02 01 00 00 00 39 00|48 6B 10 49 02 02 42 57 5A 5A 00|"
                                "48 6B 10 49 02 03 5A 33 37 37 00|48 6B 10 49 02 04 56 54 30 30 00|"
                                "48 6B 10 49 02 05 34 32 35 31 00",
                                0x09)
                          .first(),
                      incompleta);
    // Five lines of four bytes make 20. The three 00 in front of the first character are filler
    // and leave the 17 of the VIN.
    EXPECT_EQ(antigo.texto, "9BWZZZ377VT004251");
    EXPECT_FALSE(incompleta);
    const TVinObd faltando = vinDaResposta(
        respostas("48 6B 10 49 02 01 00 00 00 39 00|48 6B 10 49 02 03 5A 33 37 37 00", 0x09).first(),
        incompleta);
    EXPECT_TRUE(incompleta);
    EXPECT_FALSE(faltando.valido);

    struct Caso {
        QByteArray bytes;
        const char *mensagem;
    };
    // The rows with a forbidden letter or control bytes have the right length of 17, so it is the
    // characters that fail them and not the count.
    const Caso ruins[] = {
        {"9BWZZZ377VT00425", "16 caracteres"}, {QByteArray(40, 'A'), "40 caracteres"},
        {"9BWZZZ377IT004251", "letra I"},      {"9BWZZZ377OT004251", "letra O"},
        {"9BWZZZ377QT004251", "letra Q"},      {"9BWZZZ377VT0042\x01\x02", "não são letras"},
        {QByteArray(), "VIN não disponível"}};
    for (const Caso &c : ruins) {
        const TVinObd v = vinDeBytes(c.bytes);
        EXPECT_FALSE(v.valido) << c.mensagem;
        EXPECT_TRUE(v.mensagem.contains(QString::fromUtf8(c.mensagem))) << v.mensagem.toStdString();
    }
}

TEST(ObdVin, ModelYearCandidates)
{
    const struct {
        char c;
        int ano;
    } casos[] = {{'A', 1980}, {'H', 1987}, {'J', 1988}, {'Y', 2000},
                 {'1', 2001}, {'9', 2009}, {'V', 1997}, {'a', 1980}};
    for (const auto &c : casos)
        EXPECT_EQ(anosModelo(QLatin1Char(c.c)), (QList<int>{c.ano, c.ano + 30})) << c.c;
    // Characters that stand for no year give an empty list, not a guess.
    for (const char c : {'I', 'O', 'Q', 'U', 'Z', '0'})
        EXPECT_TRUE(anosModelo(QLatin1Char(c)).isEmpty()) << c;
}

TEST(ObdAdaptador, BatteryVoltageAndProtocolNames)
{
    EXPECT_DOUBLE_EQ(tensaoDeTexto("12.6V").value_or(0), 12.6);
    EXPECT_DOUBLE_EQ(tensaoDeTexto(" 0.1 V").value_or(-1), 0.1);
    // A decimal comma is read like a point. A text that merely holds a number, such as the
    // adapter's version, is not a voltage.
    EXPECT_DOUBLE_EQ(tensaoDeTexto("11,9V").value_or(0), 11.9);
    EXPECT_FALSE(tensaoDeTexto("?").has_value());
    EXPECT_FALSE(tensaoDeTexto("ELM327 v1.5").has_value());
    // Protocols 6 to 9 are the CAN ones, whose answers carry a code count. An empty protocol is
    // taken as not CAN.
    EXPECT_TRUE(protocoloCan("6") && protocoloCan("9") && !protocoloCan("3") && !protocoloCan(""));
    EXPECT_EQ(nomeProtocolo("2"), "SAE J1850 VPW (10,4 kbaud)");
    EXPECT_TRUE(nomeProtocolo("0").isEmpty());
}

// Every address an adapter may have is kept as itself, the file one line an adapter however often
// it is written: an IPv6 address, or one holding what the file's form uses, among them.
TEST(ObdAdaptador, TheProtocolOfEachAdapterIsRememberedWhateverItsAddress)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("obd.ini");
    // The addresses hold =, [, ] and %, which an ini file or the encoding of its keys could take
    // for its own marks.
    const QStringList enderecos = {
        "/dev/ttyUSB0", "192.168.0.10:35000", "[::1]:35000", "[fe80::1%wlan0]:35000",
        "/tmp/a=b",     "/tmp/[x]",           "/tmp/50%"};
    // The second round writes the same values again and must replace the lines of the first, not
    // add to them.
    for (int volta = 0; volta < 2; ++volta)
        for (qsizetype i = 0; i < enderecos.size(); ++i)
            lembrarProtocolo(arquivo, enderecos[i], QString::number(1 + i));
    for (qsizetype i = 0; i < enderecos.size(); ++i)
        EXPECT_EQ(protocoloLembrado(arquivo, enderecos[i]), QString::number(1 + i))
            << enderecos[i].toStdString();
    // Seven addresses and the section heading make eight lines.
    EXPECT_EQ(lerArquivoTexto(arquivo).count('\n'), 1 + enderecos.size())
        << lerArquivoTexto(arquivo).toStdString();
    EXPECT_TRUE(lerArquivoTexto(arquivo).contains("/dev/ttyUSB0=1")) << "a plain address is written plainly";
    // It differs in one character from an address that was stored, so the whole address has to
    // match. An unknown adapter gives an empty text.
    EXPECT_TRUE(protocoloLembrado(arquivo, "[::2]:35000").isEmpty());

    // A file written before addresses were encoded is still read.
    const QString antigo = dir.filePath("antigo.ini");
    // The key holds a literal %20 and is stored as it stands. Decoding it to a blank would make
    // the entry impossible to find.
    TNewIniFile(antigo).WriteString("protocolos", "/dev/serial/by-id/usb-x%20y", "6");
    EXPECT_EQ(protocoloLembrado(antigo, "/dev/serial/by-id/usb-x%20y"), "6");
}
} // namespace
