// The screens' link to the vehicle against the simulated adapter on a pseudo-terminal: the adapter
// chosen, the reading kept, the clear sent once, the failures told, the exchange saved. Short
// time-outs keep it quick.
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "support/Erros.h"
#include "support/Globais.h"
#include "support/IniArquivo.h"
#include "tests/TemposObdTeste.h"
#include "tests/TestSupport.h"
#include "tools/obd-sim/ServidorSim.h"
#include "viewers/LeituraVeiculo.h"

namespace
{
// The user's folders in a temporary place, for the run of a test.
class PastasUsuario
{
public:
    PastasUsuario()
    {
        FConfig = qgetenv("XDG_CONFIG_HOME");
        FEstado = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
        qputenv("XDG_STATE_HOME", QFile::encodeName(dir.filePath("estado")));
    }
    ~PastasUsuario()
    {
        qputenv("XDG_CONFIG_HOME", FConfig);
        qputenv("XDG_STATE_HOME", FEstado);
    }
    QString estado() const { return dir.filePath("estado"); }
    QTemporaryDir dir;

private:
    QByteArray FConfig, FEstado;
};

class Simulador
{
public:
    explicit Simulador(const QStringList &extras = {})
    {
        servidor = std::make_unique<TServidorPty>(lerCenario(extras, cenarioPadrao()));
        QString erro;
        EXPECT_TRUE(servidor->iniciar(&erro)) << erro.toStdString();
    }
    int vezes(const QByteArray &linha) const
    {
        int n = 0;
        for (const QByteArray &l : servidor->simulador().recebidos())
            n += l.trimmed() == linha;
        return n;
    }
    std::unique_ptr<TServidorPty> servidor;
};

// The owner and how its last operation ended.
struct Leitura {
    Leitura()
    {
        l.DefinirTempos(TemposObdCurtos());
        QObject::connect(&l, &TLeituraVeiculo::concluiu,
                         [this](TOperacaoLeitura op) { fim(op, "concluiu"); });
        QObject::connect(&l, &TLeituraVeiculo::falhou, [this](const TFalhaObd &f, TOperacaoLeitura op) {
            falha = f;
            fim(op, "falhou");
        });
        QObject::connect(&l, &TLeituraVeiculo::cancelou,
                         [this](TOperacaoLeitura op) { fim(op, "cancelou"); });
        QObject::connect(&l, &TLeituraVeiculo::etapa, [this](TEtapaObd) { ++etapas; });
    }
    void fim(TOperacaoLeitura op, const char *como)
    {
        operacao = op;
        resultado = QString::fromLatin1(como);
        ++fins;
    }
    // Runs the operation to its end; how it ended.
    QString executar(const std::function<void()> &operacao)
    {
        resultado.clear();
        falha.reset();
        const int antes = fins;
        operacao();
        EXPECT_TRUE(esperar([&] { return fins > antes; }, 20000));
        EXPECT_FALSE(l.Ocupada());
        return resultado;
    }
    QStringList codigos() const
    {
        QStringList c;
        for (const TModuloObd &m : l.Ultima()->leitura.modulos)
            c << m.armazenados;
        return c;
    }
    TLeituraVeiculo l;
    QString resultado;
    std::optional<TFalhaObd> falha;
    std::optional<TOperacaoLeitura> operacao;
    int fins = 0, etapas = 0;
};
} // namespace

