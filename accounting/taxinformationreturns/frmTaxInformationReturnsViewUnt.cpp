// "Medios Magnéticos" (TfrmTaxInformationReturnsView): the parameter form of the
// exogenous information formats on the report family. The user picks a format, the year
// and a minimum amount (and a cost centre, except for the payroll format 2276); the
// server computes the format's rows per third party through the format's own method.
// The third parties it refuses go, one a line with the reason, to a text file in Temp
// that opens by itself; the accepted rows are shown in the data view all the same.
#include "accounting/common/AccountingReportFields.h"
#include "accounting/common/ReportControls.h"
#include "accounting/taxinformationreturns/dmTaxInformationReturnsUnt.h"
#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/ServerImport.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>

namespace {

// The payroll format: employment income, asked of the payroll server class.
const QString kFormatoNomina = QStringLiteral("2276");

struct FormatQuery {
    const char* formats;   // the format numbers, separated by ","
    const char* method;    // "Class.method"
    const char* order;     // the rows' order
};

constexpr FormatQuery kFormatos[] = {
    {"1001", "TContableInf.getInformacionDIANF1001", "ConcDIANId"},
    {"1003,1007,2275", "TContableInf.getInformacionDIANMovimiento", "ConcDIANId"},
    {"1005", "TContableInf.getInformacionDIANF1005", "TipoTer;NumeroNit"},
    {"1006", "TContableInf.getInformacionDIANF1006", "TipoTer;NumeroNit"},
    {"1008,1009", "TContableInf.getInformacionDIANBalance", "ConcDIANId"},
    {"1011", "TContableInf.getInformacionDIAN1011", "ConcDIANId"},
    {"2276", "TNomina.getRetencionesF2276", "NumeroNit"},
};

const FormatQuery* queryOf(const QString& AFormato)
{
    for (const FormatQuery& q : kFormatos)
        if (QString::fromLatin1(q.formats).split(QLatin1Char(',')).contains(AFormato))
            return &q;
    return nullptr;
}

TdmTaxInformationReturns& dmOf(ReportLauncherForm& AForm)
{
    return AccountingReports::dataModule<TdmTaxInformationReturns>(AForm);
}

// The current format: the one chosen in "Formato :".
QString formatOf(const ReportLauncherForm& AForm)
{
    const ImageComboBox& box = AccountingReports::control<ImageComboBox>(AForm, "dbFormato");
    return box.ItemIndex() < 0 ? QString() : box.editValue().toString().trimmed();
}

// The cost centre is offered for every format but the payroll one.
void applyCostCentre(ReportLauncherForm& AForm)
{
    const bool offered = formatOf(AForm) != kFormatoNomina;
    DataEditor* ed = AForm.editor(QStringLiteral("edProyectoId"));
    QWidget* box = AForm.control(QStringLiteral("edProyectoId"));
    if (!offered) {
        ed->setTag(0);
        ed->setEditValue(QString());
        if (QLabel* name = AForm.nameLabel(QStringLiteral("edProyectoId")))
            name->clear();
    }
    box->setEnabled(offered);
}

// A format chosen: its minimum amount, and the cost centre as the format allows.
void formatChosen(ReportLauncherForm& AForm)
{
    TClientDataSet& formatos = *dmOf(AForm).tbFormato;
    const QString formato = formatOf(AForm);
    if (formatos.Active() && formatos.Locate(QStringLiteral("FormDIANId"), formato))
        AccountingReports::control<CalcEdit>(AForm, "EdMonto").setCurrencyValue(formatos.FieldByName(QStringLiteral("MontoMin"))->AsCurrency());
    applyCostCentre(AForm);
}

// A click on the form's own background generates, as "Generar" does.
// The filter is the form's child: it goes with the form, and it looks at the form only
// for a click (never while the form is being taken down).
class BackgroundClick : public QObject {
public:
    explicit BackgroundClick(ReportLauncherForm& AForm) : QObject(&AForm), FForm(&AForm), FWatched(&AForm) {}

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override
    {
        if (AEvent->type() != QEvent::MouseButtonRelease || AWatched != FWatched ||
            static_cast<QMouseEvent*>(AEvent)->button() != Qt::LeftButton)
            return false;
        if (FForm->acDatos)
            FForm->acDatos->execute();
        return false;
    }

private:
    ReportLauncherForm* FForm;
    QObject* FWatched;
};

void createPanel(ReportLauncherForm& AForm)
{
    TdmTaxInformationReturns& dm = dmOf(AForm);
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getParamsExogenas"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("TipoInf"), AForm.line(QStringLiteral("TipoInf")).toInt());
        call->getDataSet(dm.tbFormato);
        call->getDataSet(dm.tbPeriodo, nullptr, QStringLiteral("Periodos"), false);
    }
    auto& formato = AccountingReports::control<ImageComboBox>(AForm, "dbFormato");
    auto& ano = AccountingReports::control<ImageComboBox>(AForm, "cbAnoFiscal");
    {
        const QSignalBlocker block(&formato);
        AForm.fillItems(QStringLiteral("dbFormato"), *dm.tbFormato,
                        {.descFields = {QStringLiteral("NombreForm")}, .valueField = QStringLiteral("FormDIANId")});
        // The format the menu names, when it is offered; else the first.
        const QString inicial = AForm.FInforme.trimmed();
        for (int i = 0; i < formato.Items().Count() && !inicial.isEmpty(); ++i)
            if (formato.Items()[i].Value.trimmed() == inicial)
                formato.setItemIndex(i);
    }
    AForm.fillItems(QStringLiteral("cbAnoFiscal"), *dm.tbPeriodo,
                    {.descFields = {QStringLiteral("AnoFiscal")}, .valueField = QStringLiteral("AnoFiscal")});
    ano.setItemIndex(ano.Items().Count() - 1);
    applyCostCentre(AForm);

