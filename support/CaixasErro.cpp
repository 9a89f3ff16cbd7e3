// Programs with windows show errors in the toolkit's standard boxes. Every program that links
// support's widgets part is linked with this file (its symbol below is required at link time), so
// the boxes are the default before main.
#include <QApplication>
#include <QMessageBox>

#include "support/Estilo.h"
#include "support/TratadorErros.h"
#include "support/Utilitarios.h"

namespace
{
void caixaErro(const QString &mensagem)
{
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), mensagem);
}

void caixaZerosEsq(const QString &mensagem)
{
    QMessageBox caixa(QMessageBox::Critical, QApplication::applicationName(), mensagem, QMessageBox::Ok,
                      QApplication::activeWindow());
    caixa.setFont(Estilo::ArialPontos(12));
    caixa.exec();
}

bool definirCaixasPadrao()
{
    TratadorErros::DefinirExibidorPadrao(caixaErro);
    definirAvisoPadraoZerosEsq(caixaZerosEsq);
    return true;
}
} // namespace

extern "C" {
bool kiro_caixas_padrao = definirCaixasPadrao();
}
