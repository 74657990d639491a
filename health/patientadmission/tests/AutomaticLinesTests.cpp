// The admission's lines made without the line editor: the products of a management plan
// or exam list, each priced by its first tariff with the co-payment in multiples of the
// currency's step, a product without tariff reported and left out, the programme's stage
// taken only when it is one; and the services of a booked appointment, chosen in the
// appointment chooser or named by the opening's "CitaId".
#include "health/patientadmission/tests/PatientAdmissionFixture.h"

#include "platform/rtl/Currency.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

namespace padm {
namespace {

class AutomaticLines : public ConsultationAdmissionFixture {
protected:
    void SetUp() override
    {
        ConsultationAdmissionFixture::SetUp();
        reply("THospital.getTarifasArticulo",
              Reply().table("result", {"CodigoTar:S10", "Descripcion:S80"}, {{"ISS01", "TARIFA ISS"}, {"SOAT1", "SOAT"}}));
        reply("THospital.LiquidarServicioOrden", Reply()
                                                     .value("ValorUNT", 35000.0)
                                                     .value("PorcenCGO", 11.5)
                                                     .table("Moneda", {"MonedaId:I", "DecimalSub:C"}, {{1, 100}}));
    }

    static QList<QVariantMap> rowsOf(TClientDataSet* ds)
    {
        QList<QVariantMap> out;
        for (ds->First(); !ds->Eof(); ds->Next()) {
            QVariantMap row;
            for (const char* f : {"ItemId", "ProductoId", "CodigoTar", "Descripcion", "PrecioId", "MedicoId", "CodigoOrd",
                                  "RegistroId", "ValorTOT", "ValorCGO", "ValorUSR", "ValorEPS", "ValorIPS", "ValorOFR",
                                  "Cantidad", "Estado"})
                row.insert(QString::fromLatin1(f), ds->FieldByName(QString::fromLatin1(f))->Value());
            out << row;
        }
        return out;
    }
    // The patient's one earlier episode with one plan of those products (id, code, name, group).
    void replyPlanes(const QList<QVariantList>& productos)
    {
        reply("THospital.getHistoriaAtencionPlan", Reply().table("result", {"IngresoId:I", "NombreTSer:S60", "FechaEnt:D"},
                                                                 {{1500, "URGENCIAS", dateTime(2024, 2, 1)}}));
        reply("THospital.getHistoriaPlanesManejo", Reply().table("result", {"NovedadId:I", "NombreTSer:S60", "FechaAtn:D"},
                                                                 {{70, "URGENCIAS", dateTime(2024, 2, 1, 10, 0)}}));
        QList<QVariantList> lines;
        int item = 0;
        for (const QVariantList& p : productos)
            lines << (QVariantList{1500, 70, ++item, "AC", "N"} + p);
        reply("THospital.getDetallePlanManejo",
              Reply().table("result", {"IngresoId:I", "NovedadId:I", "ItemId:I", "EstadoArt:S2", "DetalleInv:S1", "ProductoId:I",
                                       "CodigoProd:S20", "NombreProd:S80", "GrupoSerId:I"},
                            lines));
    }
    // The picker's lines all taken, with the professional MED77, and accepted.
    void takeAll(TfrmBase& picker)
    {
        reply("THospital.getPersonalXCodigo",
              Reply().table("result", {"UsuarioId:I", "CodigoUsr:S20", "NombreUsr:S80"}, {{77, "MED77", "DR. PABLO"}}));
        fd::clickButton(&picker, QStringLiteral("btTodos"));
        EXPECT_EQ(typeInto(&picker, "dbMedicoId", "MED77"), QString());
        fd::clickButton(&picker, QStringLiteral("btAceptar"));   // the record reports what it could not price
    }
};

TEST_F(AutomaticLines, APlansProductsArePricedInOrderAndOneWithoutTariffIsReported)
{
    server.on("THospital.getTarifasArticulo", {{"ProductoId", "302"}},
              Reply().table("result", {"CodigoTar:S10", "Descripcion:S80"}, {}));
    replyPlanes({{301, "X01", "HEMOGRAMA", 2}, {302, "X02", "SIN TARIFA", 2}, {303, "X03", "GLICEMIA", 11}});
    onModal(QStringLiteral("TfrmPatientAdmissionOrdA"), [this](TfrmBase& picker) { takeAll(picker); });
    TfrmBase* record = admission();
    ASSERT_NE(record, nullptr);
    const int from = int(server.requests().size());
    ASSERT_TRUE(run(record, QStringLiteral("acPlanManejo")));
    fd::processEvents();
    EXPECT_EQ(params(QStringLiteral("TfrmPatientAdmissionOrdA")), (QStringList{"IngresoId=0", "HistoriaId=12", "Medico=S"}));
    // In order, per product (the look-ups' own requests aside).
    QStringList priced = sentMethods(from);
    priced.removeIf([](const QString& m) { return !m.contains(QLatin1String("Tarifas")) && !m.contains(QLatin1String("Liquidar")); });
    EXPECT_EQ(priced,
              (QStringList{"THospital.getTarifasArticulo", "THospital.LiquidarServicioOrden", "THospital.getTarifasArticulo",
                           "THospital.getTarifasArticulo", "THospital.LiquidarServicioOrden"}));
    EXPECT_EQ(calls("THospital.getTarifasArticulo")[0].paramLines(), (QStringList{"ProductoId=301", "ContratoId=31"}));
    EXPECT_EQ(lastParams("THospital.LiquidarServicioOrden"),
              (QStringList{"HistoriaId=12", "ContratoId=31", "TipoSerId=E", "ProductoId=303", "CodigoTar=ISS01",
                           "ProgPyPId=0"}));
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("No liquidado")));

