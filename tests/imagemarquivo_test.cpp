// Picture files as the windows read them: Qt's own PNG reader, asked directly, gives what Qt's
// usual reading gives for whatever a content folder holds under a picture's name; a file read
// ahead is handed over once, as it was when read.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/ImagemArquivo.h"
#include "support/TrabalhosFundo.h"

namespace
{
QByteArray imagemEm(const char *formato, QColor cor = QColor(200, 40, 90, 180))
{
    QImage img(31, 17, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.fillRect(3, 2, 20, 11, cor);
    p.end();
    QByteArray dados;
    QBuffer buffer(&dados);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, formato);
    return dados;
}

void gravar(const QString &arquivo, const QByteArray &dados)
{
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
}

bool pluginDeImagemCarregado()
{
    QFile mapas("/proc/self/maps");
    return mapas.open(QIODevice::ReadOnly) && mapas.readAll().contains("/imageformats/");
}
} // namespace

// First in the file: a run of every test in one process has loaded no plugin before it. The PNG
// is one of the program's own pictures (Qt's writer would load the plugins to write one).
TEST(ImagemArquivo, APngIsReadWithoutWakingThePicturePlugins)
{
    Q_INIT_RESOURCE(icones);
    QTemporaryDir pasta;
    ASSERT_TRUE(QFile::copy(":/icones/logo_fabricante.png", pasta.filePath("logo.png")));
    if (pluginDeImagemCarregado())
        GTEST_SKIP() << "a picture plugin was loaded before this test";
    EXPECT_FALSE(LerImagemArquivo(pasta.filePath("logo.png")).isNull());
    EXPECT_FALSE(pluginDeImagemCarregado());
}

TEST(ImagemArquivo, EveryFileUnderAPictureNameReadsAsQtReadsIt)
{
    QTemporaryDir pasta;
    const QByteArray png = imagemEm("PNG");
    const struct {
        const char *nome;
        QByteArray dados;
        bool legivel;
    } casos[] = {
        {"foto.png", png, true},
        {"FOTO.PNG", png, true},
        {"bitmap.png", imagemEm("BMP"), true}, // another format under a PNG's name
        {"foto.bmp", imagemEm("BMP"), true},
        {"sem_extensao", png, true},
        {"cortado.png", png.left(60), false},
        {"lixo.png", QByteArray(300, 'x'), false},
        {"vazio.png", QByteArray(), false},
    };
    for (const auto &c : casos) {
        const QString arquivo = pasta.filePath(c.nome);
        gravar(arquivo, c.dados);
        QImageReader qt(arquivo);
        const QImage esperada = qt.read();
        QString erro;
        const QImage lida = LerImagemArquivo(arquivo, &erro);
        EXPECT_EQ(!lida.isNull(), c.legivel) << c.nome;
        EXPECT_EQ(lida, esperada) << c.nome;
        EXPECT_EQ(lida.format(), esperada.format()) << c.nome;
        if (!c.legivel) {
            EXPECT_TRUE(erro.contains(arquivo)) << erro.toStdString();
            EXPECT_TRUE(erro.endsWith(qt.errorString())) << c.nome << ": " << erro.toStdString();
        }
    }
    QString erro;
    EXPECT_TRUE(LerImagemArquivo(pasta.filePath("nada.png"), &erro).isNull());
    EXPECT_TRUE(erro.endsWith("o arquivo não existe")) << erro.toStdString();
    ASSERT_TRUE(QDir(pasta.path()).mkdir("pasta.png"));
    EXPECT_TRUE(LerImagemArquivo(pasta.filePath("pasta.png"), &erro).isNull());
    EXPECT_TRUE(erro.endsWith("não é um arquivo comum")) << erro.toStdString();
}

TEST(ImagemArquivo, AFileReadAheadIsHandedOverOnceAsItWasRead)
{
    QTemporaryDir pasta;
    const QString a = pasta.filePath("a.png"), b = pasta.filePath("b.png"), nada = pasta.filePath("nada.png");
    gravar(a, imagemEm("PNG", Qt::red));
    gravar(b, imagemEm("PNG", Qt::blue));
    const QImage vermelha = LerImagemArquivo(a), azul = LerImagemArquivo(b);
    {
        TTrabalhosFundo trabalhos;
        LerImagensAdiante(trabalhos, {a, b, nada});
        trabalhos.Juntar();
    }
    // Changed after it was read ahead: the first reading is the one read ahead, the next is new.
    gravar(a, imagemEm("PNG", Qt::green));
    QFile::remove(b);
    EXPECT_EQ(LerImagemArquivo(a), vermelha);
    EXPECT_EQ(LerImagemArquivo(a), QImage::fromData(imagemEm("PNG", Qt::green)));
    EXPECT_EQ(LerImagemArquivo(b), azul);
    QString erro;
    EXPECT_TRUE(LerImagemArquivo(b, &erro).isNull());
    EXPECT_TRUE(erro.endsWith("o arquivo não existe")) << erro.toStdString();
    // A file missing when read ahead is said missing as when read at once.
    erro.clear();
    EXPECT_TRUE(LerImagemArquivo(nada, &erro).isNull());
    EXPECT_TRUE(erro.endsWith("o arquivo não existe")) << erro.toStdString();

    // Asked for while the thread still works: the same pictures, whoever reads each.
    TTrabalhosFundo trabalhos;
    LerImagensAdiante(trabalhos, {a, b});
    EXPECT_EQ(LerImagemArquivo(b), QImage());
    EXPECT_EQ(LerImagemArquivo(a), QImage::fromData(imagemEm("PNG", Qt::green)));
}
