#include "budget/paymentdefinitives/frmPaymentDefinitivesEditUnt.h"

#include "budget/common/BudgetDocSpec.h"
#include "budget/common/BudgetRules.h"
#include "budget/paymentdefinitives/dmPaymentDefinitivesUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QAbstractButton>
#include <QLabel>

namespace {

// What the source document brings to the header (the registration spells two of them its own way).
StringPairs sourceFields()
{
    return {{"SolicitaId", "SolicitaId"}, {"NitSolicita", "NitSolicita"}, {"NombreSolc", "NombreSolc"},
            {"TerceroId", "TerceroId"},   {"NumeroNit", "NumeroNit"},     {"NombreTerc", "NombreTerc"},
            {"Concepto", "Concepto"},     {"Descripcion", "Descripcion"}};
}

// The payable documents' table as the server expects it even when the read brought none.
void ensureDocuments(TClientDataSet& ADocs)
{
    if (ADocs.Active())
        return;
    ADocs.FieldDefs().Clear();
    ADocs.FieldDefs().Add(QStringLiteral("TipoDocId"), ftString, 4);
    ADocs.FieldDefs().Add(QStringLiteral("Documento"), ftInteger);
    ADocs.CreateDataSet();
}

} // namespace

TfrmPaymentDefinitivesEdit::TfrmPaymentDefinitivesEdit(QObject* AOwner)
    : BudgetHeaderEditor(paymentDefinitivesSpec(), makePaymentDefinitivesData, AOwner)
{
    setObjectName(QStringLiteral("frmPaymentDefinitivesEdit"));
}

TClientDataSet* TfrmPaymentDefinitivesEdit::documentos() const
{
    return dmLocal ? dmLocal->dataset(QStringLiteral("tbDocumentos")) : nullptr;
}

void TfrmPaymentDefinitivesEdit::bindLookups()
{
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->BuscarTercero(static_cast<LookupComboBox*>(control(QStringLiteral("dbNumeroNit"))), QString());
}

void TfrmPaymentDefinitivesEdit::activateLookups()
{
    FFindCont->setActive(true);
}

void TfrmPaymentDefinitivesEdit::bindChecks()
{
    const auto editor = [this](const char* name) -> DataEditor& {
        return *dynamic_cast<DataEditor*>(control(QLatin1String(name)));
    };
    TClientDataSet* doc = documento();
    const CodeCheckEnv env{.conn = dmLocal->svrCont,
                           .dataset = [this](const QString& n) { return dmLocal->dataset(n); },
                           .record = doc,
                           .form = this};
    bindCodeCheck(editor("dbReservaId"),
                  closedDocumentCheck(QStringLiteral("dbReservaId"), QStringLiteral("getReserva"), QStringLiteral("ReservaId"),
                                      QStringLiteral("El número de Registro Presupuestal especificado no es válido"),
                                      QStringLiteral("El número de Registro Presupuestal especificado no esta disponible "
                                                     "en este momento"),
                                      sourceFields()),
                  env);
    bindCodeCheck(editor("dbDefPagoOt"),
                  closedDocumentCheck(QStringLiteral("dbDefPagoOt"), QStringLiteral("getDefPago"), QStringLiteral("DefPagoId"),
                                      QStringLiteral("El número de Definitiva de Pago especificado no es válido"),
                                      QStringLiteral("El número de Definitiva de Pago especificado no esta disponible "
                                                     "en este momento"),
                                      sourceFields()),
                  env);
    CodeCheck beneficiario = thirdPartyCheck(QStringLiteral("dbNumeroNit"),
                                             QStringLiteral("El número de Identificación especificado no es válido"));
    beneficiario.assign = {{"TerceroId", "TerceroId"}, {"NombreTerc", "NombreTerc"}};
    bindCodeCheck(editor("dbNumeroNit"), std::move(beneficiario), env);

    // The first payable document, as users read it ("FC-1234"): split at its first "-".
    auto* box = dynamic_cast<TextEdit*>(control(QStringLiteral("dbNumeroDoc")));
    box->setText(DocKey::ofRow(*doc).text());
    bindCodeCheck(*box, typedDocumentCheck(QStringLiteral("dbNumeroDoc"), *box, *doc, false), env);
    if (auto* button = qobject_cast<QAbstractButton*>(control(QStringLiteral("btNumeroDoc"))))
        connect(button, &QAbstractButton::clicked, this, [this] { guarded([this] { btNumeroDocClick(); }); });
    MostrarDocumentos();
}

