#pragma once
// What every test of the ServiceOrders module starts from: the module fixture over
// "SERVICEORDERS.BPL", the replies for a list of contracts (an active one with its last
// invoice, an active one without invoices, a voided and a finished one), a contract's
// record, its header and lines, and the look-ups the editors ask for; the pick lists of
// other modules are the generic doubles.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/FormDrivingFixture.h"
#include "testing/picklists/PickListDoubles.h"

namespace so {

namespace fd = formdriver;
using formdriver::Reply;

inline constexpr const char* kLibrary = "SERVICEORDERS.BPL";

inline const QStringList kContratoCols{
    "ContratoId:I", "ContratoNro:S20", "SoporteId:I",   "PlantillaId:I", "CodigoPlan:S20", "NombrePlan",
    "TerceroId:I",  "NumeroNit:S15",   "NombreTerc",    "FechaIni:D",    "FechaFin:D",     "ValorMes:C",
    "FechaFac:D",   "TipoDocId:S5",    "Documento:I",   "Descripcion:M", "Estado:S2",      "Frecuencia:I",
    "AgenteId:I",   "NumeroNitAg:S15", "NombreAgente",  "FormaPagId:I",  "CodigoPago:S10", "NombrePago",
    "TipoDocAf:S5", "DocumentoAf:I"};

inline QVariantMap contrato(int id, const char* nro, const char* estado, int documento = 0, int plantilla = 1,
                            const QVariantMap& more = {})
{
    QVariantMap m{{"ContratoId", id},
                  {"ContratoNro", nro},
                  {"SoporteId", 0},
                  {"PlantillaId", plantilla},
                  {"CodigoPlan", "MANT"},
                  {"NombrePlan", "MANTENIMIENTO"},
                  {"TerceroId", 501},
                  {"NumeroNit", "830500100"},
                  {"NombreTerc", "CLIENTE NORTE"},
                  {"FechaIni", naive::dateTime(2024, 1, 1)},
                  {"FechaFin", naive::dateTime(2024, 12, 31)},
                  {"ValorMes", 1500000},
                  {"TipoDocId", documento ? "FV" : ""},
                  {"Documento", documento},
                  {"Descripcion", "MANTENIMIENTO DE EQUIPOS"},
                  {"Estado", estado},
                  {"Frecuencia", 1},
                  {"AgenteId", 0},
                  {"FormaPagId", 20},
                  {"CodigoPago", "EFE"},
                  {"NombrePago", "EFECTIVO"},
                  {"TipoDocAf", ""},
                  {"DocumentoAf", 0}};
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        m.insert(it.key(), it.value());
    return m;
}

inline QList<QVariantList> rowsOf(const QStringList& cols, const QList<QVariantMap>& maps)
{
    QList<QVariantList> rows;
    for (const QVariantMap& m : maps)
        rows << fd::rowOf(cols, m);
    return rows;
}

inline QByteArray contratos(const QList<QVariantMap>& rows)
{
    return Reply().table("result", kContratoCols, rowsOf(kContratoCols, rows));
}

inline const QStringList kLineaCols{
    "ContratoId:I", "ItemId:I",     "ProductoId:I", "CodigoProd:S20", "NombreProd",     "Descripcion:M",
    "Cantidad:F",   "UnidadVta:S5", "UnidadInv:S5", "UnidadAlt1:S5",  "UnidadAlt2:S5",  "PrecioVta:C",
    "FechaIni:D",   "FormaPagId:I", "CodigoPago:S10", "NombrePago",   "Descuento:F",    "TipoAjuste:S1",
    "FechaPre:D",   "Aumento:F",    "EmpresaCt:I",  "NombreEmpr",     "Estado:S2",      "EstadoEmp:S2"};

inline QVariantMap linea(int contrato, int item, const char* code, double precio, const QVariantMap& more = {})
{
    QVariantMap m{{"ContratoId", contrato}, {"ItemId", item},         {"ProductoId", 800 + item}, {"CodigoProd", code},
                  {"NombreProd", QStringLiteral("PRODUCTO %1").arg(item)},                   {"Cantidad", 1},
                  {"UnidadVta", "UN"},      {"UnidadInv", "UN"},      {"UnidadAlt1", "CAJ"},   {"UnidadAlt2", ""},
                  {"PrecioVta", precio},    {"FechaIni", naive::dateTime(2024, 1, 1)},       {"FormaPagId", 20},
                  {"CodigoPago", "EFE"},    {"NombrePago", "EFECTIVO"}, {"Descuento", 0},     {"TipoAjuste", ""},
                  {"Aumento", 0},           {"Estado", "AC"},         {"EstadoEmp", "AC"}};
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        m.insert(it.key(), it.value());
    return m;
}

// getDetalleContrato: the lines as the result, the header under "Contrato".
inline QByteArray detalle(const QVariantMap& header, const QList<QVariantMap>& lines)
{
    return Reply()
        .table("result", kLineaCols, rowsOf(kLineaCols, lines))
        .table("Contrato", kContratoCols, rowsOf(kContratoCols, {header}));
}

class ServiceOrdersFixture : public moduletest::FormDrivingFixture {
protected:
    ServiceOrdersFixture() : FormDrivingFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override
    {
        FormDrivingFixture::SetUp();
        picklists::reset();
        for (const char* cls : {"TfrmThirdPartyRegistryView", "TfrmInventorySettingsFpag", "TfrmAccountingVouchersCart",
                                "TfrmProductCatalogView", "TfrmSalesInvoicesFact"})
            picklists::installDouble(QLatin1String(cls));
        permisos(QStringLiteral("RUN=S,MOD=S,ANL=S,DSG=S"));
        reply("TInventar.getContratos",
              contratos({contrato(1, "C-001", "AC", 1520), contrato(2, "C-002", "AC"), contrato(3, "C-003", "AN"),
                         contrato(4, "C-004", "CE")}));
        reply("TInventar.getContrato", contratos({contrato(1, "C-001", "AC", 1520)}));
        reply("TInventar.getDetalleContrato",
              detalle(contrato(1, "C-001", "AC", 1520), {linea(1, 2, "P02", 2000), linea(1, 1, "P01", 1000)}));
        reply("TInventar.getProductoContrato", Reply().table("result", kLineaCols, rowsOf(kLineaCols, {linea(1, 2, "P02", 2000)})));
        reply("TContable.getTerceroXNit",
              Reply().table("result", {"TerceroId:I", "NumeroNit:S15", "NombreTerc"}, {{777, "900100", "NUEVO CLIENTE"}}));
        reply("TInventar.getPlantillaXCodigo",
              Reply().table("result", {"PlantillaId:I", "CodigoPlan:S20", "NombrePlan"}, {{2, "SOPORTE", "SOPORTE"}}));
        pagoCredito();
    }
    void TearDown() override
    {
        picklists::reset();
        FormDrivingFixture::TearDown();
    }

