// One box's movements: the split shown, the program asked by variant, what each state
// allows, withdrawing and moving a line; the count that closes a box; the closing run
// from the menu; and the closing print.
#include "sales/cashboxes/tests/CashBoxesFixture.h"

#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/report/Report.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>

namespace cashboxes {
namespace {

class CashBoxesMovementTest : public CashBoxesFixture {
protected:
    void SetUp() override
    {
        CashBoxesFixture::SetUp();
        permisos("RUN=S,ACT=S,DSG=S");
        movimientos("CE");
        reply("TContable.RetirarDocumentoCaja", Reply().value("result", "OK"));
        reply("TContable.CambiarDocumentoCaja", Reply().value("result", "OK"));
    }

    void movimientos(const char* estado)
    {
        reply("TContable.getMovimientoCaja",
              Reply()
                  .table("result", kMovCols,
                         {mov("FV", 1002, 3, 120000, 0, 2, 2, "TARJETA", 89, "FV", 45),
                          mov("FV", 1001, 2, 0, 50000, 1, 1, "EFECTIVO", 88),
                          mov("RC", 7, 2, 30000, 0, 3, 5, "ANTICIPO", 90)})
                  .table("Caja", kCajaCols, {caja(12, estado)}));
    }

    // Rights change only once the session's cache of them has aged.
    void rights(const QString& commaText)
    {
        permisos(commaText);
        clock.advanceSecs(3600);
    }

    TfrmBase* openMovt(const QStringList& lines = {"CajaId=12"}) { return open("TfrmCashBoxesMovt", lines); }

