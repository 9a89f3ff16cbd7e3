/*
 * Paints a reading onto a white picture from top to bottom, with y as the running position that
 * each block moves down. The heading comes first, then the table of codes, and last the readiness
 * and warnings. The space for those last two is reserved before the rows are counted, so a long
 * table is cut short and ends in a row telling how many were left out. Measures scale with the
 * picture's width, while its height decides how many rows fit.
 */
#include "viewers/PaginaLeitura.h"

#include <QPainter>

#include "support/Estilo.h"
#include "viewers/PaginaImpressao.h"

namespace PaginaLeitura
{

QSize TamanhoPadrao()
{
    const QRectF caixa = PaginaImpressao::CaixaImagem();
    // The 273.3 by 184.7 mm box gives 2733 by 1847 pixels.
    return QSize(qRound(caixa.width() * 10), qRound(caixa.height() * 10));
}

namespace
{
// Sizes in thousandths of the page's width, so that any picture size gives the same page.
struct Medidas {
    explicit Medidas(int largura) : u(largura / 1000.0) {}
    // At least one pixel, so thin lines survive in a small picture. With a width of 2733, u is
    // 2.733 and px(22) gives 60.
    int px(double milesimos) const { return qMax(1, qRound(milesimos * u)); }
    double u;
};

// Text too wide for its rectangle is cut with an ellipsis instead of running into the next column.
void texto(QPainter &p, const QRect &r, const QString &s, int flags = Qt::AlignLeft | Qt::AlignVCenter)
{
    p.drawText(r, flags, p.fontMetrics().elidedText(s, Qt::ElideRight, r.width()));
}
} // namespace

QImage Desenhar(const TPagina &pagina, QSize tamanho, int *linhasDesenhadas)
{
    QImage imagem(tamanho, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Medidas m(tamanho.width());
    const int margem = m.px(18), largura = tamanho.width() - 2 * margem;
    const TextosLeitura::TTextos &t = pagina.textos;
    int y = margem;

    // The heading: title, lamp, vehicle and what identifies the reading.
    p.setPen(Qt::black);
    p.setFont(Estilo::ArialPixels(m.px(22)));
    const int alturaTitulo = m.px(30);
    texto(p, QRect(margem, y, largura * 2 / 3, alturaTitulo), pagina.titulo);
    p.setFont(Estilo::ArialPixels(m.px(14)));
    // Shares the title's line: the title keeps to the left two thirds and the date is aligned to
    // the right edge.
    texto(p, QRect(margem, y, largura, alturaTitulo), t.quando, Qt::AlignRight | Qt::AlignVCenter);
    y += alturaTitulo;
    const int linhaCabecalho = m.px(19);
    const int diametro = m.px(13);
    p.setBrush(t.luzAcesa ? Estilo::CorLuzFalha : QColor(0xC8, 0xC8, 0xC8));
    p.setPen(QPen(Qt::black, m.px(1)));
    p.drawEllipse(QRect(margem, y + (linhaCabecalho - diametro) / 2, diametro, diametro));
    p.setPen(Qt::black);
    p.setFont(Estilo::ArialPixels(m.px(14)));
    texto(p, QRect(margem + diametro + m.px(6), y, largura - diametro, linhaCabecalho),
          t.luz + QStringLiteral(" · ") + t.modulos);
    y += linhaCabecalho;
    p.setFont(Estilo::ArialPixels(m.px(13), false));
    for (const QString &linha : {pagina.veiculo, t.vin, t.adaptador}) {
        texto(p, QRect(margem, y, largura, linhaCabecalho), linha);
        y += linhaCabecalho;
    }
    y += m.px(6);

    // The codes: four columns, the freeze frame's row beside its code.
    const int alturaLinha = m.px(18);
    // Shares of 11, 13, 16 and 60 percent. Whole-number division rounds the first three down, so
    // the columns never exceed the width: 2635 gives 289, 342, 421 and 1581.
    const int larguras[] = {largura * 11 / 100, largura * 13 / 100, largura * 16 / 100,
                            largura - largura * 40 / 100};
    const auto celulas = [&](int topo, const QStringList &campos) {
        int x = margem;
        for (int c = 0; c < 4 && c < campos.size(); ++c) {
            // A row with a single field takes the full width, as the row counting the omitted ones
            // does.
            const int w = campos.size() == 1 ? largura : larguras[c];
            texto(p, QRect(x + m.px(3), topo, w - m.px(6), alturaLinha), campos[c]);
            x += w;
        }
    };
    p.fillRect(QRect(margem, y, largura, alturaLinha), QColor(211, 220, 208));
    p.setFont(Estilo::ArialPixels(m.px(12)));
    celulas(y, pagina.colunas);
    y += alturaLinha;

    // Readiness rows are a third of the entries rounded up, plus one for spacing: 7 entries
    // reserve 3 + 1 note heights. Each warning adds one, and the bottom margin closes the sum.
    const int reservaRodape =
        (t.prontidao.isEmpty() ? 0 : m.px(14) * ((int(t.prontidao.size()) + 2) / 3 + 1)) +
        m.px(14) * int(t.avisos.size()) + margem;
    const int cabem = qMax(1, (tamanho.height() - reservaRodape - y) / alturaLinha);
    const int total = int(t.linhas.size());
    // When not all fit, one place goes to the row that counts the rest: with 25 rows and room for
    // 20, 19 are drawn and 6 reported. Since cabem is at least 1, this never goes negative.
    const int desenhadas = total <= cabem ? total : cabem - 1;
    for (int k = 0; k < desenhadas; ++k) {
        const TextosLeitura::TLinha &linha = t.linhas[size_t(k)];
        p.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), m.px(0.8)));
        p.drawLine(margem, y + alturaLinha, margem + largura, y + alturaLinha);
        p.setPen(Qt::black);
        QFont f = Estilo::ArialPixels(m.px(12), false);
        f.setItalic(linha.tipo == TextosLeitura::TLinha::Tipo::Quadro);
        p.setFont(f);
        // A copy, because the indent of a freeze frame row belongs to the drawing only. Such a row
        // must have at least one cell.
        QStringList campos = linha.celulas;
        if (linha.tipo == TextosLeitura::TLinha::Tipo::Quadro)
            campos[0] = QStringLiteral("      ") + campos[0];
        celulas(y, campos);
        y += alturaLinha;
    }
    if (desenhadas < total) {
        p.setFont(Estilo::ArialPixels(m.px(12)));
        celulas(y, {pagina.mais.arg(total - desenhadas)});
        y += alturaLinha;
    }
    // Counts the rows of the reading alone, without the one that reports the omitted.
    if (linhasDesenhadas)
        *linhasDesenhadas = desenhadas;

    // The readiness in three columns, then the warnings of the reading.
    y += m.px(8);
    const int alturaNota = m.px(14);
    p.setFont(Estilo::ArialPixels(m.px(11), false));
    // Filled column by column: 7 entries make columns of 3, 3 and 1, and entry k = 4 lands in
    // column 1, row 1.
    const int porColuna = (int(t.prontidao.size()) + 2) / 3;
    for (int k = 0; k < t.prontidao.size(); ++k) {
        const int coluna = porColuna > 0 ? k / porColuna : 0, linha = porColuna > 0 ? k % porColuna : 0;
        texto(p, QRect(margem + coluna * largura / 3, y + linha * alturaNota, largura / 3, alturaNota),
              t.prontidao[k]);
    }
    y += porColuna * alturaNota + (porColuna ? m.px(4) : 0);
    for (const QString &aviso : t.avisos) {
        texto(p, QRect(margem, y, largura, alturaNota), aviso);
        y += alturaNota;
    }
    return imagem;
}

} // namespace PaginaLeitura
