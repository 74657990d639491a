// The receivable and payable documents report against the stand-in: the variant by the
// menu's TIPOINF and its design, the panel (accounts of the kind chosen, snapshots
// newest first, insurer and contract only for health providers), the parameter record,
// the rows' account names, numbers, days overdue and amounts, the order by variant, and
// the data views with the age columns titled from the company's limits.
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
#include "testing/moduletest/ReportFixture.h"

#include <QLabel>
#include <QRadioButton>

namespace receivabledocsreport_tests {
namespace {

namespace fd = formdriver;
using formdriver::Reply;

const char* const kQuery = "TContableInf.getDocumentosCarteraImpr";
const QStringList kEmpresaCols{"NombreEmp", "EdadCar1:C", "EdadCar2:C", "EdadCar3:C", "EdadCar4:C", "EdadCar5:C", "EdadCar6:C"};

class DocsReportTest : public moduletest::ReportFixture {
protected:
    DocsReportTest() : ReportFixture(QStringLiteral("RECEIVABLEDOCSREPORT.BPL")) {}

    void SetUp() override
    {
        ReportFixture::SetUp();
        reply(QStringLiteral("TContable.getPeriodosCartera"),
              Reply().table("result", {"PeriodoId:I", "NombrePer", "FechaMod:D", "FechaPer:D"},
                            {{202610, "OCTUBRE 2026", naive::dateTime(2026, 11, 2), naive::dateTime(2026, 10, 31)},
                             {202611, "NOVIEMBRE 2026", naive::dateTime(2026, 12, 1), naive::dateTime(2026, 11, 30)}}));
        reply(QStringLiteral("TContable.getCuentasTipoCuenta"),
              Reply().table("result", {"CuentaId:S16", "NombreCuenta"}, {{"130505", "CLIENTES"}, {"130510", "DEUDORES"}}));
        reply(QStringLiteral("TContable.getTerceroXNit"), Reply().table("result", {"TerceroId:I", "NombreTerc"}, {}));
        replyRows({0, 0, 0, 0, 0, 0});
    }
    void replyRows(const QVariantList& ALimits)
    {
        QVariantList empresa{"CLINICA"};
        empresa << ALimits;
        reply(QLatin1String(kQuery),
              Reply()
                  .table("result",
                         {"TipoDocId:S4", "Documento:I", "CuentaId:S16", "NombreCuenta", "NumeroNit:S20", "NombreTerc", "NombreAgente",
                          "FechaDoc:D", "Vencimiento:D", "MovtoDeb:C", "MovtoCre:C", "SaldoDoc:C", "Corriente:C", "Documentos:I"},
                         {{"FV", 12, "130510", "SERVIDOR", "900", "BETA", "ZOE", naive::dateTime(2026, 12, 1), naive::dateTime(2026, 12, 21), 100.0, 40.0, 60.0, 60.0, 1},
                          {"FV", 10, "130505", "SERVIDOR", "800", "ACME", "ANA", naive::dateTime(2026, 11, 1), naive::dateTime(2026, 12, 17), 50.0, 0.0, 50.0, 0.0, 1},
                          {"FV", 11, "139999", "SIN LISTA", "800", "ACME", "ANA", naive::dateTime(2026, 10, 1), QVariant(), 30.0, 0.0, 30.0, 0.0, 1}})
                  .table("Empresa", kEmpresaCols, {empresa}));
    }
    ReportLauncherForm* cartera(const QStringList& ALines = {}) { return launcher("TfrmReceivableDocsReportView", ALines); }
    QVariant sent(const char* AField) const { return moduletest::sentField(calls(QLatin1String(kQuery)).last(), QLatin1String(AField)); }
    ReportResultGridForm* data() const
    {
        const auto* opened = request(QStringLiteral("TfrmReceivableDocsReportData"));
        return opened ? qobject_cast<ReportResultGridForm*>(opened->form.data()) : nullptr;
    }

