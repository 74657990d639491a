// The period list: the first load with the values the client adds, the bar and its
// rules by state and right, liquidation, close, reopening and deletion of a period, the
// voucher and detail a double click opens, and the new-period editor.
#include "assets/common/PeriodNames.h"
#include "assets/depreciation/tests/DepreciationFixture.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/StateToggleAction.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/ToolBar.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>

namespace deptest {
namespace {

class PeriodListTest : public DepreciationFixture {
protected:
    QString valor(CatalogListForm* list, int periodo, const char* field)
    {
        if (!list->tbDatos()->Locate(QStringLiteral("PeriodoId"), periodo))
            return QStringLiteral("<sin fila>");
        return list->tbDatos()->FieldByName(QLatin1String(field))->AsString();
    }
    static int fila(CatalogListForm* list, int periodo)
    {
        if (!list->tbDatos()->Locate(QStringLiteral("PeriodoId"), periodo))
            return -1;
        return list->tbDatos()->displayRowForRecNo(list->tbDatos()->RecNo());
    }
    QStringList barra(CatalogListForm* list)
    {
        QStringList out;
        for (QAction* a : list->tbMenu->actions())
            if (!a->isSeparator() && a->isVisible())
                out << a->text();
        return out;
    }
};

TEST(PeriodNames, NameTheMonthAndYearAndShowAnyOtherTextAsItStands)
{
    const struct {
        const char* periodo;
        const char* nombre;
    } casos[] = {{"202401", "ENERO DE 2024"},     {"202403", "MARZO DE 2024"}, {"202409", "SEPTIEMBRE DE 2024"},
                 {"202412", "DICIEMBRE DE 2024"}, {"202413", "202413"},        {"202400", "202400"},
                 {"ABC", "ABC"},                  {"2024AB", "2024AB"},        {"20243", "20243"}};
    for (const auto& c : casos)
        EXPECT_EQ(AssetPeriods::periodName(QLatin1String(c.periodo)), QString::fromUtf8(c.nombre)) << c.periodo;
    EXPECT_EQ(AssetPeriods::periodName(202409), QStringLiteral("SEPTIEMBRE DE 2024"));
}

TEST_F(PeriodListTest, TheFirstLoadSendsEmptyCriteriaAndAddsNamesAndPreviousValuesExactly)
{
    CatalogListForm* list = openList();
    ASSERT_NE(list, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(list->Caption(), QStringLiteral("Depreciación de Activos Fijos"));
    const auto sent = calls(QStringLiteral("TActivoFijo.getDepreciaciones"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().param(QStringLiteral("Params")),
              QStringLiteral(R"({"table":[["CodigoAct",1,8],["Depreciable",1,1],["Periodo",3,0],["PeriodoFin",3,0],)"
                             R"(["Estado",1,4],["TipoDocId",1,4],["Documento",3,0],["DocFinal",3,0]],"data":[]})"));
    EXPECT_EQ(catalog->column(list->tbDatos(), QStringLiteral("PeriodoId")), (QStringList{"202402", "202403"}));
    EXPECT_EQ(valor(list, 202403, "NombrePerd"), QStringLiteral("MARZO DE 2024"));
    EXPECT_EQ(valor(list, 202402, "NombrePerd"), QStringLiteral("FEBRERO DE 2024"));
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("PeriodoId"), 202403));
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("ValorActIni"))->AsCurrency().raw(), 10500000);
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("ValorActIniNif"))->AsCurrency().raw(), 21000000);
    EXPECT_EQ(valor(list, 202402, "ValorActIni"), QStringLiteral("1110"));

    // Open periods and closed ones are drawn apart.
    GridColumn* nombre = list->tvDatos->columnByField(QStringLiteral("NombrePerd"));
    for (auto [periodo, estilo] : {std::pair{202403, "StateSU"}, std::pair{202402, "StateCE"}}) {
        ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("PeriodoId"), periodo));
        const GridRecord record(list->tvDatos, list->tbDatos()->displayRowForRecNo(list->tbDatos()->RecNo()));
        EXPECT_EQ(list->spec().style(*list, record, nombre), dm->getStyle(QLatin1String(estilo))) << periodo;
    }
    EXPECT_FALSE(list->tvDatos->columnByField(QStringLiteral("NumeroDoc"))->Visible());

    ASSERT_TRUE(run(list, QStringLiteral("acExcel")));
    EXPECT_TRUE(QFileInfo::exists(folder.path() + QStringLiteral("/Temp/Liquidacion_Activos_1.xlsx")))
        << s(QDir(folder.path() + QStringLiteral("/Temp")).entryList().join(','));
}

