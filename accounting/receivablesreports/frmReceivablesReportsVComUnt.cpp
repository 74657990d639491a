// The salespeople's commissions by collection days (TfrmReceivablesReportsVCom): four day
// limits cut the days a receivable took to be collected into five ranges, each with its
// percentage; the server applies them. The user's limits and percentages are remembered
// after a good run. The data view (TfrmReceivablesReportsDCom) groups by salesperson and,
// on request, by client.
#include "accounting/receivablescommon/ReceivablesFields.h"
#include "accounting/receivablesreports/dmReceivablesReportsUnt.h"
#include "framework/clientruntime/RegisterUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

namespace {

using namespace ReceivablesFields;

const QString kValue = QStringLiteral("Value");

QString rangoName(const char* APrefix, int n) { return QLatin1String(APrefix) + QString::number(n); }

// A remembered percentage ("" or not a number: 0).
Currency recordado(const QString& AText)
{
    try {
        return AText.trimmed().isEmpty() ? Currency() : Currency::fromText(AText.trimmed().toStdString());
    } catch (const std::exception&) {
        return {};
    }
}

// A percentage as typed: a text that is none stops the run with the conversion error.
Currency porcentaje(ReportLauncherForm& AForm, int n)
{
    const QString typed = AForm.editor(rangoName("Porc", n))->editValue().toString().trimmed();
    return typed.isEmpty() ? Currency() : Currency::fromText(typed.toStdString());
}

void createRangos(ReportLauncherForm& AForm)
{
    TdmReceivablesReports* dm = &TdmReceivablesReports::of(AForm);
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getEmpCuentasTipoCuenta"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("TipoCuenta"), 3);
        call->getDataSet(dm->tbTrabajo, nullptr, QStringLiteral("Empresa"));
    }
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getPrefijosXUsu"), QStringLiteral("TContable"));
        call->getDataSet(dm->tbPrefijos);
    }
    placeClassifications(AForm, text(*dm->tbTrabajo, "CodClasif1"), text(*dm->tbTrabajo, "CodClasif2"));
    if (QWidget* ciudad = AForm.control(QStringLiteral("edCiudadId")))
        ciudad->setToolTip(QStringLiteral("Ciudad del Tercero"));

    // The limits and percentages of the user's last good run.
    for (int n = 1; n <= 4; ++n) {
        bool ok = false;
        const int dias = ReadFromRegister(rangoName("DiasComi", n), kValue).trimmed().toInt(&ok);
        AForm.editor(rangoName("Dias", n))->setEditValue(ok ? dias : 0);
        if (auto* spin = qobject_cast<SpinEdit*>(AForm.control(rangoName("Dias", n))))
            spin->setSingleStep(10);
    }
    for (int n = 1; n <= 5; ++n)
        AForm.editor(rangoName("Porc", n))
            ->setEditValue(recordado(ReadFromRegister(rangoName("PorcComi", n), kValue)).toString());

    // The fifth range, from the fourth limit on.
    QWidget* dias4 = AForm.control(QStringLiteral("Dias4"));
    auto* grid = qobject_cast<QGridLayout*>(dias4->parentWidget()->layout());
    auto* label = new QLabel(dias4->parentWidget());
    label->setObjectName(QStringLiteral("lbdias5"));
    if (grid) {
        int row = 0, col = 0, rs = 0, cs = 0;
        grid->getItemPosition(grid->indexOf(dias4), &row, &col, &rs, &cs);
        grid->addWidget(label, row, col + 1);
    }
    label->setText(AForm.editor(QStringLiteral("Dias4"))->editValue().toString() + QStringLiteral(" o más"));
    QObject::connect(qobject_cast<SpinEdit*>(dias4), &SpinEdit::editingFinished, label, [label, dias4] {
        label->setText(QString::number(qobject_cast<SpinEdit*>(dias4)->value()) + QStringLiteral(" o más "));
    });
}

QString sinRango(int n) { return QStringLiteral("No se ha especificado valor del Rango %1").arg(n); }