    const QList<QVariantMap> lines = rowsOf(dataset(record, "tbDetalle"));
    ASSERT_EQ(lines.size(), 2);
    const struct {
        int item, producto;
    } expected[] = {{1, 301}, {3, 303}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QVariantMap& l = lines[i];
        EXPECT_EQ(l.value("ItemId").toInt(), expected[i].item);
        EXPECT_EQ(l.value("ProductoId").toInt(), expected[i].producto);
        EXPECT_EQ(l.value("PrecioId").toInt(), 3);
        EXPECT_EQ(l.value("MedicoId").toInt(), 77);
        EXPECT_EQ(l.value("CodigoOrd").toString(), QStringLiteral("MED77"));
        EXPECT_EQ(l.value("CodigoTar").toString(), QStringLiteral("ISS01"));
        EXPECT_EQ(l.value("Descripcion").toString(), QStringLiteral("TARIFA ISS"));
        // 35000 x 11.5 % = 40.25 hundreds: a co-payment of 4000.
        EXPECT_EQ(l.value("ValorTOT").toDouble(), 35000.0);
        EXPECT_EQ(l.value("ValorCGO").toDouble(), 4000.0);
        EXPECT_EQ(l.value("ValorUSR").toDouble(), 4000.0);
        EXPECT_EQ(l.value("ValorEPS").toDouble(), 31000.0);
        EXPECT_EQ(l.value("ValorIPS").toDouble(), 0.0);
        EXPECT_EQ(l.value("ValorOFR").toDouble(), 0.0);
        EXPECT_EQ(l.value("Estado").toString(), QStringLiteral("AC"));
    }
    // The laboratory line last added shows the notice; it goes with the save only when checked.
    auto* lab = at<CheckBox>(record, "cbLaboratorio");
    EXPECT_TRUE(lab->isVisibleTo(record));
    EXPECT_FALSE(at(record, "dbContratoId")->isEnabled());
    // The notice follows the line under the cursor.
    auto* grid = at<GridView>(record, "tvDetalle");
    focusCell(grid, 0);
    EXPECT_FALSE(lab->isVisibleTo(record));
    focusCell(grid, 1);
    ASSERT_TRUE(lab->isVisibleTo(record));
    lab->setChecked(true);
    reply("THospital.ActualizarIngreso", table("result", kIngresosColumns, {{{"IngresoId", 1601}, {"Estado", "AC"}}}));
    EXPECT_EQ(accept(record), QString());
    ASSERT_EQ(calls("THospital.ActualizarIngreso").size(), 1);
    EXPECT_EQ(calls("THospital.ActualizarIngreso")[0].paramNames(),
              (QStringList{"Registro", "Detalle", "Remision", "Operacion", "Laboratorio"}));
    EXPECT_EQ(calls("THospital.ActualizarIngreso")[0].param(QStringLiteral("Laboratorio")), QStringLiteral("S"));
    EXPECT_EQ(fd::tableRows(calls("THospital.ActualizarIngreso")[0].param(QStringLiteral("Detalle"))).size(), 2);
}

