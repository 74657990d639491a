// "Movimiento de Caja": the ledger movements between two dates of the cash and bank
// accounts checked, optionally only those one user created, on the report family: the
// structure of the auxiliary movements, the accounts' balances, then one call per
// account checked whose rows are gathered in the list's order; printed, or shown in the
// data view TfrmTaxSalesReportDCaj grouped by account and day, whose document cells open
// their accounting voucher. The design right and the data view go by the program
// "TaxSalesReport.BPL" below server "4.0", "TaxSalesReportICAJ" from "4.0".
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/SmallEditors.h"
#include "sales/taxsalesreport/TaxSalesPanel.h"
#include "sales/taxsalesreport/dmTaxSalesReportUnt.h"

namespace {

const QString kCashMoney = QStringLiteral(",0.00;-,0.00;#");

ModuleData* cashData(QObject* AOwner)
{
    return new TdmTaxSalesReport(AOwner);
}

CheckComboBox* cashAccounts(const ReportLauncherForm& AForm)
{
    return qobject_cast<CheckComboBox*>(AForm.control(QStringLiteral("edCuentaId")));
}

// A date as the period number YYYYMM.
qint64 cashPeriod(DateEdit* AEdit)
{
    const QDate d = AEdit->Date().date();
    return qint64(d.year()) * 100 + d.month();
}

void cashAfterCreate(ReportLauncherForm& AForm)
{
    AForm.edFechaIni->setDate(naive::dateTime(naive::today().date().addMonths(-1)));
    auto* dm = static_cast<TdmTaxSalesReport*>(AForm.dmLocal);
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getEmpCuentasTipoCuenta"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("TipoCuenta"), QStringLiteral("1, 2"));
        call->getDataSet(dm->tbCuentas);
    }
    // "code-name", the code shown in the box when checked.
    CheckComboBox* list = cashAccounts(AForm);
    list->clear();
    if (dm->tbCuentas->Active())
        for (dm->tbCuentas->First(); !dm->tbCuentas->Eof(); dm->tbCuentas->Next()) {
            const QString code = dm->tbCuentas->FieldByName(QStringLiteral("CuentaId"))->AsString();
            list->addItem(code + QLatin1Char('-') + dm->tbCuentas->FieldByName(QStringLiteral("NombreCuenta"))->AsString(),
                          code);
            list->setItemShortText(list->ItemCount() - 1, code);
        }
    TaxSalesPanel::loadPrefixes(AForm, QStringLiteral("getPrefijosXUsu"), QStringLiteral("tbPrefijos"));
}

// The account's name among the accounts read for the run ("" when it is not there).
QString cashAccountName(TClientDataSet& ACuentas, const QString& ACode)
{
    if (!ACuentas.Active() || !ACuentas.FindField(QStringLiteral("NombreCuenta")))
        return QString();
    return ACuentas.Lookup(QStringLiteral("CuentaId"), ACode, QStringLiteral("NombreCuenta")).toString();
}

