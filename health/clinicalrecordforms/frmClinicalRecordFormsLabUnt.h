#pragma once
// "Resultado Laboratorio": the result of one ordered laboratory test as a clinical event
// of an admission, a member of the care-event template: one value per variable of the
// test in a grid (with its unit, its reference values and the variable's previous
// result), a professional concept and a free-text result, and the files attached to the
// event. Opened by the episode hub for a recorded event and by the diagnostic-aids
// worklist for an ordered test (its lines add "ProductoId", the test).
#include "health/formengine/CareEventForm.h"

#include <optional>

class ClinicalAttachmentPanel;
class GridView;
class LabResultsGrid;
class Memo;
class TDataSource;

class TfrmClinicalRecordFormsLab : public CareEventForm {
    Q_OBJECT
public:
    explicit TfrmClinicalRecordFormsLab(QObject* AOwner = nullptr);
    ~TfrmClinicalRecordFormsLab() override;

    void setIniParams() override;
    void CrearRegistroNuevo() override;
    void ModificarRegistro() override;
    void ConsultarRegistro() override;
    void MostrarDatosForm() override;
    void CargarDatosForm() override;

    // A number typed in a result of type "N": written back in its plain form ("12.50"
    // becomes "12.5"); the refusal's text when it is no number, else "".
    static QString edCalcEditPropertiesValidate(QString& ATyped);

    int FProductoId = 0;
    GridView* tvDetalle = nullptr;
    TDataSource* dsDetalle = nullptr;
    TDataSource* dsIngreso = nullptr;
    LabResultsGrid* FLab = nullptr;
    QWidget* pnResultado = nullptr;
    Memo* ConceptoMedico = nullptr;
    Memo* ResultadoExamen = nullptr;
    ClinicalAttachmentPanel* FArchivos = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void readMemberParams(const StringList& AParams) override;
    void beforeOpeningCall() override;
    void afterOpeningCall() override;
    void beforeSave() override;
    QVariant memberValue(const QString& AName) const override;
    void beforePrint() override;

private:
    void buildPage();
    // Whether the grid's results may be typed now.
    bool FEditable = false;
};
