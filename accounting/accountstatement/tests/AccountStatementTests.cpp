// The movement and the account statement against the stand-in: captions, dates and the
// program by scope, the parameter record with the prefixes ticked, the rows' numbers,
// days overdue and scopes, the statement's required third party, the printouts and the
// data views (amounts by scope, documents opened from their number, applied movements).
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/moduletest/ReportFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QLabel>

namespace accountstatement_tests {
namespace {

namespace fd = formdriver;
using formdriver::Reply;

const QStringList kRowCols{"NombreTerc", "Direccion", "Alcance:S2", "TipoDocId:S4", "Documento:I", "TipoDocAf:S4", "DocumentoAf:I",
                           "FechaDoc:D", "Vencimiento:D", "FechaSys:D", "Descripcion", "TotalDoc:C", "Debito:C", "Credito:C",
                           "CuentaId:S16", "Estado:S2", "FechaMov:D"};

QVariantList fila(const char* ATercero, const char* AAlcance, const char* ATipo, int ADoc, const char* ATipoAf, int ADocAf,
                  const QVariant& AVence, double ADebito, double ACredito)
{
    return {ATercero, "CALLE 1", AAlcance, ATipo, ADoc, ATipoAf, ADocAf, naive::dateTime(2026, 2, 1), AVence,
            naive::dateTime(2026, 3, 31), "MOVIMIENTO", ADebito + ACredito, ADebito, ACredito, "130505", "AC", naive::dateTime(2026, 2, 2)};
}

class AccountStatementTest : public moduletest::ReportFixture {
protected:
    AccountStatementTest() : ReportFixture(QStringLiteral("ACCOUNTSTATEMENT.BPL")) {}

    void SetUp() override
    {
        ReportFixture::SetUp();
        // Once in the process: a second registration would be a conflict the next module load reports.
        static const bool doubled = picklists::installDouble(QStringLiteral("TfrmAccountingVouchersDocm"));
        (void)doubled;
        reply(QStringLiteral("TContable.getPrefijosTiposDocXUsu"),
              Reply().table("result", {"PrefijoId:I", "CodigoPre:S10", "NombrePre"}, {{3, "FV", "VENTAS"}, {5, "FX", "EXPORTACION"}, {7, "FE", "ELECTRONICA"}}));
        reply(QStringLiteral("TContable.getTerceroXNit"), Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{7, "ACME"}}));
        reply(QStringLiteral("TContable.getCiudad"), Reply().table("result", {"CiudadId:I", "NombreCiudad"}, {{11001, "BOGOTA"}}));
        const QByteArray rows = Reply()
                                    .table("result", kRowCols,
                                           {fila("BETA", "FV", "FV", 10, "", 0, naive::dateTime(2026, 3, 1), 100, 0),
                                            fila("ACME", "CE", "CE", 4, "FV", 9, naive::dateTime(2026, 4, 1), 0, 50),
                                            fila("ACME", "FV", "FV", 9, "", 0, QVariant(), 80, 0),
                                            fila("ACME", "", "", 0, "", 0, QVariant(), 0, 0)})
                                    .table("Empresa", {"NombreEmp"}, {{"CLINICA"}});
        reply(QStringLiteral("TContableInf.getMovitoTesTerceroImpr"), rows);
        reply(QStringLiteral("TContableInf.getMovimientoCarteraTercero"), rows);
    }
    ReportLauncherForm* movimiento(const char* AInforme) { return launcher("TfrmAccountStatementView", {QStringLiteral("Informe=") + QLatin1String(AInforme)}); }
    ReportLauncherForm* estado(const char* AInforme) { return launcher("TfrmAccountStatementECta", {QStringLiteral("Informe=") + QLatin1String(AInforme)}); }
    static QString caption(ReportLauncherForm* f, const char* AName) { return fd::find<QLabel>(f, QLatin1String(AName))->text(); }
    QVariant sent(const char* AMethod, const char* AField) const
    {
        return moduletest::sentField(calls(QLatin1String(AMethod)).last(), QLatin1String(AField));
    }
    ReportResultGridForm* view(const char* AClass) const
    {
        const auto* opened = request(QLatin1String(AClass));
        return opened ? qobject_cast<ReportResultGridForm*>(opened->form.data()) : nullptr;
    }

