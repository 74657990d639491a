// The pharmacy requests (medicines from a management plan, materials typed one by one:
// their warehouses, line checks and the request sent) and the dispensed medicines and
// supplies of an admission (the list, its print and spreadsheet).
#include "health/patientstatement/tests/StatementFixture.h"

#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/report/Report.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace pstat {
namespace {

const QStringList kOrdenCols{"NovedadId:I", "NombreTSer", "FechaAtn:D"};
const QStringList kPlanCols{"NovedadId:I", "ProductoId:I", "CodigoProd:S20", "NombreProd", "UnidadInv:S10",
                            "Cantidad:F",  "Requerido:F",  "Descripcion",    "Estado:S2",  "TipoRegId:S1",
                            "ClaseProd:S1", "NombreUsr",   "FechaAtn:D",     "NombreTSer"};
const QStringList kOrigenCols{"BodegaId:I", "CodigoBod:S20", "NombreBod"};
const QStringList kBalanceCols{"ProductoId:I", "NombreProd", "UnidadInv:S10", "Estado:S2", "TipoRegId:S1",
                               "ClaseProd:S1", "SaldoBod:F"};

class Requests : public StatementFixture {
protected:
    void SetUp() override
    {
        StatementFixture::SetUp();
        // Plans in the server's order; the latest (by date) is the one served.
        reply(QStringLiteral("THospital.getHistoriaPlanesManejo"),
              Reply().table(QStringLiteral("result"), kOrdenCols,
                            {{12, "HOSPITALIZACION", naive::dateTime(2024, 3, 6, 10, 0)},
                             {9, "URGENCIAS", naive::dateTime(2024, 3, 5, 8, 30)}}));
        plan({{3, "B03", "BODEGA URGENCIAS"}});
        reply(QStringLiteral("THospital.GenerarSolicitudInv"),
              Reply().table(QStringLiteral("result"), {"SolicitaId:I"}, {{77}}));
    }

    void plan(const QList<QVariantList>& bodegas, const QVariantMap& admission = {})
    {
        const QDateTime at = naive::dateTime(2024, 3, 6, 10, 15);
        reply(QStringLiteral("THospital.getAdminPlanManejoProc"),
              Reply()
                  .table(QStringLiteral("result"), kPlanCols,
                         {{12, 2, "M02", "DIPIRONA 1 G", "AMP", 3, 1, QVariant(), "AC", "M", "A", "DR LUNA", at, "URGENCIAS"},
                          {12, 1, "M01", "CEFAZOLINA 1 G", "AMP", 4, 0, " CADA 8 HORAS ", "AC", "M", "B", "DR LUNA", at,
                           "URGENCIAS"}})
                  .table(QStringLiteral("Ingreso"), kIngresoCols, {ingreso(admission)})
                  .table(QStringLiteral("Bodegas"), kOrigenCols, bodegas));
    }

    QString aceptar(QObject* form)
    {
        const int before = int(messages.texts().size());
        fd::clickButton(form, QStringLiteral("btAceptar"));
        const QStringList shown = messages.texts().mid(before);
        return shown.isEmpty() ? QString() : shown.last();
    }

    // This request's quantities, in the rows as the server sent them.
    static void cantidades(TfrmBase* form, const QVariantList& values)
    {
        auto* grid = fd::find<GridView>(form, QStringLiteral("tvOrden"));
        GridColumn* entry = grid->columnByField(QStringLiteral("CantidadReq"));
        for (int r = 0; r < values.size(); ++r)
            ASSERT_TRUE(grid->postCellValue(r, entry, values[r]));
    }

