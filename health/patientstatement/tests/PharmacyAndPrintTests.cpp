// The pharmacy movements (balances by product and batch, the quantities checked in
// order, the call of each movement with its parameters) and the statement's print (its
// report, the datasets bound in order and the age at admission).
#include "health/patientstatement/tests/StatementFixture.h"

#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/report/Report.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

#include <QLabel>
#include <QPushButton>

namespace pstat {
namespace {

const QStringList kSaldoCols{"TipoRegId:S1", "ProductoId:I", "CodigoProd:S20", "NombreProd", "LoteNro:S20", "Cantidad:F"};
const QStringList kBodegaCols{"BodegaId:I", "CodigoBod:S20", "NombreBod"};

class Pharmacy : public StatementFixture {
protected:
    void SetUp() override
    {
        StatementFixture::SetUp();
        saldos({}, {{3, "B03", "BODEGA URGENCIAS"}, {4, "B04", "BODEGA CIRUGIA"}});
        const QByteArray done = Reply().table(QStringLiteral("result"), {"DocumentoId:I"}, {{1}});
        for (const char* m : {"THospital.GenerarDevolucionInv", "THospital.GenerarConsumoInv", "THospital.GenerarFacturaMed"})
            reply(QString::fromLatin1(m), done);
    }

    void saldos(const QVariantMap& admission, const QList<QVariantList>& bodegas)
    {
        reply(QStringLiteral("THospital.getSaldosInventario"),
              Reply()
                  .table(QStringLiteral("result"), kSaldoCols,
                         {{"T", 2, "19920105", "JERINGA 5 ML", "J0033", 6}, {"M", 1, "19910201", "CEFAZOLINA 1 G", "L2401", 5}})
                  .table(QStringLiteral("Ingreso"), kIngresoCols, {ingreso(admission)})
                  .table(QStringLiteral("Bodegas"), kBodegaCols, bodegas));
    }

    TfrmBase* openMovement(const char* tipo)
    {
        return open(QStringLiteral("TfrmPatientStatementDevl"), {"IngresoId=55", QStringLiteral("TipoMovId=") + QLatin1String(tipo)});
    }

    // Types the quantities in the rows as shown (medicine first, then the syringe).
    static void cantidades(TfrmBase* form, const QVariantList& values)
    {
        auto* grid = fd::find<GridView>(form, QStringLiteral("tvDetalle"));
        GridColumn* entry = grid->columnByField(QStringLiteral("CantidadDev"));
        for (int r = 0; r < values.size(); ++r)
            if (values[r].isValid())
                ASSERT_TRUE(grid->postCellValue(r, entry, values[r]));
    }

    QString aceptar(QObject* form)
    {
        const int before = int(messages.texts().size());
        fd::clickButton(form, QStringLiteral("btAceptar"));
        const QStringList shown = messages.texts().mid(before);
        return shown.isEmpty() ? QString() : shown.last();
    }

