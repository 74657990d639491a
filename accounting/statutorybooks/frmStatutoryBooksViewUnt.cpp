// The official books ("Libros Oficiales") on the report family: one parameter form
// (TfrmStatutoryBooksView) for the general ledger and balances, the journal and the
// inventory and balances book of a period, and their three data views. The server gives
// each book's rows; the ledger's balances are split here into debit and credit columns,
// and the inventory book's balances placed in its three columns by the account's level.
#include "accounting/common/BooksChoice.h"
#include "accounting/common/CostCentreCheck.h"
#include "accounting/common/ReportControls.h"
#include "accounting/common/ThirdPartyRows.h"
#include "accounting/receivablescommon/ReceivablesFields.h"
#include "accounting/statutorybooks/dmStatutoryBooksUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/periods/AccountingPeriod.h"
#include "framework/formfoundation/periods/PeriodCombo.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportParams.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ScopedBeforePost.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

#include <QLabel>
#include <QPointer>

#include <algorithm>
#include <optional>

namespace officialbooks {

enum Book { Ledger = 0, Journal = 1, Inventory = 2 };

const QString kMyor = QStringLiteral("TfrmStatutoryBooksMyor");
const QString kDrio = QStringLiteral("TfrmStatutoryBooksDrio");
const QString kInvn = QStringLiteral("TfrmStatutoryBooksInvn");

using AccountingReports::choice;

TdmStatutoryBooks& dmOf(ReportLauncherForm& AForm) { return AccountingReports::dataModule<TdmStatutoryBooks>(AForm); }

int bookOf(const ReportLauncherForm& AForm)
{
    const auto* libro = qobject_cast<RadioGroup*>(AForm.control(QStringLiteral("rgInforme")));
    return libro ? std::max(0, libro->ItemIndex()) : int(Ledger);
}

// Each book's options, shown only while it is chosen.
void showBookOptions(ReportLauncherForm& AForm)
{
    const int book = bookOf(AForm);
    ReceivablesFields::showRow(AForm, QStringLiteral("cbNivelBPru"), book == Ledger);
    ReceivablesFields::showRow(AForm, QStringLiteral("cbNivelDrio"), book == Journal);
    for (const char* name : {"edCuentaIni", "edCuentaFin", "cbNivelRes", "cbTerceroBPru"})
        ReceivablesFields::showRow(AForm, QLatin1String(name), book == Inventory);
}

void createPanel(ReportLauncherForm& AForm)
{
    TdmStatutoryBooks& dm = dmOf(AForm);
    BooksChoice::fill(choice(AForm, "cbSistema"), BooksChoice::items(AForm.dmData()));
    AForm.editor(QStringLiteral("edCuentaIni"))->setEditValue(QStringLiteral("1"));
    AForm.editor(QStringLiteral("edCuentaFin"))->setEditValue(QStringLiteral("999"));
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getPeriodosContables"), QStringLiteral("TContable"));
        call->getDataSet(dm.tbPeriodo);
    }
    dm.tbPeriodo->SetIndexFieldNames(QStringLiteral("PeriodoId"));
    PeriodCombo::fill(choice(AForm, "cbPeriodoId"), *dm.tbPeriodo, {.order = PeriodCombo::Order::LatestFirst, .emptyText = {}});
    QPointer<ReportLauncherForm> form(&AForm);
    // The book is one of three radio buttons below the books' choice, the ledger first.
    RadioGroup& libro = AccountingReports::addRadioRow(
        AForm, "rgInforme", QString(), {QStringLiteral("Libro Mayor y Balance"), QStringLiteral("Libro de Diario"),
                                        QStringLiteral("Inventario y Balances")},
        "cbSistema");
    libro.OnChange = [form] {
        if (form)
            showBookOptions(*form);
    };
    showBookOptions(AForm);
}

// A run without a period asks nothing of the server.
void checkPeriod(ReportLauncherForm& AForm)
{
    if (!PeriodCombo::hasPeriod(choice(AForm, "cbPeriodoId")))
        AForm.refuse(AForm.control(QStringLiteral("cbPeriodoId")), QStringLiteral("No se ha especificado el Periodo"));
}

