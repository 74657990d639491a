// The subsidiary ledger against the stand-in: the panel and the books it remembers, the
// range and periods of a run, the calls in order (one per detail account, or per account
// and third party when split), the rows gathered with the account's name, the checks of
// the look-ups, the print's datasets and the two data views with their voucher links.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "framework/clientruntime/RegisterUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

#include <string>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

std::string shownText(const QStringList& q) { return q.join('\n').toStdString(); }

const QStringList kMovCols{"CuentaId:S20", "NivelCuenta:S1", "FechaDoc:D", "TipoDocId:S5", "Documento:I", "NumeroNit:S20",
                           "NombreTerc", "Descripcion", "Debito:C", "Credito:C", "NuevoSaldo:C", "CodigoProy:S20",
                           "NombreProy", "TipoDocAf:S5", "DocumentoAf:I", "Soporte:S20", "ChequeNro:S20"};

QVariantList movement(const char* cuenta, const char* tipo, int doc, const char* nit, double debito, double credito,
                      double saldo)
{
    return {cuenta, "D", QDateTime(QDate(2024, 12, 5), QTime(0, 0)), tipo, doc, nit, "TERCERO " + QString::fromLatin1(nit),
            "PAGO", debito, credito, saldo, "", "", "", 0, "", ""};
}

class SubsidiaryLedgersTest : public moduletest::ModuleFixture {
protected:
    SubsidiaryLedgersTest() : ModuleFixture(QStringLiteral("SUBSIDIARYLEDGERS.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        permisos(QStringLiteral("RUN=S,DSG=S"));
        report::ReportUi::setInstance(&ui);
        picklists::installDouble(QStringLiteral("TfrmAccountingVouchersDocm"));
        SaveToRegister(QStringLiteral("cbSistema"), QStringLiteral("ItemIndex"), QString());
        reply(QStringLiteral("TContableInf.getEstructuraMovAuxiliar"),
              Reply().table("result", kMovCols, {}).table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}}));
        reply(QStringLiteral("TContableInf.getCuentasInfAuxiliar"),
              Reply().table("result", {"CuentaId:S20", "NombreCuenta:S120", "NivelCuenta:S1"},
                            {{"110510.01", "CAJA MENOR", "D"}, {"1105", "CAJA", "G"}, {"110505.01", "CAJA GENERAL", "D"}}));
        reply(QStringLiteral("TContableInf.getCuentasInfAuxiliarxTer"),
              Reply().table("result", {"CuentaId:S20", "NombreCuenta:S120", "NivelCuenta:S1", "TerceroId:I"},
                            {{"110505.01", "CAJA GENERAL", "D", 45}, {"1105", "CAJA", "G", 0}, {"110505.01", "CAJA GENERAL", "D", 44}}));
        // Each account's movements; the split asks by third party too.
        reply(QStringLiteral("TContableInf.getMovimientoAuxiliar"), Reply().table("result", kMovCols, {}));
        movements({{"CuentaId", "110505.01"}}, {movement("110505.01", "NC", 1001, "900", 10, 0, 10),
                                                movement("110505.01", "NC", 1002, "901", 0, 4, 6)});
        movements({{"CuentaId", "110510.01"}}, {movement("110510.01", "CE", 7, "900", 0, 1.5, -1.5)});
        movements({{"CuentaId", "110505.01"}, {"TerceroId", "44"}}, {movement("110505.01", "NC", 1001, "900", 10, 0, 10)});
        movements({{"CuentaId", "110505.01"}, {"TerceroId", "45"}}, {movement("110505.01", "NC", 1002, "901", 0, 4, -4)});
        const QStringList tercero{"TerceroId:I", "NumeroNit:S20", "NombreTerc"};
        reply(QStringLiteral("TContable.getTerceroXNit"), Reply().table("result", tercero, {}));
        server.on(QStringLiteral("TContable.getTerceroXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("900")}},
                  StandInReply::object(Reply().table("result", tercero, {{44, "900", "ACME SAS"}}).json()));
        const QStringList proyecto{"ProyectoId:I", "CodigoProy:S20", "NombreProy"};
        reply(QStringLiteral("TContable.getProyectoXCodigo"), Reply().table("result", proyecto, {}));
        server.on(QStringLiteral("TContable.getProyectoXCodigo"), {{QStringLiteral("CodigoProy"), QStringLiteral("P01")}},
                  StandInReply::object(Reply().table("result", proyecto, {{11, "P01", "OBRA NORTE"}}).json()));
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        ModuleFixture::TearDown();
        picklists::reset();
    }

    void movements(const StandInMatches& match, const QList<QVariantList>& rows)
    {
        server.on(QStringLiteral("TContableInf.getMovimientoAuxiliar"), match,
                  StandInReply::object(Reply().table("result", kMovCols, rows).json()));
    }

    ReportLauncherForm* ledger()
    {
        auto* f = qobject_cast<ReportLauncherForm*>(open(QStringLiteral("TfrmSubsidiaryLedgersView")));
        EXPECT_TRUE(f) << shownText(messages.texts());
        return f;
    }
    static void dates(ReportLauncherForm* f, const QDate& ini, const QDate& fin)
    {
        f->edFechaIni->setDate(QDateTime(ini, QTime(0, 0)));
        f->edFechaFin->setDate(QDateTime(fin, QTime(0, 0)));
    }
    QStringList runs(ReportLauncherForm* f, const char* actionName)
    {
        messages.clear();
        fd::trigger(f, QLatin1String(actionName));
        return messages.texts();
    }
    // Parameter lines of a call without its dates (sent as day numbers).
    static QStringList withoutDates(const StandInRequest& r)
    {
        QStringList out;
        for (const QString& l : r.paramLines())
            if (!l.startsWith(QLatin1String("Fecha")))
                out << l;
        return out;
    }
    static QStringList rowsOf(TClientDataSet* rows, const QStringList& fields)
    {
        QStringList out;
        for (rows->First(); !rows->Eof(); rows->Next()) {
            QStringList values;
            for (const QString& f : fields)
                values << rows->FieldByName(f)->AsString();
            out << values.join('|');
        }
        return out;
    }

    report::RecordingReportUi ui;
    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop{desktop};
};

