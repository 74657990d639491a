// "Interface Contable A TNS": the health invoices of a period carried into the outside
// accounting package, event and capitated invoices apart. "Cargar Facturas
// directamente a TNS" lets the server post them as vouchers and writes the load log of
// its answer; "Generar Facturas en Archivo Plano" saves the flat files the server
// builds in Temp/InterfaceContable with the load log (and, for capitated invoices with
// costing, the margin file, one summary per insurer and the summary spreadsheet), opens
// that folder, and lets the accounting lines of an event run or of a capitated run
// without costing be printed ("ContableTNS") or shown (TfrmAccountingExportData).
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/files/ServerFileSave.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "health/accountingexport/TnsFiles.h"
#include "health/accountingexport/TnsPanel.h"
#include "health/accountingexport/dmAccountingExportUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"

#include <QDir>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace itns {

QToolButton* capitaButton(ReportLauncherForm& AForm)
{
    return AForm.findChild<QToolButton*>(QStringLiteral("btCapita"));
}

// CargarParametrosInforme: the print stays hidden until a run has printable lines.
void CargarParametrosInforme(ReportLauncherForm& AForm)
{
    AForm.btAceptar->hide();
    TnsPanel::writeParams(AForm);
}

// The event file, or the capitated file without costing: the flat file, the load log
// and the folder; then the accounting lines may be printed.
void planoConContable(ReportLauncherForm& AForm, const QString& AMethod, const QString& AName)
{
    TdmAccountingExport& d = TnsPanel::dm(AForm);
    TnsPanel::Body plano;
    d.tbContable->SetIndexFieldNames(QString());
    {
        TTCPClientCall call(AForm.svrCont(), AMethod, QStringLiteral("TTNS"));
        call->AddParam(QStringLiteral("Params"), d.tbParams);
        takeReplyTable(call.client(), d.tbTrabajo);
        call->getStream(plano.buffer, QStringLiteral("Plano"));
        takeReplyRows(call.client(), d.tbContable, nullptr, QStringLiteral("Contable"), false);
        takeReplyRows(call.client(), d.tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
    }
    TnsFiles::saveBody(plano.bytes, AName + TnsPanel::startMonth(AForm), QStringLiteral("txt"));
    TnsPanel::writeLog(AForm, false);
    ServerFileSave::openFolder(TnsFiles::folder());
    AForm.btAceptar->show();
}

// The capitated files with costing: flat file, margin file, the summaries (which spread
// the billed values over the service lines), the load log and the spreadsheet the
// server makes of the spread values.
void GenerarArchivoPlanoCapita(ReportLauncherForm& AForm)
{
    TdmAccountingExport& d = TnsPanel::dm(AForm);
    const QString month = TnsPanel::startMonth(AForm);
    TnsPanel::Body plano, margen;
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("generarPlanoCapitaTNS"), QStringLiteral("TTNS"));
        call->AddParam(QStringLiteral("Params"), d.tbParams);
        takeReplyTable(call.client(), d.tbTrabajo);
        takeReplyRows(call.client(), d.tbTotales, nullptr, QStringLiteral("Totales"), false);
        call->getStream(plano.buffer, QStringLiteral("Plano"));
        call->getStream(margen.buffer, QStringLiteral("Margen"));
    }
    TnsFiles::saveBody(plano.bytes, QStringLiteral("Plano_Capita_") + month, QStringLiteral("txt"));
    TnsFiles::saveBody(margen.bytes, QStringLiteral("Margen_Capita_") + month, QStringLiteral("txt"));
    TnsFiles::writeSummaries(*d.tbTotales);
    TnsPanel::writeLog(AForm, false);
    TnsPanel::Body resumen;
    // The flat files are saved by now: a spreadsheet that does not come says so, so the
    // run is not taken for undone and made again.
    try {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("generarExcelCapitaTNS"), QStringLiteral("TTNS"));
        call->AddParam(QStringLiteral("Params"), d.tbParams);
        call->AddParam(QStringLiteral("Totales"), d.tbTotales);
        call->getStream(resumen.buffer, QStringLiteral("Archivo"), true);
    } catch (const AbortError&) {
        throw;
    } catch (const std::exception& e) {
        ServerFileSave::openFolder(TnsFiles::folder());
        throw AppError(QStringLiteral("Los archivos planos de las Facturas Capitadas quedaron guardados en ") +
                       QDir::toNativeSeparators(TnsFiles::folder()) +
                       QStringLiteral(", pero no fue posible generar la hoja de cálculo del resumen: ") +
                       QString::fromUtf8(e.what()));
    }
    TnsFiles::saveBody(resumen.bytes, QStringLiteral("Resumen_Capita_") + month, QStringLiteral("xls"));
    ServerFileSave::openFolder(TnsFiles::folder());
}

