#pragma once
// "Imprimir Historia Clínica": the recorded attentions chosen by site, dates, insurer,
// patient, contract, programme, service type and record kinds, each printed form by form
// into PDF files (one per attention or one per patient) under Descargas/Historia, with a
// log of the records that failed.
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/formengine/RecordPrintOptions.h"

class Action;
class CheckComboBox;
class DateEdit;
class ImageComboBox;
class LookupComboBox;
class Memo;
class ModuleData;
class PageControl;
class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class TabSheet;
class TClientDataSet;
class TdmClinicalRecordViewer;
class TdmPrint;
class TFindHosp2;

namespace report {
class ReportDataSlot;
}

class TfrmClinicalRecordViewerImpr : public TfrmBase, public RecordPrintOptions::Controls {
    Q_OBJECT
public:
    explicit TfrmClinicalRecordViewerImpr(QObject* AOwner = nullptr);
    ~TfrmClinicalRecordViewerImpr() override;

    void doCreateForm(StringList& AParams) override;
    void acImprimirExecute();
    void btCerrarClick();

    // Value when not empty, else Default.
    static QString ValorCheckDef(const QString& AValue, const QString& ADefault);

    QGroupBox* pnForma = nullptr;
    PageControl* pgForma = nullptr;
    TabSheet* tsForma = nullptr;
    TabSheet* tsRegistro = nullptr;
    LookupComboBox* dbSedeId = nullptr;
    QLabel* lbSedeId = nullptr;
    LookupComboBox* dbEntidadId = nullptr;
    QLabel* lbEntidadId = nullptr;
    LookupComboBox* edHistoriaId = nullptr;
    QLabel* lbNombreBen = nullptr;
    LookupComboBox* edContratoId = nullptr;
    QLabel* lbNombreCon = nullptr;
    LookupComboBox* edProgramaId = nullptr;
    QLabel* lbNombrePro = nullptr;
    ImageComboBox* cbTipoSerId = nullptr;
    ImageComboBox* cbFormato = nullptr;
    QProgressBar* pgProgreso = nullptr;
    QProgressBar* pgHistoria = nullptr;
    Action* acImprimir = nullptr;
    QPushButton* btImprimir = nullptr;
    QPushButton* btCerrar = nullptr;
    Memo* mRegistro = nullptr;

    TClientDataSet* tbParamsInf = nullptr;
    TClientDataSet* tbDocumentos = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void setIniParams();
    void cargarListaFormularios();
    void CargarDatosInforme();
    void bindChecks();
    // The editors' values into the parameters' row (dates and flags).
    void controlsToParams();
    void log(const QString& ALine);

    TdmClinicalRecordViewer* dmLocal = nullptr;
    ModuleData* FTrabajo = nullptr;   // the builders' work datasets
    TdmPrint* dmPrint = nullptr;      // one per run
    QList<report::ReportDataSlot*> FSlots;
    TFindHosp2* FFindHosp = nullptr;
    int FIngresoParam = 0;   // the form's IngresoId parameter
    int FIngresoId = 0;      // the attention being printed
    bool FRunning = false;
};
