#include "support/TTecladoTela.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <functional>

#include "support/Estilo.h"
#include "support/Protegido.h"
#include "support/TBotaoImagem.h"

namespace
{
bool gTeclaFisicaVista = false;

// Notes the first key that comes from the window system; keys sent by the program do not count.
class VigiaTeclado : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress && e->spontaneous())
            gTeclaFisicaVista = true;
        return false;
    }
};

// Sees every tap of the application while a keyboard is open, for the keyboard to tell. A tap is
// told as it ends: the widget pressed has then taken its release, placed where it was pressed,
// even if putting the keys away moves it.
class VigiaToques : public QObject
{
public:
    VigiaToques(QObject *dono, std::function<void(QObject *)> aoTocar)
        : QObject(dono), FAoTocar(std::move(aoTocar))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *alvo, QEvent *e) override
    {
        if ((e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::TouchEnd) &&
            alvo->isWidgetType())
            Proteger([&] { FAoTocar(alvo); });
        return false;
    }

private:
    std::function<void(QObject *)> FAoTocar;
};

void vigiarTeclado()
{
    // One watcher serves all keyboards. It belongs to the application, and the guarded pointer
    // turns null with it, so a later application object would get a new one.
    static QPointer<VigiaTeclado> vigia;
    if (!vigia && qApp) {
        vigia = new VigiaTeclado(qApp);
        qApp->installEventFilter(vigia);
    }
}
} // namespace

bool TTecladoTela::TeclaFisicaVista()
{
    return gTeclaFisicaVista;
}

void TTecladoTela::EsquecerTeclaFisica()
{
    gTeclaFisicaVista = false;
}

TTecladoTela *TTecladoTela::Vincular(QLineEdit *caixa, QAbstractButton *botaoAbrir)
{
    vigiarTeclado();
    auto *teclado = new TTecladoTela(caixa, botaoAbrir);
    if (botaoAbrir)
        connect(botaoAbrir, &QAbstractButton::clicked, teclado, Protegido(teclado, &TTecladoTela::Alternar));
    return teclado;
}

TTecladoTela::TTecladoTela(QLineEdit *caixa, QAbstractButton *botaoAbrir)
    : QWidget(caixa->window()), FCaixa(caixa), FBotao(botaoAbrir), FObjetoCaixa(caixa)
{
    setObjectName("tecladoTela");
    setAccessibleName("Teclado");
    hide();
    setAttribute(Qt::WA_AcceptTouchEvents, false);
    // The same keys in either arrangement; their places follow the keyboard's width.
    for (const LayoutTeclado::Tecla &t : LayoutTeclado::ArranjoLargo().teclas) {
        auto *b = new TBotaoImagem(QStringLiteral("tecla_") + t.nome, t.legenda, this);
        b->setAccessibleName(t.nome);
        // The box keeps the focus while the keys are pressed.
        b->setFocusPolicy(Qt::NoFocus);
        if (t.acao == LayoutTeclado::Acao::Pesquisar)
            b->setCor(TBotaoImagem::corPressionado());
        if (t.acao == LayoutTeclado::Acao::Apagar)
            b->setAutoRepeat(true);
        connect(b, &QPushButton::clicked, this, Protegido([this, t] { pressionar(t); }));
        FTeclas.emplace_back(t, b);
    }
    caixa->installEventFilter(this);
    // The keyboard goes with its box, whichever of the two the program frees first.
    connect(caixa, &QObject::destroyed, this, &QObject::deleteLater);
}

TBotaoImagem *TTecladoTela::tecla(const QString &nome) const
{
    for (const auto &[t, b] : FTeclas)
        if (t.nome == nome)
            return b;
    return nullptr;
}

void TTecladoTela::Abrir()
{
    if (!FCaixa || !FCaixa->isVisible())
        return;
    QWidget *janela = FCaixa->window();
    if (parentWidget() != janela) {
        if (parentWidget())
            parentWidget()->removeEventFilter(this);
        setParent(janela);
    }
    janela->installEventFilter(this);
    posicionar();
    show();
    raise();
    // A tap elsewhere puts the keys away and goes on to what it was meant for.
    if (!FVigiaToques && qApp)
        FVigiaToques = new VigiaToques(this, [this](QObject *alvo) {
            if (isVisible() && foraDoTeclado(alvo))
                Fechar();
        });
    if (!FCaixa->hasFocus())
        FCaixa->setFocus(Qt::OtherFocusReason);
}

void TTecladoTela::Fechar()
{
    hide();
}

void TTecladoTela::Alternar()
{
    if (isVisible())
        Fechar();
    else
        Abrir();
}

