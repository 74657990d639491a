#pragma once
// The contract editor ("Contrato de Trabajo"): the employee with his photo, the position
// and its place in the organisation, salary, type and dates, the social-security
// entities, the cost-centre distribution (edited line by line in its own dialog and
// sent with the contract), the bank account, the contributor type, the company's own
// fields and the public-sector appointment. New, modify or delete by "Operacion".
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

class Action;
class ActionList;
class GridView;
class ImageBox;
class ServerPhoto;
class QGroupBox;
class ToolBar;

class TfrmEmploymentContractsCont : public CatalogEditorForm {
    Q_OBJECT
public:
    explicit TfrmEmploymentContractsCont(QObject* AOwner = nullptr);
    ~TfrmEmploymentContractsCont() override;

    // The distribution's actions: tag 0 adds, 1 changes, 2 removes a line (its dialog).
    void acCenCosExecute(int ATag);
    void CenCosEditFinish(StringList& AResults);
    // Enables or disables the capture areas; disabled, the distribution cannot change.
    void HabilitarEdicion(bool AValor);

    GridView* tvCenCos = nullptr;
    ToolBar* tbCenCos = nullptr;
    ActionList* acCenCos = nullptr;
    Action* acNuevoCC = nullptr;
    Action* acEditarCC = nullptr;
    Action* acEliminarCC = nullptr;
    QGroupBox* gbFoto = nullptr;
    ImageBox* imFoto = nullptr;
    ServerPhoto* FFoto = nullptr;

protected:
    void afterBuild() override;
    void afterLoad() override;
    void onNewRecord(TClientDataSet& rec) override;
    void extraChecks() override;
    void CrearRegistroNuevo() override;
    void EliminarRegistro() override;

private:
    void CargarTiposNomina();
    void CargarDatosForma();
    void CargarFotografia();
    void ValidarCentrosCosto();
    QString estado();

    QVariant FSucursalId;
    QVariant FTipoNomId;
};
