// The admission record: a new admission from the list saved and handed back, the
// patient's checks, the contracts of each care type, the programmes offered and
// required, and the modify, void and view modes.
#include "health/common/HealthChecks.h"
#include "health/patientadmission/tests/PatientAdmissionFixture.h"

#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QPointer>

namespace padm {
namespace {

class AdmissionRecord : public PatientAdmissionFixture {
protected:
    void SetUp() override
    {
        PatientAdmissionFixture::SetUp();
        reply("THospital.getIngresoParam", ingresoParam({}, dateTime(2024, 3, 1, 9, 0)));
        reply("THospital.getContratosBen",
              table("result", kContratoColumns,
                    {contrato(31, "C-2024-01", "M"), contrato(32, "C-2024-02", "P", {{"RequiereAut", "S"}})}));
        reply("THospital.getProgramasPyP", table("result", kProgramaColumns, {}));
        reply("THospital.getBeneficiXNitUrg", pacienteReply({paciente("CC", dateTime(1990, 5, 4))}));
    }

    TfrmBase* newRecord() { return openRecord({"Operacion=0", "IngresoId=0"}); }
    // Chooses the patient on the record; the validation's refusal, or "".
    static QString choosePatient(TfrmBase* record) { return typeInto(record, "dbHistoriaId", "1098765"); }
    static TClientDataSet* ingreso(TfrmBase* record) { return dataset(record, "tbIngreso"); }
};

TEST_F(AdmissionRecord, ANewEmergencyAdmissionIsSavedAndListed)
{
    reply("THospital.getIngresos",
          ingresos({{{"IngresoId", 1520}, {"Estado", "AC"}, {"HoraEnt", dateTime(2024, 3, 1, 7, 0)}}}));
    reply("THospital.ActualizarIngreso",
          table("result", kIngresosColumns,
                {{{"IngresoId", 1600}, {"Estado", "AC"}, {"NombreBen", "LUISA FERNANDA ROJAS"},
                  {"HoraEnt", dateTime(2024, 3, 1, 9, 0)}}}));
    TfrmBase* list = open(QStringLiteral("TfrmPatientAdmissionView"));
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acNuevo")));
    fd::processEvents();
    const auto* req = request(QStringLiteral("TfrmPatientAdmissionEdit"));
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->params, (QStringList{"Operacion=0", "IngresoId=1520"}));
    TfrmBase* record = req->form;
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(lastParams("THospital.getIngresoParam"), QStringList{"IngresoId=0"});
    EXPECT_EQ(at<PageControl>(record, "pcCaptura")->ActivePage(), at(record, "tsMotivo"));

    EXPECT_EQ(choosePatient(record), QString());
    at<TCheckGroup>(record, "cbRemitido")->setValue(QStringLiteral("NO"));
    EXPECT_EQ(typeInto(record, "dbMotivo", "DOLOR"), QString());
    EXPECT_EQ(s(accept(record)), "El motivo del Ingreso especificado es demasiado corto");
    EXPECT_TRUE(calls("THospital.ActualizarIngreso").isEmpty());
    EXPECT_EQ(typeInto(record, "dbMotivo", "DOLOR "), QString());
    EXPECT_EQ(accept(record), QString());

    const QList<StandInRequest> saved = calls("THospital.ActualizarIngreso");
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].paramNames(), (QStringList{"Registro", "Detalle", "Remision", "Operacion"}));
    EXPECT_EQ(saved[0].param(QStringLiteral("Operacion")), QStringLiteral("0"));
    const QList<QVariantMap> remision = fd::tableRows(saved[0].param(QStringLiteral("Remision")));
    ASSERT_EQ(remision.size(), 1);
    EXPECT_EQ(remision[0].value("EntidadId").toInt(), 0);
    EXPECT_EQ(remision[0].value("Embarazada").toString(), QStringLiteral("N"));
    const QList<QVariantMap> registro = fd::tableRows(saved[0].param(QStringLiteral("Registro")));
    ASSERT_EQ(registro.size(), 1);
    EXPECT_EQ(registro[0].value("FechaEnt").toLongLong(), naive::toUnixSeconds(dateTime(2024, 3, 1)));
    EXPECT_EQ(registro[0].value("HoraEnt").toLongLong(), naive::toUnixSeconds(naive::timeOnly(QTime(9, 0))));
    EXPECT_EQ(registro[0].value("SinTriage").toString(), QStringLiteral("N"));
    EXPECT_EQ(registro[0].value("TipoSerId").toString(), QStringLiteral("U"));
    EXPECT_EQ(registro[0].value("HistoriaId").toInt(), 12);
    EXPECT_EQ(registro[0].value("ContratoId").toInt(), 31);
    EXPECT_EQ(registro[0].value("SedeId").toInt(), 3);
    EXPECT_EQ(registro[0].value("Motivo").toString(), QStringLiteral("DOLOR "));

    fd::processEvents();
    EXPECT_EQ(results(QStringLiteral("TfrmPatientAdmissionEdit")), (QStringList{"Ingreso", "Operacion=0"}));
    TClientDataSet* tb = dataset(list, "tbIngresos");
    EXPECT_EQ(tb->RecordCount(), 2);
    EXPECT_TRUE(tb->Locate(QStringLiteral("IngresoId"), 1600));
}