TEST_F(AutomaticLines, AProductInTwoStagesOfTheProgrammeGetsNoneAndTheSaveAsksForIt)
{
    reply("THospital.getServiciosProgPyP", Reply().table("Programa", {"ProgPyPId:I", "CodigoPyP:S10"}, {{5, "P05"}}));
    server.on("THospital.getProgPyPXCodigoServ", {{"ProductoId", "301"}},
              Reply().table("Servicios", {"RegistroId:I", "Etapa:S60"}, {{9, "PRIMERA INFANCIA"}}));
    server.on("THospital.getProgPyPXCodigoServ", {{"ProductoId", "302"}},
              Reply().table("Servicios", {"RegistroId:I", "Etapa:S60"}, {{9, "PRIMERA INFANCIA"}, {10, "INFANCIA"}}));
    reply("THospital.getExamenesClinicos",
          Reply().table("result", {"TipoExamen:S4", "NombreTipoEx:S60", "ExamenId:I", "OrdenGrp:I", "ItemId:I", "RegimenCont:S1",
                                   "RegimenSubs:S1", "ProductoId:I", "CodigoProd:S20", "NombreProd:S80", "GrupoSerId:I",
                                   "Cantidad:C"},
                        {{"PYP", "PROMOCION", 1, 1, 1, "S", "S", 301, "X01", "CONTROL", 2, 1},
                         {"PYP", "PROMOCION", 2, 1, 2, "S", "S", 302, "X02", "VACUNA", 2, 1}}));
    onModal(QStringLiteral("TfrmPatientAdmissionExam"), [this](TfrmBase& picker) { takeAll(picker); });
    TfrmBase* record = admission();
    ASSERT_NE(record, nullptr);
    TClientDataSet* ing = dataset(record, "tbIngreso");
    ing->Edit();
    ing->FieldByName("ProgPyPId")->SetAsInteger(5);
    ing->Post();
    ASSERT_TRUE(run(record, QStringLiteral("acListaExam")));
    fd::processEvents();
    EXPECT_EQ(params(QStringLiteral("TfrmPatientAdmissionExam")), (QStringList{"Regimen=C", "Medico=S"}));
    EXPECT_EQ(lastParams("THospital.getServiciosProgPyP"), QStringList{"ProgPyPId=5"});
    EXPECT_EQ(lastParams("THospital.getProgPyPXCodigoServ"), (QStringList{"CodigoPyP=P05", "ProductoId=302"}));
    EXPECT_EQ(lastParams("THospital.LiquidarServicioOrden").last(), QStringLiteral("ProgPyPId=5"));
    const QList<QVariantMap> lines = rowsOf(dataset(record, "tbDetalle"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].value("RegistroId").toInt(), 9);
    EXPECT_TRUE(lines[1].value("RegistroId").isNull());
    EXPECT_EQ(s(accept(record)), s(QStringLiteral("No se ha especificado la Etapa para el servicio / procedimiento X02 en el programa ")
                                   + at<ImageComboBox>(record, "dbProgramaPyP")->currentText()));
    EXPECT_TRUE(calls("THospital.ActualizarIngreso").isEmpty());
}

