#include "viewers/TCaixaTexto.h"

#include <QMimeData>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFormat>
#include <QTimer>

#include "support/Protegido.h"

void EscreverTextoCaixa(QTextEdit *caixa, const TextoCaixa &plano)
{
    caixa->setPlainText(plano.caixa);
    if (plano.inicio == 0)
        return;
    // The program's words, not the text's: set apart as the missing-picture marks are.
    QTextCursor aviso(caixa->document()->firstBlock());
    aviso.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat formato;
    formato.setFontItalic(true);
    formato.setForeground(Qt::darkGray);
    aviso.mergeCharFormat(formato);
}

TCaixaTexto::TCaixaTexto(QWidget *parent) : QTextEdit(parent)
{
    connect(document(), &QTextDocument::contentsChanged, this, Protegido([this] {
                if (!FEscrevendo)
                    FNosso = FFora = false; // someone else's text now
            }));
}

void TCaixaTexto::Mostrar(const QString &texto)
{
    FTexto = texto;
    FCaixa = PrepararTextoCaixa(texto);
    FFora = false;
    escrever();
}

void TCaixaTexto::escrever()
{
    const QScopedValueRollback escrevendo(FEscrevendo, true);
    EscreverTextoCaixa(this, FCaixa);
    FNosso = true;
}

QMimeData *TCaixaTexto::createMimeDataFromSelection() const
{
    if (!FNosso || FFora)
        return QTextEdit::createMimeDataFromSelection();
    auto *dados = new QMimeData;
    const QTextCursor c = textCursor();
    dados->setText(TextoEntre(FTexto, FCaixa, c.selectionStart(), c.selectionEnd()));
    return dados;
}

void TCaixaTexto::hideEvent(QHideEvent *e)
{
    QTextEdit::hideEvent(e);
    Proteger([this] {
        if (!FNosso || FFora || FCaixa.caixa.size() <= TextoLongoEscondido)
            return;
        const QScopedValueRollback escrevendo(FEscrevendo, true);
        clear(); // an empty document has nothing left to lay out
        FFora = true;
    });
}

void TCaixaTexto::showEvent(QShowEvent *e)
{
    QTextEdit::showEvent(e);
    // Put back once the window's own show is done: a viewer that shows another text then has
    // already replaced it.
    Proteger([this] {
        if (FFora)
            QTimer::singleShot(0, this, Protegido([this] {
                                   if (FFora && isVisible()) {
                                       FFora = false;
                                       escrever();
                                   }
                               }));
    });
}
