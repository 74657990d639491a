#include "accounting/documenttypes/dmDocumentTypesUnt.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/system/PrinterService.h"
#include "platform/widgets/Editors.h"

namespace {

const CatalogDefaults kDefaults{.library = "DOCUMENTTYPES.BPL", .serverClass = "TContable", .module = "DOCUMENTTYPES"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

struct Alcance {
    const char* grupo;
    const char* alcance;
    const char* nombre;
    int orden;
};

// The scopes a document type numbers, grouped as the editor offers them.
const Alcance kAlcances[] = {
    {"Documento Contable", "AC", "Ajuste Contable", 1},
    {"Documento Contable", "CC", "Documento Contable", 2},
    {"Documento Tesoreria", "RC", "Recibo de Caja", 1},
    {"Documento Tesoreria", "CE", "Comprobante de Pago", 2},
    {"Facturación Venta", "FV", "Factura de Venta", 1},
    {"Facturación Venta", "DV", "Devolución en Venta", 2},
    {"Facturación Venta", "ND", "Nota Débito en Venta", 3},
    {"Facturación Venta", "RS", "Remisiones de Salida", 4},
    {"Facturación Venta", "DR", "Devolución de Remisiones de Salida", 5},
    {"Facturación Venta", "PV", "Pedidos de Venta", 6},
    {"Facturación Venta", "PF", "Cotización", 7},
    {"Facturación Compra", "FC", "Factura de Compra", 1},
    {"Facturación Compra", "DC", "Devolución en Compra", 2},
    {"Facturación Compra", "RE", "Remisión de Entrada", 3},
    {"Facturación Compra", "DE", "Devolución de Remisión de Entrada", 4},
    {"Facturación Compra", "OC", "Orden de Compra", 5},
    {"Notas de Inventario", "NI", "Notas de Inventario", 1},
    {"Notas de Inventario", "NC", "Consumo en Producción", 2},
    {"Notas de Inventario", "NF", "Nota de Fabricación", 3},
    {"Traslados de Inventario", "TR", "Traslados de Inventario", 1},
    {"Orden de Producción", "OP", "Orden de Producción", 1},
};

QList<DataSetSpec> tables()
{
    return {{.name = "tbTiposDoc", .beforePost = &TdmDocumentTypes::tbTiposDocBeforePost},
            {.name = "tbTiposDocFld", .fields = {TFieldDef("NombreAlc", ftString, 40)}},
            {.name = "tbAlcance",
             .fields = {TFieldDef("Grupo", ftString, 30), TFieldDef("Alcance", ftString, 2), TFieldDef("Nombre", ftString, 40),
                        TFieldDef("OrdenId", ftInteger)}},
            {.name = "tbTipoDoc"},
            {.name = "tbTrabajo"},
            {.name = "tbSoftware"},
            {.name = "tbDetalle"},
            {.name = "tbRegistro"},
            {.name = "tbPrefijos"},
            {.name = "tbPrefijo"}};
}

} // namespace

TdmDocumentTypes::TdmDocumentTypes(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmDocumentTypes"));
    tbTiposDoc = dataset(QStringLiteral("tbTiposDoc"));
    tbTiposDocFld = dataset(QStringLiteral("tbTiposDocFld"));
    tbAlcance = dataset(QStringLiteral("tbAlcance"));
    tbTipoDoc = dataset(QStringLiteral("tbTipoDoc"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbSoftware = dataset(QStringLiteral("tbSoftware"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbPrefijos = dataset(QStringLiteral("tbPrefijos"));
    tbPrefijo = dataset(QStringLiteral("tbPrefijo"));
    for (const Alcance& a : kAlcances)
        tbAlcance->AppendRecord({QString::fromUtf8(a.grupo), QLatin1String(a.alcance), QString::fromUtf8(a.nombre), a.orden});
    tbAlcance->First();
}

QString TdmDocumentTypes::nombreAlcance(const QString& AAlcance)
{
    for (const Alcance& a : kAlcances)
        if (AAlcance == QLatin1String(a.alcance))
            return QString::fromUtf8(a.nombre);
    return QString();
}

void TdmDocumentTypes::tbTiposDocBeforePost(TClientDataSet& DataSet)
{
    TField* nombre = DataSet.FindField(QStringLiteral("NombreAlc"));
    const TField* alcance = DataSet.FindField(QStringLiteral("Alcance"));
    if (nombre)
        nombre->SetAsString(alcance ? nombreAlcance(alcance->AsString()) : QString());
}

void llenarImpresoras(CatalogEditorForm& AForm, const QString& AControl)
{
    auto* combo = dynamic_cast<ImageComboBox*>(AForm.control(AControl));
    if (!combo)
        return;
    TClientDataSet* rec = AForm.tbRegistro();
    TField* guardada = rec && rec->Active() ? rec->FindField(QStringLiteral("Impresora")) : nullptr;
    const PrinterService::Choice choice = PrinterService::instance().choiceFor(guardada ? guardada->AsString() : QString());
    combo->Items().Clear();
    for (const QString& name : choice.names)
        combo->Items().Add(name, name);
}

ModuleData* makeDocumentTypesData(QObject* owner)
{
    return new TdmDocumentTypes(owner);
}
