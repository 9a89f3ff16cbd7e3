#include "support/TTecladoTela.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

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

void vigiarTeclado()
{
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
    auto *teclado = new TTecladoTela(caixa);
    if (botaoAbrir)
        connect(botaoAbrir, &QAbstractButton::clicked, teclado, Protegido(teclado, &TTecladoTela::Abrir));
    return teclado;
}

TTecladoTela::TTecladoTela(QLineEdit *caixa) : QWidget(caixa->window()), FCaixa(caixa), FObjetoCaixa(caixa)
{
    setObjectName("tecladoTela");
    setAccessibleName("Teclado");
    hide();
    setAttribute(Qt::WA_AcceptTouchEvents, false);
    for (const LayoutTeclado::Tecla &t : LayoutTeclado::Teclas()) {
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
    if (!FCaixa->hasFocus())
        FCaixa->setFocus(Qt::OtherFocusReason);
}

void TTecladoTela::Fechar()
{
    hide();
}

void TTecladoTela::posicionar()
{
    if (!FCaixa || !parentWidget())
        return;
    const QRect caixa(FCaixa->mapTo(parentWidget(), QPoint(0, 0)), FCaixa->size());
    setGeometry(LayoutTeclado::Lugar(parentWidget()->rect(), caixa));
}

void TTecladoTela::pressionar(const LayoutTeclado::Tecla &t)
{
    if (!FCaixa)
        return;
    using LayoutTeclado::Acao;
    switch (t.acao) {
    case Acao::Texto:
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
    return false;
}

void TTecladoTela::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    Proteger([this] { distribuirTeclas(); });
}

void TTecladoTela::distribuirTeclas()
{
    const int espaco = 4;
    // Column 11 is a narrow gap between the letters and the digits.
    const double unidade = (width() - espaco) / (LayoutTeclado::Colunas - 0.6);
    const double alturaLinha = double(height() - espaco) / LayoutTeclado::Linhas;
    auto x = [&](int coluna) { return espaco + int((coluna > 11 ? coluna - 0.6 : coluna) * unidade); };
    const QFont letra = Estilo::ArialPixels(qBound(12, int(alturaLinha * 0.42), 28));
    const QFont palavra = Estilo::ArialPixels(qBound(11, int(alturaLinha * 0.3), 20));
    for (const auto &[t, b] : FTeclas) {
        const int esquerda = x(t.coluna), direita = x(t.coluna + t.colunas);
        const int topo = espaco + int(t.linha * alturaLinha);
        b->setGeometry(esquerda, topo, direita - esquerda - espaco, int(alturaLinha) - espaco);
        b->setFont(t.legenda.size() > 1 ? palavra : letra);
    }
}

void TTecladoTela::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Estilo::CorBarras);
}
