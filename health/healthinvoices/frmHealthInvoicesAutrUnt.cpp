// "Autorización": the insurer's authorization number of a health invoice, of a whole
// invoice (`TfrmHealthInvoicesAutr`, the stored invoice back as "Factura") or of one of its
// lines (`TfrmHealthInvoicesAutD`, the line as edited and sent back as "Registro"). Only an
// empty number is refused: a blank is a number the insurer may have given.
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "health/healthinvoices/dmHealthInvoicesUnt.h"
#include "platform/data/ClientDataSet.h"

namespace {

const QString kSinNumero = QStringLiteral("Debe especificar un número de autorización");

void requireNumber(CatalogEditorForm& AForm)
{
    const TField* f = AForm.tbRegistro()->FindField(QStringLiteral("AutorizaNro"));
    if (!f || f->AsString().isEmpty())
        RaiseException(AForm.control(QStringLiteral("dbAutorizaNro")), kSinNumero);
}

const FieldSpec kNumero{.field = "AutorizaNro", .label = "Autorización :"};

const CatalogEditorSpec kAutr{
    .formClass = "TfrmHealthInvoicesAutr",
    .caption = "Autorización",
    .page = "Autorización",
    .dataModule = [](QObject* o) -> ModuleData* { return new TdmHealthInvoices(o); },
    .keys = {{"TipoDocId", EditorKey::Str}, {"Documento", EditorKey::Str}},
    .load = {.method = "GetFacturaVentaHspAut", .params = {ctx("TipoDocId"), ctx("Documento")}, .target = "tbFactura",
             .cls = "THospital"},
    .fields = {kNumero},
    .saveMethod = "ActualizarAutFactura",
    .saveClass = "THospital",
    .resultName = "Factura",
    .extraChecks = requireNumber,
};

const CatalogEditorSpec kAutD{
    .formClass = "TfrmHealthInvoicesAutD",
    .caption = "Autorización",
    .page = "Autorización",
    .dataModule = [](QObject* o) -> ModuleData* { return new TdmHealthInvoices(o); },
    .keys = {{"TipoDocId", EditorKey::Str}, {"Documento", EditorKey::Str}, {"ItemId", EditorKey::Str}},
    .load = {.method = "getItemFacturaHsp", .params = {ctx("TipoDocId"), ctx("Documento"), ctx("ItemId")},
             .target = "tbRegistro", .sides = {{"Factura", "tbFactura"}}, .cls = "THospital"},
    .fields = {kNumero},
    .saveMethod = "ActualizarAutDetFactura",
    .saveClass = "THospital",
    .resultName = "Registro",
    .extraChecks = requireNumber,
};

// The line goes back as it was edited and sent, not as the server's reply.
class TfrmHealthInvoicesAutD : public CatalogEditorForm {
public:
    explicit TfrmHealthInvoicesAutD(QObject* AOwner = nullptr) : CatalogEditorForm(kAutD, AOwner) {}

protected:
    void afterSave() override
    {
        AddResultParam(QStringLiteral("Registro"), static_cast<QObject*>(tbRegistro()), true);
        AddResultParam(QStringLiteral("Operacion"), int(FOperacion()));
        CatalogEditorForm::afterSave();
    }
};

} // namespace

QUORLA_REGISTER_CATALOG_EDITOR(kAutr);
QUORLA_REGISTER_FORM(TfrmHealthInvoicesAutD);
