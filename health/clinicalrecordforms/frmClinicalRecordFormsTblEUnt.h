#pragma once
// "Parto Humanizado": the clinical form whose pages and fields are defined on the server
// under a form type (FormId, 167 by default) and built when it opens; it records one
// event of an admission in the consultation's save call and prints it with its own
// report. New records start empty; a recorded one is loaded to view ("Operacion" 6,
// with the print bar) or to modify ("Operacion" 1, its author's or with "ACT").
#include "framework/formfoundation/frmBaseUnt.h"

#include <memory>

class Action;
class ActionList;
class DynamicFieldsBuilder;
class PageControl;
class QPushButton;
class QToolButton;
class TdmClinicalRecordForms;
class ToolBar;

class TfrmClinicalRecordFormsTblE : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmClinicalRecordFormsTblE(QObject* AOwner = nullptr);
    ~TfrmClinicalRecordFormsTblE() override;

    void doCreateForm(StringList& AParams) override;
    void VerificarPermisos();
    void CargarDatosForm();
    void ModificarRegistro();
    void ConsultarRegistro();
    void btAceptarClick();
    void btCerrarClick();
    void acImprimirExecute(int ATag);

    // The built content, for the checks and for tests.
    DynamicFieldsBuilder& fields() const { return *FFields; }

    TdmClinicalRecordForms* dmLocal = nullptr;
    int FIngresoId = 0;
    int FNovedadId = 0;
    int FNovedadIn = 0;
    int FItemId = 0;
    int FFormId = 167;
    int FUsuarioId = 0;
    TRecOperation FOperation = rcAdd;
    bool FHistorico = false;

    ActionList* acManager = nullptr;
    Action* acImprimir = nullptr;
    Action* acPreliminar = nullptr;
    Action* acDiseno = nullptr;
    QWidget* pnDatos = nullptr;
    QWidget* pnMenu = nullptr;
    ToolBar* mnAtencion = nullptr;
    QToolButton* btImprimir = nullptr;
    PageControl* pcCaptura = nullptr;
    QWidget* pnAceptar = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCerrar = nullptr;

private:
    void readParams(const StringList& AParams);
    std::unique_ptr<DynamicFieldsBuilder> FFields;
    bool FCanDesign = false;
};
