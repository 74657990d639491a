// "Documentación": the filing of one or several documents with the debtor (date, guide
// number) and their collection process (state, court, lawyer, process number and date).
// The record shown is the first selected document's; accepted, it is saved for every
// selected document in one call and handed back as "Documento".
#include "accounting/receivabledocuments/dmReceivableDocumentsUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"

namespace {

const QString kDocumentos = QStringLiteral("Documentos");

const CatalogEditorSpec kDocu{
    .formClass = "TfrmReceivableDocumentsDocu",
    .caption = "Documentación",
    .page = " Documentación  ",
    .dataModule = [](QObject* o) -> ModuleData* { return new TdmReceivableDocuments(o); },
    .keys = {{"CuentaId", EditorKey::Str}, "TerceroId", {"TipoDocId", EditorKey::Str}, "Documento"},
    .load = {.method = "getDocumCarteraParams",
             .params = {ctx("CuentaId"), ctx("TerceroId"), ctx("TipoDocId"), ctx("Documento")},
             .target = "tbDocumento",
             .sides = {{"Estados", "tbEstados"}},
             .cls = "TContable"},
    .fields = {{.objectName = "dbFechaRad", .field = "FechaRad", .label = "Fecha &Radicación :", .kind = EditorKind::Date},
               {.objectName = "cbEstado", .field = "CausaEstado", .label = "&Estado Documento :", .kind = EditorKind::ImageCombo,
                .source = {.dataset = "tbEstados", .descFields = {"NombreEstd"}, .valueField = "CausaEst"}},
               {.objectName = "dbFechaProceso", .field = "FecProceso", .label = "&Fecha Proceso :", .kind = EditorKind::Date},
               {.objectName = "dbNumGuia", .field = "NumGuia", .label = "Número &Guia :", .kind = EditorKind::Upper},
               {.objectName = "dbJuzgado", .field = "Juzgado", .label = "&Juzgado :"},
               {.objectName = "dbAbogado", .field = "Abogado", .label = "A&bogado :"},
               {.objectName = "dbNumProceso", .field = "NumProceso", .label = "Numero &Proceso :"},
               {.objectName = "dbFechaPre", .field = "FechaPre", .label = "Fec. &PreRadicado :", .kind = EditorKind::Date}},
    // Nothing is required; the selection and the record go in one call.
    .saveMethod = "ActualizarDocumCartera",
    .saveParams = {{.src = SaveParam::Dataset, .name = "Documentos", .dataset = "tbSeleccion"}, {.src = SaveParam::Registro}},
    .saveClass = "TContable",
    .resultName = "Documento",
    // Without the right to modify, the record is only shown.
    .gate = fixedRule(kReceivableDocumentsBpl, QStringLiteral("MOD")),
    .gateDisablesPage = true,
};

class TfrmReceivableDocumentsDocu : public CatalogEditorForm {
public:
    explicit TfrmReceivableDocumentsDocu(QObject* AOwner = nullptr) : CatalogEditorForm(kDocu, AOwner) {}

    void doCreateForm(StringList& AParams) override
    {
        TClientDataSet* FDocumentos = getClientDataSet(AParams, kDocumentos);
        if (!FDocumentos || !FDocumentos->Active() || FDocumentos->IsEmpty())
            throw AppError(QStringLiteral("No se ha seleccionado ningún Documento"));
        // The first selected document's record is the one shown; the editor edits it.
        FDocumentos->First();
        const auto value = [FDocumentos](const char* AField) {
            const TField* f = FDocumentos->FindField(QLatin1String(AField));
            return f ? f->AsString() : QString();
        };
        StringList params;
        params.add(QStringLiteral("Operacion=1"));
        for (const char* key : {"CuentaId", "TerceroId", "TipoDocId", "Documento"})
            params.add(QLatin1String(key) + QLatin1Char('=') + value(key));
        CatalogEditorForm::doCreateForm(params);
        // The whole selection is saved: kept as it came.
        CopyClientDataSet(FDocumentos, dataset(QStringLiteral("tbSeleccion")), true);
    }

protected:
    void afterLoad() override
    {
        CatalogEditorForm::afterLoad();
        // A document never filed has no record yet: one empty record of the reply's
        // fields takes what the user types.
        TClientDataSet* registro = tbRegistro();
        if (registro->Active() && registro->IsEmpty()) {
            registro->Append();
            registro->Post();
        }
    }
};

const FormRegistrar kRegistrar("TfrmReceivableDocumentsDocu",
                               [](QObject* owner) -> TfrmBase* { return new TfrmReceivableDocumentsDocu(owner); });

} // namespace
