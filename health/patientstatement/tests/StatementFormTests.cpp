// The account statement: its load split into charges and the procedures of each
// surgical act, the header and row texts, the rights and rules of its actions, the
// rows given back by the item editor, no charge and repricing, and invoicing with its
// period, payment and print.
#include "health/patientstatement/tests/StatementFixture.h"

#include "platform/rtl/Clock.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>

namespace pstat {
namespace {

class StatementForm : public StatementFixture {
protected:
    TfrmBase* openStatement()
    {
        auto* form = (open(QStringLiteral("TfrmPatientStatementCnta"), {"IngresoId=55"}));
        EXPECT_NE(form, nullptr) << messages.texts().join('\n').toStdString();
        return form;
    }

    static QList<int> shown(GridView* grid)
    {
        QList<int> ids;
        TClientDataSet* ds = grid->DataSet();
        const int field = ds->FieldByName(QStringLiteral("RegistroId"))->Index();
        for (int r = 0; r < ds->displayRowCount(); ++r)
            ids << ds->cellValue(r, field).toInt();
        return ids;
    }

    // Focuses the row of the statement's grid holding that charge.
    static void focusCharge(TfrmBase* form, int registro)
    {
        const QList<int> ids = shown(fd::find<GridView>(form, QStringLiteral("tvDetalle")));
        focusCell(fd::find<GridView>(form, QStringLiteral("tvDetalle")), int(ids.indexOf(registro)));
    }

