// The care-route, comprehensive-assessment, pregnant-women and dispensed-medicines
// launchers against the stand-in: what each opens on (caption by report code, period,
// site, focus, rights), the one record sent as "Params", the look-up checks with their
// texts, the checks that stop a run before anything is sent, and the data view each
// opens with the launcher's own datasets.
#include "health/healthfilereports/tests/HealthFileReportsFixture.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

using healthfilereports::HealthFileReportsFixture;
using moduletest::Reply;
namespace fd = formdriver;

qint64 secs(const QDate& d)
{
    return naive::toUnixSeconds(naive::dateTime(d));
}

class LauncherTest : public HealthFileReportsFixture {
protected:
    void SetUp() override
    {
        HealthFileReportsFixture::SetUp();
        // Two contracts of no insurer: care by event and a capitation one.
        server.on(QStringLiteral("THospital.getContratoXNumero"), {{QStringLiteral("ContratoNro"), QStringLiteral("CON000")}},
                  StandInReply::object(Reply()
                                           .table("result", {"ContratoId:I", "ContratoNro:S30", "Objeto", "EntidadId:I"},
                                                  {{1, "CON000", "EVENTO", 0}})
                                           .json()));
        rows("THospitalInf.getInformeRIAS", {{101, "ANA"}, {102, "LUIS"}});
        rows("THospitalInf.getInformegestantes", {{201, "MARIA"}});
        reply("THospitalInf.getValoracionIntegral", substanceReply({{301, 40, 15, 0}}));
        reply("THospitalInf.getInformeMedicamentosDisp",
              Reply()
                  .table("result",
                         {"HistoriaId:I", "ProductoId:I", "FormulaNro", "FechaEntrega:D", "CiudadId", "Pendiente:C",
                          "FechaNac:D", "FechaDoc:D"},
                         {{9, 1, "F2", naive::dateTime(2024, 6, 2), "5001", 0, QVariant(), naive::dateTime(2024, 6, 2)},
                          {3, 2, "F1", naive::dateTime(2024, 6, 2), "5001", 1, QVariant(), naive::dateTime(2024, 6, 2)},
                          {3, 1, "F9", naive::dateTime(2024, 6, 2), "5001", 0, QVariant(), naive::dateTime(2024, 6, 2)},
                          {1, 7, "F5", naive::dateTime(2024, 6, 1), "5001", 0, QVariant(), naive::dateTime(2024, 6, 1)}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                  .json());
    }

    void rows(const QString& AClassMethod, const QList<QVariantList>& ARows)
    {
        reply(AClassMethod, Reply().table("result", {"IngresoId:I", "Nombre1"}, ARows).json());
    }

    // The assessment rows: IngresoId, edadA and the ages at first use of tobacco and
    // cannabis (every other substance never used).
    static QByteArray substanceReply(const QList<QVariantList>& ARows)
    {
        QStringList columns{"IngresoId:I", "edadA:I", "EdadConsumoTabaco:I", "EdadConsumoCannabis:I"};
        for (const char* s : {"Alcohol", "Basuco", "Cocaina", "Anfetamina", "Inhalantes", "Opiaceos", "Sedantes",
                              "Alucinogenos", "Otros"})
            columns << QStringLiteral("EdadConsumo%1:I").arg(QLatin1String(s));
        QList<QVariantList> rows;
        for (QVariantList r : ARows) {
            for (int i = 0; i < 9; ++i)
                r << 0;
            rows << r;
        }
        return Reply().table("result", columns, rows).json();
    }

    void rightOn(const QString& AProgram, const QString& ARights)
    {
        server.on(QStringLiteral("TConsole.getPermisosPrg"), {{QStringLiteral("CodigoProg"), AProgram}},
                  StandInReply::value(ARights));
    }

    // Empties a look-up box as the user does, key by key, and leaves it: the refusal shown.
    static QString eraseAndLeave(QObject* AForm, const char* AName)
    {
        auto* box = fd::find<LookupComboBox>(AForm, AName);
        fd::focus(box);
        while (!box->Text().isEmpty())
            fd::pressKey(box, Qt::Key_Backspace);
        QString refused;
        return box->validateEdit(&refused) ? QString() : refused;
    }

    static QString label(QObject* AForm, const char* AName) { return fd::find<QLabel>(AForm, AName)->text(); }
    static qint64 tag(QObject* AForm, const char* AName) { return fd::find<LookupComboBox>(AForm, AName)->Tag(); }
};

// ---------------------------------------------------------------- the care-route launcher

TEST_F(LauncherTest, EachCareRouteCodeNamesTheFormAndOpensItsOwnGridWithTheLaunchersDatasets)
{
    struct Case {
        const char* code;
        const char* caption;
        const char* view;
    };
    const Case cases[] = {
        {"PINF", "Informe Primera Infancia", "TfrmHealthFileReportsDpin"},
        {"INF", "Informe Infancia", "TfrmHealthFileReportsDinf"},
        {"ADL", "Informe Adolescencia", "TfrmHealthFileReportsDAdol"},
        {"JUV", "Informe Juventud", "TfrmHealthFileReportsDjuv"},
        {"VEJ", "Informe Vejez", "TfrmHealthFileReportsDvej"},
        {"ADUL", "Informe Adultez", "TfrmHealthFileReportsDAdul"},
    };
    for (const Case& c : cases) {
        ReportLauncherForm* form = launcher("TfrmHealthFileReportsRias", {QStringLiteral("INFORME=") + c.code});
        ASSERT_TRUE(form) << c.code;
        EXPECT_EQ(form->Caption(), QString::fromUtf8(c.caption)) << c.code;
        EXPECT_EQ(form->tsInforme->Caption(), QString::fromUtf8(c.caption)) << c.code;
        EXPECT_EQ(form->acDatos->text(), QStringLiteral("Generar"));
        ASSERT_EQ(runReport(form, "acDatos"), QStringList()) << c.code;
        EXPECT_EQ(sentParam("THospitalInf.getInformeRIAS", "InformeId").toString(), QLatin1String(c.code));
        const auto* opened = request(QString::fromLatin1(c.view));
        ASSERT_TRUE(opened) << c.code;
        EXPECT_EQ(opened->library, QStringLiteral("HEALTHFILEREPORTS.BPL"));
        EXPECT_TRUE(opened->sameForm);
        EXPECT_FALSE(opened->hasFinish);
        EXPECT_EQ(opened->params, (QStringList{"Informe", "Params"})) << c.code;
        form->close();
    }
}

TEST_F(LauncherTest, TheCareRouteRecordCarriesOnlyTheIdsThePeriodAndTheCode)
{
    ReportLauncherForm* form = launcher("TfrmHealthFileReportsRias", {QStringLiteral("INFORME=JUV")});
    ASSERT_TRUE(form);
    // The previous calendar month, the session's site, the focus on the insurer.
    const QDate today = naive::today().date();
    const QDate first = today.addMonths(-1).addDays(1 - today.addMonths(-1).day());
    EXPECT_EQ(form->edFechaIni->Date().date(), first);
    EXPECT_EQ(form->edFechaFin->Date().date(), first.addMonths(1).addDays(-1));
    EXPECT_EQ(tag(form, "dbSedeId"), 4);
    EXPECT_EQ(label(form, "lbSede"), QStringLiteral("NORTE"));
    EXPECT_EQ(form->FocusCtl(), fd::find<QWidget>(form, "dbEntidadId"));

    ASSERT_EQ(runReport(form, "acDatos"), QStringList());
    const QString m = QStringLiteral("THospitalInf.getInformeRIAS");
    EXPECT_EQ(lastParamNames(m), QStringList{"Params"});
    EXPECT_EQ(sentParam(m, "SedeId").toInt(), 4);
    EXPECT_EQ(sentParam(m, "EntidadId").toInt(), 0);
    EXPECT_EQ(sentParam(m, "ContratoId").toInt(), 0);
    EXPECT_EQ(sentParam(m, "Profesional").toInt(), 0);
    EXPECT_EQ(sentParam(m, "FechaIni").toLongLong(), secs(first));
    // The codes and names typed do not travel.
    EXPECT_TRUE(sentParam(m, "CodigoSede").isNull());
    EXPECT_TRUE(sentParam(m, "NombreSede").isNull());
    EXPECT_EQ(form->FocusCtl(), fd::find<QWidget>(form, "dbSedeId"));

    ASSERT_EQ(typeAndLeave(form, "dbEntidadId", "EPS01"), QString());
    ASSERT_EQ(typeAndLeave(form, "edContratoId", "C-100"), QString());
    ASSERT_EQ(typeAndLeave(form, "dbProfesionalId", "FACT1"), QString());
    ASSERT_EQ(eraseAndLeave(form, "dbSedeId"), QString());
    EXPECT_EQ(label(form, "lbEntidadId"), QStringLiteral("SALUD TOTAL"));
    EXPECT_EQ(label(form, "LbObjeto"), QStringLiteral("CAPITA"));
    EXPECT_EQ(label(form, "lbProfesionalId"), QStringLiteral("ANA FACTURADORA"));
    ASSERT_EQ(runReport(form, "acDatos"), QStringList());
    EXPECT_EQ(sentParam(m, "SedeId").toInt(), 0);
    EXPECT_EQ(sentParam(m, "EntidadId").toInt(), 32);
    EXPECT_EQ(sentParam(m, "ContratoId").toInt(), 77);
    EXPECT_EQ(sentParam(m, "Profesional").toInt(), 15);
    EXPECT_EQ(form->tbParams()->RecordCount(), 1);
}

TEST_F(LauncherTest, CodesTheServerDoesNotKnowAreRefusedWithTheFieldsTextAndLeaveNoId)
{
    ReportLauncherForm* form = launcher("TfrmHealthFileReportsRias", {QStringLiteral("INFORME=INF")});
    ASSERT_TRUE(form);
    struct Case {
        const char* editor;
        const char* text;
        const char* refused;
    };
    const Case cases[] = {
        {"dbSedeId", "ZZ", "La Sede especificada no es válida"},
        {"dbEntidadId", "ZZ", "El código de Aseguradora especificado no fue encontrado"},
        {"dbProfesionalId", "ZZ", "El número de Identificación especificado no fue encontrado."},
        {"edContratoId", "ZZ", "El contrato especificado no fue encontrado"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typeAndLeave(form, c.editor, c.text), QString::fromUtf8(c.refused)) << c.editor;
        EXPECT_EQ(tag(form, c.editor), 0) << c.editor;
        // Emptied, the box lets the focus go on.
        ASSERT_EQ(typeAndLeave(form, c.editor, ""), QString());
    }
}

TEST_F(LauncherTest, AContractMustBelongToTheInsurerChosenUnlessItIsTheEventOrPrivateOne)
{
    ReportLauncherForm* form = launcher("TfrmHealthFileReportsRias", {QStringLiteral("INFORME=VEJ")});
    ASSERT_TRUE(form);
    // No insurer: a contract of an insurer is refused, but its id stays taken.
    EXPECT_EQ(typeAndLeave(form, "edContratoId", "C-100"), QStringLiteral("El Contrato no pertenece a la Entidad Seleccionada"));
    EXPECT_EQ(tag(form, "edContratoId"), 77);
    EXPECT_EQ(typeAndLeave(form, "edContratoId", "CON000"), QString());
    EXPECT_EQ(tag(form, "edContratoId"), 1);
    EXPECT_EQ(label(form, "LbObjeto"), QStringLiteral("EVENTO"));
    ASSERT_EQ(typeAndLeave(form, "dbEntidadId", "EPS01"), QString());
    EXPECT_EQ(typeAndLeave(form, "edContratoId", "CON000"), QString());
    EXPECT_EQ(typeAndLeave(form, "edContratoId", "C-100"), QString());
    EXPECT_EQ(tag(form, "edContratoId"), 77);
}

TEST_F(LauncherTest, ARunWithoutADateOrWithAnUnknownCodeSendsNothing)
{
    ReportLauncherForm* form = launcher("TfrmHealthFileReportsRias", {QStringLiteral("INFORME=ADL")});
    ASSERT_TRUE(form);
    struct Case {
        DateEdit* cleared;
        const char* refused;
    };
    const Case cases[] = {{form->edFechaIni, "No se ha especificado la fecha inicial"},
                          {form->edFechaFin, "No se ha especificado la fecha final"}};
    for (const Case& c : cases) {
        const QDateTime kept = c.cleared->Date();
        c.cleared->clear();
        EXPECT_EQ(runReport(form, "acDatos"), QStringList{QString::fromUtf8(c.refused)});
        c.cleared->setDate(kept);
    }
    EXPECT_TRUE(calls(QStringLiteral("THospitalInf.getInformeRIAS")).isEmpty());

    // A menu row naming no report keeps the form's own caption and asks nothing.
    ReportLauncherForm* unknown = launcher("TfrmHealthFileReportsRias", {QStringLiteral("INFORME=pinf")});
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->Caption(), QStringLiteral("Informe RIAS"));
    EXPECT_EQ(runReport(unknown, "acDatos"), QStringList{"El informe \"pinf\" no está definido para esta opción"});
    EXPECT_TRUE(calls(QStringLiteral("THospitalInf.getInformeRIAS")).isEmpty());
}

TEST_F(LauncherTest, ASecondRunRefreshesTheOpenGridAndAServerErrorOpensNone)
{
    ReportLauncherForm* form = launcher("TfrmHealthFileReportsFiltr", {QStringLiteral("INFORME=PI")});
    ASSERT_TRUE(form);
    ASSERT_EQ(runReport(form, "acDatos"), QStringList());
    ReportResultGridForm* first = dataView("TfrmHealthFileReportsVDato");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->tbInforme(), form->tbInforme());
    EXPECT_EQ(first->object(QStringLiteral("Params")), form->tbParams());

