#include "sales/taxsalesreport/frmTaxSalesReportViewUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/files/ServerFileSave.h"
#include "framework/formfoundation/reports/ReportPdfFiles.h"
#include "framework/reportprinting/PrintActions.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ScopedBeforePost.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/SmallEditors.h"
#include "sales/taxsalesreport/TaxSalesPanel.h"
#include "sales/taxsalesreport/dmTaxSalesReportUnt.h"

#include <QBoxLayout>
#include <QMenu>
#include <QToolButton>

namespace {

ModuleData* fiscalData(QObject* AOwner)
{
    return new TdmTaxSalesReport(AOwner);
}

bool fiscalMatrix(ReportLauncherForm& AForm)
{
    return static_cast<TfrmTaxSalesReportView&>(AForm).cbIndMatrix()->Checked();
}

const ReportSpec kFiscal{
    .formClass = QStringLiteral("TfrmTaxSalesReportView"),
    .caption = QStringLiteral("Informe Fiscal Ventas"),
    .title = QStringLiteral(" Informe Fiscal Ventas "),
    .module = QStringLiteral("TAXSALESREPORT"),
    .dataModule = fiscalData,
    // One date, sent on its own: the record keeps only FechaIni.
    .dates = {.single = true, .fromLabel = QStringLiteral("Fecha Informe :"), .preset = DatePreset::Today,
              .send = DateSend::Day, .toField = QString()},
    .fields = {TaxSalesPanel::prefixes(QStringLiteral("&Prefjo :"), QString()), TaxSalesPanel::matrixCheck()},
    .query = {.method = QStringLiteral("getInformeFiscalImpr"), .serverClass = QStringLiteral("TInventar")},
    .print = {.code = QStringLiteral("TAXSALESREPORTFCAL"),
              .datasets = {{.userName = QStringLiteral("Prefijos"), .dataset = QStringLiteral("tbPrefijos"),
                            .slot = QStringLiteral("dbDatos1")},
                           {.userName = QStringLiteral("Informe"), .dataset = QStringLiteral("tbInforme"),
                            .slot = QStringLiteral("dbDatos2")},
                           {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa"),
                            .slot = QStringLiteral("dbEmpresa")},
                           {.userName = QStringLiteral("Params"), .dataset = QStringLiteral("tbParams"),
                            .slot = QStringLiteral("dbDatos3")},
                           {.userName = QStringLiteral("Retencion"), .dataset = QStringLiteral("tbRetencion"),
                            .slot = QStringLiteral("dbDatos7")},
                           {.userName = QStringLiteral("Pagos"), .dataset = QStringLiteral("tbPagos"),
                            .slot = QStringLiteral("dbDatos4")},
                           {.userName = QStringLiteral("Resumen"), .dataset = QStringLiteral("tbResumen"),
                            .slot = QStringLiteral("dbDatos5")},
                           {.userName = QStringLiteral("Anulados"), .dataset = QStringLiteral("tbAnuladas"),
                            .slot = QStringLiteral("dbDatos6")}}},
    .mainButton = MainButton::Preview,
    .printCaption = QStringLiteral("Imprimir"),
    .focus = QStringLiteral("edPrefijos"),
    .runFocus = QStringLiteral("edFechaIni"),
    // The choice is remembered at every run, before the data are asked.
    .validate = [](ReportLauncherForm& AForm) { TaxSalesReport::rememberMatrix(fiscalMatrix(AForm)); },
    .load = [](ReportLauncherForm& AForm) { static_cast<TfrmTaxSalesReportView&>(AForm).loadFiscal(); },
    .printCode =
        [](ReportLauncherForm& AForm) {
            return fiscalMatrix(AForm) ? QStringLiteral("TAXSALESREPORTFCLM") : QStringLiteral("TAXSALESREPORTFCAL");
        },
    .textMode = fiscalMatrix,
};

// The tape's design prints as text: the day's documents and their items.
const PrintBinding kCinta{.code = QStringLiteral("TAXSALESREPORTCM"),
                          .datasets = {{.userName = QStringLiteral("Documento"), .dataset = QStringLiteral("tbInforme"),
                                        .slot = QStringLiteral("dbDatos1")},
                                       {.userName = QStringLiteral("Detalle"), .dataset = QStringLiteral("tbDetalle"),
                                        .slot = QStringLiteral("dbDatos2")},
                                       {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa"),
                                        .slot = QStringLiteral("dbEmpresa")}},
                          .textMode = true};

// The type-of-tax marker every row of a table takes as it loads.
TClientDataSet::Event markTax(const char* AKind)
{
    const QString kind = QLatin1String(AKind);
    return [kind](TClientDataSet& ARow) {
        if (TField* f = ARow.FindField(QStringLiteral("TipoImpto")))
            f->SetAsString(kind);
    };
}

} // namespace

