#pragma once

#include <QLoggingCategory>
#include <QString>

// Content faults the user meets at run time (a missing or damaged movie or picture), written to
// the diagnostic log once per run each, never to the activity log nor as a message box. The
// category is on at warning level, so the lines reach standard error (the session's journal)
// without any setting; a run that meets no fault writes nothing.
// QT_LOGGING_RULES="kiro.conteudo.warning=false" silences it.
Q_DECLARE_LOGGING_CATEGORY(lcConteudo)

// Writes "arquivo: motivo" the first time the file is met in the run; true when it was written.
bool RegistrarFaltaConteudo(const QString &arquivo, const QString &motivo);

// What a picture area says in place of a picture that is missing or cannot be read.
QString TextoImagemNaoEncontrada(const QString &nome);
QString TextoImagemDanificada(const QString &nome);
// What the player says in place of a movie that is missing, or that is damaged or cannot be run.
QString TextoFilmeNaoEncontrado(const QString &nome);
QString TextoFilmeDanificado(const QString &nome);
// ... and in place of one that showed nothing in the time a movie is given.
QString TextoFilmeSemResposta(const QString &nome);
