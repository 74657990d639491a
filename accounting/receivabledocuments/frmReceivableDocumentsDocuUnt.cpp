// "Documentación": the filing of one or several documents with the debtor (date, guide
// number) and their collection process (state, court, lawyer, process number and date).
// The record shown is the first selected document's; accepted, it is saved for every
// selected document in one call and handed back as "Documento". Opened for one document,
// its key lines name it.
#include "accounting/receivabledocuments/dmReceivableDocumentsUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"

namespace {

const QString kDocumentos = QStringLiteral("Documentos");
const QStringList kClavesDocumento{QStringLiteral("CuentaId"), QStringLiteral("TerceroId"), QStringLiteral("TipoDocId"), QStringLiteral("Documento")};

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
        // The documents selected in the list; an opener of one document may give its key
        // lines instead.
        TClientDataSet* FDocumentos = getClientDataSet(AParams, kDocumentos);
        const bool seleccion = FDocumentos && FDocumentos->Active() && !FDocumentos->IsEmpty();
        if (seleccion)
            FDocumentos->First();
        const auto value = [&](const QString& AField) {
            if (!seleccion)
                return AParams.values(AField);
            const TField* f = FDocumentos->FindField(AField);
            return f ? f->AsString() : QString();
        };
        StringList params;
        params.add(QStringLiteral("Operacion=1"));
        bool anyKey = false;
        for (const QString& key : kClavesDocumento) {
            const QString v = value(key);
            anyKey = anyKey || !v.trimmed().isEmpty();
            params.add(key + QLatin1Char('=') + v);
        }
        if (!anyKey)
            throw AppError(QStringLiteral("No se ha seleccionado ningún Documento"));
        // The record shown is the first selected document's; the editor edits it.
        CatalogEditorForm::doCreateForm(params);
        // The whole selection is saved: kept as it came (or the one document named).
        TClientDataSet* FSeleccion = dataset(QStringLiteral("tbSeleccion"));
        if (seleccion) {
            CopyClientDataSet(FDocumentos, FSeleccion, true);
            return;
        }
        FSeleccion->Close();
        FSeleccion->FieldDefs().Clear();
        FSeleccion->FieldDefs().Add(QStringLiteral("CuentaId"), ftString, 20);
        FSeleccion->FieldDefs().Add(QStringLiteral("TerceroId"), ftInteger);
        FSeleccion->FieldDefs().Add(QStringLiteral("TipoDocId"), ftString, 4);
        FSeleccion->FieldDefs().Add(QStringLiteral("Documento"), ftInteger);
        FSeleccion->CreateDataSet();
        FSeleccion->Append();
        FSeleccion->FieldByName(QStringLiteral("CuentaId"))->SetAsString(keyStr(QStringLiteral("CuentaId")));
        FSeleccion->FieldByName(QStringLiteral("TerceroId"))->SetAsInteger(keyInt(QStringLiteral("TerceroId")));
        FSeleccion->FieldByName(QStringLiteral("TipoDocId"))->SetAsString(keyStr(QStringLiteral("TipoDocId")));
        FSeleccion->FieldByName(QStringLiteral("Documento"))->SetAsInteger(keyInt(QStringLiteral("Documento")));
        FSeleccion->Post();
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
