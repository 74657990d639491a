// "Medicamentos": the stock of medicines at a cut-off date by warehouses, product, group
// and family ranges and product state, as a summary, a detail by laboratory, a detail
// of the expiry dates in a range or a detail by purchase document; and its data view
// (TfrmStockReportDMed), whose columns follow the layout chosen.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "inventory/common/InventoryChecks.h"
#include "inventory/common/InventoryReportPanel.h"
#include "inventory/stockreport/StockReportFields.h"
#include "inventory/stockreport/dmStockReportUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/SmallEditors.h"

namespace {

namespace IR = InventoryReport;

const QStringList kMedPurchaseFilters{QStringLiteral("edTipoDocId"), QStringLiteral("edDocumento"),
                                      QStringLiteral("edDocFinal"), QStringLiteral("dbSoporte")};
const QStringList kMedExpiryRange{QStringLiteral("edFechaVenIni"), QStringLiteral("edFechaVenFin")};

CheckBox* medBox(const ReportLauncherForm& AForm, const char* AName)
{
    return qobject_cast<CheckBox*>(AForm.control(QLatin1String(AName)));
}

bool medChecked(const ReportLauncherForm& AForm, const char* AName)
{
    CheckBox* box = medBox(AForm, AName);
    return box && box->Checked();
}

void medEnable(ReportLauncherForm& AForm, const QStringList& AControls, bool AOn)
{
    for (const QString& name : AControls)
        if (QWidget* w = AForm.control(name))
            w->setEnabled(AOn);
}

CodeCheck medDocumentTypeCheck()
{
    CodeCheck c;
    c.objectName = QStringLiteral("edTipoDocId");
    c.cls = QStringLiteral("TContable");
    c.method = QStringLiteral("getTipoDocumento");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("TipoDocId")}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("El Tipo de Documento especificado no es válido")}};
    c.labelObject = QStringLiteral("lbTipoDocId");
    c.labelField = QStringLiteral("NombreTDoc");
    return c;
}

ReportField medDate(const char* AName, const char* ALabel, const char* AField, DatePreset APreset)
{
    return {.objectName = QLatin1String(AName), .kind = ReportFieldKind::Date, .label = QString::fromUtf8(ALabel),
            .field = QLatin1String(AField), .preset = APreset};
}

SpecList<ReportField> medPanel()
{
    QList<ReportField> f;
    f << StockReportFields::warehouseList();
    f << IR::check("ChkMosExis0", "No Mostrar artículos con Existencia 0", "IndSaldo")
      << IR::check("cbDetalle", "Detallado Laboratorio", "Detalle")
      << IR::check("cbMedVenc", "Vencimiento de Medicamentos", "IndFecVen")
      << IR::check("cbCompra", "Detallado por Compra", "IndCompra");
    f << StockReportFields::productRange();
    f << StockReportFields::groupRange();
    f << IR::codeRange({.from = QStringLiteral("edFamiliaIni"), .to = QStringLiteral("edFamiliaFin"),
                        .fromLabel = QStringLiteral("&Familia I&nicial :"), .toLabel = QStringLiteral("&Familia &Final :"),
                        .fromField = QStringLiteral("FamiliaIni"), .toField = QStringLiteral("FamiliaFin"),
                        .fromNameField = QStringLiteral("NombreFmlI"), .toNameField = QStringLiteral("NombreFmlF")},
                       "BuscarFamilia",
                       [](const QString& AName) {
                           return familyCheck(AName, QStringLiteral("La Familia especificado no es válido"));
                       },
                       "NombreFam");
    f << medDate("edFechaCorte", "Inventario a  :", "FechaCorte", DatePreset::Today)
      << medDate("edFechaVenIni", "Fecha Incial  :", "FechaIni", DatePreset::Today)
      << medDate("edFechaVenFin", "Fecha Fin   :", "FechaFin", DatePreset::Tomorrow);
    f << ReportField{.objectName = QStringLiteral("edTipoDocId"), .label = QStringLiteral("Tipo Doc. :"),
                     .lookup = QStringLiteral("BuscarTipoDoc"),
                     .lookupParams = {{QStringLiteral("Alcance"), constant("'FC'")}}};
    f << ReportField{.objectName = QStringLiteral("edDocumento"), .kind = ReportFieldKind::Number,
                     .label = QStringLiteral("&Documento :")}
      << ReportField{.objectName = QStringLiteral("edDocFinal"), .kind = ReportFieldKind::Number,
                     .label = QStringLiteral("Hasta el :")}
      << ReportField{.objectName = QStringLiteral("dbSoporte"), .kind = ReportFieldKind::Text,
                     .label = QStringLiteral("&Soporte :")};
    f << StockReportFields::productState();
    return SpecList<ReportField>(f);
}

