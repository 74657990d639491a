#pragma once
// A table of a reply taken as the only answer: read into its dataset when the reply names
// it, and the dataset closed or emptied when it does not, so that rows an earlier call left
// in a reused dataset never stand for this call's answer.
#include <QString>

class TClientDataSet;
class TTCPClient;

// Whether the last reply of AConn holds a table named AName ("result" when empty; any case).
bool replyHasTable(const TTCPClient& AConn, const QString& AName = QString());

// As TTCPClient::getDataSet (AName "result" when empty; with AExecute the prepared call
// runs first). A reply without the table, or with something else under its name, closes
// ATarget. A failed call raises its error and leaves ATarget as it was.
void takeReplyTable(TTCPClient& AConn, TClientDataSet* ATarget, TClientDataSet* ATargetFld = nullptr,
                    const QString& AName = QString(), bool AExecute = true, bool ACreateTbl = true);

// The same for a table bound to print designs or views, which must keep its fields: a reply
// without the table leaves an open ATarget empty instead of closing it.
void takeReplyRows(TTCPClient& AConn, TClientDataSet* ATarget, TClientDataSet* ATargetFld = nullptr,
                   const QString& AName = QString(), bool AExecute = true, bool ACreateTbl = true);