TEST(LeituraVeiculo, TheAdapterChosenOnScreenGoesBeforeTheStartsAndIsRemembered)
{
    PastasUsuario pastas;
    {
        TLeituraVeiculo l;
        EXPECT_EQ(l.Adaptador(), "");
        EXPECT_TRUE(TLeituraVeiculo::ArquivoPreferencias().startsWith(pastas.dir.filePath("config")));
        l.DefinirAdaptadorDaExecucao(" /dev/ttyUSB0 ");
        EXPECT_EQ(l.Adaptador(), "/dev/ttyUSB0");
        EXPECT_EQ(l.EscolherAdaptador("192.168.0.10:35000"), "");
        EXPECT_EQ(l.Adaptador(), "192.168.0.10:35000");
    }
    // The next run finds the choice in the user's settings; a start that names one uses that one.
    TLeituraVeiculo proxima;
    EXPECT_EQ(proxima.Adaptador(), "192.168.0.10:35000");
    EXPECT_EQ(TNewIniFile(TLeituraVeiculo::ArquivoPreferencias()).ReadString("leitura", "adaptador"),
              "192.168.0.10:35000");
    proxima.DefinirAdaptadorDaExecucao("/dev/rfcomm0");
    EXPECT_EQ(proxima.Adaptador(), "/dev/rfcomm0");
    // Settings that cannot be written: the choice holds for the run, and the reason is told.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(gravarArquivo(pastas.dir.filePath("bloqueio"), "x")));
    TLeituraVeiculo semPasta;
    EXPECT_FALSE(semPasta.EscolherAdaptador("/dev/ttyACM0").isEmpty());
    EXPECT_EQ(semPasta.Adaptador(), "/dev/ttyACM0");
    // A user with no home: nothing is written anywhere, and each of them says so.
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_STATE_HOME");
    const QByteArray home = qgetenv("HOME");
    qunsetenv("HOME");
    TLeituraVeiculo semHome;
    EXPECT_EQ(semHome.EscolherAdaptador("/dev/ttyACM1"), MensagemSemPastaUsuario("a escolha do adaptador"));
    EXPECT_EQ(semHome.Adaptador(), "/dev/ttyACM1");
    try {
        semHome.GravarRegistro();
        ADD_FAILURE() << "the exchange log was written without a folder";
    } catch (const ErroKiro &e) {
        EXPECT_EQ(e.mensagem(), MensagemSemPastaUsuario("o registro da troca"));
    }
    qputenv("HOME", home);
}

TEST(LeituraVeiculo, AReadingIsKeptAndAClearIsSentOnceThenReadAgain)
{
    PastasUsuario pastas;
    Simulador sim;
    {
        Leitura r;
        r.l.DefinirAdaptadorDaExecucao(sim.servidor->dispositivo());
        ASSERT_EQ(r.executar([&] { r.l.Ler(); }), "concluiu");
        EXPECT_EQ(r.operacao, TOperacaoLeitura::Ler);
        EXPECT_GT(r.etapas, 5);
        ASSERT_TRUE(r.l.Ultima());
        EXPECT_FALSE(r.l.Ultima()->aposLimpeza);
        EXPECT_EQ(r.codigos(), (QStringList{"P0342", "P0700"}));
        EXPECT_EQ(r.l.Ultima()->leitura.vin.texto, "9BWZZZ377VT004251");
        // The protocol found is tried first next time, as kiro-obd does.
        EXPECT_TRUE(lerArquivoTexto(pastas.estado() + "/kiro/obd.ini").contains("=6"));

        ASSERT_EQ(r.executar([&] { r.l.Limpar(); }), "concluiu");
        EXPECT_EQ(r.operacao, TOperacaoLeitura::Limpar);
        EXPECT_TRUE(r.l.Ultima()->aposLimpeza);
        EXPECT_TRUE(r.codigos().isEmpty());
        EXPECT_EQ(sim.vezes("04"), 1);

        // The exchange for support, in the state folder, named by date.
        const QString registro = r.l.GravarRegistro();
        EXPECT_TRUE(registro.startsWith(pastas.estado() + "/kiro/obd/troca-")) << registro.toStdString();
        EXPECT_TRUE(registro.endsWith(".log"));
        EXPECT_TRUE(lerArquivoTexto(registro).contains("> 04"));
    }
    // A link not open with the reading on screen may be on another vehicle: a clear asked then
    // only reads, and the next clear, over the link now open, clears once.
    Leitura outra;
    outra.l.DefinirAdaptadorDaExecucao(sim.servidor->dispositivo());
    EXPECT_FALSE(outra.l.LimpariaJa());
    ASSERT_EQ(outra.executar([&] { outra.l.Limpar(); }), "concluiu");
    EXPECT_EQ(outra.operacao, TOperacaoLeitura::Ler);
    EXPECT_FALSE(outra.l.Ultima()->aposLimpeza);
    EXPECT_EQ(sim.vezes("04"), 1);
    EXPECT_TRUE(outra.l.LimpariaJa());
    ASSERT_EQ(outra.executar([&] { outra.l.Limpar(); }), "concluiu");
    EXPECT_EQ(outra.operacao, TOperacaoLeitura::Limpar);
    EXPECT_TRUE(outra.l.Ultima()->aposLimpeza);
    EXPECT_EQ(sim.vezes("04"), 2);
}