TEST_F(AdmissionRecord, AListAnsweredWithoutRowsOpensEmptyAndListsTheAdmissionSavedThere)
{
    // The desk's first search comes without its rows: the list opens with none instead of
    // failing on a closed table, and the admission registered from it is listed.
    reply("THospital.getIngresos", Reply().value("Total", 0));
    reply("THospital.ActualizarIngreso",
          table("result", kIngresosColumns,
                {{{"IngresoId", 1600}, {"Estado", "AC"}, {"NombreBen", "LUISA FERNANDA ROJAS"},
                  {"HoraEnt", dateTime(2024, 3, 1, 9, 0)}}}));
    TfrmBase* list = open(QStringLiteral("TfrmPatientAdmissionView"));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    EXPECT_EQ(at<GridView>(list, "tvIngreso")->model()->rowCount(), 0);
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acNuevo")));
    fd::processEvents();
    const auto* req = request(QStringLiteral("TfrmPatientAdmissionEdit"));
    ASSERT_TRUE(req && req->form);
    TfrmBase* record = req->form;
    EXPECT_EQ(choosePatient(record), QString());
    at<TCheckGroup>(record, "cbRemitido")->setValue(QStringLiteral("NO"));
    EXPECT_EQ(typeInto(record, "dbMotivo", "DOLOR "), QString());
    EXPECT_EQ(accept(record), QString());
    fd::processEvents();
    EXPECT_EQ(calls("THospital.ActualizarIngreso").size(), 1);
    TClientDataSet* tb = dataset(list, "tbIngresos");
    ASSERT_TRUE(tb->Active());
    EXPECT_EQ(tb->RecordCount(), 1);
    EXPECT_TRUE(tb->Locate(QStringLiteral("IngresoId"), 1600));
    EXPECT_EQ(text(tb, "NombreBen"), QStringLiteral("LUISA FERNANDA ROJAS"));
    EXPECT_EQ(at<GridView>(list, "tvIngreso")->model()->rowCount(), 1);
}

TEST_F(AdmissionRecord, AFailedSaveKeepsWhatWasTypedAndASavedOneIsNeverSentTwice)
{
    // The server refuses: the record stays open as typed, nothing goes back.
    server.on(QStringLiteral("THospital.ActualizarIngreso"), StandInReply::exception(QStringLiteral("paciente con ingreso abierto")));
    TfrmBase* record = newRecord();
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(choosePatient(record), QString());
    at<TCheckGroup>(record, "cbRemitido")->setValue(QStringLiteral("NO"));
    ASSERT_EQ(typeInto(record, "dbMotivo", "DOLOR FUERTE"), QString());
    EXPECT_EQ(accept(record), QStringLiteral("Server Error: paciente con ingreso abierto"));
    fd::processEvents();
    EXPECT_TRUE(record->isVisible());
    EXPECT_EQ(text(ingreso(record), "Motivo"), QStringLiteral("DOLOR FUERTE"));
    EXPECT_FALSE(request(QStringLiteral("TfrmPatientAdmissionEdit"))->finished);
    EXPECT_EQ(calls("THospital.ActualizarIngreso").size(), 1);

    // Saved, but the opener cannot take the admission back: the error is shown and the
    // record still closes, so a second "Aceptar" never registers the admission again.
    reply("THospital.ActualizarIngreso", table("result", kIngresosColumns, {{{"IngresoId", 1600}, {"Estado", "AC"}}}));
    QPointer<TfrmBase> open = record;
    record->doCloseForm = [](QObject*, StringList&) { throw AppError(QStringLiteral("No se pudo refrescar la lista")); };
    messages.clear();
    accept(record);
    fd::processEvents();
    EXPECT_EQ(calls("THospital.ActualizarIngreso").size(), 2);
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("No se pudo refrescar la lista"))) << s(messages.texts().join('\n'));
    EXPECT_TRUE(open.isNull() || !open->isVisible());
}

TEST_F(AdmissionRecord, CancelSendsAndReturnsNothing)
{
    TfrmBase* record = newRecord();
    EXPECT_EQ(choosePatient(record), QString());
    fd::clickButton(record, QStringLiteral("btCancelar"));
    fd::processEvents();
    EXPECT_TRUE(calls("THospital.ActualizarIngreso").isEmpty());
    const auto* req = request(QStringLiteral("TfrmPatientAdmissionEdit"));
    EXPECT_FALSE(req->finished);
    EXPECT_TRUE(req->results.isEmpty());
}