    static void select(GridView* grid, const QList<int>& rows)
    {
        grid->selectionModel()->clearSelection();
        for (int r : rows)
            grid->selectionModel()->select(grid->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        fd::processEvents();
    }

    static bool enabled(QObject* form, const char* name) { return action(form, QString::fromLatin1(name))->isEnabled(); }
};

TEST_F(StatementForm, LoadsOnceAndShowsEachActWithItsOwnProcedures)
{
    estado({row(1, 0, "Q", {{"CodigoProd", "470100"}, {"NombreProd", "APENDICECTOMIA"}}), row(2, 1), row(3, 1), row(4, 9),
            row(5)});
    TfrmBase* form = openStatement();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(calls(QStringLiteral("THospital.getEstadoCuentaIng")).size(), 1);
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getEstadoCuentaIng")), QStringList{"IngresoId=55"});
    EXPECT_EQ(shown(fd::find<GridView>(form, QStringLiteral("tvDetalle"))), (QList<int>{1, 5}));

    focusCharge(form, 1);
    EXPECT_TRUE(fd::find<TabSheet>(form, QStringLiteral("tsActoQx"))->TabVisible());
    EXPECT_EQ(fd::find<TabSheet>(form, QStringLiteral("tsActoQx"))->Caption(), QString::fromUtf8(" Acto Quirúrgico "));
    EXPECT_EQ(shown(fd::find<GridView>(form, QStringLiteral("tvDetalleQx"))), (QList<int>{2, 3}));
    EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbActoQx"))->text(), QStringLiteral("470100 - APENDICECTOMIA"));
    focusCharge(form, 5);
    EXPECT_FALSE(fd::find<TabSheet>(form, QStringLiteral("tsActoQx"))->TabVisible());
    // The child of an act that is not there is never shown.
    EXPECT_FALSE(table(form, "tbDetalle")->Locate(QStringLiteral("RegistroId"), 4));
    focusCharge(form, 1);
    EXPECT_FALSE(shown(fd::find<GridView>(form, QStringLiteral("tvDetalleQx"))).contains(4));
    EXPECT_EQ(form->Caption(), QStringLiteral("Estado Cuenta # 55"));
    EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbHistoria"))->text(), QStringLiteral("52123456 - ANA PEREZ"));
    EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbFecha"))->text(), QStringLiteral("01/03/2024"));
    EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("dbValorTOT"))->text(), QStringLiteral("45,000.00"));
}

TEST_F(StatementForm, TheAdmissionStateIsNamedAndAnUnknownOneKeepsTheText)
{
    const struct {
        const char* estado;
        const char* text;
    } cases[] = {{"AC", "Ingreso Abierto"}, {"CE", "Ingreso Cerrado"}, {"AN", "Ingreso Anulado"}};
    for (const auto& c : cases) {
        estado({row(5)}, ingreso({{"Estado", c.estado}}));
        TfrmBase* form = openStatement();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbEstado"))->text(), QString::fromLatin1(c.text)) << c.estado;
        // A state the statement does not know leaves the text it had.
        estado({row(5)}, ingreso({{"Estado", "XX"}}));
        StringList none;
        form->doUpdateForm(none);
        EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbEstado"))->text(), QString::fromLatin1(c.text)) << c.estado;
        form->Close();
    }
}

TEST_F(StatementForm, RowsShowTheirPlanMarkInvoiceAndProgrammeAndTheirStyles)
{
    estado({row(1, 0, "", {{"Regimen", "1"}, {"RegimenCont", "S"}, {"TipoDocId", "FV"}, {"Documento", 123}, {"EstadoFac", "AC"},
                           {"CodigoPyP", "P01"}, {"Etapa", "E2"}, {"NovedadDet", 4}}),
            row(2, 0, "", {{"Regimen", "1"}, {"RegimenCont", "N"}, {"CodigoPyP", "P01"}, {"TipoDocId", "FV"}, {"Documento", 124},
                           {"EstadoFac", "CE"}, {"CodigoProd", "s20000"}}),
            row(3, 0, "", {{"Regimen", "2"}, {"RegimenSubs", "N"}, {"RegimenCont", "S"}}),
            row(4, 0, "", {{"Regimen", "3"}, {"RegimenCont", "N"}, {"RegimenSubs", "N"}, {"Estado", "CE"}})});
    TfrmBase* form = openStatement();
    ASSERT_NE(form, nullptr);
    GridView* grid = fd::find<GridView>(form, QStringLiteral("tvDetalle"));
    GridColumn* pos = grid->columnByField(QStringLiteral("ProcedimPOS"));
    GridColumn* factura = grid->columnByField(QStringLiteral("Factura"));
    GridColumn* item = grid->columnByField(QStringLiteral("RegistroId"));
    const auto text = [&](int r, GridColumn* c) { return grid->model()->index(r, c->logicalIndex()).data().toString(); };
    const char* expectedPos[] = {"", "NO", "NO", ""};
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(text(r, pos), QString::fromLatin1(expectedPos[r])) << "row " << r + 1;
    EXPECT_EQ(text(0, factura), QStringLiteral("FV-123"));
    EXPECT_EQ(text(1, factura), QStringLiteral("FV-124"));
    EXPECT_EQ(text(2, factura), QString());
    // Service codes read in capitals.
    EXPECT_EQ(text(1, grid->columnByField(QStringLiteral("CodigoProd"))), QStringLiteral("S20000"));
    TClientDataSet* rows = table(form, "tbDetalle");
    rows->First();
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Programa"))->AsString(), QStringLiteral("P01 - E2"));
    rows->Next();
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Programa"))->AsString(), QStringLiteral("P01"));

    TdmBase* session = dm.get();
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, 0), item), session->getStyle(QStringLiteral("StateSU")));
    CellStyle* remitido = grid->OnGetContentStyle(GridRecord(grid, 0), factura);
    ASSERT_NE(remitido, nullptr);
    EXPECT_EQ(remitido, session->getStyle(QStringLiteral("RemitidoStyle")));
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, 1), item), nullptr);
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, 3), item), session->getStyle(QStringLiteral("StateCE")));
    // An invoice not open is drawn as a link: navy and underlined.
    CellStyle* link = grid->OnGetContentStyle(GridRecord(grid, 1), factura);
    ASSERT_NE(link, nullptr);
    EXPECT_NE(link, remitido);
    EXPECT_EQ(link->TextColor, QColor(0, 0, 128));
    EXPECT_TRUE(link->HasFont && link->Font.underline());
}

