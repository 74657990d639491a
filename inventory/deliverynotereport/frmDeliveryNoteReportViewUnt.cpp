#include "inventory/deliverynotereport/frmDeliveryNoteReportViewUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "inventory/common/InventoryChecks.h"
#include "inventory/deliverynotereport/dmDeliveryNoteReportUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

namespace {

const QString kRemisionesEntrada = QStringLiteral(" Informe de Remisiones de Entrada");

ModuleData* deliveryNoteData(QObject* AOwner)
{
    return new TdmDeliveryNoteReport(AOwner);
}

// A code look-up of the panel: its name label shows ALabelField of the row found.
ReportField noteLookup(const char* AName, const char* ALabel, const char* ABinding, CodeCheck ACheck,
                       const char* ALabelField, CallParams AParams = {})
{
    ACheck.labelField = QLatin1String(ALabelField);
    return {.objectName = QLatin1String(AName), .label = QString::fromUtf8(ALabel), .lookup = QLatin1String(ABinding),
            .lookupParams = std::move(AParams), .check = std::move(ACheck)};
}

// The start of a code range sends its code as typed; its end the range's end.
ReportField rangeStart(ReportField AField, const char* ACodeField)
{
    AField.codeField = QLatin1String(ACodeField);
    return AField;
}

ReportField rangeEnd(ReportField AField, const char* AField2, const char* AFrom)
{
    AField.field = QLatin1String(AField2);
    AField.rangeFrom = QLatin1String(AFrom);
    return AField;
}

SpecList<ReportField> notePanel()
{
    QList<ReportField> f;
    f << ReportField{.objectName = QStringLiteral("cbInforme"), .kind = ReportFieldKind::Choice,
                     .label = QStringLiteral("&Informe :"),
                     .items = {{QStringLiteral("1"), QStringLiteral("Detalle de Remisiones")},
                               {QStringLiteral("2"), QStringLiteral("Detalle de productos")}},
                     .initial = QStringLiteral("1")};
    f << ReportField{.objectName = QStringLiteral("edBodega"), .kind = ReportFieldKind::CheckList,
                     .label = QStringLiteral("&Bodega(s) :"), .field = QStringLiteral("Bodegas"),
                     .listValue = ListValue::Tags, .emptyText = QStringLiteral("Todas las Bodegas")};
    CodeCheck tercero = thirdPartyCheck(QStringLiteral("edTerceroId"));
    tercero.tagField = QStringLiteral("TerceroId");
    ReportField cliente = noteLookup("edTerceroId", "&Cliente :", "BuscarTercero", std::move(tercero), "NombreTerc",
                                     {{QStringLiteral("TipoTerc"), constant("")}});
    cliente.field = QStringLiteral("TerceroId");
    f << cliente;
    f << rangeStart(noteLookup("edGrupoIni", "Grupo I&nicial :", "BuscarGrupoProd",
                               productGroupNameCheck(QStringLiteral("edGrupoIni")), "NombreGrp"),
                    "GrupoIni");
    f << rangeEnd(noteLookup("edGrupoFin", "Grupo &Final :", "BuscarGrupoProd",
                             productGroupNameCheck(QStringLiteral("edGrupoFin")), "NombreGrp"),
                  "GrupoFin", "edGrupoIni");
    f << rangeStart(noteLookup("edProdIni", "Producto Inicial :", "BuscarProducto",
                               catalogProductCheck(QStringLiteral("edProdIni"), InventoryTexts::ProductoNoValidoInforme),
                               "NombreProd"),
                    "CodigoProdIni");
    f << rangeEnd(noteLookup("edProdFin", "Producto Final :", "BuscarProducto",
                             catalogProductCheck(QStringLiteral("edProdFin"), InventoryTexts::ProductoNoValidoInforme),
                             "NombreProd"),
                  "CodigoProdFin", "edProdIni");
    f << ReportField{.objectName = QStringLiteral("cbEstado"), .kind = ReportFieldKind::Choice,
                     .label = QStringLiteral("&Estado :"), .field = QStringLiteral("Estado"),
                     .items = {{QStringLiteral("T"), QStringLiteral("Todas")},
                               {QStringLiteral("F"), QStringLiteral("Facturadas")},
                               {QStringLiteral("P"), QStringLiteral("Pendientes Por Facturar")}},
                     .initial = QStringLiteral("T")};
    f << ReportField{.objectName = QStringLiteral("chResumen"), .kind = ReportFieldKind::Check,
                     .label = QStringLiteral("Resumido por Cliente"), .field = QStringLiteral("Resumen")};
    return SpecList<ReportField>(f);
}

const ReportSpec kRemisiones{
    .formClass = QStringLiteral("TfrmDeliveryNoteReportView"),
    .caption = QStringLiteral("Informe de Remisiones "),
    .title = QStringLiteral(" Informe de Remisiones "),
    .module = QStringLiteral("DELIVERYNOTEREPORT"),
    .dataModule = deliveryNoteData,
    .dates = {.after = QStringLiteral("cbInforme"),
              .fromLabel = QStringLiteral("Fecha &Inicial :"),
              .toLabel = QStringLiteral("Fecha &Final :")},
    .fields = notePanel(),
    .query = {.method = QStringLiteral("getInformeRemisiones"),
              .serverClass = QStringLiteral("TInventar"),
              .fieldsTemplate = QStringLiteral("tbRemisionesFld")},
    // "Vista de Datos" loads no design.
    .print = {.code = QStringLiteral("DELIVERYNOTEREPORTFACT"), .forData = false},
    .result = {.formClass = QStringLiteral("TfrmDeliveryNoteReportData"),
               .objects = {{QStringLiteral("Params"), QStringLiteral("tbParams")},
                           {QStringLiteral("Informe"), QStringLiteral("tbInforme")}}},
    .mainButton = MainButton::Preview,
    .printCaption = QStringLiteral("Imprimir"),
    .focus = QStringLiteral("edFechaIni"),
    .resultClass =
        [](ReportLauncherForm& AForm) {
            return static_cast<TfrmDeliveryNoteReportView&>(AForm).productReport()
                       ? QStringLiteral("TfrmDeliveryNoteReportDPro")
                       : QStringLiteral("TfrmDeliveryNoteReportData");
        },
};

} // namespace

