#include "sales/common/CashBox.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "platform/data/ClientDataSet.h"

namespace invoicing {

bool activeCashBox(TTCPClient& AConn, const QString& APcName, TClientDataSet& AResult, TClientDataSet* AUser,
                   std::optional<int> APrefijoId)
{
    AResult.Close();
    {
        TTCPClientCall call(AConn, QStringLiteral("getMiCajaActiva"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("PCName"), APcName);
        if (APrefijoId)
            call->AddParam(QStringLiteral("PrefijoId"), int64_t(*APrefijoId));
        call->getDataSet(&AResult, nullptr, QStringLiteral("result"), true);
        // The box's user comes with this reply, read once it arrived: never the user of
        // the reply before, nor one this reply does not name.
        if (AUser)
            takeReplyTable(call.client(), AUser, nullptr, QStringLiteral("Usuario"), false);
    }
    return AResult.Active() && !AResult.IsEmpty();
}

QString noCashBoxText(const QString& APcName)
{
    return QStringLiteral("No es posible Crear la Factura. No tiene una CAJA abierta para este puesto de trabajo (") + APcName
           + QLatin1Char(')');
}

} // namespace invoicing
