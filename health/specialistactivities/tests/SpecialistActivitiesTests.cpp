// The specialists' activities against the stand-in, as a billing analyst runs them: the
// form opening (site, concepts, defaults, rights), the required dates, the parameter
// record every run edits, the rows worked out as they load and ordered by the layout
// chosen with its design, the codes refused, and the data view copied to a spreadsheet.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"
#include "platform/widgets/ToolBar.h"
#include "testing/moduletest/ReportFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>

namespace {

using moduletest::Reply;
using moduletest::rowsOf;
using moduletest::sentField;
namespace fd = formdriver;

const QStringList kCols{"CodigoSede", "NombreSede", "NombreUsr",  "DocUsr",    "TipoSerId:S2", "Concepto",
                        "CodigoProd", "NombreFdo",  "ContratoNro", "NombreEsp", "TipoDocId",    "Documento:I",
                        "FechaDoc:D", "FechaNac:D", "ValorTOT:C"};

class SpecialistActivitiesTest : public moduletest::ReportFixture {
protected:
    SpecialistActivitiesTest() : ReportFixture(QStringLiteral("SpecialistActivities.BPL")) {}

    void SetUp() override
    {
        ReportFixture::SetUp();
        reply("THospital.getConceptosSalud",
              Reply()
                  .table("result", {"CodigoConc:S2", "NombreConc"},
                         {{"01", "CONSULTAS"}, {"02", "PROCEDIMIENTOS"}, {"03", "LABORATORIO"}})
                  .json());
        const QStringList personal{"UsuarioId:I", "CodigoUsr", "NombreUsr"};
        reply("THospital.getPersonalXCodigo", Reply().table("result", personal, {}).json());
        server.on(QStringLiteral("THospital.getPersonalXCodigo"), {{QStringLiteral("CodigoUsr"), QStringLiteral("MED1")}},
                  StandInReply::object(Reply().table("result", personal, {{31, "MED1", "DRA. LUZ MORA"}}).json()));
        const QStringList especialidad{"EspecialId:I", "CodigoEsp", "NombreEsp"};
        reply("TConsole.getEspecialidadXCod", Reply().table("result", especialidad, {}).json());
        server.on(QStringLiteral("TConsole.getEspecialidadXCod"), {{QStringLiteral("CodigoEsp"), QStringLiteral("PED")}},
                  StandInReply::object(Reply().table("result", especialidad, {{12, "PED", "PEDIATRIA"}}).json()));
        const QStringList sede{"SedeId:I", "CodigoSede", "NombreSede"};
        reply("THospital.getSedeXCodigo", Reply().table("result", sede, {}).json());
        server.on(QStringLiteral("THospital.getSedeXCodigo"), {{QStringLiteral("CodigoSede"), QStringLiteral("S02")}},
                  StandInReply::object(Reply().table("result", sede, {{5, "S02", "SUR"}}).json()));
        Reply r;
        r.table("TipoServicio", {"TipoSerId:S2", "NombreTSer"}, {{"EE", "CONSULTA ESPECIALIZADA"}, {"HS", "HOSPITALIZACION"}});
        r.table("result", kCols,
                {{"S01", "NORTE", "DRA. LUZ MORA", "52", "EE", "01", "890202", "SALUD TOTAL", "C-9", "PEDIATRIA", "FC", 12,
                  naive::dateTime(2024, 6, 14), naive::dateTime(2000, 6, 15), 45000.0},
                 {"S01", "NORTE", "DRA. LUZ MORA", "52", "XX", "01", "890202", "COMPENSAR", "C-1", "PEDIATRIA", "FC", 10,
                  naive::dateTime(2023, 12, 5), naive::dateTime(2024, 1, 2), 30000.0},
                 {"S01", "NORTE", "DR. PAEZ", "80", "HS", "03", "903801", "ALIANSALUD", "C-4", "MEDICINA INTERNA", "FC", 11,
                  naive::dateTime(2024, 6, 15), naive::dateTime(2000, 6, 15), 12000.0}});
        r.table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}});
        reply("THospitalInf.GetEspecialistaFac", r.json());
    }
};

