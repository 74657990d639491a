#include "inventory/stockreport/frmStockReportViewUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "inventory/common/InventoryChecks.h"
#include "inventory/stockreport/dmStockReportUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/SmallEditors.h"

#include <QLabel>

namespace {

const QString kCaption = QStringLiteral("Existencias de Inventario");

ModuleData* stockData(QObject* AOwner)
{
    return new TdmStockReport(AOwner);
}

ReportField check(const char* AName, const char* ACaption, const char* AField)
{
    return {.objectName = QLatin1String(AName), .kind = ReportFieldKind::Check, .label = QString::fromUtf8(ACaption),
            .field = QLatin1String(AField)};
}

ReportField choice(const char* AName, const char* ALabel, StringPairs AItems = {}, QVariant AInitial = {})
{
    return {.objectName = QLatin1String(AName), .kind = ReportFieldKind::Choice, .label = QString::fromUtf8(ALabel),
            .items = std::move(AItems), .initial = std::move(AInitial)};
}

// A code range: the from editor sends its code as typed, the to editor the end of the
// range; each sends the name shown beside it where the record has a field for it.
struct RangeSide {
    QString name;
    QString label;
    QString codeField;
    QString nameField;
    QString nameLabel;
};

ReportField rangeFrom(const RangeSide& ASide, const char* ALookup, CodeCheck ACheck, CallParams ALookupParams = {},
                      int AFixedTag = 0)
{
    ACheck.labelObject = ASide.nameLabel;
    return {.objectName = ASide.name, .label = ASide.label, .lookup = QLatin1String(ALookup),
            .lookupParams = std::move(ALookupParams), .check = std::move(ACheck), .codeField = ASide.codeField,
            .nameField = ASide.nameField, .labelName = ASide.nameLabel, .fixedTag = AFixedTag};
}

ReportField rangeTo(const RangeSide& ASide, const QString& AFrom, const char* ALookup, CodeCheck ACheck,
                    CallParams ALookupParams = {}, int AFixedTag = 0)
{
    ReportField f = rangeFrom(ASide, ALookup, std::move(ACheck), std::move(ALookupParams), AFixedTag);
    f.field = ASide.codeField;
    f.codeField.clear();
    f.rangeFrom = AFrom;
    return f;
}

CodeCheck named(CodeCheck ACheck, const char* ANameField)
{
    ACheck.labelField = QLatin1String(ANameField);
    return ACheck;
}

// The two editors of classification n (1 to 3): Tag n is the classification they look up.
std::pair<ReportField, ReportField> classificationRange(int n)
{
    const QString s = QString::number(n);
    const RangeSide from{QStringLiteral("edClasiIni") + s, QStringLiteral("Clasificación %1 Inicial :").arg(n),
                         QStringLiteral("CodClaIni") + s, QString(), QStringLiteral("lbCodigoClasI") + s};
    const RangeSide to{QStringLiteral("edClasiFin") + s, QStringLiteral("Clasificación %1 Final :").arg(n),
                       QStringLiteral("CodClaFin") + s, QString(), QStringLiteral("lbCodigoClasF") + s};
    const CallParams lookup{{QStringLiteral("CodClasif"), constant(s)}};
    return {rangeFrom(from, "BuscarCodClasif", named(classificationCheck(from.name), "NombreClas"), lookup, n),
            rangeTo(to, from.name, "BuscarCodClasif", named(classificationCheck(to.name), "NombreClas"), lookup, n)};
}

SpecList<ReportField> panel()
{
    QList<ReportField> f;
    f << ReportField{.objectName = QStringLiteral("edBodega"), .kind = ReportFieldKind::CheckList,
                     .label = QStringLiteral("&Bodega(s) :"), .field = QStringLiteral("Bodegas"),
                     .listValue = ListValue::Tags, .namesField = QStringLiteral("NomBodegas"),
                     .emptyText = QStringLiteral("Todas las Bodegas")};
    f << ReportField{.objectName = QStringLiteral("edFechaCorte"), .kind = ReportFieldKind::Date,
                     .label = QStringLiteral("Inventario a  :"), .field = QStringLiteral("FechaCorte"),
                     .preset = DatePreset::Today};
    const RangeSide prodIni{"edProdIni", "Producto Inicial :", "ProdIni", "NomProdIni", "lbProdIni"};
    const RangeSide prodFin{"edProdFin", "Producto Final :", "ProdFin", "NomProdFin", "lbProdFin"};
    const auto product = [](const QString& name) {
        return named(catalogProductCheck(name, InventoryTexts::ProductoNoValidoInforme), "NombreProd");
    };
    f << rangeFrom(prodIni, "BuscarProducto", product(prodIni.name));
    f << rangeTo(prodFin, prodIni.name, "BuscarProducto", product(prodFin.name));
    const RangeSide grpIni{"edGrupoIni", "Grupo I&nicial :", "GrupoIni", "NombreGrpI", "lbGrupoIni"};
    const RangeSide grpFin{"edGrupoFin", "Grupo &Final :", "GrupoFin", "NombreGrpF", "lbGrupoFin"};
    f << rangeFrom(grpIni, "BuscarGrupoProd", named(productGroupNameCheck(grpIni.name), "NombreGrp"));
    f << rangeTo(grpFin, grpIni.name, "BuscarGrupoProd", named(productGroupNameCheck(grpFin.name), "NombreGrp"));
    for (int n = 1; n <= 3; ++n) {
        auto [from, to] = classificationRange(n);
        f << from << to;
    }
    f << choice("cbAgrupa1", "&Agrupado por :");
    f << choice("cbAgrupa2", "&Agrupado por :");
    f << choice("cbValor", "Valorizar a :",
                {{QStringLiteral("NO"), QStringLiteral("No mostrar Valor")},
                 {QStringLiteral("CP"), QStringLiteral("A Costo Promedio")},
                 {QStringLiteral("VT"), QStringLiteral("Precio de Venta")}},
                QStringLiteral("NO"));
    f << choice("dbPrecioId", "Precios Lista :");
    f << check("cbResumen", "Resumido", "Resumido");
    f << check("cbBodega", "Mostrar Existencias por Bodega", "Bodega");
    f << check("cbDetalle", "Detallado (Talla / Color / Lote)", "Detalle");
    f << ReportField{.objectName = QStringLiteral("edDetalle"), .kind = ReportFieldKind::Text,
                     .label = QStringLiteral("Talla / Color / Lote :"), .field = QStringLiteral("LoteNro"),
                     .upperCase = false};
    f << check("ChkMosExis0", "Mostrar productos sin Existencia", "IndSaldo");
    f << check("cbMostrarInact", "Mostrar Productos Inactivos", "MostrarInact");
    return SpecList<ReportField>(f);
}

const ReportSpec kExistencias{
    .formClass = QStringLiteral("TfrmStockReportView"),
    .caption = kCaption,
    .title = QStringLiteral(" Existencias de Inventario "),
    .module = QStringLiteral("STOCKREPORT"),
    .dataModule = stockData,
    .dates = {.shown = false},
    .fields = panel(),
    .query = {.method = QStringLiteral("getInformeExistencias"), .serverClass = QStringLiteral("TInventar")},
    .print = {.code = QStringLiteral("STOCKREPORTPROD")},
    .result = {.formClass = QStringLiteral("TfrmStockReportData"),
               .objects = {{QStringLiteral("Informe"), QStringLiteral("tbInforme")},
                           {QStringLiteral("Params"), QStringLiteral("tbParams")},
                           {QStringLiteral("Empresa"), QStringLiteral("tbEmpresaCl")}}},
    .mainButton = MainButton::Preview,
    .focus = QStringLiteral("edBodega"),
};

// The caption label the panel made in front of an editor.
QLabel* captionOf(const ReportLauncherForm& AForm, const QString& AEditor)
{
    return AForm.findChild<QLabel*>(QStringLiteral("lb") + AEditor.mid(2) + QStringLiteral("Cap"));
}

void rename(QLabel* ALabel, const QString& AName)
{
    if (ALabel)
        ALabel->setObjectName(AName);
}

} // namespace