void fillBookParams(ReportLauncherForm& AForm, TClientDataSet& AParams)
{
    const AccountingReports::ParamWriter set{AParams};
    const int book = bookOf(AForm);
    const int sistema = choice(AForm, "cbSistema").ItemIndex();
    BooksChoice::remember(sistema);
    const ImageComboBox& periodo = choice(AForm, "cbPeriodoId");
    const AccountingPeriod period = AccountingPeriod::fromId(PeriodCombo::periodoId(periodo));
    set("Sistema", sistema);
    set("PeriodoId", period.id());
    set("ProyectoId", AForm.editor(QStringLiteral("edProyectoId"))->Tag());
    set("FechaIni", naive::dateTime(period.firstDay()));
    set("FechaFin", naive::dateTime(period.lastDay()));
    set("NombrePer", PeriodCombo::periodText(periodo));
    switch (book) {
    case Ledger:
        set("CuentaIni", QStringLiteral("1"));
        set("CuentaFin", QStringLiteral("7ZZZZZZ"));
        set("NivelCta", choice(AForm, "cbNivelBPru").editValue().toInt());
        set("IndTercero", QStringLiteral("N"));
        break;
    case Journal:
        set("NivelCta", choice(AForm, "cbNivelDrio").editValue().toInt());
        break;
    default: {
        set("CodigoProy", AForm.editor(QStringLiteral("edProyectoId"))->displayValue().toString());
        QLabel* nombre = AForm.nameLabel(QStringLiteral("edProyectoId"));
        set("NombreProy", nombre ? nombre->text() : QString());
        const QString ini = AForm.editor(QStringLiteral("edCuentaIni"))->displayValue().toString();
        set("CuentaIni", ini);
        set("CuentaFin", ReportParams::rangeEnd(ini, AForm.editor(QStringLiteral("edCuentaFin"))->displayValue().toString()));
        set("NivelCta", choice(AForm, "cbNivelRes").editValue().toInt());
        const bool terceros = AccountingReports::control<CheckBox>(AForm, "cbTerceroBPru").Checked();
        set("IndTercero", terceros ? QStringLiteral("S") : QStringLiteral("N"));
        break;
    }
    }
}

// The ledger's balances as debit or credit columns: a negative balance is a credit.
void splitBalances(TClientDataSet& ARow)
{
    const auto split = [&ARow](const char* ABalance, const char* ADebit, const char* ACredit) {
        const Currency saldo = ARow.FieldByName(QLatin1String(ABalance))->AsCurrency();
        TField* debito = ARow.FieldByName(QLatin1String(ADebit));
        TField* credito = ARow.FieldByName(QLatin1String(ACredit));
        debito->SetAsCurrency(Currency());
        credito->SetAsCurrency(Currency());
        if (saldo < Currency())
            credito->SetAsCurrency(-saldo);
        else
            debito->SetAsCurrency(saldo);
    };
    split("SaldoAnt", "DebitoAnt", "CreditoAnt");
    split("NuevoSaldo", "DebitoAct", "CreditoAct");
}

// The inventory book keeps the balance-sheet classes (1 to 3): each balance goes to
// "SALDO" (NuevoSaldo) for a group of up to 5 characters, "PARCIAL" (SaldoAnt) for a
// code of 6 or 7, and "AUXILIAR" (Debitos) for a longer one.
void placeInventoryColumns(TClientDataSet& ABook)
{
    if (!ABook.Active())
        return;
    TField* cuenta = ABook.FieldByName(QStringLiteral("CuentaId"));
    TField* saldoAnt = ABook.FieldByName(QStringLiteral("SaldoAnt"));
    TField* debitos = ABook.FieldByName(QStringLiteral("Debitos"));
    TField* nuevo = ABook.FieldByName(QStringLiteral("NuevoSaldo"));
    ABook.DisableControls();
    ABook.First();
    while (!ABook.Eof()) {
        const QString id = cuenta->AsString();
        if (!id.isEmpty() && id.at(0).isDigit() && id.at(0) >= QLatin1Char('4')) {
            ABook.Delete();
            continue;
        }
        const Currency saldo = nuevo->AsCurrency();
        ABook.Edit();
        debitos->SetAsCurrency(id.size() >= 8 ? saldo : Currency());
        saldoAnt->SetAsCurrency(id.size() == 6 || id.size() == 7 ? saldo : Currency());
        nuevo->SetAsCurrency(id.size() <= 5 ? saldo : Currency());
        ABook.Post();
        ABook.Next();
    }
    ABook.First();
    ABook.EnableControls();
}

