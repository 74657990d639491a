#pragma once
// The three records kept about one transfused unit, on the care-event template:
// "Reacciones" (the reaction report), "Anexo al control de transfusiones por enfermería"
// (the nursing checklist) and "Investigación de las Reacciones Adversas" (the
// investigation of an adverse reaction). The monitor opens them with the line's
// NovedadIn, SolicitaId, ComponentId and ItemIdI; each saves the record with those and
// TipoOrden "T" and hands back the updated transfusion line as "Medicamento" with
// "Operacion=1". Reopened to modify, the line's keys come from the record's unit row.
#include "health/formengine/CareEventForm.h"

#include <span>

class AnswerRules;
class Label;
class RecordLayout;
class TDataSource;
struct AnswerRule;
struct LayoutRow;

class TransfusionRecordForm : public CareEventForm {
    Q_OBJECT
public:
    TransfusionRecordForm(const CareEventSpec& ASpec, std::span<const LayoutRow> ALayout,
                          std::span<const AnswerRule> ARules, QObject* AOwner);
    ~TransfusionRecordForm() override;

    void ModificarRegistro() override;
    void CargarDatosForm() override;

    int FReservId = 0;
    int FComponentId = 0;
    int FItemIdI = 0;
    TDataSource* dsUnidades = nullptr;
    Label* dbNombreParm = nullptr;
    Label* dbCodigo = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void readMemberParams(const StringList& AParams) override;
    void afterOpeningCall() override;
    void saveCheckConditions(SaveChecks& AChecks) override;
    QVariant memberValue(const QString& AName) const override;

private:
    std::span<const AnswerRule> FRuleRows;
    AnswerRules* FRules = nullptr;
};
