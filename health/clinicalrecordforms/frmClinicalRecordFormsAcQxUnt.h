#pragma once
// "Informe Quirúrgico": the surgical act of an admission hanging from the event that
// ordered it: diagnoses before and after, the surgical team, the procedures performed
// with their contract tariffs, the times and findings, the expense sheet of drugs and
// supplies, and the anaesthesia record on its five-minute grid. Opened with
// "Anestesia=S" it is the "Registro de Anestesia": only the anaesthesia page, saved as
// that part of the same surgical event.
#include "health/formengine/CareEventForm.h"

#include <memory>

class GridView;
class TDataSource;
class ToolBar;
namespace anaesthesia {
class AnaesthesiaGrid;
enum class Edited;
}

class TfrmClinicalRecordFormsAcQx : public CareEventForm {
    Q_OBJECT
public:
    explicit TfrmClinicalRecordFormsAcQx(QObject* AOwner = nullptr);
    ~TfrmClinicalRecordFormsAcQx() override;

    void doCreateForm(StringList& AParams) override;
    void setIniParams() override;
    void CrearRegistroNuevo() override;
    void ModificarRegistro() override;
    void ConsultarRegistro() override;
    void CargarDatosForm() override;
    void MostrarDatosForm() override;
    void ValidarDatosEntrada() override;

    // The procedure line editor: 0 new, 1 edit, 2 remove the focused line.
    void acNuevoPExecute(int ATag);
    // "Modificar Atención": the record reopened for modifying, in its own mode.
    void acModificarExecute();
    // Rebuilds the anaesthesia grid on the four boxes (AEdited: the box left).
    void FechaIniAnestExit(anaesthesia::Edited AEdited);
    void NoReqAnestesiologoClick();
    void pcAtencionChange();
    // The expense sheet.
    void CargarHojaGastos();
    void acSolicitaMatExecute();
    void acAsociarTrExecute();
    void acMovimientoExecute(const QString& ATipoMovId);
    void acImprimirHGExecute(bool ADetalle, int ATag);
    void acExcelExecute();
    void acImprimirAnesExecute(int ATag);
    void acImprimirPatExecute(int ATag);

    bool anaesthesiaMode() const { return FAnestesia == QLatin1String("S"); }
    anaesthesia::AnaesthesiaGrid* anaesthesiaGrid() const { return FGrid.get(); }

    GridView* Procedimiento = nullptr;
    TDataSource* dsDetalle = nullptr;
    GridView* tvDespacho = nullptr;
    TDataSource* dsDespacho = nullptr;
    QWidget* tsHojaGastos = nullptr;
    QWidget* tsAnestesia = nullptr;
    QWidget* tsIntervencion = nullptr;
    QWidget* tsDiagnostico = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void readMemberParams(const StringList& AParams) override;
    void afterOpeningCall() override;
    void beforeSave() override;
    void beforePrint() override;
    void saveCheckConditions(SaveChecks& AChecks) override;
    QVariant memberValue(const QString& AName) const override;

private:
    void buildProcedures();
    void buildExpenseSheet();
    void buildAnaesthesiaGrid();
    void bindStaff();
    void loadProfessional(const QString& ABox);
    // Opens a stock movement's form of the event; the sheet reloads when it is accepted.
    void abrirMovimiento(const QString& ALibrary, const QString& AClass, const QString& AMore);
    QDateTime joined(const char* ADate, const char* ATime) const;
    void writeJoined(const char* ADate, const char* ATime, const QDateTime& AValue);

    QString FHojaGasto;
    QString FAnestesia;
    int FHistoriaId = 0;
    bool FOpening = true;
    bool FRebuilding = false;
    std::unique_ptr<anaesthesia::AnaesthesiaGrid> FGrid;
    QDateTime FWindowStart, FWindowEnd;   // the window the grid shows
};
