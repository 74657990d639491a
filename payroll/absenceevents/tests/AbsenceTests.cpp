// The absences: the list's actions (editing only open absences, no close or delete),
// the editor's absence types with the pension rate of unpaid leaves, the type a new
// absence starts with, the dates it accepts, and the search by absence type.
#include "payroll/common/tests/EventModuleFixture.h"

#include "framework/formfoundation/catalog/CatalogImportForm.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QPushButton>

namespace austest {
namespace {

using namespace evkit;

const QStringList kAusCols{"NovedadId:I", "TerceroId:I", "NumeroNit:S20", "NombreTerc", "TipoAusId:I", "CodigoAus:S10",
                           "NombreAus", "Naturaleza:I", "TarifaEmp:S1", "FechaIni:D", "FechaFin:D", "Descripcion",
                           "Estado:S2", "AnexosId:I"};
const QStringList kTipoCols{"TipoAusId:I", "NombreAus", "Naturaleza:I"};
const QList<QVariantList> kTipos{{3, "INCAPACIDAD GENERAL", 2}, {5, "LICENCIA NO REMUNERADA", 11}, {7, "SUSPENSION", 9}};

QVariantList ausencia(int id, const QString& estado, int tipo = 5, int naturaleza = 11)
{
    return {id, 77, "1020", "ANA PEREZ", tipo, QString::number(tipo), "TIPO", naturaleza, "S",
            QDateTime(QDate(2024, 3, 4), QTime()), QDateTime(QDate(2024, 3, 6), QTime()), "AUSENCIA", estado, 0};
}

class AbsenceTest : public EventModuleFixture {
protected:
    AbsenceTest() : EventModuleFixture(QStringLiteral("ABSENCEEVENTS.BPL"), QStringLiteral("AbsenceEvents")) {}
    void SetUp() override
    {
        EventModuleFixture::SetUp();
        reply(QStringLiteral("TNomina.getNovedadesAus"),
              Reply().table("result", kAusCols, {ausencia(9, "AC"), ausencia(10, "CE", 3, 2), ausencia(11, "AN")}));
        registro({});
        reply(QStringLiteral("TNomina.ActualizarNovedadAus"), Reply().table("result", kAusCols, {ausencia(9, "AC")}));
    }
    void registro(const QList<QVariantList>& rows)
    {
        reply(QStringLiteral("TNomina.getNovedadAusTipoNov"),
              Reply().table("result", kAusCols, rows).table("TipoAus", kTipoCols, kTipos));
    }
    static ImageComboBox* combo(CatalogEditorForm* f, const char* name)
    {
        return qobject_cast<ImageComboBox*>(f->control(QLatin1String(name)));
    }
};

TEST_F(AbsenceTest, OnlyOpenAbsencesAreEditedAndNoneClosedOrDeleted)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Novedades de Ausentismo"));
    EXPECT_EQ(list->spec().excelName, QStringLiteral("Novedades_Ausencia"));
    EXPECT_EQ(list->findChild<QObject*>(QStringLiteral("acEstado")), nullptr);
    EXPECT_EQ(list->findChild<QObject*>(QStringLiteral("acEliminarNov")), nullptr);
    EXPECT_FALSE(list->tvDatos->columnByField(QStringLiteral("Estado"))->Visible());
    const struct {
        int id;
        bool editar;
    } casos[] = {{9, true}, {10, false}, {11, false}};
    for (const auto& c : casos) {
        focus(list, c.id);
        EXPECT_EQ(enabled(list, QStringLiteral("acEditar")), c.editar) << c.id;
        EXPECT_EQ(enabled(list, QStringLiteral("acAnular")), c.editar) << c.id;
    }
    GridView* grid = list->tvDatos;
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, 1), grid->columnByField(QStringLiteral("NombreTerc"))),
              dm->getStyle(QStringLiteral("StateCE")));

    // The editor's row comes back to the focused absence, in the cell that was focused.
    focus(list, 9);
    GridColumn* tipo = grid->columnByField(QStringLiteral("NombreAus"));
    ASSERT_TRUE(grid->focusRecNo(list->tbDatos()->RecNo(), tipo));
    QVariantList editada = ausencia(9, "AC");
    editada[kAusCols.indexOf(QStringLiteral("Descripcion"))] = "INCAPACIDAD PRORROGADA";
    onModal(QStringLiteral("TfrmAbsenceEventsNovd"), [](TfrmBase& f) { fd::clickButton(&f, QStringLiteral("btAceptar")); });
    registro({ausencia(9, "AC")});
    reply(QStringLiteral("TNomina.ActualizarNovedadAus"), Reply().table("result", kAusCols, {editada}));
    EXPECT_TRUE(run(list, QStringLiteral("acEditar")));
    // The key travels as the list shows it, a text.
    EXPECT_TRUE(calls(QStringLiteral("TNomina.getNovedadAusTipoNov")).last().json.contains(R"("NovedadId":"9")"));
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("NovedadId"))->AsInteger(), 9);
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("Descripcion"))->AsString(), QStringLiteral("INCAPACIDAD PRORROGADA"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 3);
    EXPECT_EQ(grid->focusedColumn(), tipo);
    EXPECT_EQ(grid->focusedSourceRow(), list->tbDatos()->RecNo() - 1);
}

