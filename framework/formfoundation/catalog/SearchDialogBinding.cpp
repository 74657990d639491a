#include "framework/formfoundation/catalog/SearchDialogBinding.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"

namespace {

const QString kSeed = QStringLiteral("Text");

void removeSeed(StringList& AResults)
{
    for (int i = AResults.indexOfName(kSeed); i >= 0; i = AResults.indexOfName(kSeed))
        AResults.removeAt(i);
}

} // namespace

QString SearchDialogBinding::takeSeed(TfrmBase& ADialog)
{
    const QString seed = ADialog.Results().values(kSeed);
    removeSeed(ADialog.Results());
    return seed;
}

bool SearchDialogBinding::run(TfrmBase& AList, TClientDataSet* ATarget, const std::function<void()>& AReload,
                              const QString& ASeedText)
{
    if (!FDialog) {
        StringList lines(createLines);
        for (const auto& [name, object] : createObjects)
            lines.addObject(name, object.data());
        FDialog = AList.CreateNewForm(FLibrary, FClass, &lines, TProcFrmBase(), &AList);
        if (!FDialog)
            throw AppError(QStringLiteral("No es posible abrir la búsqueda \"%1\".").arg(FClass));
        // Kept between searches: closing only hides it.
        FDialog->setFreeOnClose(false);
    }
    removeSeed(FDialog->Results());
    if (!ASeedText.isEmpty())
        FDialog->AddResultParam(kSeed, ASeedText);
    if (beforeShow)
        beforeShow(*FDialog);
    if (FDialog->showModal() != mrOk || !FDialog)
        return false;
    // Accepted without criteria: the list keeps the ones it had, or starts over without any.
    if (FDialog->Results().count() == 0) {
        if (!emptyReloads)
            return false;
        if (ATarget) {
            if (!ATarget->Active())
                ATarget->CreateDataSet();
            ATarget->EmptyDataSet();
            if (!emptyLeavesNoRow) {
                ATarget->Append();
                ATarget->Post();
            }
        }
        if (AReload)
            AReload();
        return true;
    }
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
