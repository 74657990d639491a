// The settlement list: the first load's empty criteria, the row styles and totals' format,
// the actions by the focused settlement's state and by right, closing and reopening on one
// button with the voucher it brings, the voucher cells, the forms of the payroll run, the
// detail opened after a new settlement, the search kept between searches and the upload
// of a supporting file.
#include "payroll/contractsettlement/tests/SettlementFixture.h"

#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"

#include <QFile>

namespace cstest {
namespace {

class ListTest : public SettlementFixture {};

TEST_F(ListTest, TheFirstLoadSendsNoCriteriaAndStylesRowsByState)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), QStringLiteral("Liquidación de Contrato"));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getLiquidacionesContrato")),
              QStringList{R"(Params={"table":[["FechaIni",9,0],["FechaFin",9,0],["ContratoId",3,0],)"
                          R"(["TerceroId",3,0],["Estado",1,2]],"data":[]})"});
    TClientDataSet* rows = list->tbDatos();
    ASSERT_EQ(rows->RecordCount(), 3);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("IndAnexo"))->AsInteger(), 1);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("NetoPagar"))->DisplayText(), QStringLiteral("2,200,000"));

    GridView* grid = list->tvDatos;
    GridColumn* nombre = grid->columnByField(QStringLiteral("NombreTerc"));
    GridColumn* td = grid->columnByField(QStringLiteral("TipoDocId"));
    struct Caso {
        int row;
        GridColumn* column;
        const char* style;
    };
    for (const Caso& c : {Caso{0, nombre, "StateSU"}, Caso{1, nombre, nullptr}, Caso{2, nombre, "StateAN"},
                          Caso{0, td, "LinkStyle"}, Caso{1, grid->columnByField(QStringLiteral("Documento")), "LinkStyle"}}) {
        CellStyle* expected = c.style ? dm->getStyle(QLatin1String(c.style)) : nullptr;
        EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, c.row), c.column), expected) << c.row << c.style;
    }
    // The voucher number is headed by its name; a settlement without one shows nothing.
    GridColumn* documento = grid->columnByField(QStringLiteral("Documento"));
    EXPECT_EQ(documento->Caption(), QStringLiteral("Documento"));
    EXPECT_EQ(grid->cellText(0, documento), QString());
    EXPECT_EQ(grid->cellText(1, documento), QStringLiteral("120"));
    // A hand only over a voucher the row has.
    EXPECT_EQ(grid->OnGetCellCursor(GridRecord(grid, 1), td), Qt::PointingHandCursor);
    EXPECT_EQ(grid->OnGetCellCursor(GridRecord(grid, 0), td), Qt::ArrowCursor);
}

TEST_F(ListTest, ActionsFollowTheStateOfTheFocusedSettlementAndTheRights)
{
    struct Caso {
        const char* permisos;
        int liquida;   // 0: an empty list
        bool nuevo, editar, anular, detalle, boton, informes, adjuntar;
        const char* caption;
    };
    const Caso casos[] = {
        {"RUN=S,MOD=S,CON=S,DES=S", 40, true, true, true, true, true, true, true, "Cerrar Liquidación"},
        {"RUN=S,MOD=S,CON=S,DES=S", 41, true, true, false, true, true, true, true, "Abrir Liquidación"},
        {"RUN=S,MOD=S,CON=S,DES=S", 42, true, true, false, true, false, true, true, "Cerrar Liquidación"},
        {"RUN=S,MOD=S,DES=S", 40, true, true, true, true, false, true, true, "Cerrar Liquidación"},
        {"RUN=S,MOD=S,CON=S", 41, true, true, false, true, false, true, true, "Abrir Liquidación"},
        {"RUN=S,CON=S,DES=S", 40, false, true, false, true, true, true, false, "Cerrar Liquidación"},
        {"RUN=S,MOD=S,CON=S,DES=S", 0, true, false, false, false, false, false, false, "Cerrar Liquidación"},
    };
    for (const Caso& c : casos) {
        clock->advanceSecs(121);   // the session forgets the rights it knew
        permisos(QLatin1String(c.permisos));
        reply(QStringLiteral("TNomina.getLiquidacionesContrato"),
              c.liquida ? liquidaciones() : Reply().table("result", kLiquidaCols, {}));
        CatalogListForm* list = openList();
        ASSERT_TRUE(list);
        if (c.liquida)
            focus(list, QStringLiteral("LiquidaId"), c.liquida);
        list->updateActions();
        const std::string at = std::string(c.permisos) + " " + std::to_string(c.liquida);
        EXPECT_EQ(enabled(list, QStringLiteral("acNuevo")), c.nuevo) << at;
        EXPECT_EQ(enabled(list, QStringLiteral("acEditar")), c.editar) << at;
        EXPECT_EQ(enabled(list, QStringLiteral("acAnular")), c.anular) << at;
        EXPECT_EQ(enabled(list, QStringLiteral("acDetalle")), c.detalle) << at;
        EXPECT_EQ(enabled(list, QStringLiteral("acContabilizar")), c.boton) << at;
        EXPECT_EQ(enabled(list, QStringLiteral("acImprimir")), c.informes) << at;
        EXPECT_EQ(enabled(list, QStringLiteral("acRegistro")), c.informes) << at;
        EXPECT_EQ(enabled(list, QStringLiteral("acAdjuntar")), c.adjuntar) << at;
        EXPECT_TRUE(enabled(list, QStringLiteral("acExcel"))) << at;
        Action* boton = action(list, QStringLiteral("acContabilizar"));
        const QString caption = QString::fromUtf8(c.caption);
        EXPECT_EQ(boton->text(), caption) << at;
        EXPECT_EQ(boton->shortcut(), QKeySequence(caption.startsWith(QLatin1String("Abrir")) ? Qt::Key_F3 : Qt::Key_F2))
            << at;
        list->Close();
    }
}

