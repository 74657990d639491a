#pragma once
// The print of one authorization ("Autorización E.P.S."): printed, previewed or
// designed with the design of its type, mailed as a PDF to the insurer through the
// server, and its plain data shown in a grid that writes the tab-separated file.
#include "framework/formfoundation/frmBaseUnt.h"

class ImageComboBox;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class TdmInsurerAuthorizations;
class TdmPrint;

class TfrmInsurerAuthorizationsImpr : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmInsurerAuthorizationsImpr(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    // Print (0), preview (1) or design (2).
    void ImprimirClick(int ATag);
    void Enviaro1Click();
    void mmvistaClick();

    TdmPrint* dmPrint = nullptr;
    TdmInsurerAuthorizations* dmLocal = nullptr;
    qint64 FAutorizaId = 0;
    int FProcedimiento = 0;

    QLabel* lbNombreBen = nullptr;
    QLabel* lbNombreFdo = nullptr;
    QLabel* lbEMail = nullptr;
    ImageComboBox* cbFormato = nullptr;
    QToolButton* btImprimir = nullptr;
    QMenu* mnImprimir = nullptr;
    QAction* mmImprimir = nullptr;
    QAction* mmPreliminar = nullptr;
    QAction* mmEnviar = nullptr;
    QAction* mmVista = nullptr;
    QAction* mmDiseno = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    void VerificarPermisos();
    void CargarDatosInforme();
    void MostrarDatosIngreso();
    void PrepararInforme();
    bool FDiseno = false;
};
