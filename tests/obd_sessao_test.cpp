// The adapter link's session against the simulated adapter, on a pseudo-terminal and on TCP.
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

#include "TestSupport.h"
#include "obd/SessaoObd.h"
#include "obd/TransporteSerial.h"
#include "tests/TemposObdTeste.h"
#include "tools/obd-sim/ServidorSim.h"

namespace
{
// Drives the adapter session through its signals against a simulated adapter whose behaviour is
// written as scenario lines. A case starts a Simulador, opens a Sessao on its address, then reads
// or clears; the session works on the event loop, and the helper waits until an outcome signal
// sets fim. Results are checked on two sides: what the session reported, and which lines the
// simulator received and how often. An address has to be opened before a reading, and a clear
// needs a reading before it. A few cases at the end call the channel, the address parser and the
// serial error text directly.
enum class Via { Pty, Tcp };

const char *nomeVia(Via v)
{
    return v == Via::Pty ? "Pty" : "Tcp";
}

void PrintTo(Via v, std::ostream *os)
{
    *os << nomeVia(v);
}

// The engine and the transmission on CAN 11-bit; the lines given change it.
const QStringList CenarioBase = {
    "protocolo 6",           "modulo motor",
    "armazenados P0342",     "pendentes P0171 P0300 P0420",
    "permanentes P0342",     "quadro P0342 rpm=850 velocidade=12 temperatura=90 carga=25 combustivel=2",
    "vin 9BWZZZ377VT004251", "modulo transmissao",
    "armazenados P0700"};

// Holds one of the two servers, chosen by the constructor, and hides which from the tests. The
// other pointer stays null, and the methods choose by whether FPty is set.
class Simulador
{
public:
    Simulador(Via via, const QStringList &linhas, const QString &atalho = {})
    {
        // Scenario lines are read in order, so a line added after CenarioBase can replace an
        // earlier one: "protocolo 3" at the end wins over "protocolo 6" at the start.
        const TCenarioSim c = lerCenario(linhas);
        QString erro;
        if (via == Via::Pty) {
            FPty = std::make_unique<TServidorPty>(c);
            // EXPECT and not ASSERT, because ASSERT returns from the function and does not compile
            // in a constructor. The link name is used on a pseudo-terminal alone.
            EXPECT_TRUE(FPty->iniciar(&erro, atalho)) << erro.toStdString();
        } else {
            FTcp = std::make_unique<TServidorTcp>(c);
            EXPECT_TRUE(FTcp->iniciar(&erro)) << erro.toStdString();
        }
    }
    QString endereco() const { return FPty ? FPty->dispositivo() : FTcp->endereco(); }
    TSimuladorElm &sim() { return FPty ? FPty->simulador() : FTcp->simulador(); }
    void desligar() { FPty ? FPty->desligar() : FTcp->desligar(); }
    // Counts whole lines since the simulator started. Tests that read twice see the sum of both
    // readings.
    int vezes(const QByteArray &linha)
    {
        int n = 0;
        for (const QByteArray &l : sim().recebidos())
            n += l == linha;
        return n;
    }

private:
    std::unique_ptr<TServidorPty> FPty;
    std::unique_ptr<TServidorTcp> FTcp;
};

// The session and what it reported.
class Sessao
{
public:
    Sessao()
    {
        // Times fit for tests, set before any operation; a case that needs others calls
        // definirTempos again before it opens.
        s.definirTempos(TemposObdCurtos(3000));
        // Each outcome handler stores its data before it sets fim, so whoever waits on fim finds
        // the result in place. The progress handler leaves fim alone, since a step is not an
        // outcome.
        QObject::connect(&s, &TSessaoObd::abriu, [this](const TAdaptadorObd &a) {
            adaptador = a;
            fim = true;
        });
        QObject::connect(&s, &TSessaoObd::leu, [this](const TLeituraObd &l) {
            leitura = l;
            fim = true;
        });
        QObject::connect(&s, &TSessaoObd::limpou, [this](const TLeituraObd &l) {
            leitura = l;
            limpou = true;
            fim = true;
        });
        QObject::connect(&s, &TSessaoObd::falhou, [this](const TFalhaObd &f) {
            falha = f;
            fim = true;
        });
        QObject::connect(&s, &TSessaoObd::cancelou, [this] {
            cancelou = true;
            fim = true;
        });
        QObject::connect(&s, &TSessaoObd::progresso, [this](TEtapaObd e) { etapas.append(e); });
    }
    // Has to come before each operation, or the wait would end at once on the previous outcome.
    // The adapter and the list of steps are kept.
    void zerar()
    {
        fim = limpou = cancelou = false;
        falha.reset();
        leitura.reset();
    }
    // Gives false when no outcome came in time, which the callers treat as a failed operation.
    bool esperarFim(int ms = 20000)
    {
        return esperar([this] { return fim; }, ms);
    }
    // An outcome alone is not enough: a cancelled opening also sets fim and has no fault, so the
    // session must be open as well.
    bool abrir(const QString &endereco, const QString &protocolo = {})
    {
        zerar();
        s.abrir(endereco, protocolo);
        return esperarFim() && !falha && s.aberta();
    }
    // A call the session refuses brings no signal, so this then waits out its time and gives
    // false.
    bool ler(bool percorrer = false)
    {
        zerar();
        s.ler(percorrer);
        return esperarFim() && leitura.has_value();
    }
    // Looks at limpou and not at leitura, because a reading by itself does not prove a clear.
    bool limpar()
    {
        zerar();
        s.limpar();
        return esperarFim() && limpou;
    }
    QString mensagem() const { return falha ? falha->mensagem : QStringLiteral("(sem falha)"); }
    // Needs a reading in leitura. The pointer goes into that reading and is void after zerar or
    // the next one; null means no module has that address.
    const TModuloObd *modulo(const QString &endereco) const
    {
        for (const TModuloObd &m : leitura->modulos)
            if (m.endereco == endereco)
                return &m;
        return nullptr;
    }

