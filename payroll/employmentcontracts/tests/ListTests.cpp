// The contract list: its one call and the criteria it sends, the state colours, the
// public-sector columns, the filter row, the search, the state changes by state and
// right, the editor's lines, the forms of the focused contract and the bulk paste.
#include "payroll/employmentcontracts/tests/EmploymentFixture.h"

#include "platform/rtl/MessageService.h"
#include "platform/widgets/Editors.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace emptest {
namespace {

class ListTest : public EmploymentFixture {
protected:
    QList<QVariantMap> criteria(int call) const
    {
        const QList<StandInRequest> all = calls(QStringLiteral("TNomina.getContratos"));
        return call < all.size() ? fd::tableRows(all[call].param(QStringLiteral("Params"))) : QList<QVariantMap>();
    }
    QString estadoDe(CatalogListForm* list, int id)
    {
        focus(list, id);
        return list->tbDatos()->FieldByName(QStringLiteral("Estado"))->AsString();
    }
};

TEST_F(ListTest, TheFirstLoadSendsTheEmptyCriteriaAndRowsTakeTheirStateColour)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Contratos de Trabajo"));
    ASSERT_EQ(calls(QStringLiteral("TNomina.getContratos")).size(), 1);
    EXPECT_EQ(calls(QStringLiteral("TNomina.getContratos")).first().paramLines(),
              QStringList{R"(Params={"table":[["TipoNomId",3,0],["ContratoId",3,0],["ContratoIdF",3,0],)"
                          R"(["FechaIni",9,0],["FechaFin",9,0],["FechaIniF",11,0],["FechaFinF",11,0],)"
                          R"(["TerceroId",3,0],["Estado",1,2],["CargoId",3,0],["ProyectoId",3,0],)"
                          R"(["Registros",3,0]],"data":[]})"});
    ASSERT_EQ(list->tbDatos()->RecordCount(), 4);
    focus(list, 15);
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("IndAnexo"))->AsInteger(), 1);
    focus(list, 16);
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("IndAnexo"))->AsInteger(), 0);

    GridView* grid = list->tvDatos;
    GridColumn* nombre = grid->columnByField(QStringLiteral("NombreTerc"));
    const struct {
        int row;
        const char* style;
    } estilos[] = {{0, nullptr}, {1, "StateCA"}, {2, "StateCE"}, {3, "StateAN"}};
    for (const auto& e : estilos) {
        CellStyle* expected = e.style ? dm->getStyle(QLatin1String(e.style)) : nullptr;
        if (e.style) {
            ASSERT_TRUE(expected) << e.style;
        }
        EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, e.row), nombre), expected) << e.row;
    }
    // Employment and grade belong to public-sector companies.
    EXPECT_FALSE(grid->columnByField(QStringLiteral("NombreEmp"))->Visible());
    EXPECT_FALSE(grid->columnByField(QStringLiteral("GradoEmpl"))->Visible());

    // A letter typed on the list opens the filter row.
    grid->setFocus();
    EXPECT_FALSE(grid->isFilterRowVisible());
    QTest::keyClicks(grid, QStringLiteral("a"));
    EXPECT_TRUE(grid->isFilterRowVisible());
}

TEST_F(ListTest, APublicSectorCompanySeesEmploymentAndGrade)
{
    session(QStringLiteral("S"));
    CatalogListForm* list = openList();
    EXPECT_TRUE(list->tvDatos->columnByField(QStringLiteral("NombreEmp"))->Visible());
    EXPECT_TRUE(list->tvDatos->columnByField(QStringLiteral("GradoEmpl"))->Visible());
}

