#pragma once

#include <QObject>

#include "player/MotorPlayer.h"

// The folders the program gave the engine, asked again at every request.
IAmbienteMotor &ambienteMotor();
const PrazosMotor &prazosMotor();
// Whether the engine's pages may try WebGL; false on a software rasteriser.
bool webglDisponivel();

// The engine plugin: Ruffle inside Qt WebEngine behind the player's interface.
class TPluginMotor : public QObject, public IMotorPlayer
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KIRO_IID_MOTOR_PLAYER)
    Q_INTERFACES(IMotorPlayer)
public:
    bool iniciar(IAmbienteMotor *ambiente, QString &erro) override;
    void aquecer(int paginas) override;
    int paginasProntas() const override;
    ISessaoMotor *novaSessao(QWidget *pai, IOuvinteMotor *ouvinte) override;
    ContagemMotor contagem() const override;
    void definirPrazos(const PrazosMotor &prazos) override;
};
