// The management plan: the dose calculator's arithmetic, opening by kind, the product
// checks as a code is typed, the rules for adding a line, item numbers, the non-POS
// justification and the save, the view's rights, the lines brought from the previous
// plans, and the line editor.
#include "health/patientadmission/DoseCalculator.h"
#include "health/patientadmission/tests/PlanFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QComboBox>
#include <QLineEdit>

namespace padm {
namespace {

const QString kOrdn = QStringLiteral("TfrmPatientAdmissionOrdn");
const QString kOrdE = QStringLiteral("TfrmPatientAdmissionOrdE");

// ---------------------------------------------------------------- arithmetic

TEST(DoseCalculatorTable, QuantityAndPrescriptionFollowTheDose)
{
    struct Case {
        const char* dose;
        const char* frequency;
        const char* unitFrec;
        const char* duration;
        const char* unit;   // the dose's unit; the inventory unit is TAB
        int quantity;
        const char* text;   // "" = not checked
    } cases[] = {
        {"1", "8", "H", "5", "TAB", 15, "1 TAB CADA 8 HORAS POR 5 DIAS VÍA ORAL"},
        {"2", "2", "D", "3", "TAB", 3, "2 TAB CADA 2 DÍAS POR 3 DIAS VÍA ORAL"},
        {"1", "5", "H", "1", "TAB", 5, "1 TAB CADA 5 HORAS POR 1 DIA VÍA ORAL"},   // 4.8
        {"1", "16", "H", "1", "TAB", 2, ""},                                          // 1.5: to the even 2
        {"5", "48", "H", "1", "TAB", 2, ""},                                          // 2.5: to the even 2
        {"1", "1", "D", "3", "TAB", 3, "1 TAB CADA 1 DÍA POR 3 DIAS VÍA ORAL"},
        {"1", "3", "D", "3", "TAB", 1, "1 TAB CADA 3 DÍAS POR 3 DIAS VÍA ORAL"},
        {"3", "0", "H", "5", "TAB", 3, "3 TAB POR 5 DIAS VÍA ORAL"},                  // no frequency: the dose
        {"0", "8", "H", "5", "TAB", 0, ""},
        {"0.5", "12", "H", "7", "TAB", 7, ""},
        {"1", "8", "H", "5", "CAJA", 1, "1 CAJA CADA 8 HORAS POR 5 DIAS VÍA ORAL"},    // another unit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dose) + "/" + c.frequency + c.unitFrec + "/" + c.duration + " " + c.unit);
        const DoseInput in{.dose = Currency::fromText(c.dose),
                           .unit = QString::fromLatin1(c.unit),
                           .unitInv = QStringLiteral("TAB"),
                           .frequency = Currency::fromText(c.frequency),
                           .frequencyUnit = QString::fromLatin1(c.unitFrec),
                           .duration = Currency::fromText(c.duration),
                           .route = QStringLiteral("ORAL")};
        const DoseResult r = DoseCalculator::calculate(in);
        EXPECT_EQ(r.quantity, Currency::fromInt(c.quantity));
        EXPECT_EQ(r.sameUnits, QString::fromLatin1(c.unit) == QLatin1String("TAB"));
        if (*c.text)
            EXPECT_EQ(s(r.text), c.text);
    }
    // Only the first line of a prescription is the dosage's.
    EXPECT_EQ(DoseCalculator::withFirstLine(QString(), "A"), QStringLiteral("A"));
    EXPECT_EQ(DoseCalculator::withFirstLine("OLD\r\nTOMAR CON AGUA\nEN AYUNAS", "NEW"), QStringLiteral("NEW\r\nTOMAR CON AGUA\nEN AYUNAS"));
    EXPECT_EQ(DoseCalculator::withFirstLine("OLD", "NEW"), QStringLiteral("NEW"));
}

// ---------------------------------------------------------------- the plan

class ManagementPlan : public PlanFixture {};

TEST_F(ManagementPlan, OpeningByKind)
{
    TfrmBase* plan = openPlan({"TipoOrden=P"});
    ASSERT_NE(plan, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams("THospital.getPlanManejoParams"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    EXPECT_EQ(calls("THospital.getEspecilidadesMed").size(), 1);
    EXPECT_EQ(lastParams("THospital.getNovedadDataOrden"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    EXPECT_EQ(at<Label>(plan, "lbCodigoProc")->text(), QStringLiteral("Orden Médica :"));
    EXPECT_TRUE(at<QWidget>(plan, "gbOpciones")->isVisibleTo(plan));
    EXPECT_EQ(at<Label>(plan, "lbConsulta")->text(), QStringLiteral("Consulta MEDICINA GENERAL por DR LUIS PEREZ - 01/03/2024 08:10"));
    auto* pages = at<PageControl>(plan, "pcAtencion");
    for (const char* hidden : {"tsGeneralNoPos", "tsReferencia", "tsRemision", "tsAtencion"})
        EXPECT_FALSE(at<TabSheet>(plan, hidden)->TabVisible()) << hidden;
    EXPECT_EQ(pages->currentWidget(), at<QWidget>(plan, "tsBasicos"));
    EXPECT_EQ(at<QComboBox>(plan, "dbAdministracion")->count(), 7);
    plan->Close(mrCancel);
    fd::processEvents();

    TfrmBase* materiales = openPlan({"TipoOrden=M"});
    ASSERT_NE(materiales, nullptr);
    EXPECT_EQ(at<Label>(materiales, "lbCodigoProc")->text(), QStringLiteral("Material :"));
    EXPECT_EQ(at<TabSheet>(materiales, "tsBasicos")->Caption(), QStringLiteral(" Materiales "));
    EXPECT_EQ(action(materiales, QStringLiteral("acAgregar"))->text(), QStringLiteral("Agregar a la Orden"));
    EXPECT_EQ(at<Label>(materiales, "lbPrescripcion")->text(), QStringLiteral("Descripción :"));
    EXPECT_FALSE(at<QWidget>(materiales, "gbOpciones")->isVisibleTo(materiales));
    EXPECT_FALSE(at<CheckBox>(materiales, "Ambulatorio")->isEnabled());
    materiales->Close(mrCancel);
    fd::processEvents();

    // A new plan needs the consultation or evolution it comes from.
    replyPlan({}, {}, false);
    try {
        openPlan({"TipoOrden=P"});
        ADD_FAILURE() << "opened without its consultation";
    } catch (const AppError& e) {
        EXPECT_EQ(s(e.message()), "No es posible determinar la consulta que genera el Plan de Manejo. Verifique que una "
                                  "consulta o evolución haya sido diligenciada para el servicio en el cual se encuentra el "
                                  "paciente");
    }
}

TEST_F(ManagementPlan, AnOutpatientPlanStartsAmbulatory)
{
    struct Case {
        const char* tipoSer;
        const char* kind;
        bool checked;
    } cases[] = {{"E", "P", true}, {"E", "F", false}, {"U", "P", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tipoSer) + c.kind);
        replyPlan({}, {}, true, {}, {{"TipoSerId", c.tipoSer}});
        TfrmBase* plan = openPlan({QStringLiteral("TipoOrden=") + c.kind});
        ASSERT_NE(plan, nullptr);
        EXPECT_EQ(at<CheckBox>(plan, "Ambulatorio")->Checked(), c.checked);
        EXPECT_EQ(at<QWidget>(plan, "FechaEntrega")->isVisibleTo(plan), c.checked);
        plan->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(ManagementPlan, EachProductIsCheckedAgainstTheContractAndTheOrder)
{
    const QString nivel3 = QStringLiteral(
        "No es posible agregar el Orden Médica : a la Orden. El contrato de salud no cubre Orden Médica : de nivel de "
        "atención 3");
    const QString mezcla = QStringLiteral(
        "No es posible agregar el Orden Médica : a la Orden. No se permite Orden Médica : POS y No POS en la misma Orden");
    const QString unoNoPos =
        QStringLiteral("No es posible agregar producto a la Orden. Solo se permite un Medicamento No POS por Orden");
    producto("P01");                                                     // POS, level 1
    producto("P02", {{"Estado", "SU"}});
    producto("P03", {{"NivelComp", 3}});
    producto("N01", {{"RegimenCont", "N"}});                             // outside the contributive plan
    producto("N02", {{"RegimenCont", "N"}, {"TipoRegId", "M"}});
    producto("S01", {{"RegimenSubs", "N"}});                             // outside the subsidized plan
    producto("T01", {{"TipoRegId", "T"}});
    producto("Q01", {{"Concepto", "04"}});
    struct Case {
        const char* what;
        const char* kind;
        const char* regimen;
        int nivel;
        const char* first;     // a line added before ("" none)
        const char* codigo;
        const char* refused;   // "" = accepted
        const char* pos;       // the status the accepted line takes
    } cases[] = {
        {"unknown", "P", "1", 2, "", "ZZ99", "El código de Medicamento/Procedimiento especificado no fue encontrado", ""},
        {"blocked", "P", "1", 2, "", "P02", "El código de Medicamento/Procedimiento no esta disponible para plan de manejo", ""},
        {"level 3 on a contract of 2", "P", "1", 2, "", "P03", "", ""},
        {"level 3 on a contract of 3", "P", "1", 3, "", "P03", "", "S"},
        {"a procedure in an order of materials", "M", "1", 2, "", "P01", "El código especificado no corresponde a un Material", ""},
        {"a material in an order of materials", "M", "1", 2, "", "T01", "", "S"},
        {"a non-POS product into an empty order", "P", "1", 2, "", "N01", "", "N"},
        {"a non-POS product after a POS one", "P", "1", 2, "P01", "N01", "", ""},
        {"a POS product after a non-POS one", "P", "1", 2, "N01", "P01", "", ""},
        {"a second non-POS product", "P", "1", 2, "N01", "N02", "", ""},
        {"subsidized outside its plan", "P", "2", 2, "", "S01", "", "N"},
        {"subsidized, contributive's exclusion", "P", "2", 2, "", "N01", "", "S"},
        {"another regime: always POS", "P", "3", 2, "", "S01", "", "S"},
        {"a surgical act needs concept 04", "Q", "1", 2, "", "P01", "El código especificado no corresponde a un Acto Quirúrgico", ""},
        {"the surgical act", "Q", "1", 2, "", "Q01", "", "S"},
    };
    const QString expected[] = {QString(), QString(), nivel3, QString(), QString(), QString(), QString(),
                                mezcla,    mezcla,    unoNoPos, QString(), QString(), QString(), QString(), QString()};
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString refused = *c.refused ? QString::fromUtf8(c.refused) : expected[i];
        ++i;
        replyPlan({{"Regimen", c.regimen}, {"NivelComp", c.nivel}});
        TfrmBase* plan = openPlan({QStringLiteral("TipoOrden=") + c.kind});
        ASSERT_NE(plan, nullptr);
        if (*c.first)
            ASSERT_EQ(s(addLine(plan, c.first)), "");
        EXPECT_EQ(s(typeInto(plan, "dbCodigoProc", c.codigo)), s(refused));
        if (refused.isEmpty())
            EXPECT_EQ(text(dataset(plan, "tbProducto"), "ProcedimPOS"), QString::fromLatin1(c.pos));
        plan->Close(mrCancel);
        fd::processEvents();
    }
    EXPECT_EQ(lastParams("THospital.getProductoXCodigoBal"), (QStringList{"CodigoProd=Q01", "IngresoId=1520"}));
}

// A refused product stays typed in its box with its fields in the buffer; adding must
// not let it into the order (or the prior treatments) all the same.
TEST_F(ManagementPlan, ARefusedProductCannotBeAddedAfterAll)
{
    producto("P01");
    producto("P03", {{"NivelComp", 3}});
    producto("N01", {{"RegimenCont", "N"}});
    producto("T01", {{"TipoRegId", "T"}});
    struct Case {
        const char* what;
        const char* kind;
        const char* first;   // a line added before ("" none)
        const char* codigo;
        const char* refusal;
    } cases[] = {
        {"a level the contract does not cover", "P", "", "P03",
         "No es posible agregar el Orden Médica : a la Orden. El contrato de salud no cubre Orden Médica : de nivel de "
         "atención 3"},
        {"a non-POS product into a POS order", "P", "P01", "N01",
         "No es posible agregar el Orden Médica : a la Orden. No se permite Orden Médica : POS y No POS en la misma Orden"},
        {"a procedure into an order of materials", "M", "T01", "P01", "El código especificado no corresponde a un Material"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        replyPlan({{"Regimen", "1"}, {"NivelComp", 2}});
        TfrmBase* plan = openPlan({QStringLiteral("TipoOrden=") + c.kind});
        ASSERT_NE(plan, nullptr);
        const int before = *c.first ? 1 : 0;
        if (*c.first)
            ASSERT_EQ(s(addLine(plan, c.first)), "");
        EXPECT_EQ(s(typeInto(plan, "dbCodigoProc", c.codigo)), c.refusal);
        EXPECT_EQ(s(addLine(plan, QString())), c.refusal);
        EXPECT_EQ(dataset(plan, "tbDetalle")->RecordCount(), before);
        plan->Close(mrCancel);
        fd::processEvents();
    }

    // The prior treatments of a non-POS order: a product without pharmacy quantity.
    server.on("THospital.getProductoXCodigo", {{"CodigoProd", "X01"}},
              Reply().member("result", rowsJson(kProductoColumns, {productoRow("X01", {{"TipoRegId", "X"}})})));
    replyPlan({{"Regimen", "1"}, {"NivelComp", 2}});
    TfrmBase* plan = openPlan({"TipoOrden=P"});
    ASSERT_NE(plan, nullptr);
    ASSERT_EQ(s(addLine(plan, "N01")), "");
    const QString material = QStringLiteral("El código especificado no corresponde a un Material");
    EXPECT_EQ(typeInto(plan, "dbCodigoProcAnt", "X01"), material);
    EXPECT_EQ(typeInto(plan, "dbCantidadAnt", "2"), QString());
    const int shown = int(messages.texts().size());
    run(plan, QStringLiteral("acAgregarAnt"));
    EXPECT_EQ(messages.texts().mid(shown).join('\n'), material);
    EXPECT_EQ(dataset(plan, "tbProdant")->RecordCount(), 0);
}

TEST_F(ManagementPlan, TheDoseGivesTheQuantityAndThePrescriptionAsItIsTyped)
{
    producto("M01", {{"TipoRegId", "M"}, {"UnidadInv", "TAB"}, {"UnidadAlt1", "CAJA"}, {"SaldoBod", 40}});
    TfrmBase* plan = openPlan({"TipoOrden=P"});
    ASSERT_NE(plan, nullptr);
    TClientDataSet* buffer = dataset(plan, "tbProducto");
    EXPECT_FALSE(at<QWidget>(plan, "dbFrecuencia")->isEnabled());
    ASSERT_EQ(typeInto(plan, "dbCodigoProc", "M01"), QString());
    EXPECT_TRUE(at<QWidget>(plan, "dbFrecuencia")->isEnabled());
    EXPECT_EQ(at<Label>(plan, "lbSaldo")->text(), QStringLiteral("40.00 TAB"));
    EXPECT_EQ(at<QComboBox>(plan, "dbUnidad")->count(), 2);
    for (const auto& [control, value] : {std::pair{"dbDosis", "1"}, std::pair{"dbFrecuencia", "8"},
                                         std::pair{"dbDuracion", "5"}})
        ASSERT_EQ(typeInto(plan, control, value), QString()) << control;
    ASSERT_EQ(typeInto(plan, "dbAdministracion", "ORAL"), QString());
    EXPECT_EQ(buffer->FieldByName("Cantidad")->AsCurrency(), Currency::fromInt(15));
    EXPECT_EQ(text(buffer, "Descripcion"), QStringLiteral("1 TAB CADA 8 HORAS POR 5 DIAS VÍA ORAL"));
    EXPECT_FALSE(at<QWidget>(plan, "dbCantidad")->isEnabled());
    // Another unit: the pharmacy's quantity is typed.
    ASSERT_EQ(typeInto(plan, "dbUnidad", "CAJA"), QString());
    EXPECT_EQ(buffer->FieldByName("Cantidad")->AsCurrency(), Currency::fromInt(1));
    EXPECT_TRUE(at<QWidget>(plan, "dbCantidad")->isEnabled());
    ASSERT_EQ(typeInto(plan, "dbUnidad", "TAB"), QString());
    EXPECT_EQ(buffer->FieldByName("Cantidad")->AsCurrency(), Currency::fromInt(15));
    ASSERT_EQ(s(addLine(plan, QString(), QString())), "");
}

TEST_F(ManagementPlan, APharmacyQuantityTypedForAnotherUnitStaysWhenTheDoseIsCorrected)
{
    // With a unit other than the inventory's the pharmacy quantity is the user's to type:
    // correcting the dose, its frequency, duration or route afterwards keeps it. A change
    // to another unit starts it at 1 again; the inventory unit computes it.
    producto("M01", {{"TipoRegId", "M"}, {"UnidadInv", "TAB"}, {"UnidadAlt1", "CAJA"}, {"UnidadAlt2", "SOBRE"}});
    TfrmBase* plan = openPlan({"TipoOrden=P"});
    ASSERT_NE(plan, nullptr);
    TClientDataSet* buffer = dataset(plan, "tbProducto");
    ASSERT_EQ(typeInto(plan, "dbCodigoProc", "M01"), QString());
    for (const auto& [control, value] : {std::pair{"dbDosis", "1"}, std::pair{"dbFrecuencia", "8"},
                                         std::pair{"dbDuracion", "5"}, std::pair{"dbUnidad", "CAJA"}})
        ASSERT_EQ(typeInto(plan, control, value), QString()) << control;
    EXPECT_EQ(buffer->FieldByName("Cantidad")->AsCurrency(), Currency::fromInt(1));
    ASSERT_EQ(typeInto(plan, "dbCantidad", "3"), QString());
    for (const auto& [control, value] : {std::pair{"dbAdministracion", "ORAL"}, std::pair{"dbDuracion", "7"},
                                         std::pair{"dbFrecuencia", "12"}, std::pair{"dbDosis", "2"},
                                         std::pair{"dbUnidad", "SOBRE"}}) {
        ASSERT_EQ(typeInto(plan, control, value), QString()) << control;
        EXPECT_EQ(buffer->FieldByName("Cantidad")->AsCurrency(), Currency::fromInt(3)) << control;
    }
    ASSERT_EQ(typeInto(plan, "dbUnidad", "TAB"), QString());
    EXPECT_EQ(buffer->FieldByName("Cantidad")->AsCurrency(), Currency::fromInt(28));
    ASSERT_EQ(typeInto(plan, "dbUnidad", "CAJA"), QString());
    EXPECT_EQ(buffer->FieldByName("Cantidad")->AsCurrency(), Currency::fromInt(1));
}

TEST_F(ManagementPlan, AMedicineNeedsItsAdministrationWhereTheCompanyAsksForIt)
{
    producto("M01", {{"TipoRegId", "M"}, {"UnidadInv", "TAB"}});
    struct Step {
        const char* control;
        const char* value;
        const char* refused;   // what adding says before the value is given ("" = added)
    } steps[] = {
        {"dbFrecuencia", "8", "No se ha especificaco cada cuanto se administrara el medicamento"},
        {"dbDuracion", "5", "No se ha especificado la duracion administración del medicamento"},
        {"dbAdministracion", "ORAL", "No se ha especificado la via de administración del medicamento"},
        {nullptr, nullptr, ""},
    };
    replyPlan({}, {}, true, QStringLiteral("otro=1\r\npresplanmanejo=S"));
    TfrmBase* plan = openPlan({"TipoOrden=P"});
    ASSERT_NE(plan, nullptr);
    ASSERT_EQ(typeInto(plan, "dbCodigoProc", "M01"), QString());
    ASSERT_EQ(typeInto(plan, "dbDosis", "1"), QString());
    for (const Step& st : steps) {
        const int before = int(messages.texts().size());
        run(plan, QStringLiteral("acAgregar"));
        EXPECT_EQ(s(messages.texts().mid(before).join('\n')), st.refused);
        if (st.control)
            ASSERT_EQ(typeInto(plan, st.control, st.value), QString());
    }
    EXPECT_EQ(dataset(plan, "tbDetalle")->RecordCount(), 1);
    // The prescription is the last thing asked: a blank one is refused.
    ASSERT_EQ(typeInto(plan, "dbCodigoProc", "M01"), QString());
    ASSERT_EQ(typeInto(plan, "dbDosis", "1"), QString());
    for (const auto& [control, value] : {std::pair{"dbFrecuencia", "8"}, std::pair{"dbDuracion", "5"},
                                         std::pair{"dbAdministracion", "ORAL"}})
        ASSERT_EQ(typeInto(plan, control, value), QString());
    ASSERT_EQ(typeInto(plan, "dbPrescripcion", "   "), QString());
    run(plan, QStringLiteral("acAgregar"));
    EXPECT_EQ(messages.lastText(), QStringLiteral("No se ha especificado una Prescripción"));
    plan->Close(mrCancel);
    fd::processEvents();

    // Without the parameter a medicine needs only its dose.
    replyPlan();
    plan = openPlan({"TipoOrden=P"});
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(s(addLine(plan, "M01")), "");
    EXPECT_EQ(s(addLine(plan, "M01", "0")),
              "No se ha especificado el valor para la Dosis o el valor especificado no es válido");
    EXPECT_EQ(dataset(plan, "tbDetalle")->RecordCount(), 1);
}

TEST_F(ManagementPlan, ANonPosOrderNeedsItsJustificationAndSavesWithItsPages)
{
    producto("N01", {{"RegimenCont", "N"}});
    TfrmBase* plan = openPlan({"TipoOrden=P"});
    ASSERT_NE(plan, nullptr);
    ASSERT_EQ(s(addLine(plan, "N01", "2")), "");
    EXPECT_TRUE(at<TabSheet>(plan, "tsGeneralNoPos")->TabVisible());
    EXPECT_EQ(s(accept(plan)), "No se ha especificado Justificación Clínica para el Plan de Manejo");
    EXPECT_TRUE(calls("THospital.guardarNovPlanManejo").isEmpty());
    ASSERT_EQ(typeInto(plan, "Justificacion", "DOLOR PERSISTENTE"), QString());
    EXPECT_EQ(accept(plan), QString());
    ASSERT_EQ(calls("THospital.guardarNovPlanManejo").size(), 1);
    const StandInRequest save = calls("THospital.guardarNovPlanManejo")[0];
    EXPECT_EQ(save.paramNames(), (QStringList{"IngresoId", "NovedadId", "Operacion", "FormId", "DatosForm", "Detalle",
                                              "Prodant", "TipoOrden", "Ambulatorio"}));
    for (const auto& [name, value] : {std::pair{"IngresoId", "1520"}, std::pair{"NovedadId", "0"}, std::pair{"Operacion", "0"},
                                      std::pair{"FormId", "4"}, std::pair{"TipoOrden", "P"}, std::pair{"Ambulatorio", "N"}})
        EXPECT_EQ(save.param(QString::fromLatin1(name)), QString::fromLatin1(value)) << name;
    const QList<QVariantMap> lines = fd::tableRows(save.param(QStringLiteral("Detalle")));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].value("CodigoProd").toString(), QStringLiteral("N01"));
    EXPECT_EQ(lines[0].value("ProcedimPOS").toString(), QStringLiteral("N"));
    EXPECT_EQ(lines[0].value("Cantidad").toDouble(), 2.0);
    EXPECT_EQ(lines[0].value("ItemId").toInt(), 1);
}

TEST_F(ManagementPlan, AnEmptyOrderSavesAndMaterialsSaveAsTheirForm)
{
    for (const char* kind : {"P", "M"}) {
        SCOPED_TRACE(kind);
        TfrmBase* plan = openPlan({QStringLiteral("TipoOrden=") + kind});
        ASSERT_NE(plan, nullptr);
        EXPECT_EQ(accept(plan), QString());
        EXPECT_EQ(calls("THospital.guardarNovPlanManejo").last().param(QStringLiteral("FormId")),
                  QString::fromLatin1(*kind == 'M' ? "22" : "4"));
        fd::processEvents();
    }
    EXPECT_EQ(results(kOrdn).value(0), QStringLiteral("Operacion=0"));
}

TEST_F(ManagementPlan, ItemNumbersFollowTheHighestEverUsed)
{
    QList<QVariantMap> lineas;
    for (int item = 1; item <= 5; ++item)
        lineas << lineaPlan(item, QStringLiteral("P0%1").arg(item));
    replyOrden(lineas);
    replyPlan({}, {registro(90, 15, dateTime(2024, 3, 1, 8, 30), {{"TipoOrden", "P"}})});
    producto("P09");
    TfrmBase* plan = openPlan({"Operacion=1", "NovedadId=90", "TipoOrden=P"});
    ASSERT_NE(plan, nullptr) << s(messages.texts().join('\n'));
    auto* grid = at<GridView>(plan, "tvOrden");
    focusCell(grid, 4);
    ASSERT_TRUE(run(plan, QStringLiteral("acEliminar")));
    EXPECT_EQ(text(dataset(plan, "tbProducto"), "ItemId"), QStringLiteral("6"));
    ASSERT_EQ(s(addLine(plan, "P09")), "");
    TClientDataSet* detalle = dataset(plan, "tbDetalle");
    ASSERT_EQ(detalle->RecordCount(), 5);
    detalle->Last();
    EXPECT_EQ(text(detalle, "ItemId"), QStringLiteral("6"));
    EXPECT_EQ(text(detalle, "CodigoProd"), QStringLiteral("P09"));
}

// A plan no longer open, opened to modify, is shown as it is: it cannot be accepted and its
// lines are neither added, removed nor edited, by the bar or by a double click.
TEST_F(ManagementPlan, AClosedPlanKeepsItsLines)
{
    replyOrden({lineaPlan(1, "P01", {{"Cantidad", 2}, {"Descripcion", "URGENTE"}})});
    replyPlan({}, {registro(90, 15, dateTime(2024, 3, 1, 8, 30), {{"TipoOrden", "P"}, {"Estado", "CE"}})});
    TfrmBase* plan = openPlan({"Operacion=1", "NovedadId=90", "TipoOrden=P"});
    ASSERT_NE(plan, nullptr) << s(messages.texts().join('\n'));
    EXPECT_FALSE(at<QWidget>(plan, "btAceptar")->isEnabled());
    EXPECT_FALSE(at<QWidget>(plan, "pnServicio")->isVisibleTo(plan));
    auto* grid = at<GridView>(plan, "tvOrden");
    focusCell(grid, 0);
    bool opened = false;
    onModal(kOrdE, [&](TfrmBase& editor) {
        opened = true;
        EXPECT_EQ(typeInto(&editor, "dbPrescripcion", "OTRA"), QString());
        accept(&editor);
    });
    for (const char* name : {"acEditarProc", "acEliminar", "acAgregar"})
        EXPECT_FALSE(run(plan, QString::fromLatin1(name))) << name;
    dblClickCell(grid, 0, QStringLiteral("tvOrdenCodigoProd"));
    fd::processEvents();
    EXPECT_FALSE(opened);
    TClientDataSet* detalle = dataset(plan, "tbDetalle");
    ASSERT_EQ(detalle->RecordCount(), 1);
    EXPECT_EQ(text(detalle, "Descripcion"), QStringLiteral("URGENTE"));
}

// "Modificar Orden" by the kind: the materials' right for materials, the medical one for
// plans and formulas, none asked for a surgical act, never for an unknown kind. The session
// keeps its rights, so each set is a test of its own.
class SavedPlan : public PlanFixture {
protected:
    void expectEdit(const std::initializer_list<std::pair<const char*, bool>>& kinds)
    {
        for (const auto& [kind, editar] : kinds) {
            SCOPED_TRACE(kind);
            // The kind comes from the record when the opening gives none.
            replyPlan({}, {registro(90, 15, dateTime(2024, 3, 1, 8, 30), {{"TipoOrden", kind}})});
            replyOrden({lineaPlan(1, "P01")});
            TfrmBase* plan = openPlan({"Operacion=6", "NovedadId=90"});
            ASSERT_NE(plan, nullptr);
            EXPECT_EQ(enabled(plan, "acEditar"), editar);
            EXPECT_TRUE(enabled(plan, "acLaboratorio"));
            EXPECT_FALSE(at<QWidget>(plan, "pnServicio")->isVisibleTo(plan));
            EXPECT_TRUE(at<TabSheet>(plan, "tsAtencion")->TabVisible());
            plan->Close(mrCancel);
            fd::processEvents();
        }
    }
};

TEST_F(SavedPlan, TheMedicalRightEditsPlansAndFormulas)
{
    permisos(QStringLiteral("RUN=S,MED=S"));
    expectEdit({{"P", true}, {"F", true}, {"M", false}, {"Q", true}, {"X", false}});
}

TEST_F(SavedPlan, TheMaterialsRightEditsMaterialsOnly)
{
    permisos(QStringLiteral("RUN=S,AMD=S"));
    expectEdit({{"P", false}, {"M", true}});
}

TEST_F(ManagementPlan, TheLaboratoryGetsTheSavedOrderOnceConfirmed)
{
    replyPlan({}, {registro(90, 15, dateTime(2024, 3, 1, 8, 30), {{"TipoOrden", "P"}})});
    reply("THospital.GuardarSolicitudLab", Reply().value("result", 1));
    TfrmBase* plan = openPlan({"Operacion=6", "NovedadId=90"});
    ASSERT_NE(plan, nullptr);
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(plan, QStringLiteral("acLaboratorio")));
    EXPECT_TRUE(calls("THospital.GuardarSolicitudLab").isEmpty());
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(plan, QStringLiteral("acLaboratorio")));
    EXPECT_EQ(lastParams("THospital.GuardarSolicitudLab"), (QStringList{"IngresoId=1520", "NovedadId=90"}));
    EXPECT_EQ(messages.texts().last(), QStringLiteral("Confirma que desea enviar los examenes para ser procesados por el laboratorio "));
}

TEST_F(ManagementPlan, LinesOfAPreviousPlanAreCheckedAsTypedOnesAndNumberedAfterTheLoaded)
{
    replyOrden({lineaPlan(7, "P01")});
    replyPlan({}, {registro(90, 15, dateTime(2024, 3, 1, 8, 30), {{"TipoOrden", "P"}})});
    producto("P02");
    producto("P03", {{"NivelComp", 3}});
    producto("N01", {{"RegimenCont", "N"}});
    reply("THospital.getHistoriaAtencionPlan",
          Reply().table("result", {"IngresoId:I", "NombreTSer:S60", "FechaEnt:D"}, {{1500, "URGENCIAS", dateTime(2024, 2, 1)}}));
    reply("THospital.getHistoriaPlanesManejo",
          Reply().table("result", {"NovedadId:I", "NombreTSer:S60", "FechaAtn:D"}, {{70, "URGENCIAS", dateTime(2024, 2, 1, 10, 0)}}));
    reply("THospital.getDetallePlanManejo",
          Reply().table("result", {"IngresoId:I", "NovedadId:I", "ItemId:I", "CodigoProd:S20", "NombreProd:S80", "EstadoArt:S2",
                                   "Cantidad:C", "Descripcion:M"},
                        {{1500, 70, 1, "P02", "RX TORAX", "AC", 1, "PA Y LATERAL"},
                         {1500, 70, 2, "P03", "RESONANCIA", "AC", 1, ""},
                         {1500, 70, 3, "N01", "NO POS", "AC", 1, ""}}));
    onModal(QStringLiteral("TfrmPatientAdmissionOrdA"), [this](TfrmBase& picker) {
        fd::clickButton(&picker, QStringLiteral("btTodos"));
        fd::clickButton(&picker, QStringLiteral("btAceptar"));
    });
    TfrmBase* plan = openPlan({"Operacion=1", "NovedadId=90", "TipoOrden=P"});
    ASSERT_NE(plan, nullptr);
    fd::click(at<QWidget>(plan, "lbUltimoPlan"));
    fd::processEvents();
    EXPECT_EQ(params(QStringLiteral("TfrmPatientAdmissionOrdA")), (QStringList{"IngresoId=1520", "HistoriaId=12"}));
    TClientDataSet* detalle = dataset(plan, "tbDetalle");
    ASSERT_EQ(detalle->RecordCount(), 2);
    detalle->Last();
    EXPECT_EQ(text(detalle, "ItemId"), QStringLiteral("8"));
    EXPECT_EQ(text(detalle, "CodigoProd"), QStringLiteral("P02"));
    EXPECT_EQ(text(detalle, "ProcedimPOS"), QStringLiteral("S"));
    EXPECT_EQ(text(detalle, "NovedadId"), QString());   // the earlier plan's key stays with it
    EXPECT_EQ(text(detalle, "NombreCalc"), QStringLiteral("RX TORAX\rPA Y LATERAL"));
    // The refused ones are named in one message.
    const QString last = messages.lastText();
    EXPECT_TRUE(last.startsWith(QStringLiteral("No se agregaron a la Orden los siguientes productos:"))) << s(last);
    EXPECT_TRUE(last.contains(QStringLiteral("P03 RESONANCIA: No es posible agregar el Orden Médica : a la Orden. El contrato")));
    EXPECT_TRUE(last.contains(QStringLiteral("N01 NO POS: No es posible agregar el Orden Médica : a la Orden. No se permite")));
    EXPECT_EQ(text(dataset(plan, "tbProducto"), "ItemId"), QStringLiteral("9"));
}

TEST_F(ManagementPlan, PrintsByKindAndTheNonPosJustification)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    reply("THospital.getNovedadImpr", Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    const QStringList orden{"Empresa", "Ingreso", "Novedad", "Atencion", "Detalle"};
    struct Case {
        const char* kind;
        const char* pos;
        const char* design;
    } cases[] = {{"M", "S", "PATIENTADMISSIONMATR"}, {"P", "S", "PATIENTADMISSIONORDN"}, {"F", "N", "PATIENTADMISSIONORDN"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        replyPlan({}, {registro(90, 15, dateTime(2024, 3, 1, 8, 30), {{"TipoOrden", c.kind}})});
        replyOrden({lineaPlan(1, "P01", {{"GrupoSerId", 9}, {"ProcedimPOS", c.pos}}),
                    lineaPlan(2, "P02", {{"GrupoSerId", 2}, {"ProcedimPOS", c.pos}})},
                   {{"justificacion", "DOLOR"}}, {lineaPlan(1, "A01")});
        TfrmBase* plan = openPlan({"Operacion=6", "NovedadId=90"});
        ASSERT_NE(plan, nullptr);
        const size_t printed = ui.entries.size();
        ASSERT_TRUE(fd::trigger(plan, QStringLiteral("acPreliminar")));
        ASSERT_EQ(ui.entries.size(), printed + 1) << s(messages.texts().join('\n'));
        EXPECT_EQ(lastParams("THospital.getNovedadImpr"), QStringList{});
        EXPECT_EQ(ui.entries.back().design, QString::fromLatin1(c.design));
        EXPECT_EQ(ui.entries.back().dataSets, orden);
        // Printed by group, the lines go back to their item order, on the first.
        TClientDataSet* detalle = dataset(plan, "tbDetalle");
        EXPECT_EQ(detalle->IndexFieldNames(), QStringLiteral("ItemId"));
        EXPECT_EQ(detalle->RecNo(), 1);
        const bool noPos = *c.pos == 'N';
        EXPECT_EQ(enabled(plan, "acImprimirRef"), noPos);
        if (noPos) {
            ASSERT_TRUE(fd::trigger(plan, QStringLiteral("acPreliminarRef")));
            ASSERT_EQ(ui.entries.size(), printed + 2) << s(messages.texts().join('\n'));
            EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONNPOS"));
            EXPECT_EQ(ui.entries.back().dataSets, orden + QStringList{"Prodant"});
        }
        plan->Close(mrCancel);
        fd::processEvents();
    }
    report::ReportUi::setInstance(nullptr);
}

TEST_F(ManagementPlan, TheEditCopyOpensWithTheOrdersKind)
{
    replyPlan({}, {registro(90, 15, dateTime(2024, 3, 1, 8, 30), {{"TipoOrden", "M"}})});
    permisos(QStringLiteral("RUN=S,AMD=S"));
    TfrmBase* plan = openPlan({"Operacion=6", "NovedadId=90"});
    ASSERT_NE(plan, nullptr);
    ASSERT_TRUE(run(plan, QStringLiteral("acEditar")));
    fd::processEvents();
    EXPECT_EQ(params(kOrdn), (QStringList{"IngresoId=1520", "NovedadId=90", "TipoOrden=M", "Operacion=1"}));
}

// ---------------------------------------------------------------- the line editor

TEST_F(ManagementPlan, TheLineEditorChangesTheDoseAndKeepsTheRest)
{
    replyOrden({lineaPlan(1, "M01",
                          {{"TipoRegId", "M"}, {"UnidadInv", "TAB"}, {"UnidadVta", "TAB"}, {"Dosis", 1}, {"Frecuencia", 8},
                           {"Duracion", 5}, {"viaAdmon", "ORAL"}, {"Cantidad", 15},
                           {"Descripcion", "1 TAB CADA 8 HORAS POR 5 DIAS VÍA ORAL\r\nDESPUES DE COMIDAS"}}),
                lineaPlan(2, "P01", {{"Cantidad", 2}, {"Descripcion", "URGENTE"}})});
    replyPlan({}, {registro(90, 15, dateTime(2024, 3, 1, 8, 30), {{"TipoOrden", "P"}})});
    TfrmBase* plan = openPlan({"Operacion=1", "NovedadId=90", "TipoOrden=P"});
    ASSERT_NE(plan, nullptr);
    TClientDataSet* detalle = dataset(plan, "tbDetalle");
    auto* grid = at<GridView>(plan, "tvOrden");
    auto snapshot = [detalle] {
        QVariantMap row;
        for (int i = 0; i < detalle->FieldCount(); ++i)
            row.insert(detalle->Fields(i)->FieldName(), detalle->Fields(i)->Value());
        return row;
    };

    // Untouched: the row comes back as it was; the editor's routes are its four.
    focusCell(grid, 0);
    const QVariantMap before = snapshot();
    QStringList routes;
    onModal(kOrdE, [&](TfrmBase& editor) {
        auto* via = at<QComboBox>(&editor, "dbAdministracion");
        for (int i = 0; i < via->count(); ++i)
            routes << via->itemText(i);
        EXPECT_FALSE(at<QWidget>(&editor, "dbCodigoProc")->isEnabled());
        EXPECT_EQ(accept(&editor), QString());
    });
    ASSERT_TRUE(run(plan, QStringLiteral("acEditarProc")));
    fd::processEvents();
    EXPECT_EQ(routes, (QStringList{"ORAL", "INTRAVENOSA", "INTRAMUSCULAR", "SUBCURANEA"}));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(results(kOrdE).value(1), QStringLiteral("Operacion=1"));

    // A longer treatment: the quantity and the dosage line follow, the other lines stay.
    onModal(kOrdE, [this](TfrmBase& editor) {
        EXPECT_EQ(typeInto(&editor, "dbDuracion", "7"), QString());
        EXPECT_EQ(accept(&editor), QString());
    });
    ASSERT_TRUE(run(plan, QStringLiteral("acEditarProc")));
    fd::processEvents();
    EXPECT_EQ(detalle->FieldByName("Cantidad")->AsCurrency(), Currency::fromInt(21));
    EXPECT_EQ(text(detalle, "Descripcion"), QStringLiteral("1 TAB CADA 8 HORAS POR 7 DIAS VÍA ORAL\r\nDESPUES DE COMIDAS"));
    EXPECT_EQ(text(detalle, "ItemId"), QStringLiteral("1"));

    // A line ordered in another unit keeps its stored pharmacy quantity when only its
    // route is corrected.
    replyOrden({lineaPlan(1, "M01",
                          {{"TipoRegId", "M"}, {"UnidadInv", "TAB"}, {"UnidadAlt1", "CAJA"}, {"UnidadVta", "CAJA"},
                           {"Dosis", 1}, {"Frecuencia", 24}, {"Duracion", 10}, {"viaAdmon", "ORAL"}, {"Cantidad", 4},
                           {"Descripcion", "1 CAJA CADA 24 HORAS POR 10 DIAS VÍA ORAL"}})});
    replyPlan({}, {registro(91, 15, dateTime(2024, 3, 1, 8, 30), {{"TipoOrden", "P"}})});
    TfrmBase* otro = openPlan({"Operacion=1", "NovedadId=91", "TipoOrden=P"});
    ASSERT_NE(otro, nullptr);
    focusCell(at<GridView>(otro, "tvOrden"), 0);
    onModal(kOrdE, [this](TfrmBase& editor) {
        EXPECT_EQ(typeInto(&editor, "dbAdministracion", "INTRAVENOSA"), QString());
        EXPECT_EQ(accept(&editor), QString());
    });
    ASSERT_TRUE(run(otro, QStringLiteral("acEditarProc")));
    fd::processEvents();
    TClientDataSet* lineas = dataset(otro, "tbDetalle");
    EXPECT_EQ(lineas->FieldByName("Cantidad")->AsCurrency(), Currency::fromInt(4));
    EXPECT_EQ(text(lineas, "Descripcion"), QStringLiteral("1 CAJA CADA 24 HORAS POR 10 DIAS VÍA INTRAVENOSA"));

    // A procedure: no medication panel; its quantity is typed and must be above zero.
    focusCell(grid, 1);
    onModal(kOrdE, [this](TfrmBase& editor) {
        EXPECT_FALSE(at<QWidget>(&editor, "dbDosis")->isEnabled());
        EXPECT_EQ(typeInto(&editor, "dbCantidad", "0"), QString());
        EXPECT_EQ(s(accept(&editor)), "No se ha especificado un valor para Cantidad o el valor especificado no es válido");
        // Corrected in whole units: the decimals typed do not enter.
        auto* cantidad = at<QLineEdit>(&editor, "dbCantidad");
        cantidad->clear();
        fd::focus(cantidad);
        fd::typeText(cantidad, QStringLiteral("3.5"));
        EXPECT_EQ(accept(&editor), QString());
    });
    ASSERT_TRUE(run(plan, QStringLiteral("acEditarProc")));
    fd::processEvents();
    EXPECT_EQ(text(detalle, "ItemId"), QStringLiteral("2"));
    EXPECT_EQ(detalle->FieldByName("Cantidad")->AsCurrency(), Currency::fromInt(3));
    EXPECT_EQ(text(detalle, "Descripcion"), QStringLiteral("URGENTE"));
}

} // namespace
} // namespace padm

