// What the reading's screens say and how they are laid out, without a screen: the rows of the
// codes, the advice on each failure, the adapter choice's entries, the geometry at the sizes the
// program supports, and the printed page.
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "support/Traducao.h"
#include "viewers/ConselhosLeitura.h"
#include "viewers/EscolhaAdaptador.h"
#include "viewers/LayoutLeitura.h"
#include "viewers/PaginaLeitura.h"
#include "viewers/TextosLeitura.h"

namespace
{
// The engine with a stored code that stored the frame, a pending and a permanent one; the
// transmission with a stored code; a third module that answered nothing of its status.
TLeituraGuardada leitura()
{
    // P0342 is both stored and permanent on purpose: it must give two rows but one entry in the
    // list of distinct codes. The tests get a copy by value and may change it freely.
    TLeituraGuardada g;
    // A fixed moment, so the "Lido em" text can be compared whole.
    g.quando = QDateTime(QDate(2025, 3, 4), QTime(9, 5));
    TModuloObd motor;
    motor.endereco = "7E8";
    motor.nome = "Motor";
    // The flag of each monitor chooses its mark in the readiness list: true gives "✔ Catalisador",
    // false "✘ EGR/VVT: não pronto".
    motor.status = TStatusObd{true, 1, false, {{"Catalisador", true}, {"EGR/VVT", false}}};
    motor.armazenados = {"P0342"};
    motor.pendentes = {"P0171"};
    motor.permanentes = {"P0342"};
    motor.quadro = TQuadroCongelado{"P0342", 850.0, 12, 90, 25.0, QStringLiteral("malha fechada")};
    TModuloObd transmissao;
    transmissao.endereco = "7E9";
    transmissao.nome = "Transmissão";
    transmissao.status = TStatusObd{false, 1, false, {}};
    transmissao.armazenados = {"P0700"};
    TModuloObd outro;
    outro.endereco = "7EA";
    outro.nome = "Módulo 7EA";
    g.leitura.modulos = {motor, transmissao, outro};
    // The model-year letter of a VIN repeats after 30 years, so one letter leaves two candidates,
    // 1997 and 2027, and the text must offer both.
    g.leitura.vin = TVinObd{"9BWZZZ377VT004251", true, "9BW", {1997, 2027}, {}};
    g.leitura.adaptador.versao = "ELM327 v1.5";
    g.leitura.adaptador.dispositivo = "/dev/ttyUSB0";
    g.leitura.adaptador.protocoloNome = "ISO 15765-4 CAN";
    g.leitura.adaptador.tensao = 12.6;
    g.leitura.avisos = {"adaptador fora do conector"};
    return g;
}

// One string per row, its cells joined by " | ". The freeze frame's row has a single cell and so
// shows no separator.
QStringList linhas(const TextosLeitura::TTextos &t)
{
    QStringList r;
    for (const TextosLeitura::TLinha &l : t.linhas)
        r << l.celulas.join(" | ");
    return r;
}

class TextosLeituraTeste : public ::testing::Test
{
protected:
    // The active language belongs to the shared dispatcher, not to the fixture. Without this reset
    // a test that ends in Spanish would leave the following ones comparing Portuguese texts with
    // Spanish ones.
    void TearDown() override { silDispatcher().DefinirIdiomaAtivo(IdiomaPT); }
    // Made before a test changes the language, yet its texts follow the change: the same object
    // serves Portuguese, English and Spanish.
    TsiLang t{"TfrmLeituraVeiculo"};
};
} // namespace