TEST_F(StatementForm, RightsWithholdTheirActionsForTheFormsLife)
{
    permisosDe(QStringLiteral("HEALTHINVOICES.BPL"), QStringLiteral("ETM=S"));
    permisosDe(QStringLiteral("PATIENTADMISSION.BPL"), QStringLiteral("DVL=S"));
    estado({row(1, 0, "Q"), row(2, 1), row(5)});
    TfrmBase* form = openStatement();
    ASSERT_NE(form, nullptr);
    focusCharge(form, 1);
    for (const char* a : {"acNuevo", "acEditar", "acContrato", "acNuevoQx", "acEditarQx", "acFacturar", "acNoCobrar",
                          "acRecalcular", "acConsumo"})
        EXPECT_FALSE(enabled(form, a)) << a;
    // Deleting a charge goes through the editor, so it needs "MOD" too; a procedure only "ETM".
    EXPECT_FALSE(enabled(form, "acEliminar"));
    focusCell(fd::find<GridView>(form, QStringLiteral("tvDetalleQx")), 0);
    EXPECT_TRUE(enabled(form, "acEliminarQx"));
    EXPECT_TRUE(enabled(form, "acDevolver"));
    EXPECT_TRUE(enabled(form, "acImprimir"));
}

// The admission's contract is changed in the admission record itself, opened to modify
// the admission: only a user who may modify admissions gets there from the statement.
TEST_F(StatementForm, TheAdmissionContractNeedsTheRightToModifyAdmissions)
{
    permisosDe(QStringLiteral("PATIENTADMISSION.BPL"), QStringLiteral("RUN=S,DVL=S,CNS=S"));
    estado({row(5)});
    TfrmBase* form = openStatement();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(enabled(form, "acContratoIng"));
    run(form, QStringLiteral("acContratoIng"));
    EXPECT_EQ(request(QStringLiteral("TfrmPatientAdmissionEdit")), nullptr);
    EXPECT_TRUE(enabled(form, "acDevolver"));
}

TEST_F(StatementForm, SeveralSelectedRowsKeepOnlyTheContractChange)
{
    estado({row(1, 0, "Q"), row(3), row(5)}, ingreso({{"Estado", "CE"}}));
    TfrmBase* form = openStatement();
    ASSERT_NE(form, nullptr);
    focusCharge(form, 3);
    for (const char* a : {"acEditar", "acNoCobrar", "acRecalcular", "acFacturar", "acContrato", "acEliminar"})
        EXPECT_TRUE(enabled(form, a)) << a;
    // A closed admission refuses only the admission's contract.
    EXPECT_FALSE(enabled(form, "acContratoIng"));
    select(fd::find<GridView>(form, QStringLiteral("tvDetalle")), {1, 2});
    for (const char* a : {"acEditar", "acNoCobrar", "acRecalcular", "acFacturar"})
        EXPECT_FALSE(enabled(form, a)) << a;
    // The contract change takes every selected charge; the delete, the focused one.
    for (const char* a : {"acContrato", "acEliminar"})
        EXPECT_TRUE(enabled(form, a)) << a;
    focusCharge(form, 1);
    EXPECT_FALSE(enabled(form, "acNoCobrar"));
    EXPECT_TRUE(enabled(form, "acEditar"));
}