// A product whose stages are answered without rows gets none: not the stage of the product
// read before it, saved on its line as if it were its own.
TEST_F(AutomaticLines, AProductAnsweredWithoutStagesGetsNoneOfTheProductBefore)
{
    reply("THospital.getServiciosProgPyP", Reply().table("Programa", {"ProgPyPId:I", "CodigoPyP:S10"}, {{5, "P05"}}));
    server.on("THospital.getProgPyPXCodigoServ", {{"ProductoId", "301"}},
              Reply().table("Servicios", {"RegistroId:I", "Etapa:S60"}, {{9, "PRIMERA INFANCIA"}}));
    server.on("THospital.getProgPyPXCodigoServ", {{"ProductoId", "302"}},
              Reply().value("Total", 0));
    reply("THospital.getExamenesClinicos",
          Reply().table("result", {"TipoExamen:S4", "NombreTipoEx:S60", "ExamenId:I", "OrdenGrp:I", "ItemId:I", "RegimenCont:S1",
                                   "RegimenSubs:S1", "ProductoId:I", "CodigoProd:S20", "NombreProd:S80", "GrupoSerId:I",
                                   "Cantidad:C"},
                        {{"PYP", "PROMOCION", 1, 1, 1, "S", "S", 301, "X01", "CONTROL", 2, 1},
                         {"PYP", "PROMOCION", 2, 1, 2, "S", "S", 302, "X02", "VACUNA", 2, 1}}));
    onModal(QStringLiteral("TfrmPatientAdmissionExam"), [this](TfrmBase& picker) { takeAll(picker); });
    TfrmBase* record = admission();
    ASSERT_NE(record, nullptr);
    TClientDataSet* ing = dataset(record, "tbIngreso");
    ing->Edit();
    ing->FieldByName("ProgPyPId")->SetAsInteger(5);
    ing->Post();
    ASSERT_TRUE(run(record, QStringLiteral("acListaExam")));
    fd::processEvents();
    EXPECT_EQ(params(QStringLiteral("TfrmPatientAdmissionExam")), (QStringList{"Regimen=C", "Medico=S"}));
    EXPECT_EQ(lastParams("THospital.getServiciosProgPyP"), QStringList{"ProgPyPId=5"});
    EXPECT_EQ(lastParams("THospital.getProgPyPXCodigoServ"), (QStringList{"CodigoPyP=P05", "ProductoId=302"}));
    EXPECT_EQ(lastParams("THospital.LiquidarServicioOrden").last(), QStringLiteral("ProgPyPId=5"));
    const QList<QVariantMap> lines = rowsOf(dataset(record, "tbDetalle"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].value("RegistroId").toInt(), 9);
    EXPECT_TRUE(lines[1].value("RegistroId").isNull());
    EXPECT_EQ(s(accept(record)), s(QStringLiteral("No se ha especificado la Etapa para el servicio / procedimiento X02 en el programa ")
                                   + at<ImageComboBox>(record, "dbProgramaPyP")->currentText()));
    EXPECT_TRUE(calls("THospital.ActualizarIngreso").isEmpty());
}

