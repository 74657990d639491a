// Printing one treasury document.
#include "accounting/treasurydocuments/frmTreasuryDocumentsIDocUnt.h"

#include "accounting/treasurydocuments/dmTreasuryDocumentsUnt.h"
#include "accounting/vouchercommon/VoucherSteps.h"
#include "framework/clientruntime/RegisterUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "framework/formfoundation/reports/PerRecipientMailer.h"
#include "framework/reportprinting/PrintActions.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/report/ReportTemplate.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"

#include <QToolButton>

#include <optional>

namespace {

const QString kReportPrefix = QStringLiteral("TreasuryDocuments");
const QString kChequeDefault = QStringLiteral("ChartOfAccountsCHEQ=");
const QString kChecked = QStringLiteral("Checked");

struct ScopeMail {
    const char* alcance;
    const char* plantilla;
    const char* asunto;
};
const ScopeMail kScopeMail[] = {
    {"CC", "DOC_COBRO", "Documentos por Cobrar"},
    {"CP", "DOC_PAGAR", "Documentos por Pagar"},
    {"RC", "REC_CAJA", "Recibos de Caja"},
    {"CE", "COMP_EGRE", "Comprobante de Pago"},
};

bool remembered(const CheckBox* box)
{
    return ReadFromRegister(box->objectName(), kChecked) == QLatin1String("S");
}

} // namespace

TfrmTreasuryDocumentsIDoc::MailTexts TfrmTreasuryDocumentsIDoc::mailTexts(const QString& AAlcance)
{
    for (const ScopeMail& m : kScopeMail)
        if (AAlcance == QLatin1String(m.alcance))
            return {QString::fromUtf8(m.plantilla), QString::fromUtf8(m.asunto)};
    return {};
}

TfrmTreasuryDocumentsIDoc::TfrmTreasuryDocumentsIDoc(QObject* AOwner)
    : PrintOutputDialog(QStringLiteral(" Documento "), QStringLiteral("Imprimir Documento"), AOwner)
{
    setObjectName(QStringLiteral("frmTreasuryDocumentsIDoc"));
    setCaption(QStringLiteral("Imprimir Documento"));
    lbDocumento = addHeader(QStringLiteral("Documento :"), QStringLiteral("lbDocumento"));
    lbTercero = addHeader(QStringLiteral("Tercero :"), QStringLiteral("lbTercero"));
    lbDescripcion = addHeader(QStringLiteral("Descripción :"), QStringLiteral("lbDescripcion"));
    lbDescripcion->setWordWrap(true);
    cbImpCheque = new CheckBox(QStringLiteral("Imprimir Cheque"), this, QStringLiteral("cbImpCheque"));
    addRow(QString(), cbImpCheque);
    cbCausacion = new CheckBox(QStringLiteral("Imprimir Causación"), this, QStringLiteral("cbCausacion"));
    addRow(QString(), cbCausacion);
    addMailItem(QStringLiteral("Enviar x Correo Electrónico"));
}

TfrmTreasuryDocumentsIDoc::~TfrmTreasuryDocumentsIDoc() = default;