    reply("THospitalInf.getValoracionIntegral", substanceReply({{302, 30, 0, 20}}));
    ASSERT_EQ(runReport(form, "acDatos"), QStringList());
    EXPECT_EQ(moduletest::rowsOf(*first->tbInforme(), {"IngresoId", "TmCmTabacoAnos", "TmCmCannabisAnos"}),
              QStringList{"302||10"});

    server.on(QStringLiteral("THospitalInf.getValoracionIntegral"), StandInReply::exception(QStringLiteral("Sin conexión")));
    const int opened = int(shell->requests().size());
    const QStringList shown = runReport(form, "acDatos");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first(), QStringLiteral("Server Error: Sin conexión"));
    EXPECT_EQ(int(shell->requests().size()), opened);
    EXPECT_EQ(form->FocusCtl(), fd::find<QWidget>(form, "dbSedeId"));
}

// ---------------------------------------------------------------- the comprehensive assessment

TEST_F(LauncherTest, EachAssessmentNeedsTheRightToRunItsProgrammeAndLoadsTheYearsOfUse)
{
    rightOn(QStringLiteral("HEALTHFILEREPORTSVS"), QStringLiteral("RUN=N"));
    QString refused;
    try {
        open(QStringLiteral("TfrmHealthFileReportsFiltr"), {QStringLiteral("INFORME=VS")});
    } catch (const std::exception& e) {
        refused = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(refused, TfrmBase::refusedRunMessage());
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("HEALTHFILEREPORTSVS")));

    ReportLauncherForm* form = launcher("TfrmHealthFileReportsFiltr", {QStringLiteral("INFORME=PI")});
    ASSERT_TRUE(form);
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("HEALTHFILEREPORTSPI")));
    EXPECT_EQ(form->Caption(), QStringLiteral("Informe Valoración Integral"));
    ASSERT_EQ(runReport(form, "acDatos"), QStringList());
    EXPECT_EQ(sentParam("THospitalInf.getValoracionIntegral", "InformeId").toString(), QStringLiteral("PI"));
    EXPECT_EQ(moduletest::rowsOf(*form->tbInforme(), {"IngresoId", "TmCmTabacoAnos", "TmCmCannabisAnos"}),
              QStringList{"301|25|"});
    const auto* opened = request(QStringLiteral("TfrmHealthFileReportsVDato"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->params, (QStringList{"Informe", "Params"}));
}

