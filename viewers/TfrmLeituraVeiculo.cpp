/*
 * Presents one reading of a vehicle from texts that arrive ready made. Mostrar keeps a copy of
 * them, fills the lamp, the grid and the readiness text, and ends in FormResize, which writes the
 * summary lines cut to the current width and so needs the copy again at each resize. Grid rows and
 * FTextos.linhas share the same index, which is how a click or Enter on a row finds its code. The
 * buttons hand their work to the screen manager.
 */
#include "viewers/TfrmLeituraVeiculo.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>

#include "support/Estilo.h"
#include "support/Protegido.h"
#include "support/Traducao.h"
#include "viewers/GerenciadorTelas.h"
#include "viewers/GradeListas.h"
#include "viewers/LayoutLeitura.h"
#include "viewers/LayoutListas.h"
#include "viewers/PecasVisor.h"

namespace
{
// A line of the summary: cut with an ellipsis where the window is too narrow, whole for assistive
// technology.
void escrever(QLabel *rotulo, const QString &texto)
{
    // The label's own text may be the shortened one, so the whole text is kept apart. The cut
    // depends on the label's present width: set its geometry before calling this, and call it
    // again when the width changes.
    rotulo->setProperty("textoInteiro", texto);
    rotulo->setAccessibleName(texto);
    rotulo->setText(rotulo->fontMetrics().elidedText(texto, Qt::ElideRight, qMax(0, rotulo->width())));
}

// The warning lamp: amber when lit, grey when off.
QPixmap desenhoLuz(bool acesa, int lado)
{
    QPixmap p(lado, lado);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QPen(Qt::white, 2));
    pintor.setBrush(acesa ? Estilo::CorLuzFalha : QColor(0x70, 0x78, 0x80));
    // The inset leaves room for the pen, which is centred on the outline. With lado 22 the circle
    // runs from 2 to 20 and its white ring from 1 to 21, so nothing is clipped.
    pintor.drawEllipse(QRectF(2, 2, lado - 4, lado - 4));
    return p;
}
} // namespace

TfrmLeituraVeiculo::TfrmLeituraVeiculo(IPrincipal &principal, QWidget *owner)
    : TJanelaProtegida(owner), FPrincipal(principal),
      FTradutor(std::make_unique<TsiLang>("TfrmLeituraVeiculo"))
{
    setObjectName("frmLeituraVeiculo");
    setWindowFlags(Qt::Widget);
    Estilo::PintarFundo(this, Estilo::CorListas);
    setFont(Estilo::FontePixels("Arial", 12, true));

    pnlResumo = Estilo::Painel("pnlResumo", this, Estilo::CorBarras);
    imgLuz = Estilo::Imagem("imgLuz", pnlResumo);
    lblLuz = RotuloVisor("lblLuz", 18, true, pnlResumo);
    lblModulos = RotuloVisor("lblModulos", 17, true, pnlResumo);
    lblVin = RotuloVisor("lblVin", 17, true, pnlResumo);
    lblQuando = RotuloVisor("lblQuando", 14, false, pnlResumo);
    lblAdaptador = RotuloVisor("lblAdaptador", 14, false, pnlResumo);
    smbMontadoraVin = BotaoVisor("smbMontadoraVin", QString(), "montadora", this);
    smbMontadoraVin->setPosicaoImagem(TBotaoImagem::PosicaoImagem::Esquerda);
    smbMontadoraVin->hide();

    stgCodigos = new QTableWidget(this);
    stgCodigos->setObjectName("stgCodigos");
    PrepararGradeListas(stgCodigos);
    stgCodigos->verticalHeader()->setDefaultSectionSize(LayoutLeitura::AlturaLinhaGrade);
    stgCodigos->setWordWrap(false);
    // Lets aoFiltrar see Enter before the table handles the key.
    stgCodigos->installEventFilter(this);

    redProntidao = TextoVisor("redProntidao", Estilo::FontePixels("Arial", 14, false), this);
    redProntidao->setFrameShape(QFrame::NoFrame);
    redProntidao->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    lblAviso = RotuloVisor("lblAviso", 14, true, this);
    lblAviso->setWordWrap(true);

    pnlBotoes = Estilo::Painel("pnlBotoes", this, Estilo::CorBarras);
    smbLerDeNovo = BotaoVisor("smbLerDeNovo", "Ler de novo", "ler_veiculo", pnlBotoes);
    smbApagar = BotaoVisor("smbApagar", "Apagar códigos", "apagar", pnlBotoes);
    smbImprimir = BotaoVisor("smbImprimir", "Imprimir", "imprime", pnlBotoes);
    smbRegistro = BotaoVisor("smbRegistro", "Salvar registro", "registro", pnlBotoes);
    smbAdaptador = BotaoVisor("smbAdaptador", "Adaptador", "conectores", pnlBotoes);

    // The handlers below copy this pointer, so Telas() must be usable while the window is being
    // built and the manager must outlive the connections.
    TGerenciadorTelas *telas = &principal.Telas();
    connect(stgCodigos, &QTableWidget::cellClicked, this,
            Protegido([this](int linha, int) { abrirLinha(linha); }));
    connect(smbMontadoraVin, &QPushButton::clicked, this,
            Protegido([telas] { telas->EscolherMontadoraDoVin(); }));
    connect(smbLerDeNovo, &QPushButton::clicked, this, Protegido([telas] { telas->LerVeiculo(); }));
    connect(smbApagar, &QPushButton::clicked, this, Protegido([telas] { telas->LimparCodigos(); }));
    connect(smbImprimir, &QPushButton::clicked, this, Protegido([telas] { telas->ImprimirLeitura(); }));
    connect(smbRegistro, &QPushButton::clicked, this, Protegido([telas] { telas->GravarRegistroLeitura(); }));
    connect(smbAdaptador, &QPushButton::clicked, this,
            Protegido([telas] { telas->EscolherAdaptador(false); }));

    FTradutor->Vincular(this);
    stgCodigos->setAccessibleName(TraduzTexto(*FTradutor, "strCodigosLidos"));
    redProntidao->setAccessibleName(TraduzTexto(*FTradutor, "strMonitoresProntidao"));
}

