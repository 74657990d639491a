// The package list, its search, its state changes and rights, the package editor and
// the package's print.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/clientruntime/RegisterUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QGridLayout>
#include <QLabel>
#include <QWidget>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

const QStringList kCols{"PaqueteId:I", "FechaPaq:D",  "EntidadId:I", "CodigoFdo:S10", "NombreFdo",  "ContratoId:I",
                        "ContratoNro:S20", "Objeto", "PaqueteInt:I", "ItemId:I",      "PeriodoId:I", "NombreUsr",
                        "Descripcion:M", "Estado:S2", "EstadoRips:S2"};

QVariantList fila(int id, const char* estado, const char* rips)
{
    return {id, naive::dateTime(2024, 3, 1), 3, "EPS001", "SALUD TOTAL", 7, "C-7", "URGENCIAS", 1, 4, 202403, "ANA",
            "", estado, rips};
}

QByteArray lista(const QList<QVariantList>& rows, const QStringList& cols = kCols)
{
    return Reply().table("result", cols, rows);
}

class PackagesTest : public moduletest::ModuleFixture {
protected:
    PackagesTest() : ModuleFixture(QStringLiteral("INVOICEPACKAGES.BPL")) {}
    void SetUp() override
    {
        ModuleFixture::SetUp();
        picklists::install();
        sessionUser(5);
        reply("THospital.getPaquetesAuditor", lista({fila(12, "AC", "AC"), fila(13, "CE", "AC"), fila(14, "CE", "CE"),
                                                      fila(15, "AN", "AC")}));
        reply("THospital.getPaqueteFact", lista({fila(12, "AC", "AC")}));
        permisos(QStringLiteral("RUN=S,MOD=S,CON=S,RPS=S,DSG=S"));
    }
    void TearDown() override
    {
        picklists::reset();
        ModuleFixture::TearDown();
    }
    CatalogListForm* openList() { return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmInvoicePackagesView"))); }
    CatalogEditorForm* openEditor(int op, const QString& id)
    {
        return dynamic_cast<CatalogEditorForm*>(open(QStringLiteral("TfrmInvoicePackagesEdit"),
                                                     {QStringLiteral("Operacion=%1").arg(op), QStringLiteral("PaqueteId=") + id}));
    }
    static void focus(CatalogListForm* list, int row)
    {
        focusCell(list->tvDatos, row);
        list->updateActions();
    }
    static QStringList enabled(CatalogListForm* list)
    {
        QStringList on;
        for (const char* name : {"acBuscar", "acNuevo", "acEditar", "acEliminar", "acCerrarPaq", "acAbrirPaq", "acCerradoRips",
                                 "acImprimirPaq", "acExcel"})
            if (Action* a = action(list, QLatin1String(name)); a && a->isEnabled())
                on << QLatin1String(name);
        return on;
    }
};

TEST_F(PackagesTest, TheFirstLoadSendsAnEmptyFilterAndRowsTakeTheStyleOfTheirStates)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), QStringLiteral("Paquetes de Facturas"));
    EXPECT_EQ(calls("THospital.getPaquetesAuditor").first().paramLines(),
              QStringList{R"(Params={"table":[["EntidadId",3,0],["PeriodoId",3,0],["ContratoId",3,0],["Estado",1,2]],"data":[]})"});
    GridView* grid = list->tvDatos;
    TdmBase* session = list->dmData();
    ASSERT_TRUE(grid->OnGetContentStyle);
    const char* estilos[] = {"StateSU", "StateAC", "StateCE", "StateAN"};
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, row), grid->columnByField("NombreFdo")),
                  session->getStyle(QLatin1String(estilos[row])))
            << row;
    EXPECT_EQ(grid->cellText(1, grid->columnByField("Estado")), QStringLiteral("Cerrado"));
    EXPECT_FALSE(grid->columnByField("EstadoRips")->Visible());

    // The service-record state read whatever the reply's spelling of its name.
    QStringList mayusculas = kCols;
    mayusculas.last() = QStringLiteral("ESTADORIPS:S2");
    reply("THospital.getPaquetesAuditor", lista({fila(20, "CE", "CE"), fila(21, "CE", "AC")}, mayusculas));
    StringList none;
    list->doUpdateForm(none);
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, 0), grid->columnByField("NombreFdo")), session->getStyle("StateCE"));
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, 1), grid->columnByField("NombreFdo")), session->getStyle("StateAC"));
    focus(list, 1);
    EXPECT_TRUE(action(list, "acAbrirPaq")->isEnabled());
}