    ManualClock clock{naive::dateTime(2026, 12, 18, 10, 0)};
    ScopedClock scopedClock{clock};
};

TEST_F(AccountStatementTest, EachScopeCaptionsTheFormsAndTheirThirdPartyAndSetsTheirPeriod)
{
    struct Case {
        const char* informe;
        bool movimiento;
        const char* caption;
        const char* tab;
        const char* tercero;
        QDate desde;
    };
    const Case cases[] = {
        {"CC", true, "Movimiento Cliente", "Movimiento Cliente", "Cliente :", QDate(2026, 11, 18)},
        {"CP", true, "Movimiento Proveedor", "Movimiento Proveedor", "Proveedor :", QDate(2026, 11, 18)},
        {"XX", true, "Movimiento de un Cliente", " Movimiento de un Cliente", "&Cliente :", QDate(2026, 12, 1)},
        {"CC", false, "Estado de Cuenta", "Estado de Cuenta", "Cliente :", QDate(2026, 11, 18)},
        {"CP", false, "Estado de Cuenta", "Estado de Cuenta", "Proveedor :", QDate(2026, 11, 18)},
        {"", false, "Estado de Cuenta", " Estado de Cuenta ", "&Cliente :", QDate(2026, 12, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.informe) + (c.movimiento ? " movimiento" : " estado"));
        ReportLauncherForm* f = c.movimiento ? movimiento(c.informe) : estado(c.informe);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(f->tsInforme->Caption(), QString::fromUtf8(c.tab));
        EXPECT_EQ(caption(f, "ttTerceroId"), QString::fromUtf8(c.tercero));
        EXPECT_EQ(f->edFechaIni->Date().date(), c.desde);
        EXPECT_EQ(f->edFechaFin->Date().date(), QDate(2026, 12, 18));
        // Without the fiscal id in use, its row is not offered.
        EXPECT_TRUE(f->control(QStringLiteral("dbNitTercero"))->isHidden());
        EXPECT_TRUE(fd::find<QLabel>(f, "lbNitTer")->isHidden());
        EXPECT_EQ(f->control(QStringLiteral("edPrefijos")) != nullptr, c.movimiento);
        EXPECT_EQ(f->control(QStringLiteral("cbEstado")) != nullptr, !c.movimiento);
        f->close();
    }
    sessionRow(QStringLiteral("IndNumNit"), QStringLiteral("S"));
    EXPECT_FALSE(movimiento("CC")->control(QStringLiteral("dbNitTercero"))->isHidden());
    EXPECT_EQ(estado("CC")->editor(QStringLiteral("cbEstado"))->editValue().toString(), QStringLiteral("AC"));
}

TEST_F(AccountStatementTest, TheDesignRightAndTheDataViewFollowTheServersGeneration)
{
    const struct {
        const char* version;
        const char* program;
    } cases[] = {{"3.0", "ACCOUNTSTATEMENT.BPL"}, {"4.0", "ACCOUNTSTATEMENTCP"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        dm->svrParams().setValue(QStringLiteral("VERSION"), QLatin1String(c.version));
        ReportLauncherForm* f = movimiento("CP");
        ASSERT_TRUE(f);
        EXPECT_EQ(f->FCodigoProg, QLatin1String(c.program));
        ASSERT_EQ(runReport(f, "acDatos"), QStringList());
        const auto* opened = request(QStringLiteral("TfrmAccountStatementData"));
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->library, QLatin1String(c.program));
        EXPECT_EQ(opened->params, (QStringList{"Informe", "Alcance=CP"}));
        f->close();
    }
}

