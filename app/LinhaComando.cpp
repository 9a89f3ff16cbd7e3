/*
 * Decides from the raw arguments whether the start goes on, without printing or exiting itself.
 * The arguments are read once from left to right, and the first one that asks for a text or is
 * refused settles the outcome; otherwise the adapter found is handed on. The caller passes a
 * stopping decision to the function that writes its texts and returns the exit status.
 */
#include "app/LinhaComando.h"

#include <cstdio>

#include "support/Utilitarios.h"

namespace
{
// Options of Qt's application object that take a value, and those that stand alone. Qt takes
// them with one dash or two.
const QStringList QtComValor{
    "platform", "platformpluginpath", "platformtheme", "plugin",       "qmljsdebugger", "qwindowgeometry",
    "geometry", "qwindowicon",        "icon",          "qwindowtitle", "title",         "session",
    "style",    "stylesheet",         "display",       "name",         "visual",        "ncols",
    "cmap"};
const QStringList QtSozinhas{"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

// Strips one or two dashes and anything from the first '=' on: "--style=fusion" and "-style" both
// give "style".
QString nomeDaOpcaoQt(const QString &argumento)
{
    QString nome = argumento.mid(argumento.startsWith(QLatin1String("--")) ? 2 : 1);
    return nome.section(QLatin1Char('='), 0, 0);
}

DecisaoLinhaComando parar(int codigo, const QString &saida, const QString &erro = QString())
{
    return {false, codigo, saida, erro, {}};
}
} // namespace

QString UsoKiro()
{
    return QStringLiteral(
        "uso: kiro [--idioma PT|EN|ES] [--adaptador DISPOSITIVO|HOST:PORTA] [--escala FATOR]\n"
        "          [--help] [--version]\n"
        "  --idioma PT|EN|ES  idioma da interface (português sem a opção)\n"
        "  --adaptador DISPOSITIVO|HOST:PORTA\n"
        "                     o adaptador do veículo nesta execução (/dev/ttyUSB0,\n"
        "                     192.168.0.10:35000), sem mudar o escolhido na tela\n"
        "  --escala FATOR     aumenta todas as janelas por FATOR (1.5, por exemplo); sem a opção,\n"
        "                     o maior que deixa a tela com ao menos 1024 x 768 pontos (768 x 1024\n"
        "                     em pé), nunca menos de 1; acima disso, reduzido a esse. Também pela\n"
        "                     variável KIRO_ESCALA (ou QT_SCALE_FACTOR)\n"
        "  --help             mostra este texto\n"
        "  --version          mostra a versão do programa\n"
        "O registro de atividade fica em data/log/dados.log, na pasta de trabalho.\n");
}

// Order matters: "--help --xyz" prints the help with status 0, while "--xyz --help" is refused
// with 2. When --adaptador is repeated, the last value wins.
DecisaoLinhaComando LerLinhaComando(const QStringList &argumentos, const std::function<QString()> &versao)
{
    QString adaptador;
    for (qsizetype i = 1; i < argumentos.size(); ++i) {
        const QString &a = argumentos[i];
        const QString opcaoAdaptador = QStringLiteral("--adaptador");
        if (a == opcaoAdaptador || a.startsWith(opcaoAdaptador + '=')) {
            const bool junto = a != opcaoAdaptador;
            // Checked before the value is taken, since the ++i below would otherwise index past
            // the end of the list.
            if (!junto && i + 1 >= argumentos.size())
                return parar(
                    2, QString(),
                    QStringLiteral("kiro: falta o adaptador depois de --adaptador\n%1").arg(UsoKiro()));
            adaptador = (junto ? a.mid(opcaoAdaptador.size() + 1) : argumentos[++i]).trimmed();
            // A leading dash means the value was left out: "--adaptador --version" is refused
            // rather than taking "--version" as a device.
            if (adaptador.isEmpty() || adaptador.startsWith('-'))
                return parar(2, QString(),
                             QStringLiteral("kiro: adaptador inválido \"%1\"\n%2").arg(adaptador, UsoKiro()));
            continue;
        }
        if (a == QLatin1String("--help") || a == QLatin1String("-h"))
            return parar(0, UsoKiro());
        if (a == QLatin1String("--version"))
            return parar(0, QStringLiteral("kiro %1\n").arg(versao()));
        if (a == QLatin1String("--idioma") || a == QLatin1String("--escala")) {
            // Skipping the value keeps one that begins with a dash, such as "-1", from being
            // refused here as an unknown option.
            ++i; // its value, checked where it is used
            continue;
        }
        if (a.startsWith(QLatin1String("--idioma=")) || a.startsWith(QLatin1String("--escala=")) ||
            !a.startsWith(QLatin1Char('-')))
            continue;
        const QString nome = nomeDaOpcaoQt(a);
        // A value joined by '=' is part of this argument, so nothing more is skipped; "-style
        // fusion" goes on to the next test, which steps over "fusion".
        if (QtSozinhas.contains(nome) || (QtComValor.contains(nome) && a.contains(QLatin1Char('='))))
            continue;
        if (QtComValor.contains(nome)) {
            ++i;
            continue;
        }
        // Both texts go into one arg call, so a "%2" typed by the user is shown as typed and not
        // replaced by the usage text.
        return parar(2, QString(), QStringLiteral("kiro: opção desconhecida \"%1\"\n%2").arg(a, UsoKiro()));
    }
    DecisaoLinhaComando seguir;
    seguir.adaptador = adaptador;
    return seguir;
}

// Keeps the program's name at index 0, which the reading loop relies on when it starts at 1.
QStringList ArgumentosBrutos(int argc, char **argv)
{
    QStringList lista;
    for (int i = 0; i < argc; ++i)
        lista << QString::fromLocal8Bit(argv[i]);
    return lista;
}

int EncerrarComDecisao(const DecisaoLinhaComando &decisao)
{
    // Either text may be empty and then writes nothing, so help, version and refusals share this
    // path.
    std::fputs(decisao.saida.toLocal8Bit().constData(), stdout);
    std::fputs(decisao.erro.toLocal8Bit().constData(), stderr);
    std::fflush(stdout);
    return decisao.codigo;
}

QString VersaoDoPrograma()
{
    // No application object yet to name the executable: the system does.
    const QString exe = QStringLiteral("/proc/self/exe");
    return VersaoArquivo(exe) + SPInfo(exe);
}
