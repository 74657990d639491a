#include "health/specialtyrecordforms/SpecialtyProcedureForm.h"

#include "health/specialtyrecordforms/dmSpecialtyRecordFormsUnt.h"

SpecialtyProcedureForm::SpecialtyProcedureForm(const CareEventSpec& ASpec, const ProcedureMember& AMember,
                                               std::span<const LayoutRow> APages, QObject* AOwner)
    : ProcedureAttentionForm(ASpec, AMember, APages, AOwner)
{
}

SpecialtyProcedureForm::~SpecialtyProcedureForm() = default;

ClinicalDataModule* SpecialtyProcedureForm::createDataModule()
{
    return new TdmSpecialtyRecordForms(this);
}
