// The chart as listed and picked: the load, what the columns show, the shared pick-list
// instance, the editor protocol, blocking and the checkbook entries.
#include "accounting/chartofaccounts/tests/ChartFixture.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/StateToggleAction.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/report/Report.h"

#include <QMenu>

namespace coatest {
namespace {

class ChartListTest : public ChartFixture {};

TEST_F(ChartListTest, OpeningLoadsTheWholeChartSortedAndNamed)
{
    CatalogListForm* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Caption(), QStringLiteral("Plan de Cuentas"));
    const auto sent = calls(QStringLiteral("TContable.getPlanCuentas"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent.first().paramNames().isEmpty());
    EXPECT_EQ(codes(list), (QStringList{"1105", "110505.01", "110505.02", "111005.01"}));
    EXPECT_EQ(list->tvDatos->columnByField(QStringLiteral("TipoCtaId"))->Caption(), QStringLiteral("Tipo de Cuenta"));
    EXPECT_EQ(cell(list, "111005.01", "TipoCtaId"), QStringLiteral("BANCOS"));
    EXPECT_EQ(cell(list, "1105", "TipoCtaId"), QString());
    EXPECT_EQ(cell(list, "110505.01", "Naturaleza"), QStringLiteral("Débito"));
    EXPECT_EQ(cell(list, "110505.01", "Terceros"), QStringLiteral("Si"));
    EXPECT_EQ(cell(list, "110505.01", "Proyecto"), QString());
    // A blocked account is painted "StateSU", an active one is not.
    GridView* tv = list->tvDatos;
    CellStyle* su = dm->getStyle(QStringLiteral("StateSU"));
    ASSERT_NE(su, nullptr);
    list->tbDatos()->Locate(QStringLiteral("CuentaId"), QStringLiteral("110505.02"));
    tv->focusRecNo(list->tbDatos()->RecNo());
    EXPECT_EQ(tv->OnGetContentStyle(GridRecord(tv, tv->focusedSourceRow()), tv->columnByField("NombreCuenta")), su);
    list->tbDatos()->Locate(QStringLiteral("CuentaId"), QStringLiteral("110505.01"));
    tv->focusRecNo(list->tbDatos()->RecNo());
    EXPECT_EQ(tv->OnGetContentStyle(GridRecord(tv, tv->focusedSourceRow()), tv->columnByField("NombreCuenta")), nullptr);
}

TEST_F(ChartListTest, TheNiifColumnIsNamedFromTheBooksTheCompanyKeeps)
{
    const struct {
        const char* sistema;
        const char* caption;
        const char* code4;
        const char* code1;
    } cases[] = {{"", "NIIF", "Solo NIIF", "PCGA = NIIF"}, {"N", "Fiscal ", "Solo FISCAL", "NIIF = FISCAL"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sistema);
        session(QString::fromLatin1(c.sistema));
        CatalogListForm* list = openList();
        EXPECT_EQ(list->tvDatos->columnByField(QStringLiteral("TipoMovNIF"))->Caption(), QString::fromLatin1(c.caption));
        EXPECT_EQ(cell(list, "110505.02", "TipoMovNIF"), QString::fromUtf8(c.code4));
        EXPECT_EQ(cell(list, "110505.01", "TipoMovNIF"), QString::fromUtf8(c.code1));
        // A group account shows no behaviour.
        EXPECT_EQ(cell(list, "1105", "TipoMovNIF"), QString());
        catalog->close(list);
    }
}

TEST_F(ChartListTest, ThePickListIsOneInstanceForTheSessionAndReturnsTheFocusedAccount)
{
    QStringList first, second;
    int secondFinishes = 0;
    StringList lines{QStringLiteral("RETURN=SI")};
    TfrmBase* a = opener->CreateNewForm(QString::fromLatin1(kLibrary), QStringLiteral("TfrmChartOfAccountsView"), &lines,
                                        [&](QObject*, StringList& r) { first = QStringList{r.text()}; });
    TfrmBase* b = opener->CreateNewForm(QString::fromLatin1(kLibrary), QStringLiteral("TfrmChartOfAccountsView"), &lines,
                                        [&](QObject*, StringList& r) {
                                            ++secondFinishes;
                                            second = r.toStringList();
                                        });
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(calls(QStringLiteral("TContable.getPlanCuentas")).size(), 1);
    auto* list = dynamic_cast<CatalogListForm*>(b);
    ASSERT_NE(list, nullptr);
    for (const char* field : {"Terceros", "Proyecto", "TipoMovNIF"})
        EXPECT_FALSE(list->tvDatos->columnByField(QLatin1String(field))->Visible()) << field;
    EXPECT_TRUE(list->tvDatos->columnByField(QStringLiteral("ConcDIANId"))->Visible());

    // Esc closes without a result and runs no callback.
    fd::whenModal([list](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        fd::pressKey(fd::find<GridView>(modal, QStringLiteral("tvDatos")), Qt::Key_Escape);
        if (list->isShownModally())
            list->Close(mrAbort);
    });
    EXPECT_EQ(b->showModal(), int(mrCancel));
    EXPECT_EQ(secondFinishes, 0);

    // Tab selects the focused account for the caller that asked last.
    fd::whenModal([this, list](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        focus(list, QStringLiteral("110505.01"));
        fd::pressKey(list->tvDatos, Qt::Key_Tab);
        if (list->isShownModally())
            list->Close(mrAbort);
    });
    EXPECT_EQ(b->showModal(), int(mrOk));
    EXPECT_EQ(secondFinishes, 1);
    EXPECT_EQ(second, QStringList{QStringLiteral("result=110505.01")});
    EXPECT_TRUE(first.isEmpty());

    // The menu builds a list of its own.
    CatalogListForm* menu = openList();
    EXPECT_NE(menu, list);
    EXPECT_EQ(calls(QStringLiteral("TContable.getPlanCuentas")).size(), 2);
    EXPECT_FALSE(menu->acAceptar->isVisible());
}

TEST_F(ChartListTest, AnEmptyChartOffersOnlyNewWithNoCodeProposed)
{
    reply(QStringLiteral("TContable.getPlanCuentas"), planReply({}));
    reply(QStringLiteral("TContable.getCuentaContableTipoImpt"), registroReply({}));
    CatalogListForm* list = openList();
    for (const char* action : {"acEditar", "acEliminar", "acBloqueo", "acChequeras", "acChequera", "acDiseno"})
        EXPECT_FALSE(enabled(list, QLatin1String(action))) << action;
    QString codigo = QStringLiteral("<not opened>");
    onModal(QStringLiteral("TfrmChartOfAccountsEdit"), [&](TfrmBase& f) {
        codigo = find<TClientDataSet>(&f, QStringLiteral("tbCuenta"))->FieldByName(QStringLiteral("CuentaId"))->AsString();
        f.Close(mrCancel);
    });
    ASSERT_TRUE(catalog->run(*list, QStringLiteral("acNuevo")));
    EXPECT_EQ(params(QStringLiteral("TfrmChartOfAccountsEdit")), (QStringList{"Operacion=0", "CuentaId="}));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getCuentaContableTipoImpt")), QStringList{"CuentaId="});
    EXPECT_EQ(codigo, QString());
}

TEST_F(ChartListTest, TheEditorsRowIsAppliedByItsOperation)
{
    CatalogListForm* list = openList();
    const auto accept = [this] {
        onModal(QStringLiteral("TfrmChartOfAccountsEdit"), [this](TfrmBase& f) {
            auto& ed = dynamic_cast<CatalogEditorForm&>(f);
            if (ed.FOperacion() == rcAdd)
                catalog->type(ed, QStringLiteral("dbNombreCuenta"), QStringLiteral("CAJA AUXILIAR"));
            EXPECT_EQ(catalog->accept(ed), QString());
        });
    };
    const auto stored = [this](const QVariantList& row) {
        reply(QStringLiteral("TContable.ActualizarCuenta"), Reply().table("result", kCuentaCols, {row}));
    };
    // A new account proposed from the focused one, stored and listed in its place.
    focus(list, QStringLiteral("110505.01"));
    stored(cuenta("110505.03", "CAJA AUXILIAR"));
    accept();
    ASSERT_TRUE(catalog->run(*list, QStringLiteral("acNuevo")));
    EXPECT_EQ(params(QStringLiteral("TfrmChartOfAccountsEdit")), (QStringList{"Operacion=0", "CuentaId=110505.01"}));
    EXPECT_EQ(codes(list), (QStringList{"1105", "110505.01", "110505.02", "110505.03", "111005.01"}));
    // Modified: the row of that code takes the stored values.
    focus(list, QStringLiteral("111005.01"));
    reply(QStringLiteral("TContable.getCuentaContableTipoImpt"),
          registroReply({{"CuentaId", "111005.01"}, {"NombreCuenta", "BANCO DE BOGOTA"}, {"Naturaleza", "D"},
                         {"TipoCtaId", 2}, {"NivelCuenta", "D"}}));
    stored(cuenta("111005.01", "BANCO DE OCCIDENTE", 2));
    accept();
    ASSERT_TRUE(catalog->run(*list, QStringLiteral("acEditar")));
    EXPECT_EQ(params(QStringLiteral("TfrmChartOfAccountsEdit")), (QStringList{"Operacion=1", "CuentaId=111005.01"}));
    EXPECT_EQ(savedRecord(QStringLiteral("TContable.ActualizarCuenta")).value("CuentaId").toString(), QStringLiteral("111005.01"));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.ActualizarCuenta")).last(), QStringLiteral("Operacion=1"));
    EXPECT_EQ(cell(list, "111005.01", "NombreCuenta"), QStringLiteral("BANCO DE OCCIDENTE"));
    // Deleted: the row goes.
    focus(list, QStringLiteral("110505.03"));
    stored(cuenta("110505.03", "CAJA AUXILIAR"));
    accept();
    ASSERT_TRUE(catalog->run(*list, QStringLiteral("acEliminar")));
    EXPECT_EQ(codes(list), (QStringList{"1105", "110505.01", "110505.02", "111005.01"}));
    // Cancelled: nothing changes.
    onModal(QStringLiteral("TfrmChartOfAccountsEdit"), [](TfrmBase& f) { f.Close(mrCancel); });
    ASSERT_TRUE(catalog->run(*list, QStringLiteral("acEditar")));
    EXPECT_EQ(codes(list).size(), 4);
    EXPECT_EQ(calls(QStringLiteral("TContable.ActualizarCuenta")).size(), 3);
}

TEST_F(ChartListTest, BlockingADetailAccountStoresItsRecordAndTurnsTheButton)
{
    const QStringList registroCols{"CuentaId:S20", "NombreCuenta:S120", "Estado:S2", "TipoCtaId:I"};
    reply(QStringLiteral("TContable.getCuentaContable"),
          Reply().table("result", registroCols, {{"110505.01", "CAJA GENERAL", "AC", 1}}));
    reply(QStringLiteral("TContable.ActualizarCuenta"),
          Reply().table("result", kCuentaCols, {cuenta("110505.01", "CAJA GENERAL", 1, "D", "SU")}));
    CatalogListForm* list = openList();
    auto* toggle = fd::find<StateToggleAction>(list, QStringLiteral("acBloqueo"));
    focus(list, QStringLiteral("110505.01"));
    toggle->update();
    EXPECT_EQ(toggle->text(), QStringLiteral("Bloquear"));
    EXPECT_EQ(toggle->current()->property("imageName").toString(), QStringLiteral("Lock"));
    ASSERT_TRUE(catalog->run(*list, QStringLiteral("acBloqueo")));

    EXPECT_EQ(lastParams(QStringLiteral("TContable.getCuentaContable")), QStringList{"CuentaId=110505.01"});
    const auto saved = calls(QStringLiteral("TContable.ActualizarCuenta"));
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.first().paramNames(), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(saved.first().param(QStringLiteral("Operacion")), QStringLiteral("1"));
    const auto registro = fd::tableRows(saved.first().param(QStringLiteral("Registro")));
    ASSERT_EQ(registro.size(), 1);
    EXPECT_EQ(registro.first().value(QStringLiteral("Estado")).toString(), QStringLiteral("SU"));
    EXPECT_EQ(registro.first().value(QStringLiteral("CuentaId")).toString(), QStringLiteral("110505.01"));
    // The row as stored; the button now unblocks.
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("SU"));
    toggle->update();
    EXPECT_EQ(toggle->text(), QStringLiteral("DesBloquear"));
    EXPECT_EQ(toggle->current()->property("imageName").toString(), QStringLiteral("unLock"));

