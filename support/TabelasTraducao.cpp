// The translation tables of the windows. Texts in the order PT, EN, ES, ID; captions have no
// ID text. The two frames keep their own tables but are never switched from Portuguese.
#include <QString>

#include "support/TabelasTraducao.h"

namespace
{
struct Linha {
    const char *classe;
    const char *chave;
    const char *pt;
    const char *en;
    const char *es;
    const char *id;
};

// clang-format off
const Linha kLegendas[] = {
    {"TfrmPrincipal", "TfrmPrincipal", "Selecionador", "Selector", "Seleccionador", ""},
    {"TfrmPrincipal", "smbMontadora", "Montadoras", "Maker", "Montadoras", ""},
    {"TfrmPrincipal", "smbModelo", "Modelos", "Models", "Modelos", ""},
    {"TfrmPrincipal", "smbSistema", "Sistemas", "System", "Sistemas", ""},
    {"TfrmPrincipal", "btnClose", "Fechar", "Close", "Salir", ""},
    {"TfrmPrincipal", "btnFalhas", "Falhas", "Fault list", "Fallas", ""},
    {"TfrmPrincipal", "btnSintomas", "Sintomas", "Syntom", "Sintomas", ""},
    {"TfrmPrincipal", "btnVerificacoes", "Verificações", "Checks", "Verificaciones", ""},
    {"TfrmPrincipal", "btnSinais", "Sinais", "Signals", "Señales", ""},
    {"TfrmPrincipal", "btnComponentes", "Componentes", "Components", "Componentes", ""},
    {"TfrmPrincipal", "btnConectores", "Conectores", "Connectors", "Conectores", ""},
    {"TfrmPrincipal", "btnCaracteristicas", "Caracteristicas", "Caracteristics", "Caracteristicas", ""},
    {"TfrmPrincipal", "btnEsquema", "Esquema Elétrico", "Schematics", "Diagrama Eléctrico", ""},
    {"TfrmListas", "smbDetalhar", "Detalhar", "Detail", "Detallar", ""},
    {"TfrmPrincipal", "lblCodigoFalha", "Código de falha", "Fault code", "Código de falla", ""},
    {"TfrmPrincipal", "btnPesquisarCodigo", "Pesquisar", "Search", "Buscar", ""},
    {"TfrmPrincipal", "smbTecladoCodigo", "Teclado", "Keyboard", "Teclado", ""},
    {"TfrmPrincipal", "smbModo", "Tela", "Screen", "Pantalla", ""},
    {"TfrmPesquisaCodigo", "lblPesquisa", "Código", "Code", "Código", ""},
    {"TfrmPesquisaCodigo", "btnPesquisar", "Pesquisar", "Search", "Buscar", ""},
    {"TfrmPesquisaCodigo", "smbTeclado", "Teclado", "Keyboard", "Teclado", ""},
    {"TfrmPesquisaCodigo", "smbDetalhar", "Detalhar", "Detail", "Detallar", ""},
    {"TfrmPesquisaCodigo", "smbVoltar", "Voltar", "Back", "Volver", ""},
    {"TfrmPrevia", "smbVoltar", "Voltar", "Back", "Volver", ""},
    {"TfrmPrevia", "smbAnterior", "Anterior", "Prior", "Anterior", ""},
    {"TfrmPrevia", "smbProximo", "Próximo", "Next", "Próximo", ""},
    {"TfrmPrevia", "smbSalvarPdf", "Salvar PDF", "Save PDF", "Guardar PDF", ""},
    {"TfrmPrevia", "smbImprimir", "Imprimir", "Print", "Imprimir", ""},
    {"TfrmComponentes", "smbVideos", "Vídeo", "Video", "Vídeo", ""},
    {"TfrmComponentes", "smbDetalhes", "Detalhe", "Detail", "Detallar", ""},
    {"TfrmDetalheComponente", "smbVoltar", "Voltar p/ Lista", "Back to List", "Volver a la Lista", ""},
    {"TfrmEsquemaDesc", "smbVoltar", "Voltar p/ Lista", "Back to List", "Volver a la Lista", ""},
    {"TfrmEsquemaDesc", "smbVideos", "Vídeo", "Video", "Vídeo", ""},
    {"TfrmEsquemaDesc", "smbSinais", "Sinais", "Signals", "Señales", ""},
    {"TfrmSinais", "smbProximo", "Próximo", "Next", "Próximo", ""},
    {"TfrmSinais", "smbAnterior", "Anterior", "Prior", "Anterior", ""},
    {"TfrmSinais", "smbClose", "Sair", "Exit", "Salir", ""},
    {"TfrmVideos", "smbClose", "Sair", "Exit", "Salir", ""},
    {"TfrmAdaptador", "Panel1", "Adaptador", "Adapter", "Adaptador", ""},
    {"TfrmLocalizacao", "Panel1", "Localização do conector de diagnóstico",
     "Location of diagnostic connector", "Ubicación del conector de diagnóstico", ""},
    {"TfrmLocalizacao", "lblDepende", "A localização do conector depende da carroceria.",
     "The location of the connector depends on the body.", "La ubicación del conector depende del cuerpo.", ""},
};

const Linha kTextos[] = {
    {"TfrmPrincipal", "mb_BtnYes", "&Sim", "&Yes", "&Si", ""},
    {"TfrmPrincipal", "mb_BtnNo", "&Não", "&No", "&No", ""},
    {"TfrmPrincipal", "mb_BtnCancel", "&Cancela", "&Cancel", "&Cancela", ""},
    {"TfrmPrincipal", "mb_BtnOk", "&OK", "&OK", "&OK", ""},
    {"TfrmPrincipal", "strMenuVoltar", "Voltar", "Back", "Volver", "strmenuVoltar"},
    {"TfrmPrincipal", "strMontadoras", "MONTADORAS", "MAKES", "MARCAS", "strMontadoras"},
    {"TfrmPrincipal", "strModelos", "MODELOS", "MODELS", "MODELOS", "strModelos"},
    {"TfrmPrincipal", "strSistemas", "SISTEMAS", "SYSTEMS", "SISTEMAS", "strSistemas"},
    {"TfrmPrincipal", "strConfirma", "Confirmação", "Confirmation", "Confirmación", "strConfirma"},
    {"TfrmPrincipal", "strDesejaSair", "Sair do aplicativo?", "Exit application?", "Salir de la aplicación?", "strDesejaSair"},
    {"TfrmPrincipal", "strInfo", "Informação", "Information", "Información", "strInfo"},
    {"TfrmPrincipal", "strPesquisaBranco", "Campo de pesquisa em branco", "No text to search for",
     "No hay texto para buscar", "strPesquisaBranco"},
    {"TfrmPrincipal", "strFalhas", "Falhas", "Failures", "Fallas", "strFalhas"},
    {"TfrmPrincipal", "strFalhasCarregando", "Carregando lista de falhas. Aguarde!!!",
     "Loading failures list. Wait!!!", "Cargando fallas. Aguarde!!!", "strFalhasCarregando"},
    {"TfrmListas", "strCodigo", "Código", "Code", "Código", "strCodigo"},
    {"TfrmListas", "strDescricao", "Descrição", "Description", "Descripción", "strDescricao"},
    {"TfrmListas", "strTerminal", "Terminal", "Terminal", "Terminal", "strTerminal"},
    {"TfrmPesquisaCodigo", "strMontadora", "Montadora", "Make", "Marca", "strMontadora"},
    {"TfrmPesquisaCodigo", "strModelo", "Modelo", "Model", "Modelo", "strModelo"},
    {"TfrmPesquisaCodigo", "strSistema", "Sistema", "System", "Sistema", "strSistema"},
    {"TfrmPesquisaCodigo", "strCodigo", "Código", "Code", "Código", "strCodigo"},
    {"TfrmPesquisaCodigo", "strDescricao", "Descrição", "Description", "Descripción", "strDescricao"},
    {"TfrmPesquisaCodigo", "strMaisAchados", "Mais falhas encontradas: só as %1 primeiras são mostradas",
     "More faults found: only the first %1 are shown", "Más fallas encontradas: solo se muestran las %1 primeras",
     "strMaisAchados"},
    {"TfrmPesquisaCodigo", "strNenhumAchado", "Nenhuma falha com este código", "No fault with this code",
     "Ninguna falla con este código", "strNenhumAchado"},
    {"TfrmComponentes", "strDescricao", "Descrição", "Description", "Descripción", "strDescricao"},
    {"TfrmComponentes", "strTipoComponente", "Tipo de Componente", "Kind of Component", "Tipo de Componente", "strTipoComponente"},
    {"TfrmComponentes", "strSensor", "Sensor", "Sensor", "Sensor", "strSensor"},
    {"TfrmComponentes", "strAtuador", "Atuador", "Actuator", "Actuador", "strAtuador"},
    {"TfrmComponentes", "strOutro", "Outro", "Other", "Otro", "strOutro"},
    {"TfrmEsquemaDesc", "strEsquemaEletrico", "Esquema Elétrico", "Wiring Diagram", "Diagrama Eléctrico", "strEsquemaEletrico"},
    {"TfrmEsquemaDesc", "strMontadora", "Montadora", "Make", "Marca", "strMontadora"},
    {"TfrmEsquemaDesc", "strModelo", "Modelo", "Model", "Modelo", "strModelo"},
    {"TfrmEsquemaDesc", "strSistema", "Sistema", "System", "Sistema", "strSistema"},
};

// "Titulo" stands for the window's title and is replaced by the class name.
const Linha kExcluidos[] = {
    {"TfrmPrincipal", "lblTitulo", "", "", "", ""},
    {"TfrmComponentes", "Titulo", "", "", "", ""},
    {"TfrmDetalheComponente", "Titulo", "", "", "", ""},
    {"TfrmDetalheComponente", "redDescricao", "", "", "", ""},
    {"TfrmEsquemaDesc", "Titulo", "", "", "", ""},
    {"TfrmEsquemaDesc", "redDetalhes", "", "", "", ""},
    {"TfrmSinais", "Titulo", "", "", "", ""},
    {"TfrmSinais", "redDetalhes", "", "", "", ""},
    {"TfrmSinais", "Panel1", "", "", "", ""},
    {"TfrmVideos", "Titulo", "", "", "", ""},
    {"TfrmConectores", "Titulo", "", "", "", ""},
};
// clang-format on

template <size_t N> std::vector<TEntradaTraducao> filtrar(const Linha (&tabela)[N], const QString &classe)
{
    std::vector<TEntradaTraducao> saida;
    for (const Linha &l : tabela) {
        if (classe != QLatin1String(l.classe))
            continue;
        saida.push_back({QString::fromUtf8(l.chave),
                         {QString::fromUtf8(l.pt), QString::fromUtf8(l.en), QString::fromUtf8(l.es),
                          QString::fromUtf8(l.id)}});
    }
    return saida;
}
} // namespace

std::vector<TEntradaTraducao> LegendasDaClasse(const QString &classeJanela)
{
    return filtrar(kLegendas, classeJanela);
}

std::vector<TEntradaTraducao> TextosDaClasse(const QString &classeJanela)
{
    return filtrar(kTextos, classeJanela);
}

QStringList ExcluidosDaClasse(const QString &classeJanela)
{
    QStringList saida;
    for (const Linha &l : kExcluidos)
        if (classeJanela == QLatin1String(l.classe))
            saida << (qstrcmp(l.chave, "Titulo") == 0 ? classeJanela : QString::fromUtf8(l.chave));
    return saida;
}

QString NomeDoIdioma(int posicao)
{
    static const char *const nomes[NumeroIdiomas] = {"PT", "EN", "ES", "ID"};
    return posicao >= 1 && posicao <= NumeroIdiomas ? QString::fromLatin1(nomes[posicao - 1]) : QString();
}

int CodigoIdiomaConteudo(const QString &nomeIdioma)
{
    if (nomeIdioma == QLatin1String("ES"))
        return 2;
    if (nomeIdioma == QLatin1String("EN"))
        return 3;
    return 1;
}
