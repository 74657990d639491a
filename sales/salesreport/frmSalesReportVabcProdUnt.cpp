// "A.B.C. de Productos": the products sold in a date range ranked by their sales value,
// each with its share of the total and the running share, for the design that sorts
// them into classes A, B and C; and its data view "Ventas por Producto". The filters are
// the sales ones, the product group range and the company's product classifications
// 1 to 3 on a page of their own.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "inventory/common/InventoryReportPanel.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/DataEditor.h"
#include "sales/salesreport/SalesReportPanel.h"
#include "sales/salesreport/dmSalesReportUnt.h"

#include <QLabel>
#include <QPointer>

namespace abcprod {

using namespace InventoryReport;
// The view flags of the panel, not those of the sales data views beside them.
using InventoryReport::Money;
using InventoryReport::Sum;

// The group range and the classification ranges 1 to 3, each sending the names shown.
QStringList productEditors()
{
    QStringList out{QStringLiteral("edGrupoIni"), QStringLiteral("edGrupoFin")};
    for (int n = 1; n <= 3; ++n)
        out << QStringLiteral("edClasiIni%1").arg(n) << QStringLiteral("edClasiFin%1").arg(n);
    return out;
}

SpecList<ReportField> panel()
{
    QList<ReportField> f = SalesReportPanel::salesFilters({});
    f << SalesReportPanel::groupAndClassRanges();
    return SpecList<ReportField>(f);
}

// The product filters show "Ninguno" beside them while their code names nothing (none
// typed, an unknown group, a refused classification); that text goes with the filter
// record as the range's name, as the design prints it.
const QString kNinguno = QStringLiteral("Ninguno");

void keepNingunoBeside(ReportLauncherForm& AForm, const QString& AEditor)
{
    DataEditor* ed = AForm.editor(AEditor);
    QPointer<QLabel> label(AForm.nameLabel(AEditor));
    if (!ed || !label)
        return;
    label->setText(kNinguno);
    auto check = ed->OnValidate;
    ed->OnValidate = [check, label](QVariant& value, QString& errorText, bool& error) {
        if (check)
            check(value, errorText, error);
        if (label && label->text().isEmpty())
            label->setText(kNinguno);
    };
}

void abrir(ReportLauncherForm& AForm)
{
    for (const QString& name : productEditors())
        keepNingunoBeside(AForm, name);
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getParamsEmpresa"), QStringLiteral("TInventar"));
        call->getDataSet(AForm.tbEmpresa());
    }
    SalesReportPanel::loadLists(AForm, false);
    // CargarDatosForma: the captions of the product classifications the company names.
    showClassifications(AForm, classNames(AForm.tbEmpresa(), 3));
}

const ReportSpec kAbcProductos{
    .formClass = QStringLiteral("TfrmSalesReportVabcProd"),
    .caption = QStringLiteral("A.B.C. de Productos"),
    .title = QStringLiteral(" A.B.C. de Productos"),
    .module = QStringLiteral("SALESREPORT"),
    .dataModule = SalesReportPanel::dataModule,
    .dates = {.fromLabel = QStringLiteral("Fecha &Inicial :"), .toLabel = QStringLiteral("Fecha &Final :")},
    .fields = panel(),
    .query = {.method = QStringLiteral("getInformeABCProd"),
              .serverClass = QStringLiteral("TInventar"),
              .fieldsTemplate = QStringLiteral("tbVtaCliFld")},
    // "Vista de Datos" needs no design.
    .print = {.code = QStringLiteral("SALESREPORTABCP"), .forData = false},
    .result = {.formClass = QStringLiteral("TfrmSalesReportDabcProd")},
    // The button's own click previews; printing is in its menu.
    .mainButton = MainButton::Preview,
    .printCaption = QStringLiteral("Imprimir"),
    .focus = QStringLiteral("edFechaIni"),
    .afterCreate = abrir,
    .afterLoad = [](ReportLauncherForm& AForm) { TdmSalesReport::generarParticipacionVenta(*AForm.tbInforme(), false); },
};

} // namespace abcprod

// The panel's second page holds the product filters.
class TfrmSalesReportVabcProd : public ReportLauncherForm {
public:
    explicit TfrmSalesReportVabcProd(QObject* AOwner = nullptr) : ReportLauncherForm(abcprod::kAbcProductos, AOwner)
    {
        InventoryReport::nameClassificationCaptions(*this);
        InventoryReport::moveToSheet(*this, QStringLiteral("tsDetalle"), QStringLiteral("Detalle de Productos "), abcprod::productEditors());
    }
};
QUORLA_REGISTER_FORM(TfrmSalesReportVabcProd);

namespace abcprod {

ReportColumn amountColumn(const char* AField, const char* ACaption, unsigned AFlags, bool ASortable = true)
{
    ReportColumn c = column(AField, ACaption, Money | AFlags);
    c.sortable = ASortable;
    c.filtering = false;   // amounts and shares offer no filter
    return c;
}

SpecList<ReportColumn> abcColumns()
{
    QList<ReportColumn> c;
    c << column("CodigoProd", "Código") << column("NombreProd", "Nombre")
      << amountColumn("CantidadInv", "Cantidad", 0, false) << amountColumn("SubTotal", nullptr, Sum, false)
      << amountColumn("TotalDes", "Descuento", Sum) << amountColumn("TotalIVA", "I.V.A.", Sum, false)
      << amountColumn("TotalCon", "Imp. Consumo", Sum, false) << amountColumn("TotalFac", "Total Producto", Sum)
      << amountColumn("Participa", "% Part", Sum) << amountColumn("PartAcum", "% Acum", 0)
      << column("NombreCiudad", "Ciudad") << column("CodigoGrp", "Grupo") << column("NombreGrp", "Nombre de Grupo");
    return SpecList<ReportColumn>(c);
}

const ReportGridSpec kAbcData{
    .formClass = QStringLiteral("TfrmSalesReportDAbcProd"),
    .caption = QStringLiteral("Ventas por Producto"),
    .columns = abcColumns(),
    .excelName = QStringLiteral("Listado_Productos"),
    .toolbarCaption = QStringLiteral("Informe Ventas"),
    .showFooter = true,
};
QUORLA_REGISTER_REPORT_GRID(kAbcData);

} // namespace abcprod
