// The web engine's command line as the player composes it, without a web engine.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "player/PlayerAmbiente.h"

namespace
{
QList<QByteArray> switches(const QByteArray &linha)
{
    QList<QByteArray> lista;
    for (const QByteArray &s : linha.split(' '))
        if (!s.isEmpty())
            lista.append(s);
    return lista;
}

int quantos(const QList<QByteArray> &lista, const QByteArray &prefixo)
{
    int n = 0;
    for (const QByteArray &s : lista)
        n += s == prefixo || s.startsWith(prefixo + '=');
    return n;
}

// The value the engine takes: that of the last of the switches named so.
QByteArray ultimo(const QList<QByteArray> &lista, const QByteArray &nome)
{
    QByteArray achado;
    for (const QByteArray &s : lista)
        if (s.startsWith(nome + '='))
            achado = s;
    return achado;
}

struct Caso {
    const char *nome;
    const char *doAmbiente;
    bool root;
    // The --disable-features switch the engine takes, or none.
    const char *desligados;
    bool semSandbox;
};

const Caso casos[] = {
    {"an empty environment", "", false, "--disable-features=AudioServiceOutOfProcess", false},
    {"root", "", true, "--disable-features=AudioServiceOutOfProcess", true},
    {"the environment's own features are kept", "--disable-features=Foo,Bar", false,
     "--disable-features=Foo,Bar,AudioServiceOutOfProcess", false},
    {"ours joins the last of two lists, which the engine keeps",
     "--disable-features=Foo --disable-features=Bar", false,
     "--disable-features=Bar,AudioServiceOutOfProcess", false},
    {"already disabled", "--disable-features=AudioServiceOutOfProcess", false,
     "--disable-features=AudioServiceOutOfProcess", false},
    {"the environment asks for the audio process", "--enable-features=AudioServiceOutOfProcess", false,
     nullptr, false},
    {"switches given already are not repeated", "--no-sandbox --disable-pinch --no-unsandboxed-zygote", true,
     "--disable-features=AudioServiceOutOfProcess", true},
};
} // namespace

TEST(FlagsChromium, OursAreAddedOnceAndTheEnvironmentsKept)
{
    for (const Caso &c : casos) {
        const QList<QByteArray> linha = switches(flagsChromium(c.doAmbiente, c.root));
        // The environment's switches stay, but for the list ours joined.
        for (const QByteArray &s : switches(c.doAmbiente)) {
            if (s != ultimo(switches(c.doAmbiente), "--disable-features")) {
                EXPECT_TRUE(linha.contains(s)) << c.nome << ": " << s.constData();
            }
        }
        for (const char *nosso : {"--disable-background-networking", "--disable-component-update",
                                  "--disable-pinch", "--no-unsandboxed-zygote"})
            EXPECT_EQ(quantos(linha, nosso), 1) << c.nome << ": " << nosso;
        EXPECT_EQ(quantos(linha, "--no-sandbox"), c.semSandbox ? 1 : 0) << c.nome;
        EXPECT_EQ(ultimo(linha, "--disable-features"), QByteArray(c.desligados ? c.desligados : ""))
            << c.nome << ": " << flagsChromium(c.doAmbiente, c.root).constData();
        // Renderers stay processes of their own, away from the program.
        for (const char *nunca : {"--single-process", "--no-zygote", "--renderer-process-limit"})
            EXPECT_EQ(quantos(linha, nunca), 0) << c.nome << ": " << nunca;
    }
}

// Whether the program gives Mesa a shader cache folder of its own: only where Mesa would find
// none, never over the user's choice. Paths are under a fresh folder: "casa" is a home with no
// .cache yet, "arquivo" a file, "ausente" missing.
TEST(CacheShadersMesa, GivenOnlyWhereMesaWouldFindNone)
{
    QTemporaryDir raiz;
    ASSERT_TRUE(raiz.isValid());
    const QString r = raiz.path();
    ASSERT_TRUE(QDir().mkpath(r + "/casa"));
    ASSERT_TRUE(QDir().mkpath(r + "/comcache/.cache/mesa_shader_cache"));
    QFile arquivo(r + "/arquivo");
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();

    struct CasoCache {
        const char *nome;
        const char *dirMesa;
        const char *xdgCache;
        const char *casa; // under r, or nullptr for an account without a home
        bool semCache;
    };
    const CasoCache casos[] = {
        {"a home where .cache can be made", "", "", "/casa", false},
        {"a home whose cache exists", "", "", "/comcache", false},
        {"an account whose home is missing", "", "", "/ausente", true},
        {"an account whose home is a file", "", "", "/arquivo", true},
        {"an account without a home", "", "", nullptr, true},
        {"XDG_CACHE_HOME writable, home missing", "", "/casa/.cache", "/ausente", false},
        {"XDG_CACHE_HOME too deep to be made", "", "/ausente/a/b", "/casa", true},
        {"XDG_CACHE_HOME under a file", "", "/arquivo/cache", "/casa", true},
        {"the user's own cache folder", "/ausente", "", "/ausente", false},
    };
    auto sob = [&](const char *p) { return *p ? (r + p).toLocal8Bit() : QByteArray(); };
    for (const CasoCache &c : casos) {
        const QString casa = c.casa ? r + c.casa : QString();
        EXPECT_EQ(mesaSemCacheShaders(sob(c.dirMesa), {}, sob(c.xdgCache), casa), c.semCache) << c.nome;
    }
    EXPECT_FALSE(mesaSemCacheShaders({}, (r + "/ausente").toLocal8Bit(), {}, {})) << "MESA_GLSL_CACHE_DIR";
}