    ManualClock clock{naive::dateTime(2026, 12, 18, 10, 0)};
    ScopedClock scopedClock{clock};
};

TEST_F(DocsReportTest, TheMenusTipoinfChoosesTheVariantItsDesignAndItsView)
{
    struct Case {
        QStringList lines;
        const char* code;
        bool resumen;
        const char* caption;
    };
    const Case cases[] = {{{}, "CAREREPORTSCARN", false, "Documentos de Cartera"},
                          {{"TIPOINF=DOCUMENTOS"}, "CAREREPORTSCARN", false, "Documentos de Cartera"},
                          {{"TIPOINF=RESUMEN"}, "CAREREPORTSCARS", true, "Consolidado de Cartera"},
                          {{"TIPOINF=AGENTE"}, "CAREREPORTSCARA", true, "Documentos de Cartera"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ReportLauncherForm* f = cartera(c.lines);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Caption(), QStringLiteral("Cartera / Cuentas x Pagar"));
        ASSERT_EQ(runReport(f, "acImprime"), QStringList());
        ASSERT_FALSE(ui.entries.empty());
        EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Print);
        EXPECT_EQ(ui.entries.back().design, QLatin1String(c.code));
        EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Informe", "Empresa", "Params"}));
        EXPECT_EQ(sent("TipoInfId").toString(), QString(QLatin1Char(c.code[14])));
        ASSERT_EQ(runReport(f, "acDatos"), QStringList());
        ReportResultGridForm* v = data();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->Caption(), QLatin1String(c.caption));
        EXPECT_EQ(v->summaryShown(), c.resumen);
        EXPECT_EQ(request(QStringLiteral("TfrmReceivableDocsReportData"))->params,
                  (QStringList{"Informe", "Empresa", QStringLiteral("TipoInfId=") + QLatin1Char(c.code[14])}));
        f->close();
    }
}

TEST_F(DocsReportTest, ThePanelOffersTheAccountsOfTheKindAndTheSnapshotsNewestFirst)
{
    ReportLauncherForm* f = cartera();
    ASSERT_TRUE(f);
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getCuentasTipoCuenta")), QStringList{"TipoCtaId=3"});
    auto* cuentas = fd::find<ImageComboBox>(f, "cbCuentaId");
    ASSERT_EQ(cuentas->Items().Count(), 3);
    EXPECT_EQ(cuentas->Items()[0].Description, QStringLiteral("Todas las Cuentas"));
    EXPECT_EQ(cuentas->Items()[1].Description, QStringLiteral("130505 - CLIENTES"));
    auto* periodos = fd::find<ImageComboBox>(f, "cbPeriodo");
    ASSERT_EQ(periodos->Items().Count(), 3);
    EXPECT_EQ(periodos->Items()[0].Description, QStringLiteral("Informe al día de hoy"));
    EXPECT_EQ(periodos->Items()[1].Description, QStringLiteral("NOVIEMBRE 2026 - (Foto tomada el: 01/12/2026)"));
    EXPECT_EQ(periodos->Items()[2].Value, QStringLiteral("202610"));
    EXPECT_EQ(f->edFechaIni->Date().date(), QDate(2026, 12, 11));
    EXPECT_TRUE(fd::find<QRadioButton>(f, "rdTodosDocs")->isChecked());
    // Insurer and contract only for the providers that work by them: hidden, they send 0.
    EXPECT_TRUE(f->control(QStringLiteral("dbEntidadId"))->isHidden());
    EXPECT_TRUE(f->control(QStringLiteral("dbContratoId"))->isHidden());

    // Payables: their accounts, asked again.
    fd::find<ImageComboBox>(f, "cbCartera")->setItemIndex(1);
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getCuentasTipoCuenta")), QStringList{"TipoCtaId=4"});
    cuentas->setItemIndex(2);
    periodos->setItemIndex(1);
    fd::find<QRadioButton>(f, "rgVencidos")->setChecked(true);
    f->edFechaIni->setEditValue(QVariant());
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbTerceroId"), QStringLiteral("999")),
              QStringLiteral("El número de Identificación especificado no es válido"));
    f->editor(QStringLiteral("dbTerceroId"))->setEditValue(QString());
    ASSERT_EQ(runReport(f, "acDatos"), QStringList());
    EXPECT_EQ(sent("Cartera").toString(), QStringLiteral("4"));
    EXPECT_EQ(sent("CuentaId").toString(), QStringLiteral("130510"));
    EXPECT_EQ(sent("PeriodoId").toString(), QStringLiteral("202611"));
    EXPECT_EQ(sent("Detalle").toString(), QStringLiteral("1"));
    EXPECT_EQ(sent("Estado").toString(), QStringLiteral("AC"));
    EXPECT_EQ(sent("EntidadId").toString(), QStringLiteral("0"));
    EXPECT_EQ(sent("ContratoId").toString(), QStringLiteral("0"));
    EXPECT_EQ(sent("TerceroId").toString(), QStringLiteral("0"));
    EXPECT_TRUE(sent("FechaIni").isNull());
    EXPECT_FALSE(sent("FechaFin").isNull());
    EXPECT_TRUE(sent("Vencimiento").isNull());
    // The accounts of the kind sent are asked again for the rows' names.
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getCuentasTipoCuenta")), QStringList{"TipoCtaId=4"});
}

