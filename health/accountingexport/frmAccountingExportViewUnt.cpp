// The older "Interface Contable A TNS": the same load of event and capitated invoices,
// directly or as flat files saved in Temp/InterfaceContable under fixed names
// ("Plano_TNS", "Margen_TNS", the log "Cargue_TNS"), without the filing choice, the
// summaries, the spreadsheet or the print button. An event flat-file run ends in the
// report designer on its accounting lines (for users holding the design right).
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/files/ServerFileSave.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/reportprinting/PrintActions.h"
#include "health/accountingexport/TnsFiles.h"
#include "health/accountingexport/TnsPanel.h"
#include "health/accountingexport/dmAccountingExportUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Guarded.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

namespace olderview {

const QString kMensajeEvento = QString::fromUtf8(
    "Se finalizo el proceso de cargar Facturas por Evento a TNS. No se encontró ninguna factura para Cargar a TNS");
const QString kMensajeCapita = QString::fromUtf8(
    "Se finalizo el proceso de cargar Facturas Capitadas a TNS. No se encontró ninguna factura para Cargar a TNS");

// The design of the accounting lines, bound as the newer form binds it, opened in the
// designer at once (for users holding the design right).
void disenarContable(ReportLauncherForm& AForm)
{
    TdmAccountingExport& d = TnsPanel::dm(AForm);
    AForm.PrepararInforme();
    if (d.tbContable->Active())
        d.tbContable->SetIndexFieldNames(TnsPanel::kSortContable);
    PrintActionOptions options;
    options.canDesign = [&AForm] { return AForm.acDiseno && AForm.acDiseno->hasExecuteHandler(); };
    RunPrintAction(*AForm.dmPrint, 2, options);
}

void GenerarArchivoPlanoEvento(ReportLauncherForm& AForm)
{
    TdmAccountingExport& d = TnsPanel::dm(AForm);
    TnsPanel::Body plano;
    d.tbContable->SetIndexFieldNames(QString());
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("generarPlanoEvento"), QStringLiteral("TTNS"));
        call->AddParam(QStringLiteral("Params"), d.tbParams);
        takeReplyTable(call.client(), d.tbTrabajo);
        call->getStream(plano.buffer, QStringLiteral("Plano"));
        takeReplyRows(call.client(), d.tbContable, nullptr, QStringLiteral("Contable"), false);
        takeReplyRows(call.client(), d.tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
    }
    TnsFiles::saveBody(plano.bytes, QStringLiteral("Plano_TNS"), QStringLiteral("txt"));
    TnsPanel::writeLog(AForm, true);
    ServerFileSave::openFolder(TnsFiles::folder());
    disenarContable(AForm);
}

void GenerarArchivoPlanoCapita(ReportLauncherForm& AForm)
{
    TdmAccountingExport& d = TnsPanel::dm(AForm);
    TnsPanel::Body plano, margen;
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("generarPlanoCapita"), QStringLiteral("TTNS"));
        call->AddParam(QStringLiteral("Params"), d.tbParams);
        takeReplyTable(call.client(), d.tbTrabajo);
        takeReplyRows(call.client(), d.tbTotales, nullptr, QStringLiteral("Totales"), false);
        call->getStream(plano.buffer, QStringLiteral("Plano"));
        call->getStream(margen.buffer, QStringLiteral("Margen"));
    }
    TnsFiles::saveBody(plano.bytes, QStringLiteral("Plano_TNS"), QStringLiteral("txt"));
    TnsFiles::saveBody(margen.bytes, QStringLiteral("Margen_TNS"), QStringLiteral("txt"));
    TnsPanel::writeLog(AForm, true);
    ServerFileSave::openFolder(TnsFiles::folder());
}

