#pragma once
// "Procedimiento": an ordered procedure carried out in one or more attentions, as a
// clinical event of an admission, a member of the care-event template: the header of
// the procedure (its prescription, how many were ordered and done), the attentions with
// their date, description, up to two measured values and who recorded each, the
// diagnoses and the attached files. Each attention is entered in the dialog
// TfrmClinicalRecordFormsAten. While the record is created or modified its attentions
// stay in it and go with "Aceptar" (only those added or changed); while it is only
// viewed, each accepted attention is stored at once.
#include "health/formengine/CareEventForm.h"
#include "health/formengine/procedure/ProcedureSessions.h"

class ClinicalAttachmentPanel;
class GridView;
class TDataSource;

class TfrmClinicalRecordFormsProc : public CareEventForm {
    Q_OBJECT
public:
    explicit TfrmClinicalRecordFormsProc(QObject* AOwner = nullptr);
    ~TfrmClinicalRecordFormsProc() override;

    void setIniParams() override;
    void CrearRegistroNuevo() override;
    void ModificarRegistro() override;
    void ConsultarRegistro() override;
    void MostrarDatosForm() override;

    // The first two variables of the procedure captioned on "Valor1" and "Valor2" and
    // written to the procedure row (NomNum1, NomNum2) for the print.
    void ConfigurarVariables();
    // "Nueva Atención" (0) and "Modificar Atención" (1): the attention dialog, modal.
    void acAtencionExecute(int ATag);
    bool acNuevaAtencionEnabled() const;
    bool acEditarAtencionEnabled() const;
    // The dialog's results: the attention kept in the record, or stored at once in view mode.
    void AtencionItemEditFinish(StringList& AParams);

    Action* acNuevaAtencion = nullptr;
    Action* acEditarAtencion = nullptr;
    TabSheet* tsResultado = nullptr;
    GridView* tvDatos = nullptr;
    TDataSource* dsDetalle = nullptr;
    QToolButton* btImprimirAtn = nullptr;
    ClinicalAttachmentPanel* FArchivos = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void beforeOpeningCall() override;
    void afterOpeningCall() override;
    void saveCheckConditions(SaveChecks& AChecks) override;
    void beforeSave() override;
    QVariant memberValue(const QString& AName) const override;

private:
    ProcedureSessions::Page FSesiones;
    // The attention row the dialog was opened on (its number in the rows).
    int FAtencionRecNo = 0;
};