TEST_F(PackagesTest, ActionsFollowTheFocusedPackagesStates)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    const struct {
        int row;
        QStringList on;
    } cases[] = {
        {0, {"acBuscar", "acNuevo", "acEditar", "acEliminar", "acCerrarPaq", "acExcel"}},
        {1, {"acBuscar", "acNuevo", "acEditar", "acEliminar", "acAbrirPaq", "acCerradoRips", "acImprimirPaq", "acExcel"}},
        {2, {"acBuscar", "acNuevo", "acEditar", "acEliminar", "acImprimirPaq", "acExcel"}},
        {3, {"acBuscar", "acNuevo", "acEditar", "acEliminar", "acExcel"}},
    };
    for (const auto& c : cases) {
        focus(list, c.row);
        EXPECT_EQ(enabled(list), c.on) << c.row;
    }
    reply("THospital.getPaquetesAuditor", lista({}));
    StringList none;
    list->doUpdateForm(none);
    list->updateActions();
    EXPECT_EQ(enabled(list), (QStringList{"acBuscar", "acNuevo", "acExcel"}));
}

TEST_F(PackagesTest, ClosingAsksAndTheReturnedRowReplacesItsPackage)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focus(list, 0);
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(list, "acCerrarPaq"));
    EXPECT_EQ(messages.texts(),
              QStringList{"Al cerrar el paquete, no se permite agregar más Facturas. ¿Confirma cerrar el Paquete?"});
    EXPECT_TRUE(calls("THospital.CerrarPaqueteFact").isEmpty());

    reply("THospital.CerrarPaqueteFact", lista({fila(12, "CE", "AC")}));
    // The list moved meanwhile: the row is found by its package.
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, "acCerrarPaq"));
    EXPECT_EQ(lastParams("THospital.CerrarPaqueteFact"), QStringList{"PaqueteId=12"});
    TClientDataSet* rows = list->tbDatos();
    ASSERT_TRUE(rows->Locate("PaqueteId", 12));
    EXPECT_EQ(rows->FieldByName("Estado")->AsString(), QStringLiteral("CE"));
    EXPECT_EQ(rows->RecordCount(), 4);
    ASSERT_TRUE(rows->Locate("PaqueteId", 13));
    EXPECT_EQ(rows->FieldByName("Estado")->AsString(), QStringLiteral("CE"));

    // Reopening and the closing for the service records on a closed package.
    reply("THospital.AbrirPaqueteFact", lista({fila(13, "AC", "AC")}));
    focus(list, 1);
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, "acAbrirPaq"));
    EXPECT_EQ(lastParams("THospital.AbrirPaqueteFact"), QStringList{"PaqueteId=13"});
    ASSERT_TRUE(rows->Locate("PaqueteId", 13));
    EXPECT_EQ(rows->FieldByName("Estado")->AsString(), QStringLiteral("AC"));
}

