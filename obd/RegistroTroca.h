#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QString>

// Every command sent and every piece of answer received, with its time: what support needs to see
// what the adapter did. Bounded, so that a flooding adapter cannot fill the memory.
class TRegistroTroca
{
public:
    enum class Direcao { Enviado, Recebido, Nota };
    struct Entrada {
        qint64 ms; // since the record began
        Direcao direcao;
        QByteArray dados;
    };
    static constexpr qsizetype LimiteBytes = 4 * 1024 * 1024;

    TRegistroTroca();
    // Begins the record of a new connection; the last one's is dropped.
    void comecar(const QString &dispositivo);
    void enviado(const QByteArray &dados) { acrescentar(Direcao::Enviado, dados); }
    void recebido(const QByteArray &dados) { acrescentar(Direcao::Recebido, dados); }
    void nota(const QString &texto) { acrescentar(Direcao::Nota, texto.toUtf8()); }

    const QList<Entrada> &entradas() const { return FEntradas; }
    // One line an entry: seconds since the start, '>' sent, '<' received, '#' a note; control
    // bytes written as \r, \n, \xNN.
    QString texto() const;
    // Writes texto() into the file; false and the reason in erro when it cannot.
    bool gravar(const QString &caminho, QString *erro = nullptr) const;

private:
    void acrescentar(Direcao direcao, const QByteArray &dados);

    QElapsedTimer FRelogio;
    QDateTime FInicio;
    QString FDispositivo;
    QList<Entrada> FEntradas;
    qsizetype FBytes = 0;
    bool FCortado = false;
};