TfrmStockReportView::TfrmStockReportView(QObject* AOwner) : ReportLauncherForm(kExistencias, AOwner)
{
    // The captions of the classification ranges and of the second grouping keep the
    // names the rest of the system knows them by.
    for (int n = 1; n <= 3; ++n) {
        const QString s = QString::number(n);
        rename(captionOf(*this, QStringLiteral("edClasiIni") + s), QStringLiteral("ttCodigoClasI") + s);
        rename(captionOf(*this, QStringLiteral("edClasiFin") + s), QStringLiteral("ttCodigoClasF") + s);
    }
    rename(captionOf(*this, QStringLiteral("cbAgrupa2")), QStringLiteral("lbAgrupa2"));
}

ImageComboBox* TfrmStockReportView::cbAgrupa1() const
{
    return qobject_cast<ImageComboBox*>(control(QStringLiteral("cbAgrupa1")));
}

ImageComboBox* TfrmStockReportView::cbAgrupa2() const
{
    return qobject_cast<ImageComboBox*>(control(QStringLiteral("cbAgrupa2")));
}

ImageComboBox* TfrmStockReportView::cbValor() const
{
    return qobject_cast<ImageComboBox*>(control(QStringLiteral("cbValor")));
}

ImageComboBox* TfrmStockReportView::dbPrecioId() const
{
    return qobject_cast<ImageComboBox*>(control(QStringLiteral("dbPrecioId")));
}

