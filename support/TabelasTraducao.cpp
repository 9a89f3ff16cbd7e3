// The translation tables of the windows. Texts in the order PT, EN, ES, ID; captions have no
// ID text. The two frames keep their own tables but are never switched from Portuguese.
#include <QString>

#include "support/TabelasTraducao.h"

namespace
{
// One row of the three tables below, filled by position, so the order of the fields is part of the
// format: swapping es and id here would swap those languages in each row without a compile error.
// The fields are plain pointers to string literals, which live as long as the program and cost no
// QString construction at start-up. Conversion to QString waits until a window class is asked for.
// Exclusion rows use only classe and chave and leave the four texts empty.
struct Linha {
    // Name of the window class the row belongs to. It is compared through QLatin1String, so it
    // must stay plain ASCII, and the match is exact, including case. Rows of one class need not
    // stand together: in kLegendas the smbDetalhar row of TfrmListas sits between rows of
    // TfrmPrincipal, and more TfrmPrincipal rows come after those of TfrmLocalizacao. This works
    // because the lookups read a whole table and do not stop at the end of a block.
    const char *classe;
    // Identifies the text inside its class, not across classes: strCodigo stands in kTextos under
    // TfrmListas, TfrmPesquisaCodigo and TfrmLeituraVeiculo. It is a control's or message's name,
    // or, for the link's texts at the end of kTextos, the Portuguese wording itself. Those keys
    // hold accented letters, as in "Módulo", which is why the key is read as UTF-8 while classe is
    // read as Latin-1.
    const char *chave;
    // Becomes Textos[0], that is IdiomaPT - 1. In the rows keyed by their Portuguese words this
    // text repeats chave letter for letter. Rewording such a text therefore means changing two
    // things with different effects: a new pt changes what is shown, while a new chave changes
    // what the row is found by.
    const char *pt;
    // Becomes Textos[1], that is IdiomaEN - 1. A "%1" in the Portuguese text has to appear here
    // too, since that is the marker QString::arg replaces. "Adaptador: %1" and "Adapter: %1" can
    // then take the same value.
    const char *en;
    // Becomes Textos[2], that is IdiomaES - 1. This index follows the interface order PT, EN, ES,
    // ID and not the numbers of CodigoIdiomaConteudo, where Spanish comes before English.
    const char *es;
    // Becomes Textos[3], that is IdiomaID - 1. It is the empty string in the captions, in the mb_
    // button rows and in the link's texts. Many other rows of kTextos carry the name of the key
    // here, such as "strFalhas", so a filled fourth text does not mean that a wording exists. Code
    // that shows it would show that name.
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
    {"TfrmPrincipal", "smbLerVeiculo", "Ler veículo", "Read vehicle", "Leer vehículo", ""},
    {"TfrmPrincipal", "smbUltimaLeitura", "Última leitura", "Last reading", "Última lectura", ""},
    {"TfrmLeituraVeiculo", "smbLerDeNovo", "Ler de novo", "Read again", "Leer de nuevo", ""},
    {"TfrmLeituraVeiculo", "smbApagar", "Apagar códigos", "Clear codes", "Borrar códigos", ""},
    {"TfrmLeituraVeiculo", "smbImprimir", "Imprimir", "Print", "Imprimir", ""},
    {"TfrmLeituraVeiculo", "smbRegistro", "Salvar registro", "Save log", "Guardar registro", ""},
    {"TfrmLeituraVeiculo", "smbAdaptador", "Adaptador", "Adapter", "Adaptador", ""},
    {"TfrmProgressoLeitura", "smbCancelar", "Cancelar", "Cancel", "Cancelar", ""},
    {"TfrmEscolhaAdaptador", "lblTitulo", "Adaptador do veículo", "Vehicle adapter", "Adaptador del vehículo", ""},
    {"TfrmEscolhaAdaptador", "lblOutro", "Outro endereço (dispositivo ou IP:porta)",
     "Another address (device or IP:port)", "Otra dirección (dispositivo o IP:puerto)", ""},
    {"TfrmEscolhaAdaptador", "smbTeclado", "Teclado", "Keyboard", "Teclado", ""},
    {"TfrmEscolhaAdaptador", "smbProcurar", "Procurar de novo", "Search again", "Buscar de nuevo", ""},
    {"TfrmEscolhaAdaptador", "smbUsar", "Usar", "Use", "Usar", ""},
    {"TfrmEscolhaAdaptador", "smbCancelar", "Cancelar", "Cancel", "Cancelar", ""},
};

// Messages that code asks for by key. QString::arg fills "%1" and leaves a percent sign without a
// digit alone, so "carga %1 %" with 45 gives "carga 45 %". The spaces in " ou " belong to the
// text. Long texts are split into adjacent literals, which the compiler joins: a comma lost
// between two languages would merge them, move the later texts one column left and leave id null.
// strNaoApagouRelido and strConselhoMotor quote the caption of smbApagar in each language, so
// changing that caption means changing them too.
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
    {"TfrmEsquemaDesc", "strVoltarLeitura", "Voltar p/ Leitura", "Back to Reading", "Volver a la Lectura", "strVoltarLeitura"},
    {"TfrmPrincipal", "strMontadoraVin", "%1 (pelo VIN)", "%1 (by the VIN)", "%1 (por el VIN)", "strMontadoraVin"},
    {"TfrmProgressoLeitura", "strLendo", "Lendo o veículo", "Reading the vehicle", "Leyendo el vehículo", "strLendo"},
    {"TfrmProgressoLeitura", "strApagando", "Apagando os códigos", "Clearing the codes", "Borrando los códigos", "strApagando"},
    {"TfrmProgressoLeitura", "strAdaptador", "Adaptador: %1", "Adapter: %1", "Adaptador: %1", "strAdaptador"},
    {"TfrmProgressoLeitura", "strDecorrido", "%1 s", "%1 s", "%1 s", "strDecorrido"},
    {"TfrmProgressoLeitura", "strPassoAdaptador", "Adaptador", "Adapter", "Adaptador", "strPassoAdaptador"},
    {"TfrmProgressoLeitura", "strPassoProtocolo", "Protocolo do veículo", "Vehicle protocol", "Protocolo del vehículo", "strPassoProtocolo"},
    {"TfrmProgressoLeitura", "strPassoApagar", "Apagar os códigos", "Clear the codes", "Borrar los códigos", "strPassoApagar"},
    {"TfrmProgressoLeitura", "strPassoStatus", "Status e luz de falha", "Status and warning lamp", "Estado y luz de falla", "strPassoStatus"},
    {"TfrmProgressoLeitura", "strPassoArmazenados", "Códigos armazenados", "Stored codes", "Códigos almacenados", "strPassoArmazenados"},
    {"TfrmProgressoLeitura", "strPassoPendentes", "Códigos pendentes", "Pending codes", "Códigos pendientes", "strPassoPendentes"},
    {"TfrmProgressoLeitura", "strPassoPermanentes", "Códigos permanentes", "Permanent codes", "Códigos permanentes", "strPassoPermanentes"},
    {"TfrmProgressoLeitura", "strPassoQuadro", "Quadro congelado", "Freeze frame", "Cuadro congelado", "strPassoQuadro"},
    {"TfrmProgressoLeitura", "strPassoVin", "VIN", "VIN", "VIN", "strPassoVin"},
    {"TfrmEscolhaAdaptador", "strWifi", "Wi-Fi (%1)", "Wi-Fi (%1)", "Wi-Fi (%1)", "strWifi"},
    {"TfrmEscolhaAdaptador", "strEmUso", "Em uso: %1", "In use: %1", "En uso: %1", "strEmUso"},
    {"TfrmEscolhaAdaptador", "strEnderecoInvalido", "Endereço inválido: use /dev/ttyUSB0 ou IP:porta",
     "Invalid address: use /dev/ttyUSB0 or IP:port", "Dirección inválida: use /dev/ttyUSB0 o IP:puerto", "strEnderecoInvalido"},
    {"TfrmLeituraVeiculo", "strTituloLeitura", "Leitura do veículo", "Vehicle reading", "Lectura del vehículo", "strTituloLeitura"},
    {"TfrmLeituraVeiculo", "strTituloApagar", "Apagar códigos", "Clear codes", "Borrar códigos", "strTituloApagar"},
    {"TfrmLeituraVeiculo", "strCodigosLidos", "Códigos lidos", "Codes read", "Códigos leídos", "strCodigosLidos"},
    {"TfrmLeituraVeiculo", "strMonitoresProntidao", "Monitores de prontidão", "Readiness monitors",
     "Monitores de preparación", "strMonitoresProntidao"},
    {"TfrmLeituraVeiculo", "strCodigo", "Código", "Code", "Código", "strCodigo"},
    {"TfrmLeituraVeiculo", "strTipo", "Tipo", "Kind", "Tipo", "strTipo"},
    {"TfrmLeituraVeiculo", "strModulo", "Módulo", "Module", "Módulo", "strModulo"},
    {"TfrmLeituraVeiculo", "strDescricao", "Descrição", "Description", "Descripción", "strDescricao"},
    {"TfrmLeituraVeiculo", "strArmazenada", "armazenada", "stored", "almacenada", "strArmazenada"},
    {"TfrmLeituraVeiculo", "strPendente", "pendente", "pending", "pendiente", "strPendente"},
    {"TfrmLeituraVeiculo", "strPermanente", "permanente", "permanent", "permanente", "strPermanente"},
    {"TfrmLeituraVeiculo", "strSemDescricao", "sem descrição", "no description", "sin descripción", "strSemDescricao"},
    {"TfrmLeituraVeiculo", "strEmUmVeiculo", "em 1 veículo", "in 1 vehicle", "en 1 vehículo", "strEmUmVeiculo"},
    {"TfrmLeituraVeiculo", "strEmVeiculos", "em %1 veículos", "in %1 vehicles", "en %1 vehículos", "strEmVeiculos"},
    {"TfrmLeituraVeiculo", "strQuadroCongelado", "Quadro congelado", "Freeze frame", "Cuadro congelado", "strQuadroCongelado"},
    {"TfrmLeituraVeiculo", "strCarga", "carga %1 %", "load %1 %", "carga %1 %", "strCarga"},
    {"TfrmLeituraVeiculo", "strSemValores", "sem valores", "no values", "sin valores", "strSemValores"},
    {"TfrmLeituraVeiculo", "strSemStatus", "sem status", "no status", "sin estado", "strSemStatus"},
    {"TfrmLeituraVeiculo", "strUmCodigo", "1 código", "1 code", "1 código", "strUmCodigo"},
    {"TfrmLeituraVeiculo", "strCodigos", "%1 códigos", "%1 codes", "%1 códigos", "strCodigos"},
    {"TfrmLeituraVeiculo", "strNenhumModulo", "nenhum módulo respondeu", "no module answered", "ningún módulo respondió", "strNenhumModulo"},
    {"TfrmLeituraVeiculo", "strLuzNaoInformada", "Luz de falha não informada", "Warning lamp not reported",
     "Luz de falla no informada", "strLuzNaoInformada"},
    {"TfrmLeituraVeiculo", "strLuzAcesa", "Luz de falha acesa", "Warning lamp on", "Luz de falla encendida", "strLuzAcesa"},
    {"TfrmLeituraVeiculo", "strLuzApagada", "Luz de falha apagada", "Warning lamp off", "Luz de falla apagada", "strLuzApagada"},
    {"TfrmLeituraVeiculo", "strAnoModelo", "ano-modelo %1", "model year %1", "año modelo %1", "strAnoModelo"},
    {"TfrmLeituraVeiculo", "strOu", " ou ", " or ", " o ", "strOu"},
    {"TfrmLeituraVeiculo", "strLidoEm", "Lido em %1", "Read on %1", "Leído el %1", "strLidoEm"},
    {"TfrmLeituraVeiculo", "strLidoAposApagar", "Lido após apagar, em %1", "Read after clearing, on %1",
     "Leído después de borrar, el %1", "strLidoAposApagar"},
    {"TfrmLeituraVeiculo", "strNaoApagouRelido",
     "Os códigos não foram apagados: o adaptador foi conectado de novo e o veículo, lido outra vez. Confira "
     "esta leitura e toque em \"Apagar códigos\" para apagá-los.",
     "The codes were not cleared: the adapter was connected again and the vehicle read anew. Check this reading "
     "and tap \"Clear codes\" to clear them.",
     "Los códigos no se borraron: el adaptador se conectó de nuevo y el vehículo se leyó otra vez. Revise esta "
     "lectura y toque \"Borrar códigos\" para borrarlos.",
     "strNaoApagouRelido"},
    {"TfrmLeituraVeiculo", "strNenhumCodigo", "Nenhum código de falha", "No trouble code", "Ningún código de falla", "strNenhumCodigo"},
    {"TfrmLeituraVeiculo", "strProntidao", "Prontidão: %1", "Readiness: %1", "Preparación: %1", "strProntidao"},
    {"TfrmLeituraVeiculo", "strNaoPronto", "não pronto", "not ready", "no listo", "strNaoPronto"},
    {"TfrmLeituraVeiculo", "strSemProntidao", "Nenhum módulo informou os monitores de prontidão",
     "No module reported its readiness monitors", "Ningún módulo informó sus monitores de preparación", "strSemProntidao"},
    {"TfrmLeituraVeiculo", "strEscolherMontadora", "Escolher %1", "Choose %1", "Elegir %1", "strEscolherMontadora"},
    {"TfrmLeituraVeiculo", "strCodigoSemDescricao", "%1: o banco não tem este código para o sistema escolhido",
     "%1: the database does not hold this code for the chosen system",
     "%1: la base no tiene este código para el sistema elegido", "strCodigoSemDescricao"},
    {"TfrmLeituraVeiculo", "strCodigoSemExplicacao", "%1: o banco não tem a explicação deste código",
     "%1: the database holds no explanation of this code", "%1: la base no tiene la explicación de este código",
     "strCodigoSemExplicacao"},
    {"TfrmLeituraVeiculo", "strRegistroGravado", "Registro da troca com o adaptador gravado em %1",
     "Log of the exchange with the adapter saved as %1", "Registro del intercambio con el adaptador guardado en %1",
     "strRegistroGravado"},
    {"TfrmLeituraVeiculo", "strSemVeiculo", "Veículo não escolhido", "No vehicle chosen", "Vehículo no elegido", "strSemVeiculo"},
    {"TfrmLeituraVeiculo", "strVeiculo", "Veículo: %1", "Vehicle: %1", "Vehículo: %1", "strVeiculo"},
    {"TfrmLeituraVeiculo", "strMaisLinhas", "... e mais %1 linhas, na tela", "... and %1 more rows, on screen",
     "... y %1 filas más, en la pantalla", "strMaisLinhas"},
    {"TfrmLeituraVeiculo", "strConselhoTentar", "Uma falha passageira do adaptador ou do veículo.",
     "A passing fault of the adapter or of the vehicle.", "Una falla pasajera del adaptador o del vehículo.", "strConselhoTentar"},
    {"TfrmLeituraVeiculo", "strConselhoDispositivo",
     "Confira se o adaptador está ligado ao computador (cabo USB, Bluetooth pareado ou a rede Wi-Fi do adaptador) e se o endereço escolhido é o dele.",
     "Check that the adapter is connected to the computer (USB cable, paired Bluetooth or the adapter's Wi-Fi network) and that the address chosen is its own.",
     "Verifique que el adaptador esté conectado a la computadora (cable USB, Bluetooth emparejado o la red Wi-Fi del adaptador) y que la dirección elegida sea la suya.",
     "strConselhoDispositivo"},
    {"TfrmLeituraVeiculo", "strConselhoDialout",
     "O usuário do computador não pode usar dispositivos seriais: ele precisa do grupo dialout (sudo usermod -aG dialout USUÁRIO) e de entrar de novo na sessão.",
     "The computer's user may not use serial devices: it needs the dialout group (sudo usermod -aG dialout USER) and to log in again.",
     "El usuario de la computadora no puede usar dispositivos seriales: necesita el grupo dialout (sudo usermod -aG dialout USUARIO) y entrar de nuevo en la sesión.",
     "strConselhoDialout"},
    {"TfrmLeituraVeiculo", "strConselhoIgnicao",
     "Com a ignição ligada e o adaptador firme no conector de diagnóstico, o veículo pode usar um protocolo que a busca automática não achou.",
     "With the ignition on and the adapter firm in the diagnostic connector, the vehicle may use a protocol the automatic search did not find.",
     "Con el encendido conectado y el adaptador firme en el conector de diagnóstico, el vehículo puede usar un protocolo que la búsqueda automática no encontró.",
     "strConselhoIgnicao"},
    {"TfrmLeituraVeiculo", "strConselhoTrocar",
     "Este adaptador não aceita um comando de que a leitura precisa: use outro compatível com ELM327.",
     "This adapter does not take a command the reading needs: use another ELM327-compatible one.",
     "Este adaptador no acepta un comando que la lectura necesita: use otro compatible con ELM327.",
     "strConselhoTrocar"},
    {"TfrmLeituraVeiculo", "strConselhoReconectar",
     "A ligação com o adaptador caiu: reconecte o cabo, o Bluetooth ou a rede Wi-Fi do adaptador.",
     "The link to the adapter was lost: reconnect the cable, the Bluetooth or the adapter's Wi-Fi network.",
     "La conexión con el adaptador se perdió: reconecte el cable, el Bluetooth o la red Wi-Fi del adaptador.",
     "strConselhoReconectar"},
    {"TfrmLeituraVeiculo", "strConselhoMotor",
     "Desligue o motor, mantenha a ignição ligada e toque de novo em Apagar códigos.",
     "Turn the engine off, keep the ignition on and tap Clear codes again.",
     "Apague el motor, mantenga el encendido y toque de nuevo Borrar códigos.", "strConselhoMotor"},
    {"TfrmLeituraVeiculo", "strConselhoBateria",
     "O adaptador reiniciou por tensão baixa: confira a bateria do veículo.",
     "The adapter restarted on low voltage: check the vehicle's battery.",
     "El adaptador se reinició por tensión baja: verifique la batería del vehículo.", "strConselhoBateria"},
    {"TfrmLeituraVeiculo", "strPerguntaTentar", "Tentar de novo?", "Try again?", "¿Intentar de nuevo?", "strPerguntaTentar"},
    {"TfrmLeituraVeiculo", "strPerguntaAdaptador", "Escolher o adaptador agora?", "Choose the adapter now?",
     "¿Elegir el adaptador ahora?", "strPerguntaAdaptador"},
    {"TfrmLeituraVeiculo", "strPerguntaProtocolos", "Tentar de novo, experimentando cada protocolo?",
     "Try again, trying each protocol in turn?", "¿Intentar de nuevo, probando cada protocolo?", "strPerguntaProtocolos"},
    {"TfrmLeituraVeiculo", "strLimpezaInterrompida",
     "A limpeza foi cancelada depois de pedida ao veículo: os códigos podem ter sido apagados, e a leitura "
     "na tela pode não valer mais.",
     "The clear was cancelled after the vehicle was asked for it: the codes may have been cleared, and the "
     "reading on screen may no longer hold.",
     "El borrado se canceló después de pedirlo al vehículo: los códigos pueden haberse borrado, y la lectura "
     "en pantalla puede ya no valer.",
     "strLimpezaInterrompida"},
    {"TfrmLeituraVeiculo", "strPerguntaLerDeNovo", "Ler o veículo de novo?", "Read the vehicle again?",
     "¿Leer el vehículo de nuevo?", "strPerguntaLerDeNovo"},
    {"TfrmLeituraVeiculo", "strApagarPergunta", "Apagar os códigos de falha de todos os módulos?",
     "Clear the trouble codes of every module?", "¿Borrar los códigos de falla de todos los módulos?", "strApagarPergunta"},
    {"TfrmLeituraVeiculo", "strApagarApaga",
     "Apagar desliga a luz de falha e apaga os códigos armazenados e pendentes, o quadro congelado e os monitores de prontidão.",
     "Clearing turns the warning lamp off and erases the stored and pending codes, the freeze frame and the readiness monitors.",
     "Borrar apaga la luz de falla y borra los códigos almacenados y pendientes, el cuadro congelado y los monitores de preparación.",
     "strApagarApaga"},
    {"TfrmLeituraVeiculo", "strApagarFica",
     "Os códigos permanentes ficam: o próprio módulo os apaga quando a falha não volta.",
     "The permanent codes stay: the module itself erases them once the fault does not come back.",
     "Los códigos permanentes quedan: el propio módulo los borra cuando la falla no vuelve.", "strApagarFica"},
    {"TfrmLeituraVeiculo", "strApagarProntidao",
     "Depois, o veículo mostra os monitores como \"não prontos\" até ser rodado.",
     "Afterwards the vehicle shows its monitors as \"not ready\" until it is driven.",
     "Después, el vehículo muestra los monitores como \"no listos\" hasta ser conducido.", "strApagarProntidao"},
    {"TfrmLeituraVeiculo", "strApagarComo", "Antes: ignição ligada, motor desligado.", "First: ignition on, engine off.",
     "Antes: encendido conectado, motor apagado.", "strApagarComo"},
    // The link's own texts, by their Portuguese words.
    {"TfrmLeituraVeiculo", "Motor", "Motor", "Engine", "Motor", ""},
    {"TfrmLeituraVeiculo", "Transmissão", "Transmissão", "Transmission", "Transmisión", ""},
    {"TfrmLeituraVeiculo", "Módulo", "Módulo", "Module", "Módulo", ""},
    {"TfrmLeituraVeiculo", "Falha de combustão", "Falha de combustão", "Misfire", "Falla de combustión", ""},
    {"TfrmLeituraVeiculo", "Sistema de combustível", "Sistema de combustível", "Fuel system", "Sistema de combustible", ""},
    {"TfrmLeituraVeiculo", "Componentes", "Componentes", "Components", "Componentes", ""},
    {"TfrmLeituraVeiculo", "Catalisador", "Catalisador", "Catalyst", "Catalizador", ""},
    {"TfrmLeituraVeiculo", "Catalisador aquecido", "Catalisador aquecido", "Heated catalyst", "Catalizador calentado", ""},
    {"TfrmLeituraVeiculo", "Sistema evaporativo", "Sistema evaporativo", "Evaporative system", "Sistema evaporativo", ""},
    {"TfrmLeituraVeiculo", "Ar secundário", "Ar secundário", "Secondary air", "Aire secundario", ""},
    {"TfrmLeituraVeiculo", "Gás do ar-condicionado", "Gás do ar-condicionado", "A/C refrigerant", "Gas del aire acondicionado", ""},
    {"TfrmLeituraVeiculo", "Sensor de oxigênio", "Sensor de oxigênio", "Oxygen sensor", "Sensor de oxígeno", ""},
    {"TfrmLeituraVeiculo", "Aquecedor do sensor de oxigênio", "Aquecedor do sensor de oxigênio", "Oxygen sensor heater",
     "Calentador del sensor de oxígeno", ""},
    {"TfrmLeituraVeiculo", "Catalisador NMHC", "Catalisador NMHC", "NMHC catalyst", "Catalizador NMHC", ""},
    {"TfrmLeituraVeiculo", "Pressão do turbo", "Pressão do turbo", "Boost pressure", "Presión del turbo", ""},
    {"TfrmLeituraVeiculo", "Sensor de gases de escape", "Sensor de gases de escape", "Exhaust gas sensor",
     "Sensor de gases de escape", ""},
    {"TfrmLeituraVeiculo", "Filtro de partículas", "Filtro de partículas", "Particulate filter", "Filtro de partículas", ""},
    {"TfrmLeituraVeiculo", "malha aberta (motor frio)", "malha aberta (motor frio)", "open loop (cold engine)",
     "lazo abierto (motor frío)", ""},
    {"TfrmLeituraVeiculo", "malha fechada", "malha fechada", "closed loop", "lazo cerrado", ""},
    {"TfrmLeituraVeiculo", "malha aberta (carga ou desaceleração)", "malha aberta (carga ou desaceleração)",
     "open loop (load or deceleration)", "lazo abierto (carga o desaceleración)", ""},
    {"TfrmLeituraVeiculo", "malha aberta (falha no sistema)", "malha aberta (falha no sistema)",
     "open loop (system fault)", "lazo abierto (falla del sistema)", ""},
    {"TfrmLeituraVeiculo", "malha fechada com falha de sensor", "malha fechada com falha de sensor",
     "closed loop with a sensor fault", "lazo cerrado con falla de sensor", ""},
    {"TfrmLeituraVeiculo", "Sem resposta do adaptador", "Sem resposta do adaptador", "No answer from the adapter",
     "Sin respuesta del adaptador", ""},
    {"TfrmLeituraVeiculo", "Adaptador incompatível", "Adaptador incompatível", "Incompatible adapter",
     "Adaptador incompatible", ""},
    {"TfrmLeituraVeiculo", "O adaptador ainda está em uso", "O adaptador ainda está em uso",
     "The adapter is still in use", "El adaptador todavía está en uso", ""},
    {"TfrmLeituraVeiculo", "O veículo não respondeu: ligue a ignição e confira o conector",
     "O veículo não respondeu: ligue a ignição e confira o conector",
     "The vehicle did not answer: turn the ignition on and check the connector",
     "El vehículo no respondió: encienda el encendido y verifique el conector", ""},
    {"TfrmLeituraVeiculo", "VIN não disponível", "VIN não disponível", "VIN not available", "VIN no disponible", ""},
    {"TfrmLeituraVeiculo", "O módulo recusou: desligue o motor e mantenha a ignição ligada",
     "O módulo recusou: desligue o motor e mantenha a ignição ligada",
     "The module refused: turn the engine off and keep the ignition on",
     "El módulo rechazó: apague el motor y mantenga el encendido", ""},
    {"TfrmLeituraVeiculo", "Adaptador desconectado", "Adaptador desconectado", "Adapter disconnected",
     "Adaptador desconectado", ""},
    {"TfrmLeituraVeiculo", "Informe o dispositivo ou o endereço do adaptador",
     "Informe o dispositivo ou o endereço do adaptador", "Give the adapter's device or address",
     "Indique el dispositivo o la dirección del adaptador", ""},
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
    // Begins empty and stays so when no row names the class, which is how an unknown class ends in
    // an empty table and not in an error. Rows are appended in the order they are found, so the
    // entries keep the order of the source table. No attempt is made to merge or reject a key that
    // occurs twice within a class: both entries would be returned.
    std::vector<TEntradaTraducao> saida;
    // The table arrives as a reference to an array, so its length N is deduced and the range loop
    // knows where to stop. Rows can be added or removed without keeping a count or an end marker,
    // but a plain pointer to Linha would not compile here. The scan covers the full table on each
    // call, because rows of a class may be scattered, so its cost grows with the whole table and
    // not with the size of the class.
    for (const Linha &l : tabela) {
        // QLatin1String wraps the literal without building a QString, so skipping the rows of
        // other classes allocates nothing. The comparison is case-sensitive: "TfrmListas" picks
        // one row from kLegendas and three from kTextos, while "tfrmlistas" picks none. Renaming a
        // window class without renaming its rows here makes its texts vanish silently, since an
        // absent class is a normal result.
        if (classe != QLatin1String(l.classe))
            continue;
        // The inner braces fill Textos in the order PT, EN, ES, ID, which must match TIdioma: the
        // text for a language position p is Textos[p - 1], so Spanish, position 3, is Textos[2].
        // The literals hold UTF-8, and reading them as Latin-1 would turn each accented letter
        // into two wrong characters. fromUtf8 makes its own copy, so an entry does not point back
        // into the table and may be changed freely. For smbVoltar of TfrmPrevia the result is the
        // key with "Voltar", "Back", "Volver" and an empty text.
        saida.push_back({QString::fromUtf8(l.chave),
                         {QString::fromUtf8(l.pt), QString::fromUtf8(l.en), QString::fromUtf8(l.es),
                          QString::fromUtf8(l.id)}});
    }
    // Returned by value, so the caller owns the entries and can keep or alter them without
    // touching the tables or the result of another call. The local vector is moved or built in
    // place, not copied text by text.
    return saida;
}
} // namespace

