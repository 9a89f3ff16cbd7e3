#pragma once

#include <QKeyEvent>
#include <QObject>
#include <QWidget>
#include <functional>

// A window's key preview: the window sees every key pressed in it (itself or any control inside)
// before the control does. The handler returns true for a key it has dealt with.
class TPreviaTeclas : public QObject
{
public:
    using Tratador = std::function<bool(QKeyEvent *)>;
    TPreviaTeclas(QWidget *janela, Tratador tratador);
    ~TPreviaTeclas() override;

protected:
    bool eventFilter(QObject *alvo, QEvent *e) override;

private:
    QWidget *FJanela;
    Tratador FTratador;
};
