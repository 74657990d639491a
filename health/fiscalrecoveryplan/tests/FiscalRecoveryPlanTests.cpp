// The fiscal recovery plan against the stand-in: the insurer's contracts loaded and the
// ticked ones sent as ids, the plan's indicators settled with their own method and shown
// in the quality indicators' table; the records of Resolution 0256 of type 6 and 4 with
// their checks, query, design, design right, recoded rows, columns and spreadsheet.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "health/fiscalrecoveryplan/Res0256Codes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>

#include <quazip/JlCompress.h>

namespace {

using moduletest::Reply;
namespace fd = formdriver;

QVariant sentParam(const StandInRequest& r, const QString& name)
{
    const QList<QVariantMap> rows = fd::tableRows(r.param(QStringLiteral("Params")));
    if (rows.size() != 1 || !rows.first().contains(name))
        return QVariant(QStringLiteral("<absent>"));
    return rows.first().value(name);
}

TEST(Res0256Codes, TypeAndSex)
{
    const std::pair<const char*, const char*> types[] = {{"", "6"}, {"4", "4"}, {" 4 ", "4"}, {"6", "6"}, {"x", "6"}};
    for (const auto& [in, out] : types)
        EXPECT_EQ(Res0256::recordType(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
    const std::pair<const char*, const char*> sexes[] = {{"F", "M"}, {"M", "H"}, {"", "H"}};
    for (const auto& [in, out] : sexes)
        EXPECT_EQ(Res0256::fileSex(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}

class FiscalRecoveryPlanTest : public moduletest::ModuleFixture {
protected:
    FiscalRecoveryPlanTest() : ModuleFixture(QStringLiteral("FISCALRECOVERYPLAN.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        permisos(QStringLiteral("RUN=S,DSG=S"));
        workParam(QStringLiteral("SedeId"), 4);
        workParam(QStringLiteral("CodigoSede"), QStringLiteral("S01"));
        workParam(QStringLiteral("NombreSede"), QStringLiteral("SEDE NORTE DE LA CIUDAD CAPITAL"));
        report::ReportUi::setInstance(&ui);
        const QStringList entidad{"FondoId:I", "CodigoFdo", "NombreFdo", "Estado:S2"};
        reply("THospital.getEntidadXCodigo", Reply().table("result", entidad, {}).json());
        server.on(QStringLiteral("THospital.getEntidadXCodigo"), {{QStringLiteral("CodigoFdo"), QStringLiteral("EPS1")}},
                  StandInReply::object(
                      Reply().table("result", entidad, {{9, "EPS1", "ENTIDAD PROMOTORA DE SALUD DEL NORTE", "AC"}}).json()));
        reply("THospital.getContratosXEntidad",
              Reply().table("result", {"ContratoId:I", "ContratoNro"}, {{15, "C-15"}, {12, "C-12"}, {20, "C-20"}}).json());
        reply("THospitalInf.getIndicadadoresCalidad", Reply().table("result", {"IndicaId:I", "OrdenId:I"}, {{5, 1}}).json());
        reply("THospitalInf.LiquidarIndicaFiscal",
              Reply()
                  .table("result", {"IndicaId:I", "RecId:I", "OrdenId:I", "CarpetaId:I", "NombreInd", "ValorInd:C"},
                         {{5, 1, 1, 1, "RENTABILIDAD", 12.5}})
                  .table("Variables", {"IndicaId:I", "RecId:I", "NombreVar", "ValorVar:C"}, {{5, 1, "INGRESOS", 100}})
                  .json());
        const QStringList registro{"TipoDoc:S2", "NumeroNit:S20", "fechaNac:D", "SexoMF:S1", "Apellido1", "CodigoFdo",
                                   "FechaTriage:D", "Realizada:I", "Causa:I", "Reprogramada:I"};
        const QList<QVariantList> rows{{"CC", "200", QDateTime(QDate(1990, 1, 2), QTime()), "M", "PEREZ", "EPS2",
                                        QDateTime(QDate(2024, 6, 1), QTime(8, 5)), 1, 3, 2},
                                       {"TI", "100", QDateTime(QDate(2010, 3, 4), QTime()), "F", "GOMEZ", "EPS1",
                                        QDateTime(QDate(2024, 6, 2), QTime(9, 30)), 2, 1, 1}};
        for (const char* m : {"THospitalInf.getIndicadorRes0256Tipo6", "THospitalInf.getIndicadorRes0256Tipo4"})
            reply(QLatin1String(m), Reply()
                                        .table("result", registro, rows)
                                        .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                                        .json());
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        ModuleFixture::TearDown();
    }

    ReportLauncherForm* launcher(const QString& cls, const QStringList& lines = {})
    {
        auto* f = qobject_cast<ReportLauncherForm*>(open(cls, lines));
        EXPECT_TRUE(f) << messages.texts().join('\n').toStdString();
        return f;
    }

    QStringList run(ReportLauncherForm* form, const char* actionName)
    {
        messages.clear();
        fd::trigger(form, QString::fromLatin1(actionName));
        return messages.texts();
    }

    report::RecordingReportUi ui;
};

TEST_F(FiscalRecoveryPlanTest, TheInsurersContractsAreLoadedAndTheTickedOnesSent)
{
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmFiscalRecoveryPlanView"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Indicadores de Calidad"));
    EXPECT_EQ(fd::find<ImageComboBox>(form, "edTipoCont")->currentText(), QStringLiteral("Por Evento"));
    EXPECT_EQ(typeAndLeave(form, "dbEntidadId", "ZZ"),
              QStringLiteral("El Numero de Identificación especificado no fue encontrado"));
    EXPECT_TRUE(calls("THospital.getContratosXEntidad").isEmpty());
    ASSERT_EQ(typeAndLeave(form, "dbEntidadId", "EPS1"), QString());
    EXPECT_EQ(lastParams("THospital.getContratosXEntidad"), (QStringList{"EntidadId=9", "Contratos='CON000'"}));
    auto* list = fd::find<CheckComboBox>(form, "EdContratoId");
    ASSERT_EQ(list->ItemCount(), 3);
    EXPECT_EQ(list->ItemHeight(), 21);
    EXPECT_EQ(list->itemText(0), QStringLiteral("C-12"));
    EXPECT_EQ(list->ItemTag(2), 20);

    struct Case {
        QList<int> checked;
        const char* sent;
    };
    const Case cases[] = {{{0, 1}, "0,12,15"}, {{}, "0"}};
    for (const Case& c : cases) {
        for (int i = 0; i < list->ItemCount(); ++i)
            list->setChecked(i, c.checked.contains(i));
        messages.clear();
        fd::trigger(form, QStringLiteral("acDatos"));
        const StandInRequest r = calls("THospitalInf.LiquidarIndicaFiscal").last();
        EXPECT_EQ(sentParam(r, "Contratos").toString(), QString::fromLatin1(c.sent));
        EXPECT_EQ(sentParam(r, "TipoCont").toString(), QStringLiteral("E"));
        EXPECT_EQ(sentParam(r, "EntidadId").toInt(), 9);
        EXPECT_EQ(sentParam(r, "IndicaId").toInt(), 5);
    }
    EXPECT_EQ(lastParams("THospitalInf.getIndicadadoresCalidad"), QStringList{"PlanId=2"});
    const fd::TestShell::Request* opened = request(QStringLiteral("TfrmQualityIndicatorsData"));
    ASSERT_TRUE(opened) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(opened->library, QStringLiteral("QUALITYINDICATORS.BPL"));
    EXPECT_TRUE(ui.entries.empty());   // no design for the indicators

    // Another insurer typed: the contracts go, and stay gone while it is not found.
    EXPECT_NE(typeAndLeave(form, "dbEntidadId", "ZZ"), QString());
    EXPECT_EQ(list->ItemCount(), 0);
}

TEST_F(FiscalRecoveryPlanTest, Type6RecordsByDefault)
{
    dm->svrParams().setValue(QStringLiteral("VERSION"), QStringLiteral("4.0"));
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmFiscalRecoveryPlanV256"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Resolución 0256 (Tipo 6)"));
    EXPECT_EQ(form->pcInforme->tabText(0), QStringLiteral(" Resolución 0256 Registros Tipo 6 "));
    EXPECT_EQ(form->FCodigoProg, QStringLiteral("FISCALRECOVERYPLAN256"));
    EXPECT_EQ(form->edFechaIni->Date().date(), naive::today().date().addDays(-7));
    // The site, the insurer, then the period.
    const auto rowOf = [form](QWidget* w) {
        auto* grid = w ? qobject_cast<QGridLayout*>(w->parentWidget()->layout()) : nullptr;
        int r = -1, c = 0, rs = 0, cs = 0;
        if (grid && grid->indexOf(w) >= 0)
            grid->getItemPosition(grid->indexOf(w), &r, &c, &rs, &cs);
        return r;
    };
    EXPECT_EQ((QList<int>{rowOf(form->control(QStringLiteral("dbSedeId"))), rowOf(form->control(QStringLiteral("dbEntidadId"))),
                          rowOf(form->edFechaIni), rowOf(form->edFechaFin)}),
              (QList<int>{0, 1, 2, 2}));
    ASSERT_EQ(run(form, "acImprime"), QStringList());
    EXPECT_EQ(calls("THospitalInf.getIndicadorRes0256Tipo6").size(), 1);
    EXPECT_EQ(form->reportCode(), QStringLiteral("FISCALRECOVERYPLANRESR"));
    EXPECT_EQ(form->tbInforme()->FieldByName("TipoRegId")->AsString(), QStringLiteral("6"));
    ASSERT_EQ(run(form, "acDatos"), QStringList());
    auto* v = qobject_cast<ReportResultGridForm*>(request(QStringLiteral("TfrmFiscalRecoveryPlanD256"))->form.data());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Caption(), QStringLiteral("Resolución 0256 (Tipo 6)"));
    EXPECT_TRUE(v->column("tvDatosHoraTriage")->Visible());
    EXPECT_FALSE(v->column("tvDatosCausa")->Visible());
    EXPECT_EQ(v->gvDatos()->cellText(0, v->column("tvDatosHoraTriage")), QStringLiteral("09:30"));
}

TEST_F(FiscalRecoveryPlanTest, Type4RecordsWithTheirChecksCodesAndSpreadsheet)
{
    dm->svrParams().setValue(QStringLiteral("VERSION"), QStringLiteral("4.0"));
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmFiscalRecoveryPlanV256"), {"OrigenId=4"});
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Resolución 0256 (Tipo 4)"));
    EXPECT_EQ(form->pcInforme->tabText(0), QStringLiteral("Resolución 0256 Registros Tipo 4"));
    EXPECT_EQ(form->FCodigoProg, QStringLiteral("FISCALRECOVERYPLAN2564"));

    form->edFechaIni->setDate(QDateTime(QDate(2024, 6, 10), QTime(15, 0)));
    form->edFechaFin->setDate(QDateTime(QDate(2024, 6, 9), QTime()));
    const int before = int(server.requests().size());
    EXPECT_EQ(run(form, "acImprime"), QStringList{"La Fecha Final debe ser mayor que la Inicial"});
    EXPECT_TRUE(sentMethods(before).isEmpty());
    form->edFechaFin->clear();
    EXPECT_EQ(run(form, "acImprime"), QStringList{"No se ha especificado la Fecha Final para generar la Consulta"});
    form->edFechaFin->setDate(QDateTime(QDate(2024, 6, 20), QTime(18, 0)));
    ASSERT_EQ(typeAndLeave(form, "dbEntidadId", "EPS1"), QString());
    ASSERT_EQ(run(form, "acImprime"), QStringList());

    const StandInRequest r = calls("THospitalInf.getIndicadorRes0256Tipo4").last();
    EXPECT_EQ(sentParam(r, "FechaIni").toLongLong(), naive::toUnixSeconds(QDateTime(QDate(2024, 6, 10), QTime())));
    EXPECT_EQ(sentParam(r, "NombreSede").toString(), QStringLiteral("SEDE NORTE DE LA CIU"));   // 20 characters
    EXPECT_EQ(sentParam(r, "NombreSede").toString().size(), 20);
    EXPECT_EQ(sentParam(r, "NombreFdo").toString(), QStringLiteral("ENTIDAD PROMOTORA DE"));
    EXPECT_EQ(sentParam(r, "CodigoFdo").toString(), QStringLiteral("EPS1"));
    EXPECT_EQ(form->reportCode(), QStringLiteral("FISCALRECOVERYPLANRESR4"));
    QStringList rows;
    TClientDataSet* t = form->tbInforme();
    for (t->First(); !t->Eof(); t->Next())
        rows << t->FieldByName("CodigoFdo")->AsString() + QLatin1Char('|') + t->FieldByName("SexoMF")->AsString() +
                    QLatin1Char('|') + t->FieldByName("TipoRegId")->AsString();
    EXPECT_EQ(rows, (QStringList{"EPS1|M|4", "EPS2|H|4"}));

    ASSERT_EQ(run(form, "acDatos"), QStringList());
    const fd::TestShell::Request* opened = request(QStringLiteral("TfrmFiscalRecoveryPlanD256"));
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->params.contains(QStringLiteral("OrigenId=4")));
    auto* v = qobject_cast<ReportResultGridForm*>(opened->form.data());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Caption(), QStringLiteral("Resolución 0256 (Tipo 4)"));
    EXPECT_FALSE(v->column("tvDatosHoraTriage")->Visible());
    GridView* grid = v->gvDatos();
    EXPECT_EQ(grid->cellText(0, v->column("tvDatosRealizada")), QStringLiteral("No"));
    EXPECT_EQ(grid->cellText(1, v->column("tvDatosCausa")), QStringLiteral("Por orden Médica"));
    EXPECT_EQ(grid->cellText(1, v->column("tvDatosReprogramada")), QStringLiteral("No"));

    RecordingDesktopService desktop;
    ScopedDesktopService scoped(desktop);
    const QString sheet = v->acExcelExecute();
    EXPECT_EQ(QFileInfo(sheet).fileName(), QStringLiteral("Resolucion0256_Tipo (4)_1.xlsx"));
    const QString strings = QString::fromUtf8(JlCompress::extractFile(sheet, QStringLiteral("xl/sharedStrings.xml"),
                                                                      QFileInfo(sheet).dir().filePath("ss.xml")).isEmpty()
                                                  ? QByteArray()
                                                  : [&] {
                                                        QFile f(QFileInfo(sheet).dir().filePath("ss.xml"));
                                                        f.open(QIODevice::ReadOnly);
                                                        return f.readAll();
                                                    }());
    EXPECT_TRUE(strings.contains(QStringLiteral("GOMEZ")));
    EXPECT_FALSE(strings.contains(QStringLiteral("Por orden")));
    EXPECT_FALSE(strings.contains(QStringLiteral("Atribuible")));
    // The view shows the names again once the file is written.
    EXPECT_EQ(grid->cellText(1, v->column("tvDatosCausa")), QStringLiteral("Por orden Médica"));
}

} // namespace
