#include "framework/clientruntime/FolderRows.h"

#include "platform/data/ClientDataSet.h"

bool applyFolderEdit(TClientDataSet& AList, TClientDataSet& ASaved, TRecOperation AOperation, const QString& AKey,
                     const QVariant& ANodeKey)
{
    // A reply without the saved row adds or renames nothing; a deleted folder is gone
    // whatever the reply brought.
    const bool noRow = !ASaved.Active() || ASaved.IsEmpty();
    if (AOperation != rcDel && noRow)
        return false;
    if (!AList.Active())
        return true;
    if (!noRow)
        UpdateRecordCDS(&ASaved, &AList, AOperation, AKey);
    else if (AList.FindField(AKey) && AList.Locate(AKey, ANodeKey))
        AList.Delete();
    return true;
}
