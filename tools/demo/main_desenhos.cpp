// Draws the pictures that are compiled into the program: the connector locations (at build
// time) and the window icons (run by hand when they change; the PNGs are kept in resources/).
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

#include "tools/demo/Desenho.h"
#include "tools/demo/Icones.h"
#include "tools/demo/Localizacoes.h"

namespace
{
// QSaveFile writes to a temporary file and commit() renames it over the target, so a failed or
// short write leaves the older file as it was. The message is printed here; callers just stop with
// 1.
bool gravar(const QString &caminho, const QByteArray &bytes)
{
    QSaveFile f(caminho);
    if (f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit())
        return true;
    std::fprintf(stderr, "kiro-desenhos: cannot write %s: %s\n", qPrintable(caminho),
                 qPrintable(f.errorString()));
    return false;
}

// The alias is the name the program loads, under prefixo; arquivo is the path rcc reads, relative
// to the folder of the .qrc file.
QByteArray qrc(const QString &prefixo, const QList<QPair<QString, QString>> &arquivos)
{
    QByteArray texto =
        "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"" + prefixo.toUtf8() + "\">\n";
    for (const auto &[alias, arquivo] : arquivos)
        texto += "    <file alias=\"" + alias.toUtf8() + "\">" + arquivo.toUtf8() + "</file>\n";
    return texto + "  </qresource>\n</RCC>\n";
}

// The .qrc is written last, after each picture it lists, and the first failure ends the run with
// 1, so a new list never names a picture that could not be written.
int localizacoesEm(const QString &pasta)
{
    QDir().mkpath(pasta);
    QList<QPair<QString, QString>> arquivos;
    for (const QString &codigo : localizacoes::codigos()) {
        const QString nome = localizacoes::nomeRecurso(codigo);
        if (!gravar(QDir(pasta).filePath(nome + ".png"), desenho::png(localizacoes::desenhar(codigo))))
            return 1;
        arquivos.append({nome, nome + ".png"});
    }
    return gravar(QDir(pasta).filePath("localizacoes.qrc"), qrc("/", arquivos)) ? 0 : 1;
}

// The pictures go into icones/ and the list beside that folder, which is why its paths start with
// "icones/".
int iconesEm(const QString &pastaRecursos)
{
    const QString pasta = QDir(pastaRecursos).filePath("icones");
    QDir().mkpath(pasta);
    QList<QPair<QString, QString>> arquivos;
    for (const icones::Icone &icone : icones::todos()) {
        if (!gravar(QDir(pasta).filePath(icone.nome + ".png"), desenho::png(icone.desenhar())))
            return 1;
        arquivos.append({icone.nome + ".png", "icones/" + icone.nome + ".png"});
        if (!icone.desenharDobro)
            continue;
        const QString dobro = icone.nome + "@2x.png";
        if (!gravar(QDir(pasta).filePath(dobro), desenho::png(icone.desenharDobro())))
            return 1;
        arquivos.append({dobro, "icones/" + dobro});
    }
    return gravar(QDir(pastaRecursos).filePath("icones.qrc"), qrc("/icones", arquivos)) ? 0 : 1;
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == "--localizacoes")
        return localizacoesEm(args[2]);
    if (args.size() == 3 && args[1] == "--icones")
        return iconesEm(args[2]);
    std::fprintf(stderr, "usage: kiro-desenhos --localizacoes OUTDIR | --icones RESOURCESDIR\n");
    return 2;
}