TEST_F(DocsReportTest, AKindWhoseAccountsDoNotComeOffersNoneOfTheKindBefore)
{
    ReportLauncherForm* f = cartera();
    ASSERT_TRUE(f);
    auto* cuentas = fd::find<ImageComboBox>(f, "cbCuentaId");
    ASSERT_EQ(cuentas->Items().Count(), 3);
    server.on(QStringLiteral("TContable.getCuentasTipoCuenta"), {{QStringLiteral("TipoCtaId"), QStringLiteral("4")}},
              StandInReply::object(Reply()));
    fd::find<ImageComboBox>(f, "cbCartera")->setItemIndex(1);
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getCuentasTipoCuenta")), QStringList{"TipoCtaId=4"});
    ASSERT_EQ(cuentas->Items().Count(), 1);
    EXPECT_EQ(cuentas->Items()[0].Description, QStringLiteral("Todas las Cuentas"));
    // Nor do the rows of payables take the names of the receivable accounts.
    ASSERT_EQ(runReport(f, "acDatos"), QStringList());
    EXPECT_EQ(moduletest::rowsOf(*f->tbInforme(), {"CuentaId", "NombreCuenta"}),
              (QStringList{"130505|SERVIDOR", "130510|SERVIDOR", "139999|SIN LISTA"}));
}

TEST_F(DocsReportTest, HealthProvidersFilterByInsurerAndContract)
{
    sessionRow(QStringLiteral("PresuptoOf"), QStringLiteral("S"));
    reply(QStringLiteral("THospital.getEntidadXCodigo"), Reply().table("result", {"FondoId:I", "NombreFdo"}, {{31, "EPS SUR"}}));
    reply(QStringLiteral("THospital.getContratoXNumero"),
          Reply().table("result", {"ContratoId:I", "Objeto", "EntidadId:I"}, {{77, "EVENTO 2026", 99}}));
    ReportLauncherForm* f = cartera();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->control(QStringLiteral("dbEntidadId"))->isHidden());
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbEntidadId"), QStringLiteral("EPS01")), QString());
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getEntidadXCodigo")), QStringList{"CodigoFdo=EPS01"});
    // An insurer the server answers nothing for is refused, not taken for the one found before.
    server.on(QStringLiteral("THospital.getEntidadXCodigo"), {{QStringLiteral("CodigoFdo"), QStringLiteral("EPS99")}},
              StandInReply::object(Reply()));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbEntidadId"), QStringLiteral("EPS99")),
              QStringLiteral("El Número de Entidad especificado no es válido"));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbEntidadId"), QStringLiteral("EPS01")), QString());
    // The contract is not checked against the insurer.
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbContratoId"), QStringLiteral("C-77")), QString());
    EXPECT_EQ(fd::find<QLabel>(f, "lbObjeto")->text(), QStringLiteral("EVENTO 2026"));
    ASSERT_EQ(runReport(f, "acDatos"), QStringList());
    EXPECT_EQ(sent("EntidadId").toString(), QStringLiteral("31"));
    EXPECT_EQ(sent("CodigoFdo").toString(), QStringLiteral("EPS01"));
    EXPECT_EQ(sent("NombreFdo").toString(), QStringLiteral("EPS SUR"));
    EXPECT_EQ(sent("ContratoId").toString(), QStringLiteral("77"));
    EXPECT_EQ(sent("ContratoNro").toString(), QStringLiteral("C-77"));
    EXPECT_TRUE(data()->column(QStringLiteral("tvDatosContratoNro"))->Visible());

    reply(QStringLiteral("THospital.getContratoXNumero"), Reply().table("result", {"ContratoId:I", "Objeto"}, {}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbContratoId"), QStringLiteral("C-78")),
              QStringLiteral("El contrato especificado no fue encontrado"));
}

