/*
 * Starts the whole program on incomplete databases. One missing table costs only the option that
 * reads it, with a single message, while a file with none of the expected tables stops the start
 * before the window is shown. Ordinary errors are collected by MensagensGuardadas and the fatal
 * one by a replaced handler that writes to gFalhaFatal.
 */
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

#include "app/ServicosInicio.h"
#include "app/TfrmPrincipal.h"
#include "data/TvBdDiag.h"
#include "support/Globais.h"
#include "support/TratadorErros.h"
#include "tests/ArranqueTeste.h"

namespace
{
QString gFalhaFatal;

QPushButton *botao(const char *nome)
{
    return JanelaPrincipal()->findChild<QPushButton *>(nome);
}

// A tap as the event loop delivers it, so an error travels to the one handler.
void tocar(const char *nome)
{
    QMetaObject::invokeMethod(botao(nome), "click", Qt::QueuedConnection);
    // Delivers the queued click before returning, so the caller can check its effect on the next
    // line.
    QApplication::processEvents();
}
} // namespace

TEST(BancoIncompleto, AnOptionWhoseTableIsMissingSaysSoOnceAndTheOthersKeepWorking)
{
    InstalacaoTeste inst("INSERT INTO assoc_empresa_montadora VALUES (0, '1');"
                         "INSERT INTO MONTADORAS VALUES (1, 'Aurora', 'S', 'N');"
                         "DROP TABLE MODELOS;");
    // Declared outside the block, so it outlives the window and the context.
    TratadorErros::MensagensGuardadas erros;
    {
        ArranqueTeste a(inst);
        ASSERT_TRUE(JanelaPrincipal()->Mostrado());
        auto *lista = JanelaPrincipal()->findChild<QComboBox *>("scbSelecao");
        tocar("smbMontadora");
        // One row in MONTADORAS gives three entries; activating the last, index 2, enables
        // smbModelo.
        ASSERT_EQ(lista->count(), 3);
        lista->hidePopup();
        emit lista->activated(2);
        ASSERT_TRUE(botao("smbModelo")->isEnabled());

        tocar("smbModelo");
        EXPECT_EQ(erros.mensagens(), QStringList{"A tabela MODELOS não existe no banco de dados."});

        // The automakers still list, with no further message.
        tocar("smbMontadora");
        EXPECT_EQ(lista->count(), 3);
        EXPECT_EQ(erros.mensagens().size(), 1);
        lista->hidePopup();
    }
}

TEST(BancoIncompleto, AnEmptyOrForeignDatabaseStopsTheStart)
{
    const struct {
        const char *oQue;
        std::function<void(const InstalacaoTeste &)> preparar;
    } casos[] = {
        {"zero bytes", [](const InstalacaoTeste &i) { QFile(i.banco()).resize(0); }},
        {"another program's database",
         [](const InstalacaoTeste &i) {
             // The old file has to go first: executar then creates a new one at the same path,
             // without the schema.
             QFile::remove(i.banco());
             i.executar("CREATE TABLE clientes (id INTEGER);");
         }},
    };
    const ServicosInicio::TrocaFalhaFatal troca([](const QString &t) { gFalhaFatal = t; });
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.oQue);
        // Cleared for each case, so the first case's message cannot satisfy the second's checks.
        gFalhaFatal.clear();
        InstalacaoTeste inst;
        caso.preparar(inst);
        {
            ArranqueTeste a(inst);
            // The window object exists even when the start is stopped, so it can be asked whether
            // it was shown.
            EXPECT_FALSE(JanelaPrincipal()->Mostrado());
        }
        EXPECT_TRUE(gFalhaFatal.startsWith("Atenção, instale o Vardex 3. Database não encontrado! "))
            << gFalhaFatal.toStdString();
        EXPECT_TRUE(gFalhaFatal.contains("nenhuma das tabelas do banco de referência"))
            << gFalhaFatal.toStdString();
    }
}
