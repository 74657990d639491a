#pragma once
// "Actualización Servidor": the link of this site's server with the installation's
// central server. " Configuración " keeps the central server's address and sign-in;
// " Enviar al Servidor " shows a month's pending counts for a site and sends the site's
// pending records; " Recibir desde el Servidor " takes the entities and contracts the
// central server changed; "Especiales" (option "ESP") updates the physicians of the
// site's invoices there. Every run signs in to the central server first, runs on the
// main thread with only repaints between records, and keeps the form busy meanwhile: a
// second press does nothing, the window does not close and the run's controls are off.
#include "framework/formfoundation/frmBaseUnt.h"

#include "admin/remoteserverupdate/RemoteLink.h"

#include <QList>

class ImageComboBox;
class Label;
class Memo;
class PageControl;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;
class TabSheet;
class TClientDataSet;
class TdmRemoteServerUpdate;
class TextEdit;
class TTCPClient;

class TfrmRemoteServerUpdateView : public TfrmBase {
    Q_OBJECT
    Q_PROPERTY(bool ocupado READ Ocupado)
public:
    explicit TfrmRemoteServerUpdateView(QObject* AOwner = nullptr);
    ~TfrmRemoteServerUpdateView() override;

    void doCreateForm(StringList& AParams) override;
    void doDestroyFrm(StringList& AParams) override;

    // Signs in to the central server with the fields as they stand and, once signed in,
    // stores them on the site's server; the button says so when it succeeds.
    void btConexionClick();
    void Conectar(bool AMensaje);
    void edVersionChange();
    // The pending counts of the chosen site (0 when none) and month.
    void cbPeriodoPropertiesChange();
    bool Ocupado() const { return FOcupado; }

public slots:
    void btEnviarClick();
    void btRecibirClick();
    void btIniciarClick();
    void btProcesarClick();
    void AgregarMensajeLog(const QString& AMensaje);
    // The receive log keeps at most about 100 lines: the first goes when it is longer.
    void AgregarMensajeRec(const QString& AMensaje);

public:
    TdmRemoteServerUpdate* dmLocal = nullptr;
    TTCPClient* svrCont = nullptr;   // the site's server
    TTCPClient* svrRemt = nullptr;   // the central server
    TClientDataSet* tbSesion = nullptr;   // the central server's sign-in reply

    PageControl* pcDatos;
    TabSheet* tsEnviar;
    TabSheet* tsRecibir;
    TabSheet* tsConfig;
    TabSheet* tsEspeciales;
    // Send
    ImageComboBox* cbSedeId;
    ImageComboBox* cbPeriodo;
    QLabel* lbFacturas;
    QLabel* lbIngresos;
    QLabel* lbRegsRIPS;
    QLabel* lbCitas;
    QLabel* lbTratamientos;
    QLabel* lbFurips;
    QLabel* lbNumeroFac;
    QLabel* lbTotalFac;
    QProgressBar* pbEnviar;
    Memo* mmLogEnv;
    QPushButton* btEnviar;
    QPushButton* btCerrarEnv;
    // Receive
    QCheckBox* chEntidades;
    QCheckBox* chContratos;
    QCheckBox* chProductos;
    QCheckBox* chUsuarios;
    QCheckBox* chManuales;
    QProgressBar* pbRecibir;
    Memo* mmLogRec;
    QPushButton* btRecibir;
    QPushButton* btCerrarRec;
    // Settings
    TextEdit* edServidor;
    TextEdit* edUsuario;
    TextEdit* edPassword;
    TextEdit* edPuerto;
    ImageComboBox* edVersion;
    QLabel* lbEmpresaId;
    TextEdit* edEmpresaId;
    QPushButton* btConexion;
    // Specials
    QPushButton* btIniciar;
    QPushButton* btProcesar;
    QProgressBar* pbEspecial;
    Memo* mmLogEsp;

private:
    QWidget* buildSendPage();
    QWidget* buildReceivePage();
    QWidget* buildSettingsPage();
    QWidget* buildSpecialsPage();
    void closeIfIdle();

    bool FOcupado = false;
    int FSedeId = 0;
    QList<RemoteLink::Month> FPeriodos;
};