TEST_F(DocsReportTest, RowsTakeTheirAccountNameNumberDaysAndAmountsInTheVariantsOrder)
{
    ReportLauncherForm* f = cartera();
    ASSERT_TRUE(f);
    ASSERT_EQ(runReport(f, "acDatos"), QStringList());
    // By account, third party and date; an account the list lacks keeps the server's name;
    // due in three days is -2 during the day; no due date, no days.
    EXPECT_EQ(moduletest::rowsOf(*f->tbInforme(), {"DocumentoNro", "NombreCuenta", "DiasVenc", "MovtoDebCalc", "MovtoCreCalc", "SaldoDocCalc"}),
              (QStringList{"FV-10|CLIENTES|1|50|0|50", "FV-12|DEUDORES|-2|100|40|60", "FV-11|SIN LISTA||30|0|30"}));

    ReportLauncherForm* g = cartera({QStringLiteral("TIPOINF=AGENTE")});
    ASSERT_EQ(runReport(g, "acDatos"), QStringList());
    EXPECT_EQ(moduletest::rowsOf(*g->tbInforme(), {"NombreAgente", "CuentaId"}),
              (QStringList{"ANA|130505", "ANA|139999", "ZOE|130510"}));
}

TEST_F(DocsReportTest, TheAgeColumnsAreTitledFromTheCompanysLimitsInBothViews)
{
    struct Case {
        QVariantList limits;
        QStringList titles;
        QList<bool> shown;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0},
         {"0-30 días", "31-60 días", "61-90 días", "91-120 días", "121-180 días", "Más 180 días"},
         {true, true, true, true, true, true}},
        {{2.0, 4.0, 6.0, 0, 0, 0},
         {"0-60 días", "61-120 días", "121-180 días", "181-0 días", "1-0 días", "Más 0 días"},
         {true, true, true, false, false, true}},
    };
    for (const Case& c : cases) {
        replyRows(c.limits);
        for (const char* tipo : {"TIPOINF=DOCUMENTOS", "TIPOINF=RESUMEN"}) {
            SCOPED_TRACE(tipo);
            ReportLauncherForm* f = cartera({QLatin1String(tipo)});
            ASSERT_EQ(runReport(f, "acDatos"), QStringList());
            ReportResultGridForm* v = data();
            ASSERT_NE(v, nullptr);
            const QString prefix = v->summaryShown() ? QStringLiteral("tvResumen") : QStringLiteral("tvDatos");
            for (int n = 1; n <= 6; ++n) {
                GridColumn* col = v->column(prefix + QStringLiteral("SaldoDoc%1").arg(n));
                ASSERT_NE(col, nullptr);
                EXPECT_EQ(col->Caption(), c.titles.at(n - 1)) << n;
                EXPECT_EQ(col->Visible(), c.shown.at(n - 1)) << n;
            }
            f->close();
        }
    }
    // Without the insurers' filters, the contract's columns stay hidden.
    EXPECT_FALSE(data()->column(QStringLiteral("tvDatosContratoNro"))->Visible());
    EXPECT_EQ(data()->spec().excelName, QStringLiteral("Documentos_Cartera"));
}

// The design asks "DSG" on the module's program: without it the designer entry is disabled and opens nothing.
TEST_F(DocsReportTest, TheDesignNeedsItsRightOnTheModule)
{
    permisos(QStringLiteral("RUN=S"));
    ReportLauncherForm* f = cartera();
    ASSERT_TRUE(f);
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("RECEIVABLEDOCSREPORT.BPL"), Qt::CaseInsensitive))
        << programsAsked().join(' ').toStdString();
    EXPECT_FALSE(f->acDiseno->isEnabled());
    runReport(f, "acDiseno");
    EXPECT_TRUE(ui.entries.empty());
}

} // namespace
} // namespace receivabledocsreport_tests
