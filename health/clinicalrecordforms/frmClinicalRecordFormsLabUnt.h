#pragma once
// "Resultado Laboratorio": the result of one ordered laboratory test as a clinical event
// of an admission, a member of the care-event template: one value per variable of the
// test in a grid (with its unit, its reference values and the variable's previous
// result), a professional concept and a free-text result, and the files attached to the
// event. Opened by the episode hub for a recorded event and by the diagnostic-aids
// worklist for an ordered test (its lines add "ProductoId", the test).
#include "health/formengine/CareEventForm.h"

#include <optional>

class CheckBox;
class ClinicalAttachmentPanel;
class GridView;
class LabResultsGrid;
class Memo;
class TDataSource;

// The laboratory result's table, which the result forms of the same branch start from.
CareEventSpec labResultSpec();

// A column of a result form's grid.
struct LabGridColumn {
    const char* name;
    const char* field;
    const char* caption;
    int width;
    bool visible;
    bool editable;
    const char* dateFormat;   // "" = no date column
};

// What a result form of this kind shows beyond its table: the grid's columns and the
// memos' order, the confirmation that closes the capture, and whether another
// professional's record opens locked for a user without "ACT".
struct LabFormLayout {
    const LabGridColumn* columns;
    int columnCount;
    bool resultFirst;
    bool finalizar;
    bool ownerOnly;
};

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
    CheckBox* cbFinalizar = nullptr;   // only with the layout's confirmation
    ClinicalAttachmentPanel* FArchivos = nullptr;

protected:
    TfrmClinicalRecordFormsLab(const CareEventSpec& ASpec, const LabFormLayout& ALayout, QObject* AOwner);

    ClinicalDataModule* createDataModule() override;
    void readMemberParams(const StringList& AParams) override;
    void beforeOpeningCall() override;
    void afterOpeningCall() override;
    void beforeSave() override;
    QVariant memberValue(const QString& AName) const override;
    void beforePrint() override;

    // The saved rows merged onto the variables, before the previous results.
    virtual void afterMergeSaved() {}

private:
    void buildPage();
    const LabFormLayout& FLayout;
    // Whether the grid's results may be typed now.
    bool FEditable = false;
};
