/*
 * Frameless dialog that shows a movie above its text, with a close button in a bar along the
 * bottom. The constructor builds the nested panels, and ShowModal stores the movie and text before
 * entering the modal loop. Positions and the text are applied in FormShow, reached through the
 * aoMostrar override, so the text has to be stored before exec.
 */
#include "viewers/TfrmVideos.h"

#include "support/Estilo.h"
#include "support/Protegido.h"
#include "support/Traducao.h"
#include "support/Utilitarios.h"
#include "viewers/EstiloViewers.h"
#include "viewers/PecasVisor.h"

using namespace EstiloViewers;

namespace
{
constexpr int Largura = 332, Altura = 580, AlturaBotoes = 76, Borda = 5;
constexpr int LarguraVideo = 320, AlturaVideo = 275;
} // namespace

TfrmVideos::TfrmVideos(QWidget *owner)
    : TJanelaProtegida(owner), silTradutor(std::make_unique<TsiLang>("TfrmVideos"))
{
    setObjectName("frmVideos");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFont(Estilo::FontePixels("Arial", 12, true));
    resize(Largura, Altura);

    pnlBorda = Estilo::Painel("pnlBorda", this, Qt::gray);
    pnlFundoBranco = Estilo::Painel("pnlFundoBranco", pnlBorda, Qt::white);
    pnlVideo = Estilo::Painel("pnlVideo", pnlFundoBranco, Qt::white);
    swfVideo = new TSwfPlayer(pnlVideo);
    swfVideo->setObjectName("swfVideo");
    redDescricao =
        semBorda(TextoVisor("redDescricao", Estilo::FontePixels("Arial", 13, true), pnlFundoBranco));
    const BarraBotoesVisor barra = CriarBarraBotoes(this);
    pnlBotoes = barra.painel;
    imgFundoBotoes = barra.fundo;
    smbClose = barra.sair;
    smbClose->setGeometry(5, 6, 125, 60);
    connect(smbClose, &QPushButton::clicked, this, Protegido(this, &TfrmVideos::smbCloseClick));

    silTradutor->Vincular(this, {"TfrmVideos", "redDescricao"});
}

// Defined here, not in the header, because the header only forward-declares TsiLang and unique_ptr
// needs the complete type to delete it.
TfrmVideos::~TfrmVideos() = default;

int TfrmVideos::ShowModal(const QString &video, const QString &texto)
{
    swfVideo->setMovie(video);
    vTexto = texto;
    return exec();
}

void TfrmVideos::aoMostrar()
{
    FormShow();
}

void TfrmVideos::FormShow()
{
    Estilo::CentrarNaTela(this);
    const int w = width(), h = height();
    pnlBorda->setGeometry(0, 0, w, h - AlturaBotoes);
    // Parents are sized before children, since each step reads the size just set: 332x580 gives a
    // 332x504 border panel, then a 322x494 white one.
    pnlFundoBranco->setGeometry(pnlBorda->rect().adjusted(Borda, Borda, -Borda, -Borda));
    pnlVideo->setGeometry(0, 0, pnlFundoBranco->width(), AlturaVideo);
    swfVideo->setGeometry(0, 0, LarguraVideo, AlturaVideo);
    // The text takes what the video leaves, 494 - 275 = 219 pixels; qMax stops a shorter window
    // from giving a negative height.
    redDescricao->setGeometry(0, AlturaVideo, pnlFundoBranco->width(),
                              qMax(0, pnlFundoBranco->height() - AlturaVideo));
    MostrarTextoGuardado(redDescricao, vTexto);
    pnlBotoes->setGeometry(0, h - AlturaBotoes, w, AlturaBotoes);
    imgFundoBotoes->setGeometry(pnlBotoes->rect());
    // Keeps the background image behind its sibling controls in the bar.
    imgFundoBotoes->lower();
}

void TfrmVideos::smbCloseClick()
{
    done(QDialog::Rejected);
}
