// The official books and the voucher listing against the stand-in: each book's
// parameter record and server call, the ledger's debit and credit columns, the inventory
// book's columns and third parties, the class totals, the print's datasets and design
// right; the listing's lists of ticked entries, its documents numbered as they load, and
// its data views by the books asked and the session's names for them.
#include "framework/clientruntime/RegisterUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/moduletest/ReportFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QMap>
#include <QRadioButton>

namespace {

using formdriver::Reply;
using moduletest::rowsOf;
using moduletest::sentField;

const QStringList kBookCols{"CuentaId:S20", "NombreCuenta:S120", "Terceros:S1", "SaldoAnt:C", "Debitos:C", "Creditos:C", "NuevoSaldo:C"};

class StatutoryBooksTest : public moduletest::ReportFixture {
protected:
    StatutoryBooksTest() : ReportFixture(QStringLiteral("STATUTORYBOOKS.BPL")) {}

    void SetUp() override
    {
        ReportFixture::SetUp();
        picklists::installDouble(QStringLiteral("TfrmAccountingVouchersDocm"));
        SaveToRegister(QStringLiteral("cbSistema"), QStringLiteral("ItemIndex"), QString());
        reply(QStringLiteral("TContable.getPeriodosContables"),
              Reply().table("result", {"PeriodoId:I", "NombrePer:S20"},
                            {{202402, "FEBRERO 2024"}, {202412, "DICIEMBRE 2024"}, {202413, "CIERRE 2024"}}));
        const Reply empresa = Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}});
        booksReplies[QStringLiteral("TContableInf.getBalancePeriodoImpr")] =
              Reply(empresa)
                  .table("result", kBookCols,
                         {{"1", "ACTIVO", "N", 100, 40, 10, 130}, {"1105", "CAJA", "N", -150, 40, 10, 200},
                          {"110505", "CAJA GENERAL", "N", 0, 0, 0, 1000}, {"110505.01", "CAJA PRINCIPAL", "S", 0, 0, 0, 1000},
                          {"2", "PASIVO", "N", 0, 5, 20, -15}, {"4", "INGRESOS", "N", 0, 0, 0, -30}, {"4135.01", "VENTAS", "N", 0, 0, 0, -30}})
                  .table("BalanceTer", {"CuentaId:S20", "NumeroNit:S15", "NombreTerc", "SaldoAnt:C", "Debitos:C", "Creditos:C", "NuevoSaldo:C"},
                         {{"110505.01", "900", "ZETA SAS", 0, 0, 0, 400}, {"110505.01", "800", "ACME SAS", 0, 0, 0, 600}});
        booksReplies[QStringLiteral("TContableInf.getLibroDiarioImpr")] =
              Reply(empresa).table("result", {"FechaDoc:D", "TipoDocId:S5", "NombreTDoc", "CuentaId:S20", "NombreCuenta", "Debitos:C", "Creditos:C"},
                                   {{QDateTime(QDate(2024, 2, 3), QTime(0, 0)), "CC", "COMPROBANTE", "1105", "CAJA", 10, 0}});
        for (auto it = booksReplies.cbegin(); it != booksReplies.cend(); ++it)
            reply(it.key(), it.value());
        reply(QStringLiteral("TContable.getPrefijosTiposDocXUsu"),
              Reply()
                  .table("result", {"PrefijoId:I", "CodigoPre:S5", "NombrePre"}, {{1, "P1", "PRINCIPAL"}, {3, "P3", "SEDE NORTE"}})
                  .table("TiposDoc", {"TipoDocId:S5", "NombreTDoc"}, {{"CC", "COMPROBANTE"}, {"D'X", "DOC ESPECIAL"}, {"RC", "RECIBO"}}));
        const QStringList listCols{"TipoDocId:S5", "Documento:I", "FechaDoc:D", "NumeroNit:S15", "NombreTerc", "Descripcion",
                                   "Debitos:C", "Creditos:C", "Debito:C", "Credito:C", "DebitoNIF:C", "CreditoNIF:C",
                                   "TipoDocAf:S5", "DocumentoAf:I"};
        const Reply listing = Reply(empresa).table(
            "result", listCols,
            {{"RC", 12, QDateTime(QDate(2024, 3, 9), QTime(0, 0)), "900", "ZETA SAS", "RECAUDO", 50, 50, 50, 0, 50, 0, "FV", 77},
             {"CC", 7, QDateTime(QDate(2024, 3, 2), QTime(0, 0)), "800", "ACME SAS", "AJUSTE", 20, 20, 0, 20, 0, 20, "", 0}});
        reply(QStringLiteral("TContableInf.getInformeListadoDocumentos"), listing);
        reply(QStringLiteral("TContableInf.getInformeListadoAsientos"), listing);
    }

    // The books' replies by method, as SetUp scripts them.
    QMap<QString, QByteArray> booksReplies;

    ReportLauncherForm* books() { return launcher("TfrmStatutoryBooksView"); }
    ReportLauncherForm* listing() { return launcher("TfrmStatutoryBooksLDoc"); }
    static QString param(ReportLauncherForm* f, const char* field)
    {
        return f->tbParams()->FieldByName(QLatin1String(field))->AsString();
    }
    // A drop-down takes the value; radio buttons are clicked as a user does.
    static void choose(ReportLauncherForm* f, const char* box, const char* value)
    {
        if (auto* radio = f->findChild<RadioGroup*>(QLatin1String(box)))
            radio->button(QString::fromLatin1(value).toInt())->click();
        else
            find<ImageComboBox>(f, QLatin1String(box))->setEditValue(QLatin1String(value));
    }
    GridView* view(const char* className)
    {
        const auto* opened = request(QLatin1String(className));
        auto* data = opened ? qobject_cast<ReportResultGridForm*>(opened->form.data()) : nullptr;
        return data ? data->tvDatos : nullptr;
    }
};