    static QStringList items(QObject* form, const char* combo)
    {
        QStringList out;
        auto* c = fd::find<ImageComboBox>(form, QString::fromLatin1(combo));
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
};

TEST_F(Requests, MedicinesComeFromTheLatestPlanAndAreCheckedBeforeTheRequest)
{
    TfrmBase* form = open(QStringLiteral("TfrmPatientStatementSolF"), {"IngresoId=55"});
    ASSERT_NE(form, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getHistoriaPlanesManejo")), (QStringList{"IngresoId=55", "TipoOrden=M"}));
    EXPECT_EQ(items(form, "cbOrden"), (QStringList{"EN URGENCIAS EL 05/03/2024 08:30", "EN HOSPITALIZACION EL 06/03/2024 10:00"}));
    EXPECT_EQ(calls(QStringLiteral("THospital.getAdminPlanManejoProc")).size(), 1);
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getAdminPlanManejoProc")),
              (QStringList{"IngresoId=55", "NovedadId=12", "TipoOrden=M"}));
    EXPECT_EQ(items(form, "cbBodega"), QStringList{"B03 - BODEGA URGENCIAS"});
    auto* grid = fd::find<GridView>(form, QStringLiteral("tvOrden"));
    TClientDataSet* lines = table(form, "tbDetalle");
    lines->First();
    EXPECT_EQ(lines->FieldByName(QStringLiteral("Atencion"))->AsString(), QStringLiteral("DR LUNA EL 06/03/2024 10:15  EN URGENCIAS"));
    EXPECT_EQ(grid->columnByField(QStringLiteral("NombreProd"))->Caption(), QStringLiteral("Nombre Medicamento / Procedimiento"));

    // Rows as sent: DIPIRONA (M02), then CEFAZOLINA (M01, not kept in inventory).
    const struct {
        QVariantList quantities;
        QString message;
    } refused[] = {
        {{0, 0}, QString::fromUtf8("No se ha especificado ningún medicamento para solicitar a Farmacia")},
        {{1, -1}, QString::fromUtf8("La cantidad especificada no es un valor válido")},
        {{1, 2}, QStringLiteral("El medicamento M01 no maneja Inventario")},
    };
    for (const auto& c : refused) {
        cantidades(form, c.quantities);
        EXPECT_EQ(aceptar(form), c.message);
    }
    EXPECT_TRUE(calls(QStringLiteral("THospital.GenerarSolicitudInv")).isEmpty());

    cantidades(form, {2, 0});
    EXPECT_EQ(aceptar(form), QString());
    const StandInRequest sent = calls(QStringLiteral("THospital.GenerarSolicitudInv")).last();
    EXPECT_EQ(sent.paramLines().mid(0, 3), (QStringList{"IngresoId=55", "NovedadId=0", "BodegaId=3"}));
    EXPECT_EQ(sent.paramNames().last(), QStringLiteral("Detalle"));
    // Lines without a quantity go along.
    EXPECT_EQ(fd::tableRows(sent.param(QStringLiteral("Detalle"))).size(), 2);
    EXPECT_EQ(results(QStringLiteral("TfrmPatientStatementSolF")), QStringList{"Solicitud"});
}

// A quantity still being typed when "Aceptar" is pressed by its key and refused as no
// number keeps the dialog open: the request is never made without it.
TEST_F(Requests, AQuantityRefusedWhileStillBeingTypedMakesNoRequest)
{
    TfrmBase* form = open(QStringLiteral("TfrmPatientStatementSolF"), {"IngresoId=55"});
    ASSERT_NE(form, nullptr) << messages.texts().join('\n').toStdString();
    cantidades(form, {1, 0});
    auto* grid = fd::find<GridView>(form, QStringLiteral("tvOrden"));
    fd::show(form);
    grid->setCurrentIndex(grid->indexOf(1, grid->columnByField(QStringLiteral("CantidadReq"))));
    ASSERT_TRUE(grid->editFocusedCell());
    fd::pressKey(grid->activeEditor(), Qt::Key_A, Qt::ControlModifier);
    fd::typeText(grid->activeEditor(), QStringLiteral("abc"));
    fd::find<QPushButton>(form, QStringLiteral("btAceptar"))->click();
    fd::processEvents();
    EXPECT_EQ(messages.texts().value(messages.texts().size() - 1), QStringLiteral("\"abc\" no es un número válido"));
    EXPECT_TRUE(calls(QStringLiteral("THospital.GenerarSolicitudInv")).isEmpty());
    EXPECT_TRUE(form->isVisible());
}

// The request is made once: an opener failing with its result (the print of the new
// request) leaves no dialog open for a second Aceptar that would ask for the lines again.
TEST_F(Requests, ARequestMadeClosesItsDialogEvenWhenTheOpenerFailsWithIt)
{
    const bool open = leftOpenWhenTheOpenerFails(QStringLiteral("TfrmPatientStatementSolF"), {"IngresoId=55"}, [](TfrmBase& f) {
        cantidades(&f, {2, 0});
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    EXPECT_FALSE(open) << "the dialog of a request the server made stayed open";
    EXPECT_EQ(calls(QStringLiteral("THospital.GenerarSolicitudInv")).size(), 1);
    EXPECT_EQ(messages.texts().filter(QStringLiteral("El llamador no pudo tomar el resultado.")).size(), 1)
        << messages.texts().join('\n').toStdString();
}

TEST_F(Requests, ShownAgainForAnAdmissionWithoutPlansTheLinesOfTheOneBeforeAreGone)
{
    TfrmBase* form = open(QStringLiteral("TfrmPatientStatementSolF"), {"IngresoId=55"});
    ASSERT_NE(form, nullptr) << messages.texts().join('\n').toStdString();
    cantidades(form, {2, 0});
    reply(QStringLiteral("THospital.getHistoriaPlanesManejo"), Reply().table(QStringLiteral("result"), kOrdenCols, {}));
    StringList again;
    again.add(QStringLiteral("IngresoId=60"));
    form->doUpdateForm(again);
    EXPECT_TRUE(items(form, "cbOrden").isEmpty());
    EXPECT_TRUE(items(form, "cbBodega").isEmpty());
    EXPECT_EQ(table(form, "tbDetalle")->RecordCount(), 0);
    EXPECT_EQ(aceptar(form), QString::fromUtf8("No se ha especificado ningún medicamento para solicitar a Farmacia"));
    EXPECT_TRUE(calls(QStringLiteral("THospital.GenerarSolicitudInv")).isEmpty());
}

// Shown again for another admission whose plans come back without a table, the request
// offers none of the plans (nor their lines) of the admission shown before.
TEST_F(Requests, ShownAgainWithPlansAnsweredWithoutATableOffersNoneOfTheAdmissionBefore)
{
    TfrmBase* form = open(QStringLiteral("TfrmPatientStatementSolF"), {"IngresoId=55"});
    ASSERT_NE(form, nullptr) << messages.texts().join('\n').toStdString();
    ASSERT_EQ(items(form, "cbOrden").size(), 2);
    reply(QStringLiteral("THospital.getHistoriaPlanesManejo"), QByteArray("{}"));
    const int loads = int(calls(QStringLiteral("THospital.getAdminPlanManejoProc")).size());
    StringList again;
    again.add(QStringLiteral("IngresoId=60"));
    form->doUpdateForm(again);
    EXPECT_EQ(calls(QStringLiteral("THospital.getHistoriaPlanesManejo")).size(), 2);
    EXPECT_TRUE(items(form, "cbOrden").isEmpty());
    EXPECT_EQ(int(calls(QStringLiteral("THospital.getAdminPlanManejoProc")).size()), loads);
    EXPECT_EQ(table(form, "tbDetalle")->RecordCount(), 0);
    EXPECT_EQ(aceptar(form), QString::fromUtf8("No se ha especificado ningún medicamento para solicitar a Farmacia"));
    EXPECT_TRUE(calls(QStringLiteral("THospital.GenerarSolicitudInv")).isEmpty());
}

// A plan answered without its lines opens the request empty, with its columns, and asks
// for nothing.
TEST_F(Requests, APlanAnsweredWithoutItsLinesOpensTheRequestEmpty)
{
    reply(QStringLiteral("THospital.getAdminPlanManejoProc"),
          Reply()
              .table(QStringLiteral("Ingreso"), kIngresoCols, {ingreso()})
              .table(QStringLiteral("Bodegas"), kOrigenCols, {{3, "B03", "BODEGA URGENCIAS"}}));
    TfrmBase* form = open(QStringLiteral("TfrmPatientStatementSolF"), {"IngresoId=55"});
    ASSERT_NE(form, nullptr) << messages.texts().join('\n').toStdString();
    TClientDataSet* lines = table(form, "tbDetalle");
    ASSERT_TRUE(lines->Active());
    EXPECT_EQ(lines->RecordCount(), 0);
    EXPECT_NE(lines->FindField(QStringLiteral("CantidadReq")), nullptr);
    EXPECT_EQ(aceptar(form), QString::fromUtf8("No se ha especificado ningún medicamento para solicitar a Farmacia"));
    EXPECT_TRUE(calls(QStringLiteral("THospital.GenerarSolicitudInv")).isEmpty());
}

TEST_F(Requests, WithoutAWarehouseNothingIsRequested)
{
    plan({});
    TfrmBase* form = open(QStringLiteral("TfrmPatientStatementSolF"), {"IngresoId=55", "NovedadId=4"});
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(items(form, "cbBodega").isEmpty());
    cantidades(form, {2, 0});
    EXPECT_EQ(aceptar(form), QStringLiteral("No se ha especificado la Bodega Origen"));
    EXPECT_TRUE(calls(QStringLiteral("THospital.GenerarSolicitudInv")).isEmpty());
    EXPECT_TRUE(form->isVisible());

    // The admission's pharmacy is offered after the server's warehouses, which keep the choice.
    plan({{3, "B03", "BODEGA URGENCIAS"}}, {{"FarmaciaId", 7}, {"CodigoBod", "FAR01"}, {"NombreBod", "FARMACIA CENTRAL"}});
    form = open(QStringLiteral("TfrmPatientStatementSolF"), {"IngresoId=55", "NovedadId=4"});
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(items(form, "cbBodega"), (QStringList{"B03 - BODEGA URGENCIAS", "FAR01 - FARMACIA CENTRAL"}));
    cantidades(form, {1, 0});
    EXPECT_EQ(aceptar(form), QString());
    EXPECT_EQ(lastParams(QStringLiteral("THospital.GenerarSolicitudInv")).mid(0, 3),
              (QStringList{"IngresoId=55", "NovedadId=4", "BodegaId=3"}));
}

TEST_F(Requests, MaterialsAreTypedByCodeWithTheirBalance)
{
    reply(QStringLiteral("THospital.getAdminPlanManejoProc"),
          Reply()
              .table(QStringLiteral("result"), kPlanCols, {})
              .table(QStringLiteral("Ingreso"), kIngresoCols, {ingreso()})
              .table(QStringLiteral("Bodegas"), kOrigenCols, {{3, "B03", "BODEGA URGENCIAS"}}));
    TfrmBase* form = open(QStringLiteral("TfrmPatientStatementSolM"), {"IngresoId=55"});
    ASSERT_NE(form, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getAdminPlanManejoProc")), (QStringList{"IngresoId=55", "TipoOrden=#"}));
    EXPECT_EQ(aceptar(form), QStringLiteral("No se ha especificado ningún material / Medicamento para la Solicitud"));

    const auto balance = [this](const char* estado, const char* tipo, double saldo, bool found = true) {
        QList<QVariantList> rows;
        if (found)
            rows << QVariantList{5, "GASA ESTERIL", "UND", estado, tipo, "A", saldo};
        reply(QStringLiteral("THospital.getProductoXCodigoBal"), Reply().table(QStringLiteral("result"), kBalanceCols, rows));
    };
    const struct {
        const char* estado;
        const char* tipo;
        bool found;
        QString message;
    } codes[] = {
        {"AC", "M", true, QStringLiteral("El código de especificado no corresponde a un Material")},
        {"SU", "T", true, QStringLiteral("El código de Material especificado no esta disponible en este momento")},
        {"AC", "T", false, QString::fromUtf8("El código de Medicamento/Procedimiento especificado no fue encontrado")},
    };
    for (const auto& c : codes) {
        balance(c.estado, c.tipo, 3, c.found);
        EXPECT_EQ(typeAndLeave(form, QStringLiteral("dbCodigoProc"), QStringLiteral("MT1")), c.message);
    }
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getProductoXCodigoBal")), (QStringList{"CodigoProd=MT1", "IngresoId=55"}));

    balance("AC", "T", 3);
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("dbCodigoProc"), QStringLiteral("MT1")), QString());
    EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbSaldo"))->text(), QStringLiteral("3.00 UND"));
    EXPECT_TRUE(fd::find<QLabel>(form, QStringLiteral("lbSaldo"))->isVisibleTo(form));
    fd::clickButton(form, QStringLiteral("btAgregar"));
    EXPECT_EQ(messages.texts().last(), QStringLiteral("No se ha especificado la cantidad requerida"));
    fd::find<CalcEdit>(form, QStringLiteral("dbCantidad"))->setValue(5);
    const int before = int(messages.texts().size());
    fd::clickButton(form, QStringLiteral("btAgregar"));
    // Short of balance: said, and the line is added all the same.
    EXPECT_EQ(messages.texts().mid(before),
              QStringList{"La cantidad del Material / Medicamento especificado no esta disponible en este momento"});
    TClientDataSet* lines = table(form, "tbDetalle");
    ASSERT_EQ(lines->RecordCount(), 1);
    EXPECT_EQ(lines->FieldByName(QStringLiteral("ProductoId"))->AsInteger(), 5);
    EXPECT_EQ(lines->FieldByName(QStringLiteral("CantidadReq"))->AsInteger(), 5);
    EXPECT_EQ(fd::find<LookupComboBox>(form, QStringLiteral("dbCodigoProc"))->Text(), QString());

    // A quantity past what a line holds is refused, not stored as another number.
    balance("AC", "T", 3);
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("dbCodigoProc"), QStringLiteral("MT1")), QString());
    fd::find<CalcEdit>(form, QStringLiteral("dbCantidad"))->setValue(5000000000.0);
    fd::clickButton(form, QStringLiteral("btAgregar"));
    EXPECT_EQ(messages.texts().last(), QString::fromUtf8("La cantidad especificada no es un valor válido"));
    EXPECT_EQ(lines->RecordCount(), 1);
    fd::find<CalcEdit>(form, QStringLiteral("dbCantidad"))->setValue(0);
    fd::find<LookupComboBox>(form, QStringLiteral("dbCodigoProc"))->setText(QString());