// Defined here because deleting through the unique_ptr needs the full TsiLang type, which the
// header only declares.
TfrmLeituraVeiculo::~TfrmLeituraVeiculo() = default;

void TfrmLeituraVeiculo::Mostrar(const TextosLeitura::TTextos &textos,
                                 const std::optional<TabelaVin::TMontadora> &oferta)
{
    // Stored first: FormResize, at the end, reads both members rather than the parameters.
    FTextos = textos;
    FOferta = oferta;
    const TsiLang &t = *FTradutor;
    imgLuz->setPixmap(desenhoLuz(textos.luzAcesa, 22));
    imgLuz->setAccessibleName(textos.luz);
    smbMontadoraVin->setVisible(oferta.has_value());
    if (oferta) {
        smbMontadoraVin->setText(TraduzTexto(t, "strEscolherMontadora").arg(oferta->nome));
        smbMontadoraVin->setAccessibleName(smbMontadoraVin->text());
    }

    stgCodigos->clear();
    stgCodigos->setColumnCount(4);
    stgCodigos->setHorizontalHeaderLabels(TextosLeitura::Colunas(t));
    std::vector<QStringList> linhas;
    for (const TextosLeitura::TLinha &l : textos.linhas)
        linhas.push_back(l.celulas);
    EscreverLinhasGrade(stgCodigos, linhas);
    // A line with a single cell is a text to be read across the row, so it spans all four columns;
    // lines with another number of cells keep their columns. The italic font relies on
    // EscreverLinhasGrade having created the item in column 0.
    for (int r = 0; r < int(textos.linhas.size()); ++r) {
        if (textos.linhas[size_t(r)].celulas.size() != 1)
            continue;
        stgCodigos->setSpan(r, 0, 1, 4);
        if (textos.linhas[size_t(r)].tipo == TextosLeitura::TLinha::Tipo::Quadro) {
            QFont f = Estilo::FontePixels("Tahoma", 14, false);
            f.setItalic(true);
            stgCodigos->item(r, 0)->setFont(f);
        }
    }
    stgCodigos->clearSelection();
    // With no current cell, currentRow() is -1 and Enter opens nothing until the user picks a row.
    stgCodigos->setCurrentCell(-1, -1);

    QStringList prontidao = textos.prontidao;
    if (prontidao.isEmpty())
        prontidao << TraduzTexto(t, "strSemProntidao");
    // An empty string makes a blank line between the two parts: two readiness lines and one
    // warning give four lines of text.
    if (!textos.avisos.isEmpty())
        prontidao << QString() << textos.avisos;
    redProntidao->setPlainText(prontidao.join('\n'));
    lblAviso->clear();
    // Needed even when the size has not changed, because the summary labels receive their texts
    // there.
    FormResize();
}