void TTecladoTela::hideEvent(QHideEvent *e)
{
    QWidget::hideEvent(e);
    Proteger([this] {
        // Put away from within the watcher's own filter, often: it goes once that has returned.
        if (FVigiaToques) {
            qApp->removeEventFilter(FVigiaToques);
            FVigiaToques->deleteLater();
            FVigiaToques.clear();
        }
        emit lugarMudou(QRect());
    });
}

void TTecladoTela::posicionar()
{
    if (!FCaixa || !parentWidget())
        return;
    const QRect area = parentWidget()->rect();
    const QRect previsto = LayoutTeclado::Lugar(area, QRect());
    emit lugarMudou(previsto); // the window may move the box out of the way now
    if (!FCaixa)
        return;
    const QRect caixa(FCaixa->mapTo(parentWidget(), QPoint(0, 0)), FCaixa->size());
    const QRect lugar = LayoutTeclado::Lugar(area, caixa);
    setGeometry(lugar);
    if (lugar != previsto)
        emit lugarMudou(lugar);
}

bool TTecladoTela::foraDoTeclado(QObject *alvo) const
{
    for (const QObject *o = alvo; o; o = o->parent())
        if (o == this || o == FObjetoCaixa || (FBotao && o == FBotao))
            return false;
    return true;
}

void TTecladoTela::pressionar(const LayoutTeclado::Tecla &t)
{
    if (!FCaixa)
        return;
    using LayoutTeclado::Acao;
    switch (t.acao) {
    case Acao::Texto:
        // Inserting replaces any selected text and respects the box's validator and maximum
        // length.
        FCaixa->insert(t.legenda);
        break;
    case Acao::Espaco:
        FCaixa->insert(QStringLiteral(" "));
        break;
    case Acao::Apagar:
        FCaixa->backspace();
        break;
    case Acao::Limpar:
        FCaixa->clear();
        break;
    case Acao::Pesquisar: {
        // Out of the way first: the results, or a notice about an empty box, show in full.
        Fechar();
        FCaixa->setFocus(Qt::OtherFocusReason);
        QKeyEvent aperta(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QKeyEvent solta(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        // Sent synchronously and not spontaneous, so neither filter here takes it for a physical
        // key. Its handlers may free the box, hence the test before the release is sent.
        QApplication::sendEvent(FCaixa, &aperta);
        if (FCaixa)
            QApplication::sendEvent(FCaixa, &solta);
        break;
    }
    case Acao::Fechar:
        Fechar();
        break;
    }
}

bool TTecladoTela::eventFilter(QObject *alvo, QEvent *e)
{
    Proteger([&] {
        // Compared by address only; the box is not accessed through this pointer.
        if (alvo == FObjetoCaixa) {
            if (e->type() == QEvent::MouseButtonRelease &&
                LayoutTeclado::AbrirAoTocar(LayoutTeclado::ModoDoAmbiente(qgetenv("KIRO_TECLADO_TELA")),
                                            gTeclaFisicaVista))
                Abrir();
            else if (e->type() == QEvent::Hide)
                Fechar();
            // Someone types on a physical keyboard: the keys on screen are only in the way.
            else if (e->type() == QEvent::KeyPress && e->spontaneous())
                Fechar();
        } else if (alvo == parentWidget() && e->type() == QEvent::Resize && isVisible()) {
            posicionar();
        }
    });
    // Events are only observed, so the box and the window still handle them, even after an error
    // was shown.
    return false;
}

void TTecladoTela::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    Proteger([this] { distribuirTeclas(); });
}

void TTecladoTela::distribuirTeclas()
{
    using LayoutTeclado::Espaco;
    const LayoutTeclado::Arranjo arranjo = LayoutTeclado::ArranjoPara(width());
    const double alturaLinha = double(height() - Espaco) / arranjo.linhas;
    const QFont letra = Estilo::ArialPixels(qBound(12, int(alturaLinha * 0.42), 28));
    const QFont palavra = Estilo::ArialPixels(qBound(11, int(alturaLinha * 0.3), 20));
    for (const LayoutTeclado::Tecla &t : arranjo.teclas) {
        TBotaoImagem *b = tecla(t.nome);
        if (!b)
            continue;
        const int esquerda = LayoutTeclado::EsquerdaDaColuna(arranjo, width(), t.coluna);
        const int direita = LayoutTeclado::EsquerdaDaColuna(arranjo, width(), t.coluna + t.colunas);
        const int topo = Espaco + int(t.linha * alturaLinha);
        b->setGeometry(esquerda, topo, direita - esquerda - Espaco,
                       LayoutTeclado::AlturaTecla(arranjo, height()));
        b->setFont(t.legenda.size() > 1 ? palavra : letra);
    }
}

void TTecladoTela::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Estilo::CorBarras);
}