void TfrmTreasuryDocumentsIDoc::doCreateForm(StringList& AParams)
{
    TdmBase* session = dmData();
    if (!session)
        throw AppError(QStringLiteral("No hay una sesión activa para imprimir el documento."));
    dmLocal = new TdmTreasuryDocuments(this);
    dmPrint = new TdmPrint(this);
    FAlcance = AParams.values(QStringLiteral("ALCANCE")).trimmed();
    dmLocal->setConexion(*session);
    if (!dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    struct CloseConn {
        TTCPClient* conn;
        ~CloseConn() { conn->CloseConexion(); }
    } closeConn{dmLocal->svrCont};
    dmPrint->setServerConn(dmLocal->svrCont, session->getEmpresaId());
    checkDesignRight(treasuryProgramCode(*session, FAlcance));
    VoucherSteps::readDocumentKey(AParams, FTipoDocId, FDocumento);
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDocumentoTesImpr"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
        call->getDataSet(dmLocal->tbDocumento, nullptr, QStringLiteral("result"), true);
        call->getDataSet(dmLocal->tbDetalle, dmLocal->tbDetalleFld, QStringLiteral("Detalle"), false);
        call->getDataSet(dmLocal->tbPagos, nullptr, QStringLiteral("Pagos"), false);
        call->getDataSet(dmLocal->tbMovito, nullptr, QStringLiteral("Contable"), false);
        call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
    }
    // What prints is the document read: without it there is nothing to print or mail.
    if (!dmLocal->tbDocumento->Active() || dmLocal->tbDocumento->IsEmpty())
        throw AppError(QStringLiteral("El servidor no devolvió el documento."));
    MostrarDatosFactura();
    // A scope without a mail template has nothing to mail with.
    if (mailTexts(FAlcance).plantilla.isEmpty())
        acCorreo->setExecuteHandler(nullptr);
    acManager->updateNow();
    setFocusCtl(btImprimir);
}

void TfrmTreasuryDocumentsIDoc::MostrarDatosFactura()
{
    TClientDataSet* doc = dmLocal->tbDocumento;
    const auto text = [doc](const char* name) { return FormHelpers::fieldText(doc, QLatin1String(name)); };
    TField* fecha = doc->Active() && !doc->IsEmpty() ? doc->FindField(QStringLiteral("FechaDoc")) : nullptr;
    lbDocumento->setText(text("TipoDocId") + QLatin1Char('-') + text("Documento") + QStringLiteral(" del ") +
                         (fecha && !fecha->IsNull() ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), fecha->AsDateTime()) : QString()));
    lbTercero->setText(text("NumeroNit") + QStringLiteral(" - ") + text("NombreTerc"));
    lbDescripcion->setText(text("Descripcion"));

    // The last payment line paid by cheque names the bank account whose cheque prints.
    FCuentaCheque.clear();
    TClientDataSet* pagos = dmLocal->tbPagos;
    FormHelpers::forEachRow(*pagos, [this, pagos] {
        if (!FormHelpers::fieldText(pagos, QStringLiteral("ChequeNro")).trimmed().isEmpty())
            FCuentaCheque = FormHelpers::fieldText(pagos, QStringLiteral("CuentaId"));
    });
    const bool pago = FAlcance == QLatin1String("CE");
    cbImpCheque->setVisible(pago);
    cbImpCheque->setEnabled(!FCuentaCheque.isEmpty());
    cbImpCheque->setChecked(remembered(cbImpCheque));

    bool causacion = false;
    TClientDataSet* detalle = dmLocal->tbDetalle;
    if (pago && detalle->Active())
        for (detalle->First(); !detalle->Eof() && !causacion; detalle->Next())
            causacion = !FormHelpers::fieldText(detalle, QStringLiteral("TipoDocAf")).isEmpty();
    cbCausacion->setVisible(causacion);
    cbCausacion->setChecked(remembered(cbCausacion));
}

void TfrmTreasuryDocumentsIDoc::recordarOpciones()
{
    for (CheckBox* box : {cbImpCheque, cbCausacion})
        SaveToRegister(box->objectName(), kChecked, box->Checked() ? QStringLiteral("S") : QStringLiteral("N"));
}

