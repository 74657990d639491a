// "Informe SISMED - Precios de Compra" (technical annex 2 of the drug-price information
// system): "&Generar" asks the server for the period's purchase-price file and saves it
// under the program's "Descargas/Sismed" with the name the regulation requires, then
// opens it with its program; "&Vista de Datos" shows the period's purchase rows
// (TfrmEconomicReportsDSmd) and writes no file. Nothing is printed.
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "health/economicreports/EconomicReportsData.h"
#include "health/economicreports/SismedFile.h"
#include "health/economicreports/dmEconomicReportsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Guarded.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"

#include <QLayout>
#include <QPushButton>

namespace {

// The parameter record of a run: the two dates cut to the day.
void writePeriod(ReportLauncherForm& AForm)
{
    TClientDataSet* params = AForm.tbParams();
    params->EmptyDataSet();
    params->Append();
    params->FieldByName(QStringLiteral("FechaIni"))->SetAsDateTime(QDateTime(AForm.edFechaIni->Date().date(), QTime(0, 0)));
    params->FieldByName(QStringLiteral("FechaFin"))->SetAsDateTime(QDateTime(AForm.edFechaFin->Date().date(), QTime(0, 0)));
    params->Post();
}

QString companyNit(TClientDataSet* ACompany)
{
    if (!ACompany || !ACompany->Active() || ACompany->IsEmpty())
        return QString();
    TField* f = ACompany->FindField(QStringLiteral("NumeroNit"));
    return f ? f->AsString() : QString();
}

// The file of the period, opened with its program once saved.
void GenerarArchivo(ReportLauncherForm& AForm, const QString& AFolder)
{
    const QString path =
        AFolder + QLatin1Char('/') + SismedFile::fileName(AForm.edFechaFin->Date().date(), companyNit(AForm.tbEmpresa()));
    if (!SismedFile::download(AForm.svrCont(), *AForm.tbParams(), path))
        return;
    if (!DesktopService::instance().openDocument(path))
        DesktopService::instance().revealInFileManager(path);
}

void btAceptarClick(ReportLauncherForm& AForm)
{
    AForm.ValidarDatosCaptura();
    writePeriod(AForm);
    const QString folder = SismedFile::folder();   // VerificaCarpetaSismed
    // The company of this reply names the file: a reply without it leaves no row of an
    // earlier one, and the missing number is told instead of reused.
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getDatosEmpresa"), QStringLiteral("THospital"));
        takeReplyTable(call.client(), AForm.tbEmpresa());
    }
    GenerarArchivo(AForm, folder);
}

// "&Generar" (btAceptar) in front of "&Vista de Datos" (btVista) and "Cerrar".
void addGenerateButton(ReportLauncherForm& AForm)
{
    Action* generate = AForm.addOwnAction(QStringLiteral("acGenerar"), QStringLiteral("&Generar"), QStringLiteral("save"),
                                          btAceptarClick);
    QAbstractButton* vista = AForm.btAceptar;
    vista->setObjectName(QStringLiteral("btVista"));
    auto* button = new QPushButton(generate->text(), AForm.pnOpciones);
    button->setObjectName(QStringLiteral("btAceptar"));
    QObject::connect(button, &QPushButton::clicked, generate, guardedSlot([generate](bool) { generate->execute(); }));
    if (auto* row = qobject_cast<QBoxLayout*>(AForm.pnOpciones->layout()))
        row->insertWidget(row->indexOf(vista), button);
    AForm.btAceptar = button;
}

const ReportSpec kSismed{
    .formClass = "TfrmEconomicReportsSMed",
    .caption = "Informe SISMED - Precios de Compra",
    .title = QString::fromUtf8(" Anexo Técnico  2 - Informe SISMED "),
    .module = "ECONOMICREPORTS",
    .library = kEconomicReportsLibrary,
    .dataModule = economicReportsData,
    .dates = {.fromLabel = QStringLiteral("Fecha Inicial :"),
              .toLabel = QStringLiteral("Fecha Final :"),
              .preset = DatePreset::NextMonth,
              .send = DateSend::Day},
    .query = {.method = "getInfSismedCompras", .fieldsTemplate = "", .index = "Periodo;CodigoCUM"},
    .result = {.formClass = "TfrmEconomicReportsDSmd"},
    .mainButton = MainButton::Data,
    .dataCaption = "&Vista de Datos",
    .focus = "edFechaIni",
    .afterCreate = addGenerateButton,
};
QUORLA_REGISTER_REPORT_LAUNCHER(kSismed);

} // namespace
