// The billing resolutions of a document type ("Resoluciones Facturación") and their
// editor ("Resolución Facturación"): the invoice ranges the tax authority authorizes
// or enables, with their dates, technical key and the alerts before they run out.
#include "accounting/documenttypes/dmDocumentTypesUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/ToolBar.h"

#include <QVBoxLayout>

namespace {

const ValueList kTipoResol{{"A", "Autoriza"}, {"H", "Habilita"}};

const CatalogListSpec kResl{
    .formClass = "TfrmDocumentTypesResl",
    .caption = "Resoluciones Facturación",
    .library = kDocumentTypesLibrary,
    .editorClass = "TfrmDocumentTypesResE",
    .serverClass = "TContable",
    .contextStrings = {"TipoDocId"},
    .list = {.method = "getResolucionesFact", .params = {ctx("TipoDocId")}, .target = "tbDetalle", .sides = {{"TipoDoc", "tbTipoDoc"}}},
    .columns = {{.field = "ResolucId", .caption = "Id", .width = 60, .align = Qt::AlignRight | Qt::AlignVCenter, .sortable = false,
                 .filtering = false},
                {.field = "ResolucNro", .caption = "Número Resolución", .width = 150, .filtering = false},
                {.field = "FechaRes", .caption = "Fecha", .format = "dd/mm/yyyy", .width = 100, .align = Qt::AlignCenter,
                 .filtering = false},
                {.field = "Vencimiento", .caption = "Vencimiento", .format = "dd/mm/yyyy", .width = 100, .align = Qt::AlignCenter},
                {.field = "TipoResol", .caption = "Tipo Resolución", .valueMap = {{"A", "Autoriza"}, {"H", "Habilita"}}, .width = 120},
                {.field = "NumeroIni", .caption = "Factura Inicial", .format = "#,##0", .width = 100,
                 .align = Qt::AlignRight | Qt::AlignVCenter},
                {.field = "NumeroFin", .caption = "Factura Final", .format = "#,##0", .width = 100,
                 .align = Qt::AlignRight | Qt::AlignVCenter},
                {.field = "ClaveTec", .caption = "Clave Técnica", .width = 450}},
    .editorParams = {opLine(), ctxLine("TipoDocId"), rowLine("ResolucId", "ResolucId", "0")},
    .keyFields = {"ResolucId"},
    .resultName = "Resolucion",
    .gates = {{.rule = fixedRule(kDocumentTypesLibrary, "MOD"), .withheld = ActionSet(Act::New | Act::Delete)}},
    .editCaption = "Modificar",
    // The bar sits under the type's header, right above the resolutions.
    .afterLoad =
        [](CatalogListForm& f) {
            auto* layout = qobject_cast<QVBoxLayout*>(f.layout());
            const int header = layout ? layout->indexOf(f.pnHeader) : -1;
            if (header < 0 || layout->indexOf(f.tbMenu) > header)
                return;
            layout->removeWidget(f.tbMenu);
            layout->insertWidget(layout->indexOf(f.pnHeader) + 1, f.tbMenu);
        },
    .dataModule = makeDocumentTypesData,
    .header = {{.caption = "Tipo Documento :", .value = [](CatalogListForm& f) { return f.str("tbTipoDoc", "TipoDocId"); }},
               {.caption = "Descripción :", .value = [](CatalogListForm& f) { return f.str("tbTipoDoc", "NombreTDoc"); }}},
};
QUORLA_REGISTER_CATALOG_LIST(kResl);

// The range's ends are invoice numbers: one typed with decimals or below zero is refused as
// typed, never rounded into another invoice's number by the box's whole-number format.
void checkRangeNumbers(CatalogEditorForm& AForm)
{
    const std::pair<const char*, const char*> ends[] = {{"dbNumeroIni", "inicial"}, {"dbNumeroFin", "final"}};
    for (const auto& [box, name] : ends) {
        VerificarEntero(qobject_cast<CalcEdit*>(AForm.control(QLatin1String(box))),
                        QStringLiteral("El número de factura %1 de la Resolución debe ser un número entero, cero o mayor")
                            .arg(QLatin1String(name)));
    }
}

const CatalogEditorSpec kResE{
    .formClass = "TfrmDocumentTypesResE",
    .caption = "Resolución Facturación",
    .page = " Resolución ",
    .dataModule = makeDocumentTypesData,
    .keys = {{"TipoDocId", EditorKey::Str}, "ResolucId"},
    .load = {.method = "getResolucionFact", .params = {ctx("TipoDocId"), ctx("ResolucId")}},
    .fields = {{.field = "ResolucNro", .label = "&Resolución :"},
               {.field = "FechaRes", .label = "&Fecha :", .kind = EditorKind::Date},
               {.field = "Vencimiento", .label = "&Vencimiento :", .kind = EditorKind::Date},
               {.field = "TipoResol", .label = "&Tipo :", .kind = EditorKind::ImageCombo, .items = kTipoResol},
               {.field = "NumeroIni", .label = "&Desde :", .kind = EditorKind::Calc, .format = "0"},
               {.field = "NumeroFin", .label = "&Hasta :", .kind = EditorKind::Calc, .format = "0"},
               {.field = "ClaveTec", .label = "Clave Ténica :"},
               {.field = "DiasAlerta", .label = "Alerta a :", .kind = EditorKind::Spin, .maxValue = 1000000000,
                .unit = "Día(s) para el Vencimiento"},
               {.field = "CantAlerta", .label = "Alerta a :", .kind = EditorKind::Spin, .maxValue = 1000000000,
                .unit = "Factura(s) "}},
    .newDefaults = {{"TipoDocId", NewDefault::Key}, {"TipoResol", "A"}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    // A first number 0 is a number: only a range never typed is missing. The order of the
    // numbers, the dates and overlaps are the server's to check.
    .required = {{.objectName = "dbResolucNro", .message = "No se ha especificado el Número de Resolución"},
                 {.objectName = "dbFechaRes", .message = "No se ha especificado la Fecha de la Resolución"},
                 {.objectName = "dbNumeroIni", .message = "No se ha especificado el número de factura inicial de la Resolución",
                  .zeroIsEmpty = false},
                 {.objectName = "dbNumeroFin", .message = "No se ha especificado el número de factura Final de la Resolución",
                  .zeroIsEmpty = false}},
    .saveMethod = "ActualizarResolucion",
    .resultName = "Resolucion",
    .gate = fixedRule(kDocumentTypesLibrary, "MOD"),
    .gateDisablesPage = true,
    .extraChecks = checkRangeNumbers,
};
QUORLA_REGISTER_CATALOG_EDITOR(kResE);

} // namespace
