#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

#include "support/LayoutTeclado.h"

class QAbstractButton;
class QLineEdit;
class TBotaoImagem;

// The on-screen keyboard of one text box, laid over the box's window and never over the box.
// It types into the box as a user would; its "Pesquisar" key presses Enter in the box, so the box's
// window searches exactly as after a physical Enter. A physical keyboard types as before and puts
// the keys on screen away.
class TTecladoTela : public QWidget
{
    Q_OBJECT
public:
    // Gives caixa its keyboard: it opens when caixa is tapped or clicked while no physical keyboard
    // is in use (LayoutTeclado::AbrirAoTocar), and when botaoAbrir, if any, is pressed.
    static TTecladoTela *Vincular(QLineEdit *caixa, QAbstractButton *botaoAbrir = nullptr);

    void Abrir();
    void Fechar();
    TBotaoImagem *tecla(const QString &nome) const;

    // Whether a key came from a physical keyboard since the start; tests forget it.
    static bool TeclaFisicaVista();
    static void EsquecerTeclaFisica();

protected:
    bool eventFilter(QObject *alvo, QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    explicit TTecladoTela(QLineEdit *caixa);
    void pressionar(const LayoutTeclado::Tecla &t);
    void posicionar();
    void distribuirTeclas();

    QPointer<QLineEdit> FCaixa;
    // Only compared with: events still reach the box while it is being destroyed.
    const QObject *FObjetoCaixa;
    std::vector<std::pair<LayoutTeclado::Tecla, TBotaoImagem *>> FTeclas;
};