// ---------------------------------------------------------------- pregnant women

TEST_F(LauncherTest, PregnantWomenSendNoProfessionalNorCodeAndOpenTheirGrid)
{
    ReportLauncherForm* form = launcher("TfrmHealthFileReportsVGst");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Informe de Gestantes"));
    EXPECT_EQ(form->tsInforme->Caption(), QStringLiteral(" Informe de Gestantes "));
    EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("dbProfesionalId")), nullptr);
    EXPECT_EQ(form->FCodigoProg, QStringLiteral("HEALTHFILEREPORTS.BPL"));
    EXPECT_EQ(form->FocusCtl(), fd::find<QWidget>(form, "dbEntidadId"));

    form->edFechaFin->clear();
    EXPECT_EQ(runReport(form, "acDatos"), QStringList{"No se ha especificado la fecha final"});
    form->edFechaFin->setDate(naive::dateTime(2024, 6, 30));
    ASSERT_EQ(typeAndLeave(form, "dbEntidadId", "EPS01"), QString());
    ASSERT_EQ(runReport(form, "acDatos"), QStringList());
    const QString m = QStringLiteral("THospitalInf.getInformegestantes");
    EXPECT_EQ(sentParam(m, "EntidadId").toInt(), 32);
    EXPECT_EQ(sentParam(m, "ContratoId").toInt(), 0);
    EXPECT_EQ(sentParam(m, "FechaFin").toLongLong(), secs(QDate(2024, 6, 30)));
    EXPECT_TRUE(sentParam(m, "InformeId").isNull());
    EXPECT_TRUE(sentParam(m, "Profesional").isNull());
    const auto* opened = request(QStringLiteral("TfrmHealthFileReportsDGst"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->library, QStringLiteral("HEALTHFILEREPORTS.BPL"));
    EXPECT_EQ(opened->params, (QStringList{"Informe", "Params"}));
    EXPECT_EQ(form->FocusCtl(), fd::find<QWidget>(form, "dbSedeId"));
}

