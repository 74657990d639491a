// The Circular 015 file of accident-insurance claims: a parameter form (C015) whose main
// button asks the server for the period's file and saves it under the program's
// "Descargas/Circular015" (and the insurer's subfolder when one is chosen), and whose
// "Vista de Datos" shows the claims and the server's errors (C015Data).
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/files/ServerFileSave.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "health/referralreport/ReferralReportFields.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SafePath.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QDir>
#include <QLayout>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kInsurerNotPlain =
    QStringLiteral("El código de Entidad especificado no puede usarse como nombre de carpeta del archivo");

QString companyText(TClientDataSet* ACompany, const char* AField)
{
    TField* f = ACompany && ACompany->Active() && !ACompany->IsEmpty() ? ACompany->FindField(QLatin1String(AField)) : nullptr;
    return f ? f->AsString() : QString();
}

// The file of the period, saved where the regulation names it, then its folder shown.
// The insurer's code becomes a folder only when it is a plain folder name: anything else
// is refused before the server is asked. The download goes to disk as it arrives and
// replaces an older file of the same name only once complete: a failed or empty download
// leaves the older file as it was and shows no folder.
void generarXml(ReportLauncherForm& AForm)
{
    const QString insurer = AForm.editor(QStringLiteral("edEntidadId"))->displayValue().toString().trimmed();
    if (!insurer.isEmpty() && SafePath::plainName(insurer) != insurer)
        AForm.refuse(AForm.control(QStringLiteral("edEntidadId")), kInsurerNotPlain);
    // The company of this run names the file: a reply without it leaves no row of an
    // earlier run (of the company before a change of company) to name it with.
    TClientDataSet* company = AForm.tbEmpresa();
    if (company->Active())
        company->EmptyDataSet();
    // The checks, the parameter record and the first call (claims, company, errors).
    AForm.btAceptarClick(-1);

    const QString nit = companyText(company, "NumeroNit");
    if (nit.isEmpty())
        throw AppError(QStringLiteral("El servidor no envió los datos de la empresa para nombrar el archivo"));
    const QString name = nit + companyText(company, "Chequeo") + QStringLiteral("80") +
                         QString::number(AForm.edFechaFin->Date().date().year()).rightJustified(4, QLatin1Char('0')) +
                         QStringLiteral("ST006.xml");
    // The company's values come from the server: the name must stay one file name.
    if (SafePath::fileNameOnly(name) != name)
        throw AppError(QStringLiteral("Los datos de la empresa no forman un nombre de archivo válido: ") + name);
    const QString folder = ServerFileSave::downloadsFolder({QStringLiteral("Circular015"), insurer});
    const QString path = folder + QLatin1Char('/') + name;
    {
        ServerFileSave::StreamingFile file(path);
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getResolucion015"), QStringLiteral("THospitalInf"));
        call->AddParam(QStringLiteral("Params"), AForm.tbParams());
        call->getStream(file, QStringLiteral("Archivo"), true);
        if (!file.commit())
            throw AppError(QStringLiteral("El servidor no envió el contenido del archivo ") + QDir::toNativeSeparators(path));
    }
    ServerFileSave::openFolder(folder);
}

