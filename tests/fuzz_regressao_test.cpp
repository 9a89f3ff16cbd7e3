// Replays the fuzzers' starting inputs and every input that once found a fault.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "tests/fuzz/AlvosFuzz.h"

namespace
{
struct Alvo {
    // Both the folder under each group and the test's name, so it must be unique and made of
    // letters, digits or underscores.
    const char *pasta;
    void (*exercitar)(const QByteArray &);
};

class EntradasGuardadas : public ::testing::TestWithParam<Alvo>
{
};

TEST_P(EntradasGuardadas, KeepEveryPropertyOfTheirTarget)
{
    int lidas = 0;
    for (const char *grupo : {"sementes", "regressao"}) {
        const QDir pasta(QStringLiteral(KIRO_FUZZ_DIR "/%1/%2").arg(grupo, GetParam().pasta));
        // Hidden files count, so an input whose name starts with a dot is not passed over. Sorting
        // by name keeps the order the same on each run.
        for (const QFileInfo &info : pasta.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
            QFile f(info.filePath());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << info.filePath().toStdString();
            const QByteArray entrada = f.readAll();
            ++lidas;
            // Caught for each file, so one failure does not keep the remaining inputs from being
            // replayed.
            try {
                GetParam().exercitar(entrada);
            } catch (const std::exception &e) {
                ADD_FAILURE() << info.filePath().toStdString() << ": " << e.what();
            }
        }
    }
    // A missing folder lists as empty, and without this count a wrong path would pass with nothing
    // replayed.
    EXPECT_GT(lidas, 0) << "no starting inputs for " << GetParam().pasta;
}

INSTANTIATE_TEST_SUITE_P(Fuzz, EntradasGuardadas,
                         ::testing::Values(Alvo{"csv", exercitarCsv}, Alvo{"obd", exercitarObd},
                                           Alvo{"recursos", exercitarRecursos}, Alvo{"swf", exercitarSwf}),
                         [](const auto &info) { return std::string(info.param.pasta); });
} // namespace
