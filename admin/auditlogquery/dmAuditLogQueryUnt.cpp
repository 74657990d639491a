#include "admin/auditlogquery/dmAuditLogQueryUnt.h"

#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> tables()
{
    const auto text = [](const char* AName, int ASize) { return TFieldDef(QLatin1String(AName), ftString, ASize); };
    const auto integer = [](const char* AName) { return TFieldDef(QLatin1String(AName), ftInteger); };
    const auto dateTime = [](const char* AName) { return TFieldDef(QLatin1String(AName), ftDateTime); };
    return {{.name = "tbInforme"},
            {.name = "tbEmpresa"},
            {.name = "tbTrabajo"},
            {.name = "tbParams",
             .fields = {integer("UsuarioId"), text("Objeto", 30), text("Documento", 30), dateTime("FechaIni"),
                        dateTime("FechaFin"), text("CodigoUsr", 20), text("NombreUsr", 120), integer("ModuloId"),
                        text("NombreMod", 150), integer("Registros")}},
            {.name = "tbModulos", .fields = {integer("ModuloId"), text("Tabla", 40), text("Descripcion", 180)}}};
}

struct AuditedTable {
    int modulo;
    const char* tabla;
    const char* descripcion;
};

// The company tables the server keeps the audit log of, by the module they belong to
// (the module ids of the session's module list), in the order the object list shows them.
const AuditedTable kAuditedTables[] = {
    {2, "CT_DOCUMENTO", "Documentos Contables"},
    {2, "CT_MOVIMIENTO", "Registros Contables (Movimiento)"},
    {2, "CT_TERCERO", "Plan de Terceros"},
    {4, "HC_BENEFICIARIO", "Usuarios / Beneficiarios"},
    {4, "HC_CITA", "Cita"},
    {4, "HC_CONTRATO", "Contratos"},
    {4, "HC_INGRESO", "Ingreso de Pacientes"},
    {5, "CT_PEDIDO", "Pedidos de Clientes"},
    {5, "CT_PEDIDODET", "Productos en Pedidos"},
    {5, "IN_FACTURA", "Facturas de venta"},
    {5, "IN_FACTURA_DV", "Devolución de venta"},
    {5, "IN_PLANTILLAFACT", "Plantilla de Facturación"},
    {5, "IN_PLANTILLAPROD", "Detalle Plantilla de Facturación"},
    {7, "NM_CAUSARETIRO", "Causales de Retiro"},
    {7, "NM_CONCEPTO", "Conceptos de Liquidación"},
    {7, "NM_CONCEPTOXTIPONOM", "Conceptos por Tipo de Nómina"},
    {7, "NM_CONTRATO", "Contatos de Trabajo"},
    {7, "NM_CONTRATOLIQ", "Liquidación de Contratos"},
    {7, "NM_EMPRESA", "Configuración Empresa"},
    {7, "NM_FONDO", "Administradoras Seguridad Social"},
    {7, "NM_NOVEDADAUS", "Novedades de Ausencia"},
    {7, "NM_NOVEDADLIQ", "Novedades de Liquidación"},
    {7, "NM_NOVEDADVAC", "Novedades de Vacaciones"},
    {7, "NM_PARAMETROANUAL", "Parámetros Anuales"},
    {7, "NM_PERIODO", "Periodos de Liquidación"},
    {7, "NM_TIPOAUSENCIA", "Tipos de Ausencia"},
    {7, "NM_TIPONOMINA", "Tipos de Nómina"},
    {7, "NM_TIPOPLANILLA", "Tipos de Planilla"},
    {9, "IN_ARTICULO", "Productos y Servicios"},
    {9, "IN_BODEGA", "Bodegas de Inventario"},
    {9, "IN_CLASIFICACION", "Clasificación de Productos"},
    {9, "IN_EMPRESA", "Configuración Empresa"},
    {9, "IN_FAMILIA", "Familias de Productos"},
    {9, "IN_FORMAPAGO", "Formas de Pago"},
    {9, "IN_GRUPO", "Grupo de Productos"},
    {9, "IN_GRUPOART", "Unidades de Producción en Venta"},
    {9, "IN_MOTIVOMOV", "Motivos Transacciones de Inventario"},
    {9, "IN_MOTIVOMOVCCOS", "Centros de Costo por Motivo Inventario"},
    {9, "IN_PUNTOVENTA", "Puntos de Venta"},
    {9, "IN_TARIFAIMPTO", "Tarifas de Impuesto"},
    {9, "IN_TIPOCMP", "Tipos de Componentes de Productos"},
    {9, "IN_TIPOSOLICITUD", "Tipos de Solicitud Almacen"},
    {9, "IN_TIPOTRASLADO", "Tipos de Traslado"},
};

} // namespace

TdmAuditLogQuery::TdmAuditLogQuery(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmAuditLogQuery"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbModulos = dataset(QStringLiteral("tbModulos"));

    tbParams->Append();
    tbParams->Post();

    TField* modulo = tbModulos->FieldByName(QStringLiteral("ModuloId"));
    TField* tabla = tbModulos->FieldByName(QStringLiteral("Tabla"));
    TField* descripcion = tbModulos->FieldByName(QStringLiteral("Descripcion"));
    for (const AuditedTable& t : kAuditedTables) {
        tbModulos->Append();
        modulo->SetAsInteger(t.modulo);
        tabla->SetAsString(QLatin1String(t.tabla));
        descripcion->SetAsString(QString::fromUtf8(t.descripcion));
        tbModulos->Post();
    }
    tbModulos->First();
}

void TdmAuditLogQuery::newParamsRow()
{
    tbParams->EmptyDataSet();
    tbParams->Insert();
}
