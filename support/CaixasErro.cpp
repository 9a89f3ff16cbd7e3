// Programs with windows show errors in the toolkit's standard boxes. Every program that links
// support's widgets part is linked with this file (its symbol below is required at link time), so
// the boxes are the default before main.
#include <QApplication>
#include <QMessageBox>

#include "support/CaixasErro.h"
#include "support/Estilo.h"
#include "support/TratadorErros.h"
#include "support/Utilitarios.h"

namespace
{
void caixaErro(const QString &mensagem)
{
    MostrarCaixaErro(QApplication::applicationName(), mensagem);
}

bool definirCaixasPadrao()
{
    TratadorErros::DefinirExibidorPadrao(caixaErro);
    definirAvisoPadraoZerosEsq(caixaErro);
    return true;
}
} // namespace

void MostrarCaixaErro(const QString &titulo, const QString &texto)
{
    QMessageBox caixa(QMessageBox::Critical, titulo, texto, QMessageBox::Ok, QApplication::activeWindow());
    caixa.setTextFormat(Qt::PlainText); // messages quote stored values: no markup may load anything
    caixa.setFont(Estilo::ArialPontos(12));
    caixa.exec();
}

extern "C" {
bool kiro_caixas_padrao = definirCaixasPadrao();
}