TEST_F(ListTest, TheSearchReloadsWithItsCriteriaAndNothingWithoutThem)
{
    reply(QStringLiteral("TNomina.getTiposNomina"), Reply().table("result", {"TipoNomId:I", "NombreTNom"}, {}));
    CatalogListForm* list = openList();
    onModal(QStringLiteral("TfrmEmploymentContractsFind"), [](TfrmBase& f) { fd::clickButton(&f, QStringLiteral("btAceptar")); });
    EXPECT_TRUE(run(list, QStringLiteral("acBuscar")));
    ASSERT_EQ(calls(QStringLiteral("TNomina.getContratos")).size(), 2);
    const QList<QVariantMap> rows = criteria(1);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().value(QStringLiteral("Estado")).toString(), QStringLiteral("AC"));
    EXPECT_TRUE(rows.first().value(QStringLiteral("TerceroId")).isNull());

    // Every state and nothing else: no criterion, no reload.
    fd::whenModal([](QWidget* modal) {
        TfrmBase* f = qobject_cast<TfrmBase*>(modal);
        if (!f && modal)
            f = modal->findChild<TfrmBase*>();
        ASSERT_TRUE(f);
        find<ImageComboBox>(f, QStringLiteral("cbEstado"))->setItemIndex(0);
        fd::clickButton(f, QStringLiteral("btAceptar"));
    });
    run(list, QStringLiteral("acBuscar"));
    EXPECT_EQ(calls(QStringLiteral("TNomina.getContratos")).size(), 2);
}

// What each state offers, with and without the rights.
TEST_F(ListTest, StateActionsFollowTheRowStateAndTheRights)
{
    const struct {
        const char* permisos;
        int contrato;
        bool vincular, activar, finalizar;
    } casos[] = {
        {"RUN=S,MOD=S,EST=S", 16, true, false, false},   // pending
        {"RUN=S,MOD=S,EST=S", 15, false, false, true},   // active
        {"RUN=S,MOD=S,EST=S", 17, false, true, false},   // finished
        {"RUN=S,MOD=S,EST=S", 18, false, false, false},  // voided
    };
    for (const auto& c : casos) {
        permisos(QLatin1String(c.permisos));
        CatalogListForm* list = openList();
        focus(list, c.contrato);
        EXPECT_EQ(enabled(list, QStringLiteral("acVincular")), c.vincular) << c.permisos << " " << c.contrato;
        EXPECT_EQ(enabled(list, QStringLiteral("acActivar")), c.activar) << c.permisos << " " << c.contrato;
        EXPECT_EQ(enabled(list, QStringLiteral("acFinalizar")), c.finalizar) << c.permisos << " " << c.contrato;
        list->Close(mrCancel);
    }
}

TEST_F(ListTest, WithoutTheStateRightNoContractIsClosedOrReactivated)
{
    permisos(QStringLiteral("RUN=S,MOD=S"));
    CatalogListForm* list = openList();
    for (int contrato : {15, 17}) {
        focus(list, contrato);
        EXPECT_FALSE(enabled(list, QStringLiteral("acActivar"))) << contrato;
        EXPECT_FALSE(enabled(list, QStringLiteral("acFinalizar"))) << contrato;
    }
}

