#include "viewers/TfrmAdaptador.h"

#include <QLabel>

#include "support/ImagemArquivo.h"
#include "support/Traducao.h"
#include "support/Utilitarios.h"
#include "viewers/PainelConector.h"
#include "viewers/PlanoConectores.h"

TfrmAdaptador::TfrmAdaptador(QWidget *parent)
    : QWidget(parent), FTradutor(std::make_unique<TsiLang>("TfrmAdaptador"))
{
    resize(LarguraAdaptador, AlturaPainelConector);
    PainelConector::fundo(this);
    Panel1 = PainelConector::titulo(this, 41);
    img = PainelConector::imagem(this, QRect(3, 44, 444, 415));
    FTradutor->Vincular(this);
    PainelConector::encaixarTitulo(Panel1);
    connect(FTradutor.get(), &TsiLang::IdiomaAlterado, this,
            [this] { PainelConector::encaixarTitulo(Panel1); });
}

TfrmAdaptador::~TfrmAdaptador() = default;

bool TfrmAdaptador::ExibirImagem(const QString &arquivo)
{
    const QPixmap p = QPixmap::fromImage(LerImagemArquivo(arquivo));
    if (p.isNull())
        return false;
    FArquivo = arquivo;
    const QSize tamanho = TamanhoNaArea(p.size(), img->size());
    img->setPixmap(tamanho == p.size() ? p
                                       : p.scaled(tamanho, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return true;
}

QSize TfrmAdaptador::TamanhoExibido() const
{
    return img->pixmap().size();
}
