/*
 * Shows one of two faces in the same rectangle: the picture for a location code, or a red text
 * label. ExibirImagem and ExibirDependeCarroceria each set the visibility of both labels, so they
 * can be called in any order and repeatedly. FRecurso keeps the resource name only while its
 * picture is up, and FFalta the text of the missing-picture face; the label face leaves both
 * empty.
 */
#include "viewers/TfrmLocalizacao.h"

#include <QLabel>

#include "support/Estilo.h"
#include "support/FaltaConteudo.h"
#include "support/Traducao.h"
#include "viewers/PainelConector.h"
#include "viewers/PecasVisor.h"
#include "viewers/PlanoConectores.h"

TfrmLocalizacao::TfrmLocalizacao(QWidget *parent)
    : TJanelaProtegida(parent), FTradutor(std::make_unique<TsiLang>("TfrmLocalizacao"))
{
    setObjectName("frmLocalizacao");
    resize(LarguraLocalizacao, AlturaPainelConector);
    PainelConector::fundo(this);
    Panel1 = PainelConector::titulo(this, 40);
    img = PainelConector::imagem(this, QRect(3, 43, 334, 416));
    lblDepende = new QLabel(this);
    lblDepende->setObjectName("lblDepende");
    lblDepende->setTextFormat(Qt::PlainText);
    lblDepende->setGeometry(img->geometry());
    lblDepende->setAlignment(Qt::AlignCenter);
    lblDepende->setWordWrap(true);
    lblDepende->setFont(Estilo::FontePixels("Segoe UI", 19, false));
    lblDepende->setStyleSheet("color: red; background: transparent;");
    lblDepende->hide();
    FTradutor->Vincular(this);
    // Fitted after Vincular and again at each IdiomaAlterado, so that the strip suits the title in
    // the language in use.
    PainelConector::encaixarTitulo(Panel1);
    connect(FTradutor.get(), &TsiLang::IdiomaAlterado, this,
            [this] { PainelConector::encaixarTitulo(Panel1); });
}

TfrmLocalizacao::~TfrmLocalizacao() = default;

void TfrmLocalizacao::ExibirImagem(const QString &codigo)
{
    FRecurso = RecursoLocalizacao(codigo);
    FFalta.clear();
    img->show();
    lblDepende->hide();
    // A null pixmap covers both failures: no resource for the code, and a resource that does not
    // load.
    const QPixmap p = FRecurso.isEmpty() ? QPixmap() : QPixmap(FRecurso);
    if (!p.isNull()) {
        img->setPixmap(p);
        return;
    }
    const QString nome = NomeRecursoLocalizacao(codigo);
    // Must come before FRecurso is cleared: an empty name means the code has no picture, a filled
    // one that its picture could not be read.
    FFalta = FRecurso.isEmpty() ? TextoImagemNaoEncontrada(nome) : TextoImagemDanificada(nome);
    FRecurso.clear();
    PainelConector::marcarFalta(img, FFalta, nome, QStringLiteral("desenho de localização não encontrado"));
}

void TfrmLocalizacao::ExibirDependeCarroceria()
{
    FRecurso.clear();
    FFalta.clear();
    img->clear();
    img->hide();
    lblDepende->show();
}
