#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QString>

class QLabel;
class QWidget;

// The look the windows share: fonts, colours, the program's pictures, painted panels, the
// dialogs' frame.
namespace Estilo
{

// The main window's title strip.
inline const QColor CorTitulo{10, 22, 44};
// The dark blue of the menu bars and of the viewers' button strips.
inline const QColor CorBarras{18, 34, 60};
// The lists viewer's background and search bar (the system's hot-track colour).
inline const QColor CorListas{0, 102, 204};
// The grids' current cell and the rest of its row.
inline const QColor CorCelulaAtual{182, 202, 234};
inline const QColor CorLinhaAtual{233, 233, 233};
// The vehicle's warning lamp when it is on, on screen and on paper.
inline const QColor CorLuzFalha{0xF0, 0xA0, 0x20};

// A face at a size in pixels, as the window controls are sized. Where the family is not
// installed (Segoe UI off Windows), Arial's metrics keep the captions inside the widths they were
// laid out for.
QFont FontePixels(const QString &familia, int pixels, bool negrito = true);
QFont ArialPixels(int pixels, bool negrito = true);
// Arial at a size in points, as the dialog settings are given.
QFont ArialPontos(int pontos, bool negrito = true);

// One of the program's own pictures, by name ("montadora", "fechar", ...); null when unknown.
QPixmap Icone(const QString &nome);
// The same for a screen of that pixel ratio: one that doubles pixels (or QT_SCALE_FACTOR) gets the
// picture drawn at twice the size, which stays sharp there.
QPixmap IconeEm(const QString &nome, qreal razaoPixels);
// The file that IconeEm (Icone for the one-argument form) reads first, to read it ahead.
QString ArquivoIcone(const QString &nome, qreal razaoPixels);
QString ArquivoIcone(const QString &nome);

// The widget's background filled with cor by the toolkit.
void PintarFundo(QWidget *w, const QColor &cor);
// A named panel with its background painted in cor.
QWidget *Painel(const QString &nome, QWidget *parent, const QColor &cor);
// A named label that holds a picture.
QLabel *Imagem(const QString &nome, QWidget *parent);

// A picture area turned into the plain, neutral face that stands where a picture is missing:
// grey text on a light grey ground, the picture cleared.
void MarcarImagemFaltando(QLabel *area, const QString &texto);

// The sunken line the dialogs and the status window draw inside their border; for paintEvent.
void DesenharMoldura(QWidget *janela);

// Top-level windows the user cannot close from their title bar, kept above the others.
constexpr Qt::WindowFlags JanelaSemFechar =
    Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint;

// The centre of the screen referencia is on, or of the primary screen.
QPoint CentroDaTela(const QWidget *referencia);
// A window made no larger than its screen's work area and centred on it.
void CentrarNaTela(QWidget *janela);

} // namespace Estilo