CheckBox* TfrmStockReportView::cbResumen() const
{
    return qobject_cast<CheckBox*>(control(QStringLiteral("cbResumen")));
}

CheckBox* TfrmStockReportView::cbDetalle() const
{
    return qobject_cast<CheckBox*>(control(QStringLiteral("cbDetalle")));
}

QString TfrmStockReportView::className(int ANumber) const
{
    TClientDataSet* cl = dataset(QStringLiteral("tbEmpresaCl"));
    TField* f = cl && cl->Active() ? cl->FindField(QStringLiteral("CodClasif") + QString::number(ANumber)) : nullptr;
    return f ? f->AsString().trimmed() : QString();
}

// ---------------------------------------------------------------- creation

void TfrmStockReportView::afterCreate()
{
    // The detail editor waits for its check box.
    editor(QStringLiteral("edDetalle"))->widget()->setEnabled(false);
    if (TdmBase* dm = dmData())
        FAutCostoProm = dm->getPermiso(QStringLiteral("PRODUCTCATALOG.BPL"), QStringLiteral("CST"));
    {
        TTCPClientCall call(svrCont(), QStringLiteral("getParamsEmpresa"), QStringLiteral("TInventar"));
        call->getDataSet(dataset(QStringLiteral("tbEmpresaCl")));
    }
    CargarAgrupadoPorClasif();
    {
        TTCPClientCall call(svrCont(), QStringLiteral("getListasPreciosViventes"), QStringLiteral("TInventar"));
        call->getDataSet(tbTrabajo());
    }
    fillItems(QStringLiteral("dbPrecioId"), *tbTrabajo(),
              {.dataset = QStringLiteral("tbTrabajo"), .descFields = {QStringLiteral("NombreLst")},
               .valueField = QStringLiteral("PrecioId")});
    {
        TTCPClientCall call(svrCont(), QStringLiteral("getBodegasTipoDocs"), QStringLiteral("TInventar"));
        // The warehouses only: never the price lists read just before into the same table.
        takeReplyTable(call.client(), tbTrabajo(), nullptr, QStringLiteral("Bodegas"));
    }
    // CargarBodegas: "code - name", the warehouse's id as the item's tag, its code in the box.
    fillItems(QStringLiteral("edBodega"), *tbTrabajo(),
              {.dataset = QStringLiteral("tbTrabajo"),
               .descFields = {QStringLiteral("CodigoBod"), QStringLiteral("NombreBod")},
               .valueField = QStringLiteral("CodigoBod"), .tagField = QStringLiteral("BodegaId"),
               .shortField = QStringLiteral("CodigoBod")});
    CargarDatosForma();

    editor(QStringLiteral("cbAgrupa1"))->OnChange = [this] { cbAgrupa1PropertiesChange(); };
    editor(QStringLiteral("cbAgrupa2"))->OnChange = [this] { cbAgrupa1PropertiesChange(); };
    editor(QStringLiteral("cbDetalle"))->OnChange = [this] { cbDetallePropertiesChange(); };
    editor(QStringLiteral("cbValor"))->OnChange = [this] { cbValorPropertiesChange(); };
    cbAgrupa1PropertiesChange();
}

void TfrmStockReportView::CargarAgrupadoPorClasif()
{
    QStringList names;
    for (int n = 1; n <= 5; ++n)
        names << className(n);
    for (ImageComboBox* box : {cbAgrupa1(), cbAgrupa2()}) {
        box->Items().Clear();
        for (const ReportParams::GroupingChoice& c : ReportParams::classificationGroupings(names))
            box->Items().Add(c.description, c.value);
        box->setItemIndex(0);
    }
}

void TfrmStockReportView::CargarDatosForma()
{
    for (int n = 1; n <= 3; ++n) {
        const QString s = QString::number(n);
        const ReportParams::ClassificationCaptions captions = ReportParams::classificationCaptions(className(n));
        const QString names[2][3] = {{QStringLiteral("ttCodigoClasI"), QStringLiteral("edClasiIni"), QStringLiteral("lbCodigoClasI")},
                                     {QStringLiteral("ttCodigoClasF"), QStringLiteral("edClasiFin"), QStringLiteral("lbCodigoClasF")}};
        for (int side = 0; side < 2; ++side) {
            if (auto* caption = findChild<QLabel*>(names[side][0] + s)) {
                caption->setText(side == 0 ? captions.from : captions.to);
                caption->setVisible(captions.shown);
            }
            control(names[side][1] + s)->setVisible(captions.shown);
            if (QLabel* name = nameLabel(names[side][1] + s))
                name->setVisible(captions.shown);
        }
    }
    cbValorPropertiesChange();
}