void loadBook(ReportLauncherForm& AForm)
{
    TdmStatutoryBooks& dm = dmOf(AForm);
    const int book = bookOf(AForm);
    const bool terceros =
        book == Inventory && dm.tbParams->FieldByName(QStringLiteral("IndTercero"))->AsString() == QLatin1String("S");
    dm.tbBalanceTer->SetIndexFieldNames(QString());
    dm.tbBalanceTer->Close();
    {
        TTCPClientCall call(AForm.svrCont(), book == Journal ? QStringLiteral("getLibroDiarioImpr") : QStringLiteral("getBalancePeriodoImpr"),
                            QStringLiteral("TContableInf"));
        call->AddParam(QStringLiteral("Params"), dm.tbParams);
        // The book's rows are this run's alone: a reply without them prints none of the run before.
        if (terceros) {
            takeReplyRows(call.client(), dm.tbTrabajo, dm.tbInformeFld);
            call->getDataSet(dm.tbBalanceTer, nullptr, QStringLiteral("BalanceTer"), false);
        } else {
            std::optional<ScopedBeforePost> rows;
            if (book == Ledger)
                rows.emplace(*dm.tbInforme, splitBalances);
            takeReplyRows(call.client(), dm.tbInforme, dm.tbInformeFld);
        }
        call->getDataSet(dm.tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
    }
    switch (book) {
    case Ledger:
        dm.generarTotalMovto(*dm.tbInforme);
        return;
    case Journal:
        // The journal carries no totals of its own: none of another book's are left.
        dm.tbTotales->EmptyDataSet();
        return;
    default:
        if (terceros) {
            dm.generarTotalMovto(*dm.tbTrabajo);
            mergeThirdPartyRows(*dm.tbTrabajo, *dm.tbBalanceTer, *dm.tbInforme);
        } else {
            dm.generarTotalMovto(*dm.tbInforme);
        }
        placeInventoryColumns(*dm.tbInforme);
        return;
    }
}

QString bookCode(ReportLauncherForm& AForm)
{
    static const QString codes[] = {QStringLiteral("STATUTORYBOOKSMYOR"), QStringLiteral("STATUTORYBOOKSDRIO"),
                                    QStringLiteral("STATUTORYBOOKSINVT")};
    return codes[bookOf(AForm)];
}

QString bookView(ReportLauncherForm& AForm)
{
    static const QString views[] = {kMyor, kDrio, kInvn};
    return views[bookOf(AForm)];
}

StringPairs levels(std::initializer_list<std::pair<const char*, const char*>> AItems)
{
    StringPairs items;
    for (const auto& [value, name] : AItems)
        items.append({QLatin1String(value), QLatin1String(name)});
    return items;
}

const ReportSpec kLibrosOficiales{
    .formClass = QStringLiteral("TfrmStatutoryBooksView"),
    .caption = QStringLiteral("Libros Oficiales"),
    .title = QStringLiteral(" Libro Auxiliar "),
    .module = QStringLiteral("STATUTORYBOOKS"),
    // The books' designs are the financial statements' to change.
    .programCode = QStringLiteral("FINANCIALREPORTS.BPL"),
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmStatutoryBooks(AOwner); },
    .dates = {.shown = false},
    .fields = {{.objectName = QStringLiteral("edProyectoId"),
                .label = QStringLiteral("&Centro Costo :"),
                .lookup = QStringLiteral("BuscarProyecto"),
                // Any cost centre of the company, group or detail.
                .check = anyCostCentreCheck(QStringLiteral("edProyectoId"), QStringLiteral("lbProyectoId"))},
               {.objectName = QStringLiteral("cbPeriodoId"), .kind = ReportFieldKind::Choice, .label = QStringLiteral("&Periodo :")},
               {.objectName = QStringLiteral("cbSistema"), .kind = ReportFieldKind::Choice, .label = QStringLiteral("&Contabilidad :")},
               // The book's radio buttons (rgInforme) follow here (createPanel).
               // Libro Mayor y Balance
               {.objectName = QStringLiteral("cbNivelBPru"),
                .kind = ReportFieldKind::Choice,
                .label = QStringLiteral("&Nivel Cuenta :"),
                .items = levels({{"1", "Clase"}, {"2", "Grupo"}, {"4", "Cuenta"}, {"6", "SubCuenta"}, {"0", "Auxiliar"}}),
                .initial = QStringLiteral("4")},
               // Libro de Diario
               {.objectName = QStringLiteral("cbNivelDrio"),
                .kind = ReportFieldKind::Choice,
                .label = QStringLiteral("&Nivel Cuenta :"),
                .items = levels({{"2", "Grupo"}, {"4", "Cuenta"}, {"6", "SubCuenta"}, {"0", "Todos los Niveles"}}),
                .initial = QStringLiteral("4")},
               // Inventario y Balances
               {.objectName = QStringLiteral("edCuentaIni"), .label = QStringLiteral("Cuenta &Inicial :"), .lookup = QStringLiteral("BuscarCuenta")},
               {.objectName = QStringLiteral("edCuentaFin"), .label = QStringLiteral("Cuenta Final :"), .lookup = QStringLiteral("BuscarCuenta")},
               {.objectName = QStringLiteral("cbNivelRes"),
                .kind = ReportFieldKind::Choice,
                .label = QStringLiteral("&Nivel Cuenta :"),
                .items = levels({{"2", "Grupo"}, {"4", "Cuenta"}, {"6", "SubCuenta"}, {"0", "Auxiliar"}}),
                .initial = QStringLiteral("4")},
               {.objectName = QStringLiteral("cbTerceroBPru"),
                .kind = ReportFieldKind::Check,
                .label = QStringLiteral("Generar Informe con detalle de Terceros"),
                .initial = false}},
    .query = {.serverClass = QStringLiteral("TContableInf"), .fieldsTemplate = QStringLiteral("tbInformeFld")},
    .print = {.code = QStringLiteral("STATUTORYBOOKSMYOR"),
              .datasets = {{.userName = QStringLiteral("Informe"), .dataset = QStringLiteral("tbInforme"), .slot = QStringLiteral("dbDatos1")},
                           {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
                           {.userName = QStringLiteral("Params"), .dataset = QStringLiteral("tbParams"), .slot = QStringLiteral("dbDatos3")},
                           {.userName = QStringLiteral("Totales"), .dataset = QStringLiteral("tbTotales")}}},
    .result = {.formClass = kMyor,
               .objects = {{QStringLiteral("Informe"), QStringLiteral("tbInforme")}, {QStringLiteral("Params"), QStringLiteral("tbParams")}}},
    .mainButton = MainButton::Preview,
    .printCaption = QStringLiteral("Imprimir"),
    .focus = QStringLiteral("cbSistema"),
    .afterCreate = createPanel,
    .validate = checkPeriod,
    .fillParams = fillBookParams,
    .load = loadBook,
    .printCode = bookCode,
    .resultClass = bookView,
};
QUORLA_REGISTER_REPORT_LAUNCHER(kLibrosOficiales);

// ---------------------------------------------------------------- data views

const QString kAmounts = QStringLiteral(",0.00;-,0.00;#");

ReportColumn amount(const char* AField, const char* ACaption, ReportSummary AGroupFooter = ReportSummary::None)
{
    return {.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption), .width = 110, .format = kAmounts,
            .footer = AGroupFooter, .groupFooter = AGroupFooter, .align = Qt::AlignRight | Qt::AlignVCenter};
}

