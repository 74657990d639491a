#pragma once
// The request for authorization of procedures and services ("Autorización
// Procedimientos"): patient, insurer, location in the provider, care, priority, regime,
// justification, professional, diagnoses and the procedure lines, saved in one call.
#include "health/insurerauthorizations/AuthorizationEditor.h"

class Action;
class ActionList;
class GridView;
class Memo;
class PageControl;
class TabSheet;
class ToolBar;

class TfrmInsurerAuthorizationsProc : public TAuthorizationEditor {
    Q_OBJECT
public:
    explicit TfrmInsurerAuthorizationsProc(QObject* AOwner = nullptr);
    ~TfrmInsurerAuthorizationsProc() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();
    // New line (Tag 0), edit (1) and delete (2) of the procedure lines.
    void acNuevoExecute(int ATag);
    void ProductoEditFinish(StringList& Results);
    void CargarUbicacionesXServicio(int ASedeId, const QString& ATipoSerId);
    void CargarCamasXUbicacion(int AUbicacionId);

    ImageComboBox* cbTipoAtnId = nullptr;
    ImageComboBox* cbPrioridad = nullptr;
    ImageComboBox* cbRegimen = nullptr;
    ImageComboBox* cbTipoSerId = nullptr;
    ImageComboBox* cbUbicacionId = nullptr;
    ImageComboBox* cbCamaId = nullptr;
    Memo* dbJustifica = nullptr;
    PageControl* pcDetalle = nullptr;
    TabSheet* tsDiagnosticos = nullptr;
    GridView* tvDetalle = nullptr;
    TDataSource* dsDetalle = nullptr;
    ActionList* acManager = nullptr;
    ToolBar* tbProcedimientos = nullptr;
    Action* acNuevo = nullptr;
    Action* acEditar = nullptr;
    Action* acEliminar = nullptr;
    Action* acOrden = nullptr;

private:
    void VerificarPermisos();
    void CrearRegistroNuevo();
    void MostrarDatosForma();
    QString dbNumeroNitValidate(const QString& AText);
    bool FPuedeEditar = false;
};