TfrmDeliveryNoteReportView::TfrmDeliveryNoteReportView(QObject* AOwner) : ReportLauncherForm(kRemisiones, AOwner) {}

void TfrmDeliveryNoteReportView::doCreateForm(StringList& AParams)
{
    FOrigenId = AParams.values(QStringLiteral("OrigenId")).toUpper();
    ReportLauncherForm::doCreateForm(AParams);
}

bool TfrmDeliveryNoteReportView::incoming() const
{
    return FOrigenId == DeliveryNoteReport::kIncoming;
}

ImageComboBox* TfrmDeliveryNoteReportView::cbInforme() const
{
    return qobject_cast<ImageComboBox*>(control(QStringLiteral("cbInforme")));
}

CheckBox* TfrmDeliveryNoteReportView::chResumen() const
{
    return qobject_cast<CheckBox*>(control(QStringLiteral("chResumen")));
}

bool TfrmDeliveryNoteReportView::productReport() const
{
    return cbInforme()->ItemIndex() == 1;
}

// ---------------------------------------------------------------- creation

void TfrmDeliveryNoteReportView::afterCreate()
{
    {
        TTCPClientCall call(svrCont(), QStringLiteral("getBodegasTipoDocs"), QStringLiteral("TInventar"));
        call->getDataSet(tbTrabajo(), nullptr, QStringLiteral("Bodegas"));
    }
    fillItems(QStringLiteral("edBodega"), *tbTrabajo(),
              {.descFields = {QStringLiteral("CodigoBod"), QStringLiteral("NombreBod")},
               .valueField = QStringLiteral("CodigoBod"), .tagField = QStringLiteral("BodegaId"),
               .shortField = QStringLiteral("CodigoBod")});
    setResumenCaption();
    if (incoming()) {
        setCaption(kRemisionesEntrada);
        tsInforme->setCaption(kRemisionesEntrada);
    }
    editor(QStringLiteral("cbInforme"))->OnChange = [this] { setResumenCaption(); };
    editor(QStringLiteral("cbEstado"))->OnChange = [this] { setResumenCaption(); };
}

void TfrmDeliveryNoteReportView::setResumenCaption()
{
    chResumen()->setText(productReport() ? QStringLiteral("Resumido por Producto") : QStringLiteral("Resumido por Cliente"));
}

// ---------------------------------------------------------------- the run

QString TfrmDeliveryNoteReportView::queryMethod()
{
    if (productReport())
        return incoming() ? QStringLiteral("getInformeRemisionesEntProd") : QStringLiteral("getInformeRemisionesProd");
    return incoming() ? QStringLiteral("getInformeRemisionesEnt") : QStringLiteral("getInformeRemisiones");
}

void TfrmDeliveryNoteReportView::fillParams(TClientDataSet& AParams)
{
    // The product range belongs to the product report only.
    if (!productReport()) {
        AParams.FieldByName(QStringLiteral("CodigoProdIni"))->Clear();
        AParams.FieldByName(QStringLiteral("CodigoProdFin"))->Clear();
    }
}

void TfrmDeliveryNoteReportView::computeRow(TClientDataSet& ARow)
{
    DeliveryNoteReport::applyBalance(ARow);
}

void TfrmDeliveryNoteReportView::afterLoad()
{
    TClientDataSet* rows = tbInforme();
    if (rows->Active())
        rows->SetIndexFieldNames(DeliveryNoteReport::sortOrder(productReport(), chResumen()->Checked(), incoming()));
}

QString TfrmDeliveryNoteReportView::printCode()
{
    return productReport() ? QStringLiteral("DELIVERYNOTEREPORTPROD") : QStringLiteral("DELIVERYNOTEREPORTFACT");
}

void TfrmDeliveryNoteReportView::resultLines(StringList& ALines)
{
    ALines.add(QStringLiteral("OrigenId=") + FOrigenId);
}

QUORLA_REGISTER_FORM(TfrmDeliveryNoteReportView);
