#include "inventory/monthlysalesreport/frmMonthlySalesReportViewUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/reports/ReportParams.h"
#include "inventory/common/InventoryChecks.h"
#include "inventory/common/InventoryReportPanel.h"
#include "inventory/monthlysalesreport/dmMonthlySalesReportUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"

namespace {

using namespace InventoryReport;

ModuleData* monthlyData(QObject* AOwner)
{
    return new TdmMonthlySalesReport(AOwner);
}

SpecList<ReportField> panel()
{
    QList<ReportField> f;
    f << idLookup({.name = "edBodegaId", .label = "&Bodega :", .binding = "BuscarBodega",
                   .check = warehouseCheck(QStringLiteral("edBodegaId")), .tagField = "BodegaId",
                   .labelField = "NombreBod", .field = "BodegaId", .nameField = "NombreBod"});
    f << codeRange({.from = QStringLiteral("edGrupoIni"), .to = QStringLiteral("edGrupoFin"),
                    .fromLabel = QStringLiteral("Grupo I&nicial :"), .toLabel = QStringLiteral("Grupo &Final :"),
                    .fromField = QStringLiteral("GrupoIni"), .toField = QStringLiteral("GrupoFin"),
                    .fromNameField = QStringLiteral("NombreGrpI"), .toNameField = QStringLiteral("NombreGrpF")},
                   "BuscarGrupoProd", [](const QString& AName) { return productGroupNameCheck(AName); }, "NombreGrp");
    for (int n = 1; n <= 3; ++n)
        f << productClassRange(n);
    f << choice("cbAgrupa1", "&Agrupado por :",
                {{QString(), QStringLiteral("Sin Agrupar")}, {QStringLiteral("GrupoId"), QStringLiteral("Grupo de Artículos")}});
    f << check("cbBodega", "Mostrar Existencias por Bodega", "Bodega", true);
    return SpecList<ReportField>(f);
}

const ReportSpec kVentasMes{
    .formClass = QStringLiteral("TfrmMonthlySalesReportView"),
    .caption = QStringLiteral("Ventas por Mes"),
    .title = QStringLiteral(" Ventas por Mes"),
    .module = QStringLiteral("MONTHLYSALESREPORT"),
    .dataModule = monthlyData,
    .dates = {.shown = false},
    .fields = panel(),
    .constants = {{QStringLiteral("IndSaldo"), QStringLiteral("N")}},
    .query = {.method = QStringLiteral("getInformeExitVenxMes"),
              .serverClass = QStringLiteral("TInventar"),
              .sides = {{QStringLiteral("salidas"), QStringLiteral("tbsalidas")},
                        {QStringLiteral("entradas"), QStringLiteral("tbentradas")}}},
    .print = {.code = QStringLiteral("MONTHLYSALESREPORTPROD")},
    .result = {.formClass = QStringLiteral("TfrmMonthlySalesReportData"),
               .objects = {{QStringLiteral("Informe"), QStringLiteral("tbInforme")},
                           {QStringLiteral("Params"), QStringLiteral("tbParams")}}},
    .mainButton = MainButton::Preview,
    .focus = QStringLiteral("edBodegaId"),
};

} // namespace

TfrmMonthlySalesReportView::TfrmMonthlySalesReportView(QObject* AOwner) : ReportLauncherForm(kVentasMes, AOwner)
{
    nameClassificationCaptions(*this);
}

bool TfrmMonthlySalesReportView::groupedByGroup() const
{
    auto* box = qobject_cast<ImageComboBox*>(control(QStringLiteral("cbAgrupa1")));
    return box && box->ItemIndex() == 1;
}

void TfrmMonthlySalesReportView::afterCreate()
{
    {
        TTCPClientCall call(svrCont(), QStringLiteral("getParamsEmpresa"), QStringLiteral("TInventar"));
        call->getDataSet(tbEmpresa());
    }
    // CargarDatosForma: the classification captions, no price list.
    const QStringList names = classNames(tbEmpresa(), 3);
    for (int n = 1; n <= 3; ++n) {
        const QString s = QString::number(n);
        setClassificationCaptions(*this, QStringLiteral("ttCodigoClasI") + s, QStringLiteral("ttCodigoClasF") + s,
                                  QStringLiteral("edClasiIni") + s, QStringLiteral("edClasiFin") + s, names.at(n - 1));
    }
}

void TfrmMonthlySalesReportView::fillParams(TClientDataSet& AParams)
{
    const auto put = [&AParams](const char* AField, const QString& AValue) {
        AParams.FieldByName(QLatin1String(AField))->SetAsString(AValue);
    };
    if (!groupedByGroup()) {
        put("OrdGrup", QStringLiteral("N"));
        return;
    }
    put("Grupo1", QStringLiteral("GrupoId"));
    put("Condicion1", ReportParams::fieldRef(QStringLiteral("CodigoGrp")));
    put("TituloGrp1", ReportParams::groupTitle({QStringLiteral("CodigoGrp"), QStringLiteral("NombreGrp")}));
    put("OrdGrup", QStringLiteral("S"));
}

void TfrmMonthlySalesReportView::afterLoad()
{
    // Grouped by product group the rows go by group and name; otherwise as the server sends them.
    if (groupedByGroup() && tbInforme()->Active())
        tbInforme()->SetIndexFieldNames(QStringLiteral("CodigoGrp;NombreProd"));
}

QUORLA_REGISTER_FORM(TfrmMonthlySalesReportView);
