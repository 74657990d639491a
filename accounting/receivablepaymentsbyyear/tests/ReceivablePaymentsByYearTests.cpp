// "Cartera x Vigencia" against the stand-in: the panel with the company's document types,
// the parameter record as the server reads it (the ticked types quoted, the third parties
// as typed, empty dates null), the rows' year and month and their order, the preview and
// the design right, and the data view.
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

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace receivablepaymentsbyyear_tests {
namespace {

namespace fd = formdriver;
using formdriver::Reply;

const char* const kQuery = "TContable.getCarteraXVigenciaImpr";

class VigenciaTest : public moduletest::ReportFixture {
protected:
    VigenciaTest() : ReportFixture(QStringLiteral("RECEIVABLEPAYMENTSBYYEAR.BPL")) {}

    void SetUp() override
    {
        ReportFixture::SetUp();
        reply(QStringLiteral("TContable.getTiposDocumento"),
              Reply().table("result", {"TipoDocId:S4", "NombreTDoc"}, {{"FV", "FACTURA"}, {"RC", "RECIBO"}, {"R'X", "RARA"}}));
        reply(QLatin1String(kQuery),
              Reply()
                  .table("result", {"NumeroNit:S20", "NombreTerc", "CuentaId:S16", "NombreCuenta", "PeriodoId:I", "TipoDocId:S4",
                                    "Debito:C", "Credito:C"},
                         {{"900", "EPS", "130505", "CLIENTES", 202403, "RC", 500.0, 400.0},
                          {"800", "DROGUERIA", "130505", "CLIENTES", 202412, "RC", 100.0, 100.0},
                          {"800", "DROGUERIA", "130505", "CLIENTES", 202311, "RC", 50.0, 25.5},
                          {"800", "DROGUERIA", "130505", "CLIENTES", QVariant(), "AJ", 0.0, 10.0}})
                  .table("Empresa", {"NombreEmp"}, {{"CLINICA"}}));
    }
    ReportLauncherForm* vigencia() { return launcher("TfrmReceivablePaymentsByYearView"); }
    static QStringList columnsOf(const QString& ATable)
    {
        QStringList out;
        for (const QJsonValue& c : QJsonDocument::fromJson(ATable.toUtf8()).object().value(QStringLiteral("table")).toArray())
            out << c.toArray().at(0).toString();
        return out;
    }
    QVariant sent(const char* AField) const { return moduletest::sentField(calls(QLatin1String(kQuery)).last(), QLatin1String(AField)); }

    ManualClock clock{naive::dateTime(2026, 12, 18, 10, 0)};
    ScopedClock scopedClock{clock};
};

TEST_F(VigenciaTest, ThePanelOffersTheCompanysDocumentTypesAndTheCurrentMonth)
{
    ReportLauncherForm* f = vigencia();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Cartera x Vigencia"));
    EXPECT_EQ(f->tsInforme->Caption(), QStringLiteral(" Informe de Cartera por Vigencia"));
    EXPECT_TRUE(lastParams(QStringLiteral("TContable.getTiposDocumento")).isEmpty());
    auto* tipos = fd::find<CheckComboBox>(f, "cbTipoDocId");
    ASSERT_EQ(tipos->ItemCount(), 3);
    EXPECT_EQ(tipos->itemText(0), QStringLiteral("FACTURA"));
    EXPECT_EQ(tipos->ItemShortText(0), QStringLiteral("FV"));
    EXPECT_EQ(tipos->ItemHeight(), 21);
    EXPECT_EQ(tipos->EmptyText, QStringLiteral("-- Todos los Tipos de Documento --"));
    EXPECT_EQ(f->editor(QStringLiteral("cbCartera"))->editValue().toString(), QStringLiteral("3"));
    EXPECT_EQ(f->edFechaIni->Date().date(), QDate(2026, 12, 1));
    EXPECT_EQ(f->edFechaFin->Date().date(), QDate(2026, 12, 18));
    // The designer is asked on the library's program whatever the server's generation.
    dm->svrParams().setValue(QStringLiteral("VERSION"), QStringLiteral("4.0"));
    EXPECT_EQ(vigencia()->FCodigoProg, QStringLiteral("RECEIVABLEPAYMENTSBYYEAR.BPL"));
}

TEST_F(VigenciaTest, TheParameterRecordSendsTheTypesQuotedAndTheThirdPartiesAsTyped)
{
    ReportLauncherForm* f = vigencia();
    ASSERT_TRUE(f);
    // Nothing ticked, dates emptied, payables.
    f->edFechaIni->setEditValue(QVariant());
    f->edFechaFin->setEditValue(QVariant());
    f->editor(QStringLiteral("cbCartera"))->setEditValue(QStringLiteral("4"));
    ASSERT_EQ(runReport(f, "acDatos"), QStringList());
    const QStringList cols = columnsOf(calls(QLatin1String(kQuery)).last().param(QStringLiteral("Params")));
    EXPECT_EQ(cols, (QStringList{"TerceroId", "NumeroNit", "NombreTerc", "AgenteId", "NitAgente", "NombreAgen", "Cartera",
                                 "TipoDocId", "NombreTipoDc", "FechaIni", "FechaFin", "ResTercero", "CuentaId", "Detalle",
                                 "Vencimiento", "Estado"}));
    EXPECT_EQ(sent("Cartera").toString(), QStringLiteral("4"));
    EXPECT_EQ(sent("TipoDocId").toString(), QString());
    EXPECT_TRUE(sent("FechaIni").isNull());
    EXPECT_TRUE(sent("FechaFin").isNull());
    EXPECT_EQ(sent("ResTercero").toString(), QStringLiteral("N"));
    for (const char* unset : {"CuentaId", "Detalle", "Vencimiento", "Estado"})
        EXPECT_TRUE(sent(unset).isNull()) << unset;

    // Types ticked (an inner quote doubled), the third parties typed but never resolved.
    auto* tipos = fd::find<CheckComboBox>(f, "cbTipoDocId");
    tipos->setChecked(0, true);
    tipos->setChecked(2, true);
    f->editor(QStringLiteral("dbTerceroId"))->setEditValue(QStringLiteral("800"));
    f->editor(QStringLiteral("dbAgenteId"))->setEditValue(QStringLiteral("77"));
    f->edFechaIni->setEditValue(naive::dateTime(2026, 1, 1));
    ASSERT_EQ(runReport(f, "acDatos"), QStringList());
    EXPECT_EQ(sent("TipoDocId").toString(), QStringLiteral("'FV','R''X'"));
    EXPECT_EQ(sent("NumeroNit").toString(), QStringLiteral("800"));
    EXPECT_EQ(sent("TerceroId").toString(), QStringLiteral("0"));
    EXPECT_EQ(sent("NombreTerc").toString(), QString());
    EXPECT_EQ(sent("NitAgente").toString(), QStringLiteral("77"));
    EXPECT_EQ(sent("AgenteId").toString(), QStringLiteral("0"));
    EXPECT_FALSE(sent("FechaIni").isNull());
    EXPECT_TRUE(calls(QStringLiteral("TContable.getTerceroXNit")).isEmpty());
}

TEST_F(VigenciaTest, RowsTakeTheirYearAndMonthInOrderAndTheViewSumsWhatWasApplied)
{
    ReportLauncherForm* f = vigencia();
    ASSERT_TRUE(f);
    ASSERT_EQ(runReport(f, "acDatos"), QStringList());
    EXPECT_EQ(moduletest::rowsOf(*f->tbInforme(), {"NumeroNit", "PeriodoId", "PerAno", "PerMes"}),
              (QStringList{"800|||", "800|202311|2023|11", "800|202412|2024|12", "900|202403|2024|3"}));
    const auto* opened = request(QStringLiteral("TfrmReceivablePaymentsByYearData"));
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->sameForm);
    EXPECT_FALSE(opened->hasFinish);
    auto* view = qobject_cast<ReportResultGridForm*>(opened->form.data());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Caption(), QStringLiteral("Cartera x Vigencia"));
    EXPECT_FALSE(view->column(QStringLiteral("Debito"))->Visible());
    EXPECT_EQ(view->tvDatos->footerText(view->column(QStringLiteral("Credito"))), QStringLiteral("536"));
    EXPECT_EQ(view->tvDatos->cellText(1, view->column(QStringLiteral("Credito"))), QStringLiteral("26"));
    EXPECT_EQ(view->spec().excelName, QStringLiteral("Cartera"));
}

TEST_F(VigenciaTest, TheMainButtonPreviewsAndTheDesignNeedsItsRight)
{
    ReportLauncherForm* f = vigencia();
    ASSERT_TRUE(f);
    ASSERT_EQ(runReport(f, "acImprime"), QStringList());
    ASSERT_FALSE(ui.entries.empty());
    EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Preview);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("RECEIVABLEPAYMENTSBYYEARCART"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Informe", "Empresa", "Params"}));

    permisos(QStringLiteral("RUN=S,DSG=N"));
    clock.advanceSecs(120);
    ReportLauncherForm* g = vigencia();
    ASSERT_TRUE(g);
    EXPECT_FALSE(g->acDiseno->isEnabled());
    EXPECT_TRUE(g->acImprimir->isEnabled());
}

} // namespace
} // namespace receivablepaymentsbyyear_tests