TEST_F(StatementForm, NoChargeAndRepricing)
{
    estado({row(5)});
    TfrmBase* form = openStatement();
    ASSERT_NE(form, nullptr);
    focusCharge(form, 5);
    reply(QStringLiteral("THospital.NoCobrarItemEstadoCta"),
          Reply()
              .table(QStringLiteral("result"), kDetalleCols, {row(5, 0, "", {{"ValorTOT", 0}, {"Descripcion", "NO COBRAR"}})})
              .table(QStringLiteral("Ingreso"), kIngresoCols, {ingreso({{"ValorTOT", 0}})}));
    ASSERT_TRUE(run(form, QStringLiteral("acNoCobrar")));
    EXPECT_EQ(lastParams(QStringLiteral("THospital.NoCobrarItemEstadoCta")), (QStringList{"IngresoId=55", "RegistroId=5"}));
    EXPECT_EQ(table(form, "tbDetalle")->FieldByName(QStringLiteral("Descripcion"))->AsString(), QStringLiteral("NO COBRAR"));
    EXPECT_EQ(table(form, "tbIngreso")->FieldByName(QStringLiteral("ValorTOT"))->AsCurrency(), Currency());
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(form->Results().count(), 0);

    reply(QStringLiteral("THospital.RecalcularPreciosEstCta"), Reply().value(QStringLiteral("result"), QStringLiteral("OK")));
    ASSERT_TRUE(run(form, QStringLiteral("acRecalcular")));
    EXPECT_EQ(lastParams(QStringLiteral("THospital.RecalcularPreciosEstCta")),
              (QStringList{"IngresoId=55", "TipoAtenId=C", "HistoriaId=7"}));
    EXPECT_EQ(calls(QStringLiteral("THospital.getEstadoCuentaIng")).size(), 2);
}

// A reload the server refuses leaves the statement as it was, still working: its rows
// in their order and the surgical act's tab following the focused charge.
TEST_F(StatementForm, AFailedReloadLeavesTheStatementWorking)
{
    estado({row(5), row(1, 0, "Q"), row(2, 1), row(3)});
    TfrmBase* form = openStatement();
    ASSERT_NE(form, nullptr);
    GridView* detalle = fd::find<GridView>(form, QStringLiteral("tvDetalle"));
    focusCharge(form, 3);
    reply(QStringLiteral("THospital.RecalcularPreciosEstCta"), Reply().value(QStringLiteral("result"), QStringLiteral("OK")));
    server.on(QStringLiteral("THospital.getEstadoCuentaIng"), StandInReply::exception(QStringLiteral("Sin conexión")));
    run(form, QStringLiteral("acRecalcular"));
    EXPECT_TRUE(messages.texts().join('\n').contains(QStringLiteral("Sin conexión"))) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(shown(detalle), (QList<int>{1, 3, 5}));
    focusCharge(form, 1);
    EXPECT_TRUE(fd::find<TabSheet>(form, QStringLiteral("tsActoQx"))->TabVisible());
    EXPECT_EQ(shown(fd::find<GridView>(form, QStringLiteral("tvDetalleQx"))), QList<int>{2});
    focusCharge(form, 5);
    EXPECT_FALSE(fd::find<TabSheet>(form, QStringLiteral("tsActoQx"))->TabVisible());
}

// Read again, the statement shows only the charges, procedures and dispatches the reply
// brings: a reply without them leaves none of the load before.
TEST_F(StatementForm, AReloadAnsweredWithoutChargesShowsNoneOfTheLoadBefore)
{
    estado({row(5), row(1, 0, "Q"), row(2, 1)}, ingreso(), {{"A100", "ACETAMINOFEN", "L1", 2}});
    TfrmBase* form = openStatement();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(table(form, "tbDetalle")->RecordCount(), 2);
    ASSERT_EQ(table(form, "tbDetalleQx")->RecordCount(), 1);
    ASSERT_EQ(table(form, "tbDespacho")->RecordCount(), 1);
    reply(QStringLiteral("THospital.RecalcularPreciosEstCta"), Reply().value(QStringLiteral("result"), QStringLiteral("OK")));
    reply(QStringLiteral("THospital.getEstadoCuentaIng"),
          Reply().table(QStringLiteral("Ingreso"), kIngresoCols, {ingreso()}).json());
    run(form, QStringLiteral("acRecalcular"));
    EXPECT_EQ(calls(QStringLiteral("THospital.getEstadoCuentaIng")).size(), 2);
    for (const char* name : {"tbDetalle", "tbDetalleQx", "tbDespacho"})
        EXPECT_EQ(table(form, name)->Active() ? table(form, name)->RecordCount() : 0, 0) << name;
    EXPECT_FALSE(fd::find<TabSheet>(form, QStringLiteral("tsActoQx"))->TabVisible());
}