// ---------------------------------------------------------------- panel reactions

void TfrmStockReportView::cbAgrupa1PropertiesChange()
{
    const bool grouped = cbAgrupa1()->ItemIndex() > 0;
    cbResumen()->setVisible(grouped);
    cbAgrupa2()->setEnabled(grouped);
    if (auto* caption = findChild<QLabel*>(QStringLiteral("lbAgrupa2")))
        caption->setEnabled(grouped);
    if (grouped)
        cbResumen()->setText(QStringLiteral("Resumido por ") + cbAgrupa1()->currentText());
}

bool TfrmStockReportView::resumido() const
{
    return cbAgrupa1()->ItemIndex() > 0 && cbResumen()->Checked();
}

void TfrmStockReportView::cbDetallePropertiesChange()
{
    control(QStringLiteral("edDetalle"))->setEnabled(cbDetalle()->Checked());
}

void TfrmStockReportView::cbValorPropertiesChange()
{
    dbPrecioId()->setEnabled(cbValor()->editValue().toString() == QLatin1String("VT"));
}

// ---------------------------------------------------------------- the run

void TfrmStockReportView::fillParams(TClientDataSet& AParams)
{
    const auto put = [&AParams](const char* field, const QString& value) {
        AParams.FieldByName(QLatin1String(field))->SetAsString(value);
    };
    put("AgrupadoPor", cbAgrupa1()->currentText());
    // The second level is off with the first: its choice stays for later, but the report is
    // not told of a grouping it does not get.
    put("AgrupadoDos", cbAgrupa2()->isEnabled() ? cbAgrupa2()->currentText() : cbAgrupa2()->itemText(0));
    put("ValorizarA", cbValor()->currentText());
    put("OrdGrup", QStringLiteral("N"));
    put("Resumido", resumido() ? QStringLiteral("S") : QStringLiteral("N"));
    // The grouping levels: the product group names its condition and title; a
    // classification only its column (the designs read the rest from the rows).
    const auto level = [&](ImageComboBox* box, const char* grupo, const char* condicion, const char* titulo) {
        const int index = box->ItemIndex();
        if (index <= 0)
            return false;
        put(grupo, box->editValue().toString());
        if (index == 1) {
            put(condicion, ReportParams::fieldRef(QStringLiteral("CodigoGrp")));
            put(titulo, ReportParams::groupTitle({QStringLiteral("CodigoGrp"), QStringLiteral("NombreGrp")}));
        }
        return true;
    };
    if (level(cbAgrupa1(), "Grupo1", "Condicion1", "TituloGrp1"))
        put("OrdGrup", QStringLiteral("S"));
    if (cbAgrupa2()->isEnabled())
        level(cbAgrupa2(), "Grupo2", "Condicion2", "TituloGrp2");
    const bool byList = cbValor()->editValue().toString() == QLatin1String("VT") && dbPrecioId()->ItemIndex() >= 0;
    AParams.FieldByName(QStringLiteral("PrecioId"))->SetAsInteger(byList ? dbPrecioId()->editValue().toInt() : 0);
}

void TfrmStockReportView::afterLoad()
{
    TClientDataSet* rows = tbInforme();
    if (!rows->Active())
        return;
    // Without the cost right the rows lose their costs here, so neither the printed
    // report nor the data view shows them; each row posted again values itself at 0.
    if (!FAutCostoProm && rows->FindField(QStringLiteral("CostoProm"))) {
        TField* cost = rows->FieldByName(QStringLiteral("CostoProm"));
        for (rows->First(); !rows->Eof(); rows->Next()) {
            rows->Edit();
            cost->SetAsCurrency(Currency());
            rows->Post();
        }
    }
    rows->SetIndexFieldNames(sortOrder(cbAgrupa1()->ItemIndex(), resumido(), cbDetalle()->Checked()));
}

QString TfrmStockReportView::sortOrder(int AGrouping, bool ASummary, bool ADetail)
{
    QString order = AGrouping <= 0 ? QStringLiteral("CodigoProd")
                    : ASummary     ? QStringLiteral("NombreProd;NombreProd2")
                                   : QStringLiteral("CodigoGrp;NombreProd");
    if (ADetail)
        order += QStringLiteral(";LoteNro");
    return order;
}

QString TfrmStockReportView::printCode()
{
    if (resumido())
        return QStringLiteral("STOCKREPORTRESM");
    const QString valor = cbValor()->editValue().toString();
    if (valor == QLatin1String("CP"))
        return QStringLiteral("STOCKREPORTCOS");
    if (valor == QLatin1String("VT"))
        return QStringLiteral("STOCKREPORTPVEN");
    return QStringLiteral("STOCKREPORTPROD");
}

QUORLA_REGISTER_FORM(TfrmStockReportView);
