#include "health/formengine/ReadingRows.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "health/formengine/ClinicalDataModule.h"
#include "platform/rtl/Clock.h"

namespace ReadingRows {

void startNew(TClientDataSet& ARow, int AIngresoId, const QList<TFieldDef>& AFields)
{
    if (!ARow.Active() || !ARow.FindField(QStringLiteral("FechaToma"))) {
        ARow.Close();
        ARow.FieldDefs().Clear();
        ARow.FieldDefs().Add(QStringLiteral("LecturaId"), ftInteger);
        ARow.FieldDefs().Add(QStringLiteral("IngresoId"), ftInteger);
        ARow.FieldDefs().Add(QStringLiteral("FechaToma"), ftDateTime);
        for (const TFieldDef& f : AFields)
            ARow.FieldDefs().Add(f.Name(), f.DataType(), f.Size());
        ARow.CreateDataSet();
    }
    ARow.EmptyDataSet();
    ARow.Append();
    ARow.FieldByName(QStringLiteral("IngresoId"))->SetValue(AIngresoId);
    ARow.FieldByName(QStringLiteral("FechaToma"))->SetValue(Clock::instance().now());
    ARow.Post();
}

TClientDataSet* send(ClinicalDataModule& ADm, const QString& AMethod, const QDateTime& ADay, const QTime& ATime, int AOperation)
{
    TClientDataSet* row = ADm.tbNovedad;
    if (row->State() == dsBrowse)
        row->Edit();
    row->FieldByName(QStringLiteral("FechaToma"))->SetValue(QDateTime(ADay.date(), ATime.isValid() ? ATime : QTime(0, 0)));
    row->Post();
    return sendRow(ADm, AMethod, *row, AOperation);
}

TClientDataSet* sendRow(ClinicalDataModule& ADm, const QString& AMethod, TClientDataSet& ARow, int AOperation)
{
    auto close = FormHelpers::ScopeExit([&ADm] {
        if (ADm.svrCont)
            ADm.svrCont->CloseConexion();
    });
    TClientDataSet* trabajo = &ADm.requireDataSet(QStringLiteral("tbTrabajo"));
    TTCPClientCall call(*ADm.svrCont, AMethod, QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("Registro"), &ARow);
    call->AddParam(QStringLiteral("Operacion"), AOperation);
    trabajo->Close();
    call->getDataSet(trabajo);
    return trabajo;
}

} // namespace ReadingRows
