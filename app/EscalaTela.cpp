#include "app/EscalaTela.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <optional>
#include <vector>

#include "app/LinhaComando.h"

namespace EscalaTela
{

namespace
{
const QString OpcaoEscala = QStringLiteral("--escala");

// The largest factor that keeps the reference, turned the way the screen stands, on it; never one
// that, with the platform's ratio, gives less than a point to a pixel.
double fatorMaximo(QSize tela, double razao)
{
    if (!qIsFinite(razao) || razao <= 0)
        razao = 1.0;
    const QSize ref = tela.width() < tela.height() ? Referencia.transposed() : Referencia;
    if (tela.isEmpty())
        return 1.0 / razao;
    return qMax(1.0, qMin(double(tela.width()) / ref.width(), double(tela.height()) / ref.height())) / razao;
}

struct Tela {
    QSize pixels;
    double razao = 1.0;
};

// The primary screen through a short-lived application object of the platform's, given a copy of
// the command line since it takes its options off it. The platform takes the desktop's start-up
// id and activation token out of the environment as it starts; they are put back for the real
// application, which ends the launcher's busy feedback with them.
Tela medirTela(int argc, char **argv)
{
    const char *const daAreaDeTrabalho[] = {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"};
    std::vector<std::optional<QByteArray>> guardadas;
    for (const char *nome : daAreaDeTrabalho)
        guardadas.push_back(qEnvironmentVariableIsSet(nome) ? std::optional(qgetenv(nome)) : std::nullopt);
    Tela tela;
    {
        std::vector<QByteArray> copias;
        std::vector<char *> args;
        for (int i = 0; i < argc; ++i)
            copias.emplace_back(argv[i]);
        for (QByteArray &c : copias)
            args.push_back(c.data());
        args.push_back(nullptr);
        int n = argc;
        const QGuiApplication sonda(n, args.data());
        if (const QScreen *primaria = QGuiApplication::primaryScreen()) {
            tela.razao = primaria->devicePixelRatio();
            tela.pixels = (QSizeF(primaria->size()) * tela.razao).toSize();
        }
    }
    for (std::size_t i = 0; i < guardadas.size(); ++i)
        if (guardadas[i])
            qputenv(daAreaDeTrabalho[i], *guardadas[i]);
    return tela;
}

QString numero(double f)
{
    return QString::number(f, 'g', 4);
}
} // namespace

Escolha Escolher(QSize tela, double razao, const QString &pedido, const QString &origem)
{
    const double maximo = fatorMaximo(tela, razao);
    if (pedido.trimmed().isEmpty())
        return {maximo, {}};
    bool ok = false;
    const double f = pedido.trimmed().toDouble(&ok);
    if (!ok || !qIsFinite(f) || f < FatorMinimo)
        return {maximo, QStringLiteral("kiro: escala \"%1\" de %2 recusada (use um número de %3 para cima); "
                                       "o programa usa %4")
                            .arg(pedido, origem, numero(FatorMinimo), numero(maximo))};
    if (f > maximo + 1e-9)
        return {maximo, QStringLiteral("kiro: escala %1 de %2 reduzida a %3, para que a tela de %4 x %5 "
                                       "mostre ao menos %6 x %7 pontos")
                            .arg(numero(f), origem, numero(maximo))
                            .arg(tela.width())
                            .arg(tela.height())
                            .arg(Referencia.width())
                            .arg(Referencia.height())};
    return {f, {}};
}

QString PedidoDaLinha(const QStringList &argumentos)
{
    QString pedido;
    // A later option wins, as command lines go.
    for (qsizetype i = 1; i < argumentos.size(); ++i) {
        if (argumentos[i] == OpcaoEscala && i + 1 < argumentos.size())
            pedido = argumentos[++i];
        else if (argumentos[i].startsWith(OpcaoEscala + '='))
            pedido = argumentos[i].mid(OpcaoEscala.size() + 1);
    }
    return pedido;
}

void Aplicar(int argc, char **argv)
{
    QString pedido = PedidoDaLinha(ArgumentosBrutos(argc, argv)), origem = QStringLiteral("--escala");
    for (const char *variavel : {"KIRO_ESCALA", "QT_SCALE_FACTOR"})
        if (pedido.isEmpty() && !qEnvironmentVariableIsEmpty(variavel)) {
            pedido = qEnvironmentVariable(variavel);
            origem = QString::fromLatin1(variavel);
        }
    // The screen measured without any factor of ours.
    const QByteArray pedidoQt = qgetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCALE_FACTOR");
    const Tela tela = medirTela(argc, argv);
    const Escolha e = Escolher(tela.pixels, tela.razao, pedido, origem);
    if (!e.aviso.isEmpty())
        std::fprintf(stderr, "%s\n", e.aviso.toLocal8Bit().constData());
    if (e.fator != 1.0 || !pedidoQt.isEmpty())
        qputenv("QT_SCALE_FACTOR", QByteArray::number(e.fator, 'g', 10));
}

} // namespace EscalaTela
