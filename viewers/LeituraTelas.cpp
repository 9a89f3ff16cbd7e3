// The vehicle's reading on the screens: the adapter choice, the progress, the results joined to
// what is chosen, the clear, the print and the exchange's log.
#include "data/Contexto.h"
#include "data/FalhasDoSistema.h"
#include "data/ListasSelecao.h"
#include "data/PesquisaCodigoFalha.h"
#include "support/Globais.h"
#include "support/Mensagem.h"
#include "support/Protegido.h"
#include "support/TabelasTraducao.h"
#include "support/Traducao.h"
#include "support/TratadorErros.h"
#include "viewers/ConselhosLeitura.h"
#include "viewers/GerenciadorTelas.h"
#include "viewers/PaginaLeitura.h"

namespace
{
const char *const ClasseTextos = "TfrmLeituraVeiculo";
}

// Ties the reader's signals to the screens, each slot behind the error boundary. To be called
// once: a second call would connect everything twice, and each signal would be answered twice.
void TGerenciadorTelas::ligarLeitura()
{
    // The progress window is looked up at each step instead of being captured, so a step that
    // arrives when there is none is simply dropped.
    connect(&FLeitura, &TLeituraVeiculo::etapa, this, Protegido([this](TEtapaObd e) {
        if (TfrmProgressoLeitura *p = Tela<TfrmProgressoLeitura>())
            p->Etapa(e);
    }));
    connect(&FLeitura, &TLeituraVeiculo::concluiu, this,
            Protegido(this, &TGerenciadorTelas::aoConcluirLeitura));
    connect(&FLeitura, &TLeituraVeiculo::falhou, this, Protegido(this, &TGerenciadorTelas::aoFalharLeitura));
    // A cancelled reading only closes the progress. The question after a cancelled clear is
    // queued, so that its message box opens once this signal has returned.
    connect(&FLeitura, &TLeituraVeiculo::cancelou, this, Protegido([this](TOperacaoLeitura operacao) {
        fecharProgresso();
        // A clear is asked of the vehicle as it starts: cancelled, it may still have happened.
        if (operacao == TOperacaoLeitura::Limpar)
            QMetaObject::invokeMethod(this, Protegido([this] { avisarLimpezaInterrompida(); }),
                                      Qt::QueuedConnection);
    }));
}

// Gives the single window of type T, creating it under the main window on first use. The QPointer
// becomes null when the window is destroyed, so the next call makes a new one. A new window has no
// connections yet: callers check Tela<T>() beforehand to know whether they must connect it.
template <class T> T &TGerenciadorTelas::dialogo()
{
    QPointer<T> &janela = std::get<QPointer<T>>(FTelas);
    if (!janela)
        janela = new T(FPrincipal.Janela());
    return *janela;
}

// Without an adapter the choice opens first, and its answer calls this method again. While an
// operation runs the request is ignored.
void TGerenciadorTelas::LerVeiculo()
{
    if (FLeitura.Ocupada())
        return;
    if (FLeitura.Adaptador().isEmpty()) {
        EscolherAdaptador(true);
        return;
    }
    comecarOperacao(TOperacaoLeitura::Ler);
}

void TGerenciadorTelas::comecarOperacao(TOperacaoLeitura operacao)
{
    const bool nova = !Tela<TfrmProgressoLeitura>();
    TfrmProgressoLeitura &progresso = dialogo<TfrmProgressoLeitura>();
    // Only a new window is connected; doing it at each operation would make one press of cancel
    // call Cancelar several times.
    if (nova)
        connect(&progresso, &TfrmProgressoLeitura::cancelarPedido, this,
                Protegido([this] { FLeitura.Cancelar(); }));
    // Kept because the reader may do less than was asked: aoConcluirLeitura compares this with the
    // operation that really ended.
    FOperacaoPedida = operacao;
    // A clear that cannot be done at once is announced as a reading, as that is what will take
    // place.
    const bool soLer = operacao == TOperacaoLeitura::Limpar && !FLeitura.LimpariaJa();
    progresso.Comecar(soLer ? TOperacaoLeitura::Ler : operacao, FLeitura.Adaptador(),
                      FPrincipal.AreaInformacao());
    // The link may fail at once (no such device): the window is up before it can.
    if (operacao == TOperacaoLeitura::Limpar)
        FLeitura.Limpar();
    else
        FLeitura.Ler(FPercorrerProtocolos);
    // Going through the protocols is good for one operation only. responderFalha, which sets the
    // flag, is queued, so even when the link fails inside Ler its new request comes after this
    // reset.
    FPercorrerProtocolos = false;
}