TEST_F(PeriodListTest, TheBarFollowsTheFocusedPeriodsStateAndTheRight)
{
    CatalogListForm* list = openList();
    ASSERT_NE(list, nullptr);
    // The list starts on February, a closed period.
    EXPECT_EQ(barra(list), (QStringList{"Buscar", "Nuevo", "Detalle", "Eliminar", "Liquidar", "Abrir Documento",
                                        "Herramientas"}));
    auto* toggle = qobject_cast<StateToggleAction*>(action(list, QStringLiteral("acContabilizar")));
    ASSERT_NE(toggle, nullptr);
    const struct {
        int periodo;
        const char* caption;
        Qt::Key key;
        bool abierto;
    } casos[] = {{202403, "Cerrar Documento", Qt::Key_F2, true}, {202402, "Abrir Documento", Qt::Key_F3, false}};
    for (const auto& c : casos) {
        focus(list, c.periodo);
        toggle->update();
        EXPECT_EQ(toggle->text(), QLatin1String(c.caption)) << c.periodo;
        EXPECT_EQ(toggle->shortcut(), QKeySequence(c.key)) << c.periodo;
        EXPECT_TRUE(toggle->isEnabled()) << c.periodo;
        for (const char* a : {"acEliminar", "acLiquidar"})
            EXPECT_EQ(enabled(list, QLatin1String(a)), c.abierto) << c.periodo << a;
        for (const char* a : {"acNuevo", "acDetalle", "acBuscar"})
            EXPECT_TRUE(enabled(list, QLatin1String(a))) << c.periodo << a;
    }
    EXPECT_EQ(action(list, QStringLiteral("acDetalle"))->shortcut(), QKeySequence(Qt::Key_Return));
}

TEST_F(PeriodListTest, WithoutModNoPeriodIsCreatedOrDeletedButOneIsStillLiquidatedAndClosed)
{
    permisos(QStringLiteral("RUN=S"));
    CatalogListForm* lectura = openList();
    focus(lectura, 202403);
    EXPECT_FALSE(enabled(lectura, QStringLiteral("acNuevo")));
    EXPECT_FALSE(enabled(lectura, QStringLiteral("acEliminar")));
    EXPECT_TRUE(enabled(lectura, QStringLiteral("acLiquidar")));
    EXPECT_TRUE(enabled(lectura, QStringLiteral("acContabilizar")));
}

TEST_F(PeriodListTest, LiquidarAsksFirstAndOpensTheDetailOnlyWhenTheServerLiquidatedAssets)
{
    CatalogListForm* list = openList();
    focus(list, 202403);
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(list, QStringLiteral("acLiquidar")));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Este proceso genera la liquidación de los Activos Fijos para MARZO "
                                                  "DE 2024.  Confirma generar liquidación de los Activos Fijos?"));
    EXPECT_TRUE(calls(QStringLiteral("TActivoFijo.LiquidarPeriodoAct")).isEmpty());

    reply(QStringLiteral("TActivoFijo.LiquidarPeriodoAct"), Reply().table("result", {"ActivoId:I"}, {}));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, QStringLiteral("acLiquidar")));
    EXPECT_EQ(lastParams(QStringLiteral("TActivoFijo.LiquidarPeriodoAct")), QStringList{"PeriodoId=202403"});
    EXPECT_EQ(request(QStringLiteral("TfrmDepreciationData")), nullptr);

    reply(QStringLiteral("TActivoFijo.LiquidarPeriodoAct"), Reply().table("result", {"ActivoId:I"}, {{1}, {2}}));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, QStringLiteral("acLiquidar")));
    const auto* detalle = request(QStringLiteral("TfrmDepreciationData"));
    ASSERT_NE(detalle, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(detalle->kind, fd::TestShell::Request::Opened);
    EXPECT_EQ(detalle->library, QStringLiteral("DEPRECIATION.BPL"));
    EXPECT_EQ(detalle->params, QStringList{"PeriodoLiq=202403"});
    EXPECT_TRUE(detalle->sameForm);
    EXPECT_TRUE(detalle->hasFinish);
}

