#include "viewers/GradeListas.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "support/Estilo.h"
#include "support/Globais.h"
#include "support/Mensagem.h"
#include "support/Traducao.h"
#include "viewers/LayoutListas.h"

namespace
{
// The selected row is drawn in light grey and its current cell in blue, instead of the
// toolkit's highlight; every cell in the grid's own font. A text too long for its column goes
// on to a second line, as the rows are high enough for two, and is cut only after that.
class DelegadoListas : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *p, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        QStyleOptionViewItem o = opcao;
        initStyleOption(&o, indice);
        const bool linhaAtiva = o.state & QStyle::State_Selected;
        const auto *vista = qobject_cast<const QAbstractItemView *>(o.widget);
        const bool celulaAtiva = linhaAtiva && vista && vista->currentIndex() == indice;
        QColor fundo = Qt::white;
        if (celulaAtiva)
            fundo = Estilo::CorCelulaAtual;
        else if (linhaAtiva)
            fundo = Estilo::CorLinhaAtual;
        p->save();
        p->fillRect(o.rect, fundo);
        p->setFont(o.font);
        p->setPen(Qt::black);
        const QRect r = o.rect.adjusted(4, 0, -4, 0);
        p->drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                    TextoNaCelula(o.text, QFontMetrics(o.font), r.size()));
        p->restore();
    }
};
} // namespace

QString TextoNaCelula(const QString &texto, const QFontMetrics &fm, QSize celula)
{
    const int linhas = qMax(1, celula.height() / fm.lineSpacing());
    if (fm.horizontalAdvance(texto) <= celula.width() || linhas < 2)
        return fm.elidedText(texto, Qt::ElideRight, celula.width());
    // The words that fill the first line, the rest on the second, cut at its end.
    const QStringList palavras = texto.split(QLatin1Char(' '));
    QString primeira;
    int k = 0;
    for (; k < palavras.size(); ++k) {
        const QString mais = primeira.isEmpty() ? palavras[k] : primeira + QLatin1Char(' ') + palavras[k];
        if (fm.horizontalAdvance(mais) > celula.width())
            break;
        primeira = mais;
    }
    if (primeira.isEmpty()) // one word wider than the column: it is cut on the first line
        return fm.elidedText(texto, Qt::ElideRight, celula.width());
    const QString resto = palavras.mid(k).join(QLatin1Char(' '));
    return primeira + QLatin1Char('\n') + fm.elidedText(resto, Qt::ElideRight, celula.width());
}

void PrepararGradeListas(QTableWidget *grade)
{
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grade->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grade->verticalScrollBar()->setFixedWidth(LayoutListas::LarguraRolagem);
    grade->setShowGrid(true);
    grade->verticalHeader()->hide();
    grade->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grade->verticalHeader()->setDefaultSectionSize(LayoutListas::AlturaLinha);
    grade->horizontalHeader()->setFixedHeight(LayoutListas::AlturaCabecalho);
    grade->horizontalHeader()->setSectionsClickable(false);
    grade->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grade->horizontalHeader()->setFont(Estilo::FontePixels("Tahoma", 16, true));
    grade->horizontalHeader()->setStyleSheet(
        "QHeaderView::section { background: rgb(211,220,208); border: 1px solid gray; padding-left: 4px; }");
    grade->setFont(Estilo::FontePixels("Tahoma", 16, false));
    grade->setItemDelegate(new DelegadoListas(grade));
}

void EscreverLinhasGrade(QTableWidget *grade, const std::vector<QStringList> &linhas)
{
    // This also silences the grid's own signals from setCurrentCell below, so a caller that shows
    // details of the current row must refresh them itself.
    const QSignalBlocker bloqueio(grade);
    grade->clearContents();
    grade->setRowCount(int(linhas.size()));
    for (int r = 0; r < int(linhas.size()); ++r)
        for (int c = 0; c < int(linhas[r].size()); ++c)
            grade->setItem(r, c, new QTableWidgetItem(linhas[r][c]));
    // With no rows there is no cell to select, and the grid is left without a current one.
    if (!linhas.empty())
        grade->setCurrentCell(0, 0);
}

void AvisarPesquisaEmBranco()
{
    const TsiLang principal("TfrmPrincipal");
    ExibeMensagem(TraduzTexto(principal, "strPesquisaBranco"), TraduzTexto(principal, "strInfo"), MB_OK,
                  PathGlyphInforma);
}
