// Loaders of the wiring diagrams and of the test-mode description.
#include "app/TfrmPrincipal.h"

#include <QTextCursor>
#include <QTextEdit>

#include "data/ListaEsquemas.h"
#include "data/TextoParam.h"
#include "support/Globais.h"

void TfrmPrincipal::btnEsquemaClick()
{
    ResetBotoesOpcao();
    btnEsquema->setCor(TBotaoImagem::corPressionado());
    FecharTelas();
    const TArrayStr lista = ListaEsquemas::LerEsquemas(
        FContexto.banco.ibqAux, FContexto.selecao.Sistema().id_grupo_ee(), FContexto.pastaAplicacao);
    TfrmEsquemaEletrico &esquemas = FTelas.Embutida<TfrmEsquemaEletrico>();
    esquemas.CarregaEsquemas(lista);
    esquemas.LerSwf(0);
    esquemas.show();
}

void TfrmPrincipal::btnCaracteristicasClick()
{
    ResetBotoesOpcao();
    btnCaracteristicas->setCor(TBotaoImagem::corPressionado());
    FecharTelas();
    TfrmCarac &carac = FTelas.Embutida<TfrmCarac>();
    // A failing statement must leave no window on screen: the half-written page goes with it.
    struct Desfazer {
        TGerenciadorTelas &telas;
        bool concluido = false;
        ~Desfazer()
        {
            if (!concluido)
                telas.Fechar<TfrmCarac>();
        }
    } desfazer{FTelas};
    EscreveTextoParam(carac.redCarac());
    desfazer.concluido = true;
    carac.show();
}

void TfrmPrincipal::EscreveTextoParam(QTextEdit *_RichEdit)
{
    _RichEdit->clear();
    _RichEdit->moveCursor(QTextCursor::Start);
    TextoParam::Compor(FContexto.banco.qry, FContexto.selecao.Sistema(),
                       [_RichEdit](const TextoParam::TTrecho &t) {
                           EscreverRichEdit(t.texto, QColor::fromRgb(t.cor), t.fonte, t.tamanho, t.negrito,
                                            t.pulaLinha, _RichEdit);
                       });
    // The reader starts at the banner, not where the last write left the caret.
    _RichEdit->moveCursor(QTextCursor::Start);
}

void TfrmPrincipal::EscreverRichEdit(const QString &_Texto, const QColor &_Cor, const QString &_Font,
                                     int _FontSize, bool _Bold, bool _PulaLinha, QTextEdit *_RichEdt)
{
    QTextCharFormat formato;
    formato.setFontFamilies({_Font});
    formato.setFontPointSize(_FontSize);
    formato.setFontWeight(_Bold ? QFont::Bold : QFont::Normal);
    formato.setForeground(_Cor);
    QTextCursor cursor = _RichEdt->textCursor();
    if (_PulaLinha)
        cursor.insertBlock(cursor.blockFormat(), formato);
    cursor.insertText(_Texto, formato);
    _RichEdt->setTextCursor(cursor);
    _RichEdt->setCurrentCharFormat(formato);
}
