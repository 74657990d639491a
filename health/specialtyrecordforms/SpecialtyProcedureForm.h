#pragma once
// A procedure-attention member of the module: the engine's procedure attention on the
// module's data module. Each member unit gives its row and its assessment pages.
#include "health/formengine/procedure/ProcedureAttentionForm.h"

class SpecialtyProcedureForm : public ProcedureAttentionForm {
    Q_OBJECT
public:
    SpecialtyProcedureForm(const CareEventSpec& ASpec, const ProcedureMember& AMember, std::span<const LayoutRow> APages,
                           QObject* AOwner);
    ~SpecialtyProcedureForm() override;

protected:
    ClinicalDataModule* createDataModule() override;
};
