#include "app/EscalaTela.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <vector>

#include "app/LinhaComando.h"

namespace EscalaTela
{

namespace
{
const QString OpcaoEscala = QStringLiteral("--escala");

// The largest factor that keeps the reference, turned the way the screen stands, on it.
double fatorMaximo(QSize tela)
{
    const QSize ref = tela.width() < tela.height() ? Referencia.transposed() : Referencia;
    if (tela.isEmpty())
        return 1.0;
    return qMax(1.0, qMin(double(tela.width()) / ref.width(), double(tela.height()) / ref.height()));
}

QString numero(double f)
{
    return QString::number(f, 'g', 4);
}
} // namespace

Escolha Escolher(QSize tela, const QString &pedido, const QString &origem)
{
    const double maximo = fatorMaximo(tela);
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
    // The screen measured without any factor; the application object takes the options off the
    // command line it is given, so it gets a copy.
    const QByteArray pedidoQt = qgetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCALE_FACTOR");
    QSize tela;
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
        if (const QScreen *primaria = QGuiApplication::primaryScreen())
            tela = primaria->size();
    }
    const Escolha e = Escolher(tela, pedido, origem);
    if (!e.aviso.isEmpty())
        std::fprintf(stderr, "%s\n", e.aviso.toLocal8Bit().constData());
    if (e.fator != 1.0 || !pedidoQt.isEmpty())
        qputenv("QT_SCALE_FACTOR", QByteArray::number(e.fator, 'g', 10));
}

} // namespace EscalaTela