    static QStringList bodegas(QObject* form)
    {
        QStringList out;
        auto* combo = fd::find<ImageComboBox>(form, QStringLiteral("edBodegaId"));
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
        return out;
    }
};

// Each movement is made once: an opener failing with its result leaves no dialog open
// for a second Aceptar that would return, consume or charge the quantities again.
TEST_F(Pharmacy, AMovementMadeClosesItsDialogEvenWhenTheOpenerFailsWithIt)
{
    const struct {
        const char* tipo;
        const char* method;
    } cases[] = {{"D", "THospital.GenerarDevolucionInv"}, {"C", "THospital.GenerarConsumoInv"}, {"F", "THospital.GenerarFacturaMed"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tipo);
        messages.clear();
        const bool open = leftOpenWhenTheOpenerFails(QStringLiteral("TfrmPatientStatementDevl"),
                                                     {"IngresoId=55", QStringLiteral("TipoMovId=") + QLatin1String(c.tipo)},
                                                     [](TfrmBase& f) {
                                                         cantidades(&f, {1});
                                                         fd::clickButton(&f, QStringLiteral("btAceptar"));
                                                     });
        EXPECT_FALSE(open) << "the dialog of a movement the server made stayed open";
        EXPECT_EQ(calls(QString::fromLatin1(c.method)).size(), 1);
        EXPECT_EQ(messages.texts().filter(QStringLiteral("El llamador no pudo tomar el resultado.")).size(), 1)
            << messages.texts().join('\n').toStdString();
    }
}

TEST_F(Pharmacy, QuantitiesAreCheckedInOrderAgainstWhatIsAvailable)
{
    TfrmBase* form = openMovement("C");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getSaldosInventario")), (QStringList{"IngresoId=55", "NovedadId=0"}));
    EXPECT_EQ(form->Caption(), QStringLiteral("Consumo en Procedimientos"));
    EXPECT_EQ(fd::find<GridView>(form, QStringLiteral("tvDetalle"))->columnByField(QStringLiteral("CantidadDev"))->Caption(),
              QStringLiteral("Consumir"));
    EXPECT_EQ(aceptar(form), QString::fromUtf8("No se ha especificado ningún medicamento para Devolver"));
    cantidades(form, {5.01});
    EXPECT_EQ(aceptar(form), QStringLiteral("La Cantidad a Consumir no puede ser Mayor a la Cantidad Disponible (5)"));
    // The refused row stays the current one.
    EXPECT_EQ(table(form, "tbDetalle")->FieldByName(QStringLiteral("CodigoProd"))->AsString(), QStringLiteral("19910201"));
    cantidades(form, {5, -1});
    EXPECT_EQ(aceptar(form), QString::fromUtf8("La cantidad especificada no es un valor válido"));
    EXPECT_TRUE(calls(QStringLiteral("THospital.GenerarConsumoInv")).isEmpty());
    cantidades(form, {5, QVariant()});
    table(form, "tbDetalle")->Last();
    table(form, "tbDetalle")->Edit();
    table(form, "tbDetalle")->FieldByName(QStringLiteral("CantidadDev"))->Clear();
    table(form, "tbDetalle")->Post();
    // An equal quantity passes; an empty reason is not sent.
    EXPECT_EQ(aceptar(form), QString());
    const StandInRequest sent = calls(QStringLiteral("THospital.GenerarConsumoInv")).last();
    EXPECT_EQ(sent.paramNames(), (QStringList{"IngresoId", "NovedadId", "Detalle"}));
    const QList<QVariantMap> detalle = fd::tableRows(sent.param(QStringLiteral("Detalle")));
    ASSERT_EQ(detalle.size(), 2);
    EXPECT_EQ(detalle[0].value(QStringLiteral("CantidadDev")).toDouble(), 5.0);
}

// A quantity still being typed when "Aceptar" is pressed by its key: taken when it is a
// number; refused, with the dialog left open and nothing moved, when it is not.
TEST_F(Pharmacy, AQuantityStillBeingTypedIsTakenOrKeepsTheDialogOpen)
{
    const struct {
        const char* typed;
        int moved;
    } cases[] = {{"3", 1}, {"abc", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TfrmBase* form = openMovement("F");
        ASSERT_NE(form, nullptr);
        const int before = int(calls(QStringLiteral("THospital.GenerarFacturaMed")).size());
        cantidades(form, {QVariant(), 1});
        auto* grid = fd::find<GridView>(form, QStringLiteral("tvDetalle"));
        fd::show(form);
        focusCell(grid, 0, QStringLiteral("tvDetalleCantidadDev"));
        ASSERT_TRUE(grid->editFocusedCell());
        fd::typeText(grid->activeEditor(), QString::fromLatin1(c.typed));
        fd::find<QPushButton>(form, QStringLiteral("btAceptar"))->click();
        fd::processEvents();
        const QList<StandInRequest> sent = calls(QStringLiteral("THospital.GenerarFacturaMed"));
        ASSERT_EQ(int(sent.size()), before + c.moved) << messages.texts().join('\n').toStdString();
        if (c.moved) {
            const QList<QVariantMap> detalle = fd::tableRows(sent.last().param(QStringLiteral("Detalle")));
            ASSERT_EQ(detalle.size(), 2);
            EXPECT_EQ(detalle[0].value(QStringLiteral("CantidadDev")).toDouble(), 3.0);
        } else {
            EXPECT_EQ(messages.texts().last(), QStringLiteral("\"abc\" no es un número válido"));
            EXPECT_TRUE(form->isVisible());
            form->Close(mrCancel);
            fd::processEvents();
        }
    }
}

TEST_F(Pharmacy, AReturnGoesToTheChosenWarehouseAndTheAdmissionsPharmacyIsOffered)
{
    saldos({{"FarmaciaId", 7}, {"CodigoBod", "FAR01"}, {"NombreBod", "FARMACIA CENTRAL"}},
           {{3, "B03", "BODEGA URGENCIAS"}, {4, "B04", "BODEGA CIRUGIA"}});
    TfrmBase* form = openMovement("D");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), QString::fromUtf8("Devolución a Farmacia"));
    EXPECT_EQ(bodegas(form), (QStringList{"B03 - BODEGA URGENCIAS", "B04 - BODEGA CIRUGIA", "FAR01 - FARMACIA CENTRAL"}));
    EXPECT_EQ(fd::find<ImageComboBox>(form, QStringLiteral("edBodegaId"))->ItemIndex(), 0);
    cantidades(form, {2});
    EXPECT_EQ(aceptar(form), QString());
    const StandInRequest sent = calls(QStringLiteral("THospital.GenerarDevolucionInv")).last();
    EXPECT_EQ(sent.paramNames(), (QStringList{"BodegaId", "IngresoId", "NovedadId", "Detalle"}));
    EXPECT_EQ(sent.param(QStringLiteral("BodegaId")), QStringLiteral("3"));