TEST_F(SpecialistActivitiesTest, OpensOnTodayAndTheSessionSiteWithTheBillingConcepts)
{
    const int before = int(server.requests().size());
    ReportLauncherForm* form = launcher("TfrmSpecialistActivitiesView");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Actividades Especialistas"));
    EXPECT_EQ(form->pcInforme->tabText(0), QStringLiteral(" Actividades Especialistas "));
    EXPECT_TRUE(sentMethods(before).contains(QStringLiteral("THospital.getConceptosSalud")));
    EXPECT_EQ(lastParams("TConsole.getPermisosPrg"), QStringList{"CodigoProg=SpecialistActivities.BPL"});
    const QDate today = naive::today().date();
    EXPECT_EQ(form->edFechaIni->Date().date(), today);
    EXPECT_EQ(form->edFechaFin->Date().date(), today);
    EXPECT_EQ(fd::find<LookupComboBox>(form, "edSedeId")->Tag(), 4);
    EXPECT_EQ(fd::find<QLabel>(form, "lbNombreSede")->text(), QStringLiteral("NORTE"));
    EXPECT_TRUE(fd::find<QLabel>(form, "lbProfesional")->text().isEmpty());
    EXPECT_TRUE(fd::find<QLabel>(form, "lbEspecialId")->text().isEmpty());
    auto* conceptos = fd::find<CheckComboBox>(form, "dbConcepto");
    ASSERT_EQ(conceptos->ItemCount(), 3);
    EXPECT_EQ(conceptos->itemText(1), QStringLiteral("PROCEDIMIENTOS"));
    EXPECT_EQ(conceptos->ItemShortText(1), QStringLiteral("02"));
    EXPECT_EQ(conceptos->ItemHeight(), 21);
    EXPECT_EQ(conceptos->view()->sizeHintForRow(0), 21);
    EXPECT_EQ(fd::find<ImageComboBox>(form, "edordenadoPor")->currentText(), QStringLiteral("Servicio y Mes"));
    EXPECT_EQ(form->acImprime->Tag(), 0);
    EXPECT_EQ(form->FocusCtl(), form->edFechaIni);
}

// A reply without the billing concepts opens the form with none to choose, instead of
// failing on a closed table.
TEST_F(SpecialistActivitiesTest, OpensWithNoConceptsWhenTheReplyLeavesThemOut)
{
    reply("THospital.getConceptosSalud", Reply().value("Total", 0).json());
    ReportLauncherForm* form = launcher("TfrmSpecialistActivitiesView");
    ASSERT_TRUE(form);
    EXPECT_EQ(fd::find<CheckComboBox>(form, "dbConcepto")->ItemCount(), 0);
    EXPECT_EQ(shownBy(form, "acImprime"), QStringList());
    EXPECT_EQ(sentField(calls("THospitalInf.GetEspecialistaFac").last(), "Concepto").toString(), QString());
}

TEST_F(SpecialistActivitiesTest, BothDatesAndAShortEnoughProcedureListAreRequired)
{
    ReportLauncherForm* form = launcher("TfrmSpecialistActivitiesView");
    ASSERT_TRUE(form);
    struct Case {
        bool from, to;
        QString cups;
        const char* message;
    };
    const Case cases[] = {
        {false, true, QString(), "No se ha especificado la Fecha Inicial"},
        {true, false, QString(), "No se ha especificado la Fecha Final"},
        {true, true, QString(201, QLatin1Char('9')),
         "Los Servicios escritos pasan de 200 caracteres. Escriba menos códigos, o ninguno para incluirlos todos."},
    };
    for (const Case& c : cases) {
        form->edFechaIni->setDate(c.from ? naive::dateTime(2024, 6, 1) : QDateTime());
        form->edFechaFin->setDate(c.to ? naive::dateTime(2024, 6, 30) : QDateTime());
        fd::find<Memo>(form, "edFacturas")->setText(c.cups);
        EXPECT_EQ(shownBy(form, "acImprime"), QStringList{QString::fromUtf8(c.message)}) << c.message;
        EXPECT_TRUE(calls("THospitalInf.GetEspecialistaFac").isEmpty()) << c.message;
    }
}