// A limit whose text was cleared, then a percentage of 0 (the fifth range may pay 0).
void validateRangos(ReportLauncherForm& AForm)
{
    for (int n = 1; n <= 4; ++n) {
        auto* dias = qobject_cast<QSpinBox*>(AForm.control(rangoName("Dias", n)));
        if (dias && dias->cleanText().trimmed().isEmpty())
            AForm.refuse(dias, sinRango(n));
    }
    for (int n = 1; n <= 4; ++n)
        if (porcentaje(AForm, n) == Currency())
            AForm.refuse(AForm.control(rangoName("Porc", n)), sinRango(n));
}

void fillRangos(ReportLauncherForm& AForm, TClientDataSet& AParams)
{
    AParams.FieldByName(QStringLiteral("Informe"))->SetAsString(AForm.FInforme);
    AParams.FieldByName(QStringLiteral("Alcance"))->SetAsString(QString());
    for (int n = 1; n <= 5; ++n)
        AParams.FieldByName(rangoName("Porct", n))->SetAsCurrency(porcentaje(AForm, n));
    if (AParams.FieldByName(QStringLiteral("TotalCli"))->AsString() == QLatin1String("S"))
        AParams.FieldByName(QStringLiteral("Condicion"))->SetAsString(QStringLiteral("Informe.\"NumeroNit\""));
}

void orderRangos(ReportLauncherForm& AForm)
{
    TClientDataSet* rows = AForm.tbInforme();
    if (!rows->Active())
        return;
    const TClientDataSet& params = *AForm.tbParams();
    QString order = QStringLiteral("NumeroNitVen;NombreVen;FechaDoc;NroRecibo");
    if (text(params, "TotalTerc") == QLatin1String("S"))
        order = QStringLiteral("NumeroNitVen;NombreVen");
    else if (text(params, "TotalCli") == QLatin1String("S"))
        order = QStringLiteral("NumeroNitVen;NombreVen;NumeroNit;FechaDoc;NroRecibo");
    rows->SetIndexFieldNames(order);
}

void rememberRangos(ReportLauncherForm& AForm)
{
    for (int n = 1; n <= 4; ++n)
        SaveToRegister(rangoName("DiasComi", n), kValue,
                       QString::number(AForm.editor(rangoName("Dias", n))->editValue().toInt()));
    for (int n = 1; n <= 5; ++n)
        SaveToRegister(rangoName("PorcComi", n), kValue, porcentaje(AForm, n).toString());
}

SpecList<ReportField> rangosPanel()
{
    QList<ReportField> f{
        thirdParty("dbAgenteId", "Vendedor :", "AgenteId", "NitAgente", "NombreAgen", "V",
                   QStringLiteral("El número de Identificación especificado no es válido")),
        documentType("Ti&po Documento :"),
        city(),
        prefixes("edPrefijos", "&Prefijos(s) :", "Prefijos", "", "Todas los Prefijos", "tbPrefijos")};
    for (int n = 1; n <= 4; ++n)
        f << ReportField{.objectName = rangoName("Dias", n), .kind = ReportFieldKind::Number,
                         .label = QStringLiteral("Rango %1 :").arg(n), .field = rangoName("dias", n)};
    for (int n = 1; n <= 5; ++n)
        f << ReportField{.objectName = rangoName("Porc", n), .kind = ReportFieldKind::Text, .label = QStringLiteral("Comisión (%)"),
                         .upperCase = false};
    f << ReportField{.objectName = "cbTotalVen", .kind = ReportFieldKind::Check, .label = "Mostrar resumido por Vendedor",
                     .field = "TotalTerc"}
      << ReportField{.objectName = "cbAgrupadoCli", .kind = ReportFieldKind::Check, .label = "Agrupado por Cliente",
                     .field = "TotalCli"};
    for (const ReportField& c : classifications())
        f << c;
    return f;
}

