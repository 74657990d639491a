#include "framework/clientruntime/ReplyTable.h"

#include "framework/clientruntime/JSONTools.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "platform/data/ClientDataSet.h"

bool replyHasTable(const TTCPClient& AConn, const QString& AName)
{
    const TJSONReply* reply = AConn.lastReply();
    const TJSONReplyMember* table =
        reply ? reply->member(AName.isEmpty() ? QStringLiteral("result") : AName, true) : nullptr;
    return table && table->kind == TJSONReplyMember::Kind::Object;
}

void takeReplyTable(TTCPClient& AConn, TClientDataSet* ATarget, TClientDataSet* ATargetFld, const QString& AName,
                    bool AExecute, bool ACreateTbl)
{
    AConn.getDataSet(ATarget, ATargetFld, AName, AExecute, ACreateTbl);
    if (ATarget && !replyHasTable(AConn, AName))
        ATarget->Close();
}

void takeReplyRows(TTCPClient& AConn, TClientDataSet* ATarget, TClientDataSet* ATargetFld, const QString& AName,
                   bool AExecute, bool ACreateTbl)
{
    AConn.getDataSet(ATarget, ATargetFld, AName, AExecute, ACreateTbl);
    if (ATarget && ATarget->Active() && !replyHasTable(AConn, AName))
        ATarget->EmptyDataSet();
}