class Invoicing : public StatementForm {
protected:
    void SetUp() override
    {
        StatementForm::SetUp();
        reply(QStringLiteral("THospital.getParamsEmpresa"),
              Reply().table(QStringLiteral("result"), {"Params:M"}, {{QStringLiteral("X=1\r\nFechaFacturar=S")}}));
        reply(QStringLiteral("THospital.GenerarFacturaIngreso"),
              Reply()
                  .table(QStringLiteral("result"), kIngresoCols, {ingreso({{"ValorUSR", 0}})})
                  .table(QStringLiteral("Factura"), {"TipoDocId:S4", "Documento:L"}, {{"FV", 123}}));
    }

    TfrmBase* openWith(const char* tipoSerOt)
    {
        estado({row(5)}, ingreso({{"TipoSerOt", tipoSerOt}}));
        TfrmBase* form = openStatement();
        if (form)
            focusCharge(form, 5);
        return form;
    }

    ManualClock clock{naive::dateTime(2024, 4, 2, 10, 0)};
    ScopedClock scopedClock{clock};
};

TEST_F(Invoicing, ThePeriodIsAskedAndACancelledOneInvoicesNothing)
{
    TfrmBase* form = openWith("H");
    ASSERT_NE(form, nullptr);
    QString ini;
    QString fin;
    onModal(QStringLiteral("TfrmPatientStatementFind"), [&](TfrmBase& find) {
        ini = fd::find<DateEdit>(&find, QStringLiteral("edFechaIni"))->Date().toString(QStringLiteral("dd/MM/yyyy"));
        fin = fd::find<DateEdit>(&find, QStringLiteral("edFechaFin"))->Date().toString(QStringLiteral("dd/MM/yyyy"));
        find.Close(mrCancel);
    });
    ASSERT_TRUE(run(form, QStringLiteral("acFacturar")));
    EXPECT_EQ(ini, QStringLiteral("01/03/2024"));
    EXPECT_EQ(fin, QStringLiteral("02/04/2024"));
    EXPECT_TRUE(calls(QStringLiteral("THospital.GenerarFacturaIngreso")).isEmpty());
    EXPECT_EQ(form->Results().count(), 0);
}

