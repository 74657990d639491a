#include "framework/formfoundation/documents/RowStateToggle.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/ImageList.h"

RowStateToggle::~RowStateToggle() = default;

QString RowStateToggle::nextState(const QString& current) const
{
    return current == active ? blocked : active;
}

void RowStateToggle::show(Action& action, const QString& current, TdmBase* dm) const
{
    const bool isBlocked = current == blocked;
    action.setText(isBlocked ? unblockCaption : blockCaption);
    action.setProperty("imageName", isBlocked ? unblockImage : blockImage);
    if (!dm || !dm->ilImages)
        return;
    const int index = dm->getImageIndex(isBlocked ? unblockImage : blockImage);
    action.setIcon(index >= 0 ? dm->ilImages->icon(index) : QIcon());
}

bool RowStateToggle::apply(TTCPClient& cn, TClientDataSet& list, TClientDataSet& reply) const
{
    if (!list.Active() || list.IsEmpty())
        return false;
    const qint64 key = list.FieldByName(keyField)->AsLargeInt();
    const QString state = nextState(list.FieldByName(stateField)->AsString());
    {
        TTCPClientCall call(cn, method, cls);
        call->AddParam(keyField, int64_t(key));
        call->AddParam(stateField, state);
        // Only the row this reply names is merged: never the one an earlier call left.
        takeReplyTable(call.client(), &reply);
    }
    return mergeRowsByKey(&reply, &list, keyField) > 0;
}