void TGerenciadorTelas::fecharProgresso()
{
    if (TfrmProgressoLeitura *p = Tela<TfrmProgressoLeitura>())
        p->Terminar();
}

// Works out the automaker from the VIN, then has the reading shown. Ultima() must already hold the
// new reading when the signal arrives, as it is dereferenced unchecked.
void TGerenciadorTelas::aoConcluirLeitura(TOperacaoLeitura operacao)
{
    fecharProgresso();
    // Cleared first, so that an invalid VIN or a failed look-up does not leave the previous
    // vehicle's automaker on offer.
    FMontadoraVin.reset();
    const TVinObd &vin = FLeitura.Ultima()->leitura.vin;
    if (vin.valido) {
        try {
            FMontadoraVin = TabelaVin::MontadoraDoVin(
                FContexto.banco, TabelaVin::LerDaPasta(PastaInstalacao() + QStringLiteral("db/")), vin.texto);
        } catch (const ErroKiro &) {
            // The reading is shown all the same, without an automaker to offer.
        }
    }
    emit leituraMudou();
    // FMontadoraVin has to be settled before this, because mostrarLeitura takes the offer from it.
    // The notice below comes after, so that it goes to the window showing this reading.
    FContexto.sessao.MostrarLeitura();
    // A clear asked over a link that had to be opened again only read: what it read is shown.
    if (FOperacaoPedida == TOperacaoLeitura::Limpar && operacao == TOperacaoLeitura::Ler)
        if (TfrmLeituraVeiculo *tela = Tela<TfrmLeituraVeiculo>())
            tela->Avisar(TraduzTexto(TsiLang(ClasseTextos), "strNaoApagouRelido"));
}

void TGerenciadorTelas::aoFalharLeitura(const TFalhaObd &falha, TOperacaoLeitura operacao)
{
    fecharProgresso();
    // Asked from the event loop: the link is still inside its own signal.
    QMetaObject::invokeMethod(this, Protegido([this, falha, operacao] { responderFalha(falha, operacao); }),
                              Qt::QueuedConnection);
}

// Shows the advice for the failure as a question and acts only on a yes. Whichever way is taken
// leads to a reading, so a failed clear is not repeated without being asked for again.
void TGerenciadorTelas::responderFalha(const TFalhaObd &falha, TOperacaoLeitura operacao)
{
    const TsiLang t(ClasseTextos);
    const ConselhosLeitura::TConselho conselho = ConselhosLeitura::ConselhoFalha(falha, operacao, t);
    if (ExibeMensagem(conselho.texto, TraduzTexto(t, "strTituloLeitura"), MB_YESNO | MB_ICONWARNING,
                      PathGlyphInforma) != IdSim)
        return;
    switch (conselho.seSim) {
    case ConselhosLeitura::TSeSim::EscolherAdaptador:
        EscolherAdaptador(true);
        break;
    case ConselhosLeitura::TSeSim::PercorrerProtocolos:
        // Set before LerVeiculo, since comecarOperacao reads it. If an adapter has to be chosen
        // first, it stays set until that reading starts.
        FPercorrerProtocolos = true;
        LerVeiculo();
        break;
    case ConselhosLeitura::TSeSim::LerDeNovo:
        LerVeiculo();
        break;
    }
}

