#pragma once

#include <QString>

// Process-wide settings. The folder paths end with '/'.
extern QString PathGlyphConfirma; // set at start-up, before any window exists
extern QString PathGlyphInforma;

// Computes the glyph paths from the executable's folder.
void IniciarGlobais();
// The installation folder, the one home of every path into it: the executable's folder with a
// trailing '/', unless a tool or a test set another.
QString PastaInstalacao();
// Lets a tool or a test run on an installation elsewhere; empty restores the executable's folder.
void definirPastaInstalacao(const QString &pasta);

// The user's own folders, made by no one here: the state folder ($XDG_STATE_HOME/kiro/, by default
// ~/.local/state/kiro/), where what a run leaves for support goes, and the settings folder
// (~/.config/kiro/, or as XDG_CONFIG_HOME says), never the installation folder, which is read-only
// when packaged. Empty when the user has no home to hold them.
QString PastaEstadoUsuario();
QString PastaConfiguracaoUsuario();
QString MensagemSemPastaUsuario(const QString &oQue);
