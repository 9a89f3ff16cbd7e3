#include "app/ServicosInicio.h"

#include <QApplication>
#include <QFile>
#include <QLibrary>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

#include "data/TvBdDiag.h"
#include "support/Erros.h"
#include "support/Estilo.h"
#include "support/Globais.h"
#include "support/Log.h"
#include "support/Mensagem.h"
#include "support/Toque.h"
#include "support/Traducao.h"
#include "support/Utilitarios.h"

namespace ServicosInicio
{

namespace
{
void falhaFatalPadrao(const QString &texto)
{
    // Written and flushed before the box opens, because exec() below blocks until the box is
    // closed.
    std::fprintf(stderr, "%s\n", texto.toLocal8Bit().constData());
    std::fflush(stderr);
    QMessageBox box(QMessageBox::Critical, "KIRO", texto, QMessageBox::Ok);
    // Keeps Qt from reading characters such as "<" in the error text as markup.
    box.setTextFormat(Qt::PlainText);
    // Lets an automated run see the box and go on without a person to press OK.
    if (qEnvironmentVariableIsSet("KIRO_ERRO_FATAL_SEM_ESPERA"))
        QTimer::singleShot(200, &box, &QMessageBox::accept);
    // exec() runs its own event loop, in which the 200 ms timer above can fire and accept the box.
    box.exec();
}

TratadorFalhaFatal gTratador = falhaFatalPadrao;
} // namespace

void ConfigurarDialogos(const TsiLang &)
{
    TConfigMensagem &c = ConfigMensagem();
    c.FonteTexto = Estilo::ArialPontos(14);
    c.CorTexto = Qt::black;
    c.FonteBotoes = Estilo::ArialPontos(12);
    c.LarguraBotao = 200;
    c.AlturaBotao = qMax(40, Toque::LadoMinimo);
    CriarImagemMensagem();
}

void LegendasDialogos(const TsiLang &t)
{
    TConfigMensagem &c = ConfigMensagem();
    c.TextoSim = t.Texto("mb_BtnYes");
    c.TextoNao = t.Texto("mb_BtnNo");
    c.TextoCancela = t.Texto("mb_BtnCancel");
    // The notices' only button says what it is, also to a finger that does not know its glyph.
    c.TextoOk = t.Texto("mb_BtnOk");
}

void NovoLog()
{
    if (QFile::exists(ArquivoLog))
        QFile::remove(ArquivoLog); // held by another process: the log goes on in the same file
    TLog::GetInstance().setArquivoLog(ArquivoLog);
}

QString TextoVersao(const QString &executavel)
{
    return "Ver. " + VersaoArquivo(executavel) + SPInfo(executavel);
}

int PerguntarSair(const TsiLang &t)
{
    const QString texto = TraduzTexto(t, "strDesejaSair"), titulo = TraduzTexto(t, "strConfirma");
    return ExibeMensagem(texto, titulo, MB_YESNO, PathGlyphConfirma); // asked without a damaged picture
}

bool AbrirBanco(TvBdDiag &banco)
{
    banco.setAliasPath(PastaInstalacao() + "db");
    try {
        banco.Conectar();
    } catch (const ErroKiro &e) {
        FalhaFatal("Atenção, instale o Vardex 3. Database não encontrado! " + e.mensagem());
        return false;
    }
    return true;
}

void DefinirRotacaoTela(int valor)
{
#ifdef Q_OS_WIN
    using Fn = int(__stdcall *)(int);
    if (auto fn = reinterpret_cast<Fn>(QLibrary::resolve("user32", "SetDisplayAutoRotationPreferences")))
        fn(valor);
#else
    Q_UNUSED(valor);
#endif
}

void FalhaFatal(const QString &texto)
{
    gTratador(texto);
}

TratadorFalhaFatal definirTratadorFalhaFatal(TratadorFalhaFatal t)
{
    auto anterior = gTratador;
    // Null brings back the default handler, so gTratador is never null and FalhaFatal calls it
    // unchecked.
    gTratador = t ? t : falhaFatalPadrao;
    return anterior;
}

} // namespace ServicosInicio
