// Where the user's own settings and state go, from the environment as it is found: a relative
// XDG value or a missing home must never land files in the working folder or the root.
#include <gtest/gtest.h>
#include <optional>

#include "support/Globais.h"

namespace
{
// Sets a variable (or unsets it, given nothing) for the life of the object.
class Variavel
{
public:
    Variavel(const char *nome, std::optional<QByteArray> valor) : FNome(nome)
    {
        if (qEnvironmentVariableIsSet(nome))
            FAntes = qgetenv(nome);
        if (valor)
            qputenv(nome, *valor);
        else
            qunsetenv(nome);
    }
    ~Variavel()
    {
        if (FAntes)
            qputenv(FNome, *FAntes);
        else
            qunsetenv(FNome);
    }

private:
    const char *FNome;
    std::optional<QByteArray> FAntes;
};

struct CasoPasta {
    const char *descricao;
    std::optional<QByteArray> xdgState, xdgConfig, home;
    QString estado, configuracao;
};

const CasoPasta CasosPasta[] = {
    {"absolute XDG values", "/var/x/state", "/var/x/cfg/", "/home/ana", "/var/x/state/kiro/",
     "/var/x/cfg/kiro/"},
    {"defaults under the home", std::nullopt, std::nullopt, "/home/ana", "/home/ana/.local/state/kiro/",
     "/home/ana/.config/kiro/"},
    {"empty XDG values", "", "", "/home/ana/", "/home/ana/.local/state/kiro/", "/home/ana/.config/kiro/"},
    {"relative XDG values are ignored", "estado", "./cfg", "/home/ana", "/home/ana/.local/state/kiro/",
     "/home/ana/.config/kiro/"},
    {"no home", std::nullopt, std::nullopt, std::nullopt, "", ""},
    {"the root as home", std::nullopt, std::nullopt, "/", "", ""},
    {"a relative home", std::nullopt, "rel", "casa", "", ""},
    {"no home, absolute XDG values", "/srv/s", "/srv/c", std::nullopt, "/srv/s/kiro/", "/srv/c/kiro/"},
};
} // namespace

TEST(PastasUsuario, FollowTheEnvironmentAndNeverFallToTheRootOrTheWorkingFolder)
{
    for (const CasoPasta &c : CasosPasta) {
        SCOPED_TRACE(c.descricao);
        Variavel estado("XDG_STATE_HOME", c.xdgState), config("XDG_CONFIG_HOME", c.xdgConfig),
            home("HOME", c.home);
        EXPECT_EQ(PastaEstadoUsuario(), c.estado);
        EXPECT_EQ(PastaConfiguracaoUsuario(), c.configuracao);
    }
}