TEST_F(Invoicing, TheChosenPeriodOrTheZeroDateIsSent)
{
    TfrmBase* form = openWith("H");
    ASSERT_NE(form, nullptr);
    QString refused;
    onModal(QStringLiteral("TfrmPatientStatementFind"), [&](TfrmBase& find) {
        auto* desde = fd::find<DateEdit>(&find, QStringLiteral("edFechaIni"));
        desde->clear();
        fd::clickButton(&find, QStringLiteral("btAceptar"));
        refused = messages.texts().isEmpty() ? QString() : messages.texts().last();
        desde->setDate(naive::dateTime(2024, 3, 1));
        fd::find<DateEdit>(&find, QStringLiteral("edFechaFin"))->setDate(naive::dateTime(2024, 3, 31));
        fd::clickButton(&find, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(form, QStringLiteral("acFacturar")));
    EXPECT_EQ(refused, QStringLiteral("No se ha especificado la Fecha Inicio"));
    EXPECT_EQ(lastParams(QStringLiteral("THospital.GenerarFacturaIngreso")),
              (QStringList{"IngresoId=55", "FechaIni=1709251200", "FechaFin=1711843200"}));
    EXPECT_EQ(form->Results().strings(1), QStringLiteral("Operacion=1"));

    // Without a period to ask: an outpatient admission, or a company that does not ask it.
    for (const char* kind : {"E", "H"}) {
        if (QLatin1String(kind) == QLatin1String("H"))
            reply(QStringLiteral("THospital.getParamsEmpresa"),
                  Reply().table(QStringLiteral("result"), {"Params:M"}, {{QStringLiteral("X=1")}}));
        TfrmBase* other = openWith(kind);
        ASSERT_NE(other, nullptr);
        ASSERT_TRUE(run(other, QStringLiteral("acFacturar")));
        EXPECT_EQ(lastParams(QStringLiteral("THospital.GenerarFacturaIngreso")),
                  (QStringList{"IngresoId=55", "FechaIni=-2209161600", "FechaFin=-2209161600"}))
            << kind;
        other->Close();
    }
}

TEST_F(Invoicing, APaidInvoiceIsReloadedBeforeItIsPrintedAndAnUnpaidOneIsNot)
{
    TfrmBase* form = openWith("E");
    ASSERT_NE(form, nullptr);
    picklists::scriptResults(QStringLiteral("TfrmHealthInvoicesPago"),
                             {ResultLine::table("Factura", {"TipoDocId:S4", "Documento:L"}, {{"FV", 123}}),
                              ResultLine::value("Operacion=1")});
    picklists::stayOpen(QStringLiteral("TfrmHealthInvoicesIFac"));
    int loadsAtPrint = -1;
    onModal(QStringLiteral("TfrmHealthInvoicesIFac"), [&](TfrmBase& print) {
        loadsAtPrint = int(calls(QStringLiteral("THospital.getEstadoCuentaIng")).size());
        picklists::answerNow(&print);
    });
    ASSERT_TRUE(run(form, QStringLiteral("acFacturar")));
    ASSERT_EQ(picklists::openings(QStringLiteral("TfrmHealthInvoicesPago")).size(), 1);
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmHealthInvoicesPago")).first(),
              (QStringList{"TipoDocId=FV", "Documento=123", "Operacion=1"}));
    EXPECT_EQ(loadsAtPrint, 2);
    EXPECT_EQ(params(QStringLiteral("TfrmHealthInvoicesIFac")), (QStringList{"TipoDocId=FV", "Documento=123"}));

    picklists::script(QStringLiteral("TfrmHealthInvoicesPago"), {});
    ASSERT_TRUE(run(form, QStringLiteral("acFacturar")));
    EXPECT_EQ(calls(QStringLiteral("THospital.getEstadoCuentaIng")).size(), 2);
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmHealthInvoicesIFac")).size(), 1);
}

// An invoice generated without its key in the reply is neither paid nor printed as an
// invoice without type or number: the clerk is told and the statement is read again.
TEST_F(Invoicing, AnInvoiceAnsweredWithoutItsKeyIsNotPaid)
{
    TfrmBase* form = openWith("E");
    ASSERT_NE(form, nullptr);
    reply(QStringLiteral("THospital.GenerarFacturaIngreso"),
          Reply().table(QStringLiteral("result"), kIngresoCols, {ingreso({{"ValorUSR", 0}})}));
    run(form, QStringLiteral("acFacturar"));
    EXPECT_EQ(calls(QStringLiteral("THospital.GenerarFacturaIngreso")).size(), 1);
    EXPECT_TRUE(picklists::openings(QStringLiteral("TfrmHealthInvoicesPago")).isEmpty());
    EXPECT_TRUE(picklists::openings(QStringLiteral("TfrmHealthInvoicesIFac")).isEmpty());
    EXPECT_EQ(calls(QStringLiteral("THospital.getEstadoCuentaIng")).size(), 2);
    EXPECT_TRUE(messages.texts().join('\n').contains(QStringLiteral("El servidor no devolvió la factura generada para el ingreso 55.")))
        << messages.texts().join('\n').toStdString();
}

// A payment whose closing comes back without the invoice's row hands back an empty one:
// the invoice generated here is printed, not one without type or number.
TEST_F(Invoicing, APaymentHandingBackNoInvoiceRowPrintsTheInvoiceGenerated)
{
    TfrmBase* form = openWith("E");
    ASSERT_NE(form, nullptr);
    picklists::scriptResults(QStringLiteral("TfrmHealthInvoicesPago"),
                             {ResultLine::table("Factura", {"TipoDocId:S4", "Documento:L"}, {}), ResultLine::value("Operacion=1")});
    ASSERT_TRUE(run(form, QStringLiteral("acFacturar")));
    ASSERT_EQ(picklists::openings(QStringLiteral("TfrmHealthInvoicesIFac")).size(), 1);
    EXPECT_EQ(params(QStringLiteral("TfrmHealthInvoicesIFac")), (QStringList{"TipoDocId=FV", "Documento=123"}));
}

} // namespace
} // namespace pstat

