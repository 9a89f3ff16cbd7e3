/*
 * Shows one adapter's picture under a translated title. ExibirImagem ends in one of two states, a
 * picture with its path kept or the missing-picture face with its text kept, and can be called
 * again to replace either.
 */
#include "viewers/TfrmAdaptador.h"

#include <QLabel>

#include "support/FaltaConteudo.h"
#include "support/ImagemArquivo.h"
#include "support/Traducao.h"
#include "support/Utilitarios.h"
#include "viewers/MidiaVisor.h"
#include "viewers/PainelConector.h"
#include "viewers/PlanoConectores.h"

TfrmAdaptador::TfrmAdaptador(QWidget *parent)
    : TJanelaProtegida(parent), FTradutor(std::make_unique<TsiLang>("TfrmAdaptador"))
{
    resize(LarguraAdaptador, AlturaPainelConector);
    PainelConector::fundo(this);
    Panel1 = PainelConector::titulo(this, 41);
    img = PainelConector::imagem(this, QRect(3, 44, 444, 415));
    FTradutor->Vincular(this);
    PainelConector::encaixarTitulo(Panel1);
    // A caption in another language may need another font size, so the title is fitted again at
    // each change.
    connect(FTradutor.get(), &TsiLang::IdiomaAlterado, this,
            [this] { PainelConector::encaixarTitulo(Panel1); });
}

// Defined here because the header only declares TsiLang, and unique_ptr needs the full type to
// delete it.
TfrmAdaptador::~TfrmAdaptador() = default;

void TfrmAdaptador::ExibirImagem(const QString &pasta, const QString &nome)
{
    // Both are cleared first so that a result from an earlier call cannot outlive this one.
    FArquivo.clear();
    FFalta.clear();
    const QString arquivo = ArquivoNaPasta(pasta, nome);
    if (arquivo.isEmpty()) {
        FFalta = TextoImagemNaoEncontrada(nome);
        PainelConector::marcarFalta(img, FFalta, pasta + nome,
                                    QStringLiteral("imagem de adaptador não encontrada"));
        return;
    }
    QString erro;
    const QPixmap p = QPixmap::fromImage(LerImagemArquivo(arquivo, &erro));
    if (p.isNull()) {
        FFalta = TextoImagemDanificada(nome);
        PainelConector::marcarFalta(img, FFalta, arquivo, erro);
        return;
    }
    FArquivo = arquivo;
    // For example, 888 x 600 in the 444 x 415 area is shown at 444 x 300.
    const QSize tamanho = TamanhoNaArea(p.size(), img->size());
    img->setPixmap(tamanho == p.size() ? p
                                       : p.scaled(tamanho, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QSize TfrmAdaptador::TamanhoExibido() const
{
    // Gives 0 x 0 while the label holds no pixmap.
    return img->pixmap().size();
}