TEST_F(SubsidiaryLedgersTest, TheRangeAndPeriodsOfARun)
{
    const struct {
        const char* ini;
        const char* fin;
        QDate to;
        const char* cuentaFin;
        const char* periodoFin;
    } cases[] = {
        {"1105", "", QDate(2024, 12, 31), "1105ZZZZZZ", "202413"},   // 31 December reaches the closing period
        {"1105", "1110", QDate(2024, 12, 30), "1110ZZZZZZ", "202412"},
        {"", "", QDate(2024, 12, 31), "ZZZZZZ", "202413"},
    };
    ReportLauncherForm* f = ledger();
    ASSERT_TRUE(f);
    for (const auto& c : cases) {
        EXPECT_EQ(typeAndLeave(f, QStringLiteral("edCuentaIni"), QLatin1String(c.ini)), QString());
        EXPECT_EQ(typeAndLeave(f, QStringLiteral("edCuentaFin"), QLatin1String(c.fin)), QString());
        dates(f, QDate(2024, 11, 2), c.to);
        ASSERT_EQ(runs(f, "acPreliminar"), QStringList()) << c.cuentaFin;
        EXPECT_EQ(withoutDates(calls(QStringLiteral("TContableInf.getCuentasInfAuxiliar")).last()),
                  (QStringList{"Sistema=0", QStringLiteral("CuentaIni=") + QLatin1String(c.ini),
                               QStringLiteral("CuentaFin=") + QLatin1String(c.cuentaFin), "PeriodoIni=202411",
                               QStringLiteral("PeriodoFin=") + QLatin1String(c.periodoFin)}));
        TClientDataSet* params = f->tbParams();
        EXPECT_EQ(params->RecordCount(), 1);
        EXPECT_EQ(params->FieldByName(QStringLiteral("CuentaFinal"))->AsString(), QLatin1String(c.fin));
        EXPECT_EQ(params->FieldByName(QStringLiteral("PeriodoFin"))->AsString(), QLatin1String(c.periodoFin));
    }
}

