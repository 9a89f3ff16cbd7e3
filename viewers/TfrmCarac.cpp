/*
 * Builds a frameless window wholly filled by one rich-text box, through two nested layouts without
 * margins.
 */
#include "viewers/TfrmCarac.h"

#include <QTextEdit>
#include <QVBoxLayout>

#include "support/Traducao.h"

TfrmCarac::TfrmCarac(IPrincipal &principal, QWidget *owner)
    : TJanelaProtegida(owner), FPrincipal(principal), FsilTradutor(std::make_unique<TsiLang>("TfrmCarac"))
{
    setObjectName("frmCarac");
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    resize(436, 526);

    FpnlDesc2 = new QWidget(this);
    FpnlDesc2->setObjectName("pnlDesc2");
    FredCarac = new QTextEdit(FpnlDesc2);
    FredCarac->setObjectName("redCarac");
    QFont f("Tahoma");
    // Sized in pixels, so the text does not grow with the screen's DPI as a point size would.
    f.setPixelSize(11);
    FredCarac->setFont(f);
    FredCarac->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FredCarac->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FredCarac->setAcceptRichText(true);

    auto *painel = new QVBoxLayout(FpnlDesc2);
    painel->setContentsMargins(0, 0, 0, 0);
    painel->addWidget(FredCarac);
    auto *janela = new QVBoxLayout(this);
    janela->setContentsMargins(0, 0, 0, 0);
    janela->addWidget(FpnlDesc2);
    // Bound last, once the box and its panel exist and have their object names.
    FsilTradutor->Vincular(this);
}

TfrmCarac::~TfrmCarac() = default;
