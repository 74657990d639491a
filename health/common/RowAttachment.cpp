#include "health/common/RowAttachment.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

namespace RowAttachment {

void cellDblClick(GridColumn* AColumn, Action& AAction, const std::function<void()>& AOpen)
{
    if (AColumn && AColumn->objectName() == QLatin1String("tvDatosAnexo")) {
        AOpen();
        return;
    }
    AAction.update();
    if (AAction.isEnabled())
        AAction.execute();
}

void sendFile(CatalogListForm& AForm, TTCPClient& AConn, const QString& ACaption, const QString& AFilter,
              const QString& AMethod, const std::function<void(TTCPClient&)>& AParams, const QString& AKey)
{
    const QString path = MessageService::instance().getOpenFileName(ACaption, QString(), AFilter);
    if (path.isEmpty())
        return;
    TClientDataSet* trabajo = AForm.dataset(QStringLiteral("tbTrabajo"));
    {
        TTCPClientCall call(AConn, AMethod, QStringLiteral("THospital"));
        AParams(call.client());
        // Read whole before it is sent: the file may change or go while the call runs.
        auto archivo = ServerFiles::attachFile(call.client(), path);
        takeReplyTable(call.client(), trabajo);
    }
    if (trabajo->Active() && !trabajo->IsEmpty())
        UpdateRecordCDS(trabajo, AForm.tbDatos(), rcMod, AKey);
    AForm.tvDatos->refresh();
    AForm.updateActions();
}

} // namespace RowAttachment