    // A pharmacy already among the warehouses is not offered twice.
    saldos({{"FarmaciaId", 4}}, {{3, "B03", "BODEGA URGENCIAS"}, {4, "B04", "BODEGA CIRUGIA"}});
    form = openMovement("D");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(bodegas(form).size(), 2);
    form->Close();

    // With nowhere to return to, nothing is sent.
    saldos({}, {});
    form = openMovement("D");
    ASSERT_NE(form, nullptr);
    cantidades(form, {2});
    EXPECT_EQ(aceptar(form), QStringLiteral("No se ha especificado la Bodega Destino"));
    EXPECT_EQ(calls(QStringLiteral("THospital.GenerarDevolucionInv")).size(), 1);
}

TEST_F(Pharmacy, AConsumptionSendsItsReasonAndBillingNoWarehouse)
{
    TfrmBase* form = openMovement("C");
    ASSERT_NE(form, nullptr);
    fd::find<Memo>(form, QStringLiteral("edMotivo"))->setText(QStringLiteral("USADO EN CIRUGIA"));
    cantidades(form, {1});
    EXPECT_EQ(aceptar(form), QString());
    EXPECT_EQ(calls(QStringLiteral("THospital.GenerarConsumoInv")).last().paramNames(),
              (QStringList{"Motivo", "IngresoId", "NovedadId", "Detalle"}));

    form = open(QStringLiteral("TfrmPatientStatementDevl"), {"IngresoId=55", "NovedadId=12", "TipoMovId=F"});
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), QStringLiteral("Agregar a Estado de Cuenta"));
    cantidades(form, {1});
    EXPECT_EQ(aceptar(form), QString());
    EXPECT_EQ(calls(QStringLiteral("THospital.GenerarFacturaMed")).last().paramLines().mid(0, 2),
              (QStringList{"IngresoId=55", "NovedadId=12"}));
}

TEST_F(Pharmacy, TheStatementOpensTheMovementsWithTheRightsOfTheAdmissions)
{
    estado({row(5)});
    TfrmBase* statement = open(QStringLiteral("TfrmPatientStatementCnta"), {"IngresoId=55"});
    ASSERT_NE(statement, nullptr);
    onModal(QStringLiteral("TfrmPatientStatementDevl"), [](TfrmBase& form) { form.Close(mrCancel); });
    ASSERT_TRUE(run(statement, QStringLiteral("acConsumo")));
    EXPECT_EQ(params(QStringLiteral("TfrmPatientStatementDevl")), (QStringList{"IngresoId=55", "TipoMovId=C"}));
    EXPECT_EQ(calls(QStringLiteral("THospital.getEstadoCuentaIng")).size(), 1);
}