TEST_F(SubsidiaryLedgersTest, ARunAsksEachDetailAccountAndGathersItsRowsWithTheName)
{
    ReportLauncherForm* f = ledger();
    ASSERT_TRUE(f);
    auto* books = find<ImageComboBox>(f, QStringLiteral("cbSistema"));
    ASSERT_EQ(books->Items().Count(), 2);
    EXPECT_EQ(books->Items()[1].Description, QStringLiteral("NIIF"));
    books->setItemIndex(1);
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edCuentaIni"), QStringLiteral("1105")), QString());
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edProyectoId"), QStringLiteral("P01")), QString());
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbProyectoId"))->text(), QStringLiteral("OBRA NORTE"));
    const int from = int(server.requests().size());
    ASSERT_EQ(runs(f, "acImprimir"), QStringList());

    // The structure, the accounts, then one call per detail account in code order.
    QStringList sent;
    for (const QString& m : sentMethods(from))
        if (m.startsWith(QLatin1String("TContableInf.")))
            sent << m;
    EXPECT_EQ(sent, (QStringList{"TContableInf.getEstructuraMovAuxiliar", "TContableInf.getCuentasInfAuxiliar",
                                 "TContableInf.getMovimientoAuxiliar", "TContableInf.getMovimientoAuxiliar"}));
    const QList<StandInRequest> movs = calls(QStringLiteral("TContableInf.getMovimientoAuxiliar"));
    ASSERT_EQ(movs.size(), 2);
    EXPECT_EQ(movs.first().paramNames(),
              (QStringList{"Sistema", "CuentaId", "TerceroId", "ProyectoId", "FechaIni", "FechaFin"}));
    EXPECT_EQ(withoutDates(movs.first()), (QStringList{"Sistema=1", "CuentaId=110505.01", "TerceroId=0", "ProyectoId=11"}));
    EXPECT_EQ(movs.last().param(QStringLiteral("CuentaId")), QStringLiteral("110510.01"));
    EXPECT_EQ(rowsOf(f->tbInforme(), {"CuentaId", "NombreCuenta", "Documento", "NuevoSaldo"}),
              (QStringList{"110505.01|CAJA GENERAL|1001|10", "110505.01|CAJA GENERAL|1002|6", "110510.01|CAJA MENOR|7|-1.5"}));
    EXPECT_EQ(f->tbParams()->FieldByName(QStringLiteral("CodigoProy"))->AsString(), QStringLiteral("P01"));
    EXPECT_EQ(f->tbParams()->FieldByName(QStringLiteral("NombreProy"))->AsString(), QStringLiteral("OBRA NORTE"));

    // Printed with the report's three datasets; the books remembered for the balance too.
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.front().kind, report::RecordingReportUi::Kind::Print);
    EXPECT_EQ(ui.entries.front().dataSets, (QStringList{"Informe", "Empresa", "Params"}));
    EXPECT_EQ(f->reportCode(), QStringLiteral("SUBSIDIARYLEDGERSAUXL"));
    EXPECT_EQ(ReadFromRegister(QStringLiteral("cbSistema"), QStringLiteral("ItemIndex")), QStringLiteral("1"));
    EXPECT_EQ(f->FocusCtl(), f->control(QStringLiteral("edCuentaIni")));

    // A second form opens on the remembered books.
    ReportLauncherForm* g = ledger();
    EXPECT_EQ(find<ImageComboBox>(g, QStringLiteral("cbSistema"))->ItemIndex(), 1);
}

// A range whose reply names no account prints no movements, not those of the accounts of
// the run before.
TEST_F(SubsidiaryLedgersTest, ARangeWithoutAccountsAsksAndPrintsNoMovements)
{
    ReportLauncherForm* f = ledger();
    ASSERT_TRUE(f);
    ASSERT_EQ(runs(f, "acImprimir"), QStringList());
    ASSERT_EQ(f->tbInforme()->RecordCount(), 3);
    reply(QStringLiteral("TContableInf.getCuentasInfAuxiliar"), Reply());
    const qsizetype asked = calls(QStringLiteral("TContableInf.getMovimientoAuxiliar")).size();
    ASSERT_EQ(runs(f, "acImprimir"), QStringList());
    EXPECT_EQ(calls(QStringLiteral("TContableInf.getMovimientoAuxiliar")).size(), asked);
    EXPECT_EQ(f->tbInforme()->RecordCount(), 0);
}

// A run whose structure reply leaves out the rows' table prints this run's movements
// alone, none of the run before's under them.
TEST_F(SubsidiaryLedgersTest, ARunWithoutTheStructureKeepsNoneOfTheRunBefore)
{
    ReportLauncherForm* f = ledger();
    ASSERT_TRUE(f);
    ASSERT_EQ(runs(f, "acImprimir"), QStringList());
    ASSERT_EQ(f->tbInforme()->RecordCount(), 3);
    reply(QStringLiteral("TContableInf.getEstructuraMovAuxiliar"),
          Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}}));
    runs(f, "acImprimir");
    EXPECT_EQ(calls(QStringLiteral("TContableInf.getEstructuraMovAuxiliar")).size(), 2);
    EXPECT_EQ(f->tbInforme()->RecordCount(), 3);
}

