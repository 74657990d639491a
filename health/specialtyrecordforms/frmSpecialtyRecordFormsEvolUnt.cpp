#include "health/specialtyrecordforms/frmSpecialtyRecordFormsEvolUnt.h"

#include "health/specialtyrecordforms/SpecialtyRecordFormsForms.h"
#include "health/specialtyrecordforms/dmSpecialtyRecordFormsUnt.h"

TfrmBase* newTfrmSpecialtyRecordFormsEvol(QObject* AOwner) { return new TfrmSpecialtyRecordFormsEvol(AOwner); }

namespace {

const CareEventSpec kEvolucion = evolutionNoteSpec({.className = "TfrmSpecialtyRecordFormsEvol"});

} // namespace

TfrmSpecialtyRecordFormsEvol::TfrmSpecialtyRecordFormsEvol(QObject* AOwner) : EvolutionNoteForm(kEvolucion, AOwner) {}

TfrmSpecialtyRecordFormsEvol::~TfrmSpecialtyRecordFormsEvol() = default;

ClinicalDataModule* TfrmSpecialtyRecordFormsEvol::createDataModule()
{
    return new TdmSpecialtyRecordForms(this);
}
