/*
 * Runs the three selection buttons and a combo box that serves purely as a drop-down list. A press
 * on a button emits listaPedida with its level; MostrarLista fills the box and opens it, and
 * choosing an entry hides the box and emits entradaTocada. The bar keeps no selection of its own:
 * MostrarBotoes and FocarNivel work from the one they are given. An event filter on the box stops
 * keys and the wheel while its list is closed.
 */
#include "app/BarraSelecao.h"

#include <QAbstractItemView>
#include <QEvent>

#include "app/LayoutPrincipal.h"
#include "support/Estilo.h"
#include "support/Protegido.h"
#include "support/Traducao.h"

// The translator is kept by reference and read again at each MostrarBotoes, so it must outlive the
// bar.
TBarraSelecao::TBarraSelecao(const TsiLang &tradutor, QWidget *parent) : QWidget(parent), FTradutor(tradutor)
{
    setObjectName("pnlMenuTop");
    Estilo::PintarFundo(this, Estilo::CorBarras);
    setFixedHeight(LayoutPrincipal::AlturaMenuTop);
    smbMontadora = new TBotaoImagem("smbMontadora", "Montadoras", this);
    smbModelo = new TBotaoImagem("smbModelo", "Modelos", this);
    smbSistema = new TBotaoImagem("smbSistema", "Sistemas", this);
    // The table copies the pointers, so the three buttons have to exist before it is made.
    const std::array<std::tuple<TBotaoImagem *, const char *, TTipoLista>, 3> botoes{{
        {smbMontadora, "montadora", TTipoLista::Montadora},
        {smbModelo, "modelo", TTipoLista::Modelo},
        {smbSistema, "sistema", TTipoLista::Sistema},
    }};
    for (auto [b, icone, n] : botoes) {
        const TTipoLista nivel = n; // a lambda captures a variable, not a binding
        b->setImagem(Estilo::Icone(icone));
        b->setPosicaoImagem(TBotaoImagem::PosicaoImagem::Acima);
        connect(b, &QPushButton::clicked, this, Protegido([this, nivel] { emit listaPedida(nivel); }));
    }
    // Until MostrarBotoes first sets the states, only the automaker can be asked for.
    smbModelo->setEnabled(false);
    smbSistema->setEnabled(false);

    // Sits just below the visible part of the bar, so only its drop-down list is ever seen.
    scbSelecao = new QComboBox(this);
    scbSelecao->setObjectName("scbSelecao");
    // A provisional width; MostrarLista stretches the box to the bar's width each time it opens.
    scbSelecao->setGeometry(0, LayoutPrincipal::AlturaMenuTop, 500, 35);
    scbSelecao->setFont(Estilo::ArialPixels(24, false));
    scbSelecao->setMaxVisibleItems(20);
    scbSelecao->setEditable(false);
    scbSelecao->setFocusPolicy(Qt::NoFocus); // only its open list is ever worked
    // Makes Qt drop a plain list under the box instead of a menu-like popup over it; with the
    // latter, setMaxVisibleItems is ignored.
    scbSelecao->setStyleSheet("QComboBox { combobox-popup: 0; }");
    scbSelecao->view()->setFont(Estilo::ArialPixels(24, false));
    scbSelecao->hide();
    scbSelecao->installEventFilter(this);
    // activated comes from the user's choice and not from setCurrentIndex, so filling the list
    // emits nothing. It also comes when the current entry is chosen again, as "Voltar" may be.
    connect(scbSelecao, &QComboBox::activated, this, Protegido([this](int k) {
                // The box goes first: whatever the choice runs into, no list is left to work blind.
                scbSelecao->hide();
                emit entradaTocada(k);
            }));
}

bool TBarraSelecao::ListaAberta() const
{
    return scbSelecao->view()->isVisible();
}

QWidget *TBarraSelecao::JanelaDaLista() const
{
    return scbSelecao->view()->window();
}

void TBarraSelecao::FecharLista()
{
    // This closes the list but leaves the box itself shown; filtrarLista then keeps keys and the
    // wheel from it.
    if (ListaAberta())
        scbSelecao->hidePopup();
}

bool TBarraSelecao::eventFilter(QObject *obj, QEvent *e)
{
    return Proteger(false, [&] { return filtrarLista(obj, e); }) || QWidget::eventFilter(obj, e);
}

bool TBarraSelecao::filtrarLista(QObject *obj, QEvent *e)
{
    // On a closed combo box Qt lets keys and the wheel change the current entry and emit
    // activated, which would send out an entradaTocada with no list in sight. While the list is
    // open these events pass, since it needs them.
    if (obj == scbSelecao && !ListaAberta()) {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
            return true; // a closed list is not worked blind
        default:
            break;
        }
    }
    return false;
}

void TBarraSelecao::Ajustar(int largura)
{
    // The bar spans the window; its own width may not be settled yet inside a resize.
    const auto geo = LayoutPrincipal::menuSuperior(largura);
    smbMontadora->setGeometry(geo[0]);
    smbModelo->setGeometry(geo[1]);
    smbSistema->setGeometry(geo[2]);
}

// Qt ignores setFocus on a disabled button, so MostrarBotoes has to have enabled the level's
// button before this is called.
void TBarraSelecao::FocarNivel(const TSelecao &selecao, TTipoLista lista)
{
    if (selecao.IsSistema())
        return;
    switch (lista) {
    case TTipoLista::Modelo:
        smbModelo->setFocus();
        break;
    case TTipoLista::Sistema:
        smbSistema->setFocus();
        break;
    default:
        smbMontadora->setFocus();
    }
}

void TBarraSelecao::MostrarLista(const TListaExibida &lista)
{
    scbSelecao->setUpdatesEnabled(false);
    scbSelecao->clear();
    scbSelecao->addItems(lista.lista.entradas);
    // The model list opens on "Voltar"; the others with no entry current.
    scbSelecao->setCurrentIndex(lista.tipo == TTipoLista::Modelo ? 0 : -1);
    scbSelecao->setGeometry(0, LayoutPrincipal::AlturaMenuTop, width(), 35);
    scbSelecao->setUpdatesEnabled(true);
    // The box is shown before its popup, which takes its place and width from it.
    scbSelecao->show();
    scbSelecao->showPopup();
}

void TBarraSelecao::MostrarBotoes(const TSelecao &selecao)
{
    const EscolhaSelecao::TLegendasVazias vazias{TraduzTexto(FTradutor, "strMontadoras"),
                                                 TraduzTexto(FTradutor, "strModelos"),
                                                 TraduzTexto(FTradutor, "strSistemas")};
    const auto estados = EscolhaSelecao::BotoesSelecao(selecao, vazias);
    // Same order as the captions in vazias and the states in estados, which are matched by index
    // alone.
    const std::array<TBotaoImagem *, EscolhaSelecao::NumBotoesSelecao> botoes{smbMontadora, smbModelo,
                                                                              smbSistema};
    for (size_t i = 0; i < botoes.size(); ++i) {
        botoes[i]->setText(estados[i].texto);
        botoes[i]->setEnabled(estados[i].habilitado);
    }
}
