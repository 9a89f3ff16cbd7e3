#include "data/Consulta.h"

#include "data/TvBdDiag.h"
#include "support/Erros.h"
#include "support/Trecho.h"

namespace
{
bool soEspacos(const QByteArray &texto, qsizetype desde)
{
    for (qsizetype i = desde; i < texto.size(); ++i)
        if (!QChar::isSpace(uchar(texto[i])) && texto[i] != ';')
            return false;
    return true;
}
} // namespace

TConsulta::TConsulta(TvBdDiag &banco, const SqlLigado &sql)
{
    BancoSqlite &conexao = banco.Conexao();
    const QByteArray texto = sql.texto.toUtf8();
    qsizetype fim = 0;
    FComando = std::make_unique<ComandoSqlite>(conexao, texto, 0, &fim);
    banco.ContarPreparacao();
    if (FComando->vazio())
        throw ErroBanco(QStringLiteral("O texto não contém comando: %1").arg(Trecho(sql.texto, 80)));
    if (!soEspacos(texto, fim))
        throw ErroBanco(
            QStringLiteral("Só um comando pode ser executado de cada vez: %1").arg(Trecho(sql.texto, 80)));
    for (int c = 0; c < FComando->colunas(); ++c) {
        const QString nome = FComando->nomeColuna(c).toUpper();
        if (!FColunas.contains(nome))
            FColunas.insert(nome, c);
    }
    Executar(sql.valores);
}

TConsulta::~TConsulta() = default;

void TConsulta::Executar(const QList<Valor> &valores)
{
    FNaLinha = false;
    FComando->reiniciar();
    FComando->ligarTodos(valores);
}

bool TConsulta::Proxima()
{
    FNaLinha = FComando->proximo();
    if (!FNaLinha)
        FComando->reiniciar(); // holds no read open once its rows are read
    return FNaLinha;
}

int TConsulta::indiceColuna(const QString &nome) const
{
    const auto it = FColunas.constFind(nome.toUpper());
    if (it == FColunas.constEnd())
        throw ErroBanco(QStringLiteral("Campo '%1' não encontrado").arg(nome));
    return it.value();
}

TCampo TConsulta::Campo(const QString &nome) const
{
    const int c = indiceColuna(nome);
    const Valor valor = FNaLinha ? FComando->valor(c) : Valor();
    TTipoCampo tipo = TipoDeDeclaracao(FComando->tipoDeclarado(c));
    if (tipo == TTipoCampo::Desconhecido)
        tipo = TipoDeValor(valor);
    return TCampo(nome, valor, tipo);
}

TTipoCampo TConsulta::TipoDeclarado(const QString &nome) const
{
    return Campo(nome).Tipo();
}

TLeituraUnica::TLeituraUnica(TvBdDiag &banco)
{
    try {
        BancoSqlite &conexao = banco.Conexao();
        if (conexao.emTransacao())
            return;
        conexao.executar(QStringLiteral("BEGIN"));
        FConexao = &conexao;
    } catch (const ErroKiro &) {
        // Without it the statements still run, each in its own read.
    }
}

TLeituraUnica::~TLeituraUnica()
{
    if (!FConexao)
        return;
    try {
        FConexao->executar(QStringLiteral("COMMIT"));
    } catch (const ErroKiro &) {
        // A read has nothing to keep.
    }
}