    // Without a code nothing is added.
    fd::clickButton(form, QStringLiteral("btAgregar"));
    EXPECT_EQ(messages.texts().last(), QStringLiteral("No se ha especificado un código de material / medicamento a solicitar"));
    EXPECT_EQ(lines->RecordCount(), 1);

    EXPECT_EQ(aceptar(form), QString());
    const QList<QVariantMap> sent = fd::tableRows(calls(QStringLiteral("THospital.GenerarSolicitudInv")).last().param(QStringLiteral("Detalle")));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].value(QStringLiteral("CodigoProd")).toString(), QStringLiteral("MT1"));
}

// A material code answered without its product is refused and adds nothing, instead of
// being requested as the product of the code typed before.
TEST_F(Requests, AMaterialCodeAnsweredWithoutItsProductIsRefused)
{
    reply(QStringLiteral("THospital.getAdminPlanManejoProc"),
          Reply()
              .table(QStringLiteral("result"), kPlanCols, {})
              .table(QStringLiteral("Ingreso"), kIngresoCols, {ingreso()})
              .table(QStringLiteral("Bodegas"), kOrigenCols, {{3, "B03", "BODEGA URGENCIAS"}}));
    reply(QStringLiteral("THospital.getProductoXCodigoBal"),
          Reply().table(QStringLiteral("result"), kBalanceCols, {{5, "GASA ESTERIL", "UND", "AC", "T", "B", 3}}));
    server.on(QStringLiteral("THospital.getProductoXCodigoBal"), {{QStringLiteral("CodigoProd"), QStringLiteral("MT2")}},
              StandInReply::object(QByteArray("{}")));
    TfrmBase* form = open(QStringLiteral("TfrmPatientStatementSolM"), {"IngresoId=55"});
    ASSERT_NE(form, nullptr) << messages.texts().join('\n').toStdString();
    ASSERT_EQ(typeAndLeave(form, QStringLiteral("dbCodigoProc"), QStringLiteral("MT1")), QString());
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("dbCodigoProc"), QStringLiteral("MT2")),
              QString::fromUtf8("El código de Medicamento/Procedimiento especificado no fue encontrado"));
    EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbNombreProc"))->text(), QString());
    fd::find<CalcEdit>(form, QStringLiteral("dbCantidad"))->setValue(2);
    fd::clickButton(form, QStringLiteral("btAgregar"));
    EXPECT_EQ(table(form, "tbDetalle")->RecordCount(), 0);
}