TEST_F(AdmissionRecord, ThePatientIsCheckedAsItIsChosen)
{
    TfrmBase* record = newRecord();
    const QString mismatch =
        QStringLiteral("El Tipo de Documento  \"TI\"  No Corresponde Para la Edad del paciente. Por favor Verifique los datos del paciente");
    const QString recent = QStringLiteral(
        "El usuario especificado ha ingresado a urgencias en las últimas 24 horas. Ingreso 77 Fecha: 29/02/2024 23:00");
    struct Case {
        const char* name;
        QList<QVariantMap> patient;
        QList<QVariantMap> urgencias;
        QString refusal;
        QStringList shown;
        const char* rcaida;
    };
    const QList<Case> cases = {
        {"no existe", {}, {}, QStringLiteral("El número de Identificación especificado no fue encontrado"), {}, "N"},
        {"fallecido",
         {paciente("CC", dateTime(1950, 1, 1), {{"Fallecido", "S"}, {"FechaDef", dateTime(2024, 1, 5)}})},
         {},
         QStringLiteral("El usuario especificado se encuentra reportado cómo Fallecido. Fecha de Defunción 05/01/2024"),
         {},
         "N"},
        {"TI de seis años", {paciente("TI", dateTime(2017, 6, 1))}, {}, {}, {mismatch}, "N"},
        {"urgencias reciente", {paciente("CC", dateTime(1990, 5, 4))},
         {{{"IngresoId", 77}, {"HoraSal", dateTime(2024, 2, 29, 23, 0)}}}, {}, {recent}, "N"},
        {"urgencias abierta", {paciente("CC", dateTime(1990, 5, 4))}, {{{"IngresoId", 78}}}, {}, {}, "N"},
        {"cuatro años", {paciente("RC", dateTime(2019, 6, 1))}, {}, {}, {}, "S"},
        {"cinco años", {paciente("RC", dateTime(2018, 6, 1))}, {}, {}, {}, "N"},
        {"cincuenta y nueve", {paciente("CC", dateTime(1964, 6, 1))}, {}, {}, {}, "N"},
        {"sesenta", {paciente("CC", dateTime(1963, 6, 1))}, {}, {}, {}, "S"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        reply("THospital.getBeneficiXNitUrg", pacienteReply(c.patient, c.urgencias));
        EXPECT_EQ(s(choosePatient(record)), s(c.refusal));
        EXPECT_EQ(messages.texts(), c.shown);
        EXPECT_EQ(text(ingreso(record), "Rcaida"), QString::fromLatin1(c.rcaida));
        EXPECT_EQ(lastParams("THospital.getBeneficiXNitUrg"), (QStringList{"TipoDoc=", "NumeroNit=1098765"}));
    }
    fd::processEvents();
    EXPECT_TRUE(picklists::openings(QStringLiteral("TfrmBeneficiariesEdit")).isEmpty());
}

// A number answered without a patient finds none: the patient chosen before is not taken
// for it, and the admission keeps that patient's number unchanged by the refused one.
TEST_F(AdmissionRecord, ANumberAnsweredWithoutAPatientIsNotTakenForTheEarlierPatient)
{
    TfrmBase* record = newRecord();
    ASSERT_EQ(choosePatient(record), QString());
    ASSERT_EQ(text(ingreso(record), "HistoriaId"), QStringLiteral("12"));
    reply("THospital.getBeneficiXNitUrg", Reply().value("Total", 0));
    EXPECT_EQ(s(typeInto(record, "dbHistoriaId", "555")),
              "El número de Identificación especificado no fue encontrado");
    EXPECT_EQ(lastParams("THospital.getBeneficiXNitUrg"), (QStringList{"TipoDoc=", "NumeroNit=555"}));
    EXPECT_NE(text(ingreso(record), "NumeroNit"), QStringLiteral("555"));
}

// A save answered without the admission hands nothing back to the list: the programme row
// the record read last is not listed as the saved admission.
TEST_F(AdmissionRecord, ASaveAnsweredWithoutTheAdmissionListsNoOtherRow)
{
    reply("THospital.getIngresos", ingresos({{{"IngresoId", 1520}, {"Estado", "AC"}}}));
    reply("THospital.getProgramasPyP",
          table("result", kProgramaColumns,
                {{{"ProgPyPId", 5}, {"CodigoPyP", "P01"}, {"NombrepyP", "CONTROL PRENATAL"}, {"Estado", "AC"}}}));
    reply("THospital.ActualizarIngreso", Reply().value("Total", 0));
    TfrmBase* list = open(QStringLiteral("TfrmPatientAdmissionView"));
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acNuevo")));
    fd::processEvents();
    const auto* req = request(QStringLiteral("TfrmPatientAdmissionEdit"));
    ASSERT_TRUE(req && req->form);
    TfrmBase* record = req->form;
    ASSERT_EQ(choosePatient(record), QString());
    at<TCheckGroup>(record, "cbRemitido")->setValue(QStringLiteral("NO"));
    ASSERT_EQ(typeInto(record, "dbMotivo", "DOLOR FUERTE"), QString());
    EXPECT_EQ(accept(record), QString());
    EXPECT_EQ(calls("THospital.ActualizarIngreso").size(), 1);
    fd::processEvents();
    TClientDataSet* tb = dataset(list, "tbIngresos");
    EXPECT_EQ(tb->RecordCount(), 1);
}

// A patient or an insurer refused when typed stays in its box while the admission row
// keeps what it had: the save checks it again and stops, so the admission is never sent
// for another patient or insurer than the one shown.
TEST_F(AdmissionRecord, ARefusedPatientOrInsurerIsNotSavedUnderTheEarlierOne)
{
    reply("THospital.ActualizarIngreso", table("result", kIngresosColumns, {{{"IngresoId", 1600}, {"Estado", "AC"}}}));
    reply("THospital.getContratoXNumero", table("result", kContratoColumns, {contrato(90, "CON000", "M")}));
    const QString fallecido = QStringLiteral("El usuario especificado se encuentra reportado cómo Fallecido.");
    const QString sinAseguradora = QStringLiteral("El código de Aseguradora especificado no fue encontrado");
    struct Case {
        const char* what;
        const char* box;
        const char* atencion;   // the care type chosen first
        QString refusal;
    } cases[] = {
        {"a deceased patient typed over the chosen one", "dbHistoriaId", "C", fallecido},
        {"an insurer not found", "dbEntidadId", "E", sinAseguradora},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reply("THospital.getBeneficiXNitUrg", pacienteReply({paciente("CC", dateTime(1990, 5, 4))}));
        TfrmBase* record = newRecord();
        const QPointer<TfrmBase> alive(record);   // a save closes it
        ASSERT_EQ(choosePatient(record), QString());
        ASSERT_EQ(choose(record, "dbTipoAtenId", c.atencion), QString());
        at<TCheckGroup>(record, "cbRemitido")->setValue(QStringLiteral("NO"));
        ASSERT_EQ(typeInto(record, "dbMotivo", "DOLOR FUERTE"), QString());
        reply("THospital.getBeneficiXNitUrg",
              pacienteReply({paciente("CC", dateTime(1950, 1, 1), {{"HistoriaId", 99}, {"Fallecido", "S"}})}));
        reply("THospital.getEntidadXCodigo", table("result", {"FondoId:I", "CodigoFdo:S20", "NombreFdo", "Estado:S2"}, {}));
        EXPECT_EQ(typeInto(record, c.box, "555"), c.refusal);
        EXPECT_EQ(accept(record), c.refusal);
        EXPECT_TRUE(calls("THospital.ActualizarIngreso").isEmpty());
        if (alive)
            record->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(AdmissionRecord, IncompletePatientDataOpenThePatientEditor)
{
    TfrmBase* record = newRecord();
    reply("THospital.getBeneficiXNitUrg", pacienteReply({paciente("TI", dateTime(2017, 6, 1), {{"OcupacId", 0}})}));
    EXPECT_EQ(choosePatient(record), QString());
    EXPECT_TRUE(messages.texts().isEmpty());   // the document is not checked on incomplete data
    // Completed in the editor: the patient is checked again and the editor stays closed.
    reply("THospital.getBeneficiXNitUrg", pacienteReply({paciente("TI", dateTime(2017, 6, 1))}));
    picklists::scriptResults(QStringLiteral("TfrmBeneficiariesEdit"),
                             {picklists::ResultLine::value(QStringLiteral("Operacion=1")),
                              picklists::ResultLine::table(QStringLiteral("Beneficiario"),
                                                           {"HistoriaId:I", "NumeroNit:S20", "Direccion:S80"},
                                                           {{12, "1098765", "CARRERA 7 # 1-10"}})});
    fd::processEvents();
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmBeneficiariesEdit")),
              (QList<QStringList>{{"HistoriaId=12", "Operacion=1"}}));
    EXPECT_EQ(calls("THospital.getBeneficiXNitUrg").size(), 2);
    EXPECT_EQ(text(ingreso(record), "Direccion"), QStringLiteral("CALLE 45 # 12-30"));   // the server's, read again
    EXPECT_EQ(messages.texts().size(), 1);   // now complete: the document is checked

    // Refused when checked again: the identification is cleared and the reason shown.
    reply("THospital.getBeneficiXNitUrg", pacienteReply({paciente("CC", dateTime(1950, 1, 1), {{"Fallecido", "S"}})}));
    messages.clear();
    fd::clickButton(record, QStringLiteral("btNuevoBen"));
    fd::processEvents();
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("El usuario especificado se encuentra reportado cómo Fallecido.")});
    EXPECT_TRUE(ingreso(record)->FieldByName(QStringLiteral("NumeroNit"))->IsNull());
}