TEST_F(AbsenceTest, WithoutRightsNothingIsCreatedVoidedOrLoaded)
{
    permisos(QStringLiteral("RUN=S"));
    clipboard.setText(QStringLiteral("1020\t5"));
    CatalogListForm* list = openList();
    focus(list, 9);
    for (const char* a : {"acNuevo", "acAnular", "acAdjuntar", "acImportar", "acPegar"})
        EXPECT_FALSE(enabled(list, QLatin1String(a))) << a;
    EXPECT_TRUE(enabled(list, QStringLiteral("acEditar")));
}

// The editor saves only with "MOD" on the module's library: without it an open absence
// is only shown.
TEST_F(AbsenceTest, WithoutModifyRightTheEditorOnlyShows)
{
    permisos(QStringLiteral("RUN=S,CRG=S"));
    registro({ausencia(9, "AC")});
    CatalogEditorForm* f = openEditor(1, 9);
    ASSERT_TRUE(f);
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("ABSENCEEVENTS.BPL")));
    EXPECT_FALSE(f->btAceptar()->isEnabled());
    EXPECT_FALSE(f->tsCaptura()->isEnabled());
    f->Close(mrCancel);
}

TEST_F(AbsenceTest, ANewAbsenceTakesTheTypeOfTheFocusedOne)
{
    registro({ausencia(9, "AC", 5, 11)});
    CatalogEditorForm* f = openEditor(0, 9);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Novedad de Ausencia"));
    TClientDataSet* rec = f->tbRegistro();
    EXPECT_EQ(rec->FieldByName(QStringLiteral("TipoAusId"))->AsInteger(), 5);
    EXPECT_EQ(rec->FieldByName(QStringLiteral("TarifaEmp"))->AsString(), QStringLiteral("N"));
    EXPECT_TRUE(rec->FieldByName(QStringLiteral("NumeroNit"))->AsString().isEmpty());
    EXPECT_EQ(combo(f, "dbTipoAusId")->Items().Count(), 3);
    EXPECT_EQ(combo(f, "dbTipoAusId")->currentText(), QStringLiteral("LICENCIA NO REMUNERADA"));
    EXPECT_TRUE(shown(f, "dbTarifaEmp"));
    EXPECT_EQ(combo(f, "dbTarifaEmp")->currentText(), QStringLiteral("Tarifa Plena"));
    f->Close(mrCancel);

    registro({});
    f = openEditor(0, 0);
    EXPECT_EQ(f->tbRegistro()->FieldByName(QStringLiteral("TipoAusId"))->AsInteger(), 0);
    EXPECT_EQ(combo(f, "dbTipoAusId")->ItemIndex(), -1);
    EXPECT_FALSE(shown(f, "dbTarifaEmp"));
    f->Close(mrCancel);
}

TEST_F(AbsenceTest, ThePensionRateIsChosenForUnpaidLeavesOnly)
{
    registro({ausencia(9, "AC", 3, 2)});
    CatalogEditorForm* f = openEditor(1, 9);
    EXPECT_FALSE(shown(f, "dbTarifaEmp"));
    EXPECT_FALSE(f->control(QStringLiteral("dbNumeroNit"))->isEnabled());
    ImageComboBox* tipo = combo(f, "dbTipoAusId");
    tipo->setItemIndex(tipo->Items().indexOfValue(5));
    EXPECT_TRUE(shown(f, "dbTarifaEmp"));
    tipo->setItemIndex(tipo->Items().indexOfValue(7));
    EXPECT_FALSE(shown(f, "dbTarifaEmp"));
    f->Close(mrCancel);

    // The employer's rate chosen for an unpaid leave goes when another nature is chosen.
    registro({ausencia(9, "AC")});
    f = openEditor(1, 9);
    EXPECT_EQ(combo(f, "dbTarifaEmp")->currentText(), QStringLiteral("Solo tarifa del Empleador"));
    tipo = combo(f, "dbTipoAusId");
    tipo->setItemIndex(tipo->Items().indexOfValue(3));
    EXPECT_FALSE(shown(f, "dbTarifaEmp"));
    EXPECT_TRUE(aceptar(f).isEmpty());
    EXPECT_EQ(savedRecord(QStringLiteral("TNomina.ActualizarNovedadAus")).value(QStringLiteral("TarifaEmp")).toString(),
              QStringLiteral("N"));
}