TEST_F(StatutoryBooksTest, EachBookSendsItsParameterRecord)
{
    const struct {
        const char* book;
        int periodIndex;
        const char* method;
        QDate ini, fin;
        const char* cuentaIni;
        const char* cuentaFin;
        const char* nivel;
        const char* indTercero;
        const char* code;
    } cases[] = {
        {"0", 0, "TContableInf.getBalancePeriodoImpr", QDate(2024, 12, 31), QDate(2024, 12, 31), "1", "7ZZZZZZ", "4", "N", "STATUTORYBOOKSMYOR"},
        {"1", 2, "TContableInf.getLibroDiarioImpr", QDate(2024, 2, 1), QDate(2024, 2, 29), "", "", "4", "", "STATUTORYBOOKSDRIO"},
        {"2", 1, "TContableInf.getBalancePeriodoImpr", QDate(2024, 12, 1), QDate(2024, 12, 31), "1", "999ZZZZZZ", "4", "N", "STATUTORYBOOKSINVT"},
    };
    for (const auto& c : cases) {
        ReportLauncherForm* f = books();
        ASSERT_TRUE(f) << c.book;
        // The periods latest first.
        EXPECT_EQ(find<ImageComboBox>(f, QStringLiteral("cbPeriodoId"))->Items()[0].Value, QStringLiteral("202413"));
        find<ImageComboBox>(f, QStringLiteral("cbPeriodoId"))->setItemIndex(c.periodIndex);
        choose(f, "rgInforme", c.book);
        ASSERT_EQ(runReport(f, "acPreliminar"), QStringList()) << c.book;
        const StandInRequest sent = calls(QLatin1String(c.method)).last();
        EXPECT_EQ(sentField(sent, QStringLiteral("FechaIni")).toLongLong(), naive::toUnixSeconds(naive::dateTime(c.ini))) << c.book;
        EXPECT_EQ(sentField(sent, QStringLiteral("FechaFin")).toLongLong(), naive::toUnixSeconds(naive::dateTime(c.fin))) << c.book;
        EXPECT_EQ(param(f, "CuentaIni"), QLatin1String(c.cuentaIni)) << c.book;
        EXPECT_EQ(param(f, "CuentaFin"), QLatin1String(c.cuentaFin)) << c.book;
        EXPECT_EQ(param(f, "NivelCta"), QLatin1String(c.nivel)) << c.book;
        EXPECT_EQ(param(f, "IndTercero"), QLatin1String(c.indTercero)) << c.book;
        EXPECT_EQ(param(f, "Sistema"), QStringLiteral("0")) << c.book;
        EXPECT_EQ(f->reportCode(), QLatin1String(c.code));
        ASSERT_EQ(ui.entries.size(), 1u) << c.book;
        EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Informe", "Empresa", "Params", "Totales"}));
        ui.entries.clear();
        f->close();
    }
}