// "Detallado Laboratorio" opens the two details; each detail shuts the other and brings
// its own filters (the expiry range, or the purchase document's).
void medDetalleChange(ReportLauncherForm& AForm)
{
    const bool on = medChecked(AForm, "cbDetalle");
    for (const char* name : {"cbMedVenc", "cbCompra"}) {
        CheckBox* box = medBox(AForm, name);
        if (!on)
            box->setChecked(false);
        box->setEnabled(on);
    }
}

void medDetailChange(ReportLauncherForm& AForm, const char* AThis, const char* AOther, const QStringList& AOwn,
                     const QStringList& AOthers)
{
    if (medChecked(AForm, AThis)) {
        medBox(AForm, AOther)->setChecked(false);
        medEnable(AForm, AOthers, false);
        medEnable(AForm, AOwn, true);
    } else {
        medEnable(AForm, AOwn, false);
    }
}

void medAfterCreate(ReportLauncherForm& AForm)
{
    StockReportFields::loadWarehouses(AForm);
    // The document type is kept as typed: its check names it and refuses an unknown one.
    CodeCheckEnv env;
    env.conn = &AForm.svrCont();
    env.dataset = [&AForm](const QString& AName) { return AForm.dataset(AName); };
    env.form = &AForm;
    bindCodeCheck(*AForm.editor(QStringLiteral("edTipoDocId")), medDocumentTypeCheck(), env);
    AForm.editor(QStringLiteral("cbDetalle"))->OnChange = [&AForm] { medDetalleChange(AForm); };
    AForm.editor(QStringLiteral("cbMedVenc"))->OnChange = [&AForm] {
        medDetailChange(AForm, "cbMedVenc", "cbCompra", kMedExpiryRange, kMedPurchaseFilters);
    };
    AForm.editor(QStringLiteral("cbCompra"))->OnChange = [&AForm] {
        medDetailChange(AForm, "cbCompra", "cbMedVenc", kMedPurchaseFilters, kMedExpiryRange);
    };
    medDetalleChange(AForm);
    medEnable(AForm, kMedExpiryRange, false);
    medEnable(AForm, kMedPurchaseFilters, false);
}

void medFillParams(ReportLauncherForm& AForm, TClientDataSet& AParams)
{
    const auto value = [&AForm](const char* AName) { return AForm.editor(QLatin1String(AName))->editValue(); };
    const QString tipo = AForm.editor(QStringLiteral("edTipoDocId"))->displayValue().toString();
    if (!tipo.isEmpty())
        AParams.FieldByName(QStringLiteral("TipoDocId"))->SetAsString(tipo);
    for (const char* name : {"edDocumento", "edDocFinal"}) {
        const qint64 number = value(name).toLongLong();
        if (number > 0)
            AParams.FieldByName(QLatin1String(name + 2))->SetAsInteger(int(number));
    }
    const QString soporte = value("dbSoporte").toString();
    if (!soporte.isEmpty())
        AParams.FieldByName(QStringLiteral("Soporte"))->SetAsString(soporte);
    StockReportFields::putProductState(AForm, AParams);
}

const ReportSpec kMedicamentos{
    .formClass = QStringLiteral("TfrmStockReportVMed"),
    .caption = QStringLiteral("Medicamentos"),
    .title = QStringLiteral("Medicamentos "),
    .module = QStringLiteral("STOCKREPORT"),
    .program = ReportProgram::Suffix,
    .programSuffix = QStringLiteral("MED"),
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmStockReport(AOwner); },
    .dates = {.shown = false},
    .fields = medPanel(),
    .constants = {{QStringLiteral("OrdGrup"), QStringLiteral("N")}, {QStringLiteral("Bodega"), QStringLiteral("N")}},
    .query = {.method = QStringLiteral("getInformeMedicamentos"), .serverClass = QStringLiteral("TInventar")},
    .print = {.code = QStringLiteral("STOCKREPORTMED")},
    .result = {.formClass = QStringLiteral("TfrmStockReportDMed"),
               .objects = {{QStringLiteral("Informe"), QStringLiteral("tbInforme")},
                           {QStringLiteral("Params"), QStringLiteral("tbParams")}}},
    .mainButton = MainButton::Preview,
    .focus = QStringLiteral("edBodega"),
    .afterCreate = medAfterCreate,
    .fillParams = medFillParams,
    .afterLoad =
        [](ReportLauncherForm& AForm) {
            if (!AForm.tbInforme()->Active())
                return;
            AForm.tbInforme()->SetIndexFieldNames(medChecked(AForm, "cbCompra")    ? QStringLiteral("FechaDoc;TipoDocId;Documento;ItemId")
                                                  : medChecked(AForm, "cbMedVenc") ? QStringLiteral("CodigoBod;NombreProd;LoteNro")
                                                                                   : QStringLiteral("NombreProd"));
        },
    // The laboratory detail prints with its own design, or with that of the detail chosen in it.
    .printCode =
        [](ReportLauncherForm& AForm) {
            if (!medChecked(AForm, "cbDetalle"))
                return QStringLiteral("STOCKREPORTMED");
            if (medChecked(AForm, "cbMedVenc"))
                return QStringLiteral("STOCKREPORTMVL");
            if (medChecked(AForm, "cbCompra"))
                return QStringLiteral("STOCKREPORTFCT");
            return QStringLiteral("STOCKREPORTMLT");
        },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kMedicamentos);