// Rows go module by module and, within one, stored, pending, then permanent codes. The frame comes
// right after the stored code it belongs to, so row 1 is the frame and the codes are at 0, 2, 3
// and 4.
TEST_F(TextosLeituraTeste, EachCodeIsARowWithItsKindModuleAndTitleTheFrameBesideItsCode)
{
    const TLeituraGuardada g = leitura();
    // Four code entries, three distinct codes, in the order they first appear.
    EXPECT_EQ(TextosLeitura::Codigos(g.leitura), (QStringList{"P0342", "P0171", "P0700"}));

    // With a system chosen, the last cell is the title found in `falhas` by code. Only P0342 is
    // put there, so the other two codes show the text for a missing description.
    TextosLeitura::TConteudo sistema;
    sistema.comSistema = true;
    TFalha fase;
    fase.CodPC = "P0342";
    fase.Titulo = "Sensor de fase";
    sistema.falhas.insert("P0342", fase);
    TextosLeitura::TTextos r = TextosLeitura::Compor(g, sistema, t);
    EXPECT_EQ(linhas(r), (QStringList{
                             "P0342 | armazenada | Motor | Sensor de fase",
                             "Quadro congelado: 850 rpm · 12 km/h · 90 °C · carga 25 % · malha fechada",
                             "P0171 | pendente | Motor | sem descrição",
                             "P0342 | permanente | Motor | Sensor de fase",
                             "P0700 | armazenada | Transmissão | sem descrição",
                         }));
    EXPECT_EQ(r.linhas[1].codigo, "P0342"); // a tap on the frame opens its code
    EXPECT_TRUE(r.luzAcesa);
    EXPECT_EQ(r.luz, "Luz de falha acesa");
    // The engine has three code rows but counts one code here, so this number is not the number of
    // rows. A module without status says so instead of showing zero.
    EXPECT_EQ(r.modulos, "Motor: 1 código · Transmissão: 1 código · Módulo 7EA: sem status");
    EXPECT_EQ(r.vin, "VIN 9BWZZZ377VT004251 · ano-modelo 1997 ou 2027");
    EXPECT_EQ(r.quando, "Lido em 04/03/2025 09:05");
    EXPECT_EQ(r.adaptador, "ELM327 v1.5 · /dev/ttyUSB0 · ISO 15765-4 CAN · 12,6 V");
    EXPECT_EQ(r.prontidao, (QStringList{"Prontidão: Motor", "✔ Catalisador", "✘ EGR/VVT: não pronto"}));
    EXPECT_EQ(r.avisos, QStringList{"adaptador fora do conector"});

    // Without a system: how many vehicles have each code.
    TextosLeitura::TConteudo veiculos;
    // The three counts cover plural, singular and zero: 3 gives "em 3 veículos", 1 gives "em 1
    // veículo", and 0 reads as no description rather than "em 0 veículos".
    veiculos.veiculos = {{"P0342", 3}, {"P0171", 1}, {"P0700", 0}};
    r = TextosLeitura::Compor(g, veiculos, t);
    EXPECT_EQ(r.linhas[0].celulas[3], "em 3 veículos");
    EXPECT_EQ(r.linhas[2].celulas[3], "em 1 veículo");
    EXPECT_EQ(r.linhas[4].celulas[3], "sem descrição");
}