// ---------------------------------------------------------------- dispensed medicines

TEST_F(LauncherTest, DispensedMedicinesOpenOnThisMonthWithoutASiteAndSendCodesAndNames)
{
    ReportLauncherForm* form = launcher("TfrmHealthFileReportsDspV");
    ASSERT_TRUE(form);
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("HEALTHFILEREPORTSDSP")));
    const QDate today = naive::today().date();
    EXPECT_EQ(form->edFechaIni->Date().date(), QDate(today.year(), today.month(), 1));
    EXPECT_EQ(form->edFechaFin->Date().date(), today);
    EXPECT_EQ(tag(form, "edSedeId"), 0);
    EXPECT_EQ(form->FocusCtl(), form->edFechaIni);
    EXPECT_EQ(form->tsInforme->Caption(), QStringLiteral(" Medicamentos Dispensados "));

    const QString m = QStringLiteral("THospitalInf.getInformeMedicamentosDisp");
    ASSERT_EQ(runReport(form, "acImprime"), QStringList());
    EXPECT_EQ(sentParam(m, "HistoriaId").toInt(), 0);
    EXPECT_EQ(sentParam(m, "EntidadId").toInt(), 0);
    EXPECT_EQ(sentParam(m, "CodigoFdo").toString(), QString());
    EXPECT_EQ(sentParam(m, "SedeId").toInt(), 0);

    // A contract of another insurer is taken: this report does not compare them.
    ASSERT_EQ(typeAndLeave(form, "edContratoId", "C-100"), QString());
    ASSERT_EQ(typeAndLeave(form, "edEntidadId", "EPS01"), QString());
    ASSERT_EQ(typeAndLeave(form, "edSedeId", "S01"), QString());
    ASSERT_EQ(typeAndLeave(form, "edHistoriaId", "1020"), QString());
    EXPECT_EQ(label(form, "lbContrato"), QStringLiteral("CAPITA"));
    EXPECT_EQ(label(form, "lbNombreBen"), QStringLiteral("CC - PEDRO PEREZ"));
    // The drop-down never held the number: no document type is sent with it.
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getBeneficiXNit")), (QStringList{"TipoDoc=", "NumeroNit=1020"}));
    ASSERT_EQ(runReport(form, "acPreliminar"), QStringList());
    const QList<std::pair<const char*, QVariant>> sent = {
        {"HistoriaId", 501}, {"EntidadId", 32},    {"CodigoFdo", "EPS01"}, {"NombreFdo", "SALUD TOTAL"},
        {"ContratoId", 77},  {"ContratoNro", "C-100"}, {"SedeId", 4},     {"CodigoSede", "S01"},
        {"NombreSede", "NORTE"}};
    for (const auto& [field, value] : sent)
        EXPECT_EQ(sentParam(m, QLatin1String(field)).toString(), value.toString()) << field;
    EXPECT_TRUE(sentParam(m, "InformeId").isNull());

    // The patient taken away: no patient is asked for, and no name is left beside the box.
    ASSERT_EQ(eraseAndLeave(form, "edHistoriaId"), QString());
    EXPECT_TRUE(label(form, "lbNombreBen").isEmpty());
    ASSERT_EQ(runReport(form, "acImprime"), QStringList());
    EXPECT_EQ(sentParam(m, "HistoriaId").toInt(), 0);
}