QString TfrmPaymentDefinitivesEdit::otrosDocumentos() const
{
    TClientDataSet* docs = documentos();
    if (!docs || !docs->Active() || docs->IsEmpty())
        return QString();
    const DocKey own = DocKey::ofRow(*documento());
    QStringList others;
    const TBookmark at = docs->GetBookmark();
    for (docs->First(); !docs->Eof(); docs->Next()) {
        const DocKey row = DocKey::ofRow(*docs);
        if (row.tipoDocId != own.tipoDocId || row.documento != own.documento)
            others << row.tipoDocId + QLatin1Char('-') + QString::number(row.documento);
    }
    docs->GotoBookmark(at);
    return others.join(QStringLiteral(", "));
}

void TfrmPaymentDefinitivesEdit::MostrarDocumentos()
{
    if (auto* label = qobject_cast<QLabel*>(control(QStringLiteral("lbDocumentos"))))
        label->setText(otrosDocumentos());
}

void TfrmPaymentDefinitivesEdit::btNumeroDocClick()
{
    StringList params;
    params.add(QStringLiteral("TerceroId=") + header(QStringLiteral("TerceroId")));
    params.add(QStringLiteral("TipoCtaId=4"));
    // The picked rows are taken while the picker still holds them.
    bool picked = false;
    FormHelpers::showModalForm(*this, spec().library, spec().form("Cart"), params, [this, &picked](StringList& r) {
        TClientDataSet* rows = getClientDataSet(r, QStringLiteral("Registros"));
        if (!rows || !rows->Active() || rows->IsEmpty())
            return;
        rows->First();
        CopyClientDataSet(rows, documentos(), true);
        picked = true;
    });
    if (!picked)
        return;
    // The rows picked are the definitive's payable documents, the first one in the box.
    TClientDataSet* docs = documentos();
    TClientDataSet* doc = documento();
    if (doc->State() == dsBrowse)
        doc->Edit();
    auto* box = dynamic_cast<TextEdit*>(control(QStringLiteral("dbNumeroDoc")));
    docs->First();
    box->setText(DocKey::ofRow(*docs).text());
    MostrarDocumentos();
    // Checked as typed once the focus leaves it.
    box->setEditModified(true);
    box->setFocus();
}

void TfrmPaymentDefinitivesEdit::addSaveSides(TTCPClient& ACall)
{
    TClientDataSet* docs = documentos();
    auto* label = qobject_cast<QLabel*>(control(QStringLiteral("lbDocumentos")));
    QWidget* box = control(QStringLiteral("dbNumeroDoc"));
    // A typed document alone is the definitive's one payable document; the label is the
    // one shown since the editor opened or the last pick, so rows picked travel as picked.
    if (label && label->text().isEmpty() && box && box->isEnabled()) {
        TClientDataSet* doc = documento();
        ensureDocuments(*docs);
        docs->EmptyDataSet();
        docs->Append();
        for (int i = 0; i < docs->FieldCount(); ++i) {
            TField* target = docs->Fields(i);
            if (TField* source = doc->FindField(target->FieldName()))
                copyFieldValue(source, target);
        }
        docs->Post();
    }
    ensureDocuments(*docs);
    ACall.AddParam(QStringLiteral("Documentos"), docs);
}

QUORLA_REGISTER_FORM(TfrmPaymentDefinitivesEdit);