TEST_F(AutomaticLines, AChosenAppointmentMovesTheEntryAndBringsItsServices)
{
    QStringList columns = kCitaColumns;
    columns << "CodigoProdOt:S20" << "RegistroId:I";
    const QVariantMap pendiente{{"CitaId", 43}, {"AutorizaPnd", "S"}, {"AutorizaNro", ""}};
    const QVariantMap cita{{"CitaId", 44},        {"FechaIni", dateTime(2024, 3, 2, 10, 30)}, {"PersonalId", 66},
                           {"CodigoUsr", "MED66"}, {"NombreUsr", "DRA. SOFIA"},            {"ContratoId", 31},
                           {"AutorizaNro", "A-1"}, {"AutorizaPnd", "N"},                    {"Descripcion", "CONTROL"},
                           {"ProgPyPId", 0},       {"CodigoProd", "890201"},                {"CodigoProdOt", "890301"}};
    reply("THospital.getBeneCitasVigentes", table("result", columns, {pendiente, cita}));
    reply("THospital.getDetallecita", Reply().table("result", {"ProductoId:I", "CodigoProd:S20"}, {}));
    reply("THospital.getProductoXCodigoCCos",
          Reply().table("result", {"ProductoId:I", "CodigoProd:S20", "NombreProd:S80", "TipoRegId:S2", "GrupoSerId:I",
                                   "Concepto:S2", "ProyectoId:I", "CodigoProy:S20", "NombreProy:S80", "Estado:S2"},
                        {{501, "890301", "CONSULTA CONTROL", "C", 2, "01", 9, "11.05", "HOSPITAL", "AC"}}));
    QString refused;
    onModal(QStringLiteral("TfrmPatientAdmissionCita"), [&](TfrmBase& chooser) {
        auto* grid = at<GridView>(&chooser, "tvVigente");
        focusCell(grid, 0);
        const int before = int(messages.texts().size());
        fd::clickButton(&chooser, QStringLiteral("btAceptar"));
        refused = messages.texts().mid(before).join('\n');
        focusCell(grid, 1);
        fd::clickButton(&chooser, QStringLiteral("btAceptar"));
    });
    TfrmBase* record = admission();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(lastParams("THospital.getBeneCitasVigentes"), QStringList{"HistoriaId=12"});
    EXPECT_EQ(refused, QStringLiteral("La cita esta pendiente de Autorización. Confirme la autorización con el área de Citas"));
    EXPECT_EQ(results(QStringLiteral("TfrmPatientAdmissionCita")), QStringList{"CitaId=44"});

    TClientDataSet* ing = dataset(record, "tbIngreso");
    EXPECT_EQ(ing->FieldByName("CitaId")->AsInteger(), 44);
    EXPECT_EQ(ing->FieldByName("MedicoId")->AsInteger(), 66);
    EXPECT_EQ(text(ing, "Observacion"), QStringLiteral("CONTROL"));
    EXPECT_EQ(ing->FieldByName("FechaEnt")->AsDateTime(), dateTime(2024, 3, 2));
    EXPECT_EQ(ing->FieldByName("HoraEnt")->AsDateTime().time(), QTime(10, 30));
    EXPECT_EQ(at<Label>(record, "lbCita")->text(), QStringLiteral("DRA. SOFIA\rPARA EL: 02/03/2024 10:30 CONTROL"));
    // No detail booked: the second code of the appointment names the service.
    EXPECT_EQ(lastParams("THospital.getDetallecita"), QStringList{"CitaId=44"});
    EXPECT_EQ(lastParams("THospital.getProductoXCodigoCCos"), QStringList{"CodigoProd=890301"});
    const QList<QVariantMap> lines = rowsOf(dataset(record, "tbDetalle"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].value("ItemId").toInt(), 1);
    EXPECT_EQ(lines[0].value("MedicoId").toInt(), 66);
    EXPECT_EQ(lines[0].value("CodigoOrd").toString(), QStringLiteral("MED66"));
    EXPECT_TRUE(lines[0].value("PrecioId").isNull());
    EXPECT_EQ(lines[0].value("ValorCGO").toDouble(), 4000.0);

}

TEST_F(AutomaticLines, NoAppointmentsOrAnotherServiceTypeOpenNoChooserAndCancelAddsNothing)
{
    // A cancelled chooser: no appointment, no lines.
    reply("THospital.getBeneCitasVigentes", table("result", kCitaColumns, {{{"CitaId", 44}, {"AutorizaPnd", "N"}}}));
    onModal(QStringLiteral("TfrmPatientAdmissionCita"), [](TfrmBase& chooser) {
        fd::clickButton(&chooser, QStringLiteral("btCancelar"));
    });
    TfrmBase* record = admission();
    ASSERT_NE(record, nullptr);
    ASSERT_NE(request(QStringLiteral("TfrmPatientAdmissionCita")), nullptr);
    EXPECT_TRUE(dataset(record, "tbIngreso")->FieldByName("CitaId")->IsNull());
    EXPECT_TRUE(dataset(record, "tbDetalle")->IsEmpty());
    EXPECT_TRUE(calls("THospital.getDetallecita").isEmpty());

    // Another service type asks nothing.
    workPlace(3, 7, QStringLiteral("U"), QString());
    const int before = int(calls("THospital.getBeneCitasVigentes").size());
    TfrmBase* urgencias = admission();
    ASSERT_NE(urgencias, nullptr);
    EXPECT_EQ(calls("THospital.getBeneCitasVigentes").size(), before);
}

