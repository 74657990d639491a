// "Informe de Pedidos de Ventas": the lines of the sales orders of a date range beside
// the sale that served each (ordered and invoiced quantities side by side), filtered by
// the sales lists, customer, seller, third party classifications, products and groups,
// grouped for the design on up to three levels; and its data view. Its rights are those
// of the program "SALESREPORTPED".
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "inventory/common/InventoryChecks.h"
#include "inventory/common/InventoryReportPanel.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"
#include "sales/salesreport/SalesReportPanel.h"
#include "sales/salesreport/SalesReportRules.h"

namespace orders {

using namespace InventoryReport;
using InventoryReport::Centre;
using InventoryReport::DayDate;
using InventoryReport::Money;
using InventoryReport::Sum;

const QString kProgram = QStringLiteral("SALESREPORTPED");
const QStringList kChain{QStringLiteral("cbAgrupaP1"), QStringLiteral("cbAgrupaP2"), QStringLiteral("cbAgrupaP3")};
// The title of a product classification's group: its name and code.
const QStringList kClassTitle{QStringLiteral("CodClasif%1"), QStringLiteral("CodigoClas%1")};

// A code of a third party classification, looked up by its code.
CodeCheck thirdPartyClassCheck(const QString& AName)
{
    CodeCheck c = classificationCheck(AName);
    c.method = QStringLiteral("getClasificaProd");
    c.params = {{.src = CodeCheckParam::Tag, .name = QStringLiteral("CodClasif")},
                {.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoClas")}};
    return c;
}

SpecList<ReportField> panel()
{
    QList<ReportField> f = SalesReportPanel::salesFilters({.billerAndCity = false});
    // The grouping levels stand between the lists and the customer.
    f.insert(3, choice("cbAgrupaP3", "Y Por :"));
    f.insert(3, choice("cbAgrupaP2", "Y Por :"));
    f.insert(3, choice("cbAgrupaP1", "&Agrupado por :"));
    f << SalesReportPanel::otherFilters(thirdPartyClassCheck);
    return SpecList<ReportField>(f);
}

QStringList groupValues(const ReportLauncherForm& AForm)
{
    QStringList values;
    for (const QString& name : kChain)
        values << chosenValue(AForm, name);
    return values;
}

void abrir(ReportLauncherForm& AForm)
{
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getParamsEmpresa"), QStringLiteral("TConsole"));
        call->getDataSet(AForm.tbEmpresa());
    }
    SalesReportPanel::loadLists(AForm, false);
    QStringList names;
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getParamsEmpresa"), QStringLiteral("TInventar"));
        call->getDataSet(AForm.tbTrabajo());
        names = classNames(AForm.tbTrabajo(), 5);
    }
    // Cargarfiltros: the fixed groupings, then the product classifications the company names.
    setChoices(*qobject_cast<ImageComboBox*>(AForm.control(kChain.first())),
               withClassifications({{QStringLiteral("0"), QStringLiteral("Sin Agrupar")},
                                    {QStringLiteral("NombreTerc"), QStringLiteral("Cliente")},
                                    {QStringLiteral("NombreTercAg"), QStringLiteral("Vendedor")},
                                    {QStringLiteral("GrupoId"), QStringLiteral("Grupo Productos")}},
                                   names));
    // CargarDatosForma: the third party classifications the company names.
    showClassifications(AForm, {});
    chainGroupings(AForm, kChain);
}

const ReportSpec kPedidos{
    .formClass = QStringLiteral("TfrmSalesReportVPed"),
    .caption = QStringLiteral("Informe de Pedidos de Ventas"),
    .title = QStringLiteral(" Informe de Pedidos de Ventas "),
    .module = QStringLiteral("SALESREPORT"),
    .programCode = kProgram,
    .dataModule = SalesReportPanel::dataModule,
    .dates = {.fromLabel = QStringLiteral("Fecha &Inicial :"), .toLabel = QStringLiteral("Fecha &Final :")},
    .fields = panel(),
    .query = {.method = QStringLiteral("getInformePedidosProd"),
              .serverClass = QStringLiteral("TInventar"),
              .fieldsTemplate = QStringLiteral("tbVtaCliFld")},
    .print = {.code = QStringLiteral("SALESREPORTPEDV"),
              .datasets = {{.userName = QStringLiteral("Informe"), .dataset = QStringLiteral("tbInforme"),
                            .slot = QStringLiteral("dbDatos1")},
                           {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
                           {.userName = QStringLiteral("Params"), .dataset = QStringLiteral("tbParams")},
                           {.userName = QStringLiteral("Pagos"), .dataset = QStringLiteral("tbPagos")},
                           {.userName = QStringLiteral("TiposIva"), .dataset = QStringLiteral("tbTiposIva")}},
              .forData = false},
    .result = {.formClass = QStringLiteral("TfrmSalesReportDPed"), .library = kProgram},
    // The button's own click previews; printing is in its menu.
    .mainButton = MainButton::Preview,
    .printCaption = QStringLiteral("Imprimir"),
    .focus = QStringLiteral("edFechaIni"),
    .afterCreate = abrir,
    .fillParams =
        [](ReportLauncherForm& AForm, TClientDataSet& AParams) {
            writeGroupLevels(AParams, groupValues(AForm), true, kClassTitle);
        },
    .afterLoad =
        [](ReportLauncherForm& AForm) {
            if (AForm.tbInforme()->Active())
                AForm.tbInforme()->SetIndexFieldNames(SalesReport::sortOrder(SalesReport::Kind::Orders, groupValues(AForm)));
        },
};

} // namespace orders

// The third party classifications, products and groups stand on a page of their own.
class TfrmSalesReportVPed : public ReportLauncherForm {
public:
    explicit TfrmSalesReportVPed(QObject* AOwner = nullptr) : ReportLauncherForm(orders::kPedidos, AOwner)
    {
        InventoryReport::nameClassificationCaptions(*this);
        InventoryReport::moveToSheet(*this, QStringLiteral("tsOtrosFiltros"), QStringLiteral(" Otros Filtros "),
                                     SalesReportPanel::otherFilterEditors());
    }
};
QUORLA_REGISTER_FORM(TfrmSalesReportVPed);

namespace orders {

ReportColumn sized(ReportColumn AColumn, int AWidth, Qt::Alignment AAlign = {})
{
    AColumn.width = AWidth;
    if (AAlign)
        AColumn.align = AAlign;
    return AColumn;
}

// A column that offers no filter.
ReportColumn unfiltered(ReportColumn AColumn, int AWidth, Qt::Alignment AAlign = {})
{
    AColumn.filtering = false;
    return sized(AColumn, AWidth, AAlign);
}

SpecList<ReportColumn> columns()
{
    QList<ReportColumn> c;
    c << sized(column("TipoDocId", "T.D."), 50, Qt::AlignRight) << sized(column("Documento", "Número Ped."), 80, Qt::AlignLeft)
      << unfiltered(column("FechaPed", "Fecha Ped", DayDate), 90) << sized(column("CodigoProd", "Producto"), 100)
      << sized(column("NombreProd", "Nombre del Producto"), 320) << unfiltered(column("Cantidad", "Cantidad", Money | Sum), 100)
      << sized(column("UnidadPed", "UM", Centre), 70) << sized(column("TipoDocFc", "T.D."), 50, Qt::AlignRight)
      << unfiltered(column("FacturaNro", "Número"), 80, Qt::AlignLeft)
      << unfiltered(column("CantidadFact", "Facturado", Money), 100) << sized(column("UnidadVta", "Unidad Venta", Centre), 70)
      << unfiltered(column("LoteNro", "Detalle"), 120) << unfiltered(column("FechaDoc", "Fecha Venta", DayDate), 90)
      << sized(column("NumeroNit", "Cliente"), 100) << unfiltered(column("NombreTerc", "Nombre del Cliente"), 300)
      << sized(column("CodigoGrp", "Grupo"), 60) << sized(column("NombreGrp", "Nombre de Grupo"), 220)
      << sized(column("CodigoFam", "Familia"), 60) << sized(column("NombreFam", "Nombre Familia"), 220);
    return SpecList<ReportColumn>(c);
}

const ReportGridSpec kPedidosData{
    .formClass = QStringLiteral("TfrmSalesReportDPed"),
    .caption = QStringLiteral("Informe de Pedidos de Ventas"),
    .columns = columns(),
    .excelName = QStringLiteral("Listado_Pedido_Productos"),
    .toolbarCaption = QStringLiteral("Informe Ventas"),
    .showFooter = true,
};
QUORLA_REGISTER_REPORT_GRID(kPedidosData);

} // namespace orders