TEST_F(ListTest, FinishingTheHiringAsksNothingAndReplacesTheRow)
{
    reply(QStringLiteral("TNomina.VincularContrato"),
          Reply().table("result", kListaCols, {filaContrato(16, "AC")}));
    CatalogListForm* list = openList();
    focus(list, 16);
    const int before = int(messages.entries().size());
    EXPECT_TRUE(run(list, QStringLiteral("acVincular")));
    EXPECT_EQ(int(messages.entries().size()), before);
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.VincularContrato")), QStringList{"ContratoId=16"});
    EXPECT_EQ(estadoDe(list, 16), QStringLiteral("AC"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 4);
    EXPECT_FALSE(enabled(list, QStringLiteral("acVincular")));
}

// The row a change of state stores comes in the same table the hiring's did: a reply
// without it leaves the list's row as the last load showed it.
TEST_F(ListTest, AStateChangeAnsweredWithoutTheRowPutsBackNoneOfTheCallBefore)
{
    reply(QStringLiteral("TNomina.VincularContrato"), Reply().table("result", kListaCols, {filaContrato(16, "AC")}));
    CatalogListForm* list = openList();
    focus(list, 16);
    EXPECT_TRUE(run(list, QStringLiteral("acVincular")));
    ASSERT_EQ(estadoDe(list, 16), QStringLiteral("AC"));
    reply(QStringLiteral("TNomina.getContratos"),
          Reply().table("result", kListaCols, {filaContrato(15, "AC", 9), filaContrato(16, "CE"), filaContrato(17, "CE")}));
    StringList none;
    list->doUpdateForm(none);
    ASSERT_EQ(estadoDe(list, 16), QStringLiteral("CE"));

    reply(QStringLiteral("TNomina.ActualizarEstadoContrato"), Reply().value("Total", 0));
    focus(list, 16);
    messages.answerDialog(mrYes);
    EXPECT_TRUE(run(list, QStringLiteral("acActivar")));
    EXPECT_EQ(calls(QStringLiteral("TNomina.ActualizarEstadoContrato")).size(), 1);
    EXPECT_EQ(estadoDe(list, 16), QStringLiteral("CE"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 3);
}

TEST_F(ListTest, ClosingAndReactivatingAskFirstAndNoSendsNothing)
{
    const struct {
        int contrato;
        const char* accion;
        const char* pregunta;
        const char* nuevo;
    } casos[] = {{15, "acFinalizar", "Confirma CERRAR el contrato seleccionado?", "CE"},
                 {17, "acActivar", "Confirma ACTIVAR el contrato seleccionado?", "AC"}};
    for (const auto& c : casos) {
        reply(QStringLiteral("TNomina.ActualizarEstadoContrato"),
              Reply().table("result", kListaCols, {filaContrato(c.contrato, QLatin1String(c.nuevo))}));
        CatalogListForm* list = openList();
        focus(list, c.contrato);
        const QString antes = list->tbDatos()->FieldByName(QStringLiteral("Estado"))->AsString();
        const auto enviados = calls(QStringLiteral("TNomina.ActualizarEstadoContrato")).size();
        messages.answerDialog(mrNo);
        EXPECT_TRUE(run(list, QLatin1String(c.accion)));
        const auto& dialog = messages.entries().back();
        EXPECT_EQ(dialog.text, QLatin1String(c.pregunta));
        EXPECT_EQ(dialog.defaultButton, mbNo);
        EXPECT_EQ(calls(QStringLiteral("TNomina.ActualizarEstadoContrato")).size(), enviados);
        EXPECT_EQ(estadoDe(list, c.contrato), antes);

        messages.answerDialog(mrYes);
        EXPECT_TRUE(run(list, QLatin1String(c.accion)));
        EXPECT_EQ(lastParams(QStringLiteral("TNomina.ActualizarEstadoContrato")),
                  (QStringList{QStringLiteral("ContratoId=%1").arg(c.contrato), QStringLiteral("Estado=") + c.nuevo}));
        EXPECT_EQ(estadoDe(list, c.contrato), QLatin1String(c.nuevo));
        list->Close(mrCancel);
    }
}

TEST_F(ListTest, WithoutModifyRightOnlyEditingAndViewingRemain)
{
    permisos(QStringLiteral("RUN=S,EST=S"));
    clipboard.setText(QStringLiteral("1\t2"));
    CatalogListForm* list = openList();
    focus(list, 15);
    for (const char* off : {"acNuevo", "acEliminar", "acAdjuntar", "acNuevoArc", "acPegar", "acImportar"})
        EXPECT_FALSE(enabled(list, QLatin1String(off))) << off;
    EXPECT_TRUE(enabled(list, QStringLiteral("acEditar")));
}

TEST_F(ListTest, AnEmptyListOffersNoRowActionAndNewPassesKeyZero)
{
    reply(QStringLiteral("TNomina.getContratos"), Reply().table("result", kListaCols, {}));
    CatalogListForm* list = openList();
    for (const char* off : {"acEditar", "acEliminar", "acVincular", "acActivar", "acFinalizar", "acAdjuntar",
                            "acAfiliaciones", "acDocumentos", "acHistorico", "acImprimir", "acCertificado"})
        EXPECT_FALSE(enabled(list, QLatin1String(off))) << off;
    onModal(QStringLiteral("TfrmEmploymentContractsCont"), [](TfrmBase& f) { f.Close(mrCancel); });
    reply(QStringLiteral("TNomina.getTiposNominaParams"), Reply().table("result", {"TipoNomId:I", "NombreTNom"}, {}));
    reply(QStringLiteral("TNomina.getContratoCCos"), Reply().table("result", {"ContratoId:I"}, {}));
    EXPECT_TRUE(run(list, QStringLiteral("acNuevo")));
    EXPECT_EQ(params(QStringLiteral("TfrmEmploymentContractsCont")),
              (QStringList{"Operacion=0", "ContratoId=0"}));
    // The position history opens all the same, for no contract.
    EXPECT_TRUE(run(list, QStringLiteral("acCargos")));
    EXPECT_EQ(params(QStringLiteral("TfrmEmploymentContractsCrgo")), QStringList{"ContratoId=0"});
}

// The import is a right of its own: "RUN" on the chart of accounts' program, not on the
// list's, so a user who may open the list is not thereby allowed to load contracts.
TEST_F(ListTest, TheImportIsRefusedWithoutTheRunRightOfItsOwnProgram)
{
    server.on(QStringLiteral("TConsole.getPermisosPrg"),
        {{QStringLiteral("CodigoProg"), QStringLiteral("CHARTOFACCOUNTS.BPL")}},
        StandInReply::value(QStringLiteral("RUN=N")));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(shownBy(list, QStringLiteral("acImportar")), QStringList{TfrmBase::refusedRunMessage()});
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("CHARTOFACCOUNTS.BPL")));
    EXPECT_EQ(request(QStringLiteral("TfrmEmploymentContractsCarg")), nullptr);
}