TEST_F(ListTest, ClosingAndReopeningReplaceTheRowWithTheStoredOne)
{
    CatalogListForm* list = openList();
    focus(list, QStringLiteral("LiquidaId"), 40);
    reply(QStringLiteral("TNomina.CerrarLiquidacionCont"), unaLiquidacion(liquidacion(40, "CE", 9, "NL", 130)));
    const int loads = calls(QStringLiteral("TNomina.getLiquidacionesContrato")).size();
    ASSERT_TRUE(run(list, QStringLiteral("acContabilizar")));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.CerrarLiquidacionCont")), QStringList{"LiquidaId=40"});
    TClientDataSet* rows = list->tbDatos();
    EXPECT_EQ(field(rows, "Estado"), QStringLiteral("CE"));
    EXPECT_EQ(field(rows, "Documento"), QStringLiteral("130"));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("IndAnexo"))->AsInteger(), 1);
    EXPECT_EQ(calls(QStringLiteral("TNomina.getLiquidacionesContrato")).size(), loads);
    GridView* grid = list->tvDatos;
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, 0), grid->columnByField(QStringLiteral("NombreTerc"))), nullptr);
    EXPECT_EQ(action(list, QStringLiteral("acContabilizar"))->text(), QStringLiteral("Abrir Liquidación"));

    // Its voucher opens from either cell, in the list's tab.
    dblClickCell(grid, 0, QStringLiteral("tvDatosDocumento"));
    const fd::TestShell::Request* voucher = request(QStringLiteral("TfrmAccountingVouchersDocm"));
    ASSERT_NE(voucher, nullptr);
    EXPECT_EQ(voucher->library, QStringLiteral("ACCOUNTINGVOUCHERS.BPL"));
    EXPECT_EQ(voucher->params, (QStringList{"TipoDocId=NL", "Documento=130"}));
    EXPECT_TRUE(voucher->sameForm);

    reply(QStringLiteral("TNomina.AbrirLiquidacionCont"), unaLiquidacion(liquidacion(40, "AC", 9)));
    ASSERT_TRUE(run(list, QStringLiteral("acContabilizar")));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.AbrirLiquidacionCont")), QStringList{"LiquidaId=40"});
    EXPECT_EQ(field(rows, "Estado"), QStringLiteral("AC"));
    EXPECT_EQ(action(list, QStringLiteral("acContabilizar"))->text(), QStringLiteral("Cerrar Liquidación"));
}