// A state change answered without the package's row leaves the list as it was, instead of
// writing back the row of the change before (the list reloaded since).
TEST_F(PackagesTest, AStateChangeAnsweredWithoutItsRowWritesBackNoneOfTheChangeBefore)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    reply("THospital.CerrarPaqueteFact", lista({fila(12, "CE", "AC")}));
    focus(list, 0);
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, "acCerrarPaq"));
    TClientDataSet* rows = list->tbDatos();
    ASSERT_TRUE(rows->Locate("PaqueteId", 12));
    ASSERT_EQ(rows->FieldByName("Estado")->AsString(), QStringLiteral("CE"));

    // Package 12 was reopened elsewhere; closing 13 is answered without its row.
    reply("THospital.getPaquetesAuditor", lista({fila(12, "AC", "AC"), fila(13, "AC", "AC")}));
    StringList none;
    list->doUpdateForm(none);
    reply("THospital.CerrarPaqueteFact", Reply().value("Total", 0));
    ASSERT_TRUE(rows->Locate("PaqueteId", 13));
    focus(list, rows->displayRowForRecNo(rows->RecNo()));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, "acCerrarPaq"));
    EXPECT_EQ(lastParams("THospital.CerrarPaqueteFact"), QStringList{"PaqueteId=13"});
    for (int id : {12, 13}) {
        ASSERT_TRUE(rows->Locate("PaqueteId", id));
        EXPECT_EQ(rows->FieldByName("Estado")->AsString(), QStringLiteral("AC")) << id;
    }
}

TEST_F(PackagesTest, WithoutRipsRightTheRipsClosingIsOfferedAndDoesNothing)
{
    permisos(QStringLiteral("RUN=S,MOD=S,CON=S"));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focus(list, 1);
    EXPECT_TRUE(action(list, "acCerradoRips")->isEnabled());
    const int before = int(messages.entries().size());
    run(list, "acCerradoRips");
    EXPECT_EQ(int(messages.entries().size()), before);
    EXPECT_TRUE(calls("THospital.CerrarPaqueteRips").isEmpty());

}

TEST_F(PackagesTest, WithoutTheClosingRightNoStateChangeIsOffered)
{
    permisos(QStringLiteral("RUN=S,MOD=S,RPS=S"));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focus(list, 1);
    EXPECT_FALSE(action(list, "acAbrirPaq")->isEnabled());
    EXPECT_FALSE(action(list, "acCerradoRips")->isEnabled());
    EXPECT_TRUE(action(list, "acImprimirPaq")->isEnabled());
    focus(list, 0);
    EXPECT_FALSE(action(list, "acCerrarPaq")->isEnabled());
}