void cashLoad(ReportLauncherForm& AForm)
{
    auto* dm = static_cast<TdmTaxSalesReport*>(AForm.dmLocal);
    const QStringList accounts = cashAccounts(AForm)->checkedValues();
    const qint64 periodoIni = cashPeriod(AForm.edFechaIni);
    const qint64 periodoFin = cashPeriod(AForm.edFechaFin);
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getEstructuraMovAuxiliar"), QStringLiteral("TContableInf"));
        // Without the structure there are no rows: never those of the run before.
        takeReplyRows(call.client(), dm->tbInforme, dm->tbInformeFld, QString(), true);
        // The company printed is this reply's: the session may have changed company.
        takeReplyRows(call.client(), dm->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
    }
    if (dm->tbInforme->Active()) {
        dm->tbInforme->First();
        CopyClientDataSet(dm->tbInforme, dm->tbTrabajo, true);
    }
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getCuentasInfAuxiliar"), QStringLiteral("TContableInf"));
        call->AddParam(QStringLiteral("Sistema"), 0);
        call->AddParam(QStringLiteral("CuentaIni"), accounts.join(QLatin1Char(',')));
        call->AddParam(QStringLiteral("CuentaFin"), accounts.join(QLatin1Char(',')));
        call->AddParam(QStringLiteral("PeriodoIni"), int64_t(periodoIni));
        call->AddParam(QStringLiteral("PeriodoFin"), int64_t(periodoFin));
        call->getDataSet(dm->tbCuentas);
    }
    if (dm->tbCuentas->Active())
        dm->tbCuentas->SetIndexFieldNames(QStringLiteral("CuentaId"));
    const qint64 creadoPor = AForm.editor(QStringLiteral("edUsuarioId"))->Tag();
    for (const QString& account : accounts) {
        {
            TTCPClientCall call(AForm.svrCont(), QStringLiteral("getMovimientoAuxiliar"), QStringLiteral("TContableInf"));
            call->AddParam(QStringLiteral("Sistema"), 0);
            call->AddParam(QStringLiteral("CuentaId"), account);
            call->AddParam(QStringLiteral("TerceroId"), 0);
            call->AddParam(QStringLiteral("CreadoPor"), int64_t(creadoPor));
            call->AddParam(QStringLiteral("FechaIni"), AForm.edFechaIni->Date());
            call->AddParam(QStringLiteral("FechaFin"), AForm.edFechaFin->Date());
            // An account answered without rows adds none (not the account's before).
            takeReplyRows(call.client(), dm->tbTrabajo, nullptr, QString(), true, false);
        }
        if (!dm->tbTrabajo->Active() || !dm->tbInforme->Active())
            continue;
        // The account's rows after the earlier accounts', field by field in order, each
        // named after its account.
        const QString name = cashAccountName(*dm->tbCuentas, account);
        const int fields = qMin(dm->tbTrabajo->FieldCount(), dm->tbInforme->FieldCount());
        for (dm->tbTrabajo->First(); !dm->tbTrabajo->Eof(); dm->tbTrabajo->Next()) {
            dm->tbInforme->Append();
            for (int i = 0; i < fields; ++i)
                setFieldValue(dm->tbTrabajo->Fields(i), dm->tbInforme->Fields(i));
            if (TField* f = dm->tbInforme->FindField(QStringLiteral("NombreCuenta")))
                f->SetAsString(name);
            dm->tbInforme->Post();
        }
    }
}

SpecList<ReportField> cashPanel()
{
    ReportField usuario = TaxSalesPanel::userLookup(
        QStringLiteral("TConsole"), QStringLiteral("getUsuarioGenXCod"),
        QStringLiteral("El código de usuario especificado no es un usuario válido"));
    usuario.field = QStringLiteral("UsuarioId");
    return SpecList<ReportField>(
        {{.objectName = QStringLiteral("edCuentaId"), .kind = ReportFieldKind::CheckList,
          .label = QStringLiteral("Cuen&ta :"), .emptyText = QStringLiteral("Todas las Cuentas")},
         TaxSalesPanel::prefixes(QStringLiteral("&Prefijos(s) :"), QStringLiteral("Prefijos"),
                                 QStringLiteral("Todas los Prefijos")),
         usuario});
}

const ReportSpec kMovimientoCaja{
    .formClass = QStringLiteral("TfrmTaxSalesReportICaj"),
    .caption = QStringLiteral("Movimiento de Caja"),
    .title = QStringLiteral("Movimiento diario de Caja"),
    .module = QStringLiteral("TaxSalesReport"),
    .program = ReportProgram::Suffix,
    .programSuffix = QStringLiteral("ICAJ"),
    .dataModule = cashData,
    .dates = {.fromLabel = QStringLiteral("Fecha &Inicial :"), .toLabel = QStringLiteral("Fecha &Final :"),
              .preset = DatePreset::Today, .send = DateSend::WhenSet},
    .fields = cashPanel(),
    .print = {.code = QStringLiteral("TAXSALESREPORTCAJ")},
    .result = {.formClass = QStringLiteral("TfrmTaxSalesReportDCaj"),
               .underProgram = true,
               .objects = {{QStringLiteral("Cuentas"), QStringLiteral("tbCuentas")},
                           {QStringLiteral("Informe"), QStringLiteral("tbInforme")}}},
    .mainButton = MainButton::Preview,
    .focus = QStringLiteral("edPrefijos"),
    .runFocus = QStringLiteral("edFechaIni"),
    .afterCreate = cashAfterCreate,
    // The accounts checked, as the printed parameters show them.
    .fillParams =
        [](ReportLauncherForm& AForm, TClientDataSet& AParams) {
            AParams.FieldByName(QStringLiteral("CuentaId"))
                ->SetAsString(cashAccounts(AForm)->checkedValues().join(QLatin1Char(',')));
        },
    .load = cashLoad,
};
QUORLA_REGISTER_REPORT_LAUNCHER(kMovimientoCaja);