TEST_F(PeriodListTest, CloseAsksAndTheReturnedPeriodTurnsTheButtonToOpenWhichAsksNothing)
{
    CatalogListForm* list = openList();
    focus(list, 202403);
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(list, QStringLiteral("acContabilizar")));
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("Este proceso genera el comprobante contable de la liquidación de depreciación de los Activos "
                             "Fijos para MARZO DE 2024.  Confirma generar comprobante de depreciación de los Activos Fijos?"));
    EXPECT_TRUE(calls(QStringLiteral("TActivoFijo.CerrarPeriodoLiq")).isEmpty());

    reply(QStringLiteral("TActivoFijo.CerrarPeriodoLiq"), periodoReply(202403, "CC1", 42, "CE"));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, QStringLiteral("acContabilizar")));
    EXPECT_EQ(lastParams(QStringLiteral("TActivoFijo.CerrarPeriodoLiq")), QStringList{"PeriodoId=202403"});
    EXPECT_EQ(valor(list, 202403, "Estado"), QStringLiteral("CE"));
    EXPECT_EQ(valor(list, 202403, "NombrePerd"), QStringLiteral("MARZO DE 2024"));
    focus(list, 202403);
    Action* toggle = action(list, QStringLiteral("acContabilizar"));
    EXPECT_EQ(toggle->text(), QStringLiteral("Abrir Documento"));
    EXPECT_EQ(toggle->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_FALSE(enabled(list, QStringLiteral("acEliminar")));

    const int preguntas = int(messages.entries().size());
    reply(QStringLiteral("TActivoFijo.AbrirPeriodoLiq"), periodoReply(202403, "CC1", 42, "AC"));
    ASSERT_TRUE(run(list, QStringLiteral("acContabilizar")));
    EXPECT_EQ(int(messages.entries().size()), preguntas);
    EXPECT_EQ(lastParams(QStringLiteral("TActivoFijo.AbrirPeriodoLiq")), QStringList{"PeriodoId=202403"});
    EXPECT_EQ(valor(list, 202403, "Estado"), QStringLiteral("AC"));
    EXPECT_EQ(action(list, QStringLiteral("acContabilizar"))->text(), QStringLiteral("Cerrar Documento"));

    // A refusal leaves the row as it was.
    server.on(QStringLiteral("TActivoFijo.AbrirPeriodoLiq"), StandInReply::exception(QStringLiteral("Periodo bloqueado")));
    focus(list, 202402);
    ASSERT_TRUE(run(list, QStringLiteral("acContabilizar")));
    EXPECT_EQ(valor(list, 202402, "Estado"), QStringLiteral("CE"));
}

// The liquidation is generated once Liquidar is answered: a detail that cannot be read
// says it was, so the period is not liquidated a second time.
TEST_F(PeriodListTest, ALiquidationWhoseDetailCannotBeReadSaysItWasGenerated)
{
    CatalogListForm* list = openList();
    reply(QStringLiteral("TActivoFijo.LiquidarPeriodoAct"),
          Reply().table("result", kLiquidaCols, {{"AF-001", "COMPUTADOR", 900.0, 50.0, 800.0, 45.0, "AC", 202403}}));
    server.on(QStringLiteral("TActivoFijo.getLiquidasAct"), StandInReply::exception(QStringLiteral("Sin conexión")));
    messages.answerDialog(mrYes);
    focus(list, 202403);
    const qsizetype antes = messages.texts().size();
    ASSERT_TRUE(run(list, QStringLiteral("acLiquidar")));
    ASSERT_EQ(calls(QStringLiteral("TActivoFijo.LiquidarPeriodoAct")).size(), 1);
    const QString dicho = messages.texts().mid(antes).join('\n');
    EXPECT_TRUE(dicho.contains(QStringLiteral("Activos Fijos para MARZO DE 2024 quedó generada"))) << s(dicho);
    EXPECT_TRUE(dicho.contains(QStringLiteral("Sin conexión"))) << s(dicho);
}