TEST_F(AutomaticLines, AnotherPatientIsNeverOfferedTheAppointmentsOfTheOneBefore)
{
    reply("THospital.getBeneCitasVigentes", table("result", kCitaColumns, {{{"CitaId", 44}, {"AutorizaPnd", "N"}}}));
    int offered = 0;
    for (int i = 0; i < 2; ++i)
        onModal(QStringLiteral("TfrmPatientAdmissionCita"), [&offered](TfrmBase& chooser) {
            ++offered;
            fd::clickButton(&chooser, QStringLiteral("btCancelar"));
        });
    TfrmBase* record = admission();
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(offered, 1);
    // The next patient's reply brings no appointments.
    reply("THospital.getBeneficiXNitUrg", pacienteReply({paciente("CC", dateTime(1985, 6, 1), {{"HistoriaId", 99}})}));
    reply("THospital.getBeneCitasVigentes", Reply());
    EXPECT_EQ(typeInto(record, "dbHistoriaId", "2233445"), QString());
    EXPECT_EQ(lastParams("THospital.getBeneCitasVigentes"), QStringList{"HistoriaId=99"});
    EXPECT_EQ(offered, 1);
    EXPECT_TRUE(dataset(record, "tbIngreso")->FieldByName("CitaId")->IsNull());
}

TEST_F(AutomaticLines, AnAdmissionOpenedOnAnAppointmentTakesItsPatientOrDoesNotOpen)
{
    reply("THospital.getCitaBeneficiario", table("result", kCitaColumns, {}));
    try {
        openRecord({"Operacion=0", "CitaId=44"});
        ADD_FAILURE() << "the record opened without its appointment";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("No es posible registrar el paciente. No se encontró la cita médica"));
    }
    EXPECT_EQ(request(QStringLiteral("TfrmPatientAdmissionEdit"))->form, nullptr);
    EXPECT_EQ(sentMethods().filter(QStringLiteral("THospital.get")).mid(0, 2),
              (QStringList{"THospital.getIngresoParam", "THospital.getCitaBeneficiario"}));
    EXPECT_EQ(lastParams("THospital.getIngresoParam"), QStringList{"IngresoId=0"});
    EXPECT_EQ(lastParams("THospital.getCitaBeneficiario"), QStringList{"CitaId=44"});

    const QVariantMap cita{{"CitaId", 44},        {"FechaIni", dateTime(2024, 3, 1, 8, 0)}, {"PersonalId", 66},
                           {"CodigoUsr", "MED66"}, {"NombreUsr", "DRA. SOFIA"},          {"ContratoId", 0},
                           {"AutorizaNro", ""},    {"SedeId", 9},                         {"ProgPyPId", 0},
                           {"CodigoProd", "890201"}, {"Descripcion", "PRIMERA VEZ"}};
    reply("THospital.getCitaBeneficiario", table("result", kCitaColumns, {cita}, Reply().member("Beneficiario",
                                                  fd::rowsJson(kPacienteColumns, {paciente("CC", dateTime(1990, 5, 4))}))));
    reply("THospital.getDetallecita",
          Reply().table("result", {"ProductoId:I", "CodigoProd:S20", "NombreProd:S80", "Estado:S2", "Concepto:S2"},
                        {{501, "890201", "CONSULTA", "AC", "01"}, {502, "890202", "BLOQUEADA", "SU", "02"},
                         {503, "890203", "OTRA", "AC", "02"}}));
    TfrmBase* record = openRecord({"Operacion=0", "CitaId=44"});
    ASSERT_NE(record, nullptr) << s(messages.texts().join('\n'));
    TClientDataSet* ing = dataset(record, "tbIngreso");
    EXPECT_EQ(ing->FieldByName("HistoriaId")->AsInteger(), 12);
    EXPECT_EQ(ing->FieldByName("SedeId")->AsInteger(), 9);
    EXPECT_EQ(ing->FieldByName("CitaId")->AsInteger(), 44);
    // The appointment has no contract: the patient's first stays.
    EXPECT_EQ(ing->FieldByName("ContratoId")->AsInteger(), 31);
    // The same day: the server's time stays.
    EXPECT_EQ(ing->FieldByName("HoraEnt")->AsDateTime().time(), QTime(9, 0));
    EXPECT_TRUE(at(record, "lbTratamientos")->isVisibleTo(record));
    // A blocked service ends the appointment's services.
    const QList<QVariantMap> lines = rowsOf(dataset(record, "tbDetalle"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].value("ProductoId").toInt(), 501);
    EXPECT_TRUE(calls("THospital.getBeneCitasVigentes").isEmpty());
}

