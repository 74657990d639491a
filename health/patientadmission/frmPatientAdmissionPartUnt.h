#pragma once
// "Sala de Parto": the order that sends a woman in labour to the delivery room (a stay
// order, StayOrderForm.h, without an authorization number) and, read-only from the
// episode hub, the labour it follows: the dilatation readings of the order in a grid,
// each new or corrected one entered in the reading dialog, the partograph of the
// morbidity module docked under the grid and redrawn after every reading, the prints of
// the order and of the partograph (with the partograph's picture), and the exit from the
// delivery room recorded with its dialog.
#include "health/patientadmission/StayOrderForm.h"

#include <QPointer>

class FormDock;
class GridView;
class TDataSource;
namespace report {
class Report;
}

class TfrmPatientAdmissionPart : public StayOrderForm {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionPart(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionPart() override;

    void doCreateForm(StringList& AParams) override;
    void setIniParams() override;
    void ConsultarRegistro() override;

    // The reading dialog for a new reading (Tag 0) or the focused one (Tag 1).
    void acLecturaExecute(int ATag);
    bool acLecturaEnabled() const;
    bool acEditarLctEnabled() const;
    // The reading the dialog saved, into the grid; the partograph is drawn again.
    void LecturaEditFinish(QObject* Sender, StringList& AParams);
    // The partograph print: Tag 0 prints, 1 previews, 2 designs.
    void acImprimirPExecute(int ATag);
    // The exit dialog, modal, its results handed to the callback this order was opened with.
    void acSalidaExecute() override;
    // The partograph form docked again (the one before freed).
    void CargarImagenes();
    // The partograph's picture into the design's picture object "Partograma".
    void RecuperarImagenPartograma(report::Report& AReport);

    // A reading row's computed fields: "TensionArt" (systolic/diastolic) and "HorasReg"
    // (ItemId - 1).
    static void readingRowBeforePost(TClientDataSet& ARow);

    Action* acLectura = nullptr;
    Action* acEditarLct = nullptr;
    Action* acImprimirP = nullptr;
    Action* acPreliminarP = nullptr;
    Action* acDisenoP = nullptr;
    TabSheet* tsLecturas = nullptr;
    GridView* tvDatos = nullptr;
    PageControl* PcForma2 = nullptr;
    TabSheet* tsPartograma = nullptr;
    TDataSource* dsDetalle = nullptr;
    QPointer<TfrmBase> FFormCont;

protected:
    ClinicalDataModule* createDataModule() override;
    void beforeOpeningCall() override;
    void afterOpeningCall() override;
    void beforeReportOutput(report::Report& AReport) override;

private:
    void buildReadingsPage();
    void releaseReadingHook();
    // The order's readings (the data module's "tbDetalle").
    TClientDataSet* detalleRows() const;
    FormDock* FDock = nullptr;
    bool FPrintingPartograph = false;
};