TEST_F(TextosLeituraTeste, AReadingWithoutCodesOrVinSaysSoAndAFrameOfAnotherCodeStaysListed)
{
    // Emptied step by step: the codes of every module, the light of those that have a status (it
    // is optional), then the frame, which would otherwise still give a row.
    TLeituraGuardada g = leitura();
    for (TModuloObd &m : g.leitura.modulos) {
        m.armazenados.clear();
        m.pendentes.clear();
        m.permanentes.clear();
        if (m.status)
            m.status->luzAcesa = false;
    }
    g.leitura.modulos[0].quadro.reset();
    g.leitura.vin = TVinObd{};
    g.leitura.vin.mensagem = MensagemObd::VinIndisponivel;
    g.aposLimpeza = true;
    TextosLeitura::TTextos r = TextosLeitura::Compor(g, {}, t);
    // An empty reading still gives one row, of its own type and with no code to open, so the grid
    // is not left blank.
    EXPECT_EQ(linhas(r), QStringList{"Nenhum código de falha"});
    EXPECT_EQ(r.linhas[0].tipo, TextosLeitura::TLinha::Tipo::Nenhum);
    EXPECT_TRUE(r.linhas[0].codigo.isEmpty());
    EXPECT_EQ(r.luz, "Luz de falha apagada");
    EXPECT_EQ(r.vin, "VIN: VIN não disponível");
    EXPECT_TRUE(r.quando.startsWith("Lido após apagar"));

    // A frame whose code no longer is among the stored ones is shown with its code.
    g.leitura.modulos[0].quadro =
        TQuadroCongelado{"P0300", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    // The code lists are still empty, so the frame is the single row and replaces the "no code"
    // one. With no code row above it, the row itself names module and code, and with all five
    // values absent it says "sem valores".
    r = TextosLeitura::Compor(g, {}, t);
    EXPECT_EQ(linhas(r), QStringList{"Quadro congelado: sem valores (Motor P0300)"});
    EXPECT_EQ(r.linhas[0].codigo, "P0300");
}

TEST_F(TextosLeituraTeste, TheLinksOwnWordsFollowTheLanguageAndUnknownOnesStay)
{
    // The reading is stored with Portuguese words, such as "Motor" and "malha fechada", and they
    // are translated when the texts are composed. "Módulo 7EA" becomes "Module 7EA", so a name
    // with a variable part is translated too.
    silDispatcher().DefinirIdiomaAtivo(IdiomaEN);
    const TextosLeitura::TTextos r = TextosLeitura::Compor(leitura(), {}, t);
    EXPECT_EQ(r.linhas[0].celulas, (QStringList{"P0342", "stored", "Engine", "no description"}));
    EXPECT_EQ(r.modulos, "Engine: 1 code · Transmission: 1 code · Module 7EA: no status");
    EXPECT_EQ(r.linhas[1].celulas[0], "Freeze frame: 850 rpm · 12 km/h · 90 °C · load 25 % · closed loop");
    // The voltage follows the language as well: 12,6 in Portuguese, 12.6 here.
    EXPECT_EQ(r.adaptador, "ELM327 v1.5 · /dev/ttyUSB0 · ISO 15765-4 CAN · 12.6 V");
    EXPECT_EQ(r.prontidao[1], "✔ Catalyst");
    EXPECT_EQ(r.prontidao[2], "✘ EGR/VVT: not ready"); // a name the tables lack, as it came
    EXPECT_EQ(TextosLeitura::Traduzir("uma frase que ninguém traduziu", t), "uma frase que ninguém traduziu");
    silDispatcher().DefinirIdiomaAtivo(IdiomaES);
    EXPECT_EQ(TextosLeitura::Compor(leitura(), {}, t).linhas[4].celulas[2], "Transmisión");
}

// The answer depends on the operation as well as on the action: LigarIgnicao leads to trying each
// protocol after a failed read, but to a new read after a failed clear.
TEST_F(TextosLeituraTeste, EachFailureSaysWhatToDoAndAClearIsNeverOfferedAgain)
{
    using ConselhosLeitura::TSeSim;
    // `conselho` is a fragment the advice must contain, `pergunta` how it must end, and `seSim`
    // what a "yes" does.
    const struct {
        TAcaoObd acao;
        TOperacaoLeitura operacao;
        const char *conselho, *pergunta;
        TSeSim seSim;
    } casos[] = {
        {TAcaoObd::TentarNovamente, TOperacaoLeitura::Ler, "falha passageira", "Tentar de novo?",
         TSeSim::LerDeNovo},
        {TAcaoObd::ConferirDispositivo, TOperacaoLeitura::Ler, "cabo USB", "Escolher o adaptador agora?",
         TSeSim::EscolherAdaptador},
        {TAcaoObd::EntrarGrupoDialout, TOperacaoLeitura::Ler, "dialout", "Escolher o adaptador agora?",
         TSeSim::EscolherAdaptador},
        {TAcaoObd::LigarIgnicao, TOperacaoLeitura::Ler, "ignição ligada", "experimentando cada protocolo?",
         TSeSim::PercorrerProtocolos},
        {TAcaoObd::TrocarAdaptador, TOperacaoLeitura::Ler, "ELM327", "Escolher o adaptador agora?",
         TSeSim::EscolherAdaptador},
        {TAcaoObd::Reconectar, TOperacaoLeitura::Ler, "reconecte", "Tentar de novo?", TSeSim::LerDeNovo},
        {TAcaoObd::ConferirBateria, TOperacaoLeitura::Ler, "bateria", "Tentar de novo?", TSeSim::LerDeNovo},
        // A clear that failed: read again, never clear again.
        {TAcaoObd::DesligarMotor, TOperacaoLeitura::Limpar, "Desligue o motor", "Ler o veículo de novo?",
         TSeSim::LerDeNovo},
        {TAcaoObd::LigarIgnicao, TOperacaoLeitura::Limpar, "ignição ligada", "Ler o veículo de novo?",
         TSeSim::LerDeNovo},
        {TAcaoObd::Reconectar, TOperacaoLeitura::Limpar, "reconecte", "Ler o veículo de novo?",
         TSeSim::LerDeNovo},
    };
    for (const auto &c : casos) {
        // The message is the same in each case, so the opening sentence can be checked once for
        // all of them while the action varies.
        const ConselhosLeitura::TConselho r =
            ConselhosLeitura::ConselhoFalha({MensagemObd::SemResposta, c.acao}, c.operacao, t);
        // A fragment may be split over two lines, so the line marks become blanks and runs of
        // blanks are reduced to one before searching. The line widths are measured on the original
        // text.
        QString plano = r.texto;
        plano.replace(QChar(0x00A4), ' ');
        plano.replace(QRegularExpression(" +"), " ");
        EXPECT_TRUE(plano.startsWith("Sem resposta do adaptador")) << plano.toStdString();
        EXPECT_TRUE(plano.contains(QString::fromUtf8(c.conselho))) << plano.toStdString();
        EXPECT_TRUE(plano.endsWith(QString::fromUtf8(c.pergunta))) << plano.toStdString();
        EXPECT_EQ(r.seSim, c.seSim) << plano.toStdString();
        // Lines a narrow screen holds.
        for (const QString &linha : r.texto.split(QChar(0x00A4)))
            EXPECT_LE(linha.size(), ConselhosLeitura::LarguraLinhas) << linha.toStdString();
    }
    // A word longer than a line stands alone on its line; breaks already there stay.
    EXPECT_EQ(ConselhosLeitura::QuebrarLinhas("abre /dev/um-dispositivo-de-nome-longo agora", 10),
              QStringLiteral("abre¤/dev/um-dispositivo-de-nome-longo¤agora"));
    // The whole text is 12 characters and would fit one line of 20, so the mark that stays shows
    // that lines are not joined again.
    EXPECT_EQ(ConselhosLeitura::QuebrarLinhas("um¤dois tres", 20), QStringLiteral("um¤dois tres"));
}

// The address in use gets an entry of its own only when the list lacks it: the first case has it
// among the devices and adds nothing, the second adds it at the end. The Wi-Fi entry is present
// even with no device.
TEST(EscolhaAdaptador, TheDevicesByTheirDescriptionThenWifiThenTheOneInUse)
{
    const TsiLang t("TfrmEscolhaAdaptador");
    const QList<TDispositivoSerial> d{{"/dev/ttyUSB0", "FTDI, FT232R USB UART"}, {"/dev/ttyS0", ""}};
    // Shows text and address together, as the first is what the user reads and the second what is
    // chosen.
    auto textos = [](const QList<EscolhaAdaptador::TEntrada> &e) {
        QStringList r;
        for (const auto &x : e)
            r << x.texto + " -> " + x.endereco;
        return r;
    };
    EXPECT_EQ(textos(EscolhaAdaptador::Entradas(d, "/dev/ttyUSB0", t)),
              (QStringList{"FTDI, FT232R USB UART (/dev/ttyUSB0) -> /dev/ttyUSB0", "/dev/ttyS0 -> /dev/ttyS0",
                           "Wi-Fi (192.168.0.10:35000) -> 192.168.0.10:35000"}));
    EXPECT_EQ(textos(EscolhaAdaptador::Entradas({}, "10.0.0.5:23", t)),
              (QStringList{"Wi-Fi (192.168.0.10:35000) -> 192.168.0.10:35000",
                           "Em uso: 10.0.0.5:23 -> 10.0.0.5:23"}));
    // Accepted are device paths, a COM name and a host with a port, where the host may be a name
    // or a number.
    for (const char *bom :
         {"/dev/ttyUSB0", "/dev/rfcomm0", "192.168.0.10:35000", "adaptador.local:23", "COM3"})
        EXPECT_TRUE(EscolhaAdaptador::EnderecoValido(bom)) << bom;
    // Refused are blank text, a device name without its path, a host without a port, and ports
    // that are not numbers or lie outside 1 to 65535: 0 and 70000 fall on either side.
    for (const char *ruim : {"", "   ", "ttyUSB0", "192.168.0.10", "host:porta", "host:0", "host:70000"})
        EXPECT_FALSE(EscolhaAdaptador::EnderecoValido(ruim)) << ruim;
}

// Four window sizes, with and without the offer, make eight layouts, each with five buttons.
TEST(LayoutLeitura, EveryPartFitsItsWindowAndTheButtonsAreFingerSized)
{
    for (const QSize janela : {QSize(1024, 539), QSize(600, 795), QSize(1024, 400), QSize(1920, 900)})
        for (const bool oferta : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1x%2 %3")
                             .arg(janela.width())
                             .arg(janela.height())
                             .arg(oferta)
                             .toStdString());
            const LayoutLeitura::Plano p = LayoutLeitura::calcular(janela, oferta, 5);
            const QRect tudo(QPoint(0, 0), janela);
            // The offer's rectangle is checked just when an offer is asked for; the other five
            // parts exist in both cases.
            std::vector<QRect> partes{p.resumo, p.grade, p.prontidao, p.aviso, p.barra};
            if (oferta)
                partes.push_back(p.oferta);
            for (size_t a = 0; a < partes.size(); ++a) {
                EXPECT_TRUE(tudo.contains(partes[a])) << a;
                // Starting at a + 1 tests each pair once and keeps a part from being compared with
                // itself.
                for (size_t b = a + 1; b < partes.size(); ++b)
                    EXPECT_FALSE(partes[a].intersects(partes[b])) << a << " " << b;
            }
            ASSERT_EQ(p.botoes.size(), 5u);
            // Buttons are held to the bar rather than to the window, so together with the checks
            // above they cannot cover another part.
            for (size_t k = 0; k < p.botoes.size(); ++k) {
                EXPECT_TRUE(p.barra.contains(p.botoes[k])) << k;
                EXPECT_GE(p.botoes[k].height(), LayoutLeitura::AlturaBotao);
                EXPECT_GE(p.botoes[k].width(), 150) << k;
                for (size_t j = k + 1; j < p.botoes.size(); ++j)
                    EXPECT_FALSE(p.botoes[k].intersects(p.botoes[j]));
            }
            // A window narrower than LarguraDeitada gets a fifth summary line.
            EXPECT_EQ(p.linhasResumo, janela.width() >= LayoutLeitura::LarguraDeitada ? 4 : 5);
            // The 400-pixel window is too low to be held to three grid rows; there the checks on
            // fit and overlap must do.
            if (janela.height() > 500) {
                EXPECT_GE(p.grade.height(), 3 * LayoutLeitura::AlturaLinhaGrade);
            }
        }
    // The four widths must add up to exactly the width given, so rounding may neither lose nor add
    // a pixel.
    const auto c = LayoutLeitura::colunas(555);
    EXPECT_EQ(c[0] + c[1] + c[2] + c[3], 555);
    EXPECT_GE(c[3], 200); // the title keeps most of an upright grid
}

