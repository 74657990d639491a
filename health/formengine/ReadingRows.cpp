#include "health/formengine/ReadingRows.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/frmClassesUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/formengine/ClinicalDataModule.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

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

TabSheet* addRecordPage(TfrmBase& AForm, const QString& AClass, const QString& ACaption, const QString& APage,
                        QVBoxLayout*& ALayout)
{
    AForm.setObjectName(AClass.mid(1));
    AForm.setFormClassName(AClass);
    AForm.setCaption(ACaption);
    ALayout = new QVBoxLayout(&AForm);
    auto* pages = new PageControl(&AForm, QStringLiteral("pcRegistro"));
    ALayout->addWidget(pages, 1);
    return pages->addSheet(QStringLiteral("tsRegistro"), APage);
}

QWidget* addTakenBoxes(QWidget* AParent, const QString& ADayName, const QString& ATimeName, DateEdit*& ADay,
                       TimeEdit*& ATime, bool AStretch)
{
    auto* box = new QWidget(AParent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    ADay = new DateEdit(box, ADayName);
    ATime = new TimeEdit(box, ATimeName);
    row->addWidget(ADay);
    row->addWidget(ATime);
    if (AStretch)
        row->addStretch(1);
    return box;
}

void load(ClinicalDataModule& ADm, const QString& AMethod, int AIngresoId, const QString& AKeyName, int AKey,
          const std::function<void(TTCPClient&)>& AMore)
{
    auto close = FormHelpers::ScopeExit([&ADm] {
        if (ADm.svrCont)
            ADm.svrCont->CloseConexion();
    });
    TTCPClientCall call(*ADm.svrCont, AMethod, QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("IngresoId"), AIngresoId);
    call->AddParam(AKeyName, AKey);
    call->getDataSet(ADm.tbNovedad);
    if (AMore)
        AMore(call.client());
}

void showTaken(TClientDataSet& ARow, const QString& AField, DateEdit& ADay, TimeEdit& ATime)
{
    TField* taken = ARow.Active() ? ARow.FindField(AField) : nullptr;
    if (!taken || taken->IsNull())
        return;
    ADay.setDate(QDateTime(taken->AsDateTime().date(), QTime(0, 0)));
    ATime.setEditValue(taken->AsDateTime());
}

QDateTime takenAt(const DateEdit& ADay, const TimeEdit& ATime)
{
    if (ADay.isNull())
        return {};
    const QTime t = ATime.Time();
    return QDateTime(ADay.Date().date(), t.isValid() ? QTime(t.hour(), t.minute()) : QTime(0, 0));
}

void handBack(TfrmBase& AForm, TClientDataSet* AStored, int AOperation)
{
    AForm.Results().clear();
    AForm.AddResultParam(QStringLiteral("Lectura"), AStored);
    AForm.AddResultParam(QStringLiteral("Operacion"), AOperation);
    // The reading is stored: an opener that fails to take it never holds it open to be
    // sent a second time.
    AForm.CloseSaved(mrOk);
}

void requireDay(DateEdit& ADay, int AOperation)
{
    if (AOperation != rcDel && ADay.isNull())
        RaiseException(&ADay, QStringLiteral("No se ha especificado la fecha de la toma"));
}

void accept(TfrmBase& AForm, ClinicalDataModule& ADm, const QString& AMethod, DateEdit& ADay, const TimeEdit& ATime,
            int AOperation)
{
    requireDay(ADay, AOperation);
    const QDateTime at = takenAt(ADay, ATime);
    handBack(AForm, send(ADm, AMethod, at, at.time(), AOperation), AOperation);
}

} // namespace ReadingRows
