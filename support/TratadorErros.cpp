#include "support/TratadorErros.h"

#include <QApplication>
#include <QMessageBox>

namespace
{
void exibirErroPadrao(const QString &mensagem)
{
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), mensagem);
}
TratadorErros::Exibidor gExibidor = exibirErroPadrao;
} // namespace

void TratadorErros::Mostrar(const QString &mensagem)
{
    gExibidor(mensagem);
}

TratadorErros::Exibidor TratadorErros::DefinirExibidor(Exibidor exibidor)
{
    auto anterior = gExibidor;
    gExibidor = exibidor ? exibidor : exibirErroPadrao;
    return anterior;
}
