#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <optional>

// What a reading of the vehicle gives: plain values, copied freely, shared by the screens and the
// command-line tool. Nothing here knows the adapter or the database.

enum class TTipoCodigo { Armazenado, Pendente, Permanente };

// A readiness monitor of service 01 PID 01: supported, and if so whether its test has run.
struct TMonitorObd {
    QString nome;
    bool completo = false;
};

struct TStatusObd {
    bool luzAcesa = false;          // the warning lamp (MIL)
    int quantidadeCodigos = 0;      // stored emission codes the module counts
    bool ignicaoCompressao = false; // diesel; otherwise spark ignition
    QList<TMonitorObd> monitores;   // only those the module supports
};

// Service 02, frame 0: what the module kept when it stored a code. Absent values were not
// supported by the module.
struct TQuadroCongelado {
    QString codigo;                     // the code that stored the frame
    std::optional<double> rotacao;      // rpm
    std::optional<int> velocidade;      // km/h
    std::optional<int> temperatura;     // coolant, °C
    std::optional<double> carga;        // calculated load, %
    std::optional<QString> combustivel; // fuel system status, as text
    bool vazio() const
    {
        return codigo.isEmpty() && !rotacao && !velocidade && !temperatura && !carga && !combustivel;
    }
};

// One module (control unit) that answered. A part the module does not support stays empty and
// its "lido" flag false: that is not an error.
struct TModuloObd {
    QString endereco; // as the adapter shows it: "7E8", "18DAF110", "10"
    QString nome;     // "Motor", "Transmissão", "Módulo 7EA"
    std::optional<TStatusObd> status;
    QStringList armazenados, pendentes, permanentes;
    bool armazenadosLidos = false, pendentesLidos = false, permanentesLidos = false;
    std::optional<TQuadroCongelado> quadro;
    // The parts whose answer came incomplete (after one retry); their codes are those that were
    // complete.
    QStringList incompletos;

    const QStringList &codigos(TTipoCodigo tipo) const
    {
        return tipo == TTipoCodigo::Armazenado ? armazenados
               : tipo == TTipoCodigo::Pendente ? pendentes
                                               : permanentes;
    }
};

struct TVinObd {
    QString texto; // exactly 17 characters when valido
    bool valido = false;
    QString fabricante;    // world manufacturer identifier: the first three characters
    QList<int> anosModelo; // the two candidates of the tenth character, 30 years apart
    QString mensagem;      // why there is none, or why it was refused
};

struct TAdaptadorObd {
    QString dispositivo;          // "/dev/ttyUSB0", "192.168.0.10:35000"
    int velocidade = 0;           // serial speed found; 0 on TCP
    QString versao;               // the adapter's banner ("ELM327 v1.5")
    std::optional<double> tensao; // battery, V
    QString protocoloNumero;      // "6"; empty until the first request found it
    QString protocoloNome;
    QStringList avisos; // low battery, adapter off the connector
};

struct TLeituraObd {
    TAdaptadorObd adaptador;
    QList<TModuloObd> modulos;
    TVinObd vin;
    QStringList avisos; // differences between count and codes, incomplete answers
};

Q_DECLARE_METATYPE(TLeituraObd)
Q_DECLARE_METATYPE(TAdaptadorObd)

QString nomeTipoCodigo(TTipoCodigo tipo);