TEST_F(AbsenceTest, TheSameDayIsAcceptedAndAnEndBeforeTheStartIsNot)
{
    registro({ausencia(9, "AC")});
    CatalogEditorForm* f = openEditor(1, 9);
    poner(f, QStringLiteral("FechaFin"), QDateTime(QDate(2024, 3, 3), QTime()));
    EXPECT_EQ(aceptar(f), QStringList{"La fecha final no puede ser menor a la fecha de inicio del periodo de ausencia"});
    EXPECT_TRUE(calls(QStringLiteral("TNomina.ActualizarNovedadAus")).isEmpty());
    poner(f, QStringLiteral("FechaFin"), QDateTime(QDate(2024, 3, 4), QTime()));
    EXPECT_TRUE(aceptar(f).isEmpty());
    EXPECT_EQ(lastParamNames(QStringLiteral("TNomina.ActualizarNovedadAus")), (QStringList{"Registro", "Operacion"}));

    registro({});
    f = openEditor(0, 0);
    const char* mensajes[] = {"No se ha especificado la Identificación del Empleado"};
    EXPECT_EQ(aceptar(f), QStringList{QString::fromUtf8(mensajes[0])});
    poner(f, QStringLiteral("NumeroNit"), "1020");
    EXPECT_EQ(aceptar(f), QStringList{"No se ha especificado el Tipo de Ausencia"});
    poner(f, QStringLiteral("TipoAusId"), 3);
    EXPECT_EQ(aceptar(f), QStringList{"No se ha especificado la Fecha de Inicio de la Ausencia"});
    poner(f, QStringLiteral("FechaIni"), QDateTime(QDate(2024, 3, 4), QTime()));
    EXPECT_EQ(aceptar(f), QStringList{"No se ha especificado la Fecha Final de la Ausencia"});
    f->Close(mrCancel);
}

TEST_F(AbsenceTest, VoidAsksOnTheCaption)
{
    registro({ausencia(9, "AC")});
    CatalogEditorForm* f = openEditor(3, 9);
    EXPECT_EQ(f->Caption(), QStringLiteral("Anular Novedad de Ausencia?"));
    EXPECT_FALSE(f->control(QStringLiteral("dbFechaIni"))->isEnabled());
    EXPECT_TRUE(aceptar(f).isEmpty());
    EXPECT_EQ(calls(QStringLiteral("TNomina.ActualizarNovedadAus")).first().param(QStringLiteral("Operacion")),
              QStringLiteral("3"));
}

TEST_F(AbsenceTest, TheSearchOffersEveryTypeAndSendsOneOnlyWhenChosen)
{
    reply(QStringLiteral("TNomina.getTiposAusencia"), Reply().table("result", kTipoCols, kTipos));
    TfrmBase* f = open(QStringLiteral("TfrmAbsenceEventsFind"));
    ASSERT_TRUE(f);
    auto* tipos = find<ImageComboBox>(f, QStringLiteral("cbTipoAusId"));
    ASSERT_EQ(tipos->Items().Count(), 4);
    EXPECT_EQ(tipos->currentText(), QStringLiteral("Todos los Tipos de Ausencia"));
    fd::clickButton(f, QStringLiteral("btAceptar"));
    EXPECT_EQ(results(QStringLiteral("TfrmAbsenceEventsFind")), (QStringList{"FECHAINI=14/02/2024", "ESTADO=AC"}));

    f = open(QStringLiteral("TfrmAbsenceEventsFind"));
    tipos = find<ImageComboBox>(f, QStringLiteral("cbTipoAusId"));
    tipos->setItemIndex(2);
    fd::clickButton(f, QStringLiteral("btAceptar"));
    EXPECT_EQ(results(QStringLiteral("TfrmAbsenceEventsFind")),
              (QStringList{"FECHAINI=14/02/2024", "TIPOAUSID=5", "ESTADO=AC"}));
}

TEST_F(AbsenceTest, TheImportFormsEventsAreAppended)
{
    cargue(QStringLiteral("TNomina.cargarNovedadesAus"), kAusCols, {ausencia(30, "AC")}, {{"123", "No existe"}});
    CatalogListForm* list = openList();
    EXPECT_TRUE(run(list, QStringLiteral("acImportar")));
    const auto* r = request(QStringLiteral("TfrmAbsenceEventsCarg"));
    ASSERT_TRUE(r && r->form);
    EXPECT_EQ(r->library, QStringLiteral("ABSENCEEVENTS.BPL"));
    clipboard.setText(QStringLiteral("1020\t5\t04/03/2024"));
    messages.answerDialog(mrNo);
    EXPECT_TRUE(run(r->form.data(), QStringLiteral("acPegar")));
    EXPECT_TRUE(messages.lastText().startsWith(QStringLiteral("Se cargaron 1 Novedades correctamente y ")));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 4);
    EXPECT_TRUE(list->tbDatos()->Locate(QStringLiteral("NovedadId"), 30));

    // Its template is asked by the name of this dialog.
    auto* form = dynamic_cast<CatalogImportForm*>(open(QStringLiteral("TfrmAbsenceEventsCarg")));
    ASSERT_TRUE(form);
    server.on(QStringLiteral("TConsole.getFormatoFile"), StandInReply::object(R"({"result":"ok"})"));
    EXPECT_THROW(form->lbPlanoClick(), AppError);
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getFormatoFile")), QStringList{"FileName=AbsenceEventsCarg.xlsx"});
}

} // namespace
} // namespace austest
