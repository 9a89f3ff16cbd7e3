#include "support/TratadorErros.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>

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
    Exibidor anterior = std::move(gExibidor);
    gExibidor = exibidor ? std::move(exibidor) : Exibidor(exibirErroPadrao);
    return anterior;
}