TEST(PaginaLeitura, TheReadingIsOnePageAndRowsBeyondItAreCounted)
{
    const TsiLang t("TfrmLeituraVeiculo");
    PaginaLeitura::TPagina pagina;
    pagina.titulo = "Leitura do veículo";
    pagina.veiculo = "Veículo: AURORA / BRISA / INJEÇÃO";
    pagina.colunas = TextosLeitura::Colunas(t);
    pagina.mais = "... e mais %1 linhas";
    pagina.textos = TextosLeitura::Compor(leitura(), {}, t);
    // Starts at a value no drawing can give, so a count that is not filled in fails the
    // comparison.
    int desenhadas = -1;
    const QImage img = PaginaLeitura::Desenhar(pagina, PaginaLeitura::TamanhoPadrao(), &desenhadas);
    EXPECT_EQ(img.size(), PaginaLeitura::TamanhoPadrao());
    // The proportions of the print's picture box, which stretches it.
    EXPECT_NEAR(double(img.width()) / img.height(), 273.3 / 184.7, 0.01);
    // The reading gives five rows, which fit on the page, so the count must equal them all.
    EXPECT_EQ(desenhadas, int(pagina.textos.linhas.size()));
    // Ink on the page: not a blank picture.
    int escuros = 0;
    // One pixel in four is sampled in each direction, a sixteenth of the image, and those with a
    // grey level below 100 are counted as ink.
    for (int y = 0; y < img.height(); y += 4)
        for (int x = 0; x < img.width(); x += 4)
            escuros += qGray(img.pixel(x, y)) < 100;
    EXPECT_GT(escuros, 200);

    // With the five real rows this makes 305, more than a page holds. The count must then stay
    // below the total but above 10, which shows that the page was filled and not abandoned.
    for (int k = 0; k < 300; ++k)
        pagina.textos.linhas.push_back(
            {TextosLeitura::TLinha::Tipo::Codigo, "P1000", {"P1000", "a", "b", "c"}});
    PaginaLeitura::Desenhar(pagina, PaginaLeitura::TamanhoPadrao(), &desenhadas);
    EXPECT_GT(desenhadas, 10);
    EXPECT_LT(desenhadas, int(pagina.textos.linhas.size()));
}
