#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <memory>

#include "obd/TransporteObd.h"
#include "support/TBotaoImagem.h"
#include "viewers/JanelaProtegida.h"

class TsiLang;

// The choice of the vehicle adapter, laid over the information area: the serial devices found,
// by their description, the common Wi-Fi address, and another address typed on the on-screen
// keyboard. Modal for the user while the event loop runs on; "Usar" says what was chosen.
class TfrmEscolhaAdaptador : public TJanelaProtegida<QDialog>
{
    Q_OBJECT
public:
    explicit TfrmEscolhaAdaptador(QWidget *owner);
    ~TfrmEscolhaAdaptador() override;

    // Lists the devices found (the adapter in use marked) and shows the window over area.
    void Abrir(const QList<TDispositivoSerial> &dispositivos, const QString &atual, const QRect &area);
    // The address that "Usar" would take: the one typed, else the row chosen.
    QString Endereco() const;

    // Controls, by their names.
    QLabel *lblTitulo, *lblOutro, *lblAviso;
    QListWidget *lstAdaptadores;
    QLineEdit *edtEndereco;
    TBotaoImagem *smbTeclado, *smbProcurar, *smbUsar, *smbCancelar;

signals:
    void escolhido(const QString &endereco);
    // The devices are to be looked for again.
    void procurarPedido();

protected:
    void aoRedimensionar() override;

private:
    void usar();

    std::unique_ptr<TsiLang> FTradutor;
    QString FAtual;
};