// The book is one of three radio buttons, the ledger at first; each shows its options only.
TEST_F(StatutoryBooksTest, TheBookIsChosenWithRadioButtonsThatShowItsOptions)
{
    ReportLauncherForm* f = books();
    ASSERT_TRUE(f);
    auto* libro = find<RadioGroup>(f, QStringLiteral("rgInforme"));
    ASSERT_EQ(libro->count(), 3);
    EXPECT_EQ(libro->button(0)->text(), QStringLiteral("Libro Mayor y Balance"));
    EXPECT_EQ(libro->button(1)->text(), QStringLiteral("Libro de Diario"));
    EXPECT_EQ(libro->button(2)->text(), QStringLiteral("Inventario y Balances"));
    EXPECT_EQ(libro->ItemIndex(), 0);
    const struct {
        const char* book;
        bool ledger, journal, inventory;
    } cases[] = {{"1", false, true, false}, {"2", false, false, true}, {"0", true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.book);
        choose(f, "rgInforme", c.book);
        EXPECT_EQ(find<QWidget>(f, QStringLiteral("cbNivelBPru"))->isVisibleTo(f), c.ledger);
        EXPECT_EQ(find<QWidget>(f, QStringLiteral("cbNivelDrio"))->isVisibleTo(f), c.journal);
        for (const char* name : {"edCuentaIni", "edCuentaFin", "cbNivelRes", "cbTerceroBPru"})
            EXPECT_EQ(find<QWidget>(f, QLatin1String(name))->isVisibleTo(f), c.inventory) << name;
    }
    f->close();
}

// A book run again whose reply leaves out its rows shows and prints none of the run before.
TEST_F(StatutoryBooksTest, ABookWhoseReplyLeavesOutItsRowsShowsNoneOfTheRunBefore)
{
    const struct {
        const char* book;
        const char* method;
    } cases[] = {
        {"0", "TContableInf.getBalancePeriodoImpr"},
        {"1", "TContableInf.getLibroDiarioImpr"},
        {"2", "TContableInf.getBalancePeriodoImpr"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.book);
        ReportLauncherForm* f = books();
        ASSERT_TRUE(f);
        choose(f, "rgInforme", c.book);
        ASSERT_EQ(runReport(f, "acDatos"), QStringList());
        ASSERT_GT(f->tbInforme()->RecordCount(), 0);
        reply(QLatin1String(c.method), Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}}));
        runReport(f, "acDatos");
        EXPECT_TRUE(!f->tbInforme()->Active() || f->tbInforme()->IsEmpty());
        reply(QLatin1String(c.method), booksReplies.value(QLatin1String(c.method)));
        f->close();
    }
}

TEST_F(StatutoryBooksTest, TheLedgerSplitsBalancesIntoDebitAndCreditAndTotalsTheClasses)
{
    ReportLauncherForm* f = books();
    ASSERT_TRUE(f);
    ASSERT_EQ(runReport(f, "acDatos"), QStringList());
    TClientDataSet* rows = f->tbInforme();
    ASSERT_TRUE(rows->Locate(QStringLiteral("CuentaId"), QStringLiteral("1105")));
    EXPECT_EQ(rowsOf(*rows, {"CuentaId", "DebitoAnt", "CreditoAnt", "DebitoAct", "CreditoAct"}).at(1), QStringLiteral("1105|0|150|200|0"));
    // The class rows 1, 2 and 4 alone.
    EXPECT_EQ(rowsOf(*f->dataset(QStringLiteral("tbTotales")), {"TotalDeb", "TotalCre"}), QStringList{"45|30"});
    GridView* tv = view("TfrmStatutoryBooksMyor");
    ASSERT_NE(tv, nullptr);
    EXPECT_TRUE(tv->columnByField(QStringLiteral("CuentaId"))->MergeCells);
    EXPECT_EQ(request(QStringLiteral("TfrmStatutoryBooksMyor"))->params, (QStringList{"Informe", "Params"}));
}