// Captions of one window class, each keyed by the name of what it labels. One row of TfrmPrincipal
// has the class name itself as its key, the same form that "Titulo" takes in the exclusions. An
// empty result does not prove that the class is unknown: TfrmConectores has an exclusion but no
// caption row, and gives the same empty list as a misspelt name. The ID text of a caption is
// empty, so a caller that wants something to show for that language has to choose another position
// itself.
std::vector<TEntradaTraducao> LegendasDaClasse(const QString &classeJanela)
{
    // Nothing is cached: each call scans the table and builds new strings, so a caller that needs
    // the entries repeatedly does better to keep the vector. The template is compiled once for
    // each distinct table length, and both lookups share its code in the source, so a change to
    // the matching rule there reaches captions and messages alike.
    return filtrar(kLegendas, classeJanela);
}

// Messages of one window class, in the same shape as its captions but from a separate table, so a
// key present in one is not found through the other. TfrmPrevia, for instance, has captions and no
// messages, and gets an empty vector here. The class matters as much as the key: strTerminal is
// held only under TfrmListas, and asking with another class does not fall back to it.
std::vector<TEntradaTraducao> TextosDaClasse(const QString &classeJanela)
{
    // For TfrmLeituraVeiculo the result mixes two kinds of keys: names such as strTipo, and the
    // Portuguese words of the link's texts, such as "Catalisador". A text coming from the link can
    // be looked up by its own wording, but only while that wording stays identical to the key,
    // accents and punctuation included.
    return filtrar(kTextos, classeJanela);
}