// The event run sends every field but the totals and the filing choice.
void btAceptarClick(ReportLauncherForm& AForm)
{
    TnsPanel::writeParams(AForm);
    if (TnsPanel::flatFile(AForm))
        GenerarArchivoPlanoEvento(AForm);
    else
        TnsPanel::directLoad(AForm, QStringLiteral("generarComprobanteEvento"), kMensajeEvento, true);
}

// The capitated run sends the totals too.
void btCapitaClick(ReportLauncherForm& AForm)
{
    TnsPanel::writeParams(AForm);
    TClientDataSet* params = TnsPanel::dm(AForm).tbParams;
    params->First();
    params->Edit();
    params->FieldByName(QStringLiteral("Totalizado"))
        ->SetAsString(AForm.editor(QStringLiteral("cbTotalizado"))->editValue().toString());
    params->Post();
    if (TnsPanel::flatFile(AForm))
        GenerarArchivoPlanoCapita(AForm);
    else
        TnsPanel::directLoad(AForm, QStringLiteral("generarComprobanteCapita"), kMensajeCapita, true);
}

void cbTipoCargueChange(ReportLauncherForm& AForm)
{
    const bool flat = TnsPanel::flatFile(AForm);
    AForm.btAceptar->setText(flat ? QStringLiteral("Generar Plano Evento") : QStringLiteral("Cargar Facturas Evento"));
    if (auto* capita = AForm.findChild<QPushButton*>(QStringLiteral("btCapita")))
        capita->setText(flat ? QStringLiteral("Generar Plano Capitadas") : QStringLiteral("Cargar Facturas Capitadas"));
}

// The title band, the event button (btAceptar), btCapita and "Cerrar" (btCancelar).
void afterCreate(ReportLauncherForm& AForm)
{
    TnsPanel::loadDocumentTypes(AForm, *TnsPanel::dm(AForm).tbTrabajo, QStringLiteral("FV"));
    // This form's name for the centred panel of its boxes.
    AForm.pnForma->setObjectName(QStringLiteral("pnParams"));

    auto* title = new QLabel(QStringLiteral("INTERFACE CONTABLE TNS"), AForm.pnForma);
    title->setObjectName(QStringLiteral("lbTitulo"));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("QLabel { background: #1f3c88; color: white; font-weight: bold; padding: 6px; }"));
    if (auto* column = qobject_cast<QBoxLayout*>(AForm.pnForma->layout()))
        column->insertWidget(0, title);

    Action* evento = AForm.addOwnAction(QStringLiteral("acEvento"), QStringLiteral("Cargar Facturas Evento"),
                                        QStringLiteral("save"), btAceptarClick);
    Action* capita = AForm.addOwnAction(QStringLiteral("acCapita"), QStringLiteral("Cargar Facturas Capitadas"),
                                        QStringLiteral("save"), btCapitaClick);
    TnsPanel::replaceMainButton(AForm, evento);
    auto* btCapita = new QPushButton(capita->text(), AForm.pnOpciones);
    btCapita->setObjectName(QStringLiteral("btCapita"));
    QObject::connect(btCapita, &QPushButton::clicked, capita, guardedSlot([capita](bool) { capita->execute(); }));
    if (auto* row = qobject_cast<QBoxLayout*>(AForm.pnOpciones->layout()))
        row->insertWidget(row->indexOf(AForm.btAceptar) + 1, btCapita);
    AForm.btCerrar->setObjectName(QStringLiteral("btCancelar"));

    AForm.editor(QStringLiteral("cbTipoCargue"))->OnChange = [&AForm] { cbTipoCargueChange(AForm); };
    cbTipoCargueChange(AForm);
}

// No filing choice; the totals go only with the capitated run; the report only for the
// designer after an event flat file.
ReportSpec spec()
{
    ReportSpec s = TnsPanel::interfaceSpec("TfrmAccountingExportView", QString());
    s.afterCreate = afterCreate;
    return s;
}

const ReportSpec kInterfaceView = spec();
QUORLA_REGISTER_REPORT_LAUNCHER(kInterfaceView);

} // namespace olderview
