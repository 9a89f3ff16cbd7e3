#pragma once

#include <QString>

// Writes a complete demo installation into a folder: db/kiro.db, glyph/, png/, swf/ and
// adaptadores/. The same options always give the same bytes. The database is replaced in
// one step at the end, so a failed build leaves the previous one in place.
struct OpcoesDemo {
    bool carga = false; // add the bulk rows for benchmarks (--scale large)
};

struct ResumoDemo {
    int arquivosMidia = 0;
    int figuras = 0;
};

ResumoDemo construirInstalacaoDemo(const QString &pasta, const OpcoesDemo &opcoes = {});