    TSessaoObd s;
    bool fim = false, limpou = false, cancelou = false;
    std::optional<TFalhaObd> falha;
    std::optional<TLeituraObd> leitura;
    TAdaptadorObd adaptador;
    QList<TEtapaObd> etapas;
};

// Whatever a case did, the link never sent a bare carriage return.
void conferirLinhas(Simulador &sim)
{
    // An ELM327 repeats its last command on a bare carriage return. After a clear that would clear
    // again without any 04 being seen, so cases end with this check.
    for (const QByteArray &l : sim.sim().recebidos())
        EXPECT_FALSE(l.trimmed().isEmpty()) << "a bare carriage return was sent";
}

// A protocol's number with the addresses under which the engine and the transmission answer on it.
struct Familia {
    const char *protocolo;
    const char *motor, *transmissao;
};

void PrintTo(const Familia &f, std::ostream *os)
{
    *os << "protocolo " << f.protocolo;
}

class FamiliasObd : public ::testing::TestWithParam<std::tuple<Via, Familia>>
{
};

TEST_P(FamiliasObd, ReadStatusCodesFreezeFrameAndVin)
{
    const auto [via, familia] = GetParam();
    QStringList linhas = CenarioBase;
    // Relies on the protocol being the first line of CenarioBase; moving it there would overwrite
    // another line here.
    linhas[0] = QStringLiteral("protocolo %1").arg(familia.protocolo);
    Simulador sim(via, linhas);
    Sessao s;
    ASSERT_TRUE(s.abrir(sim.endereco())) << s.mensagem().toStdString();
    EXPECT_EQ(s.adaptador.versao, "ELM327 v1.5");
    // A voltage that was not read becomes 0 and fails the comparison, where reading the empty
    // optional would be undefined.
    EXPECT_DOUBLE_EQ(s.adaptador.tensao.value_or(0), 12.6);
    // TCP has no line speed, so the session reports 0 there.
    EXPECT_EQ(s.adaptador.velocidade, via == Via::Pty ? 38400 : 0);
    ASSERT_TRUE(s.ler()) << s.mensagem().toStdString();
    const TLeituraObd &l = *s.leitura;
    EXPECT_EQ(l.adaptador.protocoloNumero, familia.protocolo);
    EXPECT_FALSE(l.adaptador.protocoloNome.isEmpty());
    ASSERT_EQ(l.modulos.size(), 2);
    const TModuloObd *motor = s.modulo(familia.motor);
    const TModuloObd *transmissao = s.modulo(familia.transmissao);
    ASSERT_TRUE(motor && transmissao);
    EXPECT_EQ(motor->nome, "Motor");
    EXPECT_EQ(transmissao->nome, "Transmissão");
    EXPECT_EQ(motor->armazenados, QStringList{"P0342"});
    EXPECT_EQ(motor->pendentes, (QStringList{"P0171", "P0300", "P0420"}));
    EXPECT_EQ(motor->permanentes, QStringList{"P0342"});
    EXPECT_EQ(transmissao->armazenados, QStringList{"P0700"});
    // Empty and read means the module answered that it has no codes; empty and not read would mean
    // it gave no usable answer.
    EXPECT_TRUE(transmissao->pendentes.isEmpty() && transmissao->pendentesLidos);
    ASSERT_TRUE(motor->status.has_value());
    EXPECT_TRUE(motor->status->luzAcesa);
    EXPECT_EQ(motor->status->quantidadeCodigos, 1);
    EXPECT_FALSE(motor->status->monitores.isEmpty());
    ASSERT_TRUE(motor->quadro.has_value());
    EXPECT_EQ(motor->quadro->codigo, "P0342");
    EXPECT_DOUBLE_EQ(motor->quadro->rotacao.value_or(0), 850);
    EXPECT_EQ(motor->quadro->velocidade.value_or(0), 12);
    EXPECT_EQ(motor->quadro->temperatura.value_or(0), 90);
    // Just the engine has a freeze frame in the scenario, so the transmission must not be given
    // the engine's.
    EXPECT_FALSE(transmissao->quadro.has_value());
    EXPECT_TRUE(motor->incompletos.isEmpty());
    EXPECT_TRUE(l.vin.valido) << l.vin.mensagem.toStdString();
    EXPECT_EQ(l.vin.texto, "9BWZZZ377VT004251");
    EXPECT_EQ(l.vin.fabricante, "9BW");
    EXPECT_EQ(l.vin.anosModelo, (QList<int>{1997, 2027}));
    EXPECT_TRUE(l.avisos.isEmpty()) << l.avisos.join('\n').toStdString();

    // The VIN is read once a session.
    ASSERT_TRUE(s.ler());
    // Two readings, one request: the second takes the VIN from the session.
    EXPECT_EQ(sim.vezes("0902"), 1);
    EXPECT_EQ(s.leitura->vin.texto, "9BWZZZ377VT004251");
    conferirLinhas(sim);
}

// Protocols 6 and 8 are CAN with 11-bit identifiers and 7 and 9 with 29-bit ones, where the last
// two digits are the module's: 18DAF110 is module 10 answering tester F1. Protocols 1 to 5 are not
// CAN, and the address is a single byte.
const Familia familias[] = {{"6", "7E8", "7E9"},
                            {"8", "7E8", "7E9"},
                            {"7", "18DAF110", "18DAF118"},
                            {"9", "18DAF110", "18DAF118"},
                            {"1", "10", "18"},
                            {"2", "10", "18"},
                            {"3", "10", "18"},
                            {"4", "10", "18"},
                            {"5", "10", "18"}};

// Two links by nine protocols make 18 cases.
INSTANTIATE_TEST_SUITE_P(Obd, FamiliasObd,
                         ::testing::Combine(::testing::Values(Via::Pty, Via::Tcp),
                                            ::testing::ValuesIn(familias)),
                         [](const auto &info) {
                             // The name may hold just letters, digits and underscores, as in
                             // Pty_protocolo6; two equal names would be refused.
                             return std::string(nomeVia(std::get<0>(info.param))) + "_protocolo" +
                                    std::get<1>(info.param).protocolo;
                         });

// ---- failures, each with its message ---------------------------------------------------------

struct CasoFalha {
    // Goes into the test's name, so it must be unique and without spaces.
    const char *nome;
    // Added to CenarioBase, not used in its place.
    QStringList linhas;
    bool naAbertura; // the failure comes while opening
    QString mensagem;
    // What the user is told to do about the fault; it is checked apart from the text, since
    // several messages share an action.
    TAcaoObd acao;
};

void PrintTo(const CasoFalha &c, std::ostream *os)
{
    *os << c.nome;
}

class FalhasObd : public ::testing::TestWithParam<CasoFalha>
{
};

TEST_P(FalhasObd, GiveTheirMessage)
{
    const CasoFalha &c = GetParam();
    Simulador sim(Via::Pty, CenarioBase + c.linhas);
    Sessao s;
    const bool abriu = s.abrir(sim.endereco());
    // A fault of the vehicle must not spoil the opening: the adapter opens well and the reading is
    // what fails.
    if (!c.naAbertura) {
        ASSERT_TRUE(abriu) << s.mensagem().toStdString();
        EXPECT_FALSE(s.ler());
    }
    ASSERT_TRUE(s.falha.has_value()) << c.nome;
    EXPECT_EQ(s.falha->mensagem, c.mensagem) << c.nome;
    EXPECT_EQ(int(s.falha->acao), int(c.acao)) << c.nome;
    conferirLinhas(sim);
}

// The number after the request is how many times the answer is given before the normal one
// returns. BUS BUSY and BUFFER FULL need 2, because the first is hidden by a retry. ERR94 and LV
// RESET fail with 1: they end the reading at once, or the next answer would have been good. NO
// DATA and CAN ERROR on 0100 become the vehicle not answering, because that is the request that
// looks for it.
INSTANTIATE_TEST_SUITE_P(
    Obd, FalhasObd,
    ::testing::Values(
        CasoFalha{"IgnitionOffCan",
                  {"ignicao desligada"},
                  false,
                  MensagemObd::VeiculoNaoRespondeu,
                  TAcaoObd::LigarIgnicao},
        CasoFalha{"IgnitionOffIso",
                  {"protocolo 3", "ignicao desligada"},
                  false,
                  MensagemObd::VeiculoNaoRespondeu,
                  TAcaoObd::LigarIgnicao},
        CasoFalha{"NoDataOnTheFirstRequest",
                  {"resposta 0100 sempre NO DATA"},
                  false,
                  MensagemObd::VeiculoNaoRespondeu,
                  TAcaoObd::LigarIgnicao},
        CasoFalha{"CanErrorOnTheFirstRequest",
                  {"resposta 0100 sempre CAN ERROR"},
                  false,
                  MensagemObd::VeiculoNaoRespondeu,
                  TAcaoObd::LigarIgnicao},
        CasoFalha{"NoPromptTwice",
                  {"resposta 03 sempre SEM-PROMPT"},
                  false,
                  MensagemObd::SemResposta,
                  TAcaoObd::TentarNovamente},
        CasoFalha{"SilenceTwice",
                  {"resposta 07 sempre SILENCIO"},
                  false,
                  MensagemObd::SemResposta,
                  TAcaoObd::TentarNovamente},
        CasoFalha{"Flood",
                  {"resposta 0902 sempre INUNDACAO"},
                  false,
                  MensagemObd::RespostaLonga,
                  TAcaoObd::TentarNovamente},
        CasoFalha{"BusBusyTwice",
                  {"resposta 0101 2 BUS BUSY"},
                  false,
                  QStringLiteral("Barramento do veículo ocupado (BUS BUSY)"),
                  TAcaoObd::TentarNovamente},
        CasoFalha{"BufferFullTwice",
                  {"resposta 03 2 BUFFER FULL"},
                  false,
                  QStringLiteral("O adaptador não deu conta dos dados do veículo (BUFFER FULL)"),
                  TAcaoObd::TentarNovamente},
        CasoFalha{"InternalError",
                  {"resposta 03 1 ERR94"},
                  false,
                  QStringLiteral("Erro interno do adaptador (ERR94)"),
                  TAcaoObd::TentarNovamente},
        CasoFalha{"LowVoltageReset",
                  {"resposta 07 1 LV RESET"},
                  false,
                  QStringLiteral(
                      "O adaptador reiniciou por tensão baixa (LV RESET): confira a bateria e o conector"),
                  TAcaoObd::ConferirBateria},
        CasoFalha{"IllegibleFirstAnswer",
                  {"resposta 0100 sempre \x7F\x01 garbage"},
                  false,
                  QStringLiteral("Resposta ilegível do veículo: \x7F\x01 garbage"),
                  TAcaoObd::TentarNovamente},
        CasoFalha{
            "ResetRefused", {"ausentes ATZ"}, true, MensagemObd::Incompativel, TAcaoObd::TrocarAdaptador},
        CasoFalha{
            "EchoOffRefused", {"ausentes ATE0"}, true, MensagemObd::Incompativel, TAcaoObd::TrocarAdaptador},
        CasoFalha{"HeadersOnRefused",
                  {"ausentes ATH1"},
                  true,
                  MensagemObd::Incompativel,
                  TAcaoObd::TrocarAdaptador},
        CasoFalha{"NoAnswerAtAnySpeed",
                  {"resposta KIRO sempre SILENCIO"},
                  true,
                  MensagemObd::SemResposta,
                  TAcaoObd::ConferirDispositivo}),
    [](const auto &info) { return std::string(info.param.nome); });

TEST(ObdSessao, PassingFaultsAndMissingPromptsAreRetriedOnce)
{
    // Each fault is given once, on a different request, so every request recovers by its own
    // retry.
    Simulador sim(Via::Pty, CenarioBase + QStringList{"resposta 03 1 SEM-PROMPT", "resposta 07 1 BUS BUSY",
                                                      "resposta 0A 1 STOPPED", "resposta 0101 1 SILENCIO",
                                                      "resposta 0902 1 INCOMPLETA"});
    Sessao s;
    ASSERT_TRUE(s.abrir(sim.endereco()));
    ASSERT_TRUE(s.ler()) << s.mensagem().toStdString();
    // The first request and one retry.
    for (const char *pedido : {"03", "07", "0A", "0101", "0902"})
        EXPECT_EQ(sim.vezes(pedido), 2) << pedido;
    const TModuloObd *motor = s.modulo("7E8");
    ASSERT_TRUE(motor);
    EXPECT_EQ(motor->armazenados, QStringList{"P0342"});
    EXPECT_EQ(motor->pendentes.size(), 3);
    EXPECT_TRUE(motor->status.has_value());
    EXPECT_TRUE(s.leitura->vin.valido);
    // One probe from the opening, one for the prompt missing after 03 and one for the silence
    // after 0101 make the three.
    EXPECT_GE(sim.vezes("KIRO"), 3) << "each missing prompt was resynchronised with the probe";
    conferirLinhas(sim);
}

// A throttled flood, as a serial line at 38400 bps brings it: far more than any answer comes
// before the time-out, and that is a flood, not a missing prompt to send the request again for.
TEST(ObdSessao, AFloodAtSerialSpeedIsCutOffAndNotSentAgain)
{
    Simulador sim(Via::Pty, CenarioBase + QStringList{"resposta 0902 sempre INUNDACAO", "inundacao 4000"});
    Sessao s;
    // Replaces the times set by the Sessao constructor, which has to happen before the opening.
    // The longer wait for the vehicle leaves a slow flood time to grow past the limit.
    TTemposObd tempos = TemposObdCurtos(3000);
    tempos.veiculo = 5000;
    s.s.definirTempos(tempos);
    ASSERT_TRUE(s.abrir(sim.endereco()));
    EXPECT_FALSE(s.ler());
    EXPECT_EQ(s.mensagem(), MensagemObd::RespostaLonga);
    // A missing prompt would have sent 0902 a second time; a flood must not.
    EXPECT_EQ(sim.vezes("0902"), 1);
    conferirLinhas(sim);
}

TEST(ObdSessao, ALaterReadingThatNoModuleAnswersIsTheVehicleNotAnswering)
{
    QStringList linhas = CenarioBase;
    // Request 0100 is left out, so it still answers and the opening of the protocol succeeds while
    // every reading request brings nothing.
    for (const char *pedido : {"0101", "03", "07", "0A", "020200", "0902"})
        linhas.append(QStringLiteral("resposta %1 sempre NO DATA").arg(QLatin1String(pedido)));
    Simulador sim(Via::Pty, linhas);
    Sessao s;
    ASSERT_TRUE(s.abrir(sim.endereco()));
    // The first reading found the modules by the protocol's request.
    ASSERT_TRUE(s.ler()) << s.mensagem().toStdString();
    EXPECT_EQ(s.leitura->modulos.size(), 2);
    // This time the protocol is already known and no module shows up, so the reading has nothing
    // to stand on and fails.
    ASSERT_FALSE(s.ler());
    ASSERT_TRUE(s.falha.has_value());
    EXPECT_EQ(s.mensagem(), MensagemObd::VeiculoNaoRespondeu);
    EXPECT_EQ(int(s.falha->acao), int(TAcaoObd::LigarIgnicao));
    // The adapter answered all along, so the link stays open and the user can try again after
    // switching on the ignition.
    EXPECT_TRUE(s.s.aberta());
}

TEST(ObdSessao, AVinWhoseFirstFrameWasLostIsAskedAgainAndNoted)
{
    // Frames 21 and 22 carry "ZZZ377V" and "T004251". The frame before them, with the length and
    // the start "9BW", never comes, so the pieces cannot make a VIN. The bar separates two lines
    // of the answer.
    Simulador sim(Via::Pty, CenarioBase + QStringList{"resposta 0902 sempre 7E8 21 5A 5A 5A 33 37 37 56|"
                                                      "7E8 22 54 30 30 34 32 35 31"});
    Sessao s;
    ASSERT_TRUE(s.abrir(sim.endereco()));
    ASSERT_TRUE(s.ler()) << s.mensagem().toStdString();
    EXPECT_EQ(sim.vezes("0902"), 2);
    // The 14 characters that did arrive must not be shown as a VIN, and the reading as a whole
    // still succeeds.
    EXPECT_FALSE(s.leitura->vin.valido);
    EXPECT_TRUE(s.leitura->avisos.contains("Resposta incompleta de Motor (7E8) para o VIN"))
        << s.leitura->avisos.join('\n').toStdString();
}

TEST(ObdSessao, AnIncompleteAnswerKeepsTheWholeCodesAndNamesTheModule)
{
    // The first frame has room for six bytes: 47, the count 03 and two codes of two bytes each.
    // P0420 would come in the next frame, the one that is missing.
    Simulador sim(Via::Pty, CenarioBase + QStringList{"resposta 07 sempre INCOMPLETA"});
    Sessao s;
    ASSERT_TRUE(s.abrir(sim.endereco()));
    ASSERT_TRUE(s.ler()) << s.mensagem().toStdString();
    // One retry, and then the session goes on with what it has.
    EXPECT_EQ(sim.vezes("07"), 2);
    const TModuloObd *motor = s.modulo("7E8");
    ASSERT_TRUE(motor);
    // The first frame held two of the three codes.
    EXPECT_EQ(motor->pendentes, (QStringList{"P0171", "P0300"}));
    // Names the part cut short, so a reader does not take two codes for the full list.
    EXPECT_EQ(motor->incompletos, QStringList{"pendentes"});
    // The transmission has no pending codes and answers in one frame, so it gives no warning.
    ASSERT_EQ(s.leitura->avisos.size(), 1);
    EXPECT_TRUE(s.leitura->avisos[0].contains("Motor (7E8)")) << s.leitura->avisos[0].toStdString();
}

TEST(ObdSessao, UnsupportedServicesAreHiddenAndRefusalsWarned)
{
    // The two "sem-" lines follow the transmission in the scenario and apply to it alone. The
    // answer 7F 07 22 is a refusal of service 07 with code 22, conditions not correct.
    Simulador sim(Via::Pty, CenarioBase + QStringList{"sem-permanentes", "sem-quadro",
                                                      "resposta 07 sempre 7E8 03 7F 07 22"});
    Sessao s;
    ASSERT_TRUE(s.abrir(sim.endereco()));
    ASSERT_TRUE(s.ler()) << s.mensagem().toStdString();
    const TModuloObd *transmissao = s.modulo("7E9");
    ASSERT_TRUE(transmissao);
    EXPECT_FALSE(transmissao->permanentesLidos);
    EXPECT_FALSE(transmissao->quadro.has_value());
    EXPECT_TRUE(s.modulo("7E8")->permanentesLidos);
    // A refused service counts as not read, just as an unsupported one; the difference is the
    // warning, which the refusal brings and the unsupported services do not.
    EXPECT_FALSE(s.modulo("7E8")->pendentesLidos);
    ASSERT_EQ(s.leitura->avisos.size(), 1) << s.leitura->avisos.join('\n').toStdString();
    EXPECT_TRUE(s.leitura->avisos[0].contains("condições")) << s.leitura->avisos[0].toStdString();
}

TEST(ObdSessao, CountAgainstCodesAndAMissingVin)
{
    QStringList linhas = CenarioBase;
    linhas.removeAll("vin 9BWZZZ377VT004251");
    // Applies to the last module of the scenario, the transmission: its status says 2 while its
    // list holds P0700 alone. The engine's count still agrees, so there is one warning.
    Simulador sim(Via::Pty, linhas + QStringList{"contagem 2"});
    Sessao s;
    ASSERT_TRUE(s.abrir(sim.endereco()));
    ASSERT_TRUE(s.ler());
    EXPECT_FALSE(s.leitura->vin.valido);
    // A vehicle without a VIN is not a fault: the reading succeeds and the message takes the VIN's
    // place.
    EXPECT_EQ(s.leitura->vin.mensagem, MensagemObd::VinIndisponivel);
    ASSERT_EQ(s.leitura->avisos.size(), 1);
    EXPECT_EQ(s.leitura->avisos[0], "Transmissão (7E9) conta 2 código(s) armazenado(s), mas foram lidos 1");
}

TEST(ObdSessao, AVinOfTheWrongLengthIsRefused)
{
    QStringList linhas = CenarioBase;
    // One character short, 16 in place of 17.
    linhas.replace(linhas.indexOf("vin 9BWZZZ377VT004251"), "vin 9BWZZZ377VT00425");
    Simulador sim(Via::Pty, linhas);
    Sessao s;
    ASSERT_TRUE(s.abrir(sim.endereco()));
    ASSERT_TRUE(s.ler());
    EXPECT_FALSE(s.leitura->vin.valido);
    EXPECT_TRUE(s.leitura->vin.mensagem.contains("16 caracteres")) << s.leitura->vin.mensagem.toStdString();
}

TEST(ObdSessao, ClonesLackingOptionalCommandsAndIgnoringHeadersStillRead)
{
    // ATRV reads the voltage and ATI the version. Without ATI the version still comes from the
    // banner that ATZ prints; without ATRV the voltage stays empty.
    Simulador sim(Via::Pty, CenarioBase + QStringList{"versao ELM327 v2.1", "ausentes ATL0 ATI ATRV",
                                                      "cabecalhos ignorados", "pedacos 3 0"});
    Sessao s;
    ASSERT_TRUE(s.abrir(sim.endereco())) << s.mensagem().toStdString();
    EXPECT_EQ(s.adaptador.versao, "ELM327 v2.1") << "a clone's banner is shown, not refused";
    EXPECT_FALSE(s.adaptador.tensao.has_value());
    ASSERT_TRUE(s.ler()) << s.mensagem().toStdString();
    // Without headers the modules cannot be told apart: one, with the codes of both.
    ASSERT_EQ(s.leitura->modulos.size(), 1);
    // The answers of both modules fall into one, and each code is kept once, in the order it came.
    EXPECT_EQ(s.leitura->modulos[0].armazenados, (QStringList{"P0342", "P0700"}));
    EXPECT_EQ(s.leitura->vin.texto, "9BWZZZ377VT004251");
}

TEST(ObdSessao, AnswersInSmallPiecesWithLatencyAreReassembled)
{
    // The pieces cut lines and even bytes' digits apart, so the session may not take what one read
    // brings for a whole line.
    Simulador sim(Via::Tcp, CenarioBase + QStringList{"pedacos 2 1", "latencia 2"});
    Sessao s;
    ASSERT_TRUE(s.abrir(sim.endereco()));
    ASSERT_TRUE(s.ler()) << s.mensagem().toStdString();
    // Three codes need eight bytes, more than one CAN frame holds, so this also puts frames
    // together.
    EXPECT_EQ(s.modulo("7E8")->pendentes.size(), 3);
    EXPECT_TRUE(s.leitura->vin.valido);
}

TEST(ObdSessao, BatteryWarnings)
{
    // The first value is a weak battery. The second is too low for a battery at all, and the
    // warning speaks of the connector. The message writes a decimal comma where the scenario has a
    // point.
    for (const auto &[tensao, trecho] :
         {std::pair{"10.4", "Bateria fraca (10,4 V)"}, std::pair{"0.1", "adaptador fora do conector"}}) {
        Simulador sim(Via::Pty, CenarioBase + QStringList{QStringLiteral("tensao %1").arg(tensao)});
        Sessao s;
        ASSERT_TRUE(s.abrir(sim.endereco()));
        // Exactly one warning, so the nearly absent voltage is not also reported as a weak
        // battery.
        ASSERT_EQ(s.adaptador.avisos.size(), 1) << tensao;
        EXPECT_TRUE(s.adaptador.avisos[0].contains(QString::fromUtf8(trecho)))
            << s.adaptador.avisos[0].toStdString();
    }
}

TEST(ObdSessao, EachProtocolIsTriedInTurnOnRequest)
{
    // The vehicle is on protocol 4 and the adapter's own search finds nothing, so a plain reading
    // fails and just the trial one by one can succeed.
    Simulador sim(Via::Pty, CenarioBase + QStringList{"protocolo 4", "busca falha"});
    Sessao s;
    ASSERT_TRUE(s.abrir(sim.endereco()));
    EXPECT_FALSE(s.ler());
    EXPECT_EQ(s.mensagem(), MensagemObd::VeiculoNaoRespondeu);
    ASSERT_TRUE(s.ler(true)) << s.mensagem().toStdString();
    EXPECT_EQ(s.leitura->adaptador.protocoloNumero, "4");
    EXPECT_EQ(s.modulo("10")->armazenados, QStringList{"P0342"});
    // Protocol 3 comes before 4 and was tried once; 5 comes after it and must not be.
    EXPECT_EQ(sim.vezes("ATSP3"), 1);
    EXPECT_EQ(sim.vezes("ATSP5"), 0) << "the search stops at the protocol that answers";
}

TEST(ObdSessao, TheProtocolOfLastTimeIsTriedFirst)
{
    Simulador sim(Via::Pty, CenarioBase + QStringList{"protocolo 7"});
    Sessao s;
    ASSERT_TRUE(s.abrir(sim.endereco(), "7"));
    // The protocol is handed to the adapter while opening, with the A that lets it search on if
    // the vehicle is another.
    EXPECT_EQ(sim.vezes("ATSPA7"), 1);
    ASSERT_TRUE(s.ler());
    EXPECT_EQ(s.leitura->adaptador.protocoloNumero, "7");
}

// ---- the clear ------------------------------------------------------------------------------

TEST(ObdLimpeza, ClearsOnceThenReadsAgain)
{
    Simulador sim(Via::Pty, CenarioBase);
    Sessao s;
    ASSERT_TRUE(s.abrir(sim.endereco()));
    ASSERT_TRUE(s.ler());
    EXPECT_EQ(sim.vezes("04"), 0) << "reading never clears";
    // The outcome of a clear carries a new reading, so what is checked below was asked of the
    // modules after the 04.
    ASSERT_TRUE(s.limpar()) << s.mensagem().toStdString();
    EXPECT_EQ(sim.vezes("04"), 1);
    for (const TModuloObd &m : s.leitura->modulos) {
        EXPECT_TRUE(m.armazenados.isEmpty() && m.pendentes.isEmpty() && m.permanentes.isEmpty())
            << m.endereco.toStdString();
        ASSERT_TRUE(m.status.has_value());
        EXPECT_FALSE(m.status->luzAcesa);
        EXPECT_FALSE(m.quadro.has_value());
    }
    EXPECT_TRUE(s.leitura->vin.valido) << "the VIN of the session is kept";
    // Two readings were made, before and after the clear, with a single request for the VIN.
    EXPECT_EQ(sim.vezes("0902"), 1);
    conferirLinhas(sim);
}

TEST(ObdLimpeza, ARefusedClearSaysWhatToDo)
{
    Simulador sim(Via::Pty, CenarioBase + QStringList{"limpeza recusada"});
    Sessao s;
    ASSERT_TRUE(s.abrir(sim.endereco()));
    ASSERT_TRUE(s.ler());
    EXPECT_FALSE(s.limpar());
    EXPECT_EQ(s.mensagem(), MensagemObd::LimpezaRecusada);
    EXPECT_EQ(int(s.falha->acao), int(TAcaoObd::DesligarMotor));
    // A refusal is an answer, and the clear is not tried again.
    EXPECT_EQ(sim.vezes("04"), 1);
}

TEST(ObdLimpeza, NeedsAReadingFirst)
{
    Simulador sim(Via::Pty, CenarioBase);
    Sessao s;
    ASSERT_TRUE(s.abrir(sim.endereco()));
    // The adapter is open and idle; the one thing missing is the reading, so the user has not seen
    // what would be lost.
    EXPECT_FALSE(s.limpar());
    EXPECT_EQ(sim.vezes("04"), 0);
}

// No retry, resynchronisation or resend ever sends the clear again.
TEST(ObdLimpeza, IsNeverSentAgain)
{
    // Most of these answers make a reading request go out a second time, as 03 does after
    // SEM-PROMPT. In the last one, module 7E8 confirms while 7E9 starts a longer answer that never
    // ends.
    for (const char *resposta : {"SEM-PROMPT", "SILENCIO", "BUS BUSY", "STOPPED", "CAN ERROR", "INUNDACAO",
                                 "ESPERA", "7E8 01 44|7E9 10 08 44"}) {
        Simulador sim(Via::Pty,
                      CenarioBase + QStringList{QStringLiteral("resposta 04 sempre %1").arg(resposta)});
        Sessao s;
        ASSERT_TRUE(s.abrir(sim.endereco()));
        ASSERT_TRUE(s.ler());
        // The result is not checked because it depends on the answer; the rule here is the number
        // of times 04 was sent.
        s.limpar();
        EXPECT_EQ(sim.vezes("04"), 1) << resposta;
        // The session goes on, and a reading after it sends no clear either.
        s.ler();
        EXPECT_EQ(sim.vezes("04"), 1) << resposta;
        conferirLinhas(sim);
    }
}

// ---- the link itself -------------------------------------------------------------------------

class EnlaceObd : public ::testing::TestWithParam<Via>
{
};

TEST_P(EnlaceObd, ALostLinkMidAnswerIsReportedAndCanBeOpenedAgain)
{
    QTemporaryDir dir;
    const QString atalho = dir.filePath("adaptador");
    // Held by pointer so that the pseudo-terminal can be replaced later under the same link name.
    // ESPERA leaves request 03 without an end, which keeps the session waiting for the cut.
    auto sim =
        std::make_unique<Simulador>(GetParam(), CenarioBase + QStringList{"resposta 03 1 ESPERA"}, atalho);
    Sessao s;
    ASSERT_TRUE(s.abrir(sim->endereco()));
    s.zerar();
    // Calls the session itself, since the helper's ler would not return until the outcome.
    s.s.ler();
    // Cutting before 03 has arrived would test a lost link between requests and not in the middle
    // of an answer.
    ASSERT_TRUE(esperar([&] { return sim->vezes("03") == 1; }));
    sim->desligar();
    ASSERT_TRUE(s.esperarFim());
    EXPECT_EQ(s.mensagem(), MensagemObd::Desconectado);
    EXPECT_EQ(int(s.falha->acao), int(TAcaoObd::Reconectar));
    // Unlike a vehicle that does not answer, a lost link closes the session, and it must be opened
    // again before any reading.
    EXPECT_FALSE(s.s.aberta());

    // Plugged in again (the TCP adapter is still there).
    if (GetParam() == Via::Pty)
        sim = std::make_unique<Simulador>(Via::Pty, CenarioBase, atalho);
    ASSERT_TRUE(s.abrir(sim->endereco())) << s.mensagem().toStdString();
    // On TCP the same simulator goes on; its ESPERA was for one request and is used up, so 03 is
    // answered now.
    ASSERT_TRUE(s.ler()) << s.mensagem().toStdString();
    EXPECT_EQ(s.modulo("7E8")->armazenados, QStringList{"P0342"});
}

TEST_P(EnlaceObd, TheLogHoldsEveryCommandAndAnswerWithTimes)
{
    Simulador sim(GetParam(), CenarioBase);
    Sessao s;
    ASSERT_TRUE(s.abrir(sim.endereco()));
    ASSERT_TRUE(s.ler());
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("troca.txt");
    QString erro;
    // The exchange is kept in memory while the session works and written out here, so the file
    // also holds the opening.
    ASSERT_TRUE(s.s.registro().gravar(arquivo, &erro)) << erro.toStdString();
    const QString texto = lerArquivoTexto(arquivo);
    // Commands begin with > and answers with <, carriage returns are written out, and the
    // adapter's prompt stays in the text. The line with # marks the step the commands belong to.
    for (const char *trecho :
         {"> ATZ\\r", "> 03\\r", "< 7E8 04 43 01 03 42", "\\r>", "# Lendo os códigos armazenados"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(trecho))) << trecho;
    EXPECT_TRUE(texto.startsWith("# KIRO: troca com o adaptador " + sim.endereco()));
    // The folder does not exist: the call gives false and fills in the error, and does not create
    // the folder.
    EXPECT_FALSE(s.s.registro().gravar(dir.filePath("nao/existe/troca.txt"), &erro));
    EXPECT_FALSE(erro.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Obd, EnlaceObd, ::testing::Values(Via::Pty, Via::Tcp),
                         [](const auto &info) { return std::string(nomeVia(info.param)); });

TEST(ObdEnlace, TheSpeedIsProbedInOrderWithAHarmlessProbe)
{
    // Silence at the first speed, 38400, sends the session on to the next, 9600. A pseudo-terminal
    // carries bytes at any speed, so the lost answer stands in for a wrong one.
    Simulador sim(Via::Pty, CenarioBase + QStringList{"resposta KIRO 1 SILENCIO"});
    Sessao s;
    ASSERT_TRUE(s.abrir(sim.endereco())) << s.mensagem().toStdString();
    EXPECT_EQ(s.adaptador.velocidade, 9600);
    // The probe goes before any real command, because at a wrong speed the adapter would receive
    // garbage.
    EXPECT_EQ(sim.sim().recebidos().first(), "KIRO");
}

// The lines the link sent before the first of the given one.
QList<QByteArray> antesDe(Simulador &sim, const QByteArray &linha)
{
    // When the line was never sent, indexOf gives -1 and mid returns the whole list, so a
    // comparison with the probes alone fails.
    const QList<QByteArray> &r = sim.sim().recebidos();
    return r.mid(0, r.indexOf(linha));
}

// A slow wire: a probe's answer still on its way when the next probe goes. The late answer is
// taken for the later probe; the later one's own answer, behind it, is no answer to anything else.
struct CasoFioLento {
    // Becomes the test's name.
    const char *nome;
    Via via;
    const char *atalho; // a name the device is given
    int sondas;         // probes before the reset: the speed is searched on a UART only
};

void PrintTo(const CasoFioLento &c, std::ostream *os)
{
    *os << c.nome;
}

class FioLento : public ::testing::TestWithParam<CasoFioLento>
{
};

TEST_P(FioLento, AProbesLateAnswerIsNotTakenForTheNextCommand)
{
    const CasoFioLento &c = GetParam();
    QTemporaryDir dir;
    // An empty name leaves the link out, and the device keeps its own name.
    const QString atalho = *c.atalho ? dir.filePath(QLatin1String(c.atalho)) : QString();
    // The delay is long enough for the session to give up on a probe whose answer is still coming.
    Simulador sim(c.via, CenarioBase + QStringList{"atraso 400"}, atalho);
    Sessao s;
    ASSERT_TRUE(s.abrir(sim.endereco())) << s.mensagem().toStdString();
    // A late answer to a probe taken for the banner of ATZ would show here as a wrong version.
    EXPECT_EQ(s.adaptador.versao, "ELM327 v1.5");
    // A list of that many probes: two for the serial line, where a second speed is tried, and one
    // for the others.
    EXPECT_EQ(antesDe(sim, "ATZ"), QList<QByteArray>(c.sondas, "KIRO"));
    EXPECT_EQ(sim.vezes("ATZ"), 1);
}

// The name rfcomm0 is what tells the session it has a Bluetooth link, on the same kind of
// pseudo-terminal as the first case.
INSTANTIATE_TEST_SUITE_P(Obd, FioLento,
                         ::testing::Values(CasoFioLento{"Serial", Via::Pty, "", 2},
                                           CasoFioLento{"Bluetooth", Via::Pty, "rfcomm0", 1},
                                           CasoFioLento{"Tcp", Via::Tcp, "", 1}),
                         [](const auto &info) { return std::string(info.param.nome); });

// The same on a resynchronisation: the first probe's answer is late, the second's comes behind it.
TEST(ObdEnlace, AResynchronisationWaitsOutTheProbesStillOnTheirWay)
{
    // The answers to KIRO are used in order: a prompt one for the opening, then the two late ones
    // for the resynchronisation that follows the silence after 03.
    Simulador sim(Via::Pty,
                  CenarioBase + QStringList{"resposta 03 1 SILENCIO", "resposta KIRO 1 ?",
                                            "resposta KIRO 1 ATRASO 1000", "resposta KIRO 1 ATRASO 600"});
    Sessao s;
    ASSERT_TRUE(s.abrir(sim.endereco()));
    ASSERT_TRUE(s.ler()) << s.mensagem().toStdString();
    EXPECT_EQ(sim.vezes("03"), 2);
    // One probe for the opening and two to resynchronise. A third would mean the late answers were
    // not waited for.
    EXPECT_EQ(sim.vezes("KIRO"), 3);
    const TModuloObd *motor = s.modulo("7E8");
    ASSERT_TRUE(motor);
    // One stray answer would shift the ones after it, and 03 would receive what was meant for a
    // probe. Right codes here and in the next request show that they are in step.
    EXPECT_EQ(motor->armazenados, QStringList{"P0342"});
    EXPECT_EQ(motor->pendentes.size(), 3);
    conferirLinhas(sim);
}

TEST(ObdEnlace, ABlankAddressIsRefusedOnceTheCallHasReturned)
{
    Simulador sim(Via::Pty, CenarioBase);
    Sessao s;
    ASSERT_TRUE(s.abrir(sim.endereco()));
    for (const char *endereco : {"", "  "}) {
        s.zerar();
        // Goes past the helper, which would wait and hide when the fault was reported.
        s.s.abrir(QLatin1String(endereco));
        // A caller can therefore set up its own state after the call without missing the signal or
        // being surprised by it.
        EXPECT_FALSE(s.fim) << "nothing is reported inside the call";
        ASSERT_TRUE(s.esperarFim());
        EXPECT_EQ(s.mensagem(), "Informe o dispositivo ou o endereço do adaptador");
        EXPECT_TRUE(s.s.aberta()) << "the adapter in use is left as it was";
    }
    // Proves the link left open still works, beyond what aberta says.
    ASSERT_TRUE(s.ler()) << s.mensagem().toStdString();
}

// A call while another operation runs is refused with no signal: the running one has one outcome.
TEST(ObdEnlace, ACallWhileBusyIsRefusedWithoutAnOutcome)
{
    Simulador sim(Via::Pty, CenarioBase);
    Sessao s;
    int falhas = 0;
    // A second listener beside the helper's own, to count faults that fim alone would merge into
    // one.
    QObject::connect(&s.s, &TSessaoObd::falhou, [&] { ++falhas; });
    s.zerar();
    s.s.abrir(sim.endereco());
    // These run before the event loop does, so the opening is certainly still under way.
    EXPECT_FALSE(s.s.ler());
    EXPECT_FALSE(s.s.limpar());
    EXPECT_FALSE(s.s.abrir(sim.endereco()));
    ASSERT_TRUE(s.esperarFim());
    EXPECT_TRUE(s.s.aberta()) << s.mensagem().toStdString();
    // Waits a little longer, since a fault from a refused call could arrive after the opening's
    // outcome.
    EXPECT_FALSE(esperar([&] { return falhas > 0; }, 200));
    // The second abrir must not reset the adapter under the first.
    EXPECT_EQ(sim.vezes("ATZ"), 1);
}

TEST(ObdEnlace, DevicesAbsentBusyOrRefusedAreNamed)
{
    Sessao s;
    EXPECT_FALSE(s.abrir("/dev/ttyKIRO-nao-existe"));
    EXPECT_TRUE(s.mensagem().startsWith("O dispositivo /dev/ttyKIRO-nao-existe não existe"))
        << s.mensagem().toStdString();
    EXPECT_EQ(int(s.falha->acao), int(TAcaoObd::ConferirDispositivo));
    // A Bluetooth device that is absent usually has not been bound, so the message names the
    // command for it.
    EXPECT_FALSE(s.abrir("/dev/rfcomm77"));
    EXPECT_TRUE(s.mensagem().contains("rfcomm bind")) << s.mensagem().toStdString();

    Simulador sim(Via::Pty, CenarioBase);
    Sessao primeira;
    // This session keeps the device for the rest of the test.
    ASSERT_TRUE(primeira.abrir(sim.endereco()));
    EXPECT_FALSE(s.abrir(sim.endereco()));
    EXPECT_EQ(s.mensagem(),
              QStringLiteral("O dispositivo %1 está em uso por outro programa").arg(sim.endereco()));

    // A port nothing listens on.
    quint16 porta = 0;
    {
        // The server goes away at the end of the block, which leaves a port number that was free a
        // moment ago and has no listener.
        Simulador tcp(Via::Tcp, CenarioBase);
        porta = quint16(tcp.endereco().section(':', 1).toUInt());
    }
    EXPECT_FALSE(s.abrir(QStringLiteral("127.0.0.1:%1").arg(porta)));
    EXPECT_EQ(s.mensagem(),
              QStringLiteral("O adaptador 127.0.0.1:%1 recusou a conexão: confira o endereço e a porta")
                  .arg(porta));
    // The refused attempts must not have loosened the hold of the first session.
    EXPECT_TRUE(s.abrir(sim.endereco()) == false) << "still busy";
}

TEST(ObdEnlace, APermissionRefusalNamesTheDialoutGroup)
{
    QTemporaryDir dir;
    const QString arquivo = gravarArquivo(dir.filePath("ttyUSB9"), {});
    // The last argument tells whether the user may open the file. The same system error means a
    // missing group when false and a device in use when true.
    const TFalhaObd negado = falhaAberturaSerial(arquivo, QSerialPort::PermissionError, {}, false);
    EXPECT_EQ(negado.mensagem,
              QStringLiteral("Sem permissão para abrir %1: o usuário precisa estar no grupo dialout "
                             "(sudo usermod -aG dialout $USER, depois saia e entre de novo na sessão)")
                  .arg(arquivo));
    EXPECT_EQ(int(negado.acao), int(TAcaoObd::EntrarGrupoDialout));
    // Allowed, yet refused: another program holds it.
    EXPECT_TRUE(
        falhaAberturaSerial(arquivo, QSerialPort::PermissionError, {}, true).mensagem.contains("em uso"));
}

TEST(ObdEnlace, NeitherABareCarriageReturnNorAClearIsMadeByTheChannel)
{
    // The channel has no device here, so the refusal has to come before any writing.
    TRegistroTroca registro;
    TCanalElm canal(registro);
    for (const char *vazio : {"", " ", "\t"})
        EXPECT_THROW(canal.enviar({vazio, TTipoComando::Configuracao}), std::logic_error) << vazio;
    // The refusal also comes before the log, which must not show a command that was never sent.
    EXPECT_TRUE(registro.entradas().isEmpty());
    // The adapter ignores blanks, so "0 4" clears just as 04 does and has to be recognised.
    for (const char *limpeza : {"04", " 04", "0 4", "04\t"})
        EXPECT_TRUE(ehLimpeza(limpeza)) << limpeza;
    // 0104 ends in the same digits but asks for a current value, and ATSP4 is a setting; searching
    // for a 4 or for the ending would take them for clears.
    for (const char *outro : {"ATSP4", "0104", "40", "ATZ", "0A"})
        EXPECT_FALSE(ehLimpeza(outro)) << outro;
}

TEST(ObdEnlace, AddressesOfTcpAdapters)
{
    QString host;
    quint16 porta = 0;
    EXPECT_TRUE(enderecoTcp("192.168.0.10:35000", host, porta));
    EXPECT_EQ(host, "192.168.0.10");
    EXPECT_EQ(porta, 35000);
    // The brackets keep the address's own colons apart from the one before the port, and are left
    // out of the host.
    EXPECT_TRUE(enderecoTcp("[::1]:35000", host, porta));
    EXPECT_EQ(host, "::1");
    // A device path, a missing port, port 0, one above 65535, a missing host, an IPv6 address
    // without brackets and a port that is no number.
    for (const char *ruim :
         {"/dev/ttyUSB0", "192.168.0.10", "host:0", "host:70000", ":35000", "::1:35000", "host:x"})
        EXPECT_FALSE(enderecoTcp(QLatin1String(ruim), host, porta)) << ruim;
}

// ---- cancel at every step -------------------------------------------------------------------

} // namespace

// Outside the unnamed namespace because gtest finds PrintTo through the namespace of the enum, and
// would not look into the unnamed one.
void PrintTo(TEtapaObd e, std::ostream *os)
{
    *os << textoEtapa(e).toStdString();
}

namespace
{
class CancelamentoObd : public ::testing::TestWithParam<TEtapaObd>
{
};

TEST_P(CancelamentoObd, StopsTheStepAndLeavesTheLinkUsable)
{
    const TEtapaObd alvo = GetParam();
    // Cancelling one of these steps closes the link, since it was not ready yet; later steps leave
    // it open.
    const bool abrindo = alvo == TEtapaObd::AbrindoDispositivo || alvo == TEtapaObd::ProcurandoVelocidade ||
                         alvo == TEtapaObd::IniciandoAdaptador;
    // The search never ends by itself; every other answer takes a moment.
    QStringList linhas = CenarioBase + QStringList{"latencia 30"};
    if (alvo == TEtapaObd::ProcurandoProtocolo)
        linhas.append("resposta 0100 1 ESPERA");
    Simulador sim(Via::Pty, linhas);
    Sessao s;
    // Limits the cancel to the first time the step is reached, because the reading at the end
    // passes through it again. It also proves that the step was reached at all.
    bool pedido = false;
    QObject::connect(&s.s, &TSessaoObd::progresso, [&](TEtapaObd e) {
        if (e == alvo && !pedido) {
            pedido = true;
            // In the middle of the step's request, and once right inside the handler.
            if (alvo == TEtapaObd::LendoVin)
                s.s.cancelar();
            else
                QTimer::singleShot(alvo == TEtapaObd::ProcurandoProtocolo ? 100 : 5, [&] { s.s.cancelar(); });
        }
    });
    s.zerar();
    s.s.abrir(sim.endereco());
    ASSERT_TRUE(s.esperarFim());
    // The later steps belong to a reading, so the opening has to end well first.
    if (!abrindo) {
        ASSERT_TRUE(s.s.aberta()) << s.mensagem().toStdString();
        s.zerar();
        s.s.ler();
        ASSERT_TRUE(s.esperarFim());
    }
    ASSERT_TRUE(pedido);
    EXPECT_TRUE(s.cancelou) << s.mensagem().toStdString();
    EXPECT_FALSE(s.s.ocupada());
    // Closed if the opening was cancelled, open if the reading was.
    EXPECT_EQ(s.s.aberta(), !abrindo);
    // Nothing more comes of the cancelled step.
    s.zerar();
    // An answer that arrives after the cancel must not turn into a second outcome.
    EXPECT_FALSE(esperar([&] { return s.fim; }, 300));
    if (abrindo) {
        ASSERT_TRUE(s.abrir(sim.endereco())) << s.mensagem().toStdString();
    }
    // The answer of the cancelled request may still be on its way, and this reading must not take
    // it for one of its own.
    ASSERT_TRUE(s.ler()) << s.mensagem().toStdString();
    EXPECT_EQ(s.modulo("7E8")->armazenados, QStringList{"P0342"});
    conferirLinhas(sim);
}

// Ten steps, each named by its number in the enum, because the text of a step has spaces and
// accents that a test name cannot have.
INSTANTIATE_TEST_SUITE_P(Obd, CancelamentoObd,
                         ::testing::Values(TEtapaObd::AbrindoDispositivo, TEtapaObd::ProcurandoVelocidade,
                                           TEtapaObd::IniciandoAdaptador, TEtapaObd::ProcurandoProtocolo,
                                           TEtapaObd::LendoStatus, TEtapaObd::LendoArmazenados,
                                           TEtapaObd::LendoPendentes, TEtapaObd::LendoPermanentes,
                                           TEtapaObd::LendoQuadro, TEtapaObd::LendoVin),
                         [](const auto &info) { return std::to_string(int(info.param)); });
} // namespace