void btEventoClick(ReportLauncherForm& AForm)
{
    CargarParametrosInforme(AForm);
    if (TnsPanel::flatFile(AForm))
        planoConContable(AForm, QStringLiteral("generarPlanoEventoTNS"), QStringLiteral("Plano_Evento_"));
    else
        TnsPanel::directLoad(AForm, QStringLiteral("generarComprobanteEvento"),
                             QString::fromUtf8("Se finalizo el proceso de cargar Facturas por Evento a TNS. No se "
                                               "encontró ninguna factura para Cargar a TNS"),
                             false);
}

// btCapitaClick and acPlanoExecute.
void btCapitaClick(ReportLauncherForm& AForm)
{
    CargarParametrosInforme(AForm);
    if (TnsPanel::flatFile(AForm))
        GenerarArchivoPlanoCapita(AForm);
    else
        TnsPanel::directLoad(AForm, QStringLiteral("generarComprobanteCapita"),
                             QString::fromUtf8("Se finalizo el proceso de cargar Facturas Capitadas a TNS. No se "
                                               "encontró ninguna factura para Cargar a TNS"),
                             false);
}

void acSinCosteoExecute(ReportLauncherForm& AForm)
{
    CargarParametrosInforme(AForm);
    if (TnsPanel::flatFile(AForm))
        planoConContable(AForm, QStringLiteral("generarPlanoCapitaSinCosteoTNS"), QStringLiteral("Plano_Capita_"));
}

// cbTipoCarguePropertiesChange: the run buttons' captions, and the capitated button's
// menu of flat files.
void cbTipoCargueChange(ReportLauncherForm& AForm)
{
    const bool flat = TnsPanel::flatFile(AForm);
    auto* evento = AForm.findChild<QPushButton*>(QStringLiteral("btEvento"));
    QToolButton* capita = capitaButton(AForm);
    if (!evento || !capita)
        return;
    evento->setText(flat ? QStringLiteral("Generar Plano Evento") : QStringLiteral("Cargar Facturas Evento"));
    capita->setText(flat ? QStringLiteral("Generar Plano Capitadas") : QStringLiteral("Cargar Facturas Capitadas"));
    capita->setMenu(flat ? AForm.findChild<QMenu*>(QStringLiteral("pPlano")) : nullptr);
    capita->setPopupMode(flat ? QToolButton::MenuButtonPopup : QToolButton::DelayedPopup);
}

