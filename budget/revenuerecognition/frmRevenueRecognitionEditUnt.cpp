#include "budget/revenuerecognition/frmRevenueRecognitionEditUnt.h"

#include "budget/common/BudgetDocSpec.h"
#include "budget/common/BudgetRules.h"
#include "budget/revenuerecognition/dmRevenueRecognitionUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"

TfrmRevenueRecognitionEdit::TfrmRevenueRecognitionEdit(QObject* AOwner)
    : BudgetHeaderEditor(revenueRecognitionSpec(), makeRevenueRecognitionData, AOwner)
{
    setObjectName(QStringLiteral("frmRevenueRecognitionEdit"));
}

void TfrmRevenueRecognitionEdit::bindChecks()
{
    auto* box = dynamic_cast<TextEdit*>(control(QStringLiteral("dbNumeroDoc")));
    TClientDataSet* doc = documento();
    // The document the recognition rests on, as users read it.
    box->setText(DocKey::ofRow(*doc).text());
    bindCodeCheck(*box, typedDocumentCheck(QStringLiteral("dbNumeroDoc"), *box, *doc, true),
                  CodeCheckEnv{.conn = dmLocal->svrCont,
                               .dataset = [this](const QString& n) { return dmLocal->dataset(n); },
                               .record = doc,
                               .form = this});
}

QUORLA_REGISTER_FORM(TfrmRevenueRecognitionEdit);
