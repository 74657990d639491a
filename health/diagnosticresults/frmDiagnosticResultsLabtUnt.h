#pragma once
// The laboratory's bench console for the analyzers on serial ports ("LIS - Laboratorio"):
// an analyzer chosen from the catalogue, its link settings edited, its port opened, every
// chunk that arrives listed with its time, and a text or a single control character
// ("#6") sent by hand. It speaks no protocol and posts nothing.
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/devices/SerialLink.h"

#include <memory>

class Action;
class ActionList;
class GridView;
class ImageComboBox;
class LinkPortObject;
class QToolButton;
class TClientDataSet;
class TDataSource;
class TdmDiagnosticResults;
class ToolBar;

class TfrmDiagnosticResultsLabt : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmDiagnosticResultsLabt(QObject* AOwner = nullptr);
    ~TfrmDiagnosticResultsLabt() override;

    void doCreateForm(StringList& AParams) override;
    // Loads the analyzers' catalogue into the chooser.
    void doUpdateForm(StringList& AParams) override;

    void cbEquipoPropertiesChange();
    void acConfigurarExecute();
    void acIniciarExecute();
    void acDetenerExecute();
    void acEnviarExecute();
    void RecibirDatosPuerto(const QByteArray& AChunk);

    // The byte a "#" entry stands for ("#6" is ACK); throws the conversion error for
    // anything that is not a whole number from 0 to 255.
    static QByteArray textoAEnviar(const QString& AEntrada);

    TdmDiagnosticResults* dmLocal = nullptr;
    ActionList* acManager = nullptr;
    ImageComboBox* cbEquipo = nullptr;
    ToolBar* tbLaboratorio = nullptr;
    GridView* tvRegistros = nullptr;
    TDataSource* dsRegistros = nullptr;
    TClientDataSet* tbRegistros = nullptr;
    Action* acConfigurar = nullptr;
    Action* acIniciar = nullptr;
    Action* acDetener = nullptr;
    Action* acEnviar = nullptr;

private:
    void setIniParams();
    void addRow(const QString& AOperacion, const QByteArray& AMensaje);
    void showRunning();

    std::unique_ptr<SerialLink> FComPort;
    SerialLinkSettings FSettings;
    LinkPortObject* FPortObject = nullptr;
    bool FConnected = false;
    QToolButton* btIniciar = nullptr;
    QToolButton* btDetener = nullptr;
};
