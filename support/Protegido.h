#pragma once

#include <QString>
#include <concepts>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "support/Erros.h"
#include "support/TratadorErros.h"

// Where Qt calls our code (a slot, an event override, a timer), an exception must stop before
// it reaches Qt's frames: there it is shown by the one error handler and the run goes on.
//
//   connect(botao, &QPushButton::clicked, this, Protegido(this, &TfrmX::btnOkClick));
//   connect(lista, &QComboBox::activated, this, Protegido([this](int k) { escolher(k); }));
//   bool TfrmX::eventFilter(QObject *o, QEvent *e)
//   {
//       return Proteger(false, [&] { return filtrar(o, e); });
//   }

// Runs f; the message of an error that leaves it, none when it ran through. For work off the
// interface thread, whose errors are shown on that thread.
template <class F> std::optional<QString> ErroAoRodar(F &&f) noexcept
{
    try {
        std::forward<F>(f)();
        return std::nullopt;
    } catch (const ErroKiro &e) {
        return e.mensagem();
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("Erro desconhecido");
    }
}

// Runs f; an error that leaves it is shown and false is returned.
template <class F> bool Proteger(F &&f) noexcept
{
    const std::optional<QString> erro = ErroAoRodar(std::forward<F>(f));
    if (erro)
        TratadorErros::Mostrar(*erro);
    return !erro;
}

// Returns what f returns, or seFalhar once an error was shown.
template <class R, class F> R Proteger(R seFalhar, F &&f) noexcept
{
    R r = seFalhar;
    if (!Proteger([&] { r = std::forward<F>(f)(); }))
        return seFalhar;
    return r;
}

// A handler for connect whose errors stop at the boundary. It takes the signal's arguments
// the handler accepts, so Qt drops the others as it does for any slot.
template <class F> auto Protegido(F f)
{
    return [f = std::move(f)](auto &&...args) requires std::invocable<const F &, decltype(args)...>
    {
        Proteger([&] { std::invoke(f, std::forward<decltype(args)>(args)...); });
    };
}

template <class T, class M> auto Protegido(T *objeto, M metodo)
{
    return [ objeto, metodo ](auto &&...args) requires std::invocable<M, T *, decltype(args)...>
    {
        Proteger([&] { std::invoke(metodo, objeto, std::forward<decltype(args)>(args)...); });
    };
}