// The columns of the data view and when each is shown: always, with the purchase detail
// (IndCompra), with the laboratory detail (Detalle), with the detail or per warehouse.
enum class MedShown { Always, Compra, Detalle, Bodega };

struct MedColumn {
    ReportColumn column;
    MedShown shown;
};

QList<MedColumn> medColumns()
{
    using S = MedShown;
    ReportColumn cantidad = IR::column("Cantidad", nullptr, IR::Money | IR::Sum);
    cantidad.sortable = false;
    // The lot, its expiry and the quantity offer no filter.
    ReportColumn lote = IR::column("LoteNro", "Detalle");
    ReportColumn vencimiento = IR::column("Vencimiento", nullptr, IR::DayDate);
    for (ReportColumn* c : {&cantidad, &lote, &vencimiento})
        c->filtering = false;
    return {{IR::column("TipoDocId", "Tipo Compra"), S::Compra},
            {IR::column("Documento", "Compra"), S::Compra},
            {IR::column("FechaDoc", "Fecha Compra"), S::Compra},
            {IR::column("NombreProv", "Proveedor"), S::Compra},
            {IR::column("CodigoBod", "Bodega"), S::Bodega},
            {IR::column("CodigoProd", "Producto"), S::Always},
            {IR::column("CodigoCUM", "Código CUM"), S::Always},
            {IR::column("NombreProd", "Nombre del Producto"), S::Always},
            {IR::column("Principio", "Principio Activo"), S::Detalle},
            {IR::column("NombreFrmProd", "Forma Farmaceutica"), S::Detalle},
            {lote, S::Detalle},
            {vencimiento, S::Detalle},
            {cantidad, S::Always},
            {IR::column("CostoProm", nullptr, IR::Money), S::Always},
            {IR::column("ValorTotal", nullptr, IR::Money), S::Always},
            {IR::column("Concentra", "Concentracion"), S::Detalle},
            {IR::column("UnidadInv", "UM"), S::Always},
            {IR::column("CodigoGrp", "Grupo"), S::Always},
            {IR::column("NombreGrp", "Nombre Grupo"), S::Always},
            {IR::column("CodigoFam", "Familia"), S::Always},
            {IR::column("NombreFam", "Nombre Familia"), S::Always},
            {IR::column("NombreTercLab", "Laboratorio"), S::Detalle},
            {IR::column("InvimaComp", "Invima"), S::Detalle}};
}

SpecList<ReportColumn> medGridColumns()
{
    QList<ReportColumn> out;
    for (const MedColumn& c : medColumns())
        out << c.column;
    return SpecList<ReportColumn>(out);
}

void medViewAfterCreate(ReportResultGridForm& AView)
{
    using StockReportFields::param;
    const bool compra = param(AView, "IndCompra") == QLatin1String("S");
    const bool detalle = param(AView, "Detalle") == QLatin1String("S");
    const bool bodega = detalle || param(AView, "Bodega") == QLatin1String("S");
    for (const MedColumn& c : medColumns()) {
        const bool on = c.shown == MedShown::Always || (c.shown == MedShown::Compra && compra) ||
                        (c.shown == MedShown::Detalle && detalle) || (c.shown == MedShown::Bodega && bodega);
        StockReportFields::show(AView, c.column.objectName.toLatin1().constData(), on);
    }
}

const ReportGridSpec kMedicamentosData{
    .formClass = QStringLiteral("TfrmStockReportDMed"),
    .caption = QStringLiteral("Informe de Medicamentos"),
    .columns = medGridColumns(),
    .excelName = QStringLiteral("Informe_Medicamentos"),
    .toolbarCaption = QStringLiteral("Informe Ventas"),
    .showFooter = true,
    .afterCreate = medViewAfterCreate,
};
QUORLA_REGISTER_REPORT_GRID(kMedicamentosData);

} // namespace
