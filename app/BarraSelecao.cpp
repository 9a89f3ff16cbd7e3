/*
 * Walks the user through automaker, model and system, writing each choice into the selection
 * shared through FContexto. A button click runs aoAbrirLista, reads a list from the database,
 * keeps it in FListaExibida and drops it down in scbSelecao. The picked index goes through
 * escolherEntrada, which applies it to the selection, refreshes the buttons and notifies the
 * owner. EscolherVeiculo takes the same path without showing the box. The three callbacks are
 * called without a test, so they must be set before the first click.
 */
#include "app/BarraSelecao.h"

#include <QAbstractItemView>
#include <QEvent>

#include "app/LayoutPrincipal.h"
#include "data/Contexto.h"
#include "data/ListasSelecao.h"
#include "support/Estilo.h"
#include "support/Protegido.h"
#include "support/Traducao.h"

TBarraSelecao::TBarraSelecao(TContexto &contexto, const TsiLang &tradutor, QWidget *parent)
    : QWidget(parent), FContexto(contexto), FTradutor(tradutor)
{
    setObjectName("pnlMenuTop");
    Estilo::PintarFundo(this, Estilo::CorBarras);
    setFixedHeight(LayoutPrincipal::AlturaMenuTop);
    smbMontadora = new TBotaoImagem("smbMontadora", "Montadoras", this);
    smbModelo = new TBotaoImagem("smbModelo", "Modelos", this);
    smbSistema = new TBotaoImagem("smbSistema", "Sistemas", this);
    const std::array<std::pair<TBotaoImagem *, const char *>, 3> botoes{
        {{smbMontadora, "montadora"}, {smbModelo, "modelo"}, {smbSistema, "sistema"}}};
    for (auto [b, nome] : botoes) {
        b->setImagem(Estilo::Icone(nome));
        b->setPosicaoImagem(TBotaoImagem::PosicaoImagem::Acima);
    }
    // These two stay disabled until mostrarBotoes works out their state from the selection.
    smbModelo->setEnabled(false);
    smbSistema->setEnabled(false);
    connect(smbMontadora, &QPushButton::clicked, this, Protegido(this, &TBarraSelecao::smbMontadoraClick));
    connect(smbModelo, &QPushButton::clicked, this, Protegido(this, &TBarraSelecao::smbModeloClick));
    connect(smbSistema, &QPushButton::clicked, this, Protegido(this, &TBarraSelecao::smbSistemaClick));

    // Sits just below the visible part of the bar, so only its drop-down list is ever seen.
    scbSelecao = new QComboBox(this);
    scbSelecao->setObjectName("scbSelecao");
    scbSelecao->setGeometry(0, LayoutPrincipal::AlturaMenuTop, 500, 35);
    scbSelecao->setFont(Estilo::ArialPixels(24, false));
    scbSelecao->setMaxVisibleItems(20);
    scbSelecao->setEditable(false);
    scbSelecao->setFocusPolicy(Qt::NoFocus); // only its open list is ever worked
    // Makes the popup a plain scrolling list; in the menu-like style Qt ignores
    // setMaxVisibleItems.
    scbSelecao->setStyleSheet("QComboBox { combobox-popup: 0; }");
    scbSelecao->view()->setFont(Estilo::ArialPixels(24, false));
    scbSelecao->hide();
    scbSelecao->installEventFilter(this);
    // activated comes only from the user, even when the entry picked is already the current one.
    // The clear() and setCurrentIndex() in abrirLista do not emit it, so filling the box never
    // counts as a choice.
    connect(scbSelecao, &QComboBox::activated, this, Protegido(this, &TBarraSelecao::scbSelecaoClick));
}

bool TBarraSelecao::ListaAberta() const
{
    return scbSelecao->view()->isVisible();
}

void TBarraSelecao::FecharLista()
{
    if (ListaAberta())
        scbSelecao->hidePopup();
}

bool TBarraSelecao::eventFilter(QObject *obj, QEvent *e)
{
    return Proteger(false, [&] { return filtrarLista(obj, e); }) || QWidget::eventFilter(obj, e);
}