void TGerenciadorTelas::EscolherAdaptador(bool lerDepois)
{
    if (FLeitura.Ocupada())
        return;
    // The answer comes later by signal, and the slot is connected once for the window's whole
    // life. It therefore reads this member; a captured lerDepois would keep the value of the first
    // call.
    FLerAposEscolher = lerDepois;
    const bool nova = !Tela<TfrmEscolhaAdaptador>();
    TfrmEscolhaAdaptador &escolha = dialogo<TfrmEscolhaAdaptador>();
    if (nova) {
        connect(&escolha, &TfrmEscolhaAdaptador::escolhido, this, Protegido([this](const QString &endereco) {
            // A text returned here is shown as an error, but does not stop the reading that
            // follows.
            const QString semLembrar = FLeitura.EscolherAdaptador(endereco);
            if (!semLembrar.isEmpty())
                TratadorErros::Mostrar(semLembrar);
            if (FLerAposEscolher)
                LerVeiculo();
        }));
        // Searching again lists the serial devices anew and refills the same window. Capturing
        // escolha by reference holds because the signal comes from that very window.
        connect(&escolha, &TfrmEscolhaAdaptador::procurarPedido, this, Protegido([this, &escolha] {
            escolha.Abrir(dispositivosSeriais(), FLeitura.Adaptador(), FPrincipal.AreaInformacao());
        }));
    }
    escolha.Abrir(dispositivosSeriais(), FLeitura.Adaptador(), FPrincipal.AreaInformacao());
}

void TGerenciadorTelas::MostrarUltimaLeitura()
{
    if (FLeitura.Ultima())
        FContexto.sessao.MostrarLeitura();
}

// With a system chosen, the codes are looked up among that system's faults; otherwise each code
// gets a count of the vehicles that have it, among the company's automakers. comSistema records
// which was done, and AbrirCodigoLido goes by it.
TextosLeitura::TConteudo TGerenciadorTelas::conteudoDosCodigos(const QStringList &codigos)
{
    TvBdDiag &banco = FContexto.banco;
    const int idioma = CodigoIdiomaConteudo(silDispatcher().NomeIdioma());
    TextosLeitura::TConteudo c;
    const TSelecao &selecao = Sessao().Selecao();
    if (selecao.IsSistema()) {
        c.comSistema = true;
        c.falhas = FalhasDoSistema::Ler(banco, selecao.Sistema().Registro(), codigos, idioma);
        return c;
    }
    const QVector<int> montadoras = ListasSelecao::LerMontadorasDaEmpresa(banco);
    for (const QString &codigo : codigos)
        c.veiculos.insert(codigo, PesquisaCodigoFalha::ContarVeiculos(banco, codigo, idioma, montadoras));
    return c;
}

// The reading the session puts on screen, joined to the vehicle chosen now.
void TGerenciadorTelas::mostrarLeitura()
{
    // The old screens close even when there is no reading to put in their place.
    FecharTelas();
    if (!FLeitura.Ultima())
        return;
    const TLeituraGuardada &guardada = *FLeitura.Ultima();
    // Kept in a member so that opening a code and printing use the same content as the screen,
    // without another look-up.
    FConteudoLeitura = conteudoDosCodigos(TextosLeitura::Codigos(guardada.leitura));
    const TsiLang t(ClasseTextos);
    // A copy: dropping the offer here leaves FMontadoraVin in place, so it can be offered again if
    // another automaker is chosen later.
    std::optional<TabelaVin::TMontadora> oferta = FMontadoraVin;
    if (oferta && oferta->codigo == Sessao().Selecao().Montadora().Codigo())
        oferta.reset(); // chosen already
    TfrmLeituraVeiculo &tela = Embutida<TfrmLeituraVeiculo>();
    tela.Mostrar(TextosLeitura::Compor(guardada, FConteudoLeitura, t), oferta);
    tela.show();
    emit leituraMostrada();
}

// Without a system the code goes to the general search. With one, its detail opens, or a notice on
// the reading's window says that the code has no description or no explanation.
void TGerenciadorTelas::AbrirCodigoLido(const QString &codigo)
{
    TfrmLeituraVeiculo *tela = Tela<TfrmLeituraVeiculo>();
    const TsiLang t(ClasseTextos);
    if (!FConteudoLeitura.comSistema) {
        // The look-up takes the reading's place: not under the handler of the reading's own row.
        QMetaObject::invokeMethod(this, Protegido([this, codigo] { PesquisarCodigo(codigo); }),
                                  Qt::QueuedConnection);
        return;
    }
    const auto falha = FConteudoLeitura.falhas.constFind(codigo);
    if (falha == FConteudoLeitura.falhas.constEnd()) {
        if (tela)
            tela->Avisar(TraduzTexto(t, "strCodigoSemDescricao").arg(codigo));
        return;
    }
    if (!FContexto.sessao.DetalharLeitura(*falha) && tela)
        tela->Avisar(TraduzTexto(t, "strCodigoSemExplicacao").arg(codigo));
}

