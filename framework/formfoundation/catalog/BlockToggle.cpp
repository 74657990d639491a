#include "framework/formfoundation/catalog/BlockToggle.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/StateToggleAction.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"

CellStyle* blockedRowStyle(CatalogListForm& AList, const GridRecord& ARecord, GridColumn*)
{
    if (ARecord.Values(QStringLiteral("Estado")).toString() != QLatin1String("SU"))
        return nullptr;
    TdmBase* dm = AList.dmData();
    return dm ? dm->getStyle(QStringLiteral("StateSU")) : nullptr;
}

BlockToggle addBlockToggle(CatalogListForm& AList, std::function<bool()> ARowAllows, std::function<void()> ARun)
{
    using FormHelpers::addAction;
    BlockToggle t;
    t.block = addAction(*AList.acManager, &AList, QStringLiteral("acBloquear"), QStringLiteral("Bloquear"), QStringLiteral("Lock"));
    t.unblock =
        addAction(*AList.acManager, &AList, QStringLiteral("acDesBloquear"), QStringLiteral("DesBloquear"), QStringLiteral("unLock"));
    for (Action* a : {t.block, t.unblock}) {
        a->setExecuteHandler([ARun](Action&) { ARun(); });
        a->setUpdateHandler([ARowAllows](Action& act) { act.setEnabled(act.hasExecuteHandler() && ARowAllows()); });
    }
    CatalogListForm* list = &AList;
    t.toggle = new StateToggleAction(
        QStringLiteral("acBloqueo"), t.block, t.unblock,
        [list] {
            return GridHaveRecords(list->tvDatos) && list->str(QString(), QStringLiteral("Estado")) == QLatin1String("SU");
        },
        &AList);
    AList.acManager->add(t.toggle);
    return t;
}

void toggleBlocked(TTCPClient& AConn, const BlockToggleCall& ACall, TClientDataSet& ARecord, TClientDataSet& AWork,
                   TClientDataSet& AList)
{
    {
        TTCPClientCall call(AConn, ACall.readMethod, ACall.serverClass);
        if (ACall.keyValue.typeId() == QMetaType::Int || ACall.keyValue.typeId() == QMetaType::LongLong)
            call->AddParam(ACall.keyParam, int64_t(ACall.keyValue.toLongLong()));
        else
            call->AddParam(ACall.keyParam, ACall.keyValue.toString());
        // A reply without the record is "not found", never the record toggled before.
        takeReplyTable(call.client(), &ARecord);
    }
    if (!ARecord.Active() || ARecord.IsEmpty())
        throw AppError(ACall.notFound);
    TField* estado = ARecord.FieldByName(QStringLiteral("Estado"));
    ARecord.Edit();
    estado->SetAsString(estado->AsString() != QLatin1String("AC") ? QStringLiteral("AC") : QStringLiteral("SU"));
    ARecord.Post();
    {
        TTCPClientCall call(AConn, ACall.saveMethod, ACall.serverClass);
        call->AddParam(QStringLiteral("Registro"), &ARecord);
        call->AddParam(QStringLiteral("Operacion"), int(rcMod));
        takeReplyTable(call.client(), &AWork);
    }
    if (AWork.Active() && !AWork.IsEmpty())
        UpdateRecordCDS(&AWork, &AList, rcMod, ACall.keyField);
}
