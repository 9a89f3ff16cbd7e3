// The whole road on a real X server with the real player: vehicle, "Falhas", search, "Detalhar",
// and the diagram reporting the variables it was given; and what that road leaves behind.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMap>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

#include "app/TfrmPrincipal.h"
#include "player/ModuloPlayer.h"
#include "player/TSwfPlayer.h"
#include "tests/ArranqueTeste.h"
#include "tests/PalcoPlayer.h"
#include "tools/swf/ConteudoSwf.h"
#include "viewers/TfrmEsquemaDesc.h"
#include "viewers/TfrmListas.h"

namespace
{
const char *const Dados = R"SQL(
INSERT INTO assoc_empresa_montadora VALUES (0, '10');
INSERT INTO MONTADORAS VALUES (10, 'Aurora', 'S', 'N');
INSERT INTO MODELOS VALUES (10, 101, 'Brisa', 'S', 'N');
INSERT INTO SISTEMAS VALUES (1, 'INJEÇÃO', 'S', 'N', 'G');
INSERT INTO ASSOCIACAO_MODELO_GRUPOS (CODIGO_MODELO, CODIGO_SISTEMA, ano_de, ano_ate, ID_CARACTERISTICA,
  ID_GRUPO_COMPONENTES, id_grupo_ee, id_grupo_info_falhas, CODIGO_GRUPO_FALHAS, USA_FALHAS_GENERICAS,
  ID_GRUPO_SINTOMAS, id_grupo_terminais_sinais, ID_GRUPO_VERIFICACOES)
  VALUES (101, 1, '1997', '--', 0, 0, 0, 24, 21, 0, 0, 0, 0);
INSERT INTO falhas VALUES (21, 300, 'P0300'), (21, 100, 'P0100'), (21, 400, 'P0400');
INSERT INTO traducao_falhas VALUES (21, 300, 1, 'Falha de ignição'), (21, 100, 1, 'Sensor de massa de ar'),
  (21, 400, 1, 'Bobina lenta');
INSERT INTO INFO_FALHAS VALUES (24, 300, 'Verifique as velas', 'IGNICAO.SWF'), (24, 100, 'Sem diagrama', ''),
  (24, 400, 'Demora a desenhar', 'ocupado.swf');
)SQL";

QStringList linhas(const QStringList &mensagens)
{
    QString tudo = mensagens.join('\n');
    tudo.replace('\r', '\n');
    return tudo.split('\n', Qt::SkipEmptyParts);
}

QPushButton *controle(const char *nome)
{
    return JanelaPrincipal()->findChild<QPushButton *>(nome);
}

// Every widget, and every object below the application or a window. Qt's desktop widget is left
// out: Qt makes it once, the first time a window comes over a text box under the resting pointer,
// which on a virtual X server may be any trip, and keeps it to the end.
QSet<QObject *> objetosDoPrograma()
{
    QSet<QObject *> todos;
    for (QWidget *w : QApplication::allWidgets()) {
        if (w->windowType() == Qt::Desktop)
            continue;
        todos.insert(w);
        for (QObject *o : w->findChildren<QObject *>())
            todos.insert(o);
    }
    for (QObject *o : qApp->findChildren<QObject *>())
        todos.insert(o);
    return todos;
}

// The live objects of the program by class. The web engine's own pieces behind a page (its scene
// and its delegate widget) are left out: they come and go with the engine's pages, which the
// player's count follows.
QMap<QString, int> objetosVivos()
{
    const QSet<QObject *> todos = objetosDoPrograma();
    QMap<QString, int> porClasse;
    for (QObject *o : std::as_const(todos)) {
        const QString classe = QString::fromLatin1(o->metaObject()->className());
        if (!classe.startsWith("QQuick") && !classe.startsWith("QSG") &&
            !classe.startsWith("QtWebEngineCore::"))
            ++porClasse[classe];
    }
    return porClasse;
}