void TfrmLeituraVeiculo::Avisar(const QString &texto)
{
    lblAviso->setText(texto);
    lblAviso->setAccessibleName(texto);
}

// Any row number may be passed: with three lines, -1 and 3 both give an empty string. abrirLinha
// takes empty as nothing to open, which also covers lines that carry no code.
QString TfrmLeituraVeiculo::CodigoDaLinha(int linha) const
{
    return linha >= 0 && linha < int(FTextos.linhas.size()) ? FTextos.linhas[size_t(linha)].codigo
                                                            : QString();
}

void TfrmLeituraVeiculo::abrirLinha(int linha)
{
    const QString codigo = CodigoDaLinha(linha);
    if (!codigo.isEmpty())
        FPrincipal.Telas().AbrirCodigoLido(codigo);
}

bool TfrmLeituraVeiculo::aoFiltrar(QObject *obj, QEvent *e)
{
    if (obj != stgCodigos || e->type() != QEvent::KeyPress)
        return false;
    const auto *k = static_cast<QKeyEvent *>(e);
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
        return false;
    // The key counts as handled even when the row has no code, so the table does not act on it as
    // well.
    abrirLinha(stgCodigos->currentRow());
    return true;
}

void TfrmLeituraVeiculo::aoRedimensionar()
{
    FormResize();
}

void TfrmLeituraVeiculo::FormResize()
{
    // The plan's button rectangles are matched to this list by position.
    const std::vector<TBotaoImagem *> botoes{smbLerDeNovo, smbApagar, smbImprimir, smbRegistro, smbAdaptador};
    const LayoutLeitura::Plano p = LayoutLeitura::calcular(size(), FOferta.has_value(), int(botoes.size()));
    pnlResumo->setGeometry(p.resumo);
    // Lying, the lamp and the modules share the first line; upright, the modules have the second.
    const int linha = LayoutLeitura::AlturaLinhaResumo, largura = p.resumo.width() - 16;
    // Four lines mean lamp and modules together, then VIN, time and adapter; otherwise the modules
    // take a line of their own. The VIN therefore starts at 4 plus one line height when joined,
    // and at 4 plus two when not.
    const bool juntos = p.linhasResumo == 4;
    imgLuz->setGeometry(8, 4 + (linha - 22) / 2, 22, 22);
    // The text begins after the 8 pixel margin, the 22 pixel lamp and an 8 pixel gap. Taking 30
    // off the width makes it end at the same right edge as the labels that start at 8.
    lblLuz->setGeometry(38, 4, largura - 30, linha);
    lblModulos->setGeometry(8, 4 + (juntos ? 0 : linha), largura, linha);
    lblModulos->setVisible(!juntos);
    int y = 4 + linha * (juntos ? 1 : 2);
    for (QLabel *l : {lblVin, lblQuando, lblAdaptador}) {
        l->setGeometry(8, y, largura, linha);
        y += linha;
    }
    // The texts follow the geometry because escrever cuts them to the width just set.
    escrever(lblLuz, juntos ? FTextos.luz + QStringLiteral(" · ") + FTextos.modulos : FTextos.luz);
    escrever(lblModulos, FTextos.modulos);
    escrever(lblVin, FTextos.vin);
    escrever(lblQuando, FTextos.quando);
    escrever(lblAdaptador, FTextos.adaptador);
    smbMontadoraVin->setGeometry(p.oferta);
    stgCodigos->setGeometry(p.grade);
    // Room for the vertical scroll bar is taken off first, and a very narrow grid counts as zero
    // width rather than negative.
    const auto larguras = LayoutLeitura::colunas(qMax(0, p.grade.width() - LayoutListas::LarguraRolagem - 4));
    for (int c = 0; c < 4; ++c)
        stgCodigos->setColumnWidth(c, larguras[size_t(c)]);
    redProntidao->setGeometry(p.prontidao);
    lblAviso->setGeometry(p.aviso);
    pnlBotoes->setGeometry(p.barra);
    // The plan gives button positions in window coordinates, but the buttons are children of
    // pnlBotoes. With the bar at y 400, a button planned at y 404 is placed at y 4.
    for (size_t k = 0; k < botoes.size(); ++k)
        botoes[k]->setGeometry(p.botoes[k].translated(-p.barra.topLeft()));
}
