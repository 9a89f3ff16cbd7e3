#include "support/TratadorErros.h"

#include <QApplication>
#include <QStringList>

#include "support/Utilitarios.h"

namespace
{
void exibirErroPadrao(const QString &mensagem)
{
    MostrarCaixaErro(QApplication::applicationName(), mensagem);
}
TratadorErros::Exibidor gExibidor = exibirErroPadrao;
} // namespace

void TratadorErros::Mostrar(const QString &mensagem)
{
    gExibidor(mensagem);
}

TratadorErros::Exibidor TratadorErros::DefinirExibidor(Exibidor exibidor)
{
    Exibidor anterior = std::move(gExibidor);
    gExibidor = exibidor ? std::move(exibidor) : Exibidor(exibirErroPadrao);
    return anterior;
}