TEST_F(ListTest, TheImportOpensUnderTheChartOfAccountsProgramAndALoadReloads)
{
    CatalogListForm* list = openList();
    EXPECT_TRUE(run(list, QStringLiteral("acImportar")));
    const auto* r = request(QStringLiteral("TfrmEmploymentContractsCarg"));
    ASSERT_TRUE(r && r->form);
    EXPECT_EQ(r->library, QStringLiteral("CHARTOFACCOUNTS.BPL"));
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("CHARTOFACCOUNTS.BPL")));
    EXPECT_EQ(calls(QStringLiteral("TNomina.getContratos")).size(), 1);

    StandInReply carga = StandInReply::object(Reply()
                                                  .table("result", kListaCols, {filaContrato(19, "CA")})
                                                  .table("Errados", {"ContratoId:I", "msgError"}, {}));
    carga.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("TNomina.cargarContratos"), carga);
    clipboard.setText(QStringLiteral("1020\t219"));
    EXPECT_TRUE(run(r->form.data(), QStringLiteral("acPegar")));
    EXPECT_EQ(calls(QStringLiteral("TNomina.cargarContratos")).size(), 1);
    EXPECT_EQ(calls(QStringLiteral("TNomina.getContratos")).size(), 2);
}

// The contracts are stored when the list cannot be read again: the import still closes with
// the error shown, instead of staying open on a load a second paste would store twice.
TEST_F(ListTest, ALoadStoredClosesTheImportEvenWhenTheListCannotBeReadAgain)
{
    CatalogListForm* list = openList();
    EXPECT_TRUE(run(list, QStringLiteral("acImportar")));
    const auto* r = request(QStringLiteral("TfrmEmploymentContractsCarg"));
    ASSERT_TRUE(r && r->form);
    QPointer<TfrmBase> form = r->form.data();
    StandInReply carga = StandInReply::object(Reply()
                                                  .table("result", kListaCols, {filaContrato(19, "CA")})
                                                  .table("Errados", {"ContratoId:I", "msgError"}, {}));
    carga.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("TNomina.cargarContratos"), carga);
    server.on(QStringLiteral("TNomina.getContratos"), StandInReply::exception(QStringLiteral("Sin conexión")));
    clipboard.setText(QStringLiteral("1020\t219"));
    run(form.data(), QStringLiteral("acPegar"));
    fd::processEvents();
    EXPECT_EQ(calls(QStringLiteral("TNomina.cargarContratos")).size(), 1);
    EXPECT_EQ(calls(QStringLiteral("TNomina.getContratos")).size(), 2);
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("Server Error: Sin conexión")))
        << messages.texts().join('\n').toStdString();
}

