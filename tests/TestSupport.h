#pragma once

#include <QEvent>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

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

struct SqlLigado;
// "text [value, value]": a statement and its bound values in one comparable line.
QString descreverSql(const SqlLigado &comando);

// Counts the paint events of the widgets of the status window, once installed on the application.
class ContaPinturas : public QObject
{
public:
    int pinturas = 0;
    bool eventFilter(QObject *alvo, QEvent *e) override
    {
        auto *w = qobject_cast<QWidget *>(alvo);
        if (e->type() == QEvent::Paint && w && w->window()->objectName() == QLatin1String("dlgStatus"))
            ++pinturas;
        return false;
    }
};
