#include "viewers/DescobertaImpressora.h"

#include <atomic>

#include "support/TrabalhosFundo.h"

#ifdef KIRO_CUPS
#include <cups/cups.h>
#include <dlfcn.h>
#endif

namespace
{
#ifdef KIRO_CUPS
// The print system's client is opened here rather than linked: linked, it and the libraries it
// needs (secure sockets, Kerberos, service discovery) would load at every start of the program.
// Qt's print support loads the same library when it asks for printers.
void *bibliotecaCups()
{
    static void *const biblioteca = dlopen("libcups.so.2", RTLD_LAZY | RTLD_LOCAL);
    return biblioteca;
}

template <class F> F *funcaoCups(const char *nome)
{
    void *biblioteca = bibliotecaCups();
    return biblioteca ? reinterpret_cast<F *>(dlsym(biblioteca, nome)) : nullptr;
}

struct Esgotado {
    std::atomic<bool> sim{false};
};

// Called by the client when an answer is late: 0 gives the request up.
int desistir(http_t *, void *dados)
{
    static_cast<Esgotado *>(dados)->sim = true;
    return 0;
}
#endif
} // namespace

bool ServicoImpressaoResponde(int prazoMs)
{
#ifdef KIRO_CUPS
    const auto servidor = funcaoCups<decltype(cupsServer)>("cupsServer");
    const auto porta = funcaoCups<decltype(ippPort)>("ippPort");
    const auto cifra = funcaoCups<decltype(cupsEncryption)>("cupsEncryption");
    const auto conectar = funcaoCups<decltype(httpConnect2)>("httpConnect2");
    const auto prazo = funcaoCups<decltype(httpSetTimeout)>("httpSetTimeout");
    const auto destinos = funcaoCups<decltype(cupsGetDests2)>("cupsGetDests2");
    const auto liberar = funcaoCups<decltype(cupsFreeDests)>("cupsFreeDests");
    const auto fechar = funcaoCups<decltype(httpClose)>("httpClose");
    if (!servidor || !porta || !cifra || !conectar || !prazo || !destinos || !liberar || !fechar)
        return true;
    http_t *http = conectar(servidor(), porta(), nullptr, AF_UNSPEC, cifra(), 1, prazoMs, nullptr);
    if (!http)
        return false;
    Esgotado esgotado;
    prazo(http, prazoMs / 1000.0, desistir, &esgotado);
    cups_dest_t *lista = nullptr;
    const int n = destinos(http, &lista);
    liberar(n, lista);
    fechar(http);
    return !esgotado.sim;
#else
    Q_UNUSED(prazoMs);
    return true;
#endif
}

std::unique_ptr<QPrinter> CriarImpressora(bool servicoResponde)
{
#ifdef KIRO_CUPS
    // The client's server is chosen per thread: a socket that does not exist fails at once, which
    // leaves Qt with no printer, hence PDF; none given brings back the configured one.
    if (const auto definir = funcaoCups<decltype(cupsSetServer)>("cupsSetServer"))
        definir(servicoResponde ? nullptr : "/nonexistent/kiro-sem-servidor-de-impressao");
#else
    Q_UNUSED(servicoResponde);
#endif
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
}

void ProcurarImpressora(TTrabalhosFundo &trabalhos, QObject *receptor,
                        std::function<void(std::unique_ptr<QPrinter>)> entregar, int prazoMs)
{
    trabalhos.Entregar<bool>(
        receptor, [prazoMs] { return ServicoImpressaoResponde(prazoMs); },
        [entregar = std::move(entregar)](bool responde) {
            if (!responde)
                qWarning("O serviço de impressão não respondeu; a prévia segue sem impressora (PDF)");
            entregar(CriarImpressora(responde));
        });
}