// Where each live object of a class hangs, to tell what a count that differs has kept.
QString ondeEstao(const QString &classe)
{
    QStringList onde;
    for (QObject *o : objetosDoPrograma()) {
        if (QString::fromLatin1(o->metaObject()->className()) != classe)
            continue;
        QStringList cadeia;
        for (QObject *p = o; p; p = p->parent())
            cadeia << QStringLiteral("%1(%2)").arg(QString::fromLatin1(p->metaObject()->className()),
                                                   p->objectName());
        if (auto *w = qobject_cast<QWidget *>(o))
            cadeia.first() +=
                QStringLiteral("%1%2").arg(w->isWindow() ? " window" : "", w->isVisible() ? " shown" : "");
        onde << cadeia.join(" < ");
    }
    onde.sort();
    return onde.join("\n  ");
}

QString diferencas(const QMap<QString, int> &antes, const QMap<QString, int> &depois)
{
    QStringList linhas;
    QSet<QString> classes(antes.keyBegin(), antes.keyEnd());
    classes.unite(QSet<QString>(depois.keyBegin(), depois.keyEnd()));
    for (const QString &c : std::as_const(classes))
        if (antes.value(c) != depois.value(c))
            linhas << QStringLiteral("%1 %2 -> %3:\n  %4")
                          .arg(c)
                          .arg(antes.value(c))
                          .arg(depois.value(c))
                          .arg(ondeEstao(c));
    linhas.sort();
    return linhas.join(", ");
}
} // namespace

// A vehicle whose faults are listed, with one fault's diagram on disk, chosen in the main window.
class CaminhoFalha : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(inst.valido());
        // The engine's files stay in the build's installation; the content is the test's own. The
        // file on disk differs in case from the name the database holds.
        for (const char *pasta : {"ruffle", "plugins"})
            ASSERT_TRUE(QFile::link(QStringLiteral(KIRO_INSTALL_TREE) + '/' + pasta, inst.pasta() + pasta));
        ASSERT_TRUE(QDir(inst.pasta()).mkpath("swf/00004/00024"));
        QFile filme(inst.pasta() + "swf/00004/00024/ignicao.swf");
        ASSERT_TRUE(filme.open(QIODevice::WriteOnly));
        filme.write(conteudo::swfDiagrama("Ignição"));
        filme.close();
        QFile ocupado(inst.pasta() + "swf/00004/00024/ocupado.swf");
        ASSERT_TRUE(ocupado.open(QIODevice::WriteOnly));
        ocupado.write(swfOcupado(4000));
        ocupado.close();

        arranque = std::make_unique<ArranqueTeste>(inst);
        TSwfPlayer::aquecerMotor();
        auto *lista = JanelaPrincipal()->findChild<QComboBox *>("scbSelecao");
        for (auto [botao, texto] : {std::pair{"smbMontadora", "AURORA"},
                                    {"smbModelo", "BRISA"},
                                    {"smbSistema", "INJEÇÃO (1997 ->)"}}) {
            controle(botao)->click();
            lista->hidePopup();
            const int k = lista->findText(QString::fromUtf8(texto));
            ASSERT_GE(k, 2) << texto;
            emit lista->activated(k);
        }
        ASSERT_TRUE(controle("btnFalhas")->isEnabled());
    }

    // "Falhas" pressed and the fault of the diagram searched for.
    static void listarEPesquisar()
    {
        controle("btnFalhas")->click();
        ASSERT_TRUE(EsperarOpcao());
        ASSERT_TRUE(TelaAberta<TfrmListas>());
        ASSERT_TRUE(esperar(
            [] { return TelaAberta<TfrmListas>()->focusWidget() == TelaAberta<TfrmListas>()->edtPesquisar; },
            30000));
        TelaAberta<TfrmListas>()->edtPesquisar->setText("ignição");
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(TelaAberta<TfrmListas>()->edtPesquisar, &enter);
        ASSERT_EQ(TelaAberta<TfrmListas>()->ListaExibida().size(), 1u);
        ASSERT_TRUE(TelaAberta<TfrmListas>()->smbDetalhar->isEnabled());
    }

    InstalacaoTeste inst{Dados};
    std::unique_ptr<ArranqueTeste> arranque;
};