namespace pstat {
namespace {

class ChildForms : public StatementForm {};

TEST_F(ChildForms, TheAdmissionRecordIsStackedAndItsRowRefreshesTheHeader)
{
    estado({row(5)});
    TfrmBase* form = openStatement();
    ASSERT_NE(form, nullptr);
    picklists::scriptResults(QStringLiteral("TfrmPatientAdmissionEdit"),
                             {ResultLine::table("Ingreso", kIngresoCols.mid(0, 13),
                                                {ingreso({{"ContratoNro", "C-30"}, {"Objeto", "NUEVO CONTRATO"}}).mid(0, 13)}),
                              ResultLine::value("Operacion=1")});
    ASSERT_TRUE(run(form, QStringLiteral("acContratoIng")));
    const auto* opened = request(QStringLiteral("TfrmPatientAdmissionEdit"));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->params, (QStringList{"Operacion=1", "IngresoId=55"}));
    EXPECT_EQ(opened->kind, fd::TestShell::Request::Opened);
    EXPECT_TRUE(opened->sameForm);
    EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbContrato"))->text(), QStringLiteral("C-30 - NUEVO CONTRATO"));
    EXPECT_EQ(form->Results().strings(0), QStringLiteral("Ingreso"));
    EXPECT_EQ(calls(QStringLiteral("THospital.getEstadoCuentaIng")).size(), 1);
}

TEST_F(ChildForms, TheInvoiceCellOpensItsInvoiceAndAnEmptyOneNothing)
{
    estado({row(1, 0, "", {{"TipoDocId", "FV"}, {"Documento", 123}}), row(5)});
    TfrmBase* form = openStatement();
    ASSERT_NE(form, nullptr);
    auto* grid = fd::find<GridView>(form, QStringLiteral("tvDetalle"));
    dblClickCell(grid, 1, QStringLiteral("tvDetalleFactura"));
    EXPECT_EQ(request(QStringLiteral("TfrmHealthInvoicesFact")), nullptr);
    dblClickCell(grid, 0, QStringLiteral("tvDetalleFactura"));
    const auto* opened = request(QStringLiteral("TfrmHealthInvoicesFact"));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->params, (QStringList{"TipoDocId=FV", "Documento=123"}));
    EXPECT_TRUE(opened->sameForm);
    EXPECT_FALSE(opened->hasFinish);
}