TEST_F(SpecialistActivitiesTest, TheRunSendsTheFiltersAndWorksOutEachServiceInTheOrderChosen)
{
    ReportLauncherForm* form = launcher("TfrmSpecialistActivitiesView");
    ASSERT_TRUE(form);
    form->edFechaIni->setDate(QDateTime(QDate(2024, 6, 1), QTime(10, 30)));
    form->edFechaFin->setDate(naive::dateTime(2024, 6, 30));
    ASSERT_EQ(typeAndLeave(form, "dbMedicoId", "MED1"), QString());
    EXPECT_EQ(fd::find<QLabel>(form, "lbProfesional")->text(), QStringLiteral("DRA. LUZ MORA"));
    ASSERT_EQ(typeAndLeave(form, "dbEspecialId", "PED"), QString());
    EXPECT_EQ(fd::find<QLabel>(form, "lbEspecialId")->text(), QStringLiteral("PEDIATRIA"));
    ASSERT_EQ(typeAndLeave(form, "edSedeId", "S02"), QString());
    fd::find<Memo>(form, "edFacturas")->setText(QStringLiteral("890202,903801"));
    auto* conceptos = fd::find<CheckComboBox>(form, "dbConcepto");
    conceptos->setChecked(0, true);
    conceptos->setChecked(2, true);
    ASSERT_EQ(shownBy(form, "acImprime"), QStringList());

    StandInRequest r = calls("THospitalInf.GetEspecialistaFac").last();
    EXPECT_EQ(r.paramNames(), QStringList{"Params"});
    EXPECT_EQ(sentField(r, "FechaIni").toLongLong(), naive::toUnixSeconds(naive::dateTime(2024, 6, 1)));
    EXPECT_EQ(sentField(r, "FechaFin").toLongLong(), naive::toUnixSeconds(naive::dateTime(2024, 6, 30)));
    const QStringList expected{"SedeId=5", "MedicoId=31", "EspecialId=12", "Cups=890202,903801", "Concepto=01,03"};
    for (const QString& e : expected) {
        const QString field = e.section(QLatin1Char('='), 0, 0);
        EXPECT_EQ(field + QLatin1Char('=') + sentField(r, field).toString(), e);
    }
    // By site, month, service type, professional, concept and procedure.
    TClientDataSet* rows = form->tbInforme();
    EXPECT_EQ(rowsOf(*rows, {"Documento", "Mes", "NombreMes", "NombreTSer", "EdadAA", "GrupoEdad"}),
              (QStringList{"10|202312|Diciembre||-1|000-000", "12|202406|Junio|CONSULTA ESPECIALIZADA|23|015-044",
                           "11|202406|Junio|HOSPITALIZACION|24|015-044"}));
    EXPECT_EQ(form->reportCode(), QStringLiteral("SPECIALISTACTIVITIESINF"));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.front().dataSets, (QStringList{"Informe", "Empresa", "Params"}));

    // The same record edited again: the procedures taken away go empty; the other layout
    // sorts by insurer, contract, specialty and document.
    fd::find<Memo>(form, "edFacturas")->clear();
    fd::find<ImageComboBox>(form, "edordenadoPor")->setItemIndex(1);
    ASSERT_EQ(shownBy(form, "acImprime"), QStringList());
    r = calls("THospitalInf.GetEspecialistaFac").last();
    EXPECT_EQ(sentField(r, "Cups").toString(), QString());
    EXPECT_EQ(sentField(r, "Concepto").toString(), QStringLiteral("01,03"));
    EXPECT_EQ(form->tbParams()->RecordCount(), 1);
    EXPECT_EQ(rowsOf(*rows, {"Documento"}), (QStringList{"11", "10", "12"}));
    EXPECT_EQ(form->reportCode(), QStringLiteral("SPECIALISTACTIVITIESREP"));
    EXPECT_EQ(form->FocusCtl(), form->edFechaIni);

    // A reply without its service types names no service: not by those of the run before.
    Reply bare;
    bare.table("result", kCols,
               {{"S01", "NORTE", "DRA. LUZ MORA", "52", "EE", "01", "890202", "SALUD TOTAL", "C-9", "PEDIATRIA", "FC", 12,
                 naive::dateTime(2024, 6, 14), naive::dateTime(2000, 6, 15), 45000.0}});
    reply("THospitalInf.GetEspecialistaFac", bare.json());
    ASSERT_EQ(shownBy(form, "acImprime"), QStringList());
    EXPECT_EQ(rowsOf(*rows, {"Documento", "NombreTSer", "EdadAA"}), QStringList{"12||23"});
}

