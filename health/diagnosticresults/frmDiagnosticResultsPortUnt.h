#pragma once
// The settings editor of an analyzer's link ("Configuración Puerto"): the serial port's
// name, speed (with its own number when "Custom"), data bits, stop bits, parity and flow
// control, a test of the port that shows what arrives, or the listening port of a TCP
// link with the local address it listens on and the analyzer's addresses it accepts. "&Aceptar" stores the row's settings lines on the server and hands the stored
// row back as "Equipo"; "Cancelar" changes nothing.
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/devices/SerialLink.h"

class LargeIntSpinEdit;
class LinkPortObject;
class PageControl;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class TdmDiagnosticResults;

class TfrmDiagnosticResultsPort : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmDiagnosticResultsPort(QObject* AOwner = nullptr);
    ~TfrmDiagnosticResultsPort() override;

    void doCreateForm(StringList& AParams) override;
    void btProbarClick();
    void btAceptarClick();
    // The settings lines: the editor's keys set in place, other lines kept.
    static QString mergeParams(const QString& AParams, const QList<std::pair<QString, QString>>& AKeys,
                               const QStringList& ARemoved);

    PageControl* pcPuerto = nullptr;
    QWidget* tsSerial = nullptr;
    QWidget* tsTcp = nullptr;
    QComboBox* cbPuerto = nullptr;
    QComboBox* cbVelocidad = nullptr;
    QSpinBox* edVelocidad = nullptr;
    QComboBox* cbBitsDatos = nullptr;
    QComboBox* cbBitParada = nullptr;
    QComboBox* cbParidad = nullptr;
    QComboBox* cbFlowControl = nullptr;
    QPushButton* btProbar = nullptr;
    QPlainTextEdit* mBalanza = nullptr;
    LargeIntSpinEdit* edPuerto = nullptr;
    QLineEdit* edIP = nullptr;
    QLineEdit* edPeerIP = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    SerialLinkSettings chosen() const;
    void restoreReceiver();

    TdmDiagnosticResults* dmLocal = nullptr;
    LinkPortObject* FComPort = nullptr;
    SerialLink::Receiver FReceiver;
    bool FRestored = true;
    bool FProbando = false; // the port was opened here to try it
};