TEST_F(StatutoryBooksTest, TheInventoryBookPlacesBalancesByLevelAndFollowsAccountsWithThirdParties)
{
    const struct {
        bool terceros;
        const char* nivel;
        QStringList rows;
        bool identificacion, auxiliar, parcial;
    } cases[] = {
        {false, "4",
         {"1||0|0|130", "1105||0|0|200", "110505||0|1000|0", "110505.01||1000|0|0", "2||0|0|-15"},
         false, false, false},
        {true, "0",
         {"1||0|0|130", "1105||0|0|200", "110505||0|1000|0", "110505.01||1000|0|0", "110505.01|800|600|0|0",
          "110505.01|900|400|0|0", "2||0|0|-15"},
         true, true, true},
        {false, "6", {}, false, false, true},
    };
    for (const auto& c : cases) {
        ReportLauncherForm* f = books();
        ASSERT_TRUE(f);
        choose(f, "rgInforme", "2");
        choose(f, "cbNivelRes", c.nivel);
        find<CheckBox>(f, QStringLiteral("cbTerceroBPru"))->setChecked(c.terceros);
        ASSERT_EQ(runReport(f, "acDatos"), QStringList()) << c.nivel;
        if (!c.rows.isEmpty())
            EXPECT_EQ(rowsOf(*f->tbInforme(), {"CuentaId", "NumeroNit", "Debitos", "SaldoAnt", "NuevoSaldo"}), c.rows) << c.nivel;
        EXPECT_EQ(rowsOf(*f->dataset(QStringLiteral("tbTotales")), {"TotalDeb", "TotalCre"}), QStringList{"45|30"}) << c.nivel;
        GridView* tv = view("TfrmStatutoryBooksInvn");
        ASSERT_NE(tv, nullptr);
        EXPECT_EQ(tv->columnByField(QStringLiteral("NumeroNit"))->Visible(), c.identificacion) << c.nivel;
        EXPECT_EQ(tv->columnByField(QStringLiteral("Debitos"))->Visible(), c.auxiliar) << c.nivel;
        EXPECT_EQ(tv->columnByField(QStringLiteral("SaldoAnt"))->Visible(), c.parcial) << c.nivel;
        f->close();
    }
}

TEST_F(StatutoryBooksTest, ABookWithoutPeriodsOrDesignRightAsksNothing)
{
    reply(QStringLiteral("TContable.getPeriodosContables"), Reply().table("result", {"PeriodoId:I", "NombrePer:S20"}, {}));
    permisos(QStringLiteral("RUN=S"));
    ReportLauncherForm* f = books();
    ASSERT_TRUE(f);
    EXPECT_EQ(runReport(f, "acImprimir"), QStringList{"No se ha especificado el Periodo"});
    EXPECT_TRUE(calls(QStringLiteral("TContableInf.getBalancePeriodoImpr")).isEmpty());
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("FINANCIALREPORTS.BPL")));
}

TEST_F(StatutoryBooksTest, TheListingSendsTheTickedEntriesAsTheirLists)
{
    const struct {
        QStringList prefijos, tipos;
        const char* informe;
        const char* method;
        const char* prefijosSent;
        const char* nomPrefijos;
        const char* tiposSent;
        const char* nomTipos;
    } cases[] = {
        {{}, {}, "1", "TContableInf.getInformeListadoDocumentos", "", "", "", ""},
        {{"P1", "P3"}, {"CC", "D'X"}, "2", "TContableInf.getInformeListadoAsientos", "1,3", "P1 - PRINCIPAL,P3 - SEDE NORTE",
         " 'CC' , 'D''X' ", " 'CC - COMPROBANTE' , 'D''X - DOC ESPECIAL' "},
    };
    for (const auto& c : cases) {
        ReportLauncherForm* f = listing();
        ASSERT_TRUE(f);
        EXPECT_EQ(f->FocusCtl(), f->control(QStringLiteral("edPrefijos")));
        auto* prefijos = find<CheckComboBox>(f, QStringLiteral("edPrefijos"));
        auto* tipos = find<CheckComboBox>(f, QStringLiteral("edTiposDocs"));
        if (c.prefijos.isEmpty()) {
            EXPECT_EQ(prefijos->displayValue().toString(), QStringLiteral("Todos los Prefijos"));
            EXPECT_EQ(tipos->displayValue().toString(), QStringLiteral("Todos los Prefijos"));
        }
        prefijos->setCheckedValues(c.prefijos);
        tipos->setCheckedValues(c.tipos);
        choose(f, "cbInforme", c.informe);
        if (!c.prefijos.isEmpty()) {
            // A ticked entry shows its code alone.
            EXPECT_EQ(prefijos->displayValue().toString(), QStringLiteral("P1, P3"));
        }
        ASSERT_EQ(runReport(f, "acPreliminar"), QStringList()) << c.method;
        const StandInRequest sent = calls(QLatin1String(c.method)).last();
        EXPECT_EQ(sentField(sent, QStringLiteral("Prefijos")).toString(), QLatin1String(c.prefijosSent));
        EXPECT_EQ(sentField(sent, QStringLiteral("NomPrefijos")).toString(), QLatin1String(c.nomPrefijos));
        EXPECT_EQ(sentField(sent, QStringLiteral("TiposDoc")).toString(), QLatin1String(c.tiposSent));
        EXPECT_EQ(sentField(sent, QStringLiteral("NomTipoDoc")).toString(), QLatin1String(c.nomTipos));
        EXPECT_EQ(sentField(sent, QStringLiteral("TipoInf")).toInt(), QByteArray(c.informe).toInt());
        // By date, each document written with its type, and the crossed one only when it has one.
        EXPECT_EQ(rowsOf(*f->tbInforme(), {"NumeroDoc", "NumeroDocAf"}), (QStringList{"CC-7|", "RC-12|FV-77"}));
        EXPECT_EQ(f->FocusCtl(), f->edFechaIni);
        f->close();
    }
}