TEST_F(SpecialistActivitiesTest, TypedCodesAreRefusedWithTheirOwnTexts)
{
    ReportLauncherForm* form = launcher("TfrmSpecialistActivitiesView");
    ASSERT_TRUE(form);
    struct Case {
        const char* box;
        const char* label;
        const char* message;
    };
    const Case cases[] = {
        {"dbMedicoId", "lbProfesional", "El Código de Usuario especificado no es un código de usuario válido"},
        {"dbEspecialId", "lbEspecialId", "La especialidad especificada no es un especialidad válida"},
        {"edSedeId", "lbNombreSede", "El código de sede especificado no fue encontrado"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typeAndLeave(form, c.box, "ZZ"), QString::fromUtf8(c.message)) << c.box;
        EXPECT_EQ(fd::find<LookupComboBox>(form, c.box)->Tag(), 0) << c.box;
        EXPECT_TRUE(fd::find<QLabel>(form, c.label)->text().isEmpty()) << c.box;
        // Left as it is, the code is refused again on the run: no report of every row
        // under the code typed.
        EXPECT_EQ(shownBy(form, "acImprime").join(QLatin1Char('\n')).toStdString(), c.message) << c.box;
        EXPECT_TRUE(calls("THospitalInf.GetEspecialistaFac").isEmpty()) << c.box;
        // Emptied, the box covers every row and lets the focus go.
        EXPECT_EQ(typeAndLeave(form, c.box, ""), QString()) << c.box;
    }
}

TEST_F(SpecialistActivitiesTest, TheDataViewShowsTheServicesAndExportsUnderItsName)
{
    RecordingDesktopService desktop;
    ScopedDesktopService scoped(desktop);
    ReportLauncherForm* form = launcher("TfrmSpecialistActivitiesView");
    ASSERT_TRUE(form);
    ASSERT_EQ(shownBy(form, "acDatos"), QStringList());
    const fd::TestShell::Request* opened = request(QStringLiteral("TfrmSpecialistActivitiesData"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->library, QStringLiteral("SpecialistActivities.BPL"));
    auto* v = qobject_cast<ReportResultGridForm*>(opened->form.data());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Caption(), QStringLiteral("Actividades Especialistas"));
    EXPECT_EQ(v->tbMenu->windowTitle(), QStringLiteral("Comunicaciones"));
    GridView* grid = v->gvDatos();
    ASSERT_EQ(grid->recordCount(), 3);
    EXPECT_EQ(grid->columnAt(0)->Caption(), QStringLiteral("Nombre Profesional"));
    EXPECT_EQ(v->column("GrupoEdad")->Caption(), QStringLiteral("Grupo Etario"));
    EXPECT_EQ(grid->cellText(0, v->column("FechaDoc")), QStringLiteral("05/12/2023"));
    EXPECT_EQ(grid->cellText(1, v->column("ValorTOT")), QStringLiteral("45,000"));
    EXPECT_EQ(QFileInfo(v->acExcelExecute()).fileName(), QStringLiteral("Especialistas_1.xlsx"));
}

// The design action follows "DSG" on the module's program as the module names it;
// refused, it has no handler.
TEST_F(SpecialistActivitiesTest, TheDesignActionFollowsTheDesignRightOfTheModule)
{
    expectDesignFollowsItsRight({
        {"TfrmSpecialistActivitiesView", "SpecialistActivities.BPL"},
    });
}

} // namespace
