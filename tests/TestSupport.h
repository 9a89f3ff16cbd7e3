#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>
#include <functional>

// A throw-away installation folder: db/kiro.db built from the schema plus the statements given.
class InstalacaoTeste
{
public:
    explicit InstalacaoTeste(const QString &sqlExtra = {});
    QString pasta() const; // with a trailing '/'
    QString banco() const;
    void executar(const QString &sql) const; // runs more SQL on the database file
    bool valido() const { return FValido; }

private:
    QTemporaryDir FDir;
    bool FValido = false;
};

QString lerArquivoTexto(const QString &caminho);

// The bytes of a file; empty when it cannot be read.
QByteArray lerBytes(const QString &caminho);
// Writes a file, making its folders; a failure fails the test. Returns the path.
QString gravarArquivo(const QString &caminho, const QByteArray &dados);

// The message of the ErroKiro that acao throws; empty when it throws none.
QString mensagemDe(const std::function<void()> &acao);

// Runs the event loop until condicao holds or ms pass; whether it holds. Generous, since a wait
// ends as soon as its condition holds: on a loaded two-core machine four player pages starting
// at once took more than 8 s.
bool esperar(const std::function<bool()> &condicao, int ms = 30000);

// The installation folder the program reads while it lives; the one before comes back after.
class TrocaPastaInstalacao
{
public:
    explicit TrocaPastaInstalacao(const QString &pasta);
    ~TrocaPastaInstalacao();
    TrocaPastaInstalacao(const TrocaPastaInstalacao &) = delete;
    TrocaPastaInstalacao &operator=(const TrocaPastaInstalacao &) = delete;

private:
    QString FAnterior;
};

struct SqlLigado;
// "text [value, value]": a statement and its bound values in one comparable line.
QString descreverSql(const SqlLigado &comando);

// The lines written to the content-fault log (kiro.conteudo) while it lives; other messages go on
// to the handler that was there before.
class LinhasFaltaConteudo
{
public:
    LinhasFaltaConteudo();
    ~LinhasFaltaConteudo();
    LinhasFaltaConteudo(const LinhasFaltaConteudo &) = delete;
    LinhasFaltaConteudo &operator=(const LinhasFaltaConteudo &) = delete;
    const QStringList &linhas() const { return FLinhas; }
    // How many lines name the file.
    qsizetype comNome(const QString &arquivo) const { return FLinhas.filter(arquivo).size(); }

private:
    QStringList FLinhas;
    QtMessageHandler FAnterior;
};