// A close answered without the stored row leaves the row as the last load showed it, not
// as the close before stored it.
TEST_F(ListTest, AStateChangeAnsweredWithoutTheRowPutsBackNoneOfTheCallBefore)
{
    CatalogListForm* list = openList();
    focus(list, QStringLiteral("LiquidaId"), 40);
    reply(QStringLiteral("TNomina.CerrarLiquidacionCont"), unaLiquidacion(liquidacion(40, "CE", 9, "NL", 130)));
    ASSERT_TRUE(run(list, QStringLiteral("acContabilizar")));
    ASSERT_EQ(field(list->tbDatos(), "Estado"), QStringLiteral("CE"));
    StringList none;
    list->doUpdateForm(none);
    focus(list, QStringLiteral("LiquidaId"), 40);
    ASSERT_EQ(field(list->tbDatos(), "Estado"), QStringLiteral("AC"));
    const QString documento = field(list->tbDatos(), "Documento");

    reply(QStringLiteral("TNomina.CerrarLiquidacionCont"), Reply().value("Total", 0));
    ASSERT_TRUE(run(list, QStringLiteral("acContabilizar")));
    EXPECT_EQ(calls(QStringLiteral("TNomina.CerrarLiquidacionCont")).size(), 2);
    focus(list, QStringLiteral("LiquidaId"), 40);
    EXPECT_EQ(field(list->tbDatos(), "Estado"), QStringLiteral("AC"));
    EXPECT_EQ(field(list->tbDatos(), "Documento"), documento);
}

TEST_F(ListTest, AServerErrorLeavesTheRowAsItWas)
{
    CatalogListForm* list = openList();
    focus(list, QStringLiteral("LiquidaId"), 40);
    server.on(QStringLiteral("TNomina.CerrarLiquidacionCont"), StandInReply::exception(QStringLiteral("PERIODO CERRADO")));
    const QStringList shown = shownBy(list, QStringLiteral("acContabilizar"));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(QStringLiteral("PERIODO CERRADO"))) << shown.first().toStdString();
    EXPECT_EQ(field(list->tbDatos(), "Estado"), QStringLiteral("AC"));
    EXPECT_EQ(action(list, QStringLiteral("acContabilizar"))->text(), QStringLiteral("Cerrar Liquidación"));
}