// Liquidar and Close read their own reply only: a reply that brings no rows neither opens
// the detail on the rows of an earlier call nor copies them over the period.
TEST_F(PeriodListTest, LiquidarAndCloseReadOnlyTheirOwnReply)
{
    CatalogListForm* list = openList();
    focus(list, 202402);
    reply(QStringLiteral("TActivoFijo.AbrirPeriodoLiq"), periodoReply(202402, "CC1", 41, "AC"));
    ASSERT_TRUE(run(list, QStringLiteral("acContabilizar")));
    ASSERT_EQ(valor(list, 202402, "Estado"), QStringLiteral("AC"));

    reply(QStringLiteral("TActivoFijo.LiquidarPeriodoAct"), Reply().value("Mensaje", "Sin activos por liquidar"));
    messages.answerDialog(mrYes);
    focus(list, 202402);
    ASSERT_TRUE(run(list, QStringLiteral("acLiquidar")));
    EXPECT_EQ(request(QStringLiteral("TfrmDepreciationData")), nullptr);

    // The liquidation's rows per asset, then a close whose reply carries no period.
    reply(QStringLiteral("TActivoFijo.LiquidarPeriodoAct"),
          Reply().table("result", kLiquidaCols, {{"AF-001", "COMPUTADOR", 900.0, 50.0, 800.0, 45.0, "XX", 202403}}));
    messages.answerDialog(mrYes);
    focus(list, 202403);
    ASSERT_TRUE(run(list, QStringLiteral("acLiquidar")));
    ASSERT_NE(request(QStringLiteral("TfrmDepreciationData")), nullptr);
    reply(QStringLiteral("TActivoFijo.CerrarPeriodoLiq"), Reply().value("Mensaje", "Cerrado"));
    messages.answerDialog(mrYes);
    focus(list, 202403);
    ASSERT_TRUE(run(list, QStringLiteral("acContabilizar")));
    EXPECT_EQ(valor(list, 202403, "ValorAct"), QStringLiteral("1000"));
    EXPECT_EQ(valor(list, 202403, "Estado"), QStringLiteral("AC"));
}

TEST_F(PeriodListTest, DeleteAsksNothingAndRemovesTheRow)
{
    CatalogListForm* list = openList();
    focus(list, 202403);
    reply(QStringLiteral("TActivoFijo.EliminarPeriodoLiq"), Reply().table("result", {"PeriodoId:I"}, {}));
    ASSERT_TRUE(run(list, QStringLiteral("acEliminar")));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams(QStringLiteral("TActivoFijo.EliminarPeriodoLiq")), QStringList{"PeriodoId=202403"});
    EXPECT_EQ(catalog->column(list->tbDatos(), QStringLiteral("PeriodoId")), QStringList{"202402"});
}