TEST_F(AccountStatementTest, TheMovementSendsItsFiltersAndItsRowsTakeTheirNumbersDaysAndScopes)
{
    ReportLauncherForm* f = movimiento("CC");
    ASSERT_TRUE(f);
    EXPECT_TRUE(lastParams(QStringLiteral("TContable.getPrefijosTiposDocXUsu")).isEmpty());
    auto* prefijos = fd::find<CheckComboBox>(f, "edPrefijos");
    ASSERT_EQ(prefijos->ItemCount(), 3);
    EXPECT_EQ(prefijos->EmptyText, QStringLiteral("Todos los Prefijos"));
    prefijos->setChecked(0, true);
    prefijos->setChecked(2, true);
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edTerceroId"), QStringLiteral("900")), QString());
    // A number the server answers nothing for is refused, not taken for the one found before.
    server.on(QStringLiteral("TContable.getTerceroXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("555")}},
              StandInReply::object(Reply()));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edTerceroId"), QStringLiteral("555")),
              QStringLiteral("El Número de Identificación especificado no es válido"));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edTerceroId"), QStringLiteral("900")), QString());
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edCiudadId"), QStringLiteral("11001")), QString());
    f->edFechaIni->setEditValue(QVariant());
    ASSERT_EQ(runReport(f, "acDatos"), QStringList());
    const char* q = "TContableInf.getMovitoTesTerceroImpr";
    EXPECT_EQ(lastParamNames(QLatin1String(q)), QStringList{"Params"});
    EXPECT_EQ(sent(q, "Alcance").toString(), QStringLiteral("CC"));
    EXPECT_EQ(sent(q, "TerceroId").toString(), QStringLiteral("7"));
    EXPECT_EQ(sent(q, "NumeroNit").toString(), QStringLiteral("900"));
    EXPECT_EQ(sent(q, "NombreTerc").toString(), QStringLiteral("ACME"));
    EXPECT_EQ(sent(q, "CiudadId").toString(), QStringLiteral("11001"));
    EXPECT_EQ(sent(q, "NombreCiudad").toString(), QStringLiteral("BOGOTA"));
    EXPECT_EQ(sent(q, "Prefijos").toString(), QStringLiteral("3,7"));
    EXPECT_EQ(sent(q, "NomPrefijos").toString(), QStringLiteral("FV - VENTAS,FE - ELECTRONICA"));
    EXPECT_TRUE(sent(q, "FechaIni").isNull());
    EXPECT_FALSE(sent(q, "FechaFin").isNull());
    for (const char* never : {"TipoDocId", "TipoCtaId", "Estado"})
        EXPECT_TRUE(sent(q, never).isNull()) << never;

    // In the report's order; a voucher "CE" under payments, days overdue at the server's date.
    EXPECT_EQ(moduletest::rowsOf(*f->tbInforme(), {"NombreTerc", "Alcance", "NumeroDoc", "NumeroDocAf", "DiasVenc"}),
              (QStringList{"ACME||||", "ACME|FV|FV-9||0", "ACME|PG|CE-4|FV-9|0", "BETA|FV|FV-10||30"}));

    ReportResultGridForm* v = view("TfrmAccountStatementData");
    ASSERT_NE(v, nullptr);
    GridView* grid = v->tvDatos;
    EXPECT_EQ(grid->cellText(2, v->column(QStringLiteral("tvDatosAlcance"))), QStringLiteral("COMPROBANTES DE PAGO"));
    EXPECT_EQ(grid->cellText(3, v->column(QStringLiteral("tvDatosCargo"))), QStringLiteral("100.00"));
    EXPECT_EQ(grid->cellText(2, v->column(QStringLiteral("tvDatosAbono"))), QStringLiteral("50.00"));
    EXPECT_EQ(grid->footerText(v->column(QStringLiteral("tvDatosCargo"))), QStringLiteral("180.00"));
    EXPECT_FALSE(v->column(QStringLiteral("tvDatosNumeroDoc"))->Options.Sorting);
    EXPECT_TRUE(v->column(QStringLiteral("tvDatosNumeroDocAf"))->Options.Sorting);

    // A document opens its voucher in the same tab; a row without a document opens nothing.
    const int before = shell->requests().size();
    dblClickCell(grid, 0, QStringLiteral("tvDatosNumeroDoc"));
    EXPECT_EQ(shell->requests().size(), before);
    dblClickCell(grid, 2, QStringLiteral("tvDatosNumeroDoc"));
    const auto* docm = request(QStringLiteral("TfrmAccountingVouchersDocm"));
    ASSERT_NE(docm, nullptr);
    EXPECT_EQ(docm->library, QStringLiteral("ACCOUNTINGVOUCHERS.BPL"));
    EXPECT_EQ(docm->params, (QStringList{"TipoDocId=CE", "Documento=4"}));
    EXPECT_TRUE(docm->sameForm);
    EXPECT_FALSE(docm->hasFinish);
}

