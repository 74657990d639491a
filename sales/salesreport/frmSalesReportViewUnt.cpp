#include "sales/salesreport/frmSalesReportViewUnt.h"

#include "accounting/common/CostCentreCheck.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "inventory/common/InventoryChecks.h"
#include "inventory/common/InventoryReportPanel.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/SmallEditors.h"
#include "sales/salesreport/SalesReportPanel.h"
#include "sales/salesreport/dmSalesReportUnt.h"

#include <QGridLayout>
#include <QLabel>

#include <utility>

namespace {

using namespace SalesReport;

const QString kHorasCaption = QStringLiteral("Informe de Ventas x Horas");
const QStringList kInvoiceChain{QStringLiteral("cbAgrupa1"), QStringLiteral("cbAgrupa2")};
const QStringList kProductChain{QStringLiteral("cbAgrupaP1"), QStringLiteral("cbAgrupaP2"), QStringLiteral("cbAgrupaP3")};

// The editors of the " Otros Filtros " tab.
QStringList otherFilters()
{
    QStringList out;
    for (int n = 1; n <= 4; ++n)
        out << QStringLiteral("edClasiTerIni%1").arg(n) << QStringLiteral("edClasiTerFin%1").arg(n);
    out << QStringLiteral("edProdIni") << QStringLiteral("edProdFin") << QStringLiteral("edGrupoIni")
        << QStringLiteral("edGrupoFin");
    return out;
}

ModuleData* salesData(QObject* AOwner)
{
    return new TdmSalesReport(AOwner);
}

// A look-up whose row found gives the editor's Tag (an id) and the name beside it; the
// record takes the Tag and the name.
ReportField lookup(const char* AName, const char* ALabel, const char* ABinding, CallParams AParams, CodeCheck ACheck,
                   const char* ATagField, const char* ANameField, const char* AField, const char* ANamesField,
                   const char* ANameLabel)
{
    ACheck.tagField = QLatin1String(ATagField);
    ACheck.labelField = QLatin1String(ANameField);
    return {.objectName = QLatin1String(AName), .label = QString::fromUtf8(ALabel), .field = QLatin1String(AField),
            .lookup = QLatin1String(ABinding), .lookupParams = std::move(AParams), .check = std::move(ACheck),
            .nameField = QLatin1String(ANamesField), .labelName = QLatin1String(ANameLabel)};
}

CallParams terceroType(const char* AType)
{
    return {{QStringLiteral("TipoTerc"), constant(AType)}};
}

CodeCheck userCheck(const QString& AName)
{
    CodeCheck c{.objectName = AName, .cls = QStringLiteral("TConsole"), .method = QStringLiteral("getUsuarioXCod")};
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoUsr")}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("El código de usuario especificado no es válido")}};
    return c;
}

CodeCheck paymentFormCheck(const QString& AName)
{
    CodeCheck c{.objectName = AName, .cls = QStringLiteral("TInventar"), .method = QStringLiteral("getFormaPagoXCod")};
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoPago")}};
    c.refusals = {{.kind = CodeRefusal::NoRow,
                   .message = QStringLiteral("La forma de pago especificada no es una forma de pago válida")}};
    return c;
}

// One side of a code range: the start sends its code as typed, the end the range's end.
ReportField rangeSide(const QString& AName, const QString& ALabel, const QString& AField, const QString& ANameLabel,
                      const char* ABinding, CodeCheck ACheck, const char* ALabelField, const QString& AFrom,
                      CallParams AParams = {}, int AFixedTag = 0)
{
    ACheck.labelObject = ANameLabel;
    ACheck.labelField = QLatin1String(ALabelField);
    ReportField f{.objectName = AName, .label = ALabel, .lookup = QLatin1String(ABinding),
                  .lookupParams = std::move(AParams), .check = std::move(ACheck), .labelName = ANameLabel,
                  .fixedTag = AFixedTag};
    if (AFrom.isEmpty()) {
        f.codeField = AField;
    } else {
        f.field = AField;
        f.rangeFrom = AFrom;
    }
    // A classification's Tag is its number, never an id.
    if (AFixedTag > 0)
        f.check->tagField.clear();
    return f;
}

ReportField choice(const char* AName, const char* ALabel, StringPairs AItems = {}, QVariant AInitial = {})
{
    return {.objectName = QLatin1String(AName), .kind = ReportFieldKind::Choice, .label = QString::fromUtf8(ALabel),
            .items = std::move(AItems), .initial = std::move(AInitial)};
}

SpecList<ReportField> panel()
{
    QList<ReportField> f;
    f << lookup("dbFormaPagId", "&Forma Pago :", "BuscarFormaPago", {{QStringLiteral("Alcance"), constant("")}},
                paymentFormCheck(QStringLiteral("dbFormaPagId")), "FormaPagId", "", "FormaPagId", "", "lbFormaPagId");
    f << ReportField{.objectName = QStringLiteral("edPrefijos"), .kind = ReportFieldKind::CheckList,
                     .label = QStringLiteral("&Prefjo :"), .field = QStringLiteral("Prefijos"),
                     .listValue = ListValue::Tags, .namesField = QStringLiteral("NomPrefijos"),
                     .emptyText = QStringLiteral("Todos los Prefijos")};
    f << ReportField{.objectName = QStringLiteral("cbTipoDoc"), .kind = ReportFieldKind::CheckList,
                     .label = QStringLiteral("&Tipo Factura :"), .field = QStringLiteral("TiposDoc"),
                     .shape = CodeListShape::Quoted, .namesField = QStringLiteral("NomTiposDoc"),
                     .emptyText = QStringLiteral("Todos los Tipos de Factura")};
    f << ReportField{.objectName = QStringLiteral("edBodega"), .kind = ReportFieldKind::CheckList,
                     .label = QStringLiteral("&Bodega(s) :"), .field = QStringLiteral("Bodegas"),
                     .listValue = ListValue::Tags, .namesField = QStringLiteral("NomBodegas"),
                     .emptyText = QStringLiteral("Todas las Bodegas")};
    f << choice("cbInforme", "&Informe :",
                {{QStringLiteral("1"), QStringLiteral("Detalle de Facturas")},
                 {QStringLiteral("2"), QStringLiteral("Detalle de productos")}},
                QStringLiteral("1"));
    f << ReportField{.objectName = QStringLiteral("cbResumido"), .kind = ReportFieldKind::Check,
                     .label = QStringLiteral("Generar Informe Resumido"), .field = QStringLiteral("Resumido")};
    f << choice("cbAgrupa1", "&Agrupado por :") << choice("cbAgrupa2", "Y Por :");
    f << choice("cbAgrupaP1", "&Agrupado por :") << choice("cbAgrupaP2", "Y Por :") << choice("cbAgrupaP3", "Y Por :");
    f << lookup("edTerceroId", "&Cliente :", "BuscarTercero", terceroType(""), thirdPartyCheck(QStringLiteral("edTerceroId")),
                "TerceroId", "NombreTerc", "TerceroId", "NomTercero", "lbTerceroId");
    f << lookup("edAgenteId", "&Vendedor :", "BuscarTercero", terceroType("V"), thirdPartyCheck(QStringLiteral("edAgenteId")),
                "TerceroId", "NombreTerc", "AgenteId", "NomAgente", "lbVendedoId");
    f << lookup("edCreadoPor", "Facturador :", "BuscarUsuario", {}, userCheck(QStringLiteral("edCreadoPor")), "UsuarioId",
                "NombreUsr", "CreadorId", "NomCreador", "lbFacturadorId");
    f << lookup("edTransporteId", "&Transportador :", "BuscarTercero", terceroType("T"),
                thirdPartyCheck(QStringLiteral("edTransporteId")), "TerceroId", "NombreTerc", "TransporteId",
                "nomTransporte", "lbTransporteId");
    f << lookup("edCiudadId", "&Ciudad :", "BuscarCiudad", {},
                cityCheck(QStringLiteral("edCiudadId"), QStringLiteral("La Ciudad especificada no es una ciudad válida")),
                "CiudadId", "NombreCiudad", "CiudadId", "NomCiudad", "lbCiudadId");
    ReportField proyecto = lookup(
        "edProyectoId", "Cen&tro Costo :", "BuscarProyecto", {},
        costCentreCheck(QStringLiteral("edProyectoId"), QString(),
                        {.notAuxiliary = QStringLiteral("Solo se permite movimientos con proyectos Auxiliares.El proyecto "
                                                        "especificado no permite captura de registros")}),
        "ProyectoId", "NombreProy", "ProyectoId", "NombreProy", "lbProyectoId");
    proyecto.codeField = QStringLiteral("CodigoProy");
    f << proyecto;

    // " Otros Filtros ": the company's third party classifications, products and groups.
    for (int n = 1; n <= 4; ++n) {
        const QString s = QString::number(n);
        const QString from = QStringLiteral("edClasiTerIni") + s;
        const CallParams number{{QStringLiteral("CodClasif"), constant(QString::number(10 + n))}};
        f << rangeSide(from, QStringLiteral("Cod. Clas. :"), QStringLiteral("CodClaTerIni") + s,
                       QStringLiteral("lbCodigoTerClasI") + s, "BuscarCodClasif", classificationCheck(from), "NombreClas",
                       QString(), number, 10 + n);
        f << rangeSide(QStringLiteral("edClasiTerFin") + s, QStringLiteral("Cod. Clas. :"),
                       QStringLiteral("CodClaTerFin") + s, QStringLiteral("lbCodigoTerClasF") + s, "BuscarCodClasif",
                       classificationCheck(QStringLiteral("edClasiTerFin") + s), "NombreClas", from, number, 10 + n);
    }
    const auto product = [](const char* AName) {
        return catalogProductCheck(QLatin1String(AName), InventoryTexts::ProductoNoValidoInforme);
    };
    f << rangeSide(QStringLiteral("edProdIni"), QStringLiteral("Producto Inicial :"), QStringLiteral("CodigoProdIni"),
                   QStringLiteral("lbProdIni"), "BuscarProducto", product("edProdIni"), "NombreProd", QString());
    f << rangeSide(QStringLiteral("edProdFin"), QStringLiteral("Producto Final :"), QStringLiteral("CodigoProdFin"),
                   QStringLiteral("lbProdFin"), "BuscarProducto", product("edProdFin"), "NombreProd",
                   QStringLiteral("edProdIni"));
    f << rangeSide(QStringLiteral("edGrupoIni"), QStringLiteral("Grupo I&nicial :"), QStringLiteral("GrupoIni"),
                   QStringLiteral("lbGrupoIni"), "BuscarGrupoProd", productGroupNameCheck(QStringLiteral("edGrupoIni")),
                   "NombreGrp", QString());
    f << rangeSide(QStringLiteral("edGrupoFin"), QStringLiteral("Grupo &Final :"), QStringLiteral("GrupoFin"),
                   QStringLiteral("lbGrupoFin"), "BuscarGrupoProd", productGroupNameCheck(QStringLiteral("edGrupoFin")),
                   "NombreGrp", QStringLiteral("edGrupoIni"));
    return SpecList<ReportField>(f);
}

const ReportSpec kVentas{
    .formClass = QStringLiteral("TfrmSalesReportView"),
    .caption = QStringLiteral("Informe de Ventas"),
    .title = QStringLiteral(" Informe de Ventas "),
    .module = QStringLiteral("SALESREPORT"),
    .dataModule = salesData,
    .dates = {.fromLabel = QStringLiteral("Fecha &Inicial :"), .toLabel = QStringLiteral("Fecha &Final :")},
    .fields = panel(),
    .query = {.method = QStringLiteral("getInformeVentasFact"),
              .serverClass = QStringLiteral("TInventar"),
              .fieldsTemplate = QStringLiteral("tbVtaCliFld"),
              .sides = {{QStringLiteral("TiposIva"), QStringLiteral("tbTiposIva")},
                        {QStringLiteral("Pagos"), QStringLiteral("tbPagos")}}},
    .print = {.code = QStringLiteral("SALESREPORTFACT"),
              .datasets = {{.userName = QStringLiteral("Informe"), .dataset = QStringLiteral("tbInforme"),
                            .slot = QStringLiteral("dbDatos1")},
                           {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
                           {.userName = QStringLiteral("Params"), .dataset = QStringLiteral("tbParams")},
                           {.userName = QStringLiteral("Pagos"), .dataset = QStringLiteral("tbPagos")},
                           {.userName = QStringLiteral("TiposIva"), .dataset = QStringLiteral("tbTiposIva")}},
              // "Vista de Datos" needs no design.
              .forData = false},
    .result = {.formClass = QStringLiteral("TfrmSalesReportData"),
               .objects = {{QStringLiteral("Informe"), QStringLiteral("tbInforme")},
                           {QStringLiteral("Empresa"), QStringLiteral("tbEmpresaIn")}}},
    // The button's own click previews; printing is in its menu.
    .mainButton = MainButton::Preview,
    .printCaption = QStringLiteral("Imprimir"),
    .focus = QStringLiteral("edFechaIni"),
    .resultClass = [](ReportLauncherForm& AForm) { return static_cast<TfrmSalesReportView&>(AForm).resultView(); },
};

// The caption label the panel made in front of an editor.
QLabel* captionOf(const QObject& AForm, const QString& AEditor)
{
    return AForm.findChild<QLabel*>(QStringLiteral("lb") + AEditor.mid(2) + QStringLiteral("Cap"));
}

} // namespace

TfrmSalesReportView::TfrmSalesReportView(QObject* AOwner) : ReportLauncherForm(kVentas, AOwner)
{
    // The other filters stand on a tab of their own.
    tsOtros = pcInforme->addSheet(QStringLiteral("tsOtrosFiltros"), QStringLiteral(" Otros Filtros "));
    auto* grid = new QGridLayout(tsOtros);
    int row = 0;
    for (const QString& name : otherFilters()) {
        if (QLabel* caption = captionOf(*this, name))
            grid->addWidget(caption, row, 0);
        grid->addWidget(control(name), row, 1);
        if (QLabel* label = nameLabel(name))
            grid->addWidget(label, row, 2);
        ++row;
    }
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(row, 1);
    for (int n = 1; n <= 4; ++n) {
        const QString s = QString::number(n);
        if (QLabel* l = captionOf(*this, QStringLiteral("edClasiTerIni") + s))
            l->setObjectName(QStringLiteral("ttCodigoTerClasI") + s);
        if (QLabel* l = captionOf(*this, QStringLiteral("edClasiTerFin") + s))
            l->setObjectName(QStringLiteral("ttCodigoTerClasF") + s);
    }
    // The payment form shows no name.
    if (QLabel* l = nameLabel(QStringLiteral("dbFormaPagId")))
        l->hide();
    // The report kind shows the page of its groupings.
    nbInforme = InventoryReport::groupingPages(*this, QStringLiteral("nbInforme"),
                                               {{QStringLiteral("tsFactura"), QStringLiteral("Factura"), kInvoiceChain},
                                                {QStringLiteral("tsDetalle"), QStringLiteral("Detalle"), kProductChain}});
}

ImageComboBox* TfrmSalesReportView::box(const char* AObjectName) const
{
    return qobject_cast<ImageComboBox*>(control(QLatin1String(AObjectName)));
}

CheckBox* TfrmSalesReportView::cbResumido() const
{
    return qobject_cast<CheckBox*>(control(QStringLiteral("cbResumido")));
}

Kind TfrmSalesReportView::kind() const
{
    if (horas())
        return Kind::Hours;
    return box("cbInforme")->ItemIndex() == 1 ? Kind::Product : Kind::Invoice;
}

QString TfrmSalesReportView::company(TClientDataSet* AData, const QString& AField) const
{
    TField* f = AData && AData->Active() ? AData->FindField(AField) : nullptr;
    return f ? f->AsString().trimmed() : QString();
}

// ---------------------------------------------------------------- creation

void TfrmSalesReportView::afterCreate()
{
    FInforme = FInforme.toUpper();
    // The hour results get no client columns.
    if (horas())
        FSpec.query.fieldsTemplate.clear();
    if (TdmBase* dm = dmData())
        FAutCostoProm = dm->getPermiso(QStringLiteral("PRODUCTCATALOG.BPL"), QStringLiteral("CST"));
    auto* dm = static_cast<TdmSalesReport*>(dmLocal);
    {
        TTCPClientCall call(svrCont(), QStringLiteral("getParamsEmpresa"), QStringLiteral("TConsole"));
        call->getDataSet(dm->tbEmpresa);
    }
    // CargarBodegas, CargarPrefijos, CargarTiposDoc: only the sales documents.
    SalesReportPanel::loadLists(*this, true);
    {
        TTCPClientCall call(svrCont(), QStringLiteral("getParamsEmpresa"), QStringLiteral("TInventar"));
        call->getDataSet(dm->tbEmpresaIn);
    }
    Cargarfiltros();
    CargarDatosForma();
    editor(QStringLiteral("cbInforme"))->OnChange = [this] { cbInformePropertiesChange(); };
    for (const QStringList* chain : {&kInvoiceChain, &kProductChain})
        for (int i = 0; i + 1 < chain->size(); ++i)
            editor(chain->at(i))->OnChange = [this, chain, i] { groupingChange(*chain, i); };
    groupingChange(kInvoiceChain, 0);
    groupingChange(kProductChain, 0);
}

void TfrmSalesReportView::Cargarfiltros()
{
    QStringList names;
    for (int n = 1; n <= 5; ++n)
        names << company(dataset(QStringLiteral("tbEmpresaIn")), QStringLiteral("CodClasif") + QString::number(n));
    for (const auto& [chain, items] :
         {std::pair{&kInvoiceChain, invoiceGroupings()}, std::pair{&kProductChain, productGroupings(names)}}) {
        ImageComboBox* first = box(qPrintable(chain->first()));
        first->Items().Clear();
        for (const Grouping& g : items)
            first->Items().Add(g.description, g.value);
        first->setItemIndex(0);
    }
    cbInformePropertiesChange();
}

void TfrmSalesReportView::CargarDatosForma()
{
    if (horas()) {
        for (const char* name : {"cbInforme", "cbResumido", "cbAgrupa1", "cbAgrupa2", "cbAgrupaP1", "cbAgrupaP2", "cbAgrupaP3"}) {
            control(QLatin1String(name))->hide();
            if (QLabel* caption = captionOf(*this, QLatin1String(name)))
                caption->hide();
        }
        nbInforme->hide();
        tsOtros->setTabVisible(false);
        setCaption(kHorasCaption);
        tsInforme->setCaption(kHorasCaption);
    }
    TClientDataSet* empresa = dataset(QStringLiteral("tbEmpresa"));
    for (int n = 1; n <= 4; ++n) {
        const QString s = QString::number(n);
        const QString name = company(empresa, QStringLiteral("CodClasif") + s);
        const ReportParams::ClassificationCaptions captions = ReportParams::classificationCaptions(name);
        if (auto* l = findChild<QLabel*>(QStringLiteral("ttCodigoTerClasI") + s))
            l->setText(captions.from.isEmpty() ? name : captions.from);
        if (auto* l = findChild<QLabel*>(QStringLiteral("ttCodigoTerClasF") + s))
            l->setText(captions.to.isEmpty() ? name : captions.to);
        control(QStringLiteral("edClasiTerIni") + s)->setVisible(captions.shown);
        control(QStringLiteral("edClasiTerFin") + s)->setVisible(captions.shown);
    }
}

// ---------------------------------------------------------------- panel reactions

void TfrmSalesReportView::cbInformePropertiesChange()
{
    if (horas())
        return;
    const bool product = kind() == Kind::Product;
    // The groupings of the kind chosen: its page, by the kind's position.
    nbInforme->setActivePage(nbInforme->Pages(product ? 1 : 0));
    cbResumido()->setVisible(product);
    for (const char* name : {"edProdIni", "edProdFin", "edGrupoIni", "edGrupoFin"}) {
        const QString n = QLatin1String(name);
        control(n)->setEnabled(product);
        if (QLabel* caption = captionOf(*this, n))
            caption->setEnabled(product);
        if (QLabel* label = nameLabel(n))
            label->setEnabled(product);
    }
}

void TfrmSalesReportView::groupingChange(const QStringList& AChain, int AIndex)
{
    if (AIndex + 1 >= AChain.size())
        return;
    ImageComboBox* current = box(qPrintable(AChain.at(AIndex)));
    ImageComboBox* next = box(qPrintable(AChain.at(AIndex + 1)));
    QList<Grouping> items;
    for (int i = 0; i < current->Items().Count(); ++i)
        items.append({current->Items()[i].Value, current->Items()[i].Description});
    const NextGroupings chained = nextGroupings(items, current->ItemIndex());
    const auto handler = std::exchange(editor(AChain.at(AIndex + 1))->OnChange, {});
    next->Items().Clear();
    for (const Grouping& g : chained.items)
        next->Items().Add(g.description, g.value);
    next->setItemIndex(0);
    editor(AChain.at(AIndex + 1))->OnChange = handler;
    next->setEnabled(chained.enabled);
    if (QLabel* caption = captionOf(*this, AChain.at(AIndex + 1)))
        caption->setEnabled(chained.enabled);
    groupingChange(AChain, AIndex + 1);
}

// ---------------------------------------------------------------- the run

QString TfrmSalesReportView::queryMethod()
{
    switch (kind()) {
    case Kind::Hours:
        return QStringLiteral("getInformeVentasHoras");
    case Kind::Product:
        return QStringLiteral("getInformeVentasProd");
    case Kind::Invoice:
    case Kind::Orders:
        break;
    }
    return QStringLiteral("getInformeVentasFact");
}

QString TfrmSalesReportView::printCode()
{
    switch (kind()) {
    case Kind::Hours:
        return QStringLiteral("SALESREPORTHORS");
    case Kind::Product:
        return cbResumido()->Checked() ? QStringLiteral("SALESREPORTPRRS") : QStringLiteral("SALESREPORTPROD");
    case Kind::Invoice:
    case Kind::Orders:
        break;
    }
    return QStringLiteral("SALESREPORTFACT");
}

QString TfrmSalesReportView::resultView() const
{
    switch (kind()) {
    case Kind::Hours:
        return QStringLiteral("TfrmSalesReportHora");
    case Kind::Product:
        return QStringLiteral("TfrmSalesReportDPro");
    case Kind::Invoice:
    case Kind::Orders:
        break;
    }
    return QStringLiteral("TfrmSalesReportData");
}

void TfrmSalesReportView::fillParams(TClientDataSet& AParams)
{
    const auto put = [&AParams](const QString& AField, const QString& AValue) {
        AParams.FieldByName(AField)->SetAsString(AValue);
    };
    put(QStringLiteral("Formato"), QStringLiteral("V"));
    put(QStringLiteral("Informe"), horas() ? QStringLiteral("Ventas x Horas") : box("cbInforme")->currentText());
    put(QStringLiteral("AgrupadoPor1"), box("cbAgrupa1")->currentText());
    put(QStringLiteral("AgrupadoPor2"), box("cbAgrupa2")->currentText());
    if (horas())
        put(QStringLiteral("Resumido"), QStringLiteral("N"));
    // The grouping levels: each chosen grouping with its condition and header, in order.
    int level = 0;
    for (const QString& name : kind() == Kind::Product ? kProductChain : kInvoiceChain) {
        ImageComboBox* b = box(qPrintable(name));
        const QString value = b->isEnabled() && b->ItemIndex() >= 0 ? b->editValue().toString() : QString();
        if (kind() == Kind::Product && ungrouped(value))
            continue;
        const QString n = QString::number(++level);
        const GroupExpression e = groupExpression(value);
        put(QStringLiteral("Grupo") + n, ungrouped(value) ? QString() : value);
        put(QStringLiteral("Condicion") + n, e.condition);
        put(QStringLiteral("TituloGrp") + n, e.title);
    }
    if (kind() != Kind::Product) {
        AParams.FieldByName(QStringLiteral("CodigoProdIni"))->Clear();
        AParams.FieldByName(QStringLiteral("CodigoProdFin"))->Clear();
    }
}

void TfrmSalesReportView::computeRow(TClientDataSet& ARow)
{
    TdmSalesReport::applyRowRules(ARow, kind(), FAutCostoProm);
}

void TfrmSalesReportView::afterLoad()
{
    TClientDataSet* rows = tbInforme();
    if (!rows->Active())
        return;
    QStringList values;
    for (const QString& name : kind() == Kind::Product ? kProductChain : kInvoiceChain) {
        ImageComboBox* b = box(qPrintable(name));
        values << (b->isEnabled() && b->ItemIndex() >= 0 ? b->editValue().toString() : QString());
    }
    rows->SetIndexFieldNames(sortOrder(kind(), values));
}

QUORLA_REGISTER_FORM(TfrmSalesReportView);