TEST_F(CaminhoFalha, FromTheVehicleToTheFaultsDiagram)
{
    ASSERT_NO_FATAL_FAILURE(listarEPesquisar());

    QStringList traces;
    bool quadro = false;
    QMetaObject::Connection ligacao;
    // The detail window is created by the press; its player loads on the next turn of the loop.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(TelaAberta<TfrmEsquemaDesc>());
        ligacao = QObject::connect(TelaAberta<TfrmEsquemaDesc>()->swfImagem, &TSwfPlayer::traceRecebido,
                                   [&](const QString &l) { traces << l; });
        QObject::connect(TelaAberta<TfrmEsquemaDesc>()->swfImagem, &TSwfPlayer::primeiroQuadro,
                         [&] { quadro = true; });
    });
    TelaAberta<TfrmListas>()->smbDetalhar->click();
    ASSERT_TRUE(TelaAberta<TfrmEsquemaDesc>());
    EXPECT_TRUE(TelaAberta<TfrmEsquemaDesc>()->isVisible());
    EXPECT_EQ(TelaAberta<TfrmEsquemaDesc>()->redDetalhes->toPlainText(), "Verifique as velas");
    ASSERT_TRUE(esperar([&] { return linhas(traces).size() >= 8 && quadro; }, 30000))
        << traces.join('|').toStdString();
    EXPECT_EQ(linhas(traces).mid(0, 8).join('\n').toStdString(),
              (QStringList{
                  "diagram Ignição",
                  "var vMontadora=AURORA",
                  "var vModelo=BRISA",
                  "var vSistema=INJEÇÃO (1997 ->)", // the name the system list showed
                  "var vlbl_Esquema=Esquema Elétrico",
                  "var vlbl_Montadora=Montadora",
                  "var vlbl_Modelo=Modelo",
                  "var vlbl_Sistema=Sistema",
              }
                   .join('\n')
                   .toStdString()));
    EXPECT_TRUE(TelaAberta<TfrmEsquemaDesc>()->swfImagem->exibindoFilme());

    // "Voltar p/ Lista" uncovers the list as it was.
    TelaAberta<TfrmEsquemaDesc>()->smbVoltar->click();
    EXPECT_FALSE(TelaAberta<TfrmEsquemaDesc>()->isVisible());
    EXPECT_EQ(TelaAberta<TfrmListas>()->ListaExibida().size(), 1u);

    // The window lives on, hidden, from fault to fault, and its page would keep something of every
    // diagram it ran: after its share of them (eight, up to four more while the fresh page
    // warms) the player moves to a fresh page and renderer. Every press still draws its diagram.
    constexpr int FilmesPorPagina = 8 + 4;
    qint64 renderizador = TelaAberta<TfrmEsquemaDesc>()->swfImagem->pidRenderizador();
    int seguidos = 1, maisSeguidos = 1;
    for (int vez = 2; vez <= FilmesPorPagina + 3; ++vez) {
        quadro = false;
        TelaAberta<TfrmListas>()->smbDetalhar->click();
        ASSERT_TRUE(TelaAberta<TfrmEsquemaDesc>()->isVisible());
        ASSERT_TRUE(esperar([&] { return quadro; }, 30000)) << "press " << vez;
        EXPECT_TRUE(TelaAberta<TfrmEsquemaDesc>()->swfImagem->exibindoFilme());
        const qint64 pid = TelaAberta<TfrmEsquemaDesc>()->swfImagem->pidRenderizador();
        seguidos = pid == renderizador ? seguidos + 1 : 1;
        maisSeguidos = std::max(maisSeguidos, seguidos);
        renderizador = pid;
        TelaAberta<TfrmEsquemaDesc>()->smbVoltar->click();
    }
    EXPECT_LE(maisSeguidos, FilmesPorPagina);
    EXPECT_LE(contagemPlayer().motor.paginas, 3);
}

