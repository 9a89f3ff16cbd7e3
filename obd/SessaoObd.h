#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <deque>
#include <functional>
#include <memory>

#include "obd/CanalElm.h"
#include "obd/FalhasObd.h"
#include "obd/QuadrosObd.h"
#include "obd/RegistroTroca.h"
#include "obd/RegistrosObd.h"

class TTransporteObd;

enum class TEtapaObd {
    AbrindoDispositivo,
    ProcurandoVelocidade,
    IniciandoAdaptador,
    ProcurandoProtocolo,
    LendoStatus,
    LendoArmazenados,
    LendoPendentes,
    LendoPermanentes,
    LendoQuadro,
    LendoVin,
    Apagando,
    Relendo,
};
QString textoEtapa(TEtapaObd etapa);

// A session with an ELM327-compatible adapter. Every call returns at once; the outcome comes as a
// signal, with progress per step before it. One operation at a time: a call while another runs
// returns false and nothing comes of it; otherwise it returns true and its outcome follows.
// cancelar() stops any of them at any step. The codes are cleared only by limpar(), and a clear is
// never sent again by a retry.
//
//   sessao.abrir("/dev/ttyUSB0");        -> abriu(adaptador) | falhou(falha) | cancelou()
//   sessao.ler();                        -> leu(leitura)     | falhou(falha) | cancelou()
//   sessao.limpar();                     -> limpou(leitura)  | falhou(falha) | cancelou()
class TSessaoObd : public QObject
{
    Q_OBJECT
public:
    // The serial speeds tried, in order: the usual ones of the adapters first.
    static const QList<int> VelocidadesPadrao;

    explicit TSessaoObd(QObject *pai = nullptr);
    ~TSessaoObd() override;

    void definirTempos(const TTemposObd &tempos);
    void definirVelocidades(const QList<int> &velocidades) { FVelocidades = velocidades; }

    // Opens a serial device or "host:port", finds the speed of a UART and sets the adapter up. The
    // protocol given ("6") is tried first; without it the adapter searches.
    bool abrir(const QString &endereco, const QString &protocoloPreferido = {});
    // Status, stored, pending and permanent codes and the freeze frame of every module that
    // answers, and the VIN once a session. percorrerProtocolos: when the vehicle does not answer
    // the search, each protocol is tried in turn.
    bool ler(bool percorrerProtocolos = false);
    // Service 04 to every module, then the status and codes read again. Needs a reading before.
    bool limpar();
    void cancelar();
    void fechar();

    bool aberta() const { return FAberta; }
    bool ocupada() const { return FOperacao != Operacao::Nenhuma; }
    const TAdaptadorObd &adaptador() const { return FAdaptador; }
    const TRegistroTroca &registro() const { return FRegistro; }

signals:
    void progresso(TEtapaObd etapa, const QString &texto);
    void abriu(const TAdaptadorObd &adaptador);
    void leu(const TLeituraObd &leitura);
    void limpou(const TLeituraObd &leitura);
    void falhou(const TFalhaObd &falha);
    void cancelou();

private:
    enum class Operacao { Nenhuma, Abrindo, Lendo, Limpando };
    using Seguir = std::function<void(const TRespostaElm &)>;
    using SeFalhar = std::function<void(const TFalhaObd &)>;
    // Reads one service's answer; true asks for it once more (an incomplete answer).
    using TratarServico = std::function<bool(const TQuadrosLidos &, bool podeRepetir)>;

    // A call while another operation runs: refused, and nothing comes of it.
    bool emUso();
    // False when the operation is refused at once (not connected); its failure follows.
    bool comecar(Operacao operacao);
    // The failure of a call refused at once, reported once the call has returned.
    void recusar(const TFalhaObd &falha);
    void pedir(const QByteArray &texto, TTipoComando tipo, Seguir seguir, SeFalhar seFalhar = {},
               bool repetivel = true, int prazo = 0);
    void executar(const std::function<void()> &passo);
    void aoResponder(const TRespostaElm &resposta);
    void aoFalharCanal(const TFalhaObd &falha);
    void aoPerder();
    void etapa(TEtapaObd e);
    void falhar(const TFalhaObd &falha);
    void fecharTransporte();

    void aoAbrirTransporte();
    void sondarVelocidade(int indice);
    void configurar(int passo);

    void limparAgora();
    void abandonarOperacao();
    void procurarProtocolo(bool percorrer);
    void tentarProtocolo(int indice);
    void protocoloAchado(const TQuadrosLidos &quadros);
    void lerServicos();
    void proximo();
    void pedirServico(const QByteArray &pedido, uchar servico, TratarServico tratar, bool repetido = false);
    TQuadrosLidos analisar(const TRespostaElm &resposta, bool primeira);
    TModuloObd &modulo(const QString &endereco);
    void avisoRecusa(const QString &endereco, uchar servico, uchar codigo);
    bool tratarStatus(const TQuadrosLidos &q);
    bool tratarCodigos(TTipoCodigo tipo, const TQuadrosLidos &q, bool podeRepetir);
    bool tratarCodigoDoQuadro(const TQuadrosLidos &q);
    bool tratarMapaDoQuadro(const TQuadrosLidos &q);
    bool tratarVin(const TQuadrosLidos &q, bool podeRepetir);
    void terminarLeitura();

    // Counts the operations begun and ended: a handler of progresso() that cancels is seen.
    quint64 FGeracao = 0;
    TRegistroTroca FRegistro;
    TCanalElm FCanal;
    std::unique_ptr<TTransporteObd> FTransporte;
    TTemposObd FTempos;
    QList<int> FVelocidades = VelocidadesPadrao;
    QString FEndereco, FProtocoloPreferido;
    Operacao FOperacao = Operacao::Nenhuma;
    bool FAberta = false;
    bool FPercorrer = false;
    Seguir FSeguir;
    SeFalhar FSeFalhar;

    TAdaptadorObd FAdaptador;
    std::optional<TVinObd> FVin; // read once a session
    QMap<QString, TModuloObd> FModulos;
    QStringList FAvisos;
    bool FVeiculoRespondeu = false; // some module answered some request of this reading
    std::deque<std::function<void()>> FRoteiro;
};