// ---------------------------------------------------------------- the data view

ReportColumn cashCol(const char* AField, const char* ACaption)
{
    return {.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption),
            .objectName = QStringLiteral("tvDatos") + QLatin1String(AField)};
}

ReportColumn cashAmount(const char* AField, const char* ACaption, const char* AFormat)
{
    ReportColumn c = cashCol(AField, ACaption);
    c.format = QLatin1String(AFormat);
    c.groupFooter = ReportSummary::Sum;
    c.summaryFormat = kCashMoney;
    return c;
}

SpecList<ReportColumn> cashColumns()
{
    ReportColumn cuenta = cashCol("CuentaId", "Cuenta");
    cuenta.hidden = true;
    cuenta.groupIndex = 0;
    ReportColumn fecha = cashCol("FechaDoc", "Fecha Doc.");
    fecha.hidden = true;
    fecha.groupIndex = 1;
    fecha.format = QStringLiteral("dd/mm/yyyy");
    ReportColumn documento = cashCol("Documento", "Documento");
    documento.format = QStringLiteral("#");
    ReportColumn tercero = cashCol("NumeroNit", "Tercero");
    tercero.footer = ReportSummary::Count;
    QList<ReportColumn> c;
    c << cuenta << fecha << cashCol("TipoDocId", "T.D.") << documento << tercero
      << cashCol("NombreTerc", "Nombre del Tercero") << cashCol("Descripcion", "Descripción del Movimiento")
      << cashAmount("Debito", "Entrada", ",0.00;-,0.00;#") << cashAmount("Credito", "Salida", ",0.00;-,0.00;#")
      << cashAmount("NuevoSaldo", "Nuevo Saldo", ",0.00;-,0.00");
    return SpecList<ReportColumn>(c);
}

ReportLink voucherLink(const char* AColumn)
{
    return {.column = QLatin1String(AColumn), .library = QStringLiteral("ACCOUNTINGVOUCHERS.BPL"),
            .formClass = QStringLiteral("TfrmAccountingVouchersDocm"),
            .lines = {{QStringLiteral("TipoDocId"), QStringLiteral("TipoDocId")},
                      {QStringLiteral("Documento"), QStringLiteral("Documento")}}};
}

// A negative new balance in the session's "Negative" style; the link cells keep theirs.
void cashViewAfterCreate(ReportResultGridForm& AForm)
{
    GridView* grid = AForm.tvDatos;
    auto links = grid->OnGetContentStyle;
    QPointer<ReportResultGridForm> form(&AForm);
    grid->OnGetContentStyle = [links, form](const GridRecord& ARecord, GridColumn* AColumn) -> CellStyle* {
        if (CellStyle* s = links ? links(ARecord, AColumn) : nullptr)
            return s;
        if (!form || !AColumn || AColumn->FieldName().compare(QLatin1String("NuevoSaldo"), Qt::CaseInsensitive) != 0)
            return nullptr;
        TdmBase* dm = form->dmData();
        return dm && ARecord.Values(QStringLiteral("NuevoSaldo")).toDouble() < 0 ? dm->getStyle(QStringLiteral("Negative"))
                                                                                 : nullptr;
    };
}

const ReportGridSpec kMovimientoCajaData{
    .formClass = QStringLiteral("TfrmTaxSalesReportDCaj"),
    .caption = QStringLiteral("Movimiento diario de Caja"),
    .columns = cashColumns(),
    .excelName = QStringLiteral("Movimiento diario de Caja"),
    .links = {voucherLink("tvDatosTipoDocId"), voucherLink("tvDatosDocumento")},
    .afterCreate = cashViewAfterCreate,
};
QUORLA_REGISTER_REPORT_GRID(kMovimientoCajaData);

} // namespace
