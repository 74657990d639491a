// The subsidiary ledger ("Libro Auxiliar") on the report family: its parameter form
// (TfrmSubsidiaryLedgersView) and its two data views, by account (Data) and by account
// and third party (DTer). A run asks the report's structure and the company, then the
// accounts of the range (with their third parties when split), then the movements of
// each detail account (or account and third party) one call at a time, and gathers them
// with the account's name into the report's rows.
#include "accounting/common/BooksChoice.h"
#include "accounting/common/CostCentreCheck.h"
#include "accounting/common/VoucherLink.h"
#include "accounting/subsidiaryledgers/dmSubsidiaryLedgersUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/periods/AccountingPeriod.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

#include <algorithm>

namespace {

const QString kSplitView = QStringLiteral("TfrmSubsidiaryLedgersDTer");
const QString kAccountView = QStringLiteral("TfrmSubsidiaryLedgersData");

TdmSubsidiaryLedgers& dmOf(ReportLauncherForm& AForm)
{
    auto* dm = qobject_cast<TdmSubsidiaryLedgers*>(AForm.dmLocal);
    if (!dm)
        throw AppError(QStringLiteral("El informe %1 no tiene su módulo de datos.").arg(AForm.spec().formClass));
    return *dm;
}

ImageComboBox& booksBox(const ReportLauncherForm& AForm)
{
    auto* box = qobject_cast<ImageComboBox*>(AForm.control(QStringLiteral("cbSistema")));
    if (!box)
        throw AppError(QStringLiteral("El informe no tiene la lista de la contabilidad."));
    return *box;
}

bool splitByThirdParty(const ReportLauncherForm& AForm)
{
    auto* box = qobject_cast<CheckBox*>(AForm.control(QStringLiteral("cbAuxTerc")));
    return box && box->Checked();
}

// The books the session names, the user's last choice selected.
void fillBooks(ReportLauncherForm& AForm)
{
    BooksChoice::fill(booksBox(AForm), BooksChoice::items(AForm.dmData()));
}

// The periods of the dates (31 December reaches the closing period YYYY13), and the
// books remembered for the balance, the ledgers and the books of the next run.
void fillLedgerParams(ReportLauncherForm& AForm, TClientDataSet& AParams)
{
    BooksChoice::remember(booksBox(AForm).ItemIndex());
    const QDate ini = AParams.FieldByName(QStringLiteral("FechaIni"))->AsDateTime().date();
    const QDate fin = AParams.FieldByName(QStringLiteral("FechaFin"))->AsDateTime().date();
    AParams.FieldByName(QStringLiteral("PeriodoIni"))->SetAsInteger(AccountingPeriod::ofDate(ini).id());
    AParams.FieldByName(QStringLiteral("PeriodoFin"))->SetAsInteger(AccountingPeriod::endingOn(fin).id());
}

// Appends the movements of tbTrabajo to tbInforme, field by field in order, with the
// account's name.
void appendMovements(TClientDataSet& AMovimientos, TClientDataSet& AInforme, const QString& ANombreCuenta)
{
    const int fields = std::min(AMovimientos.FieldCount(), AInforme.FieldCount());
    TField* nombre = AInforme.FieldByName(QStringLiteral("NombreCuenta"));
    for (AMovimientos.First(); !AMovimientos.Eof(); AMovimientos.Next()) {
        AInforme.Append();
        for (int i = 0; i < fields; ++i)
            setFieldValue(AMovimientos.Fields(i), AInforme.Fields(i));
        nombre->SetAsString(ANombreCuenta);
        AInforme.Post();
    }
}

void loadLedger(ReportLauncherForm& AForm)
{
    TdmSubsidiaryLedgers& dm = dmOf(AForm);
    TTCPClient& cn = AForm.svrCont();
    TClientDataSet& params = *dm.tbParams;
    params.First();
    const auto paramText = [&params](const char* AField) { return params.FieldByName(QLatin1String(AField))->AsString(); };
    const auto paramInt = [&params](const char* AField) { return params.FieldByName(QLatin1String(AField))->AsInteger(); };
    const bool split = splitByThirdParty(AForm);
    const int sistema = booksBox(AForm).ItemIndex();
    const qint64 terceroId = AForm.editor(QStringLiteral("edTerceroId"))->Tag();
    const qint64 proyectoId = AForm.editor(QStringLiteral("edProyectoId"))->Tag();
    const QDateTime fechaIni = params.FieldByName(QStringLiteral("FechaIni"))->AsDateTime();
    const QDateTime fechaFin = params.FieldByName(QStringLiteral("FechaFin"))->AsDateTime();

    {
        TTCPClientCall call(cn, QStringLiteral("getEstructuraMovAuxiliar"), QStringLiteral("TContableInf"));
        // The movements gathered are this run's alone: a reply without the structure leaves
        // none of the run before under them.
        takeReplyRows(call.client(), dm.tbInforme, dm.tbInformeFld);
        call->getDataSet(dm.tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
    }
    CreateFromDataSet(dm.tbInforme, dm.tbTrabajo);

    dm.tbCuentas->SetIndexFieldNames(QString());
    // The accounts are this run's: a reply that names none leaves none of the last run.
    dm.tbCuentas->Close();
    {
        TTCPClientCall call(cn, split ? QStringLiteral("getCuentasInfAuxiliarxTer") : QStringLiteral("getCuentasInfAuxiliar"),
                            QStringLiteral("TContableInf"));
        if (split)
            call->AddParam(QStringLiteral("TerceroId"), int64_t(terceroId));
        call->AddParam(QStringLiteral("Sistema"), sistema);
        call->AddParam(QStringLiteral("CuentaIni"), paramText("CuentaIni"));
        call->AddParam(QStringLiteral("CuentaFin"), paramText("CuentaFin"));
        call->AddParam(QStringLiteral("PeriodoIni"), paramInt("PeriodoIni"));
        call->AddParam(QStringLiteral("PeriodoFin"), paramInt("PeriodoFin"));
        call->getDataSet(dm.tbCuentas);
    }
    TClientDataSet& cuentas = *dm.tbCuentas;
    if (!cuentas.Active())
        return;
    cuentas.SetIndexFieldNames(split ? QStringLiteral("CuentaId;TerceroId") : QStringLiteral("CuentaId"));

    TField* cuentaId = cuentas.FieldByName(QStringLiteral("CuentaId"));
    TField* nombreCuenta = cuentas.FieldByName(QStringLiteral("NombreCuenta"));
    TField* nivel = cuentas.FieldByName(QStringLiteral("NivelCuenta"));
    TField* terceroCuenta = split ? cuentas.FieldByName(QStringLiteral("TerceroId")) : nullptr;
    TClientDataSet& trabajo = *dm.tbTrabajo;
    trabajo.DisableControls();
    cuentas.DisableControls();
    struct Enable {
        TClientDataSet& a;
        TClientDataSet& b;
        ~Enable()
        {
            a.EnableControls();
            b.EnableControls();
        }
    } enable{trabajo, cuentas};
    for (cuentas.First(); !cuentas.Eof(); cuentas.Next()) {
        trabajo.EmptyDataSet();
        // Group accounts carry no movements of their own.
        if (nivel->AsString() != QLatin1String("D"))
            continue;
        {
            TTCPClientCall call(cn, QStringLiteral("getMovimientoAuxiliar"), QStringLiteral("TContableInf"));
            call->AddParam(QStringLiteral("Sistema"), sistema);
            call->AddParam(QStringLiteral("CuentaId"), cuentaId->AsString());
            if (split) {
                call->AddParam(QStringLiteral("TerceroId"), int64_t(terceroCuenta->AsLargeInt()));
                call->AddParam(QStringLiteral("AuxiliarXTer"), QStringLiteral("S"));
            } else {
                call->AddParam(QStringLiteral("TerceroId"), int64_t(terceroId));
            }
            call->AddParam(QStringLiteral("ProyectoId"), int64_t(proyectoId));
            call->AddParam(QStringLiteral("FechaIni"), fechaIni);
            call->AddParam(QStringLiteral("FechaFin"), fechaFin);
            call->getDataSet(&trabajo, nullptr, QString(), true, false);
        }
        appendMovements(trabajo, *dm.tbInforme, nombreCuenta->AsString());
    }
}

const ReportSpec kLibroAuxiliar{
    .formClass = QStringLiteral("TfrmSubsidiaryLedgersView"),
    .caption = QStringLiteral("Libro Auxiliar"),
    .title = QStringLiteral(" Libro Auxiliar "),
    .module = QStringLiteral("SUBSIDIARYLEDGERS"),
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmSubsidiaryLedgers(AOwner); },
    .dates = {.after = QStringLiteral("edTerceroId"),
              .fromLabel = QStringLiteral("&Fecha Inicial :"),
              .toLabel = QStringLiteral("Fecha Final :"),
              .preset = DatePreset::CurrentMonth},
    .fields = {{.objectName = QStringLiteral("edCuentaIni"),
                .label = QStringLiteral("Cuen&ta Inicial :"),
                .lookup = QStringLiteral("BuscarCuenta"),
                .codeField = QStringLiteral("CuentaIni")},
               // The range's end: the last account, or the first when it is empty, with every
               // sub-account (ZZZZZZ); the report shows the last one as typed.
               {.objectName = QStringLiteral("edCuentaFin"),
                .label = QStringLiteral("Cuenta Final :"),
                .field = QStringLiteral("CuentaFin"),
                .lookup = QStringLiteral("BuscarCuenta"),
                .codeField = QStringLiteral("CuentaFinal"),
                .rangeFrom = QStringLiteral("edCuentaIni")},
               {.objectName = QStringLiteral("edProyectoId"),
                .label = QStringLiteral("Centro de Co&sto :"),
                .field = QStringLiteral("ProyectoId"),
                .lookup = QStringLiteral("BuscarProyecto"),
                // Any cost centre of the company, group or detail.
                .check = anyCostCentreCheck(QStringLiteral("edProyectoId"), QStringLiteral("lbProyectoId")),
                .codeField = QStringLiteral("CodigoProy"),
                .nameField = QStringLiteral("NombreProy")},
               {.objectName = QStringLiteral("edTerceroId"),
                .label = QStringLiteral("&Tercero :"),
                .field = QStringLiteral("TerceroId"),
                .lookup = QStringLiteral("BuscarTercero"),
                .lookupParams = {{QStringLiteral("TipoTerc"), constant("")}},
                .check = [] {
                    CodeCheck c = thirdPartyCheck(QStringLiteral("edTerceroId"));
                    c.tagField = QStringLiteral("TerceroId");
                    c.labelObject = QStringLiteral("lbTerceroId");
                    c.labelField = QStringLiteral("NombreTerc");
                    return c;
                }(),
                .codeField = QStringLiteral("NitTercero"),
                .nameField = QStringLiteral("NombreTer")},
               {.objectName = QStringLiteral("cbSistema"),
                .kind = ReportFieldKind::Choice,
                .label = QStringLiteral("&Contabilidad :")},
               {.objectName = QStringLiteral("cbAuxTerc"),
                .kind = ReportFieldKind::Check,
                .label = QStringLiteral("Generar Libro Auxiliar por Tercero"),
                .initial = false}},
    .query = {.serverClass = QStringLiteral("TContableInf"), .fieldsTemplate = QStringLiteral("tbInformeFld")},
    .print = {.code = QStringLiteral("SUBSIDIARYLEDGERSAUXL")},
    .result = {.formClass = kAccountView,
               .objects = {{QStringLiteral("Cuentas"), QStringLiteral("tbCuentas")},
                           {QStringLiteral("Informe"), QStringLiteral("tbInforme")}}},
    .mainButton = MainButton::Preview,
    .focus = QStringLiteral("edCuentaIni"),
    .afterCreate = fillBooks,
    .fillParams = fillLedgerParams,
    .load = loadLedger,
    .resultClass = [](ReportLauncherForm& AForm) { return splitByThirdParty(AForm) ? kSplitView : kAccountView; },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kLibroAuxiliar);

// ---------------------------------------------------------------- data views

// The columns of both views; the split view groups by third party under the account.
SpecList<ReportColumn> ledgerColumns(bool AByThirdParty)
{
    const QString amounts = QStringLiteral(",0.00;-,0.00;#");
    return {{.field = QStringLiteral("CuentaId"), .caption = QStringLiteral("Cuenta"), .groupIndex = 0},
            {.field = QStringLiteral("FechaDoc"), .caption = QStringLiteral("Fecha Doc."), .format = QStringLiteral("dd/mm/yyyy")},
            {.field = QStringLiteral("TipoDocId"), .caption = QStringLiteral("T.D."), .width = 40},
            {.field = QStringLiteral("Documento"), .caption = QStringLiteral("Documento"), .format = QStringLiteral("#")},
            {.field = QStringLiteral("NumeroNit"), .caption = QStringLiteral("Tercero"), .groupIndex = AByThirdParty ? 1 : -1},
            {.field = QStringLiteral("NombreTerc"), .caption = QStringLiteral("Nombre del Tercero")},
            {.field = QStringLiteral("Descripcion"), .caption = QStringLiteral("Descripción del Movimiento"), .width = 260},
            {.field = QStringLiteral("Debito"), .caption = QStringLiteral("Débito"), .width = 110, .format = amounts,
             .groupFooter = ReportSummary::Sum},
            {.field = QStringLiteral("Credito"), .caption = QStringLiteral("Crédito"), .width = 110, .format = amounts,
             .groupFooter = ReportSummary::Sum},
            {.field = QStringLiteral("NuevoSaldo"), .caption = QStringLiteral("Nuevo Saldo"), .width = 110,
             .format = QStringLiteral(",0.00;-,0.00")},
            {.field = QStringLiteral("CodigoProy"), .caption = QStringLiteral("Proyecto")},
            {.field = QStringLiteral("NombreProy"), .caption = QStringLiteral("Nombre del Proyecto")},
            {.field = QStringLiteral("TipoDocAf"), .caption = QStringLiteral("T.D.")},
            {.field = QStringLiteral("DocumentoAf"), .caption = QStringLiteral("Doc. Afect."), .format = QStringLiteral("#")},
            {.field = QStringLiteral("Soporte"), .caption = QStringLiteral("Soporte")},
            {.field = QStringLiteral("ChequeNro"), .caption = QStringLiteral("Cheque")},
            {.field = QStringLiteral("NivelCuenta"), .caption = QString(), .objectName = QStringLiteral("tvDatosNivelCta"),
             .hidden = true}};
}

// An account's group row shows its code; a negative balance the session's style.
void ledgerViewSetUp(ReportResultGridForm& AForm)
{
    GridView* grid = AForm.tvDatos;
    grid->OnGetGroupText = [](GridColumn* AColumn, const GridRecord& ARecord, QString& AText) {
        if (AColumn->FieldName() == QLatin1String("CuentaId"))
            AText = ARecord.Values(QStringLiteral("CuentaId")).toString();
    };
    auto links = grid->OnGetContentStyle;
    TdmBase* dm = AForm.dmData();
    grid->OnGetContentStyle = [links, dm](const GridRecord& ARecord, GridColumn* AColumn) -> CellStyle* {
        if (CellStyle* link = links ? links(ARecord, AColumn) : nullptr)
            return link;
        if (!dm || !AColumn || AColumn->FieldName() != QLatin1String("NuevoSaldo"))
            return nullptr;
        return ARecord.Values(QStringLiteral("NuevoSaldo")).toDouble() < 0 ? dm->getStyle(QStringLiteral("Negative")) : nullptr;
    };
}

ReportGridSpec ledgerView(const QString& AFormClass, bool AByThirdParty)
{
    return {.formClass = AFormClass,
            .caption = QStringLiteral("Libro Auxiliar"),
            .columns = ledgerColumns(AByThirdParty),
            .excelName = QStringLiteral("Libro Auxiliar"),
            .showFooter = true,
            .links = {voucherLink(QStringLiteral("tvDatosTipoDocId")), voucherLink(QStringLiteral("tvDatosDocumento"))},
            .afterCreate = ledgerViewSetUp};
}

const ReportGridSpec kLibroAuxiliarData = ledgerView(kAccountView, false);
const ReportGridSpec kLibroAuxiliarDTer = ledgerView(kSplitView, true);
QUORLA_REGISTER_REPORT_GRID(kLibroAuxiliarData);
QUORLA_REGISTER_REPORT_GRID(kLibroAuxiliarDTer);

} // namespace