TEST_F(ListTest, DoubleClicksOpenTheVoucherTheFilesOrTheDetail)
{
    CatalogListForm* list = openList();
    GridView* grid = list->tvDatos;
    // No voucher on an open settlement: nothing opens.
    dblClickCell(grid, 0, QStringLiteral("tvDatosTipoDocId"));
    EXPECT_EQ(request(QStringLiteral("TfrmAccountingVouchersDocm")), nullptr);
    EXPECT_EQ(request(QStringLiteral("TfrmContractSettlementLiqd")), nullptr);

    reply(QStringLiteral("TConsole.getArchivosAdjuntos"), Reply().table("result", {"ArchivoId:I", "ItemId:I", "NombreArc"},
                                                                       {{9, 1, "renuncia.pdf"}}));
    dblClickCell(grid, 0, QStringLiteral("tvDatosAnexo"));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivosAdjuntos")), QStringList{"ArchivoId=9"});

    reply(QStringLiteral("TNomina.getDetalleLiquidacionCont"),
          Reply().table("result", {"ItemId:I", "NombreConc"}, {}).table("Liquidacion", kLiquidaCols, {liquidacion(42, "AN")}));
    dblClickCell(grid, 2, QStringLiteral("tvDatosNombreTerc"));
    const fd::TestShell::Request* detalle = request(QStringLiteral("TfrmContractSettlementLiqd"));
    ASSERT_NE(detalle, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(detalle->params, QStringList{"LiquidaId=42"});
    EXPECT_EQ(detalle->kind, fd::TestShell::Request::Opened);
    EXPECT_TRUE(detalle->sameForm);
}

TEST_F(ListTest, ThePaySlipAndTheBudgetRegistrationGetTheSheetOfTheRow)
{
    CatalogListForm* list = openList();
    focus(list, QStringLiteral("LiquidaId"), 41);
    ASSERT_TRUE(run(list, QStringLiteral("acImprimir")));
    ASSERT_TRUE(run(list, QStringLiteral("acRegistro")));
    const fd::TestShell::Request* slip = request(QStringLiteral("TfrmPayrollRunIDsp"));
    const fd::TestShell::Request* budget = request(QStringLiteral("TfrmPayrollRunRpre"));
    ASSERT_TRUE(slip && budget);
    EXPECT_EQ(slip->library, QStringLiteral("PAYROLLRUN.BPL"));
    EXPECT_EQ(slip->kind, fd::TestShell::Request::Created);
    EXPECT_FALSE(slip->hasFinish);
    EXPECT_EQ(slip->params, (QStringList{"PeriodoId=12", "PlanillaId=7", "ContratoId=11"}));
    EXPECT_EQ(budget->params, (QStringList{"PeriodoId=12", "PlanillaId=7"}));
}

TEST_F(ListTest, AVoidComesBackAsAChangedRowAndANewOneOpensItsDetail)
{
    CatalogListForm* list = openList();
    focus(list, QStringLiteral("LiquidaId"), 40);
    reply(QStringLiteral("TNomina.getLiquidacionYContrato"),
          registroYContrato({{40, 10, 77, "1040", QDateTime(QDate(2024, 3, 5), QTime()), QDateTime(QDate(2024, 2, 29), QTime()),
                              "R01", 3, "RENUNCIA VOLUNTARIA", "", "AC"}},
                            {contrato(10)}));
    reply(QStringLiteral("TNomina.AnularLiqContrato"), unaLiquidacion(liquidacion(40, "AN", 9)));
    onModal(QStringLiteral("TfrmContractSettlementLiqu"), [](TfrmBase& f) { fd::clickButton(&f, QStringLiteral("btAceptar")); });
    ASSERT_TRUE(run(list, QStringLiteral("acAnular")));
    EXPECT_EQ(params(QStringLiteral("TfrmContractSettlementLiqu")), (QStringList{"Operacion=3", "LiquidaId=40"}));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 3);
    EXPECT_EQ(field(list->tbDatos(), "Estado"), QStringLiteral("AN"));
    EXPECT_EQ(request(QStringLiteral("TfrmContractSettlementLiqd")), nullptr);

    // Cancelled: nothing opens.
    onModal(QStringLiteral("TfrmContractSettlementLiqu"), [](TfrmBase& f) { fd::clickButton(&f, QStringLiteral("btCerrar")); });
    ASSERT_TRUE(run(list, QStringLiteral("acNuevo")));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 3);
    EXPECT_EQ(request(QStringLiteral("TfrmContractSettlementLiqd")), nullptr);

    reply(QStringLiteral("TNomina.getLiquidacionYContrato"), registroYContrato({}, {}));
    reply(QStringLiteral("TNomina.getContratoActivoXNit"), Reply().table("result", kContratoCols, {contrato(15)}));
    reply(QStringLiteral("TNomina.getCausaRetXCodigo"),
          Reply().table("result", {"CausalId:I", "NombreRet"}, {{3, "RENUNCIA VOLUNTARIA"}}));
    reply(QStringLiteral("TNomina.LiquidarContrato"), unaLiquidacion(liquidacion(43, "AC")));
    reply(QStringLiteral("TNomina.getDetalleLiquidacionCont"),
          Reply().table("result", {"ItemId:I", "NombreConc"}, {}).table("Liquidacion", kLiquidaCols, {liquidacion(43, "AC")}));
    QString refused;
    onModal(QStringLiteral("TfrmContractSettlementLiqu"), [&](TfrmBase& f) {
        refused += typeAndLeave(&f, QStringLiteral("dbTerceroId"), QStringLiteral("1043"));
        refused += typeAndLeave(&f, QStringLiteral("dbFechaFinal"), QStringLiteral("29/02/2024"));
        refused += typeAndLeave(&f, QStringLiteral("dbCausaRet"), QStringLiteral("R01"));
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acNuevo")));
    EXPECT_EQ(refused, QString());
    EXPECT_EQ(params(QStringLiteral("TfrmContractSettlementLiqu")), (QStringList{"Operacion=0", "LiquidaId=40"}));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 4);
    EXPECT_EQ(field(list->tbDatos(), "LiquidaId"), QStringLiteral("43"));
    const fd::TestShell::Request* detalle = request(QStringLiteral("TfrmContractSettlementLiqd"));
    ASSERT_NE(detalle, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(detalle->params, QStringList{"LiquidaId=43"});
}

// A settlement made whose reply brings no row opens no detail: the row focused is
// another settlement, whose lines are not the new one's.
TEST_F(ListTest, ANewSettlementAnsweredWithoutItsRowOpensNoDetail)
{
    CatalogListForm* list = openList();
    focus(list, QStringLiteral("LiquidaId"), 40);
    reply(QStringLiteral("TNomina.getLiquidacionYContrato"), registroYContrato({}, {}));
    reply(QStringLiteral("TNomina.getContratoActivoXNit"), Reply().table("result", kContratoCols, {contrato(15)}));
    reply(QStringLiteral("TNomina.getCausaRetXCodigo"),
          Reply().table("result", {"CausalId:I", "NombreRet"}, {{3, "RENUNCIA VOLUNTARIA"}}));
    reply(QStringLiteral("TNomina.LiquidarContrato"), Reply().value("Total", 0));
    reply(QStringLiteral("TNomina.getDetalleLiquidacionCont"),
          Reply().table("result", {"ItemId:I", "NombreConc"}, {}).table("Liquidacion", kLiquidaCols, {liquidacion(40, "AC")}));
    onModal(QStringLiteral("TfrmContractSettlementLiqu"), [&](TfrmBase& f) {
        typeAndLeave(&f, QStringLiteral("dbTerceroId"), QStringLiteral("1043"));
        typeAndLeave(&f, QStringLiteral("dbFechaFinal"), QStringLiteral("29/02/2024"));
        typeAndLeave(&f, QStringLiteral("dbCausaRet"), QStringLiteral("R01"));
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acNuevo")));
    ASSERT_FALSE(calls(QStringLiteral("TNomina.LiquidarContrato")).isEmpty());
    EXPECT_EQ(list->tbDatos()->RecordCount(), 3);
    EXPECT_EQ(request(QStringLiteral("TfrmContractSettlementLiqd")), nullptr);
}

// The settlement is stored when its detail fails to open: the editor still closes with the
// error shown, instead of staying open on a settlement a second Aceptar would make again.
TEST_F(ListTest, ANewSettlementWhoseDetailCannotBeReadClosesItsEditorOnce)
{
    CatalogListForm* list = openList();
    focus(list, QStringLiteral("LiquidaId"), 40);
    reply(QStringLiteral("TNomina.getLiquidacionYContrato"), registroYContrato({}, {}));
    reply(QStringLiteral("TNomina.getContratoActivoXNit"), Reply().table("result", kContratoCols, {contrato(15)}));
    reply(QStringLiteral("TNomina.getCausaRetXCodigo"),
        Reply().table("result", {"CausalId:I", "NombreRet"}, {{3, "RENUNCIA VOLUNTARIA"}}));
    reply(QStringLiteral("TNomina.LiquidarContrato"), unaLiquidacion(liquidacion(43, "AC")));
    server.on(
        QStringLiteral("TNomina.getDetalleLiquidacionCont"), StandInReply::exception(QStringLiteral("Sin conexión")));
    bool open = true;
    onModal(QStringLiteral("TfrmContractSettlementLiqu"), [&](TfrmBase& f) {
        typeAndLeave(&f, QStringLiteral("dbTerceroId"), QStringLiteral("1043"));
        typeAndLeave(&f, QStringLiteral("dbFechaFinal"), QStringLiteral("29/02/2024"));
        typeAndLeave(&f, QStringLiteral("dbCausaRet"), QStringLiteral("R01"));
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        open = f.isVisible();
    });
    ASSERT_TRUE(run(list, QStringLiteral("acNuevo")));
    fd::processEvents();
    EXPECT_FALSE(open);
    EXPECT_EQ(calls(QStringLiteral("TNomina.LiquidarContrato")).size(), 1);
    EXPECT_EQ(field(list->tbDatos(), "LiquidaId"), QStringLiteral("43"));
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("Server Error: Sin conexión")))
        << messages.texts().join('\n').toStdString();
}

// The void is stored when the list cannot take its answer (the row comes without its
// key): the editor still closes with the error shown, instead of staying open for a
// second Aceptar to void the settlement again.
TEST_F(ListTest, AVoidTheListCannotTakeClosesItsEditorOnce)
{
    CatalogListForm* list = openList();
    focus(list, QStringLiteral("LiquidaId"), 40);
    reply(QStringLiteral("TNomina.getLiquidacionYContrato"),
        registroYContrato({{40, 10, 77, "1040", QDateTime(QDate(2024, 3, 5), QTime()),
                              QDateTime(QDate(2024, 2, 29), QTime()), "R01", 3, "RENUNCIA VOLUNTARIA", "", "AC"}},
            {contrato(10)}));
    reply(QStringLiteral("TNomina.AnularLiqContrato"), Reply().table("result", {"Estado:S2"}, {{"AN"}}));
    bool open = true;
    onModal(QStringLiteral("TfrmContractSettlementLiqu"), [&](TfrmBase& f) {
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        open = f.isVisible();
    });
    run(list, QStringLiteral("acAnular"));
    fd::processEvents();
    EXPECT_FALSE(open);
    EXPECT_EQ(calls(QStringLiteral("TNomina.AnularLiqContrato")).size(), 1);
    EXPECT_FALSE(messages.texts().isEmpty());
}

TEST_F(ListTest, TheSearchDialogIsKeptAndItsCriteriaReachTheServer)
{
    CatalogListForm* list = openList();
    reply(QStringLiteral("TContable.getTerceroXNit"),
          Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{77, "ANA PEREZ"}}));
    QString fechaIni;
    onModal(QStringLiteral("TfrmContractSettlementFind"), [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Buscar Liquidaciones"));
        // The identification is taken in capitals.
        typeAndLeave(&f, QStringLiteral("edTerceroId"), QStringLiteral("ce1020"));
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    EXPECT_EQ(calls(QStringLiteral("TContable.getTerceroXNit")).last().param(QStringLiteral("NumeroNit")),
              QStringLiteral("CE1020"));
    EXPECT_EQ(results(QStringLiteral("TfrmContractSettlementFind")),
              (QStringList{"TERCEROID=77", "FECHAINI=14/02/2024", "FECHAFIN=16/03/2024", "ESTADO=AC"}));
    const StandInRequest sent = calls(QStringLiteral("TNomina.getLiquidacionesContrato")).last();
    EXPECT_EQ(moduletest::sentField(sent, QStringLiteral("TerceroId")).toInt(), 77);
    EXPECT_EQ(moduletest::sentField(sent, QStringLiteral("Estado")).toString(), QStringLiteral("AC"));

    // The same dialog again, with what was typed; every state sends none.
    QString kept;
    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        TfrmBase* f = qobject_cast<TfrmBase*>(modal);
        if (!f)
            f = modal->findChild<TfrmBase*>();
        ASSERT_TRUE(f);
        kept = fd::find<QWidget>(f, QStringLiteral("lbTerceroId"))->property("text").toString();
        fd::find<ImageComboBox>(f, QStringLiteral("cbEstado"))->setItemIndex(0);
        fd::clickButton(f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    EXPECT_EQ(kept, QStringLiteral("ANA PEREZ"));
    EXPECT_EQ(results(QStringLiteral("TfrmContractSettlementFind")),
              (QStringList{"TERCEROID=77", "FECHAINI=14/02/2024", "FECHAFIN=16/03/2024"}));
    EXPECT_EQ(moduletest::sentField(calls(QStringLiteral("TNomina.getLiquidacionesContrato")).last(), QStringLiteral("Estado"))
                  .toString(),
              QString());
}

TEST_F(ListTest, AnAttachedFileGivesTheRowItsFolder)
{
    CatalogListForm* list = openList();
    focus(list, QStringLiteral("LiquidaId"), 42);
    const QString path = folder.filePath(QStringLiteral("paz.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4");
    file.close();
    messages.answerFile(path);
    StandInReply r = StandInReply::object(unaLiquidacion(liquidacion(42, "AN", 31)));
    r.askUploads = QStringList{"Archivo"};
    server.on(QStringLiteral("TNomina.ActualizarSoporteLiq"), r);
    ASSERT_TRUE(run(list, QStringLiteral("acAdjuntar")));
    const auto sent = calls(QStringLiteral("TNomina.ActualizarSoporteLiq"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().paramLines(), (QStringList{"LiquidaId=42", "NombreArch=paz.pdf"}));
    ASSERT_EQ(sent.first().uploads.size(), 1);
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("IndAnexo"))->AsInteger(), 1);
}

} // namespace
} // namespace cstest
