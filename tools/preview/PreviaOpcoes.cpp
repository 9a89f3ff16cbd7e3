/*
 * Turns the arguments of kiro-swf into an OpcoesPrevia in one pass from left to right, and holds
 * the usage text. An option that needs a value takes the next argument and moves the index past
 * it. The first mistake stops the reading with a reason in erro; the options read before it stay
 * in the structure, so the caller must not use it after a false result.
 */
#include "tools/preview/PreviaOpcoes.h"

namespace
{
// An hour: longer is no preview, and the wait must fit the timer.
constexpr int SegundosMaximos = 3600;
// A side beyond the largest screens: a bigger player only fills the memory.
constexpr int LadoMinimo = 16;
constexpr int LadoMaximo = 8192;

// The prefix picks the base: "0x6B" gives 107 and "80" gives 80. Base 10 is stated so that "010"
// is ten and not octal. Empty text or a number beyond int returns false.
bool lerInteiro(const QString &texto, int &valor)
{
    bool ok = false;
    valor = texto.startsWith("0x", Qt::CaseInsensitive) ? texto.mid(2).toInt(&ok, 16) : texto.toInt(&ok, 10);
    return ok;
}
} // namespace

QString usoPrevia()
{
    // The limits and defaults are written out in this text, so a change to the constants above or
    // to the defaults of OpcoesPrevia must be repeated here.
    return QStringLiteral(
        "usage: kiro-swf FILE [--var NAME=VALUE]... [--key CODE]... [--zoom FACTOR]...\n"
        "                [--seconds S] [--trace] [--png OUT.png] [--size WxH]\n"
        "Shows FILE in the KIRO player for S seconds (default 3, at most 3600) after its first frame,\n"
        "then exits.\n"
        "  --var NAME=VALUE  a variable the movie reads at its start (as SetVariable)\n"
        "  --key CODE        a virtual-key code posted once the movie runs (0x6B, 0x6D, 0x61, 0x62)\n"
        "  --zoom FACTOR     a relative zoom applied once the movie runs (80 enlarges, 180 reduces)\n"
        "  --trace           print the movie's trace() lines\n"
        "  --png OUT.png     save what the player shows at the end\n"
        "  --size WxH        size of the player (default 800x600, each side from 16 to 8192)\n"
        "  --help            print this text\n"
        "Exit status: 0 when the movie played, 1 when it could not be loaded, 2 on bad arguments.\n");
}

bool lerOpcoesPrevia(const QStringList &args, OpcoesPrevia &o, QString &erro)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // Captures i by reference, so taking a value also makes the loop skip it, while a stays
        // bound to the option's own name. The value may itself begin with dashes: "--png --trace"
        // saves to a file named "--trace".
        auto valor = [&](QString &v) {
            if (i + 1 >= args.size()) {
                erro = a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        QString v;
        if (a == "--var") {
            if (!valor(v))
                return false;
            const int igual = int(v.indexOf('='));
            // Covers both a missing '=' (-1) and an empty name (0). The split is at the first '=',
            // so "a=b=c" sets a to "b=c", and "a=" gives an empty value.
            if (igual <= 0) {
                erro = "--var takes NAME=VALUE";
                return false;
            }
            o.variaveis.append({v.left(igual), v.mid(igual + 1)});
        } else if (a == "--key" || a == "--zoom") {
            int n = 0;
            if (!valor(v))
                return false;
            if (!lerInteiro(v, n)) {
                erro = a + " takes an integer: " + v;
                return false;
            }
            (a == "--key" ? o.teclas : o.zooms).append(n);
        } else if (a == "--seconds") {
            bool ok = false;
            if (!valor(v))
                return false;
            // Expects a decimal point whatever the locale. A text that is no number yields 0,
            // which is within the range, so ok has to be tested as well.
            o.segundos = v.toDouble(&ok);
            // NaN fails every comparison, so it is caught here too.
            if (!ok || !(o.segundos >= 0 && o.segundos <= SegundosMaximos)) {
                erro =
                    QStringLiteral("--seconds takes a number of seconds from 0 to %1").arg(SegundosMaximos);
                return false;
            }
        } else if (a == "--trace") {
            o.trace = true;
        } else if (a == "--png") {
            if (!valor(o.png))
                return false;
        } else if (a == "--size") {
            if (!valor(v))
                return false;
            // Only a lower-case x separates the sides. Hexadecimal sides cannot be used, since
            // their own x gives more than two parts.
            const QStringList wh = v.split('x');
            int w = 0, h = 0;
            if (wh.size() != 2 || !lerInteiro(wh[0], w) || !lerInteiro(wh[1], h) || w < LadoMinimo ||
                h < LadoMinimo || w > LadoMaximo || h > LadoMaximo) {
                erro = QStringLiteral("--size takes WxH, each side from %1 to %2 pixels, e.g. 800x600")
                           .arg(LadoMinimo)
                           .arg(LadoMaximo);
                return false;
            }
            o.tamanho = {w, h};
        } else if (a.startsWith("--")) {
            // An argument with a single dash does not come here; it is taken as the file name.
            erro = "unknown option " + a;
            return false;
        } else if (o.arquivo.isEmpty()) {
            o.arquivo = a;
        } else {
            erro = "only one file can be shown";
            return false;
        }
    }
    if (o.arquivo.isEmpty()) {
        erro = "no file given";
        return false;
    }
    return true;
}