    QPointer<ReportLauncherForm> form(&AForm);
    QObject::connect(&formato, &QComboBox::currentIndexChanged, &AForm, [form] {
        if (form)
            formatChosen(*form);
    });
    AForm.installEventFilter(new BackgroundClick(AForm));
}

void checkFormat(ReportLauncherForm& AForm)
{
    const QString formato = formatOf(AForm);
    QWidget* box = AForm.control(QStringLiteral("dbFormato"));
    if (formato.isEmpty())
        AForm.refuse(box, QStringLiteral("No se ha especificado el formato a generar"));
    if (!queryOf(formato))
        AForm.refuse(box, QStringLiteral("El formato %1 no se puede generar desde esta opción").arg(formato));
}

// The format and its name; the year and the minimum amount only when above 0.
void fillFormatParams(ReportLauncherForm& AForm, TClientDataSet& AParams)
{
    TdmTaxInformationReturns& dm = dmOf(AForm);
    AParams.FieldByName(QStringLiteral("Informe"))->SetAsString(formatOf(AForm));
    AParams.FieldByName(QStringLiteral("NobreInf"))->SetAsString(AccountingReports::control<ImageComboBox>(AForm, "dbFormato").currentText());
    const int ano = AccountingReports::control<ImageComboBox>(AForm, "cbAnoFiscal").editValue().toInt();
    if (ano > 0)
        AParams.FieldByName(QStringLiteral("Periodo"))->SetAsInteger(ano);
    const Currency monto = AccountingReports::control<CalcEdit>(AForm, "EdMonto").currencyValue();
    if (monto > Currency())
        AParams.FieldByName(QStringLiteral("Monto"))->SetAsCurrency(monto);
    // Only this run's refusals may reach the file: the cost-centre check's reply, or the
    // last run's, goes now, also for a reply that brings no "Errados".
    dm.tbTrabajo->Close();
}