// The next fault's diagram runs a long script before its first frame: meanwhile the detail window
// shows no diagram, not the previous fault's.
TEST_F(CaminhoFalha, ABusyDiagramNeverShowsThePreviousFaultsOne)
{
    ASSERT_NO_FATAL_FAILURE(listarEPesquisar());
    TelaAberta<TfrmListas>()->smbDetalhar->click();
    ASSERT_TRUE(TelaAberta<TfrmEsquemaDesc>());
    TSwfPlayer *player = TelaAberta<TfrmEsquemaDesc>()->swfImagem;
    ASSERT_TRUE(esperar([&] { return player->exibindoFilme(); }, 30000));
    esperar([] { return false; }, 300);
    ASSERT_FALSE(todaBranca(player->capturarImagem()));
    TelaAberta<TfrmEsquemaDesc>()->smbVoltar->click();
    esperar([] { return false; }, 1000);

    TelaAberta<TfrmListas>()->edtPesquisar->setText("P0400");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(TelaAberta<TfrmListas>()->edtPesquisar, &enter);
    ASSERT_EQ(TelaAberta<TfrmListas>()->ListaExibida().size(), 1u);
    QStringList traces;
    QObject::connect(player, &TSwfPlayer::traceRecebido, [&](const QString &l) { traces << l; });
    TelaAberta<TfrmListas>()->smbDetalhar->click();
    ASSERT_EQ(TelaAberta<TfrmEsquemaDesc>()->redDetalhes->toPlainText(), "Demora a desenhar");
    ASSERT_TRUE(esperar([&] { return traces.contains("busy start"); }, 30000));
    esperar([] { return false; }, 500);
    EXPECT_TRUE(todaBranca(player->capturarImagem())) << "the previous fault's diagram shows";
    EXPECT_TRUE(player->aviso().isEmpty());
    EXPECT_TRUE(esperar([&] { return player->exibindoFilme(); }, 30000));
}

// The road from the list to a fault's diagram and back to the start screen, again and again: each
// time leaves the program's objects (windows, pictures, players, the engine's pages) as the first
// time did.
TEST_F(CaminhoFalha, EachRoundTripToADiagramGivesBackWhatItMade)
{
    auto idaEVolta = [](int vez) {
        ASSERT_NO_FATAL_FAILURE(listarEPesquisar());
        TelaAberta<TfrmListas>()->smbDetalhar->click();
        ASSERT_TRUE(TelaAberta<TfrmEsquemaDesc>());
        TSwfPlayer *player = TelaAberta<TfrmEsquemaDesc>()->swfImagem;
        ASSERT_TRUE(esperar([&] { return player->exibindoFilme(); }, 30000)) << "round trip " << vez;
        JanelaPrincipal()->Telas().FecharTelas();
        // The windows freed later have gone and the engine holds its one idle page again.
        ASSERT_TRUE(esperar(
            [] {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                const ContagemPlayer c = contagemPlayer();
                return c.players == 0 && c.motor.sessoes == 0 && c.motor.paginas == 1 &&
                       paginasProntasPlayer() == 1;
            },
            30000))
            << "round trip " << vez;
    };
    // Some pieces of the web engine come and go a moment after a page changes hands, so a count
    // is taken once it has held still; a count that keeps what each trip made never comes back.
    auto contagemAssentada = [] {
        QMap<QString, int> anterior = objetosVivos(), atual;
        QElapsedTimer desde;
        desde.start();
        esperar(
            [&] {
                if (desde.elapsed() < 250)
                    return false;
                desde.restart();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                atual = objetosVivos();
                return std::exchange(anterior, atual) == atual;
            },
            5000);
        return atual;
    };
    ASSERT_NO_FATAL_FAILURE(idaEVolta(1));
    const QMap<QString, int> depoisDaPrimeira = contagemAssentada();
    for (int vez = 2; vez <= 4; ++vez)
        ASSERT_NO_FATAL_FAILURE(idaEVolta(vez));
    QMap<QString, int> depois;
    QElapsedTimer tempo;
    tempo.start();
    do
        depois = contagemAssentada();
    while (depois != depoisDaPrimeira && tempo.elapsed() < 10000);
    EXPECT_EQ(depois, depoisDaPrimeira) << diferencas(depoisDaPrimeira, depois).toStdString();
    EXPECT_FALSE(TelaAberta<TfrmEsquemaDesc>());
    EXPECT_FALSE(TelaAberta<TfrmListas>());
}