const ReportSpec kRangos{
    .formClass = "TfrmReceivablesReportsVCom",
    .caption = "Comisiones por días de Cobro",
    .title = "Comisiones por días de Cobro",
    .module = "RECEIVABLESREPORTS",
    .program = ReportProgram::Suffix,
    .programSuffix = "COM",
    .dataModule = [](QObject* o) { return new TdmReceivablesReports(o); },
    .dates = {.after = "edPrefijos",
              .fromLabel = "Fecha Inicial :",
              .toLabel = "Fecha Final :",
              .preset = DatePreset::CurrentMonth,
              .send = DateSend::WhenSet},
    .fields = rangosPanel(),
    .paramsRow = ParamsRow::Fresh,
    .query = {.method = "getComisionesCarteraImpr",
              .serverClass = "TContableInf",
              .fieldsTemplate = "",
              .companyFields = "tbEmpresaFld"},
    .print = {.code = "RECEIVABLESREPORTSCOMI"},
    .result = {.formClass = "TfrmReceivablesReportsDCom",
               .underProgram = true,
               .objects = {{"Informe", "tbInforme"}, {"Empresa", "tbEmpresa"}, {"Params", "tbParams"}}},
    .mainButton = MainButton::Preview,
    .focus = "edPrefijos",
    .afterCreate = createRangos,
    .validate = validateRangos,
    .fillParams = fillRangos,
    .afterLoad = orderRangos,
    .printCode = [](ReportLauncherForm& f) {
        auto* total = qobject_cast<CheckBox*>(f.control(QStringLiteral("cbTotalVen")));
        return total && total->isChecked() ? QStringLiteral("RECEIVABLESREPORTSCOMIVT") : QStringLiteral("RECEIVABLESREPORTSCOMI");
    },
    .afterRun = rememberRangos};

// ---------------------------------------------------------------- the data view

const QString kMonedaRangos = QStringLiteral(",0.00;-,0.00;#");

SpecList<ReportColumn> rangosColumnas()
{
    const auto sum = [](const char* AField, const char* ACaption) {
        return ReportColumn{.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption), .format = kMonedaRangos,
                            .footer = ReportSummary::Sum, .groupFooter = ReportSummary::Sum};
    };
    return {{.field = "NumeroNitVen", .caption = "Vendedor", .hidden = true, .groupIndex = 0},
            {.field = "NroRecibo", .caption = "Recibo", .footer = ReportSummary::Count, .groupFooter = ReportSummary::Count,
             .summaryFormat = "0"},
            {.field = "FechaDoc", .caption = "Fecha", .format = "dd/mm/yyyy"},
            {.field = "NumeroNit", .caption = "Cliente"},
            {.field = "NombreTerc", .caption = "Nombre del Cliente"},
            {.field = "Nrodocumento", .caption = "Documento "},
            {.field = "FechaVenta", .caption = "Fecha Doc", .format = "dd/mm/yyyy"},
            {.field = "Vencimiento", .caption = "Vencimiento", .format = "dd/mm/yyyy"},
            {.field = "Dias", .caption = "Dias"},
            sum("ValorDoc", "Valor Documento"),
            sum("Descuento", "Impuestos"),
            sum("DescAdicional", "Descuentos"),
            {.field = "Porcentaje", .caption = "% Com.", .format = kMonedaRangos},
            sum("Comision", "Comisión")};
}

void showRangos(ReportResultGridForm& AView)
{
    const TClientDataSet* params = AView.object(QStringLiteral("Params"));
    const bool porCliente = params && text(*params, "TotalCli") == QLatin1String("S");
    const bool resumen = params && text(*params, "TotalTerc") == QLatin1String("S");
    GridColumn* vendedor = AView.column(QStringLiteral("tvDatosNumeroNitVen"));
    GridColumn* cliente = AView.column(QStringLiteral("tvDatosNumeroNit"));
    if (porCliente)
        cliente->setGroupIndex(1);
    // The summary by salesperson shows no receipt and no grouping.
    if (resumen) {
        vendedor->setGroupIndex(-1);
        cliente->setGroupIndex(-1);
    }
    for (const char* name : {"tvDatosNroRecibo", "tvDatosFechaDoc", "tvDatosNumeroNit", "tvDatosNombreTerc", "tvDatosNrodocumento",
                             "tvDatosFechaVenta", "tvDatosVencimiento", "tvDatosDias", "tvDatosPorcentaje"})
        AView.column(QLatin1String(name))->setVisible(!resumen);
}

const ReportGridSpec kRangosData{.formClass = "TfrmReceivablesReportsDCom",
                                 .caption = "Comisiones ",
                                 .columns = rangosColumnas(),
                                 .excelName = "Comisiones",
                                 .toolbarCaption = "Cartera",
                                 .sumFormat = ",0.00;-,0.00",
                                 .showFooter = true,
                                 .afterCreate = showRangos};

} // namespace

QUORLA_REGISTER_REPORT_LAUNCHER(kRangos);
QUORLA_REGISTER_REPORT_GRID(kRangosData);