// A yes reads the vehicle again, which shows whether the codes are still there.
void TGerenciadorTelas::avisarLimpezaInterrompida()
{
    const TsiLang t(ClasseTextos);
    if (ExibeMensagem(ConselhosLeitura::TextoLimpezaInterrompida(t), TraduzTexto(t, "strTituloApagar"),
                      MB_YESNO | MB_ICONWARNING, PathGlyphInforma) == IdSim)
        LerVeiculo();
}

// Needs an earlier reading and a confirmation, in which MB_DEFBUTTON2 asks for the second button,
// no, to be the default.
void TGerenciadorTelas::LimparCodigos()
{
    if (FLeitura.Ocupada() || !FLeitura.Ultima())
        return;
    const TsiLang t(ClasseTextos);
    if (ExibeMensagem(ConselhosLeitura::TextoConfirmacaoLimpeza(t), TraduzTexto(t, "strTituloApagar"),
                      MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, PathGlyphConfirma) != IdSim)
        return;
    comecarOperacao(TOperacaoLeitura::Limpar);
}

void TGerenciadorTelas::ImprimirLeitura()
{
    if (!FLeitura.Ultima())
        return;
    const TsiLang t(ClasseTextos);
    const TSelecao &s = Sessao().Selecao();
    QStringList veiculo;
    // Names not chosen yet are left out, so with only automaker and model the line has two parts;
    // with none, strSemVeiculo takes its place.
    for (const QString &nome : {s.Montadora().Nome(), s.Modelo().Nome(), s.Sistema().Nome()})
        if (!nome.isEmpty())
            veiculo << nome;
    PaginaLeitura::TPagina pagina;
    pagina.titulo = TraduzTexto(t, "strTituloLeitura");
    pagina.veiculo = veiculo.isEmpty()
                         ? TraduzTexto(t, "strSemVeiculo")
                         : TraduzTexto(t, "strVeiculo").arg(veiculo.join(QStringLiteral(" / ")));
    pagina.colunas = TextosLeitura::Colunas(t);
    pagina.mais = TraduzTexto(t, "strMaisLinhas");
    pagina.textos = TextosLeitura::Compor(*FLeitura.Ultima(), FConteudoLeitura, t);
    // The file is named after the time of the reading, to the minute, so printing the same reading
    // again proposes the same name.
    Imprimir(PaginaLeitura::Desenhar(pagina),
             QStringLiteral("leitura_%1.pdf").arg(FLeitura.Ultima()->quando.toString("yyyy-MM-dd_HHmm")));
}

void TGerenciadorTelas::GravarRegistroLeitura()
{
    // The log is written whether or not the reading is on screen; only the notice with the file's
    // name needs the window.
    const QString arquivo = FLeitura.GravarRegistro();
    if (TfrmLeituraVeiculo *tela = Tela<TfrmLeituraVeiculo>())
        tela->Avisar(TraduzTexto(TsiLang(ClasseTextos), "strRegistroGravado").arg(arquivo));
}

void TGerenciadorTelas::EscolherMontadoraDoVin()
{
    // The reading's window goes with the choice: not under its own button's handler.
    QMetaObject::invokeMethod(this, Protegido([this] {
                                  // Checked when the queued call runs, as a reading that ended
                                  // meanwhile may have cleared the offer. The list of models opens
                                  // only if the session accepts the automaker.
                                  if (!FMontadoraVin)
                                      return;
                                  const QString voltar = TsiLang("TfrmPrincipal").Texto("strMenuVoltar");
                                  TSessao &sessao = FContexto.sessao;
                                  if (sessao.EscolherMontadora(FMontadoraVin->codigo, voltar))
                                      sessao.AbrirLista(TTipoLista::Modelo, voltar);
                              }),
                              Qt::QueuedConnection);
}