// Returning true swallows the event. On a closed combo box an arrow key or the wheel would step to
// another entry and emit activated, changing the selection with no list in view.
bool TBarraSelecao::filtrarLista(QObject *obj, QEvent *e)
{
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

// Goes by the last list stored, not by the levels already chosen: while that is the models list,
// the focus lands on smbModelo.
void TBarraSelecao::FocarNivel()
{
    if (FContexto.selecao.IsSistema())
        return;
    switch (FListaExibida.tipo) {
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

void TBarraSelecao::smbMontadoraClick()
{
    // Runs before the read, so its effects stand even if the read then throws; only the stored
    // list and the box are left untouched.
    aoAbrirLista();
    ListarMontadoras();
}

void TBarraSelecao::smbModeloClick()
{
    aoAbrirLista();
    ListarModelos();
}

void TBarraSelecao::smbSistemaClick()
{
    aoAbrirLista();
    ListarSistemas();
}

// Box rows and FListaExibida entries share the same indices, which lets escolherEntrada use the
// row number directly. An atual of -1 leaves no row current; 0 starts on the first.
void TBarraSelecao::abrirLista(TTipoLista tipo, ListasSelecao::Lista lista, int atual)
{
    // lista is empty after this move, so the entries below are taken from the member.
    FListaExibida = {tipo, std::move(lista)};
    scbSelecao->setUpdatesEnabled(false);
    scbSelecao->clear();
    scbSelecao->addItems(FListaExibida.lista.entradas);
    scbSelecao->setCurrentIndex(atual);
    // Set before the popup opens, since the popup takes its place and width from the box and the
    // bar may have been resized.
    scbSelecao->setGeometry(0, LayoutPrincipal::AlturaMenuTop, width(), 35);
    scbSelecao->setUpdatesEnabled(true);
    scbSelecao->show();
    scbSelecao->showPopup();
}

// Each list is read before anything changes, so a failed statement leaves all as it was.
void TBarraSelecao::ListarMontadoras()
{
    abrirLista(TTipoLista::Montadora,
               ListasSelecao::LerMontadoras(FContexto.banco.ibqAux, FTradutor.Texto("strMenuVoltar")), -1);
}

void TBarraSelecao::ListarModelos()
{
    abrirLista(TTipoLista::Modelo,
               ListasSelecao::LerModelos(FContexto.banco.ibqAux, FContexto.selecao.Montadora().Codigo(),
                                         FTradutor.Texto("strMenuVoltar")),
               0);
}

void TBarraSelecao::ListarSistemas()
{
    abrirLista(TTipoLista::Sistema,
               ListasSelecao::LerSistemas(FContexto.banco.ibqAux, FContexto.selecao.Modelo().Codigo(),
                                          FTradutor.Texto("strMenuVoltar")),
               -1);
}

bool TBarraSelecao::SistemaDiesel(int codigoSistema)
{
    return ListasSelecao::LerSistemaDiesel(FContexto.banco.ibqAux, codigoSistema);
}

void TBarraSelecao::scbSelecaoClick(int k)
{
    // The box goes first: whatever the choice runs into, no list is left to work blind.
    scbSelecao->hide();
    escolherEntrada(k);
}

// An ignored entry changes nothing and notifies nobody. Otherwise the buttons are refreshed before
// aoMudarSelecao runs, and aoEscolherSistema follows only for a real choice in the systems list.
void TBarraSelecao::escolherEntrada(int k)
{
    using EscolhaSelecao::TResultado;
    const TResultado r = EscolhaSelecao::Escolher(FContexto.selecao, FListaExibida, k,
                                                  [this](int32_t c) { return SistemaDiesel(c); });
    if (r == TResultado::Ignorada)
        return;
    mostrarBotoes();
    aoMudarSelecao();
    // The list type is read after aoMudarSelecao, so that callback must not replace FListaExibida.
    if (r == TResultado::Escolhida && FListaExibida.tipo == TTipoLista::Sistema)
        aoEscolherSistema();
}

// Applies an entry without filling the box. If the code is found at index 3, entry 3 is chosen and
// the result is true; if k is negative, entry 0 is applied and the result is false.
bool TBarraSelecao::tocarEntrada(TTipoLista tipo, ListasSelecao::Lista lista, int codigo,
                                 const QString &entrada)
{
    FListaExibida = {tipo, std::move(lista)};
    const int k = EscolhaSelecao::EntradaDe(FListaExibida, codigo, entrada);
    escolherEntrada(k < 0 ? 0 : k); // "Voltar" empties the level that is missing
    return k >= 0;
}

// The found record is read up to the last tap, so it must outlive the viewers that aoAbrirLista
// closes; AbrirAchado passes a copy.
bool TBarraSelecao::EscolherVeiculo(const PesquisaCodigoFalha::Achado &achado)
{
    // An open box would still show rows of the old list once FListaExibida is replaced.
    FecharLista();
    scbSelecao->hide();
    aoAbrirLista();
    TQuery &q = FContexto.banco.ibqAux;
    const QString voltar = FTradutor.Texto("strMenuVoltar");
    // && stops at the first missing level: with the model gone, the automaker stays chosen, the
    // model is emptied and the systems are never read.
    return tocarEntrada(TTipoLista::Montadora, ListasSelecao::LerMontadoras(q, voltar),
                        achado.codigoMontadora, achado.montadora) &&
           tocarEntrada(TTipoLista::Modelo, ListasSelecao::LerModelos(q, achado.codigoMontadora, voltar),
                        achado.codigoModelo, achado.modelo) &&
           tocarEntrada(TTipoLista::Sistema, ListasSelecao::LerSistemas(q, achado.codigoModelo, voltar),
                        achado.sistemaRec.id_sistema, achado.sistema);
}

void TBarraSelecao::mostrarBotoes()
{
    const EscolhaSelecao::TLegendasVazias vazias{TraduzTexto(FTradutor, "strMontadoras"),
                                                 TraduzTexto(FTradutor, "strModelos"),
                                                 TraduzTexto(FTradutor, "strSistemas")};
    const auto estados = EscolhaSelecao::BotoesSelecao(FContexto.selecao, vazias);
    // Must keep the order of estados, as the two are paired by index.
    const std::array<TBotaoImagem *, EscolhaSelecao::NumBotoesSelecao> botoes{smbMontadora, smbModelo,
                                                                              smbSistema};
    for (size_t i = 0; i < botoes.size(); ++i) {
        botoes[i]->setText(estados[i].texto);
        botoes[i]->setEnabled(estados[i].habilitado);
    }
}
