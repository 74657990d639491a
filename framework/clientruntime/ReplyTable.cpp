#include "framework/clientruntime/ReplyTable.h"

#include "framework/clientruntime/JSONTools.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "platform/data/ClientDataSet.h"

void takeReplyTable(TTCPClient& AConn, TClientDataSet* ATarget, TClientDataSet* ATargetFld, const QString& AName,
                    bool AExecute, bool ACreateTbl)
{
    AConn.getDataSet(ATarget, ATargetFld, AName, AExecute, ACreateTbl);
    const TJSONReply* reply = AConn.lastReply();
    const TJSONReplyMember* table =
        reply ? reply->member(AName.isEmpty() ? QStringLiteral("result") : AName, true) : nullptr;
    if ((!table || table->kind != TJSONReplyMember::Kind::Object) && ATarget)
        ATarget->Close();
}