void markEntity(ReportLauncherForm&, TClientDataSet& ARow)
{
    if (TField* entidad = ARow.FindField(QStringLiteral("Entidad")))
        entidad->SetAsInteger(1);
}

// The refused third parties to "exogena_<n>.txt" in Temp (the user's alone), opened;
// a file that cannot be written is said and the accepted rows are still shown.
void writeRefused(TClientDataSet& ARefused)
{
    try {
        const QString file = ServerImport::writeRefusedRows(ARefused, QStringLiteral("exogena"), [](const TClientDataSet& rows) {
            const TField* nit = rows.FindField(QStringLiteral("NumeroNit"));
            const TField* error = rows.FindField(QStringLiteral("msgError"));
            return (nit ? nit->AsString() : QString()) + QStringLiteral("  => ") + (error ? error->AsString() : QString());
        });
        verArchivo(file);
    } catch (const AppError& e) {
        MessageService::instance().showMessage(e.message());
    }
}

void afterFormatLoad(ReportLauncherForm& AForm)
{
    TdmTaxInformationReturns& dm = dmOf(AForm);
    const QString formato = formatOf(AForm);
    TClientDataSet& errados = *dm.tbTrabajo;
    if (formato != kFormatoNomina && errados.Active() && !errados.IsEmpty()) {
        writeRefused(errados);
        errados.EmptyDataSet();
    }
    if (const FormatQuery* q = queryOf(formato); q && dm.tbInforme->Active())
        dm.tbInforme->SetIndexFieldNames(QLatin1String(q->order));
}

const ReportSpec kMediosMagneticos{
    .formClass = QStringLiteral("TfrmTaxInformationReturnsView"),
    .caption = QStringLiteral("Medios Magnéticos "),
    .title = QStringLiteral("Medios Magnéticos "),
    .module = QStringLiteral("TAXINFORMATIONRETURNS"),
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmTaxInformationReturns(AOwner); },
    .dates = {.shown = false},
    .fields = {{.objectName = QStringLiteral("dbFormato"), .kind = ReportFieldKind::Choice, .label = QStringLiteral("Formato :")},
               {.objectName = QStringLiteral("cbAnoFiscal"),
                .kind = ReportFieldKind::Choice,
                .label = QStringLiteral("Año a Reportar :")},
               {.objectName = QStringLiteral("EdMonto"), .kind = ReportFieldKind::Amount, .label = QStringLiteral("Monto Mínimo :")},
               costCentreField(QStringLiteral("&Centro Costo :"))},
    .notice = QStringLiteral("Esta herramienta constituye una ayuda para la conformación de los archivos en las  "
                             "especificaciones técnicas legales establecidas, sin embargo, su utilización en ningún "
                             "momento exime al informante de la responsabilidad que se derive por errores de forma o de "
                             "contenido de la información suministrada."),
    .query = {.fieldsTemplate = QStringLiteral("tbDatosFld"),
              .company = QString(),
              .sides = {{QStringLiteral("Errados"), QStringLiteral("tbTrabajo")}}},
    .result = {.formClass = QStringLiteral("TfrmTaxInformationReturnsData"),
               .objects = {{QStringLiteral("Informe"), QStringLiteral("tbInforme")},
                           {QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")},
                           {QStringLiteral("Params"), QStringLiteral("tbParams")}}},
    .mainButton = MainButton::Data,
    .dataCaption = QStringLiteral("Generar"),
    .focus = QStringLiteral("dbFormato"),
    .runFocus = QStringLiteral("cbAnoFiscal"),
    .afterCreate = createPanel,
    .validate = checkFormat,
    .fillParams = fillFormatParams,
    .computeRow = markEntity,
    .afterLoad = afterFormatLoad,
    .queryMethod = [](ReportLauncherForm& AForm) {
        const FormatQuery* q = queryOf(formatOf(AForm));
        return q ? QString::fromLatin1(q->method) : QString();
    },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kMediosMagneticos);

} // namespace