TfrmTaxSalesReportView::TfrmTaxSalesReportView(QObject* AOwner) : ReportLauncherForm(kFiscal, AOwner)
{
    const auto add = [this](const char* AName, const char* ACaption, const char* AImage, int ATag) {
        Action* a = FormHelpers::addAction(*acManager, this, QLatin1String(AName), QString::fromUtf8(ACaption),
                                           QLatin1String(AImage), ATag);
        a->setExecuteHandler([this](Action& self) { acImprimeCmExecute(self.Tag()); });
        return a;
    };
    acImprimeCm = add("acImprimeCm", "Cinta Magnética", "print", 0);
    acPreliminarCm = add("acPreliminarCm", "Presentación Preliminar", "preview", 1);
    acDisenoCm = add("acDisenoCm", "Modificar Diseño Cinta", "design", 2);
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("pCinta"));
    menu->addAction(acPreliminarCm);
    menu->addAction(acDisenoCm);
    btCinta = new QToolButton(pnOpciones);
    btCinta->setObjectName(QStringLiteral("btCinta"));
    btCinta->setDefaultAction(acImprimeCm);
    btCinta->setMenu(menu);
    btCinta->setPopupMode(QToolButton::MenuButtonPopup);
    btCinta->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    if (auto* row = qobject_cast<QBoxLayout*>(pnOpciones->layout()))
        row->insertWidget(row->indexOf(btCerrar), btCinta);
}

CheckBox* TfrmTaxSalesReportView::cbIndMatrix() const
{
    return qobject_cast<CheckBox*>(control(QStringLiteral("cbIndMatrix")));
}

QString TfrmTaxSalesReportView::prefijos() const
{
    return TaxSalesPanel::checkedIds(*this, QStringLiteral("edPrefijos"));
}

void TfrmTaxSalesReportView::afterCreate()
{
    TaxSalesPanel::loadPrefixes(*this, QStringLiteral("getPrefijosTiposDocXUsu"), QStringLiteral("tbTrabajo"));
    cbIndMatrix()->setChecked(TaxSalesReport::matrixRemembered());
}

// ---------------------------------------------------------------- the fiscal report