class Movements : public StatementFixture {
protected:
    void SetUp() override
    {
        StatementFixture::SetUp();
        report::ReportUi::setInstance(&ui);
        reply(QStringLiteral("THospitalInf.getMovimientoIng"),
              Reply()
                  .table(QStringLiteral("result"),
                         {"ProductoId:I", "CodigoProd:S20", "NombreProd", "LoteNro:S20", "Recibido:F", "Facturado:F", "Consumo:F"},
                         {{9, "T09", "GASA", "L2", 4, 4, 0}, {3, "M03", "DIPIRONA", "L9", 2, 1, 1}, {9, "T09", "GASA", "L1", 1, 0, 1}})
                  .table(QStringLiteral("Ingreso"), kIngresoCols, {ingreso()})
                  .table(QStringLiteral("Empresa"), {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA LOS ANDES"}}));
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        StatementFixture::TearDown();
    }
    report::RecordingReportUi ui;
};

TEST_F(Movements, TheListShowsWhatWasDispensedByProductAndBatch)
{
    TfrmBase* form = open(QStringLiteral("TfrmPatientStatementMovt"), {"IngresoId=55"});
    ASSERT_NE(form, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParams(QStringLiteral("THospitalInf.getMovimientoIng")), QStringList{"IngresoId=55"});
    EXPECT_EQ(form->Caption(), QStringLiteral("Estado Cuenta # 55"));
    EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbFecha"))->text(), QStringLiteral("01/03/2024"));
    QStringList order;
    TClientDataSet* rows = table(form, "tbDespacho");
    for (rows->First(); !rows->Eof(); rows->Next())
        order << rows->FieldByName(QStringLiteral("LoteNro"))->AsString();
    EXPECT_EQ(order, (QStringList{"L9", "L1", "L2"}));
    ASSERT_TRUE(run(form, QStringLiteral("acExcel")));
    ASSERT_FALSE(desktop.opened.isEmpty());
    EXPECT_EQ(QFileInfo(desktop.opened.last()).fileName(), QStringLiteral("Movimiento_1.xlsx"));

    onModal(QStringLiteral("TfrmPatientStatementIMov"), [](TfrmBase& dialog) { dialog.Close(mrCancel); });
    ASSERT_TRUE(run(form, QStringLiteral("acImprimir")));
    EXPECT_EQ(params(QStringLiteral("TfrmPatientStatementIMov")), QStringList{"IngresoId=55"});

    // A list needs its admission.
    EXPECT_ANY_THROW(open(QStringLiteral("TfrmPatientStatementMovt"), {"IngresoId=X"}));
}

// An admission answered without its movements opens the list empty, its admission shown.
TEST_F(Movements, AReplyWithoutTheMovementsOpensTheListEmpty)
{
    reply(QStringLiteral("THospitalInf.getMovimientoIng"),
          Reply().table(QStringLiteral("Ingreso"), kIngresoCols, {ingreso()}));
    TfrmBase* form = open(QStringLiteral("TfrmPatientStatementMovt"), {"IngresoId=55"});
    ASSERT_NE(form, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbFecha"))->text(), QStringLiteral("01/03/2024"));
    TClientDataSet* rows = table(form, "tbDespacho");
    EXPECT_TRUE(!rows->Active() || rows->IsEmpty());
}

TEST_F(Movements, ThePrintBindsTheMovementsAndAsksTheModulesDesignRight)
{
    permisosDe(QStringLiteral("PATIENTSTATEMENT.BPL"), QStringLiteral("MOD=S"));
    TfrmBase* form = open(QStringLiteral("TfrmPatientStatementIMov"), {"IngresoId=55"});
    ASSERT_NE(form, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(form->Caption(), QStringLiteral("Imprimir Movimientos Facturados/Consumidos"));
    EXPECT_FALSE(action(form, QStringLiteral("acDiseno"))->isEnabled());
    EXPECT_EQ(table(form, "tbIngreso")->FieldByName(QStringLiteral("EdadAA"))->AsInteger(), 43);
    ASSERT_TRUE(run(form, QStringLiteral("acPreliminar")));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries[0].design, QStringLiteral("PATIENTSTATEMENTMOV"));
    QStringList order;
    for (const auto& slot : form->findChild<TdmPrint*>()->frInforme->dataSets())
        order << slot->userName();
    EXPECT_EQ(order, (QStringList{"Ingreso", "Movimiento", "Empresa"}));
}

} // namespace
} // namespace pstat