// Names listed as excluded for one window class, with "Titulo" already resolved to the class name.
// It has its own loop because it returns bare names and has that one substitution to make, which
// filtrar does not do. For TfrmSinais it returns "TfrmSinais", "redDetalhes" and "Panel1", in
// table order. The caller never sees the word "Titulo".
QStringList ExcluidosDaClasse(const QString &classeJanela)
{
    // Stays empty for a class without rows in kExcluidos, such as TfrmListas, so an empty list
    // means that nothing is excluded or that the class is not known. The two cases look the same
    // to the caller.
    QStringList saida;
    // The same exact class match as in filtrar, reading only the key of each row. qstrcmp gives 0
    // for equal strings and compares them whole, so "lblTitulo" of TfrmPrincipal is not taken for
    // "Titulo" and passes through unchanged. The brackets around the conditional are needed: <<
    // binds tighter than ?:, and without them the comparison result would be streamed into the
    // list in place of the name.
    for (const Linha &l : kExcluidos)
        if (classeJanela == QLatin1String(l.classe))
            saida << (qstrcmp(l.chave, "Titulo") == 0 ? classeJanela : QString::fromUtf8(l.chave));
    // The names stand in table order and are not checked for repeats. A second "Titulo" row for a
    // class would put the class name in the list twice.
    return saida;
}

