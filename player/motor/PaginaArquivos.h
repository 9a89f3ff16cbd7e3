#pragma once

#include <QByteArray>
#include <QString>

// A file of the player page (pagina/player.html, pagina/player.js): the fetch shim, the engine's
// set-up and the functions called from C++. In the page, @WEBGL@ says whether the engine may try
// WebGL: without it the engine goes straight to its canvas renderer. Empty for any other name.
QByteArray arquivoPaginaPlayer(const QString &nome, bool webgl);
