// The vacations: the list's criteria, actions and rights, the editor's calendar days on
// 30-day months, the dates it accepts, the premium box by company, and the search's lines.
#include "payroll/common/tests/EventModuleFixture.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/catalog/CatalogImportForm.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace vactest {
namespace {

using namespace evkit;

const QStringList kVacCols{"NovedadId:I", "TerceroId:I", "NumeroNit:S20", "NombreTerc", "FechaIni:D", "FechaFin:D",
                           "DiasCal:I", "DiasVac:I", "DiasPago:I", "IndPagoOf:S1", "PeriodoIni:D", "PeriodoFin:D",
                           "Descripcion", "Estado:S2", "AnexosId:I"};

QVariantList vacacion(int id, const QString& estado)
{
    return {id, 77, "1020", "ANA PEREZ", QDateTime(QDate(2024, 7, 1), QTime()), QDateTime(QDate(2024, 7, 31), QTime()),
            30, 15, 0, "N", QDateTime(QDate(2023, 7, 1), QTime()), QDateTime(QDate(2024, 6, 30), QTime()),
            "VACACIONES", estado, 0};
}

class VacationTest : public EventModuleFixture {
protected:
    VacationTest() : EventModuleFixture(QStringLiteral("VACATIONEVENTS.BPL"), QStringLiteral("VacationEvents")) {}
    void SetUp() override
    {
        EventModuleFixture::SetUp();
        reply(QStringLiteral("TNomina.getNovedadesVac"),
              Reply().table("result", kVacCols, {vacacion(15, "AC"), vacacion(16, "CE"), vacacion(17, "AN")}));
        reply(QStringLiteral("TNomina.getNovedadVac"), Reply().table("result", kVacCols, {}));
        reply(QStringLiteral("TNomina.ActualizarNovedadVac"), Reply().table("result", kVacCols, {vacacion(20, "AC")}));
        sessionRow(QStringLiteral("PresuptoOf"), QStringLiteral("N"));
    }
    static QString dias(CatalogEditorForm* f)
    {
        fd::processEvents();
        return qobject_cast<QLabel*>(f->control(QStringLiteral("edDiasCal")))->text();
    }
};

TEST_F(VacationTest, TheListLoadsItsCriteriaAndOffersNoDirectDelete)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Novedades de Vacaciones"));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getNovedadesVac")),
              QStringList{R"(Params={"table":[["FechaIni",9,0],["FechaFin",9,0],["TerceroId",3,0],)"
                          R"(["TipoAusId",3,0],["Estado",1,2]],"data":[]})"});
    EXPECT_EQ(list->spec().excelName, QStringLiteral("Novedades_Vacaciones"));
    EXPECT_EQ(list->findChild<QObject*>(QStringLiteral("acEliminarNov")), nullptr);
    EXPECT_EQ(list->findChild<QObject*>(QStringLiteral("acAnularNov")), nullptr);
    focus(list, 16);
    EXPECT_EQ(action(list, QStringLiteral("acEstado"))->text(), QStringLiteral("Abrir Novedad"));
    EXPECT_TRUE(enabled(list, QStringLiteral("acEstado")));
    EXPECT_FALSE(enabled(list, QStringLiteral("acAnular")));
}

TEST_F(VacationTest, WithoutModifyRightNoVacationChangesState)
{
    permisos(QStringLiteral("RUN=S,CRG=S"));
    clipboard.setText(QStringLiteral("1020\t01/07/2024"));
    CatalogListForm* list = openList();
    focus(list, 15);
    for (const char* a : {"acNuevo", "acAnular", "acEstado", "acAdjuntar"})
        EXPECT_FALSE(enabled(list, QLatin1String(a))) << a;
    for (const char* a : {"acEditar", "acImportar", "acPegar"})
        EXPECT_TRUE(enabled(list, QLatin1String(a))) << a;
}

