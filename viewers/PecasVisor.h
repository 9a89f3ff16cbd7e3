#pragma once

#include <QFont>
#include <QString>

class QLabel;
class QTabWidget;
class QTextEdit;
class QWidget;
class TBotaoImagem;

// Controls the component windows and the connectors window build alike.

// What a picture-only button is called for assistive technology, from its icon's name.
QString NomeDoIcone(const QString &icone);

// A touch button with its picture from the program's icons; a caption puts the picture on its
// left, none centres it and names the button after its icon.
TBotaoImagem *BotaoVisor(const QString &nome, const QString &legenda, const QString &icone, QWidget *parent);

// A read-only text box with a vertical scroll bar for stored texts (a TCaixaTexto).
QTextEdit *TextoVisor(const QString &nome, const QFont &fonte, QWidget *parent);

// Puts a stored text into such a box: its "¤" marks as line breaks, laid out as
// PrepararTextoCaixa plans (a copy gives the text back as shown). Whatever the text, this takes a
// fraction of a second, so no wait window goes up for it.
void MostrarTextoGuardado(QTextEdit *caixa, const QString &texto);

// A page control whose tabs are 50 high, filling parent.
QTabWidget *PaginasVisor(const QString &nome, QWidget *parent);

// A white caption in Arial of that pixel size, on the window's own background.
QLabel *RotuloVisor(const QString &nome, int pixels, bool negrito, QWidget *parent);

// A plain panel of the given name.
QWidget *PainelVisor(const QString &nome, QWidget *parent);

// The dark bar along a modal viewer's foot: its background picture and its "Sair" button, whose
// place the window sets.
struct BarraBotoesVisor {
    QWidget *painel;
    QLabel *fundo;
    TBotaoImagem *sair;
};
BarraBotoesVisor CriarBarraBotoes(QWidget *janela);