// btEvento and btCapita in front of the print button (btImprimir, hidden) and "Cerrar"
// (btCancelar); the document types of invoices.
void afterCreate(ReportLauncherForm& AForm)
{
    TnsPanel::loadDocumentTypes(AForm, *TnsPanel::dm(AForm).tbTrabajo, QStringLiteral("FV"));

    Action* evento = AForm.addOwnAction(QStringLiteral("acEvento"), QStringLiteral("Cargar Facturas Evento"),
                                        QStringLiteral("save"), btEventoClick);
    Action* capita = AForm.addOwnAction(QStringLiteral("acCapita"), QStringLiteral("Cargar Facturas Capitadas"),
                                        QStringLiteral("save"), btCapitaClick);
    Action* plano = AForm.addOwnAction(QStringLiteral("acPlano"), QStringLiteral("Generar Plano Capitadas"),
                                       QStringLiteral("save"), btCapitaClick);
    Action* sinCosteo = AForm.addOwnAction(QStringLiteral("acSinCosteo"),
                                           QStringLiteral("Generar Plano Capitadas sin Costeo"), QStringLiteral("save"),
                                           acSinCosteoExecute);
    auto* pPlano = new QMenu(&AForm);
    pPlano->setObjectName(QStringLiteral("pPlano"));
    pPlano->addAction(plano);
    pPlano->addAction(sinCosteo);

    auto* row = qobject_cast<QBoxLayout*>(AForm.pnOpciones->layout());
    auto* btEvento = new QPushButton(evento->text(), AForm.pnOpciones);
    btEvento->setObjectName(QStringLiteral("btEvento"));
    QObject::connect(btEvento, &QPushButton::clicked, evento, guardedSlot([evento](bool) { evento->execute(); }));
    auto* btCapita = new QToolButton(AForm.pnOpciones);
    btCapita->setObjectName(QStringLiteral("btCapita"));
    btCapita->setText(capita->text());
    btCapita->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QObject::connect(btCapita, &QToolButton::clicked, capita, guardedSlot([capita](bool) { capita->execute(); }));
    const int at = row ? row->indexOf(AForm.btAceptar) : -1;
    if (row) {
        row->insertWidget(at, btEvento);
        row->insertWidget(at + 1, btCapita);
    }
    AForm.btAceptar->setObjectName(QStringLiteral("btImprimir"));
    AForm.btAceptar->hide();
    AForm.btCerrar->setObjectName(QStringLiteral("btCancelar"));
    AForm.acImprime->setText(QStringLiteral("Imprimir"));

    AForm.editor(QStringLiteral("cbTipoCargue"))->OnChange = [&AForm] { cbTipoCargueChange(AForm); };
    cbTipoCargueChange(AForm);
}

ReportSpec spec()
{
    ReportSpec s = TnsPanel::interfaceSpec("TfrmAccountingExportITns", QStringLiteral("Totalizado"));
    s.fields.append({.objectName = QStringLiteral("cbRadicado"),
                     .kind = ReportFieldKind::Choice,
                     .label = QStringLiteral("Generar Facturas :"),
                     .field = QStringLiteral("Radicado"),
                     .items = {{QStringLiteral("S"), QStringLiteral("Radicadas")},
                               {QStringLiteral("N"), QStringLiteral("Sin Radicar")}},
                     .initial = QStringLiteral("S")});
    s.result = {.formClass = QStringLiteral("TfrmAccountingExportData"),
                .objects = {{QStringLiteral("Informe"), QStringLiteral("tbContable")},
                            {QStringLiteral("Params"), QStringLiteral("tbParams")}}};
    s.mainButton = MainButton::Preview;
    s.printCaption = QStringLiteral("Imprimir");
    s.afterCreate = afterCreate;
    return s;
}

const ReportSpec kInterfaceTns = spec();
QUORLA_REGISTER_REPORT_LAUNCHER(kInterfaceTns);

// "Informe de Ventas": the accounting lines of the last run, read-only.
const QString kMoney = QStringLiteral(",0.00;-,0.00;#");
const ReportGridSpec kInterfaceData{
    .formClass = "TfrmAccountingExportData",
    .caption = "Informe de Ventas",
    .columns = {{.field = "TipoDocId", .caption = "T.D.", .width = 50, .align = Qt::AlignRight},
                {.field = "Documento", .caption = QString::fromUtf8("Número"), .width = 80, .align = Qt::AlignLeft},
                {.field = "FechaDoc", .caption = "Fecha Doc.", .width = 90, .format = "dd/mm/yyyy", .align = Qt::AlignHCenter},
                {.field = "Regimen", .caption = QString::fromUtf8("Régimen"), .width = 60, .align = Qt::AlignHCenter},
                {.field = "CodigoFdo", .caption = "Entidad", .width = 100},
                {.field = "NombreFdo", .caption = "Nombre Entidad", .width = 300},
                {.field = "CodigoSede", .caption = "Sede", .width = 90},
                {.field = "NombreSede", .caption = "Nombre de la sede", .width = 250},
                {.field = "Credito", .caption = "Credito", .width = 150, .format = kMoney, .align = Qt::AlignRight},
                {.field = "Debito", .caption = QString::fromUtf8("Débito"), .format = kMoney, .align = Qt::AlignRight}},
    .excelName = "Interface_Ventas",
    .toolbarCaption = "Informe Ventas",
    .showFooter = true,
};
QUORLA_REGISTER_REPORT_GRID(kInterfaceData);

} // namespace itns
