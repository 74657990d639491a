#pragma once
// "Datos del Nacimiento": the birth record, one clinical event of the mother's
// admission: gestational age, labour and delivery, the drugs given during labour, and
// the newborns of the delivery, each edited in the newborn editor and saved with the
// record in one call. A record without newborns can be saved.
#include "health/formengine/CareEventForm.h"

class GridView;
class TDataSource;
class ToolBar;

class TfrmClinicalRecordFormsNacm : public CareEventForm {
    Q_OBJECT
public:
    explicit TfrmClinicalRecordFormsNacm(QObject* AOwner = nullptr);
    ~TfrmClinicalRecordFormsNacm() override;

    void setIniParams() override;
    void ConsultarRegistro() override;
    void CargarDatosForm() override;
    void MostrarDatosForm() override;
    // The newborn editor: 0 new, 1 edit, 2 remove the focused newborn.
    void acProductoExecute(int ATag);
    // A dependent answer's box is editable only for the answer that asks for it (not
    // while the form opens: a saved record's boxes stay read-only until answered again).
    void respuestaChange(const QString& AAnswer);

    bool FLoading = false;
    GridView* Producto = nullptr;
    TDataSource* dsProducto = nullptr;
    ToolBar* mnProducto = nullptr;
    Action* acNuevoRN = nullptr;
    Action* acEditarRN = nullptr;
    Action* acEliminarRN = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void beforeOpeningCall() override;
    void afterOpeningCall() override;
    void memberDefaults() override;
    void saveCheckConditions(SaveChecks& AChecks) override;
    QVariant memberValue(const QString& AName) const override;
};
