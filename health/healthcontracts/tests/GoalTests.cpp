// The goals of a contract: the list and its header, goals added in a row without closing
// the editor, a changed goal keeping its programme and service, the checks of the
// programme and the service, the goals pasted from the clipboard and the rights.
#include "health/healthcontracts/tests/ContractsFixture.h"
#include "platform/widgets/ToolBar.h"

#include <QFile>
#include <QLabel>

namespace contracts {
namespace {

const QStringList kMetaCols{"ContratoId:I", "EntidadId:I", "ProgPyPId:I", "CodigoPyP:S10", "NombrePyP",
                            "ProductoId:I", "CodigoProd:S20", "NombreProd", "CantSerMes:I", "CantSerTot:I"};

QVariantList meta(int programa, const QString& codigo, int producto, const QString& servicio, int mes)
{
    return {7, 3, programa, codigo, "PROGRAMA " + codigo, producto, servicio, "SERVICIO " + servicio, mes, mes * 12};
}

class GoalTest : public ContractsFixture {
protected:
    void SetUp() override
    {
        ContractsFixture::SetUp();
        reply("THospital.getContratosSerProPyP",
              Reply()
                  .table("result", kMetaCols, {meta(1, "P01", 10, "890201", 4)})
                  .table("Contrato", {"ContratoId:I", "ContratoNro:S20", "EntidadId:I", "NombreFdo", "Objeto:M"},
                         {{7, "C-2024-7", 3, "SALUD TOTAL", "PROMOCION Y PREVENCION"}}));
        reply("THospital.getProductoXContrato", Reply().table("result", kMetaCols, {meta(1, "P01", 10, "890201", 4)}));
        reply("THospital.getProgPyPXCodigo",
              Reply().table("result", {"ProgPyPId:I", "NombrePyP"}, {{2, "CRECIMIENTO Y DESARROLLO"}}));
        reply("THospital.getProductoXCodigoPyP",
              Reply().table("result", {"ProductoId:I", "NombreProd", "Estado:S2"}, {{20, "CONTROL DE CRECIMIENTO", "AC"}}));
    }
    CatalogListForm* abrir()
    {
        return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmHealthContractsServ"), {QStringLiteral("ContratoId=7")}));
    }
    QString aceptar(TfrmBase& f)
    {
        const int before = shownCount();
        fd::clickButton(&f, "btAceptar");
        return shownSince(before).value(0);
    }
};

TEST_F(GoalTest, TheListShowsTheContractAndItsGoals)
{
    CatalogListForm* list = abrir();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Servicios x Programa x Contrato"));
    EXPECT_EQ(lastParams("THospital.getContratosSerProPyP"), QStringList{"ContratoId=7"});
    EXPECT_EQ(list->headerValue(0)->text(), QStringLiteral("C-2024-7"));
    EXPECT_EQ(list->headerValue(1)->text(), QStringLiteral("SALUD TOTAL"));
    EXPECT_EQ(list->headerValue(2)->text(), QStringLiteral("PROMOCION Y PREVENCION"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 1);
    EXPECT_FALSE(list->tvDatos->columnByName("tvDatosProgPyPId")->Visible());

    onModal("TfrmHealthContractsSvrE", [](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Metas por Servicio PyP"));
        // Changing a goal: its programme and service stay.
        EXPECT_FALSE(fd::find<QWidget>(&f, "dbCodigoProg")->isEnabled());
        EXPECT_FALSE(fd::find<QWidget>(&f, "dbCodigoProc")->isEnabled());
        EXPECT_TRUE(fd::find<QWidget>(&f, "dbMeta")->isEnabled());
        f.Close(mrCancel);
    });
    focusCell(list->tvDatos, 0);
    ASSERT_TRUE(run(list, "acEditar"));
    EXPECT_EQ(params("TfrmHealthContractsSvrE"),
              (QStringList{"Operacion=1", "ContratoId=7", "EntidadId=3", "ProgPyPId=1", "ProductoId=10"}));
    EXPECT_EQ(request("TfrmHealthContractsSvrE")->library, QStringLiteral("HEALTHCONTRACTS.BPL"));
    EXPECT_EQ(lastParams("THospital.getProductoXContrato"), (QStringList{"ContratoId=7", "ProgPyPId=1", "ProductoId=10"}));
}

TEST_F(GoalTest, TheGoalsSitOnTheirPageAndTheControlOfAGoalOpensFromTheList)
{
    CatalogListForm* list = abrir();
    ASSERT_TRUE(list);
    auto* sheet = find<TabSheet>(list, "tsDatos");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->Caption(), QStringLiteral(" Servicios por Programas "));
    EXPECT_TRUE(sheet->isAncestorOf(list->tvDatos));

    // No bar holds the control; it takes the focused goal's keys.
    Action* control = action(list, "acControlPyP");
    ASSERT_TRUE(control);
    EXPECT_EQ(control->text(), QStringLiteral("Control PyP"));
    EXPECT_TRUE(list->tbMenu->actions().indexOf(control) < 0);
    focusCell(list->tvDatos, 0);
    EXPECT_TRUE(run(list, "acControlPyP"));
    const auto* req = request("TfrmHealthContractsCPyP");
    ASSERT_TRUE(req);
    EXPECT_EQ(req->library, QStringLiteral("HealthContracts.BPL"));
    EXPECT_EQ(req->params, (QStringList{"ContratoId=7", "ProgPyPId=1", "ProductoId=10"}));
    EXPECT_FALSE(req->hasFinish);
    // No module has that form: the list stays as it was.
    EXPECT_EQ(list->tbDatos()->RecordCount(), 1);
}

TEST_F(GoalTest, GoalsAreAddedInARowUntilCancelled)
{
    server.queue(QStringLiteral("THospital.ActualizarMeta"), Reply().table("result", kMetaCols, {meta(2, "P02", 20, "890301", 1)}));
    server.queue(QStringLiteral("THospital.ActualizarMeta"), Reply().table("result", kMetaCols, {meta(2, "P02", 21, "890302", 2)}));
    server.queue(QStringLiteral("THospital.ActualizarMeta"), Reply().table("result", kMetaCols, {meta(2, "P02", 22, "890303", 3)}));
    CatalogListForm* list = abrir();
    ASSERT_TRUE(list);
    QList<int> shown;
    onModal("TfrmHealthContractsSvrE", [&](TfrmBase& f) {
        auto& ed = dynamic_cast<CatalogEditorForm&>(f);
        EXPECT_EQ(ed.tbRegistro()->FieldByName("ContratoId")->AsInteger(), 7);
        EXPECT_EQ(ed.tbRegistro()->FieldByName("EntidadId")->AsInteger(), 3);
        for (const char* servicio : {"890301", "890302", "890303"}) {
            EXPECT_EQ(teclear(&f, "dbCodigoProg", "P02"), QString());
            EXPECT_EQ(teclear(&f, "dbCodigoProc", QString::fromLatin1(servicio)), QString());
            EXPECT_EQ(teclear(&f, "dbMeta", "5"), QString());
            EXPECT_EQ(aceptar(f), QString());
            EXPECT_TRUE(f.isVisible());
            shown << list->tbDatos()->RecordCount();
            // A fresh goal, the programme first.
            EXPECT_TRUE(ed.tbRegistro()->FieldByName("CodigoPyP")->IsNull());
            EXPECT_EQ(ed.tbRegistro()->FieldByName("ContratoId")->AsInteger(), 7);
        }
        fd::clickButton(&f, "btCerrar");
    });
    ASSERT_TRUE(run(list, "acNuevo"));
    EXPECT_EQ(shown, (QList<int>{2, 3, 4}));
    const QList<StandInRequest> saves = calls("THospital.ActualizarMeta");
    ASSERT_EQ(saves.size(), 3);
    for (const StandInRequest& r : saves) {
        EXPECT_EQ(r.paramNames(), (QStringList{"Registro", "Operacion"}));
        EXPECT_EQ(r.param("Operacion"), QStringLiteral("0"));
        const QVariantMap sent = fd::tableRows(r.param("Registro")).value(0);
        EXPECT_EQ(sent.value("ProgPyPId").toInt(), 2);
        EXPECT_EQ(sent.value("ProductoId").toInt(), 20);
        EXPECT_EQ(sent.value("CantSerMes").toInt(), 5);
    }
    EXPECT_EQ(lastParams("THospital.getProductoXCodigoPyP"), (QStringList{"ProgPyPId=2", "CodigoProd=890303"}));
    EXPECT_EQ(catalog->column(list->tbDatos(), "CodigoProd"), (QStringList{"890201", "890301", "890302", "890303"}));
    EXPECT_EQ(params("TfrmHealthContractsSvrE").value(0), QStringLiteral("Operacion=0"));
}

// A goal stored in a row is never stored twice: a list that fails to take it has its
// error shown, and the editor moves on to a fresh goal all the same.
TEST_F(GoalTest, AGoalStoredInARowWhoseListFailsToTakeItMovesOnToTheNext)
{
    reply("THospital.ActualizarMeta", Reply().table("result", kMetaCols, {meta(2, "P02", 20, "890301", 1)}));
    CatalogListForm* list = abrir();
    ASSERT_TRUE(list);
    int finished = 0;
    onModal("TfrmHealthContractsSvrE", [&](TfrmBase& f) {
        auto& ed = dynamic_cast<CatalogEditorForm&>(f);
        f.doCloseForm = [&finished](QObject*, StringList&) {
            ++finished;
            throw ServerError(QStringLiteral("Sin conexión"));
        };
        EXPECT_EQ(teclear(&f, "dbCodigoProg", "P02"), QString());
        EXPECT_EQ(teclear(&f, "dbCodigoProc", "890301"), QString());
        EXPECT_EQ(teclear(&f, "dbMeta", "5"), QString());
        EXPECT_EQ(aceptar(f), QStringLiteral("Server Error: Sin conexión"));
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(ed.tbRegistro()->FieldByName("CodigoPyP")->IsNull()) << "the goal stored stayed to be stored again";
        f.doCloseForm = nullptr;
        f.Close(mrCancel);
    });
    ASSERT_TRUE(run(list, "acNuevo"));
    EXPECT_EQ(calls("THospital.ActualizarMeta").size(), 1);
    EXPECT_EQ(finished, 1);
}

TEST_F(GoalTest, TheProgrammeAndServiceAreCheckedAndTheMonthlyGoalIsNeeded)
{
    CatalogListForm* list = abrir();
    ASSERT_TRUE(list);
    onModal("TfrmHealthContractsSvrE", [&](TfrmBase& f) {
        auto& ed = dynamic_cast<CatalogEditorForm&>(f);
        // An unknown programme: no programme, no message; the server decides.
        reply("THospital.getProgPyPXCodigo", Reply().table("result", {"ProgPyPId:I", "NombrePyP"}, {}));
        EXPECT_EQ(teclear(&f, "dbCodigoProg", "P99"), QString());
        EXPECT_EQ(ed.tbRegistro()->FieldByName("ProgPyPId")->AsString(), QStringLiteral("0"));
        EXPECT_TRUE(ed.tbRegistro()->FieldByName("NombrePyP")->IsNull());

        reply("THospital.getProductoXCodigoPyP",
              Reply().table("result", {"ProductoId:I", "NombreProd", "Estado:S2"}, {{20, "CONTROL", "SU"}}));
        EXPECT_EQ(teclear(&f, "dbCodigoProc", "890301"),
                  QStringLiteral("El código de servicio especificado no se encuentra Disponible"));
        DataEditor::of(fd::find<QWidget>(&f, "dbCodigoProc"))->setEditValue(QVariant());
        reply("THospital.getProductoXCodigoPyP", Reply().table("result", {"ProductoId:I", "NombreProd", "Estado:S2"}, {}));
        EXPECT_EQ(teclear(&f, "dbCodigoProc", "999999"), QStringLiteral("El código de Servicio especificado no fue encontrado"));
        DataEditor::of(fd::find<QWidget>(&f, "dbCodigoProc"))->setEditValue(QVariant());

        reply("THospital.getProductoXCodigoPyP",
              Reply().table("result", {"ProductoId:I", "NombreProd", "Estado:S2"}, {{20, "CONTROL", "AC"}}));
        EXPECT_EQ(teclear(&f, "dbCodigoProc", "890301"), QString());
        EXPECT_EQ(aceptar(f), QStringLiteral("No se ha especificado valor para la Meta"));
        EXPECT_TRUE(f.isVisible());
        // A goal below nothing is no goal: refused like an empty one.
        EXPECT_EQ(teclear(&f, "dbMeta", "-5"), QString());
        EXPECT_EQ(aceptar(f), QStringLiteral("No se ha especificado valor para la Meta"));
        EXPECT_TRUE(f.isVisible());
        f.Close(mrCancel);
    });
    ASSERT_TRUE(run(list, "acNuevo"));
    EXPECT_TRUE(calls("THospital.ActualizarMeta").isEmpty());
    EXPECT_EQ(list->tbDatos()->RecordCount(), 1);
}

TEST_F(GoalTest, PastedGoalsTravelAsAnsiLinesAndJoinTheList)
{
    CatalogListForm* list = abrir();
    ASSERT_TRUE(list);
    clipboard.setText(QStringLiteral("A\tB\nC\tÑ"));
    server.on(QStringLiteral("THospital.cargarMetasContrato"), StandInReply::exception("Archivo no válido"));
    ASSERT_TRUE(run(list, "acPegarM"));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: Archivo no válido"));
    EXPECT_EQ(clipboard.text(), QStringLiteral("A\tB\nC\tÑ"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 1);

    StandInReply stored = StandInReply::object(Reply()
                                                   .table("result", kMetaCols, {meta(2, "P02", 20, "890301", 1)})
                                                   .table("Errados", {"CodigoProg:S10", "CodigoProd:S20", "msgError"}, {}));
    stored.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("THospital.cargarMetasContrato"), stored);
    const int before = shownCount();
    ASSERT_TRUE(run(list, "acPegarM"));
    const StandInRequest sent = calls("THospital.cargarMetasContrato").last();
    EXPECT_EQ(sent.paramLines(), QStringList{"ContratoId=7"});
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_EQ(sent.uploads.first().first, QStringLiteral("Archivo"));
    EXPECT_EQ(sent.uploads.first().second, QByteArray("A\tB\r\nC\t\xD1\r\n"));
    EXPECT_TRUE(shownSince(before).isEmpty());
    EXPECT_TRUE(clipboard.text().isEmpty());
    EXPECT_EQ(catalog->column(list->tbDatos(), "CodigoProd"), (QStringList{"890201", "890301"}));
    EXPECT_FALSE(action(list, "acPegarM")->isEnabled());
}

TEST_F(GoalTest, RefusedGoalsAreListedOnRequest)
{
    CatalogListForm* list = abrir();
    ASSERT_TRUE(list);
    clipboard.setText(QStringLiteral("P1\t890201"));
    StandInReply refused = StandInReply::object(
        Reply()
            .table("result", kMetaCols, {})
            .table("Errados", {"CodigoProg:S10", "CodigoProd:S20", "msgError"}, {{"P1", "890201", "Servicio repetido"}}));
    refused.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("THospital.cargarMetasContrato"), refused);
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, "acPegarM"));
    EXPECT_EQ(messages.lastText(), QStringLiteral("No se cargo ninguna Meta y se intento cargar 1 Meta(s) que presenta(n) "
                                                  "error(es) al cargue. Desea ver el detalle de las Metas que no fueron cargadas?"));
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_TRUE(desktop.opened.first().endsWith(QStringLiteral("Temp/Cargue_Metas_1.txt")));
    QFile file(desktop.opened.first());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("P1 - 890201  => Servicio repetido\r\n"));
}

TEST_F(GoalTest, WithoutTheRightGoalsAreOnlyLookedAt)
{
    permisos(QStringLiteral("RUN=S,MET=S"));
    clipboard.setText(QStringLiteral("P1\t890201"));
    CatalogListForm* list = abrir();
    ASSERT_TRUE(list);
    focusCell(list->tvDatos, 0);
    for (const char* a : {"acNuevo", "acEditar", "acEliminar", "acPegarM"})
        EXPECT_FALSE(action(list, a)->isEnabled()) << a;
    EXPECT_TRUE(action(list, "acExcel")->isEnabled());
}

} // namespace
} // namespace contracts