// Pasting loads vacations as importing does: without "CRG" neither is offered.
TEST_F(VacationTest, WithoutLoadRightNeitherImportNorPaste)
{
    permisos(QStringLiteral("RUN=S,MOD=S"));
    clipboard.setText(QStringLiteral("1020\t01/07/2024"));
    CatalogListForm* list = openList();
    focus(list, 15);
    EXPECT_FALSE(enabled(list, QStringLiteral("acImportar")));
    EXPECT_FALSE(enabled(list, QStringLiteral("acPegar")));
    EXPECT_TRUE(enabled(list, QStringLiteral("acEstado")));
}

TEST_F(VacationTest, ANewVacationCountsItsCalendarDaysAsTheDatesAreGiven)
{
    CatalogEditorForm* f = openEditor(0, 15);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Novedad de Vacaciones"));
    TClientDataSet* rec = f->tbRegistro();
    EXPECT_EQ(rec->FieldByName(QStringLiteral("DiasVac"))->AsInteger(), 15);
    EXPECT_EQ(rec->FieldByName(QStringLiteral("DiasPago"))->AsInteger(), 0);
    EXPECT_EQ(dias(f), QStringLiteral("0 día(s)"));
    // The days paid stand beside the dates, on the end date's row.
    {
        auto* grid = qobject_cast<QGridLayout*>(f->control(QStringLiteral("dbFechaFin"))->parentWidget()->layout());
        ASSERT_TRUE(grid);
        int rowFin = -1, rowDias = -2, colFin = -1, colDias = -1, span = 0;
        grid->getItemPosition(grid->indexOf(f->control(QStringLiteral("dbFechaFin"))), &rowFin, &colFin, &span, &span);
        grid->getItemPosition(grid->indexOf(f->control(QStringLiteral("edDiasCal"))), &rowDias, &colDias, &span, &span);
        EXPECT_EQ(rowDias, rowFin);
        EXPECT_GT(colDias, colFin);
    }
    // Without an official budget the premium box is hidden and stays "N".
    EXPECT_FALSE(shown(f, "dbIndPagoOf"));

    poner(f, QStringLiteral("FechaIni"), QDateTime(QDate(2024, 7, 1), QTime()));
    EXPECT_EQ(dias(f), QStringLiteral("0 día(s)"));
    poner(f, QStringLiteral("FechaFin"), QDateTime(QDate(2024, 7, 31), QTime()));
    EXPECT_EQ(dias(f), QStringLiteral("30 día(s)"));
    EXPECT_EQ(rec->FieldByName(QStringLiteral("DiasCal"))->AsInteger(), 30);
    poner(f, QStringLiteral("FechaFin"), QDateTime(QDate(2025, 2, 28), QTime()));
    EXPECT_EQ(dias(f), QStringLiteral("240 día(s)"));
    f->Close(mrCancel);

    sessionRow(QStringLiteral("PresuptoOf"), QStringLiteral("S"));
    f = openEditor(0, 15);
    EXPECT_TRUE(shown(f, "dbIndPagoOf"));
    f->Close(mrCancel);
}