TEST_F(PackagesTest, SearchCriteriaBecomeTheFilterRow)
{
    ManualClock clock(naive::dateTime(2024, 3, 15, 9, 0));
    ScopedClock scoped(clock);
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    // Everything: no criterion, no filter row.
    onModal("TfrmInvoicePackagesFind", [&](TfrmBase& f) {
        EXPECT_EQ(fd::find<SpinEdit>(&f, "edPeriodoId")->Value(), 202403);
        fd::find<SpinEdit>(&f, "edPeriodoId")->setValue(0);
        fd::clickButton(&f, "btAceptar");
    });
    ASSERT_TRUE(run(list, "acBuscar"));
    ASSERT_EQ(calls("THospital.getPaquetesAuditor").size(), 2);
    EXPECT_TRUE(fd::tableRows(calls("THospital.getPaquetesAuditor").last().param("Params")).isEmpty());

    fd::whenModal([&](QWidget* modal) {
        auto* f = modal->findChild<TfrmBase*>();
        ASSERT_TRUE(f);
        fd::find<SpinEdit>(f, "edPeriodoId")->setValue(202403);
        fd::find<ImageComboBox>(f, "cbEstado")->setItemIndex(2);
        fd::clickButton(f, "btAceptar");
    });
    ASSERT_TRUE(run(list, "acBuscar"));
    const QList<QVariantMap> rows = fd::tableRows(calls("THospital.getPaquetesAuditor").last().param("Params"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value("PeriodoId").toInt(), 202403);
    EXPECT_EQ(rows[0].value("Estado").toString(), QStringLiteral("CE"));
    EXPECT_TRUE(rows[0].value("EntidadId").isNull());
    EXPECT_TRUE(rows[0].value("ContratoId").isNull());
}

TEST_F(PackagesTest, ANewPackageIsForThisMonthAndItsEntityAndContractAreChecked)
{
    ManualClock clock(naive::dateTime(2024, 3, 15, 9, 0));
    ScopedClock scoped(clock);
    reply("THospital.getPaquetesAuditor", lista({}));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    reply("THospital.getEntidadXCodigo", Reply().table("result", {"FondoId:I", "NombreFdo"}, {}));
    reply("THospital.getContratoXNumero",
          Reply().table("result", {"ContratoId:I", "Objeto", "EntidadId:I", "CodigoFdo:S10", "NombreFdo"},
                        {{7, "URGENCIAS", 3, "EPS001", "SALUD TOTAL"}}));
    reply("THospital.ActualizarPaqueteFact", lista({fila(30, "AC", "AC")}));
    onModal("TfrmInvoicePackagesEdit", [&](TfrmBase& f) {
        auto& e = dynamic_cast<CatalogEditorForm&>(f);
        EXPECT_EQ(e.tbRegistro()->FieldByName("PeriodoId")->AsInteger(), 202403);
        // Nothing given: the entity is asked first.
        try {
            e.btAceptarClick();
            ADD_FAILURE() << "saved without an entity";
        } catch (const AppError& err) {
            EXPECT_EQ(err.message(), QStringLiteral("No se ha especificado la Entidad"));
        }
        EXPECT_EQ(typeAndLeave(&f, "dbCodigoFdo", "EPS999"), QStringLiteral("El Número de Entidad especificado no es válido"));
        typeAndLeave(&f, "dbCodigoFdo", "");
        // A contract chosen with no entity brings its entity along.
        EXPECT_EQ(typeAndLeave(&f, "dbContratoNro", "C-7"), QString());
        TClientDataSet* rec = e.tbRegistro();
        EXPECT_EQ(rec->FieldByName("EntidadId")->AsInteger(), 3);
        EXPECT_EQ(rec->FieldByName("CodigoFdo")->AsString(), QStringLiteral("EPS001"));
        EXPECT_EQ(rec->FieldByName("NombreFdo")->AsString(), QStringLiteral("SALUD TOTAL"));
        EXPECT_EQ(rec->FieldByName("ContratoId")->AsInteger(), 7);
        EXPECT_EQ(rec->FieldByName("Objeto")->AsString(), QStringLiteral("URGENCIAS"));
        e.btAceptarClick();
    });
    ASSERT_TRUE(run(list, "acNuevo"));
    EXPECT_EQ(lastParams("THospital.getPaqueteFact"), QStringList{"PaqueteId=0"});
    ASSERT_EQ(calls("THospital.ActualizarPaqueteFact").size(), 1);
    EXPECT_TRUE(lastParams("THospital.ActualizarPaqueteFact").contains(QStringLiteral("Operacion=0")));
    EXPECT_EQ(savedRecord("THospital.ActualizarPaqueteFact").value("PeriodoId").toInt(), 202403);
    ASSERT_EQ(list->tbDatos()->RecordCount(), 1);
    EXPECT_EQ(list->tbDatos()->FieldByName("PaqueteId")->AsInteger(), 30);

    // An unknown contract; an entity already given is kept when a contract is chosen.
    CatalogEditorForm* editor = openEditor(0, QStringLiteral("0"));
    ASSERT_TRUE(editor);
    reply("THospital.getEntidadXCodigo", Reply().table("result", {"FondoId:I", "NombreFdo"}, {{5, "NUEVA EPS"}}));
    EXPECT_EQ(typeAndLeave(editor, "dbCodigoFdo", "EPS005"), QString());
    EXPECT_EQ(editor->tbRegistro()->FieldByName("EntidadId")->AsInteger(), 5);
    reply("THospital.getContratoXNumero",
          Reply().table("result", {"ContratoId:I", "Objeto", "EntidadId:I", "CodigoFdo:S10", "NombreFdo"}, {}));
    EXPECT_EQ(typeAndLeave(editor, "dbContratoNro", "C-9"), QStringLiteral("El contrato especificado no fue encontrado"));
    reply("THospital.getContratoXNumero",
          Reply().table("result", {"ContratoId:I", "Objeto", "EntidadId:I", "CodigoFdo:S10", "NombreFdo"},
                        {{7, "URGENCIAS", 3, "EPS001", "SALUD TOTAL"}}));
    EXPECT_EQ(typeAndLeave(editor, "dbContratoNro", "C-7"), QString());
    EXPECT_EQ(editor->tbRegistro()->FieldByName("EntidadId")->AsInteger(), 5);
    EXPECT_EQ(editor->tbRegistro()->FieldByName("NombreFdo")->AsString(), QStringLiteral("NUEVA EPS"));
    // The contract's object reads below the contract, under its box.
    QWidget* contrato = editor->control(QStringLiteral("dbContratoNro"));
    auto* objeto = qobject_cast<QLabel*>(editor->control(QStringLiteral("dbObjeto")));
    ASSERT_TRUE(contrato && objeto);
    auto* grid = qobject_cast<QGridLayout*>(contrato->parentWidget()->layout());
    ASSERT_TRUE(grid);
    int contratoRow = -1, contratoColumn = -1, objetoRow = -1, objetoColumn = -1, span = 0;
    grid->getItemPosition(grid->indexOf(contrato), &contratoRow, &contratoColumn, &span, &span);
    grid->getItemPosition(grid->indexOf(objeto), &objetoRow, &objetoColumn, &span, &span);
    EXPECT_EQ(objetoRow, contratoRow + 1);
    EXPECT_EQ(objetoColumn, contratoColumn);
    fd::processEvents();
    EXPECT_EQ(objeto->text(), QStringLiteral("URGENCIAS"));
}

TEST_F(PackagesTest, DeletingPresentsThePackageDisabledAndRemovesItsRow)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focus(list, 0);
    reply("THospital.ActualizarPaqueteFact", lista({fila(12, "AC", "AC")}));
    onModal("TfrmInvoicePackagesEdit", [&](TfrmBase& f) {
        auto& e = dynamic_cast<CatalogEditorForm&>(f);
        EXPECT_EQ(f.Caption(), QStringLiteral("Eliminar Paquete de Facturas?"));
        for (const char* name : {"dbCodigoFdo", "dbContratoNro", "dbPeriodoId", "dbDescripcion"})
            EXPECT_FALSE(e.control(QLatin1String(name))->isEnabled()) << name;
        e.btAceptarClick();
    });
    ASSERT_TRUE(run(list, "acEliminar"));
    EXPECT_EQ(lastParams("THospital.getPaqueteFact"), QStringList{"PaqueteId=12"});
    EXPECT_TRUE(lastParams("THospital.ActualizarPaqueteFact").contains(QStringLiteral("Operacion=2")));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 3);
    EXPECT_FALSE(list->tbDatos()->Locate("PaqueteId", 12));
}

