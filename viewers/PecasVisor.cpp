/*
 * Creates the buttons, text boxes, tab pages and button bar that viewers are assembled from. Most
 * of the work is in the text box: stored text is cut into extra blocks for layout, the blocks
 * after a cut are marked, and copying uses those marks to give back the text without the cuts. Any
 * change to how cuts are inserted must keep insertion, marking and copying in step.
 */
#include "viewers/PecasVisor.h"

#include <QHash>
#include <QLabel>
#include <QMimeData>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include "support/Estilo.h"
#include "support/TBotaoImagem.h"
#include "support/TJanelaStatus.h"
#include "support/Utilitarios.h"
#include "viewers/EstiloViewers.h"

QString NomeDoIcone(const QString &icone)
{
    static const QHash<QString, QString> nomes{
        {"zoom100", "Expandir"},       {"zoom_mais", "Aumentar"}, {"zoom_menos", "Diminuir"},
        {"centraliza", "Centralizar"}, {"imprime", "Imprimir"},   {"anterior", "Anterior"},
        {"proximo", "Próximo"},
    };
    // An icon without an entry is named by its own key.
    return nomes.value(icone, icone);
}

TBotaoImagem *BotaoVisor(const QString &nome, const QString &legenda, const QString &icone, QWidget *parent)
{
    auto *b = new TBotaoImagem(nome, legenda, parent);
    b->setImagem(Estilo::Icone(icone));
    b->setPosicaoImagem(legenda.isEmpty() ? TBotaoImagem::PosicaoImagem::Centro
                                          : TBotaoImagem::PosicaoImagem::Esquerda);
    // A button without a caption has no text for a screen reader, so the icon's name stands in.
    if (legenda.isEmpty())
        b->setAccessibleName(NomeDoIcone(icone));
    return b;
}

namespace
{
// A block that carries on the paragraph before it: cut for layout only.
constexpr int ContinuaParagrafo = 1;

// The box's text from de to ate as stored: a cut for layout is no line break.
QString TextoSemCortes(const QTextDocument &doc, int de, int ate)
{
    QString texto;
    for (QTextBlock b = doc.findBlock(de); b.isValid() && b.position() <= ate; b = b.next()) {
        // The first block adds no break, since the selection starts inside it.
        if (b.position() > de && b.userState() != ContinuaParagrafo)
            texto += QLatin1Char('\n');
        const int inicio = qMax(de, b.position()) - b.position();
        // A block's length counts its separator, hence the -1. With "ab" and a continuing "cd",
        // positions 1 to 4 give "b" and "c", joined as "bc".
        const int fim = qMin(ate, b.position() + b.length() - 1) - b.position();
        texto += b.text().mid(inicio, fim - inicio);
    }
    return texto;
}

// What the user copies is the stored text, without the cuts made for layout.
class TCaixaTexto : public QTextEdit
{
public:
    using QTextEdit::QTextEdit;

protected:
    QMimeData *createMimeDataFromSelection() const override
    {
        auto *dados = new QMimeData;
        const QTextCursor c = textCursor();
        dados->setText(TextoSemCortes(*document(), c.selectionStart(), c.selectionEnd()));
        return dados;
    }
};
} // namespace

void MostrarTextoGuardado(QTextEdit *caixa, const QString &texto)
{
    // The status window is asked for only with long text, and closed at the end only if it was
    // really opened here.
    const bool espera =
        texto.size() > TextoLongoComEspera && ExibeStatus("Carregando o texto. Aguarde!!!", QString());
    // Every line break as one '\n', so that a place in the text is a place in the box.
    QString mostrado = TextoComQuebras(texto);
    // The pair goes first; replacing single '\r' before it would turn one line break into two.
    mostrado.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    mostrado.replace(QLatin1Char('\r'), QLatin1Char('\n'))
        .replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    const QList<qsizetype> cortes = CortesParaLayout(mostrado);
    QString comCortes;
    comCortes.reserve(mostrado.size() + cortes.size());
    qsizetype de = 0;
    // The cuts must be in ascending order, because each piece starts where the previous one ended.
    for (const qsizetype corte : cortes) {
        comCortes.append(QStringView(mostrado).mid(de, corte - de)).append(QLatin1Char('\n'));
        de = corte;
    }
    comCortes.append(QStringView(mostrado).mid(de));
    // This rebuilds all blocks, so the marks can only be set afterwards.
    caixa->setPlainText(comCortes);
    qsizetype k = 0;
    for (QTextBlock b = caixa->document()->begin(); b.isValid() && k < cortes.size(); b = b.next())
        if (b.position() == cortes[k] + k + 1) { // after the k cuts before it and its own
            b.setUserState(ContinuaParagrafo);
            ++k;
        }
    if (espera)
        FechaStatus();
}

QTextEdit *TextoVisor(const QString &nome, const QFont &fonte, QWidget *parent)
{
    // The derived class is what makes copying leave out the layout cuts; a plain QTextEdit would
    // include them.
    auto *t = new TCaixaTexto(parent);
    t->setObjectName(nome);
    t->setReadOnly(true);
    t->setAcceptRichText(false);
    t->setFont(fonte);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return t;
}

QTabWidget *PaginasVisor(const QString &nome, QWidget *parent)
{
    auto *p = new QTabWidget(parent);
    p->setObjectName(nome);
    p->setStyleSheet("QTabBar::tab { height: 50px; }");
    // The layout is installed on parent, which must not have one already.
    auto *l = new QVBoxLayout(parent);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(p);
    return p;
}

QWidget *PainelVisor(const QString &nome, QWidget *parent)
{
    auto *p = new QWidget(parent);
    p->setObjectName(nome);
    return p;
}

BarraBotoesVisor CriarBarraBotoes(QWidget *janela)
{
    using namespace EstiloViewers;
    BarraBotoesVisor barra{};
    barra.painel = Estilo::Painel("pnlBotoes", janela, Estilo::CorBarras);
    // Created before the button, the background lies beneath it among the panel's children.
    barra.fundo = new QLabel(barra.painel);
    barra.fundo->setObjectName("imgFundoBotoes");
    barra.fundo->setScaledContents(true);
    barra.fundo->setPixmap(Estilo::Icone("fundo_menu"));
    barra.sair = acima(BotaoVisor("smbClose", "Sair", "sair", barra.painel));
    return barra;
}