TEST_F(PeriodListTest, ADoubleClickOnTheLiquidationOpensItsVoucherAndElsewhereTheDetail)
{
    reply(QStringLiteral("TActivoFijo.getDepreciaciones"),
          Reply().table("result", kPeriodoCols, {periodo(202403, "CC1", 42, "AC"), periodo(202404, "", 0, "AC")}));
    CatalogListForm* list = openList();
    dblClickCell(list->tvDatos, fila(list, 202404), QStringLiteral("tvDatosDocumento"));
    EXPECT_EQ(request(QStringLiteral("TfrmAccountingVouchersDocm")), nullptr);

    dblClickCell(list->tvDatos, fila(list, 202403), QStringLiteral("tvDatosDocumento"));
    const auto* voucher = request(QStringLiteral("TfrmAccountingVouchersDocm"));
    ASSERT_NE(voucher, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(voucher->library, QStringLiteral("ACCOUNTINGVOUCHERS.BPL"));
    EXPECT_EQ(voucher->params, (QStringList{"TipoDocId=CC1", "Documento=42"}));
    EXPECT_FALSE(voucher->hasFinish);
    EXPECT_EQ(request(QStringLiteral("TfrmDepreciationData")), nullptr);

    dblClickCell(list->tvDatos, fila(list, 202403), QStringLiteral("tvDatosNombrePerd"));
    const auto* detalle = request(QStringLiteral("TfrmDepreciationData"));
    ASSERT_NE(detalle, nullptr);
    EXPECT_EQ(detalle->params, QStringList{"PeriodoLiq=202403"});
}

class NewPeriodTest : public PeriodListTest {
protected:
    void SetUp() override
    {
        PeriodListTest::SetUp();
        reply(QStringLiteral("TActivoFijo.getUltPeriodoAct"), Reply().value("PeriodoId", "202404"));
        reply(QStringLiteral("TContable.getTipoDocumento"), tipo("M", 41));
    }
    static QByteArray tipo(const char* numeracion, int consecutivo)
    {
        return Reply().table("result", {"TipoDocId:S4", "NombreTDoc", "Numeracion:S1", "Consecutivo:I", "Alcance:S2"},
                             {{"CC1", "COMPROBANTE DEPRECIACION", numeracion, consecutivo, "CC"}});
    }
    // Runs fn in the period editor opened by Nuevo.
    void nuevo(CatalogListForm* list, std::function<void(TfrmBase&)> fn)
    {
        onModal(QStringLiteral("TfrmDepreciationLiqE"), std::move(fn));
        ASSERT_TRUE(run(list, QStringLiteral("acNuevo")));
    }
};

TEST_F(NewPeriodTest, TheTypesNumberingDecidesTheNumberAndUnknownTypesAreRefused)
{
    CatalogListForm* list = openList();
    bool ran = false;
    nuevo(list, [&](TfrmBase& f) {
        ran = true;
        EXPECT_EQ(f.Caption(), QStringLiteral("Liquidación de Activos"));
        EXPECT_EQ(find<TextEdit>(&f, QStringLiteral("edPeriodo"))->Text(), QStringLiteral("202404"));
        auto* numero = find<LargeIntSpinEdit>(&f, QStringLiteral("dbDocumento"));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbTipoDocId"), QStringLiteral("CC1")), QString());
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getTipoDocumento")), QStringList{"TipoDocId=CC1"});
        EXPECT_TRUE(numero->isEnabled());
        EXPECT_EQ(numero->Value(), 42);

        reply(QStringLiteral("TContable.getTipoDocumento"), tipo("A", 41));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbTipoDocId"), QStringLiteral("CC2")), QString());
        EXPECT_FALSE(numero->isEnabled());
        EXPECT_EQ(numero->Value(), 0);

        reply(QStringLiteral("TContable.getTipoDocumento"), Reply().table("result", {"TipoDocId:S4"}, {}));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbTipoDocId"), QStringLiteral("ZZ")),
                  QStringLiteral("El Tipo de Documento especificado no es válido"));
        f.Close(mrCancel);
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(calls(QStringLiteral("TActivoFijo.getUltPeriodoAct")).size(), 1);
    EXPECT_TRUE(calls(QStringLiteral("TActivoFijo.CrearPeriodoLiq")).isEmpty());
    EXPECT_EQ(list->tbDatos()->RecordCount(), 2);
}

TEST_F(NewPeriodTest, AcceptChecksThePeriodsFormatThenCreatesItAndTheListAppendsIt)
{
    CatalogListForm* list = openList();
    reply(QStringLiteral("TActivoFijo.CrearPeriodoLiq"), periodoReply(202403, "CC1", 42, "AC"));
    reply(QStringLiteral("TActivoFijo.getDepreciaciones"), Reply().table("result", kPeriodoCols, {periodo(202402, "CC1", 41, "CE")}));
    StringList none;
    list->doUpdateForm(none);
    nuevo(list, [&](TfrmBase& f) {
        auto* periodo = find<TextEdit>(&f, QStringLiteral("edPeriodo"));
        periodo->setText(QStringLiteral("20243"));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbTipoDocId"), QStringLiteral("CC1")), QString());
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.lastText(), QStringLiteral("El Periodo debe tener formato AAAAMM"));
        EXPECT_TRUE(calls(QStringLiteral("TActivoFijo.CrearPeriodoLiq")).isEmpty());
        periodo->setText(QStringLiteral("202403"));
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    EXPECT_EQ(lastParams(QStringLiteral("TActivoFijo.CrearPeriodoLiq")),
              (QStringList{"PeriodoId=202403", "TipoDocId=CC1", "Documento=42"}));
    EXPECT_EQ(catalog->column(list->tbDatos(), QStringLiteral("PeriodoId")), (QStringList{"202402", "202403"}));
    EXPECT_EQ(valor(list, 202403, "NombrePerd"), QStringLiteral("MARZO DE 2024"));
}

TEST_F(NewPeriodTest, ACreationWhoseReplyBringsNoPeriodAddsNoRowToTheList)
{
    CatalogListForm* list = openList();
    const int antes = list->tbDatos()->RecordCount();
    // The server creates the period and answers nothing about it.
    reply(QStringLiteral("TActivoFijo.CrearPeriodoLiq"), Reply().value("ok", "S"));
    nuevo(list, [&](TfrmBase& f) {
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbTipoDocId"), QStringLiteral("CC1")), QString());
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_EQ(calls(QStringLiteral("TActivoFijo.CrearPeriodoLiq")).size(), 1);
    // Not a row made of the document type the type check brought.
    EXPECT_EQ(list->tbDatos()->RecordCount(), antes);
}

// A period the server created is never created twice: a list that fails to take it has
// its error shown, and the editor closes all the same.
TEST_F(NewPeriodTest, APeriodCreatedWhoseListFailsToTakeItClosesTheEditorOnce)
{
    CatalogListForm* list = openList();
    reply(QStringLiteral("TActivoFijo.CrearPeriodoLiq"), periodoReply(202404, "CC1", 42, "AC"));
    bool open = true;
    nuevo(list, [&](TfrmBase& f) {
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbTipoDocId"), QStringLiteral("CC1")), QString());
        f.doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("Sin conexión")); };
        messages.clear();
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        fd::processEvents();
        open = f.isVisible();
        if (open)
            f.Close(mrCancel);
    });
    EXPECT_FALSE(open) << "the editor stayed open on the period created";
    EXPECT_EQ(calls(QStringLiteral("TActivoFijo.CrearPeriodoLiq")).size(), 1);
    EXPECT_EQ(messages.texts(), QStringList{"Server Error: Sin conexión"});
}

TEST_F(NewPeriodTest, ASpaceOrCtrlBInTheTypeOpensTheDocumentTypesPickList)
{
    CatalogListForm* list = openList();
    picklists::script(QStringLiteral("TfrmDocumentTypesView"), {QStringLiteral("result=CC1")});
    nuevo(list, [&](TfrmBase& f) {
        auto* tipo = find<LookupComboBox>(&f, QStringLiteral("dbTipoDocId"));
        fd::focus(tipo);
        fd::pressKey(tipo, Qt::Key_B, Qt::ControlModifier);
        EXPECT_EQ(tipo->Text(), QStringLiteral("CC1"));
        f.Close(mrCancel);
    });
    ASSERT_EQ(picklists::openings(QStringLiteral("TfrmDocumentTypesView")).size(), 1);
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmDocumentTypesView")).first(), QStringList{"RETURN=SI"});
}

} // namespace
} // namespace deptest