TEST_F(StatutoryBooksTest, TheListingRefusesMissingDates)
{
    const struct {
        bool ini;
        QString message;
    } cases[] = {{false, QStringLiteral("No se ha especificado la Fecha Inicial")}, {true, QStringLiteral("No se ha especificado la Fecha Final")}};
    for (const auto& c : cases) {
        ReportLauncherForm* f = listing();
        ASSERT_TRUE(f);
        (c.ini ? f->edFechaFin : f->edFechaIni)->clear();
        EXPECT_EQ(runReport(f, "acImprimir"), QStringList{c.message});
        EXPECT_TRUE(calls(QStringLiteral("TContableInf.getInformeListadoDocumentos")).isEmpty());
        f->close();
    }
}

TEST_F(StatutoryBooksTest, TheListingViewsShowTheBooksAskedAndOpenTheVoucher)
{
    const struct {
        int sistema;
        const char* sessionSistema;
        const char* program;
        bool first, second;
        const char* secondCaption;
    } cases[] = {
        {2, "S", "STATUTORYBOOKSLDOC", true, true, "Débito NIIF"},
        {1, "N", "STATUTORYBOOKSLDOC", false, true, "Débito FISCAL"},
        {0, "S", "STATUTORYBOOKS.BPL", true, false, "Débito NIIF"},
    };
    for (const auto& c : cases) {
        sessionRow(QStringLiteral("Sistema"), QLatin1String(c.sessionSistema));
        dm->svrParams().setValue(QStringLiteral("VERSION"), c.sistema == 0 ? QStringLiteral("3.0") : QStringLiteral("4.0"));
        ReportLauncherForm* f = listing();
        ASSERT_TRUE(f);
        auto* sistema = find<ImageComboBox>(f, QStringLiteral("cbSistema"));
        ASSERT_EQ(sistema->Items().Count(), 3);
        sistema->setItemIndex(c.sistema);
        ASSERT_EQ(runReport(f, "acDatos"), QStringList()) << c.sistema;
        const auto* opened = request(QStringLiteral("TfrmStatutoryBooksDLis"));
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->library, QLatin1String(c.program));
        EXPECT_EQ(opened->params, (QStringList{"Informe", "Empresa", "Params"}));
        GridView* tv = view("TfrmStatutoryBooksDLis");
        ASSERT_NE(tv, nullptr);
        EXPECT_EQ(tv->columnByField(QStringLiteral("Debitos"))->Visible(), c.first) << c.sistema;
        EXPECT_EQ(tv->columnByField(QStringLiteral("DebitoNIF"))->Visible(), c.second) << c.sistema;
        EXPECT_EQ(tv->columnByField(QStringLiteral("DebitoNIF"))->Caption(), QString::fromUtf8(c.secondCaption));
        EXPECT_FALSE(tv->columnByField(QStringLiteral("TipoDocId"))->Visible());
        focusCell(tv, 1, QStringLiteral("tvDatosNumeroDoc"));
        tv->OnCellDblClick(tv->columnByName(QStringLiteral("tvDatosNumeroDoc")));
        const auto* docm = request(QStringLiteral("TfrmAccountingVouchersDocm"));
        ASSERT_NE(docm, nullptr);
        EXPECT_EQ(docm->params, (QStringList{"TipoDocId=RC", "Documento=12"}));
        f->close();
    }
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("STATUTORYBOOKS.BPL")));
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("STATUTORYBOOKSLDOC")));
}

} // namespace