const ReportGridSpec kMayor{
    .formClass = kMyor,
    .caption = QStringLiteral("Libro Mayor y Balances"),
    .columns = {{.field = QStringLiteral("CuentaId"), .caption = QStringLiteral("Cuenta")},
                {.field = QStringLiteral("NombreCuenta"), .caption = QStringLiteral("Nombre de Cuenta"), .width = 260},
                amount("DebitoAnt", "Saldo Ant. Débito"),
                amount("CreditoAnt", "Saldo Ant Crédito"),
                amount("Debitos", "Total Débitos"),
                amount("Creditos", "Total Créditos"),
                amount("DebitoAct", "Saldo Débito"),
                amount("CreditoAct", "Saldo Crédito")},
    .excelName = QStringLiteral("Mayor y Balance"),
    .toolbarCaption = QStringLiteral("Libro Mayor y Balances"),
    .afterCreate =
        [](ReportResultGridForm& AForm) {
            if (GridColumn* cuenta = AForm.column(QStringLiteral("CuentaId")))
                cuenta->MergeCells = true;
            AccountingReports::negativeCells(AForm, {QStringLiteral("DebitoAnt"), QStringLiteral("DebitoAct")});
        },
};
QUORLA_REGISTER_REPORT_GRID(kMayor);

const ReportGridSpec kDiario{
    .formClass = kDrio,
    .caption = QStringLiteral("Libro Diario"),
    .columns = {{.field = QStringLiteral("FechaDoc"), .caption = QStringLiteral("Fecha Movimiento"), .format = QStringLiteral("dd/mm/yyyy"),
                 .hidden = true, .groupIndex = 0},
                {.field = QStringLiteral("TipoDocId"), .caption = QStringLiteral("T.D."), .width = 50},
                {.field = QStringLiteral("NombreTDoc"), .caption = QStringLiteral("Nombre Tipo Documento"), .width = 200},
                {.field = QStringLiteral("CuentaId"), .caption = QStringLiteral("Cuenta")},
                {.field = QStringLiteral("NombreCuenta"), .caption = QStringLiteral("Nombre de Cuenta"), .width = 240},
                amount("Debitos", "Total Débitos", ReportSummary::Sum),
                amount("Creditos", "Total Créditos", ReportSummary::Sum)},
    .excelName = QStringLiteral("Libro Diario"),
    .toolbarCaption = QStringLiteral("Libro Diario"),
    .showFooter = true,
};
QUORLA_REGISTER_REPORT_GRID(kDiario);