class StatementPrint : public StatementFixture {
protected:
    void SetUp() override
    {
        StatementFixture::SetUp();
        report::ReportUi::setInstance(&ui);
        reply(QStringLiteral("THospitalInf.getEstadoCuentaIngImp"),
              Reply()
                  .table(QStringLiteral("result"), {"CodigoGrp:S10", "CodigoProd:S20", "FechaNov:D", "NombreProd"},
                         {{"02", "902210", naive::dateTime(2024, 3, 2), "HEMOGRAMA"},
                          {"01", "890601", naive::dateTime(2024, 3, 1), "ESTANCIA"}})
                  .table(QStringLiteral("Ingreso"), kIngresoCols,
                         {ingreso({{"FechaNac", naive::dateTime(2001, 3, 1)}, {"FechaEnt", naive::dateTime(2002, 3, 1)}})})
                  .table(QStringLiteral("Empresa"), {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA LOS ANDES"}}));
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        StatementFixture::TearDown();
    }
    report::RecordingReportUi ui;
};

// Both prints are an admission's: a reply without the admission opens neither.
TEST_F(StatementPrint, AnAdmissionTheServerDoesNotSendBackOpensNoPrint)
{
    struct Case {
        const char* form;
        const char* method;
    };
    for (const Case& c : {Case{"TfrmPatientStatementICta", "THospitalInf.getEstadoCuentaIngImp"},
                          Case{"TfrmPatientStatementIMov", "THospitalInf.getMovimientoIng"}}) {
        // The admission's table empty, or left out.
        for (const bool emptyTable : {true, false}) {
            SCOPED_TRACE(std::string(c.form) + (emptyTable ? " empty" : " left out"));
            Reply r;
            r.table(QStringLiteral("result"), {"CodigoProd:S20", "NombreProd"}, {{"890601", "ESTANCIA"}})
                .table(QStringLiteral("Empresa"), {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA LOS ANDES"}});
            if (emptyTable)
                r.table(QStringLiteral("Ingreso"), kIngresoCols, {});
            reply(QLatin1String(c.method), r);
            TfrmBase* form = nullptr;
            QString refused;
            try {
                form = open(QLatin1String(c.form), {"IngresoId=55"});
            } catch (const AppError& e) {
                refused = e.message();
            }
            EXPECT_EQ(form, nullptr);
            EXPECT_EQ(refused, QString::fromUtf8("El servidor no devolvió el ingreso 55 para imprimir"));
        }
    }
    EXPECT_TRUE(ui.entries.empty());
}

TEST_F(StatementPrint, PrintsTheStatementWithTheAgeAtAdmission)
{
    TfrmBase* form = open(QStringLiteral("TfrmPatientStatementICta"), {"IngresoId=55"});
    ASSERT_NE(form, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParams(QStringLiteral("THospitalInf.getEstadoCuentaIngImp")), QStringList{"IngresoId=55"});
    EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbHistoria"))->text(), QStringLiteral("52123456 - ANA PEREZ"));
    TClientDataSet* ingreso = table(form, "tbIngreso");
    EXPECT_EQ(ingreso->FieldByName(QStringLiteral("EdadAA"))->AsInteger(), 0);
    EXPECT_EQ(ingreso->FieldByName(QStringLiteral("EdadMM"))->AsInteger(), 11);
    EXPECT_EQ(ingreso->FieldByName(QStringLiteral("EdadDD"))->AsInteger(), 28);
    TClientDataSet* detalle = table(form, "tbTrabajo");
    detalle->First();
    EXPECT_EQ(detalle->FieldByName(QStringLiteral("CodigoGrp"))->AsString(), QStringLiteral("01"));

    ASSERT_TRUE(run(form, QStringLiteral("acPreliminar")));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries[0].design, QStringLiteral("PATIENTSTATEMENTIMP"));
    auto* dm = form->findChild<TdmPrint*>();
    ASSERT_NE(dm, nullptr);
    QStringList order;
    for (const auto& slot : dm->frInforme->dataSets())
        order << slot->userName();
    EXPECT_EQ(order, (QStringList{"Documento", "Detalle", "Empresa"}));
}

TEST_F(StatementPrint, WithoutTheDesignRightTheDesignerStaysClosed)
{
    permisosDe(QStringLiteral("HEALTHINVOICES.BPL"), QStringLiteral("MOD=S"));
    TfrmBase* form = open(QStringLiteral("TfrmPatientStatementICta"), {"IngresoId=55"});
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(action(form, QStringLiteral("acDiseno"))->isEnabled());
    EXPECT_TRUE(action(form, QStringLiteral("acPreliminar"))->isEnabled());
}

} // namespace
} // namespace pstat

namespace pstat {
namespace {

TEST_F(Pharmacy, TypingGoesIntoTheQuantityCellNotTheFilterRow)
{
    TfrmBase* form = openMovement("D");
    ASSERT_NE(form, nullptr);
    auto* grid = fd::find<GridView>(form, QStringLiteral("tvDetalle"));
    fd::show(form);
    focusCell(grid, 0, QStringLiteral("tvDetalleCodigoProd"));
    EXPECT_EQ(grid->focusedColumn(), grid->columnByField(QStringLiteral("CantidadDev")));
    fd::focus(grid);
    fd::typeText(grid, QStringLiteral("2"));
    EXPECT_FALSE(grid->isFilterRowVisible());
    ASSERT_NE(grid->activeEditor(), nullptr);
    grid->postEditor();
    EXPECT_EQ(table(form, "tbDetalle")->FieldByName(QStringLiteral("CantidadDev"))->AsFloat(), 2.0);
}

} // namespace
} // namespace pstat