TEST_F(ChildForms, TheSettlementGoesForTheProcedureWithTheActsStateAndItsRowsComeBack)
{
    estado({row(1, 0, "Q", {{"Estado", "CE"}}), row(2, 1), row(3, 1)});
    TfrmBase* form = openStatement();
    ASSERT_NE(form, nullptr);
    auto* procs = fd::find<GridView>(form, QStringLiteral("tvDetalleQx"));
    focusCell(procs, 1);
    picklists::scriptResults(QStringLiteral("TfrmHealthInvoicesLqQx"),
                             {ResultLine::table("Ingreso", kIngresoCols, {ingreso({{"ValorTOT", 5}})}),
                              ResultLine::table("Registro", kDetalleCols, {row(3, 1, "", {{"ValorTOT", 4400}})}),
                              ResultLine::table("Registros", kDetalleCols, {row(1, 0, "Q", {{"ValorTOT", 8800}, {"Estado", "CE"}})}),
                              ResultLine::value("Operacion=1")});
    ASSERT_TRUE(run(form, QStringLiteral("acLiquidarQx")));
    EXPECT_EQ(params(QStringLiteral("TfrmHealthInvoicesLqQx")), (QStringList{"IngresoId=55", "RegistroId=3", "Estado=CE"}));
    TClientDataSet* procedures = table(form, "tbDetalleQx");
    EXPECT_EQ(procedures->FieldByName(QStringLiteral("RegistroId"))->AsInteger(), 3);
    EXPECT_EQ(procedures->FieldByName(QStringLiteral("ValorTOT"))->AsCurrency(), Currency::fromInt(4400));
    EXPECT_EQ(table(form, "tbDetalle")->FieldByName(QStringLiteral("ValorTOT"))->AsCurrency(), Currency::fromInt(8800));
    EXPECT_EQ(form->Results().strings(1), QStringLiteral("Operacion=1"));

    // A new procedure goes under the focused act.
    onModal(QStringLiteral("TfrmPatientStatementProd"), [](TfrmBase& editor) { editor.Close(mrCancel); });
    reply(QStringLiteral("THospital.getItemEstadoCuenta"),
          Reply()
              .table(QStringLiteral("result"), kDetalleCols, {row(3, 1)})
              .table(QStringLiteral("Ingreso"), kIngresoCols, {ingreso()}));
    table(form, "tbDetalle")->Edit();
    table(form, "tbDetalle")->FieldByName(QStringLiteral("Estado"))->SetAsString(QStringLiteral("AC"));
    table(form, "tbDetalle")->Post();
    ASSERT_TRUE(run(form, QStringLiteral("acNuevoQx")));
    EXPECT_EQ(params(QStringLiteral("TfrmPatientStatementProd")),
              (QStringList{"IngresoId=55", "RegistroId=3", "Operacion=0", "PadreId=1", "Detalle"}));
}

} // namespace
} // namespace pstat

namespace pstat {
namespace {

// The statement is an admission's: a reply without the admission opens none.
TEST_F(StatementForm, AnAdmissionTheServerDoesNotSendBackOpensNoStatement)
{
    // The admission's table empty, or left out.
    for (const bool emptyTable : {true, false}) {
        Reply r;
        r.table(QStringLiteral("result"), kDetalleCols, {}).table(QStringLiteral("Despachos"), kDespachoCols, {});
        if (emptyTable)
            r.table(QStringLiteral("Ingreso"), kIngresoCols, {});
        reply(QStringLiteral("THospital.getEstadoCuentaIng"), r.json());
        TfrmBase* form = nullptr;
        QString refused;
        try {
            form = open(QStringLiteral("TfrmPatientStatementCnta"), {"IngresoId=55"});
        } catch (const AppError& e) {
            refused = e.message();
        }
        EXPECT_EQ(form, nullptr);
        EXPECT_EQ(refused, QString::fromUtf8("El servidor no devolvió el ingreso 55 de este Estado de Cuenta"));
    }
}

TEST_F(StatementForm, AnAdmissionWithoutChargesOffersOnlyWhatNeedsNoRow)
{
    estado({});
    TfrmBase* form = openStatement();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(fd::find<GridView>(form, QStringLiteral("tvDetalle"))->recordCount(), 0);
    EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbEstado"))->text(), QStringLiteral("Ingreso Abierto"));
    for (const char* a : {"acEditar", "acContrato", "acNoCobrar", "acRecalcular", "acFacturar", "acEliminar"})
        EXPECT_FALSE(enabled(form, a)) << a;
    for (const char* a : {"acNuevo", "acImprimir", "acDevolver", "acConsumo", "acContratoIng"})
        EXPECT_TRUE(enabled(form, a)) << a;
}

} // namespace
} // namespace pstat