// Keeps the order of the detail as the report saw it.
class CapturingUi : public report::RecordingReportUi {
public:
    void preview(report::Report& r) override
    {
        for (const auto& slot : r.dataSets())
            if (slot->userName() == QLatin1String("Detalle") && slot->dataSet())
                orden = slot->dataSet()->IndexFieldNames();
        RecordingReportUi::preview(r);
    }
    QString orden;
};

class PackagePrint : public PackagesTest {
protected:
    void SetUp() override
    {
        PackagesTest::SetUp();
        report::ReportUi::setInstance(&ui);
        reply("THospital.getFacturasPaqueteImpr",
              Reply()
                  .table("result", {"ItemPaqId:I", "FechaDoc:D", "TipoDocId:S4", "Documento:I"},
                         {{1, naive::dateTime(2024, 3, 2), "FV", 10}, {2, naive::dateTime(2024, 3, 1), "FV", 11}})
                  .table("Paquete", kCols, {fila(12, "CE", "AC")})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA"}}));
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        PackagesTest::TearDown();
    }
    CapturingUi ui;
};

TEST_F(PackagePrint, TheOrderChosenIsStoredAndOfferedAgain)
{
    TfrmBase* form = open("TfrmInvoicePackagesIPqt", {"PaqueteId=12", "Entidad=EPS001", "NombreEntidad=SALUD TOTAL"});
    ASSERT_TRUE(form) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(fd::find<QWidget>(form, "lbEntidad")->property("text").toString(), QStringLiteral("EPS001 - SALUD TOTAL"));
    EXPECT_EQ(action(form, QStringLiteral("acImprimir"))->text(), QStringLiteral("&Imprimir"));
    auto* orden = fd::find<ImageComboBox>(form, "cbOrdenarIpqt");
    orden->setItemIndex(1);
    ASSERT_TRUE(run(form, "acPreliminar"));
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(ReadFromRegister("cbOrdenarIpqt", "Item"), QStringLiteral("2"));
    EXPECT_EQ(lastParams("THospital.getFacturasPaqueteImpr"), QStringList{"PaqueteId=12"});
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries[0].design, QStringLiteral("INVOICEPACKAGESFACT"));
    EXPECT_EQ(ui.entries[0].dataSets, (QStringList{"Informe", "Detalle", "Empresa", "Params"}));
    EXPECT_EQ(ui.orden, QStringLiteral("FechaDoc;TipoDocId;Documento"));