// Without services booked with the appointment, its code names the service: the second
// code when the appointment has one, within the programme's stage when it has a programme.
TEST_F(AutomaticLines, AnAppointmentWithoutBookedServicesLooksItsCodeUp)
{
    const struct {
        const char* name;
        bool otro;
        int programa, etapa;
        const char* method;
        QStringList params;
    } cases[] = {
        {"the appointment's code", false, 0, 0, "THospital.getProductoXCodigoCCos", {"CodigoProd=890201"}},
        {"the second code", true, 0, 0, "THospital.getProductoXCodigoCCos", {"CodigoProd=890301"}},
        {"within the stage", true, 5, 9, "THospital.getProductoXCodigoPyPIngr",
         {"ProgPyPId=5", "RegistroId=9", "CodigoProd=890301"}},
        {"the programme, no stage", true, 5, 0, "THospital.getProductoXCodigoPyPIngr", {"ProgPyPId=5", "CodigoProd=890301"}},
    };
    reply("THospital.getDetallecita", Reply().table("result", {"ProductoId:I", "CodigoProd:S20"}, {}));
    const Reply none = Reply().table("result", {"ProductoId:I", "CodigoProd:S20", "Estado:S2"}, {});
    reply("THospital.getProductoXCodigoCCos", none);
    reply("THospital.getProductoXCodigoPyPIngr", none);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList columns = kCitaColumns;
        QVariantMap cita{{"CitaId", 44}, {"PersonalId", 66}, {"ContratoId", 31}, {"ProgPyPId", c.programa},
                         {"CodigoProd", "890201"}, {"FechaIni", dateTime(2024, 3, 1, 8, 0)}};
        if (c.otro) {
            columns << "CodigoProdOt:S20" << "RegistroId:I";
            cita.insert("CodigoProdOt", "890301");
            cita.insert("RegistroId", c.etapa);
        }
        reply("THospital.getCitaBeneficiario",
              table("result", columns, {cita},
                    Reply().member("Beneficiario", fd::rowsJson(kPacienteColumns, {paciente("CC", dateTime(1990, 5, 4))}))));
        const int before = int(calls(QString::fromLatin1(c.method)).size());
        TfrmBase* record = openRecord({"Operacion=0", "CitaId=44"});
        ASSERT_NE(record, nullptr);
        ASSERT_EQ(calls(QString::fromLatin1(c.method)).size(), before + 1);
        EXPECT_EQ(lastParams(QString::fromLatin1(c.method)), c.params);
        EXPECT_TRUE(dataset(record, "tbDetalle")->IsEmpty());
        record->Close(mrCancel);
        fd::processEvents();
    }
}

} // namespace
} // namespace padm