    // The payment method found: a credit on receivables (it ties a document) or cash.
    void pagoCredito(bool credito = true)
    {
        reply("TInventar.getFormaPagoXCod",
              Reply().table("result", {"FormaPagId:I", "NombrePago", "Naturaleza:S1", "TipoCtaId:I", "CuentaId:S20"},
                            {{credito ? 21 : 20, credito ? "CREDITO" : "EFECTIVO", credito ? "C" : "D", credito ? 3 : 1,
                              credito ? "130505" : "110505"}}));
    }
    void noRow(const char* classMethod, const QStringList& cols)
    {
        reply(QLatin1String(classMethod), Reply().table("result", cols, {}));
    }

    CatalogListForm* openList() { return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmServiceOrdersView"))); }
    CatalogListForm* openLines(int id = 1)
    {
        return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmServiceOrdersCont"), {"ContratoId=" + QString::number(id)}));
    }
    CatalogEditorForm* openEditor(const QStringList& lines)
    {
        return dynamic_cast<CatalogEditorForm*>(open(QStringLiteral("TfrmServiceOrdersEdit"), lines));
    }
    CatalogEditorForm* openLine(const QStringList& lines)
    {
        return dynamic_cast<CatalogEditorForm*>(open(QStringLiteral("TfrmServiceOrdersProd"), lines));
    }
    static void focusRow(CatalogListForm& list, const char* key, int id)
    {
        ASSERT_TRUE(list.tbDatos()->Locate(QLatin1String(key), id));
        list.tvDatos->focusRecNo(list.tbDatos()->RecNo());
        list.updateActions();
    }
    static bool isOn(CatalogListForm& list, const char* name)
    {
        list.updateActions();
        Action* a = list.acManager->find(QLatin1String(name));
        return a && a->isEnabled();
    }
    QStringList column(CatalogListForm& list, const char* field) const
    {
        return catalog->column(list.tbDatos(), QLatin1String(field));
    }
};

} // namespace so
