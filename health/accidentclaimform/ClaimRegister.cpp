#include "health/accidentclaimform/ClaimRegister.h"

#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "health/accidentclaimform/dmAccidentClaimFormUnt.h"

DocumentListSpec claimRegister(DocumentListSpec ADiff)
{
    ADiff.program = kAccidentClaimFormLibrary;
    ADiff.dataModule = [](QObject* o) -> ModuleData* { return new TdmAccidentClaimForm(o); };
    ADiff.rows = QStringLiteral("tbDatos");
    ADiff.params = QStringLiteral("tbParams");
    ADiff.emptyKey = {QStringLiteral("0")};
    ADiff.bar = QStringLiteral("tbFurips");
    ADiff.barTitle = QStringLiteral("FURIPS");
    ADiff.mergeBar = true;
    ADiff.gates = {{QStringLiteral("MOD"), {QStringLiteral("acNuevo"), QStringLiteral("acEliminar")}}};
    return ADiff;
}