    // A group account is never blocked from here.
    focus(list, QStringLiteral("1105"));
    EXPECT_FALSE(enabled(list, QStringLiteral("acBloqueo")));
}

TEST_F(ChartListTest, ABankAccountOpensItsCheckbooksAndItsChequeDesign)
{
    CatalogListForm* list = openList();
    focus(list, QStringLiteral("110505.01"));
    EXPECT_FALSE(enabled(list, QStringLiteral("acChequeras")));
    focus(list, QStringLiteral("111005.01"));
    EXPECT_TRUE(enabled(list, QStringLiteral("acChequeras")));
    ASSERT_TRUE(catalog->run(*list, QStringLiteral("acChequera")));
    const auto* opened = request(QStringLiteral("TfrmChartOfAccountsCheq"));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->kind, fd::TestShell::Request::Opened);
    EXPECT_TRUE(opened->sameForm);
    EXPECT_EQ(opened->library, QString::fromLatin1(kLibrary));
    EXPECT_EQ(opened->params, QStringList{"CuentaId=111005.01"});

    // The cheque design: the empty print data of a treasury document, a sample cheque.
    reply(QStringLiteral("TContable.getDocumentoTesImpr"),
          Reply()
              .table("result", {"FechaDoc:D", "NombreTerc"}, {})
              .table("Pagos", {"ValorPagMon:C"}, {})
              .table("Empresa", {"NombreEmp"}, {{"CLINICA NORTE"}}));
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    const bool ran = catalog->run(*list, QStringLiteral("acDiseno"));
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getDocumentoTesImpr")), (QStringList{"TipoDocId=.", "Documento=0"}));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.front().kind, report::RecordingReportUi::Kind::Design);
    auto* tbTrabajo = fd::find<TClientDataSet>(list, QStringLiteral("tbTrabajo"));
    EXPECT_EQ(tbTrabajo->FieldByName(QStringLiteral("NombreTerc"))->AsString(), QStringLiteral("NOMBRE BENEFICIARIO"));
    auto* tbDetalle = fd::find<TClientDataSet>(list, QStringLiteral("tbDetalle"));
    EXPECT_EQ(tbDetalle->FieldByName(QStringLiteral("ValorPagMon"))->AsCurrency(), Currency::fromInt(100000));
    // Without a design of the account's code, the default one; the loader is the list's, reused.
    auto* loader = list->findChild<TdmPrint*>();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->frInforme->pagesCount(), 0);
    report::ReportUi::setInstance(&ui);
    catalog->run(*list, QStringLiteral("acDiseno"));
    report::ReportUi::setInstance(nullptr);
    EXPECT_EQ(ui.entries.size(), 2u);
    EXPECT_EQ(list->findChildren<TdmPrint*>().size(), 1);

    // A reply without the payments or the company designs on this run's sample alone:
    // the sample cheque and payment of the design before are not left under it.
    reply(QStringLiteral("TContable.getDocumentoTesImpr"),
          Reply().table("result", {"FechaDoc:D", "NombreTerc"}, {}));
    report::ReportUi::setInstance(&ui);
    catalog->run(*list, QStringLiteral("acDiseno"));
    report::ReportUi::setInstance(nullptr);
    EXPECT_EQ(tbTrabajo->RecordCount(), 1);
    EXPECT_EQ(tbDetalle->RecordCount(), 1);
    auto* tbEmpresa = fd::find<TClientDataSet>(list, QStringLiteral("tbEmpresa"));
    EXPECT_TRUE(!tbEmpresa->Active() || tbEmpresa->IsEmpty());
}