TEST_F(SubsidiaryLedgersTest, SplitByThirdPartyAsksEachPairAndGroupsByAccountThenThirdParty)
{
    ReportLauncherForm* f = ledger();
    ASSERT_TRUE(f);
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edTerceroId"), QStringLiteral("900")), QString());
    find<CheckBox>(f, QStringLiteral("cbAuxTerc"))->setChecked(true);
    ASSERT_EQ(runs(f, "acDatos"), QStringList());
    EXPECT_TRUE(calls(QStringLiteral("TContableInf.getCuentasInfAuxiliar")).isEmpty());
    const StandInRequest cuentas = calls(QStringLiteral("TContableInf.getCuentasInfAuxiliarxTer")).last();
    EXPECT_EQ(cuentas.paramNames(), (QStringList{"TerceroId", "Sistema", "CuentaIni", "CuentaFin", "PeriodoIni", "PeriodoFin"}));
    EXPECT_EQ(cuentas.param(QStringLiteral("TerceroId")), QStringLiteral("44"));
    // Each pair, in account and third party order; the group account asks nothing.
    const QList<StandInRequest> movs = calls(QStringLiteral("TContableInf.getMovimientoAuxiliar"));
    ASSERT_EQ(movs.size(), 2);
    EXPECT_EQ(withoutDates(movs.at(0)), (QStringList{"Sistema=0", "CuentaId=110505.01", "TerceroId=44", "AuxiliarXTer=S", "ProyectoId=0"}));
    EXPECT_EQ(withoutDates(movs.at(1)), (QStringList{"Sistema=0", "CuentaId=110505.01", "TerceroId=45", "AuxiliarXTer=S", "ProyectoId=0"}));
    EXPECT_EQ(f->tbParams()->FieldByName(QStringLiteral("NitTercero"))->AsString(), QStringLiteral("900"));
    EXPECT_EQ(f->tbParams()->FieldByName(QStringLiteral("NombreTer"))->AsString(), QStringLiteral("ACME SAS"));

    const auto* view = request(QStringLiteral("TfrmSubsidiaryLedgersDTer"));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->sameForm);
    EXPECT_EQ(view->params, (QStringList{"Cuentas", "Informe"}));
    auto* data = qobject_cast<ReportResultGridForm*>(view->form.data());
    ASSERT_NE(data, nullptr) << shownText(messages.texts());
    EXPECT_EQ(data->Caption(), QStringLiteral("Libro Auxiliar"));
    EXPECT_EQ(data->tbInforme(), f->tbInforme());
    QStringList groups;
    for (GridColumn* c : data->tvDatos->groupColumns())
        groups << c->FieldName() + ":" + c->Caption();
    EXPECT_EQ(groups, (QStringList{"CuentaId:Cuenta", "NumeroNit:Tercero"}));

    // Unticked, the view groups by account alone.
    find<CheckBox>(f, QStringLiteral("cbAuxTerc"))->setChecked(false);
    ASSERT_EQ(runs(f, "acDatos"), QStringList());
    const auto* byAccount = request(QStringLiteral("TfrmSubsidiaryLedgersData"));
    ASSERT_NE(byAccount, nullptr);
    auto* plain = qobject_cast<ReportResultGridForm*>(byAccount->form.data());
    ASSERT_NE(plain, nullptr);
    ASSERT_EQ(plain->tvDatos->groupColumns().size(), 1u);
    EXPECT_EQ(plain->tvDatos->groupColumns().front()->FieldName(), QStringLiteral("CuentaId"));
}

