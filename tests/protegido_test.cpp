/*
 * Checks the boundary that keeps exceptions of handlers from reaching Qt. Protegido wraps a member
 * function for connect, Proteger runs a callable directly, and both turn an exception into a
 * message passed to TratadorErros. The tests collect those messages with MensagensGuardadas, which
 * has to exist before the error occurs.
 */
#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "support/Erros.h"
#include "support/Protegido.h"
#include "support/TratadorErros.h"

namespace
{
// Serves as receiver and as context object of the connections. It needs no Q_OBJECT because the
// wrapped functions are connected as callables, not as declared slots.
class Alvo : public QObject
{
public:
    int recebido = -1;
    void semArgumentos() { throw ErroArquivo("sem imagem"); }
    void comIndice(int k)
    {
        // Stored before the throw, so a test can see that the argument arrived even in a call that
        // fails, as with 2.
        recebido = k;
        if (k > 1)
            throw std::runtime_error("índice alto");
    }
};
} // namespace

TEST(Protegido, ErrorsOfAConnectedHandlerStopAtTheBoundaryAndAreShown)
{
    TratadorErros::MensagensGuardadas erros;
    QPushButton botao;
    Alvo alvo;
    int depois = 0;
    QObject::connect(&botao, &QPushButton::clicked, &alvo, Protegido(&alvo, &Alvo::semArgumentos));
    // Connected second on purpose: Qt calls slots in the order of connection, so the counter rises
    // only if the error of the first was stopped.
    QObject::connect(&botao, &QPushButton::clicked, &alvo, [&] { ++depois; });
    EXPECT_NO_THROW(botao.click());
    EXPECT_EQ(depois, 1); // the slots after the failed one still run
    EXPECT_EQ(erros.mensagens(), QStringList{"sem imagem"});
}

TEST(Protegido, HandlerGetsTheSignalsArgumentsItTakes)
{
    TratadorErros::MensagensGuardadas erros;
    QComboBox lista;
    Alvo alvo;
    QObject::connect(&lista, &QComboBox::activated, &alvo, Protegido(&alvo, &Alvo::comIndice));
    emit lista.activated(1);
    EXPECT_EQ(alvo.recebido, 1);
    EXPECT_NO_THROW(emit lista.activated(2));
    EXPECT_EQ(alvo.recebido, 2);
    EXPECT_EQ(erros.mensagens(), QStringList{"índice alto"});
}

TEST(Protegido, EveryKindOfErrorIsShownWithItsMessage)
{
    struct Caso {
        const char *nome;
        // Throws one kind of exception per case. The last is an int, which carries no text, so a
        // fixed message stands in for it.
        std::function<void()> lancar;
        QString mensagem;
    };
    const Caso casos[] = {
        {"program error", [] { throw ErroBanco("no such table: FALHAS"); }, "no such table: FALHAS"},
        {"standard error", [] { throw std::out_of_range("fora"); }, "fora"},
        {"anything else", [] { throw 42; }, "Erro desconhecido"},
    };
    for (const Caso &c : casos) {
        // A new collector per case, so each list holds just that case's message.
        TratadorErros::MensagensGuardadas erros;
        EXPECT_FALSE(Proteger(c.lancar)) << c.nome;
        EXPECT_EQ(erros.mensagens(), QStringList{c.mensagem}) << c.nome;
    }
}

TEST(Protegido, EventOverrideGetsItsAnswerOrTheFallback)
{
    TratadorErros::MensagensGuardadas erros;
    // The fallback differs from the function's own answer, which shows that true comes from the
    // function; in the next line the fallback replaces the answer that never came.
    EXPECT_TRUE(Proteger(false, [] { return true; }));
    EXPECT_FALSE(Proteger(false, []() -> bool { throw ErroKiro("filtro"); }));
    EXPECT_EQ(erros.mensagens(), QStringList{"filtro"});
}

TEST(TrocaExibidor, PreviousWayComesBackOnEveryWayOut)
{
    QStringList fora;
    TratadorErros::TrocaExibidor externo([&](const QString &m) { fora << m; });
    try {
        // Nested inside the outer exhibitor and destroyed while the exception unwinds the block.
        // "dentro" stays in the inner collector, and the next message reaches the outer one again.
        TratadorErros::MensagensGuardadas dentro;
        TratadorErros::Mostrar("dentro");
        EXPECT_EQ(dentro.mensagens(), QStringList{"dentro"});
        throw std::runtime_error("saída por erro");
    } catch (const std::runtime_error &) {
    }
    TratadorErros::Mostrar("fora");
    EXPECT_EQ(fora, QStringList{"fora"});
}
