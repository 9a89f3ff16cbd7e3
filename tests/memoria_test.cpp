// The program's memory over its uses: what the C library keeps of the heap once the viewers close.
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "player/TSwfPlayer.h"
#include "support/DevolucaoMemoria.h"
#include "tests/PrincipalFalso.h"
#include "tests/TestSupport.h"
#include "viewers/TfrmListas.h"
#include "viewers/TfrmVideos.h"

namespace
{
// Only glibc's own allocator keeps freed pages this way; a sanitizer brings its own allocator.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#if defined(__has_feature)
constexpr bool HeapDaGlibc = !__has_feature(address_sanitizer);
#else
constexpr bool HeapDaGlibc = true;
#endif
#else
constexpr bool HeapDaGlibc = false;
#endif

constexpr qint64 MiB = 1024 * 1024;

// The process's resident size, from /proc; 0 where there is none.
qint64 residente()
{
    QFile f("/proc/self/statm");
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> campos = f.readAll().split(' ');
    return campos.size() > 1 ? campos[1].toLongLong() * 4096 : 0;
}

// What a run of windows leaves in the heap: many small blocks written and then freed, with a
// few still in use between them, so that the holes stay resident and the top cannot shrink.
class HeapEsburacado
{
public:
    explicit HeapEsburacado(qint64 bytes)
    {
        constexpr size_t Bloco = 4096;
        std::vector<void *> blocos;
        for (qint64 feito = 0; feito < bytes; feito += Bloco) {
            void *p = std::malloc(Bloco);
            std::memset(p, 0x5a, Bloco);
            blocos.push_back(p);
        }
        for (size_t i = 0; i < blocos.size(); ++i)
            if (i % 16 == 15)
                FMantidos.push_back(blocos[i]);
            else
                std::free(blocos[i]);
    }
    ~HeapEsburacado()
    {
        for (void *p : FMantidos)
            std::free(p);
    }
    HeapEsburacado(const HeapEsburacado &) = delete;
    HeapEsburacado &operator=(const HeapEsburacado &) = delete;

private:
    std::vector<void *> FMantidos;
};
} // namespace

// The ways the screen manager frees windows: the viewers closed, a modal window shown and closed.
struct LiberacaoJanelas {
    const char *nome;
    std::function<void(PrincipalFalso &)> liberar;
};
void PrintTo(const LiberacaoJanelas &l, std::ostream *os)
{
    *os << l.nome;
}

class MemoriaPrograma : public ::testing::TestWithParam<LiberacaoJanelas>
{
protected:
    static void SetUpTestSuite() { TSwfPlayer::desligarMotor(true); }
};

TEST_P(MemoriaPrograma, FreeingWindowsGivesTheHeapsFreedPagesBackAMomentLater)
{
    if (!HeapDaGlibc)
        GTEST_SKIP() << "the heap is not glibc's here";
    PrincipalFalso principal;
    principal.telas.Embutida<TfrmListas>();
    principal.janela.show();
    constexpr qint64 Furos = 64 * MiB;
    const qint64 antes = residente();
    HeapEsburacado heap(Furos);
    const qint64 esburacado = residente();
    // The holes are still counted: the C library gave none of them back on its own.
    ASSERT_GT(esburacado - antes, Furos / 2);

    GetParam().liberar(principal);
    EXPECT_TRUE(
        esperar([&] { return residente() < esburacado - Furos / 2; }, AtrasoDevolucaoMemoriaMs + 5000))
        << "resident " << residente() / MiB << " MiB, with the holes " << esburacado / MiB << " MiB";
}

INSTANTIATE_TEST_SUITE_P(
    Janelas, MemoriaPrograma,
    ::testing::Values(LiberacaoJanelas{"ViewersClosed",
                                       [](PrincipalFalso &p) {
                                           p.telas.FecharTelas();
                                           EXPECT_FALSE(p.telas.Tela<TfrmListas>());
                                       }},
                      LiberacaoJanelas{"ModalWindowClosed",
                                       [](PrincipalFalso &p) {
                                           QTimer::singleShot(50, [&p] {
                                               if (p.telas.Tela<TfrmVideos>())
                                                   p.telas.Tela<TfrmVideos>()->smbClose->click();
                                           });
                                           p.telas.ExibirVideo("/inst/swf/v.swf", "Vídeo", nullptr);
                                           EXPECT_FALSE(p.telas.Tela<TfrmVideos>());
                                       }}),
    [](const ::testing::TestParamInfo<LiberacaoJanelas> &info) { return std::string(info.param.nome); });