// "Identificación" only with third parties; "AUXILIAR" and "PARCIAL" only at the levels
// that reach them.
void inventoryViewSetUp(ReportResultGridForm& AForm)
{
    TClientDataSet* params = AForm.object(QStringLiteral("Params"));
    const bool haveParams = params && params->Active() && !params->IsEmpty();
    const QString terceros = haveParams ? params->FieldByName(QStringLiteral("IndTercero"))->AsString() : QString();
    const int nivel = haveParams ? params->FieldByName(QStringLiteral("NivelCta"))->AsInteger() : 0;
    if (GridColumn* c = AForm.column(QStringLiteral("NumeroNit")))
        c->setVisible(terceros == QLatin1String("S"));
    if (GridColumn* c = AForm.column(QStringLiteral("Debitos")))
        c->setVisible(nivel == 0);
    if (GridColumn* c = AForm.column(QStringLiteral("SaldoAnt")))
        c->setVisible(nivel == 0 || nivel == 6);
    AccountingReports::negativeCells(AForm, {QStringLiteral("Debitos"), QStringLiteral("SaldoAnt"), QStringLiteral("NuevoSaldo")});
    // A third party's row in the session's "StateAC" style.
    GridView* grid = AForm.tvDatos;
    TdmBase* dm = AForm.dmData();
    auto before = grid->OnGetContentStyle;
    grid->OnGetContentStyle = [before, dm](const GridRecord& ARecord, GridColumn* AColumn) -> CellStyle* {
        if (CellStyle* s = before ? before(ARecord, AColumn) : nullptr)
            return s;
        const bool tercero = !ARecord.Values(QStringLiteral("NumeroNit")).toString().isEmpty();
        return dm && tercero ? dm->getStyle(QStringLiteral("StateAC")) : nullptr;
    };
}

const ReportGridSpec kInventario{
    .formClass = kInvn,
    .caption = QStringLiteral("Balance de Comprobación"),
    .columns = {{.field = QStringLiteral("CuentaId"), .caption = QStringLiteral("Cuenta")},
                {.field = QStringLiteral("NumeroNit"), .caption = QStringLiteral("Identificación")},
                {.field = QStringLiteral("NombreCuenta"), .caption = QStringLiteral("Nombre de Cuenta / Tercero"), .width = 260},
                amount("Debitos", "AUXILIAR"),
                amount("SaldoAnt", "PARCIAL"),
                amount("NuevoSaldo", "SALDO")},
    .excelName = QStringLiteral("Inventario y Balance"),
    .toolbarCaption = QStringLiteral("Inventario y Balances"),
    .afterCreate = inventoryViewSetUp,
};
QUORLA_REGISTER_REPORT_GRID(kInventario);

} // namespace officialbooks