// Turns a TIdioma position into the two-letter name that CodigoIdiomaConteudo accepts, so the two
// calls can be chained: position 3 gives "ES", which gives content code 2. Any int may be passed.
// One outside the range gives an empty string, which the other function then treats like
// Portuguese.
QString NomeDoIdioma(int posicao)
{
    // Must keep the order of TIdioma, as the position is the only link between the two. The
    // explicit size catches one kind of mistake only: a fifth name without raising NumeroIdiomas
    // fails to compile, but raising NumeroIdiomas without adding a name leaves a null pointer in
    // the last place. The names are plain ASCII, so reading them as Latin-1 is enough. Being
    // static, the array is set up once and not on each call.
    static const char *const nomes[NumeroIdiomas] = {"PT", "EN", "ES", "ID"};
    // Positions count from 1 and the array from 0, hence the subtraction: 1 reads nomes[0], "PT",
    // and 4 reads nomes[3], "ID". Both bounds are tested before the array is touched, as only the
    // chosen branch of the conditional is evaluated. Position 0 would otherwise read index -1, and
    // 5 would read one past the end.
    return posicao >= 1 && posicao <= NumeroIdiomas ? QString::fromLatin1(nomes[posicao - 1]) : QString();
}

// The codes returned here follow their own numbering and must not be swapped with TIdioma: Spanish
// is 3 there and 2 here, English is 2 there and 3 here. Portuguese is 1 in both, so a mix-up does
// not show until another language is chosen. The argument is a name as given by NomeDoIdioma, not
// a position.
int CodigoIdiomaConteudo(const QString &nomeIdioma)
{
    // The comparison is exact and case-sensitive, so "es" or "ES " does not match and ends in the
    // default below. Names must arrive in the upper-case form of NomeDoIdioma.
    if (nomeIdioma == QLatin1String("ES"))
        return 2;
    // The order of the two tests does not matter, since a name can equal at most one of them. A
    // further content language needs its own test before the final return, or it is answered with
    // 1.
    if (nomeIdioma == QLatin1String("EN"))
        return 3;
    // Reached by "PT" and by every other name, including "ID" and the empty string for a position
    // out of range. There is no error value, so a caller cannot tell a real choice of Portuguese
    // from an unknown name. With position 4, NomeDoIdioma gives "ID" and the content code is 1:
    // the interface language and the content language then differ.
    return 1;
}
