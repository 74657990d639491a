#pragma once
// What the chronic-disease consultations (the prevention programme's and the morbidity
// programme's diabetes and hypertension visits) share as members of the care-event
// template: the form at 1000 x 720 with "Modificar Atención" on the edit action, the bar
// "Consulta" ("mnMenu") and no copy of the last consultation; the sources of their habit,
// zone, health-education and laboratory grids; and the opening, during which FLoading
// holds and at whose end the occupation's look-up (FFindCont, made by the form) starts.
// Pages, handlers and checks are each form's own (with ChronicConsultation.h).
//
//   class TfrmPreventionFormsDiab : public ChronicConsultationForm {
//       TfrmPreventionFormsDiab(QObject* o) : ChronicConsultationForm(kDiab, o) { buildContent(); }
//   };
#include "health/formengine/CareEventForm.h"

#include <functional>

class TClientDataSet;
class TDataSource;
class TFindCont;
class TTCPClient;

class ChronicConsultationForm : public CareEventForm {
    Q_OBJECT
public:
    ChronicConsultationForm(const CareEventSpec& ASpec, QObject* AOwner);
    ~ChronicConsultationForm() override;

    void doCreateForm(StringList& AParams) override;

    int FTipoConsId = 0;
    // True while the record's values arrive (the calculators leave them as saved).
    bool FLoading = false;
    TFindCont* FFindCont = nullptr;

protected:
    // FLoading true until the guard goes, then back to what it was.
    struct LoadingHold {
        bool& flag;
        bool value;
        ~LoadingHold() { flag = value; }
    };
    [[nodiscard]] LoadingHold holdLoading()
    {
        const bool was = FLoading;
        FLoading = true;
        return {FLoading, was};
    }
    // Reads the saved record (the care-event row's loadMethod with IngresoId, NovedadId and FormId):
    // its values into tbDatosForm (unindexed), the results "Habitos", "Fisico" and
    // "EduSalud" merged into tbHabito, tbFisico and tbEduSalud by "Codigo", then
    // `laboratory` reads what the form keeps of the laboratory from the same call
    // (through tbTrabajo). The connection closes whatever the call does.
    void readSavedRecord(const std::function<void(TTCPClient& call, TClientDataSet& trabajo)>& laboratory);

    TDataSource* dsHabito = nullptr;
    TDataSource* dsFisico = nullptr;
    TDataSource* dsEduSalud = nullptr;
    TDataSource* dsLaboratorio = nullptr;
};