TEST_F(ChartListTest, RightsWithheldLeaveTheirActionsDisabledOrDoingNothing)
{
    permisos(QStringLiteral("CON=S"));
    CatalogListForm* list = openList();
    focus(list, QStringLiteral("111005.01"));
    clipboard.setText(QStringLiteral("5001"));
    for (const char* action : {"acEliminar", "acBloqueo", "acPegar"})
        EXPECT_FALSE(enabled(list, QLatin1String(action))) << action;
    // "Nuevo", "Importar Cuentas" and "Diseño de Cheque" stay enabled and do nothing.
    for (const char* action : {"acNuevo", "acImportar", "acDiseno"}) {
        EXPECT_TRUE(enabled(list, QLatin1String(action))) << action;
        catalog->run(*list, QLatin1String(action));
    }
    EXPECT_EQ(request(QStringLiteral("TfrmChartOfAccountsEdit")), nullptr);
    EXPECT_EQ(request(QStringLiteral("TfrmChartOfAccountsCarg")), nullptr);
    EXPECT_TRUE(calls(QStringLiteral("TContable.getDocumentoTesImpr")).isEmpty());
    EXPECT_TRUE(calls(QStringLiteral("TContable.getCuentaContableTipoImpt")).isEmpty());
    // The editor still opens: it is read-only there.
    EXPECT_TRUE(enabled(list, QStringLiteral("acEditar")));
    // Without "RUN" the checkbooks are refused with the framework's text.
    ASSERT_TRUE(catalog->run(*list, QStringLiteral("acChequera")));
    EXPECT_EQ(request(QStringLiteral("TfrmChartOfAccountsCheq")), nullptr);
    EXPECT_EQ(messages.lastText(), TfrmBase::refusedRunMessage());
}

} // namespace
} // namespace coatest