TEST_F(LauncherTest, DispensedMedicinesPrintAndShowTheSameRowsInDeliveryOrder)
{
    ReportLauncherForm* form = launcher("TfrmHealthFileReportsDspV");
    ASSERT_TRUE(form);
    ASSERT_EQ(runReport(form, "acImprime"), QStringList());
    EXPECT_EQ(form->reportCode(), QStringLiteral("HealthFileReportsDspV"));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.front().dataSets, (QStringList{"Informe", "Empresa", "Params"}));
    const QStringList order{"1|7|F5", "3|1|F9", "3|2|F1", "9|1|F2"};
    EXPECT_EQ(moduletest::rowsOf(*form->tbInforme(), {"HistoriaId", "ProductoId", "FormulaNro"}), order);
    // The derived columns came with the rows.
    EXPECT_EQ(moduletest::rowsOf(*form->tbInforme(), {"SaldoPendiente", "Cod_Departamento", "Cod_Municipio"}).at(2),
              QStringLiteral("SI|05|001"));

    ASSERT_EQ(runReport(form, "acDatos"), QStringList());
    const auto* opened = request(QStringLiteral("TfrmHealthFileReportsDspD"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->library, QStringLiteral("HEALTHFILEREPORTSDSP"));
    EXPECT_TRUE(opened->sameForm);
    EXPECT_EQ(opened->params, (QStringList{"Informe", "Params"}));
    ReportResultGridForm* view = dataView("TfrmHealthFileReportsDspD");
    ASSERT_TRUE(view);
    EXPECT_EQ(moduletest::rowsOf(*view->tbInforme(), {"HistoriaId", "ProductoId", "FormulaNro"}), order);
    EXPECT_EQ(view->object(QStringLiteral("Params")), form->tbParams());

    form->edFechaIni->clear();
    EXPECT_EQ(runReport(form, "acImprime"), QStringList{"No se ha especificado la fecha inicial"});
    EXPECT_EQ(calls(QStringLiteral("THospitalInf.getInformeMedicamentosDisp")).size(), 2);
}