    static GridView* grid(TfrmBase* f) { return find<GridView>(f, "tvDatos"); }

};

TEST_F(CashBoxesMovementTest, TheMovementsShowTheirSplitAndCrossedDocumentInDocumentOrder)
{
    TfrmBase* f = openMovt();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Movimiento Caja"));
    EXPECT_EQ(lastParams("TContable.getMovimientoCaja"), QStringList{"CajaId=12"});
    TClientDataSet* movito = table(f, "tbMovito");
    ASSERT_EQ(movito->RecordCount(), 3);
    struct Case {
        const char* tipo;
        int documento;
        const char* efectivo, *bancos, *anticipo, *cruce;
    };
    const Case cases[] = {
        {"FV", 1001, "(50,000)", "", "", ""},
        {"RC", 7, "", "", "30,000", ""},
        {"FV", 1002, "", "120,000", "", "FV-45"},
    };
    GridView* g = grid(f);
    for (int row = 0; row < 3; ++row) {
        const Case& c = cases[row];
        SCOPED_TRACE(c.documento);
        focusCell(g, row);
        EXPECT_EQ(movito->FieldByName("TipoDocId")->AsString(), QString::fromLatin1(c.tipo));
        EXPECT_EQ(movito->FieldByName("Documento")->AsInteger(), c.documento);
        const int src = g->focusedSourceRow();
        EXPECT_EQ(g->cellText(src, g->columnByField("Efectivo")), QString::fromLatin1(c.efectivo));
        EXPECT_EQ(g->cellText(src, g->columnByField("Bancos")), QString::fromLatin1(c.bancos));
        EXPECT_EQ(g->cellText(src, g->columnByField("Anticipo")), QString::fromLatin1(c.anticipo));
        EXPECT_EQ(g->cellText(src, g->columnByField("NumeroDocAf")), QString::fromLatin1(c.cruce));
    }
    EXPECT_EQ(g->columnByField("NumeroDocAf")->Caption(), QStringLiteral("Doc. Cruce"));
    EXPECT_EQ(g->columnByField("Anticipo")->Caption(), QStringLiteral("Anticipo / Otros"));
    EXPECT_EQ(find<QLabel>(f, "lbCajaId")->text(), QStringLiteral("12"));
    EXPECT_EQ(find<QLabel>(f, "lbMontoIni")->text(), QStringLiteral("150,000"));
    EXPECT_EQ(find<QLabel>(f, "lbFechaApr")->text(), QStringLiteral("01/03/2024"));
}

TEST_F(CashBoxesMovementTest, WhatEachStateAndRightAllowsAndTheProgramAskedByVariant)
{
    struct Case {
        const char* estado;
        const char* rights;
        QStringList lines;
        bool cierre, mover;   // mover: "Cambiar de Caja" and "Retirar Documento"
        const char* program;
    };
    const QList<Case> cases{
        {"AC", "RUN=S,ACT=S", {"CajaId=12"}, true, false, "CASHBOXES.BPL"},
        {"CE", "RUN=S,ACT=S", {"CajaId=12", "MODULO=SALUD"}, false, true, "CASHBOXESHSP"},
        {"CE", "RUN=S", {"CajaId=12"}, false, false, "CASHBOXES.BPL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.estado) + " " + c.rights);
        rights(QString::fromLatin1(c.rights));
        movimientos(c.estado);
        const int asked = calls("TConsole.getPermisosPrg").size();
        TfrmBase* f = openMovt(c.lines);
        ASSERT_TRUE(f);
        ASSERT_GT(calls("TConsole.getPermisosPrg").size(), asked);
        EXPECT_EQ(calls("TConsole.getPermisosPrg").last().param("CodigoProg"), QString::fromLatin1(c.program));
        focusCell(grid(f), 0);
        EXPECT_EQ(action(f, "acCierre")->isEnabled(), c.cierre);
        EXPECT_EQ(action(f, "acNuevo")->isEnabled(), c.mover);
        EXPECT_EQ(action(f, "acEliminar")->isEnabled(), c.mover);
        EXPECT_TRUE(action(f, "acImprimir")->isEnabled());
    }
}

TEST_F(CashBoxesMovementTest, AWithdrawnLineGoesOnlyOnceTheServerTookItOut)
{
    struct Case {
        int answer;
        bool fails;
        int calls;
        int rows;
    };
    TfrmBase* f = openMovt();
    ASSERT_TRUE(f);
    TClientDataSet* movito = table(f, "tbMovito");
    for (const Case& c : {Case{mrNo, false, 0, 3}, Case{mrYes, true, 1, 3}, Case{mrYes, false, 2, 2}}) {
        SCOPED_TRACE(c.calls);
        if (c.fails)
            fails("TContable.RetirarDocumentoCaja", "documento contabilizado");
        else
            reply("TContable.RetirarDocumentoCaja", Reply().value("result", "OK"));
        focusCell(grid(f), 0);
        messages.clear();
        messages.answerDialog(c.answer);
        run(f, "acEliminar");
        EXPECT_EQ(messages.texts().value(0), QStringLiteral("Retirar el registro del documento FV-1001 de la Caja 12?"));
        if (c.fails)
            EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: documento contabilizado"));
        EXPECT_EQ(calls("TContable.RetirarDocumentoCaja").size(), c.calls);
        EXPECT_EQ(movito->RecordCount(), c.rows);
    }
    EXPECT_EQ(lastParams("TContable.RetirarDocumentoCaja"),
              (QStringList{"CajaId=12", "TipoDocId=FV", "Documento=1001", "RegistroId=88"}));
    EXPECT_FALSE(movito->Locate("Documento", 1001));
}

TEST_F(CashBoxesMovementTest, AMovedLineNeedsABoxNumber)
{
    TfrmBase* f = openMovt();
    ASSERT_TRUE(f);
    TClientDataSet* movito = table(f, "tbMovito");
    for (const char* answer : {"", "abc"}) {
        focusCell(grid(f), 0);
        messages.answerInput(QString::fromLatin1(answer));
        run(f, "acNuevo");
    }
    messages.cancelInput();
    run(f, "acNuevo");
    EXPECT_TRUE(calls("TContable.CambiarDocumentoCaja").isEmpty());
    EXPECT_EQ(movito->RecordCount(), 3);
    messages.answerInput(QStringLiteral("15"));
    run(f, "acNuevo");
    EXPECT_EQ(lastParams("TContable.CambiarDocumentoCaja"),
              (QStringList{"CajaId=12", "TipoDocId=FV", "Documento=1001", "RegistroId=88", "CajaOt=15"}));
    EXPECT_EQ(movito->RecordCount(), 2);
    EXPECT_EQ(messages.entries().front().text, QStringLiteral("Nueva Caja:"));
    // Any whole number is the box asked for: the server, not a missing target, answers it.
    focusCell(grid(f), 0);
    messages.answerInput(QStringLiteral("0"));
    run(f, "acNuevo");
    EXPECT_EQ(lastParams("TContable.CambiarDocumentoCaja"),
              (QStringList{"CajaId=12", "TipoDocId=RC", "Documento=7", "RegistroId=90", "CajaOt=0"}));
}

// ---------------------------------------------------------------- count

class CashBoxesCountTest : public CashBoxesMovementTest {
protected:
    void SetUp() override
    {
        CashBoxesMovementTest::SetUp();
        reply("TContable.getArqueoCajaDef",
              Reply().table("result", kArqueoCols,
                            {{"BILLETE 1.000", 1000, QVariant(), QVariant(), 1, 1}, {"TARJETA", 0, QVariant(), QVariant(), 2, 2}}));
        QVariantList cerrada = caja(12, "CE", 42000);
        reply("TContable.ActualizarArqueoCaja", Reply().table("result", kCajaCols, {cerrada}));
    }

    // Types into the cell of the row and column as the user does; false when the cell takes no value.
    static bool typeCell(TfrmBase& f, int row, const char* field, const QString& text)
    {
        GridView* g = grid(&f);
        focusCell(g, row, QStringLiteral("tvDatos") + QLatin1String(field));
        if (!g->editFocusedCell())
            return false;
        auto* editor = qobject_cast<QLineEdit*>(g->activeEditor());
        if (!editor)
            return false;
        editor->setText(text);
        return g->postEditor();
    }
};

TEST_F(CashBoxesCountTest, ACountedBoxIsClosedOnTheServerAndHandsBackOnlyTheBox)
{
    const int result = dialog("TfrmCashBoxesACja", {"CajaId=12"}, [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Arqueo de Caja"));
        TClientDataSet* arqueo = table(&f, "tbArqueo");
        EXPECT_TRUE(typeCell(f, 0, "Cantidad", "7"));
        EXPECT_FALSE(typeCell(f, 0, "SubTotal", "5")) << "a denomination's subtotal is its pieces' worth";
        EXPECT_EQ(fd::find<GridView>(&f, "tvDatos")->cellValue(0, grid(&f)->columnByField("SubTotal")).toDouble(), 7000.0);
        EXPECT_TRUE(typeCell(f, 1, "SubTotal", "35000"));
        EXPECT_FALSE(grid(&f)->columnByField("NombrePago")->Options.Focusing);
        EXPECT_FALSE(grid(&f)->columnByField("ValorUnd")->Visible());
        EXPECT_FALSE(grid(&f)->isFilterRowVisible());
        arqueo->First();
        fails("TContable.ActualizarArqueoCaja", "caja ya cerrada");
        fd::clickButton(&f, "btAceptar");
        EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: caja ya cerrada"));
        EXPECT_TRUE(f.isShownModally());
        reply("TContable.ActualizarArqueoCaja", Reply().table("result", kCajaCols, {caja(12, "CE", 42000)}));
        fd::clickButton(&f, "btAceptar");
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(lastParams("TContable.getArqueoCajaDef"), QStringList{"CajaId=12"});
    ASSERT_EQ(calls("TContable.ActualizarArqueoCaja").size(), 2);
    const StandInRequest sent = calls("TContable.ActualizarArqueoCaja").last();
    EXPECT_EQ(sent.paramNames(), (QStringList{"Registros", "CajaId", "Modulo"}));
    EXPECT_EQ(sent.param("CajaId"), QStringLiteral("12"));
    EXPECT_EQ(sent.param("Modulo"), QString());
    const QList<QVariantMap> rows = fd::tableRows(sent.param("Registros"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value("SubTotal").toDouble(), 7000.0);
    EXPECT_EQ(rows[0].value("Orden").toInt(), 1);   // the server's own columns go back unchanged
    EXPECT_EQ(rows[1].value("SubTotal").toDouble(), 35000.0);
    EXPECT_EQ(rows[1].value("FormaPagId").toInt(), 2);
    EXPECT_TRUE(finished);
    ASSERT_EQ(results.size(), 1);
    EXPECT_TRUE(results.first().startsWith("Caja")) << results.first().toStdString();
}

TEST_F(CashBoxesCountTest, ANegativeOrFractionalCountIsRefusedOnItsRowAndNothingIsClosed)
{
    struct Case {
        int row;
        const char* field;
        const char* typed;
        const char* message;
    };
    for (const Case& c : {Case{0, "Cantidad", "-3", "La cantidad contada de BILLETE 1.000 no puede ser negativa."},
                          Case{0, "Cantidad", "2.5", "La cantidad contada de BILLETE 1.000 debe ser un número entero de piezas."},
                          Case{1, "SubTotal", "-3", "El valor contado de TARJETA no puede ser negativo."}}) {
        SCOPED_TRACE(c.field);
        messages.clear();
        const int result = dialog("TfrmCashBoxesACja", {"CajaId=12"}, [&](TfrmBase& f) {
            EXPECT_TRUE(typeCell(f, 1 - c.row, c.row == 1 ? "Cantidad" : "SubTotal", "3"));
            EXPECT_TRUE(typeCell(f, c.row, c.field, QString::fromLatin1(c.typed)));
            focusCell(grid(&f), 1 - c.row, "tvDatosCantidad");
            fd::clickButton(&f, "btAceptar");
            EXPECT_EQ(messages.lastText(), QString::fromUtf8(c.message));
            EXPECT_TRUE(f.isShownModally());
            EXPECT_EQ(grid(&f)->focusedSourceRow(), c.row);
            EXPECT_EQ(table(&f, "tbArqueo")->FieldByName(c.field)->AsCurrency(), Currency::fromText(c.typed))
                << "what was typed stays";
            EXPECT_TRUE(typeCell(f, c.row, c.field, "3"));
            fd::clickButton(&f, "btAceptar");
        });
        EXPECT_EQ(result, mrOk);
    }
    ASSERT_EQ(calls("TContable.ActualizarArqueoCaja").size(), 3);
    for (const StandInRequest& sent : calls("TContable.ActualizarArqueoCaja"))
        for (const QVariantMap& row : fd::tableRows(sent.param("Registros")))
            EXPECT_GT(row.value("SubTotal").toDouble(), 0.0);
}

TEST_F(CashBoxesCountTest, EnterAndTabGoOnToTheNextCellThatTakesAValue)
{
    dialog("TfrmCashBoxesACja", {"CajaId=12"}, [&](TfrmBase& f) {
        GridView* g = grid(&f);
        focusCell(g, 0, "tvDatosCantidad");
        struct Step {
            Qt::Key key;
            int row;
            const char* field;
        };
        // Row 0 is a denomination (its subtotal takes no value); row 1 is counted by amount.
        for (const Step& st : {Step{Qt::Key_Return, 1, "Cantidad"}, Step{Qt::Key_Tab, 1, "SubTotal"}}) {
            QKeyEvent press(QEvent::KeyPress, st.key, Qt::NoModifier);
            QCoreApplication::sendEvent(g, &press);
            EXPECT_EQ(g->focusedSourceRow(), st.row) << st.field;
            ASSERT_TRUE(g->focusedColumn());
            EXPECT_EQ(g->focusedColumn()->FieldName(), QString::fromLatin1(st.field));
        }
    });
}

TEST_F(CashBoxesCountTest, TheClosedBoxReplacesTheOneShown)
{
    movimientos("AC");
    TfrmBase* f = openMovt();
    ASSERT_TRUE(f);
    focusCell(grid(f), 0);
    onModal("TfrmCashBoxesACja", [&](TfrmBase& c) { fd::clickButton(&c, "btAceptar"); });
    ASSERT_TRUE(run(f, "acCierre"));
    EXPECT_EQ(params("TfrmCashBoxesACja"), QStringList{"CajaId=12"});
    TClientDataSet* cajaDs = table(f, "tbCaja");
    EXPECT_EQ(cajaDs->RecordCount(), 1);
    EXPECT_EQ(cajaDs->FieldByName("Estado")->AsString(), QStringLiteral("CE"));
    EXPECT_FALSE(action(f, "acCierre")->isEnabled());
    EXPECT_TRUE(action(f, "acEliminar")->isEnabled());
}

// ---------------------------------------------------------------- closing from the menu

TEST_F(CashBoxesCountTest, TheClosingCountsThenPrintsAndNeverShowsTheMovements)
{
    reply("TContable.getMovimientoCajaArqImpr", Reply().table("result", kMovCols, {}).table("Caja", kCajaCols, {caja(12, "CE")}));
    struct Case {
        bool hayCaja;
        int conteo;           // how the count is left
        bool imprime;
        QStringList mensajes;
    };
    const QList<Case> cases{
        {false, mrCancel, false, {"No se encontró una caja abierta para el usuario actual en este PC"}},
        {true, mrCancel, false, {}},
        {true, mrOk, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mensajes.join("").toStdString() + (c.imprime ? " imprime" : ""));
        reply("TContable.getMiCajaActivaMov", Reply()
                                                  .table("result", kCajaCols, c.hayCaja ? QList<QVariantList>{caja(12, "AC")} : QList<QVariantList>{})
                                                  .table("Movimiento", kMovCols, {}));
        messages.clear();
        const int conteos = calls("TContable.getArqueoCajaDef").size();
        const int impresiones = calls("TContable.getMovimientoCajaArqImpr").size();
        if (c.hayCaja)
            onModal("TfrmCashBoxesACja", [&](TfrmBase& f) {
                if (c.conteo == mrOk)
                    fd::clickButton(&f, "btAceptar");
            });
        bool printed = false;
        if (c.imprime)
            onModal("TfrmCashBoxesICja", [&](TfrmBase& f) {
                printed = true;
                EXPECT_EQ(f.Caption(), QStringLiteral("Imprimir Cuadre Caja"));
            });
        TfrmBase* movt = nullptr;
        try {
            movt = openMovt({"OPERACION=CIE"});
        } catch (const AbortError&) {
        } catch (const AppError& e) {
            messages.showMessage(e.message());
        }
        EXPECT_EQ(movt, nullptr) << "the movement form never shows in the closing";
        EXPECT_EQ(lastParams("TContable.getMiCajaActivaMov"), (QStringList{"PrefijoId=3", "PCName=CAJA1"}));
        EXPECT_EQ(messages.texts(), c.mensajes);
        EXPECT_EQ(calls("TContable.getArqueoCajaDef").size(), conteos + (c.hayCaja ? 1 : 0));
        if (c.hayCaja)
            EXPECT_EQ(params("TfrmCashBoxesACja"), (QStringList{"CajaId=12", "Modulo="}));
        EXPECT_EQ(calls("TContable.getMovimientoCajaArqImpr").size(), impresiones + (c.imprime ? 1 : 0));
        EXPECT_EQ(printed, c.imprime);
    }
    EXPECT_TRUE(calls("TContable.getMovimientoCaja").isEmpty());
}

// ---------------------------------------------------------------- print

class CashBoxesPrintTest : public CashBoxesFixture {
protected:
    void SetUp() override
    {
        CashBoxesFixture::SetUp();
        report::ReportUi::setInstance(&ui);
        reply("TContable.getMovimientoCajaArqImpr",
              Reply()
                  .table("result", kMovCols,
                         {mov("FV", 1001, 2, 20000, 0, 1, 1, "EFECTIVO", 88), mov("FV", 1002, 3, 50000, 1500, 2, 2, "TARJETA", 89),
                          mov("FV", 1003, 3, 10000, 2500, 1, 1, "EFECTIVO", 90)})
                  .table("Caja", kCajaCols, {caja(12, "CE", 76000)})
                  .table("Arqueo", kArqueoCols, {{"BILLETE 1.000", 1000, 7, 7000, 1, 1}, {"TARJETA", 0, 0, 48500, 2, 2}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp", "NumeroNit"}, {{1, "CLINICA LOS ANDES SAS", "900123456-7"}}));
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        CashBoxesFixture::TearDown();
    }

    // The shipped designs, from the module's folder where the build installs them.
    void designs()
    {
        for (const char* code : {"CASHBOXESCAJA", "CASHBOXESCJAM"})
            ASSERT_FALSE(shipDesign(QStringLiteral("CashBoxes"), QLatin1String(code)).isEmpty()) << code;
    }

    report::RecordingReportUi ui;
};

TEST_F(CashBoxesPrintTest, TheClosingPrintSumsEachPaymentFormAndBindsItsDatasetsInOrder)
{
    designs();
    struct Case {
        bool matriz;
        int tag;   // the item run
        const char* item;
        bool closes;
        const char* design;
        report::ReportMode mode;
    };
    const QList<Case> cases{
        {false, 1, "acPreliminar", false, "CASHBOXESCAJA", report::ReportMode::Graphic},
        {true, 1, "acPreliminar", false, "CASHBOXESCJAM", report::ReportMode::Text},
        {false, 0, "acImprimir", true, "CASHBOXESCAJA", report::ReportMode::Graphic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item + std::string(c.matriz ? " matriz" : ""));
        ui.entries.clear();
        const int result = dialog("TfrmCashBoxesICja", {"CajaId=12"}, [&](TfrmBase& f) {
            EXPECT_EQ(find<QLabel>(&f, "lbCajaId")->text(), QStringLiteral("12 del 01/03/2024"));
            EXPECT_EQ(find<QLabel>(&f, "lbCodigoUsr")->text(), QStringLiteral("CAJ1 - CAJERO PRINCIPAL"));
            EXPECT_EQ(find<QLabel>(&f, "lbPuestoPC")->text(), QStringLiteral("CAJA1"));
            TClientDataSet* resumen = table(&f, "tbResumen");
            EXPECT_EQ(resumen->RecordCount(), 2);
            resumen->First();
            EXPECT_EQ(resumen->FieldByName("Debito")->AsCurrency(), Currency::fromInt(30000));
            EXPECT_EQ(resumen->FieldByName("Credito")->AsCurrency(), Currency::fromInt(2500));
            find<CheckBox>(&f, "cbIndMatrix")->setChecked(c.matriz);
            run(&f, QString::fromLatin1(c.item));
            auto* dm = f.findChild<TdmPrint*>();
            ASSERT_TRUE(dm);
            QStringList order;
            for (const auto& slot : dm->frInforme->dataSets())
                order << slot->objectName() + "=" + slot->userName();
            EXPECT_EQ(order, (QStringList{"dbDatos1=Caja", "dbDatos2=Movimiento", "dbEmpresa=Empresa", "dbDatos3=Arqueo",
                                          "dbDatos7=Resumen"}));
            EXPECT_EQ(dm->frInforme->effectiveDesign().mode, c.mode);
        });
        EXPECT_EQ(result, c.closes ? mrOk : mrCancel);   // Cancel: still open when the script ended
        ASSERT_EQ(ui.entries.size(), 1u);
        EXPECT_EQ(ui.entries[0].design, QString::fromLatin1(c.design));
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    }
    EXPECT_EQ(lastParams("TContable.getMovimientoCajaArqImpr"), QStringList{"CajaId=12"});

    // The shipped graphic design prints the box, its movements and the summary.
    QTemporaryDir out;
    const QString file = out.filePath("cuadre.pdf");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ui.entries[0].pdf);
    }
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* s : {"Caja Nro: 12", "CLINICA LOS ANDES SAS", "CAJERO PRINCIPAL", "FV-1002", "TARJETA", "30,000.00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s << "\n" << text.toStdString();
}

TEST_F(CashBoxesPrintTest, APrintThatCannotBePreparedStillClosesAndDesignNeedsItsRight)
{
    // A design that names a field the data lacks cannot be prepared.
    QDir(folder.path()).mkpath(QStringLiteral("Reportes"));
    QFile bad(folder.filePath(QStringLiteral("Reportes/CASHBOXESCAJA.qrep")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(R"(<report><band type="MasterData" height="5" dataset="Movimiento"><memo x="0" y="0" w="50" h="5">[Movimiento."NoExiste"]</memo></band></report>)");
    bad.close();
    permisos("RUN=S");
    const int result = dialog("TfrmCashBoxesICja", {"CajaId=12"}, [&](TfrmBase& f) {
        EXPECT_FALSE(action(&f, "acDiseno")->isEnabled());
        run(&f, "acImprimir");
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_FALSE(messages.texts().isEmpty());
    EXPECT_TRUE(ui.entries.empty());
    EXPECT_EQ(programsAsked().value(0), QStringLiteral("CASHBOXES.BPL"));
}

} // namespace
} // namespace cashboxes
