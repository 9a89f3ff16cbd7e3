// The signals and videos windows with the player's engine off.
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "player/TSwfPlayer.h"
#include "support/Globais.h"
#include "tests/PrincipalFalso.h"
#include "tests/TestSupport.h"
#include "viewers/TfrmSinais.h"
#include "viewers/TfrmVideos.h"

namespace
{
// Opens the signal and video windows through principal.telas, with the player's engine off, and
// checks the file, text, paging buttons and sizes each one shows. The Exibir calls return only
// once the window is closed, so each test first queues a timer, which reads the open window into
// locals of the test and clicks smbClose. The expectations run after the call has returned, on
// those copied values. A timer queued after the Exibir call would come too late.
class Sinais : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { TSwfPlayer::desligarMotor(true); }
    // Declared before principal, so the folder is set before principal is built and put back only
    // after it is destroyed. The expected paths begin with this "/inst/".
    TrocaPastaInstalacao instalacao{"/inst/"};
    // Runs acao on the shown window, then closes it.
    void enquantoAberta(std::function<void(TfrmSinais &)> acao)
    {
        // acao is captured by copy because the parameter is gone when the timer fires. If no
        // window is open by then, nothing runs and the test's locals keep their starting values.
        QTimer::singleShot(50, [this, acao] {
            if (principal.telas.Tela<TfrmSinais>()) {
                acao(*principal.telas.Tela<TfrmSinais>());
                principal.telas.Tela<TfrmSinais>()->smbClose->click();
            }
        });
    }
    struct Estado {
        QString movie, texto;
        bool anterior, proximo;
    };
    static Estado estado(TfrmSinais &s)
    {
        // isVisible is true only while the window itself is shown, so this must be read before
        // smbClose is clicked.
        return {s.swfImagem->Movie(), s.redDetalhes->toPlainText(), s.smbAnterior->isVisible(),
                s.smbProximo->isVisible()};
    }
    PrincipalFalso principal;
};

TListaSinais sinais(int n)
{
    TListaSinais l;
    for (int i = 0; i < n; ++i)
        l.push_back({"Texto " + QString::number(i), "s" + QString::number(i) + ".swf", "swf/00005/00026/"});
    return l;
}
} // namespace

TEST_F(Sinais, OneSignalHidesBothPagingButtons)
{
    const TListaSinais lista = sinais(1);
    Estado e{};
    enquantoAberta([&](TfrmSinais &s) { e = estado(s); });
    principal.telas.ExibirSinais(lista, nullptr);
    EXPECT_EQ(e.movie, "/inst/swf/00005/00026/s0.swf");
    EXPECT_EQ(e.texto, "Texto 0");
    EXPECT_FALSE(e.anterior);
    EXPECT_FALSE(e.proximo);
    EXPECT_FALSE(principal.telas.Tela<TfrmSinais>());
}

TEST_F(Sinais, ThreeSignalsPageForwardAndBack)
{
    const TListaSinais lista = sinais(3);
    std::vector<Estado> passos;
    int largura = 0;
    enquantoAberta([&](TfrmSinais &s) {
        largura = s.width();
        passos.push_back(estado(s));
        s.smbProximo->click();
        passos.push_back(estado(s));
        s.smbProximo->click();
        passos.push_back(estado(s));
        s.smbProximo->click(); // hidden on the last: nothing happens
        passos.push_back(estado(s));
        s.smbAnterior->click();
        passos.push_back(estado(s));
    });
    principal.telas.ExibirSinais(lista, nullptr);
    // Stops here on another count, since the loop below uses the index of passos on the five rows
    // of esperados.
    ASSERT_EQ(passos.size(), 5u);
    const struct {
        const char *movie;
        bool anterior, proximo;
    } esperados[] = {
        {"s0.swf", false, true}, {"s1.swf", true, true}, {"s2.swf", true, false},
        {"s2.swf", true, false}, {"s1.swf", true, true},
    };
    for (size_t i = 0; i < passos.size(); ++i) {
        EXPECT_EQ(passos[i].movie, "/inst/swf/00005/00026/" + QString(esperados[i].movie)) << i;
        EXPECT_EQ(passos[i].anterior, esperados[i].anterior) << i;
        EXPECT_EQ(passos[i].proximo, esperados[i].proximo) << i;
    }
    EXPECT_EQ(largura, 406);
}

TEST_F(Sinais, SingleSignalIsNarrowerAndComesFromItsOwnFolder)
{
    const struct {
        TSinal sinal;
        const char *movie;
    } casos[] = {
        {{"Sinal 24", "t24.swf", "swf/00007/00026/"}, "/inst/swf/00007/00026/t24.swf"},
        {{"Sem traço", "", "swf/00007/00026/"}, ""},
        // A name that cannot lie in the folder, or a record without one, reaches no file (not
        // one beside the program) but is given as it is, for the player to mark it as missing.
        {{"Fora", "../00005/00026/s0.swf", "swf/00007/00026/"}, "../00005/00026/s0.swf"},
        {{"Sem pasta", "t24.swf", ""}, "t24.swf"},
    };
    for (const auto &c : casos) {
        // Fresh for each case, so values read from the previous window cannot pass for this one's.
        Estado e{};
        int largura = 0, larguraPlayer = 0, larguraArea = 0;
        enquantoAberta([&](TfrmSinais &s) {
            e = estado(s);
            largura = s.width();
            larguraPlayer = s.swfImagem->width();
            larguraArea = s.pnlEsquema->width();
        });
        principal.telas.ExibirSinal(c.sinal, nullptr);
        EXPECT_EQ(e.movie, c.movie);
        EXPECT_EQ(e.texto, c.sinal.Texto);
        EXPECT_FALSE(e.anterior);
        EXPECT_FALSE(e.proximo);
        EXPECT_EQ(largura, 340);
        EXPECT_EQ(larguraPlayer, larguraArea);
        // The 340 is the whole window; the player fills its area, which must stay narrower than
        // that.
        EXPECT_LT(larguraArea, 340);
    }
}

TEST_F(Sinais, VideoWindowPlaysTheFileGivenWithItsText)
{
    QString movie, texto;
    // Queued by hand because enquantoAberta looks only for TfrmSinais.
    QTimer::singleShot(50, [&] {
        if (principal.telas.Tela<TfrmVideos>()) {
            movie = principal.telas.Tela<TfrmVideos>()->swfVideo->Movie();
            texto = principal.telas.Tela<TfrmVideos>()->redDescricao->toPlainText();
            EXPECT_EQ(principal.telas.Tela<TfrmVideos>()->swfVideo->size(), QSize(320, 275));
            principal.telas.Tela<TfrmVideos>()->smbClose->click();
        }
    });
    const int r = principal.telas.ExibirVideo("/inst/swf/00006/00027/v.swf", "Como¤medir", nullptr);
    // Closing with smbClose must not count as accepting the dialog.
    EXPECT_EQ(r, int(QDialog::Rejected));
    EXPECT_EQ(movie, "/inst/swf/00006/00027/v.swf");
    // The ¤ in the text given is shown as a line break, so one string becomes two lines.
    EXPECT_EQ(texto, "Como\nmedir");
    EXPECT_FALSE(principal.telas.Tela<TfrmVideos>());
}