TEST_F(LauncherTest, DispensedMedicinesRefuseUnknownCodesWithTheirOwnTexts)
{
    rightOn(QStringLiteral("HEALTHFILEREPORTSDSP"), QStringLiteral("RUN=S,DSG=N"));
    ReportLauncherForm* form = launcher("TfrmHealthFileReportsDspV");
    ASSERT_TRUE(form);
    EXPECT_FALSE(action(form, "acDiseno")->isEnabled());
    struct Case {
        const char* editor;
        const char* refused;
        const char* label;
    };
    const Case cases[] = {
        {"edEntidadId", "El Número de Entidad especificado no es válido", "lbEntidadId"},
        {"edContratoId", "El contrato especificado no fue encontrado", "lbContrato"},
        {"edSedeId", "El código de sede especificado no fue encontrado", "lbSedeId"},
        {"edHistoriaId", "El número de Identificación especificado no fue encontrado", "lbNombreBen"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typeAndLeave(form, c.editor, "ZZ9"), QString::fromUtf8(c.refused)) << c.editor;
        EXPECT_EQ(tag(form, c.editor), 0) << c.editor;
        EXPECT_TRUE(label(form, c.label).isEmpty()) << c.editor;
        ASSERT_EQ(typeAndLeave(form, c.editor, ""), QString());
    }
}

} // namespace
