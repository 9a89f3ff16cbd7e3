#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

#include "support/TJanelaStatus.h" // the wait window shown beside the dialogs

class QLabel;
class QWidget;

// Answers of ExibeMensagem, as the Windows message box numbers them.
enum TResultadoMensagem {
    IdOk = 1,
    IdCancela = 2,
    IdAborta = 3,
    IdRepete = 4,
    IdIgnora = 5,
    IdSim = 6,
    IdNao = 7
};

// Flags, in the encoding of the Windows message box (the system's own macros where present).
#ifndef MB_OK
enum TFlagMensagem {
    MB_OK = 0,
    MB_OKCANCEL = 1,
    MB_ABORTRETRYIGNORE = 2,
    MB_YESNOCANCEL = 3,
    MB_YESNO = 4,
    MB_RETRYCANCEL = 5,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_DEFBUTTON2 = 0x100,
    MB_DEFBUTTON3 = 0x200,
    MB_DEFBUTTON4 = 0x300,
    MB_SETFOREGROUND = 0x10000,
};
#endif

// Settings of the dialogs; empty until the main window fills them.
struct TConfigMensagem {
    std::optional<QFont> FonteTexto, FonteBotoes;
    QColor CorTexto;                       // invalid: the toolkit's text colour
    int AlturaBotao = 0, LarguraBotao = 0; // 0: the toolkit's default
    QString TextoSim, TextoNao, TextoCancela, TextoOk, TextoRepete, TextoAborta, TextoIgnora;
};
TConfigMensagem &ConfigMensagem();

// The picture object every dialog loads its picture into; created once.
void CriarImagemMensagem();

// Shows the modal dialog and returns the answer (1..7), or 0 for flags that name no buttons.
// A picture file that cannot be read (or is no regular file) is left out; the text is shown.
// A failure to show the dialog is raised, never returned as an answer.
int ExibeMensagem(const QString &Texto, const QString &Titulo, int Flags, const QString &ArquivoImagem);

// The text of a dialog or of the status window, in the dialog settings' font and colour.
QLabel *CriarRotuloMensagem(QWidget *janela, const QString &texto, Qt::Alignment alinhamento);

// ---- What the dialogs compute without a screen.

enum class TTipoBotao { Ok, Cancela, Aborta, Repete, Ignora, Sim, Nao };

struct TFlagsDecodificadas {
    int Botoes = 0; // the button code; above 5 (or negative) nothing is shown
    int Icone = 0;  // 0, 0x10, 0x20, 0x30 or 0x40
    int Foco = 1;   // 1..4
    bool Frente = false;
};
TFlagsDecodificadas DecodificarFlags(int flags);

// The buttons of a code, in order; empty for a code outside 0..5.
QList<TTipoBotao> BotoesDoCodigo(int codigo);
int ResultadoDoBotao(TTipoBotao tipo);
// objectName of a button of that kind ("btnOk", "btnSim", ...).
QString NomeDoBotao(TTipoBotao tipo);
// What assistive technology calls a button of that kind whose face may carry only its glyph.
QString NomeAcessivelDoBotao(TTipoBotao tipo);

// Pieces cut at "¤", trimmed and joined with CR LF; a text without "¤" is unchanged.
QString PrepararTextoMensagem(const QString &texto);

struct GeometriaMensagem {
    QRect Imagem;        // empty without picture or icon
    QPoint Rotulo;       // top-left of the text
    QList<QRect> Botoes; // in order
    QSize Cliente;       // size of the client area
};
// imagem: the picture's (or icon's) size, empty for neither; texto: the text's size;
// W, H: the button size; G: the gap (half the toolkit's default button height).
GeometriaMensagem calcularGeometriaMensagem(QSize imagem, QSize texto, int nBotoes, int W, int H, int G);