TEST_F(VacationTest, TheEndMayBeTheDayBeforeTheStartButNoEarlier)
{
    reply(QStringLiteral("TNomina.getContratoActivoXNit"),
          Reply().table("result", {"TerceroId:I", "NombreTerc", "FrecuenciaTN:I"}, {{77, "ANA PEREZ", 4}}));
    CatalogEditorForm* f = openEditor(0, 0);
    EXPECT_EQ(aceptar(f), QStringList{"No se ha especificado la Identificación del Empleado"});
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbNumeroNit"), QStringLiteral("1020")), QString());
    EXPECT_EQ(f->tbRegistro()->FieldByName(QStringLiteral("TerceroId"))->AsInteger(), 77);
    EXPECT_EQ(aceptar(f), QStringList{"No se ha especificado la Fecha de Inicio del periodo de Vacaciones"});
    typeAndLeave(f, QStringLiteral("dbFechaIni"), QStringLiteral("10/07/2024"));
    EXPECT_EQ(aceptar(f), QStringList{"No se ha especificado la Fecha Final del periodo de Vacaciones"});
    typeAndLeave(f, QStringLiteral("dbFechaFin"), QStringLiteral("08/07/2024"));
    EXPECT_EQ(aceptar(f),
              QStringList{"La fecha final no puede ser menor a la fecha de inicio del periodo de Vacaciones"});
    EXPECT_TRUE(calls(QStringLiteral("TNomina.ActualizarNovedadVac")).isEmpty());
    typeAndLeave(f, QStringLiteral("dbFechaFin"), QStringLiteral("09/07/2024"));
    EXPECT_TRUE(aceptar(f).isEmpty());
    const QVariantMap saved = savedRecord(QStringLiteral("TNomina.ActualizarNovedadVac"));
    EXPECT_EQ(saved.value(QStringLiteral("DiasCal")).toInt(), 0);
    EXPECT_EQ(saved.value(QStringLiteral("IndPagoOf")).toString(), QStringLiteral("N"));
    EXPECT_EQ(lastParamNames(QStringLiteral("TNomina.ActualizarNovedadVac")), (QStringList{"Registro", "Operacion"}));

    // Emptying the employee takes its id away.
    f = openEditor(0, 0);
    typeAndLeave(f, QStringLiteral("dbNumeroNit"), QStringLiteral("1020"));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbNumeroNit"), QString()), QString());
    EXPECT_EQ(f->tbRegistro()->FieldByName(QStringLiteral("TerceroId"))->AsInteger(), 0);
    f->Close(mrCancel);
}

// The editor saves only with "MOD" on the module's library: without it an open vacation
// is only shown.
TEST_F(VacationTest, WithoutModifyRightTheEditorOnlyShows)
{
    permisos(QStringLiteral("RUN=S,CRG=S"));
    reply(QStringLiteral("TNomina.getNovedadVac"), Reply().table("result", kVacCols, {vacacion(15, "AC")}));
    CatalogEditorForm* f = openEditor(1, 15);
    ASSERT_TRUE(f);
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("VACATIONEVENTS.BPL")));
    EXPECT_FALSE(f->btAceptar()->isEnabled());
    EXPECT_FALSE(f->tsCaptura()->isEnabled());
    f->Close(mrCancel);
}

TEST_F(VacationTest, AClosedVacationIsOnlyShownAndVoidAsksOnTheCaption)
{
    reply(QStringLiteral("TNomina.getNovedadVac"), Reply().table("result", kVacCols, {vacacion(16, "CE")}));
    CatalogEditorForm* f = openEditor(1, 16);
    EXPECT_FALSE(f->btAceptar()->isEnabled());
    EXPECT_FALSE(f->control(QStringLiteral("dbFechaIni"))->isEnabled());
    f->Close(mrCancel);

    reply(QStringLiteral("TNomina.getNovedadVac"), Reply().table("result", kVacCols, {vacacion(15, "AC")}));
    f = openEditor(3, 15);
    EXPECT_EQ(f->Caption(), QStringLiteral("Anular Novedad de Vacaciones?"));
    EXPECT_FALSE(f->control(QStringLiteral("dbFechaIni"))->isEnabled());
    EXPECT_EQ(dias(f), QStringLiteral("30 día(s)"));
    EXPECT_TRUE(aceptar(f).isEmpty());
    EXPECT_EQ(calls(QStringLiteral("TNomina.ActualizarNovedadVac")).first().param(QStringLiteral("Operacion")),
              QStringLiteral("3"));
}

