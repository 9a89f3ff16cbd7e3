/*
 * Builds a complete demo installation in a folder. The row writers of dados_demo fill the database
 * through one EscritorBanco and, in the same pass, collect requests for media files. Pictures and
 * media are then drawn and written, files that must be absent are removed, and the list of known
 * faults and the VIN table follow. The database is concluded last, after the other writes, so an
 * error in any of them leaves the function before that step is reached.
 */
#include "tools/demo/ConstrutorDemo.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSet>

#include "data/TabelaVin.h"
#include "support/Erros.h"
#include "tools/demo/DadosDemo.h"
#include "tools/demo/Desenho.h"
#include "tools/demo/Figuras.h"
#include "tools/import/EscritorBanco.h"
#include "tools/import/ImportadorCsv.h"

namespace
{
// QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves a file
// already at that path untouched. A short write counts as a failure too.
void gravar(const QDir &raiz, const QString &relativo, const QByteArray &bytes)
{
    const QString caminho = raiz.filePath(relativo);
    if (!QDir().mkpath(QFileInfo(caminho).absolutePath()))
        throw ErroArquivo(QStringLiteral("não foi possível criar a pasta de %1").arg(caminho));
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size() || !arquivo.commit())
        throw ErroArquivo(
            QStringLiteral("não foi possível gravar %1: %2").arg(caminho, arquivo.errorString()));
}

int gravarFiguras(const QDir &raiz)
{
    const QList<std::pair<QString, QByteArray>> figuras = {
        {"glyph/confirma_48.bmp", desenho::bmp(figuras::glyphConfirma())},
        {"glyph/informa_48.bmp", desenho::bmp(figuras::glyphInforma())},
        {"png/logo_tarnwick_200x64.png", desenho::png(figuras::logoTarnwick())},
        {"adaptadores/obd.png", desenho::png(figuras::tomadaObd())},
        {"adaptadores/cabo_obd.png",
         desenho::png(figuras::adaptador(400, 300, 16, QColor(0x30, 0x30, 0x38)))},
        {"adaptadores/cabo_16a.png",
         desenho::png(figuras::adaptador(400, 300, 16, QColor(0x2E, 0x6F, 0xC0)))},
        {"adaptadores/cabo_16b.png",
         desenho::png(figuras::adaptador(400, 300, 16, QColor(0x2E, 0x9E, 0x5A)))},
        {"adaptadores/cabo_3p.png", desenho::png(figuras::adaptador(400, 300, 3, QColor(0xD0, 0x8A, 0x20)))},
        {"adaptadores/cabo_20p.png",
         desenho::png(figuras::adaptador(400, 300, 20, QColor(0x8A, 0x3A, 0xB0)))},
        // Larger than the adapter panel, which then scales it down.
        {"adaptadores/cabo_38p.png",
         desenho::png(figuras::adaptador(640, 480, 38, QColor(0xB0, 0x30, 0x30)))},
        {"adaptadores/cabo_painel.png",
         desenho::png(figuras::adaptador(400, 300, 8, QColor(0x60, 0x60, 0x60)))},
    };
    for (const auto &[caminho, bytes] : figuras)
        gravar(raiz, caminho, bytes);
    return int(figuras.size());
}
} // namespace

ResumoDemo construirInstalacaoDemo(const QString &pasta, const OpcoesDemo &opcoes)
{
    const QDir raiz(pasta);
    if (!QDir().mkpath(raiz.absolutePath()))
        throw ErroArquivo(QStringLiteral("não foi possível criar a pasta %1").arg(pasta));

    ResumoDemo resumo;
    EscritorBanco banco(caminhoBanco(raiz.absolutePath()));
    QList<midia::Pedido> midias;
    // Rows go to the writer at once, while media are merely requested here and made further down.
    // The load rows refer to groups that these rows fill.
    dados_demo::escrever(banco, midias);
    if (opcoes.carga)
        dados_demo::escreverCarga(banco, midias);

    resumo.figuras = gravarFiguras(raiz);
    QSet<QString> feitos;
    for (const midia::Pedido &pedido : midias) {
        if (feitos.contains(pedido.caminho)) // several rows may name one file; the first makes it
            continue;
        feitos.insert(pedido.caminho);
        gravar(raiz, pedido.caminho, midia::conteudo(pedido));
    }
    // Distinct paths, not requests: terminals 7 and 8 of the injection system both ask for
    // t_rotacao.swf, which counts once and is drawn with the title of terminal 7.
    resumo.arquivosMidia = int(feitos.size());
    // An earlier installation in the same folder may hold files that must be missing here.
    for (const QString &ausente : dados_demo::arquivosAusentes())
        QFile::remove(raiz.filePath(ausente));
    // The checker lists the demo's deliberate faults as known ones, so it finds the others.
    gravar(raiz, ArquivoFalhasConhecidas, csvAchados(dados_demo::falhasConhecidas()).toUtf8());

    // Beside the database, with it: a build that failed before leaves the folder as it was.
    gravar(raiz, QStringLiteral("db/") + QLatin1String(TabelaVin::Arquivo), dados_demo::tabelaVin());
    banco.concluir();
    return resumo;
}
