#include "support/ImagemArquivo.h"

#include "support/TrabalhosFundo.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <atomic>
#include <future>
#include <memory>
#include <mutex>

namespace
{
struct TLeitura {
    QImage imagem;
    QString motivo; // why the image is null
};

TLeitura lerAgora(const QString &arquivo)
{
    const QFileInfo info(arquivo);
    if (!info.exists())
        return {QImage(), QStringLiteral("o arquivo não existe")};
    if (!info.isFile())
        return {QImage(), QStringLiteral("não é um arquivo comum")};
    // A file that begins as a PNG does is read by Qt's own PNG reader, asked directly: left to
    // find the reader itself, Qt loads every picture plugin to ask whether one reads PNG better
    // (none does), milliseconds of every start-up. Anything else goes the usual way, which knows
    // a picture by its content whatever its name says.
    QFile dados(arquivo);
    QImageReader png(&dados, "png"), qualquer(arquivo);
    png.setAutoDetectImageFormat(false);
    const bool comoPng = info.suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0 &&
                         dados.open(QIODevice::ReadOnly) && png.canRead();
    QImageReader &leitor = comoPng ? png : qualquer;
    TLeitura lida{leitor.read(), QString()};
    if (lida.imagem.isNull())
        lida.motivo = leitor.errorString();
    return lida;
}

// One file read ahead: whoever takes it first (the thread or the caller) reads it.
struct TAdiantada {
    std::atomic<bool> tomada{false};
    std::promise<TLeitura> promessa;
    std::shared_future<TLeitura> futuro = promessa.get_future().share();
};

std::mutex gMutex;
QHash<QString, std::shared_ptr<TAdiantada>> gAdiantadas;

std::shared_ptr<TAdiantada> retirarAdiantada(const QString &arquivo)
{
    const std::lock_guard trava(gMutex);
    return gAdiantadas.take(arquivo);
}

TLeitura ler(const QString &arquivo)
{
    const std::shared_ptr<TAdiantada> a = retirarAdiantada(arquivo);
    if (!a || !a->tomada.exchange(true))
        return lerAgora(arquivo);
    return a->futuro.get();
}
} // namespace

QImage LerImagemArquivo(const QString &arquivo, QString *erro)
{
    TLeitura lida = ler(arquivo);
    if (erro && lida.imagem.isNull())
        *erro = QStringLiteral("Não foi possível ler a imagem \"%1\": %2").arg(arquivo, lida.motivo);
    return lida.imagem;
}

void LerImagensAdiante(TTrabalhosFundo &trabalhos, const QStringList &arquivos)
{
    std::vector<std::pair<QString, std::shared_ptr<TAdiantada>>> fila;
    {
        const std::lock_guard trava(gMutex);
        for (const QString &arquivo : arquivos) {
            if (gAdiantadas.contains(arquivo))
                continue;
            auto a = std::make_shared<TAdiantada>();
            gAdiantadas.insert(arquivo, a);
            fila.emplace_back(arquivo, a);
        }
    }
    trabalhos.Iniciar([fila = std::move(fila)] {
        for (const auto &[arquivo, a] : fila)
            if (!a->tomada.exchange(true))
                a->promessa.set_value(lerAgora(arquivo));
    });
}