    TfrmBase* again = open("TfrmInvoicePackagesIPqt", {"PaqueteId=12"});
    ASSERT_TRUE(again);
    EXPECT_EQ(fd::find<ImageComboBox>(again, "cbOrdenarIpqt")->ItemIndex(), 1);
}

// A package whose record the server leaves out is not printed: not as a list of invoices
// under a blank package header.
TEST_F(PackagePrint, APackageTheReplyLeavesOutIsNotPrinted)
{
    TfrmBase* form = open("TfrmInvoicePackagesIPqt", {"PaqueteId=12", "Entidad=EPS001", "NombreEntidad=SALUD TOTAL"});
    ASSERT_TRUE(form) << messages.texts().join('\n').toStdString();
    for (const bool table : {false, true}) {
        SCOPED_TRACE(table ? "empty" : "no table");
        Reply r;
        r.table("result", {"ItemPaqId:I", "FechaDoc:D", "TipoDocId:S4", "Documento:I"},
                {{1, naive::dateTime(2024, 3, 2), "FV", 10}});
        if (table)
            r.table("Paquete", kCols, {});
        reply("THospital.getFacturasPaqueteImpr", r.table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA"}}));
        messages.clear();
        run(form, "acPreliminar");
        EXPECT_EQ(messages.texts().join('\n').toStdString(), "El servidor no devolvió el paquete 12.");
        EXPECT_TRUE(ui.entries.empty());
    }
}

// "Modificar Diseño" only for users with "DSG" on the module; one case per test, as the
// rights are read once per session.
class PackagePrintDesign : public PackagePrint, public ::testing::WithParamInterface<bool> {};

TEST_P(PackagePrintDesign, FollowsTheDesignRight)
{
    const bool diseno = GetParam();
    permisos(diseno ? QStringLiteral("RUN=S,DSG=S") : QStringLiteral("RUN=S"));
    TfrmBase* form = open("TfrmInvoicePackagesIPqt", {"PaqueteId=12", "Entidad=EPS001", "NombreEntidad=SALUD TOTAL"});
    ASSERT_TRUE(form) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(action(form, "acDiseno")->isEnabled(), diseno);
    EXPECT_TRUE(action(form, "acPreliminar")->isEnabled());
    if (!diseno) {
        run(form, "acDiseno");
        EXPECT_TRUE(calls("THospital.getFacturasPaqueteImpr").isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Rights, PackagePrintDesign, ::testing::Bool());

TEST_F(PackagePrint, APackageNumberThatIsNoNumberFailsTheOpening)
{
    try {
        open("TfrmInvoicePackagesIPqt", {"PaqueteId=x"});
        ADD_FAILURE() << "opened";
    } catch (const AppError& err) {
        EXPECT_EQ(err.message(), QStringLiteral("'x' no es un valor entero válido"));
    }
    EXPECT_TRUE(calls("THospital.getFacturasPaqueteImpr").isEmpty());
}

} // namespace
