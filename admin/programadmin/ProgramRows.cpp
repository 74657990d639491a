#include "admin/programadmin/ProgramRows.h"

#include "platform/data/ClientDataSet.h"

void markAttached(TClientDataSet& ADataSet)
{
    TField* ind = ADataSet.FindField(QStringLiteral("IndAnexo"));
    TField* anexos = ADataSet.FindField(QStringLiteral("AnexosId"));
    if (!ind || !anexos)
        return;
    ind->SetAsInteger(anexos->AsInteger() > 0 ? 1 : 0);
}
