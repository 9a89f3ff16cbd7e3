/*
 * Holds the tools the tests share: throw-away installations, file access, error messages, a
 * bounded wait and the capture of one log category. InstalacaoTeste builds its database in the
 * constructor, so tests may open or damage the file straight away. TrocaPastaInstalacao and
 * LinhasFaltaConteudo change state of the whole process and put back what they found when they are
 * destroyed.
 */
#include "tests/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <gtest/gtest.h>

#include "data/Consulta.h"
#include "data/Sqlite.h"
#include "support/Erros.h"
#include "support/Globais.h"

namespace
{
void executarNoArquivo(const QString &arquivo, const QString &sql)
{
    // The connection is a temporary, gone at the end of this statement, so the helper holds none
    // while a test opens the file.
    BancoSqlite(arquivo, BancoSqlite::Modo::Escrita).executar(sql);
}
} // namespace

QString lerArquivoTexto(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

TrocaPastaInstalacao::TrocaPastaInstalacao(const QString &pasta) : FAnterior(PastaInstalacao())
{
    definirPastaInstalacao(pasta);
}

TrocaPastaInstalacao::~TrocaPastaInstalacao()
{
    // The program's own folder goes back as an empty string, the value ArranqueTeste also passes
    // when it ends.
    definirPastaInstalacao(FAnterior == QCoreApplication::applicationDirPath() + '/' ? QString() : FAnterior);
}

QString descreverSql(const SqlLigado &comando)
{
    QStringList valores;
    for (const Valor &v : comando.valores)
        valores << descreverValor(v);
    return comando.texto + " [" + valores.join(", ") + ']';
}

InstalacaoTeste::InstalacaoTeste(const QString &sqlExtra)
{
    if (!FDir.isValid())
        return;
    QDir(FDir.path()).mkpath("db");
    executarNoArquivo(banco(), lerArquivoTexto(KIRO_SCHEMA_FILE) + sqlExtra);
    // Stays false when the temporary folder could not be made.
    FValido = true;
}

QString InstalacaoTeste::pasta() const
{
    return FDir.path() + '/';
}
QString InstalacaoTeste::banco() const
{
    return FDir.path() + "/db/kiro.db";
}
void InstalacaoTeste::executar(const QString &sql) const
{
    executarNoArquivo(banco(), sql);
}

QByteArray lerBytes(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString gravarArquivo(const QString &caminho, const QByteArray &dados)
{
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(dados) != dados.size())
        ADD_FAILURE() << "cannot write " << caminho.toStdString();
    return caminho;
}

QString mensagemDe(const std::function<void()> &acao)
{
    try {
        acao();
    } catch (const ErroKiro &e) {
        return e.mensagem();
    }
    return {};
}

bool esperar(const std::function<bool()> &condicao, int ms)
{
    // A condition that already holds returns without processing any event.
    if (condicao())
        return true;
    QEventLoop laco;
    QTimer tique;
    QElapsedTimer tempo;
    tempo.start();
    bool ok = false;
    QObject::connect(&tique, &QTimer::timeout, &laco, [&] {
        // The condition is tested before the time, so one that comes true on the last tick still
        // counts.
        if ((ok = condicao()) || tempo.elapsed() > ms)
            laco.quit();
    });
    tique.start(5);
    laco.exec();
    return ok;
}

namespace
{
LinhasFaltaConteudo *gLinhasFaltaConteudo = nullptr;
QtMessageHandler gAnteriorFaltaConteudo = nullptr;
} // namespace

LinhasFaltaConteudo::LinhasFaltaConteudo()
{
    gLinhasFaltaConteudo = this;
    // Qt takes a plain function pointer here, so the lambda cannot capture and finds the object
    // through the globals. This allows one capture at a time.
    FAnterior = qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext &c, const QString &m) {
        if (gLinhasFaltaConteudo && c.category && QByteArrayView(c.category) == "kiro.conteudo")
            gLinhasFaltaConteudo->FLinhas << m;
        else if (gAnteriorFaltaConteudo)
            gAnteriorFaltaConteudo(tipo, c, m);
    });
    gAnteriorFaltaConteudo = FAnterior;
}

LinhasFaltaConteudo::~LinhasFaltaConteudo()
{
    // The earlier handler returns before the pointers are cleared; in the other order a message
    // arriving in between would be dropped.
    qInstallMessageHandler(FAnterior);
    gLinhasFaltaConteudo = nullptr;
    gAnteriorFaltaConteudo = nullptr;
}