void TfrmTaxSalesReportView::loadFiscal()
{
    auto* dm = static_cast<TdmTaxSalesReport*>(dmLocal);
    dm->tbResumen->SetIndexFieldNames(QString());
    dm->tbInforme->SetIndexFieldNames(QString());
    {
        // Each tax table marks its rows as they load, for this load only.
        const ScopedBeforePost sales(*dm->tbInforme, markTax("I"));
        const ScopedBeforePost consumption(*dm->tbImpConsumo, markTax("N"));
        const ScopedBeforePost others(*dm->tbImpuestos, markTax("B"));
        TTCPClientCall call(svrCont(), QStringLiteral("getInformeFiscalImpr"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("FechaIni"), edFechaIni->Date());
        call->AddParam(QStringLiteral("Prefijos"), prefijos());
        // A table the day's reply leaves out has no rows today.
        TTCPClient& reply = call.client();
        takeReplyRows(reply, dm->tbPrefijos, nullptr, QStringLiteral("Prefijos"), true);
        takeReplyRows(reply, dm->tbInforme, dm->tbInformeFld, QString(), false);
        takeReplyRows(reply, dm->tbImpConsumo, dm->tbInformeFld, QStringLiteral("ImpConsumo"), false);
        takeReplyRows(reply, dm->tbImpuestos, dm->tbInformeFld, QStringLiteral("Impuestos"), false);
        takeReplyRows(reply, dm->tbResumen, nullptr, QStringLiteral("Resumen"), false);
        takeReplyRows(reply, dm->tbPagos, nullptr, QStringLiteral("Pagos"), false);
        takeReplyRows(reply, dm->tbAnuladas, nullptr, QStringLiteral("Anuladas"), false);
        takeReplyRows(reply, dm->tbRetencion, nullptr, QStringLiteral("Retenciones"), false);
        // The company printed is this reply's: the session may have changed company.
        takeReplyRows(reply, dm->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
    }
    // The consumption and other tax rows keep their marks: they are gathered once the
    // marking handlers are gone.
    TaxSalesReport::appendTaxRows(*dm->tbInforme, *dm->tbImpConsumo, *dm->tbImpuestos);
    if (dm->tbInforme->Active())
        dm->tbInforme->SetIndexFieldNames(QStringLiteral("PrefijoId;TipoImpto;TarifaIva;CodigoGrp"));
    if (dm->tbResumen->Active())
        dm->tbResumen->SetIndexFieldNames(QStringLiteral("PrefijoId;TipoDocId"));
}

// ---------------------------------------------------------------- the tape

QString TfrmTaxSalesReportView::tapeName() const
{
    return QStringLiteral("CM_") + edFechaIni->Date().date().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".pdf");
}

QString TfrmTaxSalesReportView::tapeFileName() const
{
    return ServerFileSave::downloadsFolder({QStringLiteral("Cinta_Magnetica")}) + QLatin1Char('/') + tapeName();
}

void TfrmTaxSalesReportView::acImprimeCmExecute(int ATag)
{
    const FormHelpers::ScopeExit refocus([this] { setFocusCtl(edFechaIni); });
    // Descargas/ and Descargas/Cinta_Magnetica/ are there before anything is asked.
    const QString folder = ServerFileSave::downloadsFolder({QStringLiteral("Cinta_Magnetica")});
    CargarDatosCinta();
    switch (ATag) {
    case poPrint: {
        // Saved silently, replacing a tape of the same day; nothing when it cannot be prepared.
        ReportPdfFiles::writePdf(*dmPrint->frInforme, folder, tapeName());
        break;
    }
    case poPreview:
    case poDesign: {
        PrintActionOptions options;
        // The tape's design is not restricted.
        options.canDesign = [] { return true; };
        RunPrintAction(*dmPrint, ATag, options);
        break;
    }
    default:
        break;
    }
}

void TfrmTaxSalesReportView::CargarDatosCinta()
{
    auto* dm = static_cast<TdmTaxSalesReport*>(dmLocal);
    dm->tbInforme->SetIndexFieldNames(QString());
    dm->tbDetalle->SetIndexFieldNames(QString());
    dm->tbDetalle->AfterScroll = nullptr;
    {
        TTCPClientCall call(svrCont(), QStringLiteral("getFacturaVentaImprCM"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("FechaIni"), edFechaIni->Date());
        call->AddParam(QStringLiteral("Prefijos"), prefijos());
        takeReplyRows(call.client(), dm->tbInforme, nullptr, QString(), true);
        takeReplyRows(call.client(), dm->tbDetalle, nullptr, QStringLiteral("Detalle"), false);
        takeReplyRows(call.client(), dm->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
    }
    if (dm->tbInforme->Active())
        dm->tbInforme->SetIndexFieldNames(QStringLiteral("TipoDocId;Documento"));
    if (dm->tbDetalle->Active()) {
        dm->tbDetalle->SetIndexFieldNames(QStringLiteral("TipoDocId;Documento;ItemId"));
        // The document follows its item.
        TClientDataSet* documents = dm->tbInforme;
        dm->tbDetalle->AfterScroll = [documents](TClientDataSet& AItem) {
            if (!documents->Active())
                return;
            documents->Locate(QStringLiteral("TipoDocId;Documento"),
                              QVariantList{AItem.FieldByName(QStringLiteral("TipoDocId"))->Value(),
                                           AItem.FieldByName(QStringLiteral("Documento"))->Value()});
        };
    }
    bindPrintBinding(*dmPrint, kCinta, [this](const QString& AName) { return dataset(AName); });
}

QUORLA_REGISTER_FORM(TfrmTaxSalesReportView);