// Contracts answered without rows offer none: another patient's contracts, or the patient's
// own in place of the event or private contract, are never taken for the admission.
TEST_F(AdmissionRecord, ContractsAnsweredWithoutRowsOfferNoneOfTheEarlierOnes)
{
    struct Case {
        const char* what;
        const char* method;
        const char* atencion;
        QString refusal;
    } cases[] = {
        {"another patient", "THospital.getContratosBen", nullptr, QString()},
        {"the event contract", "THospital.getContratoXNumero", "E", HealthTexts::SinContratoEvento},
        {"the private contract", "THospital.getContratoParticular", "P", HealthTexts::SinContratoParticular},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reply("THospital.getBeneficiXNitUrg", pacienteReply({paciente("CC", dateTime(1990, 5, 4))}));
        reply("THospital.getContratosBen", table("result", kContratoColumns, {contrato(31, "C-2024-01", "M")}));
        TfrmBase* record = newRecord();
        ASSERT_EQ(choosePatient(record), QString());
        ASSERT_EQ(items(record, "dbContratoId"), QStringList{"C-2024-01"});
        reply(QString::fromLatin1(c.method), Reply().value("Total", 0));
        if (c.atencion) {
            EXPECT_EQ(s(choose(record, "dbTipoAtenId", c.atencion)), s(c.refusal));
        } else {
            reply("THospital.getBeneficiXNitUrg",
                  pacienteReply({paciente("CC", dateTime(1985, 2, 2), {{"HistoriaId", 99}})}));
            EXPECT_EQ(typeInto(record, "dbHistoriaId", "555"), QString());
            EXPECT_EQ(lastParams("THospital.getContratosBen"), QStringList{"HistoriaId=99"});
            EXPECT_TRUE(items(record, "dbContratoId").isEmpty());
        }
        record->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(AdmissionRecord, EachCareTypeLoadsItsContracts)
{
    workPlace(3, 7, QStringLiteral("E"), QString());
    reply("THospital.getProgramasPyP", table("result", kProgramaColumns, {}));
    TfrmBase* record = newRecord();
    EXPECT_EQ(choosePatient(record), QString());
    EXPECT_EQ(lastParams("THospital.getContratosBen"), QStringList{"HistoriaId=12"});
    EXPECT_EQ(lastParams("THospital.getProgramasPyP"), QStringList{"Alcance=M"});
    EXPECT_EQ(items(record, "dbContratoId"), (QStringList{"C-2024-01", "C-2024-02"}));
    EXPECT_EQ(text(ingreso(record), "ContratoId"), QStringLiteral("31"));
    EXPECT_EQ(at<Label>(record, "lbObjeto")->text(), QStringLiteral("SERVICIOS DE SALUD C-2024-01"));
    EXPECT_TRUE(at(record, "dbAutorizaNro")->isHidden());

    // A contract that requires an authorization shows its number, except in emergencies.
    EXPECT_EQ(choose(record, "dbContratoId", "32"), QString());
    EXPECT_FALSE(at(record, "dbAutorizaNro")->isHidden());
    EXPECT_FALSE(at(record, "lbAutorizaNro")->isHidden());
    EXPECT_EQ(lastParams("THospital.getProgramasPyP"), QStringList{"Alcance=P"});
    EXPECT_EQ(choose(record, "cbTipoSerId", "U"), QString());
    EXPECT_EQ(choose(record, "dbContratoId", "31"), QString());
    EXPECT_EQ(choose(record, "dbContratoId", "32"), QString());
    EXPECT_TRUE(at(record, "dbAutorizaNro")->isHidden());

    // Without contract: the event contract, which must exist.
    reply("THospital.getContratoXNumero", table("result", kContratoColumns, {}));
    EXPECT_EQ(s(choose(record, "dbTipoAtenId", "E")),
              "No se encontró definición del contrato para atención por Evento (CON000)");
    EXPECT_EQ(lastParams("THospital.getContratoXNumero"), QStringList{"ContratoNro=CON000"});
    reply("THospital.getContratoXNumero", table("result", kContratoColumns, {contrato(90, "CON000", "M")}));
    EXPECT_EQ(choose(record, "dbTipoAtenId", "E"), QString());
    EXPECT_TRUE(at(record, "dbContratoId")->isHidden());
    EXPECT_TRUE(at(record, "dbEntidadId")->isEnabled());
    EXPECT_EQ(text(ingreso(record), "ContratoId"), QStringLiteral("90"));
    EXPECT_EQ(text(ingreso(record), "NombreFdo"), QStringLiteral("SANITAS EPS"));   // the patient's insurer

    // The private patients' insurer is never typed.
    const int asked = calls("THospital.getEntidadXCodigo").size();
    EXPECT_EQ(s(typeInto(record, "dbEntidadId", "PAR000")), "No está permitido el uso de la Entidad PAR000 - PARTICULARES");
    EXPECT_EQ(calls("THospital.getEntidadXCodigo").size(), asked);
    reply("THospital.getEntidadXCodigo",
          table("result", {"FondoId:I", "CodigoFdo:S20", "NombreFdo", "Estado:S2", "Regimen:S2"},
                {{{"FondoId", 41}, {"CodigoFdo", "EPS037"}, {"NombreFdo", "NUEVA EPS"}, {"Estado", "AC"}, {"Regimen", "S"}}}));
    EXPECT_EQ(typeInto(record, "dbEntidadId", "EPS037"), QString());
    EXPECT_EQ(text(ingreso(record), "EntidadId"), QStringLiteral("41"));
    EXPECT_EQ(text(ingreso(record), "NombreFdo"), QStringLiteral("NUEVA EPS"));

    // Private care: "PAR000" when the list has it, else the first contract.
    struct Case {
        QList<QVariantMap> rows;
        const char* contratoId;
    } privados[] = {
        {{contrato(70, "PAR001", "M"), contrato(71, "PAR002", "M")}, "70"},
        {{contrato(70, "PAR001", "M"), contrato(72, "PAR000", "M")}, "72"},
    };
    for (const Case& c : privados) {
        reply("THospital.getContratoParticular", table("result", kContratoColumns, c.rows));
        EXPECT_EQ(choose(record, "dbTipoAtenId", "C"), QString());
        EXPECT_EQ(choose(record, "dbTipoAtenId", "P"), QString());
        EXPECT_EQ(text(ingreso(record), "ContratoId"), QString::fromLatin1(c.contratoId));
    }
    reply("THospital.getContratoParticular", table("result", kContratoColumns, {}));
    EXPECT_EQ(s(choose(record, "dbTipoAtenId", "C")), "");
    EXPECT_EQ(s(choose(record, "dbTipoAtenId", "P")),
              "No se encontró definición del contrato para atención a Particulares (PAR000)");
}

TEST_F(AdmissionRecord, ProgrammesFollowAgeSexAndTheContractsScope)
{
    workPlace(3, 7, QStringLiteral("E"), QString());
    reply("THospital.getIngresoParam", ingresoParam({}, dateTime(2023, 3, 10, 10, 0)));
    reply("THospital.getBeneficiXNitUrg",
          pacienteReply({paciente("TI", dateTime(2013, 3, 10), {{"SexoMF", "M"}})}));
    reply("THospital.getContratosBen", table("result", kContratoColumns, {contrato(40, "RIAS-01", "R")}));
    auto programa = [](int id, const char* codigo, const char* alcance, int ini, int fin, const char* grupo,
                       const char* sexo, const char* estado) {
        return QVariantMap{{"ProgPyPId", id},    {"CodigoPyP", codigo}, {"NombrepyP", "CONTROL"},
                           {"Alcance", alcance}, {"Estado", estado},    {"EdadIni", ini},
                           {"EdadFin", fin},     {"GrupoEdad", grupo},  {"IndSexo", sexo},
                           {"IndEdad", fin > 0 ? "S" : "N"}};
    };
    reply("THospital.getProgramasPyP",
          table("result", kProgramaColumns,
                {programa(1, "P01", "R", 10, 19, "", "A", "AC"), programa(2, "P02", "R", 0, 0, "1,3 5", "A", "AC"),
                 programa(3, "P03", "R", 0, 0, "", "F", "AC"), programa(4, "P04", "R", 10, 19, "", "A", "SU"),
                 programa(5, "P05", "P", 0, 0, "10", "M", "AC"), programa(6, "P06", "R", 11, 19, "", "A", "AC")}));
    TfrmBase* record = newRecord();
    EXPECT_EQ(choosePatient(record), QString());
    EXPECT_EQ(items(record, "dbProgramaPyP"),
              (QStringList{"-- No aplica a un programa --", "P01 - CONTROL (10 a 19)", "P05 - CONTROL"}));
    EXPECT_TRUE(at(record, "lbHistoriaPyP")->isHidden());

    EXPECT_EQ(s(accept(record)), "No se ha especificado un Programa de RIAS");
    EXPECT_EQ(choose(record, "dbProgramaPyP", "5"), QString());
    EXPECT_FALSE(at(record, "lbHistoriaPyP")->isHidden());
    EXPECT_EQ(s(accept(record)), "El Programa especificado NO tiene Alcance para RIAS");
    EXPECT_EQ(choose(record, "dbProgramaPyP", "1"), QString());
    EXPECT_EQ(s(accept(record)), "No se ha especificado ningún servicio / procedimiento");
    EXPECT_TRUE(calls("THospital.ActualizarIngreso").isEmpty());

    fd::click(at(record, "lbHistoriaPyP"));
    fd::processEvents();
    EXPECT_EQ(params(QStringLiteral("TfrmClinicalRecordViewerHPyP")), (QStringList{"HistoriaId=12", "ProgPyPId=1"}));
}

TEST_F(AdmissionRecord, ProgrammeAgeBoundsWithDecimalsAreComparedAsTheyStand)
{
    // The catalogue's ages are years with decimals: half a year is a bound of its own.
    workPlace(3, 7, QStringLiteral("E"), QString());
    reply("THospital.getIngresoParam", ingresoParam({}, dateTime(2023, 3, 10, 10, 0)));
    reply("THospital.getContratosBen", table("result", kContratoColumns, {contrato(40, "RIAS-01", "R")}));
    QStringList cols = kProgramaColumns;
    cols.replaceInStrings(QStringLiteral("EdadIni:I"), QStringLiteral("EdadIni:F"));
    cols.replaceInStrings(QStringLiteral("EdadFin:I"), QStringLiteral("EdadFin:F"));
    auto programa = [](int id, const char* codigo, double ini, double fin) {
        return QVariantMap{{"ProgPyPId", id}, {"CodigoPyP", codigo}, {"NombrepyP", "CONTROL"}, {"Alcance", "R"},
                           {"Estado", "AC"},  {"EdadIni", ini},      {"EdadFin", fin},         {"GrupoEdad", ""},
                           {"IndSexo", "A"},  {"IndEdad", "S"}};
    };
    reply("THospital.getProgramasPyP", table("result", cols,
                                             {programa(10, "P10", 0.0, 0.5), programa(11, "P11", 0.0, 0.4),
                                              programa(12, "P12", 0.5, 9.5)}));
    const struct {
        QDateTime nacimiento;
        QStringList offered;
    } cases[] = {
        {dateTime(2022, 9, 10), {"P10 - CONTROL (0 a 0.5)", "P11 - CONTROL (0 a 0.4)"}},   // 0 years
        {dateTime(2022, 3, 10), {"P12 - CONTROL (0.5 a 9.5)"}},                            // 1 year: past half a year
        {dateTime(2014, 3, 10), {"P12 - CONTROL (0.5 a 9.5)"}},                            // 9 years
        {dateTime(2013, 3, 10), {}},                                                       // 10 years: past 9.5
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(s(c.nacimiento.toString(Qt::ISODate)));
        reply("THospital.getBeneficiXNitUrg", pacienteReply({paciente("TI", c.nacimiento)}));
        TfrmBase* record = newRecord();
        const QPointer<TfrmBase> alive(record);
        ASSERT_EQ(choosePatient(record), QString());
        EXPECT_EQ(s(items(record, "dbProgramaPyP").join(" | ")),
                  s((QStringList{"-- No aplica a un programa --"} + c.offered).join(" | ")));
        if (alive)
            record->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(AdmissionRecord, AProgrammeTheNextContractDoesNotOfferIsNotKept)
{
    workPlace(3, 7, QStringLiteral("E"), QString());
    reply("THospital.getIngresoParam", ingresoParam({}, dateTime(2023, 3, 10, 10, 0)));
    reply("THospital.getBeneficiXNitUrg", pacienteReply({paciente("TI", dateTime(2013, 3, 10), {{"SexoMF", "M"}})}));
    reply("THospital.getContratosBen",
          table("result", kContratoColumns, {contrato(40, "RIAS-01", "R"), contrato(41, "MORB-01", "M")}));
    auto programa = [](int id, const char* codigo, const char* alcance) {
        return QVariantMap{{"ProgPyPId", id}, {"CodigoPyP", codigo}, {"NombrepyP", "CONTROL"}, {"Alcance", alcance},
                           {"Estado", "AC"},  {"EdadIni", 0},         {"EdadFin", 0},          {"GrupoEdad", ""},
                           {"IndSexo", "A"},  {"IndEdad", "N"}};
    };
    const auto programas = [&](const QList<QVariantMap>& rows) {
        reply("THospital.getProgramasPyP", table("result", kProgramaColumns, rows));
    };
    programas({programa(1, "P01", "R"), programa(2, "P02", "R")});
    TfrmBase* record = newRecord();
    ASSERT_EQ(choosePatient(record), QString());
    ASSERT_EQ(choose(record, "dbProgramaPyP", "1"), QString());
    EXPECT_EQ(text(ingreso(record), "ProgPyPId"), QStringLiteral("1"));

    // A contract still offering the programme keeps it.
    programas({programa(1, "P01", "R"), programa(5, "P05", "M")});
    ASSERT_EQ(choose(record, "dbContratoId", "41"), QString());
    EXPECT_EQ(text(ingreso(record), "ProgPyPId"), QStringLiteral("1"));
    // One that does not: the admission has no programme, as the box shows, and the
    // morbidity contract's save takes none instead of the one left behind.
    programas({programa(1, "P01", "R"), programa(2, "P02", "R")});
    ASSERT_EQ(choose(record, "dbContratoId", "40"), QString());
    EXPECT_EQ(text(ingreso(record), "ProgPyPId"), QStringLiteral("1"));
    programas({programa(5, "P05", "M")});
    ASSERT_EQ(choose(record, "dbContratoId", "41"), QString());
    EXPECT_EQ(text(ingreso(record), "ProgPyPId"), QStringLiteral("0"));
    EXPECT_EQ(at<ImageComboBox>(record, "dbProgramaPyP")->currentText(), QStringLiteral("-- No aplica a un programa --"));
    EXPECT_TRUE(at(record, "lbHistoriaPyP")->isHidden());
}

TEST_F(AdmissionRecord, ModifyVoidAndViewModes)
{
    const QVariantMap row{{"IngresoId", 1520},  {"HistoriaId", 12},         {"NumeroNit", "1098765"},
                          {"TipoDoc", "CC"},     {"NombreBen", "LUISA FERNANDA ROJAS"}, {"SexoMF", "F"},
                          {"TipoSerId", "U"},    {"TipoAtenId", "C"},       {"ContratoId", 31},
                          {"ContratoNro", "C-2024-01"}, {"EntidadId", 40}, {"CodigoFdo", "EPS010"},
                          {"FechaEnt", dateTime(2024, 3, 1)}, {"HoraEnt", dateTime(2024, 3, 1, 7, 30)},
                          {"Motivo", "DOLOR ABDOMINAL"}, {"SinTriage", "S"}, {"Estado", "AC"}, {"Rcaida", "N"}};
    reply("THospital.getIngresoParam",
          ingresoParam({row}, dateTime(2024, 3, 1, 9, 0), {{{"RemisionId", 0}, {"EntidadId", 8}, {"Embarazada", "N"}}}));
    reply("THospital.getBeneficiarioXHistoria", pacienteReply({paciente("CC", dateTime(1990, 5, 4))}));
    reply("THospital.ActualizarIngreso", table("result", kIngresosColumns, {{{"IngresoId", 1520}, {"Estado", "AN"}}}));

    for (const bool fec : {false, true}) {
        SCOPED_TRACE(fec ? "con FEC" : "sin FEC");
        permisos(fec ? QStringLiteral("RUN=S,MOD=S,FEC=S") : QStringLiteral("RUN=S,MOD=S"));
        clock.advanceSecs(120);   // past the rights cache
        TfrmBase* record = openRecord({"Operacion=1", "IngresoId=1520"});
        EXPECT_EQ(lastParams("THospital.getIngresoParam"), QStringList{"IngresoId=1520"});
        EXPECT_EQ(lastParams("THospital.getBeneficiarioXHistoria"), QStringList{"HistoriaId=12"});
        for (const char* off : {"dbHistoriaId", "cbTipoSerId", "dbEntidadId", "dbProgramaPyP", "cbRemitido",
                                "dbDireccion", "btNuevoBen", "dbEntidadIPS"})
            EXPECT_FALSE(at(record, off)->isEnabled()) << off;
        for (const char* on : {"dbTipoAtenId", "dbContratoId", "dbMotivo", "cbSinTriage"})
            EXPECT_TRUE(at(record, on)->isEnabled()) << on;
        EXPECT_EQ(at(record, "dbFechaEnt")->isEnabled(), fec);
        EXPECT_EQ(at(record, "dbHoraEnt")->isEnabled(), fec);
        EXPECT_EQ(text(ingreso(record), "SinTriage"), QStringLiteral("S"));   // a stored record keeps its own
        EXPECT_EQ(items(record, "dbContratoId"), QStringList{"C-2024-01"});
        record->Close(mrCancel);
        fd::processEvents();
    }

    TfrmBase* voided = openRecord({"Operacion=3", "IngresoId=1520"});
    EXPECT_EQ(voided->Caption(), QStringLiteral("Anular Registro Paciente?"));
    EXPECT_FALSE(at(voided, "dbTipoAtenId")->isEnabled());
    EXPECT_FALSE(at(voided, "dbMotivo")->isEnabled());
    EXPECT_EQ(accept(voided), QString());
    ASSERT_EQ(calls("THospital.ActualizarIngreso").size(), 1);
    const StandInRequest sent = calls("THospital.ActualizarIngreso").last();
    EXPECT_EQ(sent.param(QStringLiteral("Operacion")), QStringLiteral("3"));
    EXPECT_EQ(fd::tableRows(sent.param(QStringLiteral("Remision")))[0].value("EntidadId").toInt(), 0);
    EXPECT_EQ(results(QStringLiteral("TfrmPatientAdmissionEdit")), (QStringList{"Ingreso", "Operacion=3"}));

    TfrmBase* view = openRecord({"Operacion=6", "IngresoId=1520"});
    EXPECT_TRUE(at(view, "pnBotones")->isHidden());
    EXPECT_FALSE(at(view, "pnAtencion")->isHidden());
    EXPECT_TRUE(at(view, "tvDetalle")->isHidden());
    EXPECT_FALSE(at(view, "tvCaptura")->isHidden());
    EXPECT_TRUE(DataEditor::of(at(view, "dbMotivo"))->editorReadOnly());
}

} // namespace
} // namespace padm

