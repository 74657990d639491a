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
    const auto typed = [box] { return DocKey::parseTypeAndNumber(box->text().trimmed()); };
    CodeCheck check{.objectName = "dbNumeroDoc",
                    .cls = "TContable",
                    .method = "getDocumentoContable",
                    .params = {{.src = CodeCheckParam::Computed, .name = "TipoDocId", .compute = [typed] { return typed().tipoDocId; }},
                               {.src = CodeCheckParam::Computed,
                                .name = "Documento",
                                .compute = [typed] { return QString::number(typed().documento); }}},
                    .trimText = true,
                    .emptiedClears = {"TipoDocId", "Documento"},
                    .refusals = {{.kind = CodeRefusal::NoRow, .message = "Tipo y número de documento especificado no válido"}}};
    check.after = [doc, typed](TClientDataSet&, DataEditor&) {
        const DocKey key = typed();
        if (doc->State() == dsBrowse)
            doc->Edit();
        BudgetRules::setIfPresent(*doc, QStringLiteral("TipoDocId"), key.tipoDocId);
        BudgetRules::setIfPresent(*doc, QStringLiteral("Documento"), key.documento);
    };
    bindCodeCheck(*box, std::move(check),
                  CodeCheckEnv{.conn = dmLocal->svrCont,
                               .dataset = [this](const QString& n) { return dmLocal->dataset(n); },
                               .record = doc,
                               .form = this});
}

QUORLA_REGISTER_FORM(TfrmRevenueRecognitionEdit);
