#pragma once

#include <QByteArray>
#include <stdexcept>

// One input of each fuzzer. Each throws FalhaAlvo when a property that must hold for every input
// fails; any other fault (a crash, a sanitizer report, an unexpected exception) shows by itself.
// The fuzzers call them, and a normal test replays the inputs kept in tests/fuzz.
class FalhaAlvo : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

// The CSV reader and the whole import: the first byte picks the table and the encoding, the
// rest is the file.
void exercitarCsv(const QByteArray &entrada);
// The content-path resolver and the player's addresses: the input is a path or an address.
void exercitarRecursos(const QByteArray &entrada);
// The SWF reader and the damaged-movie check: the input is the file.
void exercitarSwf(const QByteArray &entrada);
// The vehicle adapter's answers, gathered, cleaned, framed and decoded: the first two bytes pick
// the request and the size of the pieces, the rest is what the adapter sent.
void exercitarObd(const QByteArray &entrada);
