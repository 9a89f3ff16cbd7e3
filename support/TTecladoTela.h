#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

#include "support/LayoutTeclado.h"

class QAbstractButton;
class QLineEdit;
class TBotaoImagem;

// The on-screen keyboard of one text box, laid along the bottom of the box's window and never over
// the box (LayoutTeclado::Lugar). It types into the box as a user would; its "Pesquisar" key presses
// Enter in the box, so the box's window searches exactly as after a physical Enter. A tap anywhere
// outside it and its box puts it away, as does its "Ocultar teclado" key or its button pressed
// again; a physical keyboard types as before and puts the keys on screen away.
class TTecladoTela : public QWidget
{
    Q_OBJECT
public:
    // Gives caixa its keyboard: it opens when caixa is tapped or clicked while no physical keyboard
    // is in use (LayoutTeclado::AbrirAoTocar), and when botaoAbrir, if any, is pressed; pressed
    // while the keyboard is open, that button puts it away.
    static TTecladoTela *Vincular(QLineEdit *caixa, QAbstractButton *botaoAbrir = nullptr);

    void Abrir();
    void Fechar();
    void Alternar();
    TBotaoImagem *tecla(const QString &nome) const;

    // Whether a key came from a physical keyboard since the start; tests forget it.
    static bool TeclaFisicaVista();
    static void EsquecerTeclaFisica();

signals:
    // Where the keyboard is about to lie, in its window, before it is placed (a window may move
    // its box up out of the way then), and again if it then lies elsewhere; a null rectangle once
    // it is put away.
    void lugarMudou(const QRect &lugar);

protected:
    bool eventFilter(QObject *alvo, QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    explicit TTecladoTela(QLineEdit *caixa, QAbstractButton *botaoAbrir);
    void pressionar(const LayoutTeclado::Tecla &t);
    void posicionar();
    void distribuirTeclas();
    // A tap that lands outside the keyboard, its box and its button.
    bool foraDoTeclado(QObject *alvo) const;

    QPointer<QLineEdit> FCaixa;
    QPointer<QAbstractButton> FBotao;
    // Only compared with: events still reach the box while it is being destroyed.
    const QObject *FObjetoCaixa;
    std::vector<std::pair<LayoutTeclado::Tecla, TBotaoImagem *>> FTeclas;
    QPointer<QObject> FVigiaToques; // while open
};
