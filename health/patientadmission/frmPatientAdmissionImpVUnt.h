#pragma once
// "Imprimir Historia": one admission's clinical record as one document: each recorded
// event printed with the design of its form, its management plans and the admission's
// notes as the user chooses, printed, previewed or mailed as a PDF through the server.
// Opened with a list of health invoices ("Documentos"), it instead writes one PDF per
// invoice under Exportar/Facturas: the invoice with its QR text, then the record of the
// invoiced admission.
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/formengine/RecordPrintOptions.h"

#include <QDateTime>
#include <QList>

class Action;
class ActionList;
class CheckComboBox;
class DateEdit;
class ModuleData;
class PageControl;
class QCheckBox;
class QGroupBox;
class QMenu;
class QProgressBar;
class QPushButton;
class QToolButton;
class TabSheet;
class TClientDataSet;
class TdmPatientAdmission;
class TdmPrint;

namespace report {
class ReportDataSlot;
}

class TfrmPatientAdmissionImpV : public TfrmBase, public RecordPrintOptions::Controls {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionImpV(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionImpV() override;

    void doCreateForm(StringList& AParams) override;
    // The main button and the drop-down's items: 0 print, 1 preview, 2 mail; in document
    // mode the button writes the invoices' files.
    void acImprimirExecute(int ATag);

    // The classes whose records this print renders (upper case).
    static bool printsClass(const QString& AUpperClass);
    // The folder the invoices' files go to: Exportar/Facturas beside the program.
    static QString invoicesFolder();

    QGroupBox* pnForma = nullptr;
    PageControl* pgForma = nullptr;
    TabSheet* tsForma = nullptr;
    QProgressBar* pgProgreso = nullptr;
    ActionList* acManager = nullptr;
    Action* acImprimir = nullptr;
    Action* acImprimirDoc = nullptr;
    Action* acPreliminar = nullptr;
    Action* acEnviar = nullptr;
    QMenu* mnImprimir = nullptr;
    QToolButton* btAceptar = nullptr;
    QPushButton* btCerrar = nullptr;

    int FIngresoId = 0;
    TClientDataSet* tbParamsInf = nullptr;
    TClientDataSet* tbDocumentos = nullptr;   // open only in document mode
    TClientDataSet* tbFactura = nullptr;
    TClientDataSet* tbBeneficiaFld = nullptr;
    TClientDataSet* tbFacturasM = nullptr;
    TClientDataSet* tbDetalleQx = nullptr;
    // The document date of the last invoice row with a FechaDoc field: the age's reference.
    QDateTime FFechaDoc;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void cargarListaFormularios();
    void ImprimirHistoriaClinicaInt(int ATag);
    // The record of FIngresoId appended to the report's pages.
    void CargarDatosInforme(bool AProgress);
    void EnviarXCorreo();
    void DescargarDocumentosInt();
    void newPrint();

    TdmPatientAdmission* dmLocal = nullptr;
    ModuleData* FTrabajo = nullptr;   // the printers' work datasets and the invoice's
    TdmPrint* dmPrint = nullptr;      // one per run
    QList<report::ReportDataSlot*> FSlots;   // "Notas" and "dbOrdenes"
    bool FRunning = false;
};