TEST_F(ListTest, TheFormsOfAContractGetItsKey)
{
    CatalogListForm* list = openList();
    focus(list, 15);
    const char* satelites[][2] = {{"acAfiliaciones", "TfrmEmploymentContractsAfil"},
                                  {"acCesantias", "TfrmEmploymentContractsRCes"},
                                  {"acDocumentos", "TfrmEmploymentContractsDocu"},
                                  {"acCargos", "TfrmEmploymentContractsCrgo"},
                                  {"acHistorico", "TfrmEmploymentContractsHist"},
                                  {"acCertificado", "TfrmEmploymentContractsCert"}};
    onModal(QStringLiteral("TfrmEmploymentContractsCert"), [](TfrmBase& f) { f.Close(mrCancel); });
    for (const auto& s : satelites) {
        focus(list, 15);
        EXPECT_TRUE(run(list, QLatin1String(s[0]))) << s[0];
        const fd::TestShell::Request* r = request(QLatin1String(s[1]));
        ASSERT_TRUE(r) << s[1];
        EXPECT_EQ(r->params, QStringList{"ContratoId=15"}) << s[1];
        // The certificate is a dialog; the others are pages stacked on the list's tab.
        const bool dialogo = QLatin1String(s[1]) == QLatin1String("TfrmEmploymentContractsCert");
        EXPECT_EQ(r->kind, dialogo ? fd::TestShell::Request::Created : fd::TestShell::Request::Opened) << s[1];
        EXPECT_EQ(r->sameForm, !dialogo) << s[1];
    }
    EXPECT_TRUE(programsAsked().contains(QLatin1String(kLibrary)));

    const QString file = list->ExportToExcel(list->tvDatos, QStringLiteral("Contratos"));
    EXPECT_TRUE(file.endsWith(QStringLiteral("Temp/Contratos_1.xlsx"))) << file.toStdString();
    EXPECT_TRUE(run(list, QStringLiteral("acExcel")));
}

TEST_F(ListTest, PastingThreeRefusedRowsShowsTheirFileAndReloads)
{
    clipboard.setText(QStringLiteral("15\tX\n16\tY\n17\tZ"));
    StandInReply carga = StandInReply::object(
        Reply()
            .table("result", {"ContratoId:I"}, {})
            .table("Errados", {"ContratoId:I", "msgError"},
                   {{15, "SIN CARGO"}, {16, "SIN SALARIO"}, {17, "FECHA ERRADA"}}));
    carga.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("TNomina.cargarContratos"), carga);
    CatalogListForm* list = openList();
    messages.answerDialog(mrYes);
    EXPECT_TRUE(run(list, QStringLiteral("acPegar")));
    ASSERT_EQ(calls(QStringLiteral("TNomina.cargarContratos")).size(), 1);
    EXPECT_EQ(calls(QStringLiteral("TNomina.cargarContratos")).first().uploads.value(0).second,
              QByteArray("15\tX\r\n16\tY\r\n17\tZ\r\n"));
    EXPECT_EQ(messages.entries().back().text,
              QStringLiteral("No se cargó ningún Contrato y se intento cargar 3 registro(s) que presenta(n) error(es) "
                             "al cargue. Desea ver el detalle de los registros que no fueron cargados?"));
    const QString log = folder.path() + QStringLiteral("/Temp/Cargue_Contratos_1.txt");
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << log.toStdString();
    EXPECT_EQ(f.readAll(), QByteArray("15 => SIN CARGO\r\n16 => SIN SALARIO\r\n17 => FECHA ERRADA\r\n"));
    ASSERT_FALSE(desktop.opened.isEmpty());
    EXPECT_TRUE(desktop.opened.last().endsWith(QStringLiteral("Cargue_Contratos_1.txt")));
    EXPECT_EQ(calls(QStringLiteral("TNomina.getContratos")).size(), 2);
}

} // namespace
} // namespace emptest