void TfrmTreasuryDocumentsIDoc::CargarDatosInforme(int ATag)
{
    report::Report& informe = *dmPrint->frInforme;
    // 1. The cheque page: the bank account's design, else the default cheque.
    std::optional<report::ReportTemplate> cheque;
    if ((ATag == poPrint || ATag == poPreview) && !cbImpCheque->isHidden() && cbImpCheque->isEnabled() &&
        cbImpCheque->Checked() && !FCuentaCheque.isEmpty()) {
        dmPrint->CargarInforme(FCuentaCheque);
        if (informe.pagesCount() == 0)
            dmPrint->CargarInforme(kChequeDefault + QString::number(informe.tag()));
        if (informe.pagesCount() > 0)
            cheque = informe.designTemplate();
    }
    // 2-5. The document's design, dot-matrix on receipts and payments that ask for it.
    TClientDataSet* doc = dmLocal->tbDocumento;
    const bool matriz = (FAlcance == QLatin1String("RC") || FAlcance == QLatin1String("CE")) &&
                        doc->FindField(QStringLiteral("IndMatrix")) &&
                        FormHelpers::fieldText(doc, QStringLiteral("IndMatrix")) == QLatin1String("S");
    const QString sufijo = matriz ? QStringLiteral("S") : QString();
    // 7. The entries print only when chosen; otherwise an empty table of their columns.
    const bool causacion = cbCausacion->Checked();
    if (!causacion)
        CreateFromDataSet(dmLocal->tbMovito, dmLocal->tbTrabajo);
    const PrintBinding binding{
        .code = kReportPrefix + FTipoDocId + sufijo,
        .defaultCode = kReportPrefix + FormHelpers::fieldText(doc, QStringLiteral("Alcance")) + sufijo,
        .datasets = {{.userName = "Documento", .dataset = "tbDocumento", .slot = "dbDatos1"},
                     {.userName = "Detalle", .dataset = "tbDetalle", .slot = "dbDatos2"},
                     {.userName = "Pagos", .dataset = "tbPagos", .slot = "dbDatos7"},
                     {.userName = "Movimiento", .dataset = causacion ? "tbMovito" : "tbTrabajo", .slot = "dbDatos4"},
                     {.userName = "Empresa", .dataset = "tbEmpresa"}}};
    bindPrintBinding(*dmPrint, binding, [this](const QString& name) { return dmLocal->dataset(name); });
    informe.setTextMode(matriz);
    if (TField* impresora = doc->FindField(QStringLiteral("Impresora")))
        if (!FormHelpers::fieldText(doc, QStringLiteral("Impresora")).trimmed().isEmpty())
            informe.setPrinterName(impresora->AsString().trimmed());
    // 6. One document: the cheque page first, then the document's own pages in their order.
    informe.clearPreparedPages();
    FConCheque = false;
    if (cheque) {
        const report::ReportTemplate documento = informe.designTemplate();
        informe.setDesignTemplate(*cheque);
        informe.setTextMode(matriz);
        const bool chequeOk = informe.prepare(false);
        informe.setDesignTemplate(documento);
        informe.setTextMode(matriz);
        if (!chequeOk || !informe.prepare(false))
            throw AppError(informe.errors().join(QLatin1Char('\n')));
        FConCheque = true;
    }
}

void TfrmTreasuryDocumentsIDoc::imprimir(int ATag)
{
    CargarDatosInforme(ATag);
    recordarOpciones();
    report::Report& informe = *dmPrint->frInforme;
    if (FConCheque) {
        // Already laid out with its cheque page.
        if (ATag == poPrint)
            informe.print();
        else
            informe.showPreview();
        return;
    }
    if (ATag == 3) {
        EnviarReciboEMail();
        return;
    }
    // The design right is asked on the program of the document's scope.
    const auto program = [this](TdmBase& ASession) { return treasuryProgramCode(ASession, FAlcance); };
    RunPrintAction(*dmPrint, ATag, sessionDesignOptions(*this, program));
}

void TfrmTreasuryDocumentsIDoc::EnviarReciboEMail()
{
    const MailTexts texts = mailTexts(FAlcance);
    TClientDataSet* doc = dmLocal->tbDocumento;
    PerRecipientMailer(*dmLocal->svrCont)
        .send(*dmPrint->frInforme, {.idParam = QStringLiteral("TerceroId"),
                                    .id = FormHelpers::fieldText(doc, QStringLiteral("TerceroId")),
                                    .plantilla = texts.plantilla,
                                    .asunto = texts.asunto,
                                    .documento = doc});
}

QUORLA_REGISTER_FORM(TfrmTreasuryDocumentsIDoc);
