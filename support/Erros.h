#pragma once

#include <QString>
#include <stdexcept>

// Every failure travels as one of these; the top-level handler shows mensagem().
class ErroKiro : public std::runtime_error
{
public:
    explicit ErroKiro(const QString &mensagem)
        : std::runtime_error(mensagem.toStdString()), FMensagem(mensagem)
    {
    }
    const QString &mensagem() const { return FMensagem; }

private:
    QString FMensagem;
};

// An error reported by the database engine, with the engine's own message.
class ErroBanco : public ErroKiro
{
public:
    using ErroKiro::ErroKiro;
};

// A file that is missing or cannot be read.
class ErroArquivo : public ErroKiro
{
public:
    using ErroKiro::ErroKiro;
};