TEST_F(VacationTest, TheSearchSendsTheEmployeeOnlyWhenOneIsTyped)
{
    TfrmBase* f = open(QStringLiteral("TfrmVacationEventsFind"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->findChild<QObject*>(QStringLiteral("edConceptoId")), nullptr);
    fd::clickButton(f, QStringLiteral("btAceptar"));
    EXPECT_EQ(results(QStringLiteral("TfrmVacationEventsFind")), (QStringList{"FECHAINI=14/02/2024", "ESTADO=AC"}));

    reply(QStringLiteral("TContable.getTerceroXNit"),
          Reply().table("result", {"TerceroId:I", "NumeroNit:S20", "NombreTerc"}, {{77, "1020", "ANA PEREZ"}}));
    f = open(QStringLiteral("TfrmVacationEventsFind"));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edTerceroId"), QStringLiteral("1020")), QString());
    find<ImageComboBox>(f, QStringLiteral("cbEstado"))->setItemIndex(0);
    fd::clickButton(f, QStringLiteral("btAceptar"));
    EXPECT_EQ(results(QStringLiteral("TfrmVacationEventsFind")), (QStringList{"TERCEROID=77", "FECHAINI=14/02/2024"}));
}

TEST_F(VacationTest, ImportedAndPastedVacationsAreAppended)
{
    cargue(QStringLiteral("TNomina.cargarNovedadesVac"), kVacCols, {vacacion(30, "AC")}, {});
    CatalogListForm* list = openList();
    EXPECT_TRUE(run(list, QStringLiteral("acImportar")));
    const auto* r = request(QStringLiteral("TfrmVacationEventsCarg"));
    ASSERT_TRUE(r && r->form);
    EXPECT_EQ(r->library, QStringLiteral("VACATIONEVENTS.BPL"));
    EXPECT_TRUE(r->params.isEmpty());
    clipboard.setText(QStringLiteral("1020\t01/07/2024\t31/07/2024"));
    EXPECT_TRUE(run(r->form.data(), QStringLiteral("acPegar")));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 4);
    EXPECT_TRUE(list->tbDatos()->Locate(QStringLiteral("NovedadId"), 30));

    cargue(QStringLiteral("TNomina.cargarNovedadesVac"), kVacCols, {vacacion(31, "AC")}, {});
    clipboard.setText(QStringLiteral("1021\t01/08/2024\t15/08/2024"));
    EXPECT_TRUE(run(list, QStringLiteral("acPegar")));
    EXPECT_TRUE(list->tbDatos()->Locate(QStringLiteral("NovedadId"), 31));
    EXPECT_FALSE(clipboard.hasText());
}

// The import dialog's template is ours to name; a server that lacks it is said so and
// no empty sheet is left or opened.
TEST_F(VacationTest, TheImportTemplateIsAskedByItsNameAndAMissingOneIsSaidSo)
{
    auto* form = dynamic_cast<CatalogImportForm*>(open(QStringLiteral("TfrmVacationEventsCarg")));
    ASSERT_TRUE(form);
    const QString destino = GetTempDirectory() + QStringLiteral("NovedadesVac_1.xlsx");
    QFile::remove(destino);
    for (const char* reply : {R"({"result":"ok"})", R"({"files":1,"result":"ok"})"}) {
        SCOPED_TRACE(reply);
        StandInReply sinPlantilla = StandInReply::object(reply);
        if (QByteArray(reply).contains("files"))
            sinPlantilla.files[QStringLiteral("file")] = QByteArray();
        server.on(QStringLiteral("TConsole.getFormatoFile"), sinPlantilla);
        try {
            form->lbPlanoClick();
            ADD_FAILURE() << "a missing template was taken";
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("No se encontró la estructura del archivo plano"));
        }
        EXPECT_FALSE(QFileInfo::exists(destino));
        EXPECT_TRUE(desktop.opened.isEmpty());
    }
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getFormatoFile")), QStringList{"FileName=VacationEventsCarg.xlsx"});

    StandInReply plantilla = StandInReply::object(R"({"files":1,"result":"ok"})");
    plantilla.files[QStringLiteral("file")] = "PK";
    server.on(QStringLiteral("TConsole.getFormatoFile"), plantilla);
    EXPECT_EQ(form->lbPlanoClick(), destino);
    EXPECT_EQ(desktop.opened, QStringList{destino});
}

} // namespace
} // namespace vactest