// "Generar Xml" on the button and first in its menu, "Vista de Datos" after it.
void addGenerateAction(ReportLauncherForm& AForm)
{
    Action* generate =
        AForm.addOwnAction(QStringLiteral("acPreliminar"), QStringLiteral("Generar Xml"), QStringLiteral("preview"), generarXml);
    AForm.acPreliminar = generate;
    AForm.pImprimir->clear();
    AForm.pImprimir->addAction(generate);
    if (AForm.acDatos)
        AForm.pImprimir->addAction(AForm.acDatos);
    // The family's data button gives way to the drop-down button of both.
    auto* button = new QToolButton(AForm.pnOpciones);
    button->setDefaultAction(generate);
    button->setMenu(AForm.pImprimir);
    button->setPopupMode(QToolButton::MenuButtonPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAbstractButton* old = AForm.btAceptar;
    delete AForm.pnOpciones->layout()->replaceWidget(old, button);
    old->deleteLater();
    old->hide();
    button->setObjectName(QStringLiteral("btAceptar"));
    AForm.btAceptar = button;
}

const ReportSpec kCircular015{
    .formClass = "TfrmReferralReportC015",
    .caption = "Circular 015 del 2016",
    .title = "Circular 015 del 2016",
    .module = "REFERRALREPORT",
    .dataModule = referralData,
    .dates = {.after = QStringLiteral("edEntidadId"),
              .fromLabel = QStringLiteral("Fecha Inicial :"),
              .toLabel = QStringLiteral("Fecha Final :"),
              .preset = DatePreset::PreviousYear},
    .fields = {referralSiteField(), referralInsurerField()},
    .paramsRow = ParamsRow::Edited,
    .query = {.method = "getResolucion015",
              .target = "tbResumen",
              .fieldsTemplate = "",
              .sides = {{QStringLiteral("Errores"), QStringLiteral("tbErrores")}},
              .index = "FechaEvt;FuripsId;Fechadoc"},
    .result = {.formClass = "TfrmReferralReportC015Data",
               .objects = {{QStringLiteral("Informe"), QStringLiteral("tbResumen")},
                           {QStringLiteral("Errores"), QStringLiteral("tbErrores")}}},
    .mainButton = MainButton::Data,
    .focus = "edFechaIni",
    .afterCreate = addGenerateAction,
    // A reply may come without an error list: the last run's errors go before the new
    // query, so that a period without errors shows none.
    .fillParams = [](ReportLauncherForm& AForm, TClientDataSet&) { AForm.dataset(QStringLiteral("tbErrores"))->Close(); },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kCircular015);

// The claims on the tab "Resultado" (the view's own grid) and the server's errors on
// "Errores". The errors are copied into the view, which may outlive the parameter form.
void addErrorsTab(ReportResultGridForm& AView)
{
    auto* pages = new PageControl(&AView, QStringLiteral("pgDatos"));
    delete AView.layout()->replaceWidget(AView.tvDatos, pages);   // the old item is ours to free
    TabSheet* result = pages->addSheet(QStringLiteral("tsResultado"), QStringLiteral("Resultado"));
    auto* resultLayout = new QVBoxLayout(result);
    resultLayout->setContentsMargins(0, 0, 0, 0);
    resultLayout->addWidget(AView.tvDatos);
    TabSheet* errors = pages->addSheet(QStringLiteral("tsErrores"), QStringLiteral("Errores"));
    auto* errorsLayout = new QVBoxLayout(errors);
    errorsLayout->setContentsMargins(0, 0, 0, 0);
    auto* grid = new GridView(errors, QStringLiteral("tvErrores"));
    errorsLayout->addWidget(grid);
    auto* rows = new TClientDataSet(QStringLiteral("tbErrores"), &AView);
    if (TClientDataSet* source = AView.object(QStringLiteral("Errores")); source && source->Active())
        CopyClientDataSet(source, rows, true);
    auto* ds = new TDataSource(QStringLiteral("dsErrores"), &AView);
    ds->SetDataSet(rows->Active() ? rows : nullptr);
    AView.setGridParams(grid);
    grid->addColumn(QStringLiteral("tvErroresMsg"), QStringLiteral("Msg"), QStringLiteral("Errores"), 900);
    grid->setDataSource(ds);
    pages->setActivePage(result);
}

const ReportGridSpec kCircular015Data{
    .formClass = "TfrmReferralReportC015Data",
    .caption = "Circular 015 de 2016",
    .columns = {{.field = "PolizaNro", .caption = "Poliza", .width = 100},
                {.field = "FechaVen", .caption = "Fecha Vencimiento", .width = 100, .format = "dd/mm/yyyy"},
                {.field = "NumeroNitVc", .caption = "Victima", .width = 100},
                {.field = "CodigoIPS", .caption = "Codigo Prestador", .width = 100},
                {.field = "NumeroNit", .caption = "Nit Prestador", .width = 100},
                {.field = "FechaSin", .caption = "Fecha Siniestro", .width = 100, .format = "dd/mm/yyyy"},
                {.field = "EntidadNit", .caption = "Nit Pagador", .width = 100},
                {.field = "Factura", .caption = "Factura", .width = 100},
                {.field = "FechaFact", .caption = "Fecha Factura", .width = 100, .format = "dd/mm/yyyy"},
                {.field = "FechaRad", .caption = "Fecha Radicado", .width = 100, .format = "dd/mm/yyyy"},
                {.field = "ValorProc", .caption = "Valor Procedimientos", .width = 120, .format = "#,##0.00"},
                {.field = "ValorIns", .caption = "Valor Insumo", .width = 120, .format = "#,##0.00"},
                {.field = "ValorMed", .caption = "Valor Medicamento", .width = 120, .format = "#,##0.00"},
                {.field = "ValorOtro", .caption = "Valor Otro", .width = 120, .format = "#,##0.00"},
                {.field = "ValorFact", .caption = "Valor Factura", .width = 120, .format = "#,##0.00"}},
    .excelName = "Circular0152016",
    .toolbarCaption = "Indicadores",
    .afterCreate = addErrorsTab,
};
QUORLA_REGISTER_REPORT_GRID(kCircular015Data);

} // namespace