TEST(LeituraVeiculo, EachFailureIsToldWithWhatToDoAndKeepsTheLastReading)
{
    PastasUsuario pastas;
    struct Caso {
        const char *oQue;
        QStringList cenario;
        bool limpar;
        TAcaoObd acao;
    } casos[] = {
        {"ignition off", {"ignicao desligada"}, false, TAcaoObd::LigarIgnicao},
        {"clear refused", {"limpeza recusada"}, true, TAcaoObd::DesligarMotor},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.oQue);
        Simulador sim(c.cenario);
        Leitura r;
        r.l.DefinirAdaptadorDaExecucao(sim.servidor->dispositivo());
        if (c.limpar) {
            ASSERT_EQ(r.executar([&] { r.l.Ler(); }), "concluiu");
        }
        EXPECT_EQ(r.executar([&] { c.limpar ? r.l.Limpar() : r.l.Ler(); }), "falhou");
        ASSERT_TRUE(r.falha);
        EXPECT_EQ(r.falha->acao, c.acao) << r.falha->mensagem.toStdString();
        EXPECT_EQ(r.operacao, c.limpar ? TOperacaoLeitura::Limpar : TOperacaoLeitura::Ler);
        EXPECT_EQ(r.l.Ultima().has_value(), c.limpar); // the reading before stays
        if (c.limpar) {
            EXPECT_EQ(r.codigos(), (QStringList{"P0342", "P0700"}));
        }
    }
}

TEST(LeituraVeiculo, AnAdapterThatGoesIsNoFailureUntilItIsAskedForAgain)
{
    PastasUsuario pastas;
    auto sim = std::make_unique<Simulador>();
    Leitura r;
    const QString dispositivo = sim->servidor->dispositivo();
    r.l.DefinirAdaptadorDaExecucao(dispositivo);
    ASSERT_EQ(r.executar([&] { r.l.Ler(); }), "concluiu");
    // Unplugged after its reading: nothing to tell.
    sim->servidor->desligar();
    sim.reset();
    esperar([] { return false; }, 300);
    EXPECT_EQ(r.fins, 1);
    // Read again: the device is gone, and the user is told to check it.
    EXPECT_EQ(r.executar([&] { r.l.Ler(); }), "falhou");
    ASSERT_TRUE(r.falha);
    EXPECT_EQ(r.falha->acao, TAcaoObd::ConferirDispositivo) << r.falha->mensagem.toStdString();
    EXPECT_TRUE(r.l.Ultima().has_value());
    // No adapter at all: the same advice.
    Leitura nenhum;
    EXPECT_EQ(nenhum.executar([&] { nenhum.l.Ler(); }), "falhou");
    EXPECT_EQ(nenhum.falha->acao, TAcaoObd::ConferirDispositivo);
}

TEST(LeituraVeiculo, ACancelStopsAtAnyStepAndKeepsTheLastReading)
{
    PastasUsuario pastas;
    Simulador sim({"latencia 200"});
    Leitura r;
    r.l.DefinirTempos([] {
        TTemposObd t = TemposObdCurtos();
        t.sonda = 800;
        return t;
    }());
    r.l.DefinirAdaptadorDaExecucao(sim.servidor->dispositivo());
    QObject::connect(&r.l, &TLeituraVeiculo::etapa, &r.l, [&](TEtapaObd e) {
        if (e == TEtapaObd::LendoPendentes)
            r.l.Cancelar();
    });
    EXPECT_EQ(r.executar([&] { r.l.Ler(); }), "cancelou");
    EXPECT_EQ(r.operacao, TOperacaoLeitura::Ler);
    EXPECT_FALSE(r.l.Ultima().has_value());
    EXPECT_EQ(sim.vezes("04"), 0);
}
