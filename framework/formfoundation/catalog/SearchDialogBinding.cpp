#include "framework/formfoundation/catalog/SearchDialogBinding.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"

bool SearchDialogBinding::run(TfrmBase& AList, TClientDataSet* ATarget, const std::function<void()>& AReload)
{
    if (!FDialog) {
        StringList none;
        FDialog = AList.CreateNewForm(FLibrary, FClass, &none, TProcFrmBase(), &AList);
        if (!FDialog)
            throw AppError(QStringLiteral("No es posible abrir la búsqueda \"%1\".").arg(FClass));
        // Kept between searches: closing only hides it.
        FDialog->setFreeOnClose(false);
    }
    if (beforeShow)
        beforeShow(*FDialog);
    if (FDialog->showModal() != mrOk || !FDialog)
        return false;
    // Accepted without criteria: the list keeps the ones it had.
    if (FDialog->Results().count() == 0)
        return false;
    if (ATarget) {
        // The criteria dataset holds one row: the fields the dialog returned, others empty.
        if (!ATarget->Active())
            ATarget->CreateDataSet();
        TfrmBase::LoadParamsDataSet(FDialog->Results(), ATarget);
    }
    if (AReload)
        AReload();
    return true;
}