TEST_F(AccountStatementTest, ASuppliersChargesAreItsCredits)
{
    ReportLauncherForm* f = movimiento("CP");
    ASSERT_TRUE(f);
    ASSERT_EQ(runReport(f, "acDatos"), QStringList());
    ReportResultGridForm* v = view("TfrmAccountStatementData");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->column(QStringLiteral("tvDatosCargo"))->FieldName(), QStringLiteral("Credito"));
    EXPECT_EQ(v->column(QStringLiteral("tvDatosAbono"))->FieldName(), QStringLiteral("Debito"));
    EXPECT_EQ(v->tvDatos->cellText(2, v->column(QStringLiteral("tvDatosCargo"))), QStringLiteral("50.00"));
    EXPECT_EQ(v->tvDatos->footerText(v->column(QStringLiteral("tvDatosCargo"))), QStringLiteral("50.00"));
}

TEST_F(AccountStatementTest, TheStatementNeedsItsThirdPartyAndMarksTheAppliedMovements)
{
    ReportLauncherForm* f = estado("CC");
    ASSERT_TRUE(f);
    EXPECT_EQ(runReport(f, "acImprime"), QStringList{"No se ha especificado Cliente : para generar el Informe"});
    EXPECT_TRUE(calls(QStringLiteral("TContableInf.getMovimientoCarteraTercero")).isEmpty());
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edTerceroId"), QStringLiteral("900")), QString());
    ASSERT_EQ(runReport(f, "acImprime"), QStringList());
    EXPECT_EQ(sent("TContableInf.getMovimientoCarteraTercero", "Estado").toString(), QStringLiteral("AC"));
    ASSERT_FALSE(ui.entries.empty());
    EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Preview);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("ACCOUNTSTATEMENTECTA"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Informe", "Empresa", "Datos3"}));

    ASSERT_EQ(runReport(f, "acDatos"), QStringList());
    ReportResultGridForm* v = view("TfrmAccountStatementDCta");
    ASSERT_NE(v, nullptr);
    GridView* grid = v->tvDatos;
    EXPECT_EQ(v->column(QStringLiteral("CuentaId"))->GroupIndex(), 0);
    // The rows by account, date and document; the applied voucher is marked.
    int aplicado = -1;
    for (int r = 0; r < grid->recordCount(); ++r)
        if (grid->cellText(r, v->column(QStringLiteral("NumeroDocAf"))) == QStringLiteral("FV-9"))
            aplicado = r;
    ASSERT_GE(aplicado, 0);
    GridColumn* descripcion = v->column(QStringLiteral("Descripcion"));
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, aplicado), descripcion), dm->getStyle(QStringLiteral("StateSU")));
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, aplicado == 0 ? 1 : 0), descripcion), nullptr);

    // The movement prints under its own design.
    ReportLauncherForm* m = movimiento("CC");
    ASSERT_EQ(runReport(m, "acImprime"), QStringList());
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("ACCOUNTSTATEMENTAUXL"));
}

} // namespace
} // namespace accountstatement_tests