TEST_F(SubsidiaryLedgersTest, TheDataViewOpensVouchersFromItsDocumentColumns)
{
    ReportLauncherForm* f = ledger();
    ASSERT_TRUE(f);
    ASSERT_EQ(runs(f, "acDatos"), QStringList());
    auto* data = qobject_cast<ReportResultGridForm*>(request(QStringLiteral("TfrmSubsidiaryLedgersData"))->form.data());
    ASSERT_NE(data, nullptr);
    GridView* tv = data->tvDatos;
    TClientDataSet* rows = data->tbInforme();
    ASSERT_TRUE(rows->Locate(QStringLiteral("Documento"), 7));
    ASSERT_TRUE(tv->focusRecNo(rows->RecNo()));
    const int row = tv->focusedSourceRow();
    for (const char* column : {"tvDatosTipoDocId", "tvDatosDocumento"}) {
        EXPECT_EQ(tv->OnGetCellCursor(GridRecord(tv, row), tv->columnByName(QLatin1String(column))), Qt::PointingHandCursor);
        tv->OnCellDblClick(tv->columnByName(QLatin1String(column)));
        const auto* docm = request(QStringLiteral("TfrmAccountingVouchersDocm"));
        ASSERT_NE(docm, nullptr) << column;
        EXPECT_EQ(docm->params, (QStringList{"TipoDocId=CE", "Documento=7"})) << column;
        EXPECT_EQ(docm->library, QStringLiteral("ACCOUNTINGVOUCHERS.BPL"));
        EXPECT_TRUE(docm->sameForm);
    }
    EXPECT_EQ(tv->OnGetContentStyle(GridRecord(tv, row), tv->columnByField(QStringLiteral("NuevoSaldo"))),
              dm->getStyle(QStringLiteral("Negative")));
    EXPECT_EQ(data->acExcelExecute(), QDir(folder.path()).filePath(QStringLiteral("Temp/Libro Auxiliar_1.xlsx")));
}

TEST_F(SubsidiaryLedgersTest, LookupsRefuseUnknownCodesAndAClearedThirdPartySendsNone)
{
    ReportLauncherForm* f = ledger();
    ASSERT_TRUE(f);
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edProyectoId"), QStringLiteral("P99")),
              QStringLiteral("El Código de Proyecto especificado no es válido"));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edProyectoId"), QString()), QString());
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edTerceroId"), QStringLiteral("999")),
              QStringLiteral("El Número de Identificación especificado no es válido"));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edTerceroId"), QStringLiteral("900")), QString());
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbTerceroId"))->text(), QStringLiteral("ACME SAS"));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edTerceroId"), QString()), QString());
    EXPECT_TRUE(find<QLabel>(f, QStringLiteral("lbTerceroId"))->text().isEmpty());
    ASSERT_EQ(runs(f, "acPreliminar"), QStringList());
    TClientDataSet* params = f->tbParams();
    EXPECT_EQ(params->FieldByName(QStringLiteral("TerceroId"))->AsInteger(), 0);
    EXPECT_TRUE(params->FieldByName(QStringLiteral("NombreTer"))->AsString().isEmpty());
    EXPECT_TRUE(params->FieldByName(QStringLiteral("NitTercero"))->AsString().isEmpty());
    EXPECT_EQ(calls(QStringLiteral("TContableInf.getMovimientoAuxiliar")).first().param(QStringLiteral("TerceroId")),
              QStringLiteral("0"));
    EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Preview);
}

TEST_F(SubsidiaryLedgersTest, AServerErrorStopsTheRunWithNothingPrinted)
{
    ReportLauncherForm* f = ledger();
    ASSERT_TRUE(f);
    server.on(QStringLiteral("TContableInf.getMovimientoAuxiliar"), {{QStringLiteral("CuentaId"), QStringLiteral("110510.01")}},
              StandInReply::exception(QStringLiteral("Cuenta bloqueada")));
    EXPECT_EQ(runs(f, "acImprimir"), QStringList{"Server Error: Cuenta bloqueada"});
    EXPECT_TRUE(ui.entries.empty());
    // The next run works on the same form.
    movements({{"CuentaId", "110510.01"}}, {});
    EXPECT_EQ(runs(f, "acImprimir"), QStringList());
    EXPECT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(f->tbInforme()->RecordCount(), 2);
}

// The design asks "DSG" on the module's program: without it the designer entry is disabled and opens nothing.
TEST_F(SubsidiaryLedgersTest, TheDesignNeedsItsRightOnTheModule)
{
    permisos(QStringLiteral("RUN=S"));
    ReportLauncherForm* f = ledger();
    ASSERT_TRUE(f);
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("SUBSIDIARYLEDGERS.BPL"), Qt::CaseInsensitive))
        << programsAsked().join(' ').toStdString();
    EXPECT_FALSE(f->acDiseno->isEnabled());
    runs(f, "acDiseno");
    EXPECT_TRUE(ui.entries.empty());
}

} // namespace
