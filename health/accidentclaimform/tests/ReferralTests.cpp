// The referral and diagnosis of a claim's invoice: what is stored and what the
// admission proposes, the referral type's rule with the session's site, the look-ups,
// the checks before saving and what is saved; and the claim form's print.
#include "ClaimFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/LookupComboBox.h"

#include <QLabel>
#include <QRadioButton>

namespace {

using namespace claims;

const QStringList kItemCols{"FuripsId:I",   "RegistroId:I",  "IngresoId:I",      "TipoRems:S1",  "EntidadRemsId:I",
                            "CodigoSede:S10", "EntidadRemite", "EntidadRecId:I", "CodigoFdo:S10", "EntidadRecibe",
                            "MedicoDoc:S20", "MedicoId:I",    "NombreMed"};
const QStringList kIngresoCols{"FechaEnt:D", "HoraEnt:D", "Fechasal:D", "HoraSal:D"};

QVariantList itemRow(const char* ATipo, int ARemsId = 0, const char* ACodigoSede = "")
{
    return {7, 1, 901, ATipo, ARemsId, ACodigoSede, ARemsId ? "SEDE CENTRO" : "", 0, "", "", "", 0, ""};
}

QByteArray detParams(const QVariantList& ARow, const QList<std::pair<QString, QString>>& ADatos = {})
{
    QList<QVariantList> datos;
    for (const auto& [name, value] : ADatos)
        datos << QVariantList{name, value, 0.0};
    return Reply().table("result", kItemCols, {ARow}).table("DatosForm", kDatosFormCols, datos);
}

QByteArray ingreso(const QList<QVariantList>& AIngreso, const QList<QVariantList>& ADatos = {})
{
    return Reply().table("result", kDatosFormCols, ADatos).table("Ingreso", kIngresoCols, AIngreso);
}

class ReferralTest : public ClaimFixture {
protected:
    void SetUp() override
    {
        ClaimFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S"));
        workParam(QStringLiteral("CodigoSede"), QStringLiteral("S02"));
        workParam(QStringLiteral("NombreSede"), QStringLiteral("SEDE NORTE"));
    }
    TfrmBase* openData(const QVariantList& ARow, const QList<std::pair<QString, QString>>& ADatos = {},
                       const QList<QVariantList>& AIngreso = {})
    {
        reply("THospital.getFuripsDetParams", detParams(ARow, ADatos));
        reply("THospital.getIngresoDataFurips", ingreso(AIngreso));
        return open(QStringLiteral("TfrmAccidentClaimFormData"), {"FuripsId=7", "RegistroId=1"});
    }
    static QDate fecha(QObject* f, const char* name) { return box(f, name)->editValue().toDate(); }
    static TClientDataSet* registro(QObject* f) { return f->findChild<QObject*>("dmAccidentClaimForm")->findChild<TClientDataSet*>("tbRegistro"); }
    static QString campo(QObject* f, const char* field) { return registro(f)->FieldByName(QString::fromLatin1(field))->AsString(); }
    static bool soloLectura(QObject* f, const char* name) { return box(f, name)->editorReadOnly(); }
    static void tipo(QObject* f, int AIndex) { fd::find<RadioGroup>(f, "dbTipoRems")->button(AIndex)->click(); }
};

TEST_F(ReferralTest, TheAdmissionProposesItsDatesOnlyWhenNoneIsStored)
{
    struct Case {
        const char* name;
        bool stored;                       // the item's rows already hold an admission date
        QList<QVariantList> admission;     // what the admission replies
        bool asked;
        QDate ingreso, salida;
    };
    const QVariantList entrada{naive::dateTime(2026, 11, 3), naive::timeOnly(QTime(19, 5)), naive::dateTime(2026, 11, 6),
                               naive::timeOnly(QTime(10, 0))};
    const Case cases[] = {
        {"stored", true, {entrada}, false, QDate(2026, 11, 1), QDate()},
        {"from the admission", false, {entrada}, true, QDate(2026, 11, 3), QDate(2026, 11, 6)},
        {"admission without entry date", false, {{QVariant(), QVariant(), QVariant(), QVariant()}}, true, QDate(), QDate()},
    };
    for (const Case& c : cases) {
        const qsizetype antes = calls("THospital.getIngresoDataFurips").size();
        QList<std::pair<QString, QString>> datos;
        if (c.stored)
            datos = {{"fechaingreso", "01/11/2026"}};
        TfrmBase* f = openData(itemRow("O"), datos, c.admission);
        ASSERT_TRUE(f) << c.name << messages.texts().join('\n').toStdString();
        EXPECT_EQ(lastParams("THospital.getFuripsDetParams"), (QStringList{"FuripsId=7", "RegistroId=1"})) << c.name;
        EXPECT_EQ(calls("THospital.getIngresoDataFurips").size() > antes, c.asked) << c.name;
        if (c.asked)
            EXPECT_EQ(lastParams("THospital.getIngresoDataFurips"), QStringList{"IngresoId=901"}) << c.name;
        EXPECT_EQ(fecha(f, "FechaIngreso"), c.ingreso) << c.name;
        EXPECT_EQ(fecha(f, "FechaSalida"), c.salida) << c.name;
        f->Close(mrCancel);
    }
}

TEST_F(ReferralTest, AReferralProposesTheSessionSiteAndLeavingItClearsTheReferral)
{
    // A stored site is kept.
    TfrmBase* f = openData(itemRow("R", 5, "S05"));
    ASSERT_TRUE(f) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(campo(f, "CodigoSede"), QStringLiteral("S05"));
    // Clearing the whole form is for users holding "VFR".
    EXPECT_FALSE(fd::find<QWidget>(f, "lbLimpiar")->isVisibleTo(f));
    f->Close(mrCancel);

    f = openData(itemRow("R"), {{"fecharemision", "02/11/2026"}, {"placaambulancia", "OSA12"}});
    ASSERT_TRUE(f);
    EXPECT_EQ(campo(f, "EntidadRemsId"), QStringLiteral("2"));
    EXPECT_EQ(campo(f, "CodigoSede"), QStringLiteral("S02"));
    EXPECT_EQ(campo(f, "EntidadRemite"), QStringLiteral("SEDE NORTE"));
    EXPECT_FALSE(soloLectura(f, "FechaRemision"));
    EXPECT_FALSE(soloLectura(f, "placaambulancia"));

    tipo(f, 1);
    EXPECT_EQ(campo(f, "TipoRems"), QStringLiteral("O"));
    for (const char* field : {"EntidadRemsId", "CodigoSede", "EntidadRemite"})
        EXPECT_TRUE(registro(f)->FieldByName(QString::fromLatin1(field))->IsNull()) << field;
    EXPECT_FALSE(fecha(f, "FechaRemision").isValid());
    EXPECT_TRUE(box(f, "placaambulancia")->isEmptyValue());
    EXPECT_TRUE(soloLectura(f, "FechaRemision"));

    tipo(f, 0);
    EXPECT_FALSE(soloLectura(f, "FechaRemision"));
    EXPECT_FALSE(fecha(f, "FechaRemision").isValid());
    EXPECT_EQ(campo(f, "CodigoSede"), QStringLiteral("S02"));
    f->Close(mrCancel);
}

TEST_F(ReferralTest, LookUpsFillTheirNamesAndRefuseWhatTheServerDoesNotKnow)
{
    TfrmBase* f = openData(itemRow("O"), {{"fechaingreso", "01/11/2026"}});
    ASSERT_TRUE(f);
    reply("THospital.getEntidadXCodigo", Reply().table("result", {"FondoId:I", "NombreFdo", "Estado:S2"}, {{41, "HOSPITAL SUR", "IN"}}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoFdo"), QStringLiteral("IPS9")),
              QStringLiteral("La entidad Aseguradora especificada no se encuentra Activa"));
    reply("THospital.getEntidadXCodigo", Reply().table("result", {"FondoId:I", "NombreFdo", "Estado:S2"}, {{41, "HOSPITAL SUR", "AC"}}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoFdo"), QStringLiteral("IPS9")), QString());
    EXPECT_EQ(campo(f, "EntidadRecId"), QStringLiteral("41"));
    EXPECT_EQ(campo(f, "EntidadRecibe"), QStringLiteral("HOSPITAL SUR"));

    reply("THospital.getPersonalXCodigo", Reply().table("result", {"UsuarioId:I", "NombreUsr", "NombreCar", "NombreEsp"}, {}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbMedicoDoc"), QStringLiteral("777")),
              QStringLiteral("El número de Identificación especificado no fue encontrado."));
    reply("THospital.getPersonalXCodigo",
          Reply().table("result", {"UsuarioId:I", "NombreUsr", "NombreCar", "NombreEsp"}, {{3, "DRA LOPEZ", "MEDICO", "ORTOPEDIA"}}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbMedicoDoc"), QStringLiteral("777")), QString());
    EXPECT_EQ(campo(f, "MedicoId"), QStringLiteral("3"));
    EXPECT_EQ(campo(f, "NombreMed"), QStringLiteral("DRA LOPEZ"));

    reply("THospital.getDiagnostico", Reply().table("result", {"NombreDiag"}, {{"FRACTURA DE FEMUR"}}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("DiagnosticoRel1"), QStringLiteral("S720")), QString());
    EXPECT_EQ(fd::find<QLabel>(f, "NomDiagnosticoRel1")->text(), QStringLiteral("FRACTURA DE FEMUR"));
    reply("THospital.getDiagnostico", Reply().table("result", {"NombreDiag"}, {}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("DiagnosticoRel1"), QStringLiteral("Z99X")),
              QStringLiteral("El código de Diagnóstico especificado no fue encontrado"));
    escribir(f, "DiagnosticoRel1", QVariant());
    EXPECT_TRUE(fd::find<QLabel>(f, "NomDiagnosticoRel1")->text().isEmpty());
    f->Close(mrCancel);
}

// A code refused when its box was left stays in the box when the user goes on; Accept
// checks it again and stops with its message instead of saving it.
TEST_F(ReferralTest, ACodeRefusedWhenItsBoxWasLeftIsRefusedAgainOnAccept)
{
    const struct {
        const char* box;
        const char* method;
        QByteArray reply;
        const char* code;
        QString message;
    } cases[] = {
        {"dbCodigoFdo", "THospital.getEntidadXCodigo",
         Reply().table("result", {"FondoId:I", "NombreFdo", "Estado:S2"}, {{41, "HOSPITAL SUR", "IN"}}), "IPS9",
         QStringLiteral("La entidad Aseguradora especificada no se encuentra Activa")},
        {"dbMedicoDoc", "THospital.getPersonalXCodigo",
         Reply().table("result", {"UsuarioId:I", "NombreUsr", "NombreCar", "NombreEsp"}, {}), "777",
         QStringLiteral("El número de Identificación especificado no fue encontrado.")},
        {"DiagnosticoRel1", "THospital.getDiagnostico", Reply().table("result", {"NombreDiag"}, {}), "Z99X",
         QStringLiteral("El código de Diagnóstico especificado no fue encontrado")},
    };
    reply("THospital.ActualizarDataFurips", Reply().table("result", {"RegistroId:I"}, {{1}}));
    for (const auto& c : cases) {
        TfrmBase* f = openData(itemRow("O"));
        ASSERT_TRUE(f);
        reply(QString::fromLatin1(c.method), c.reply);
        EXPECT_EQ(typeAndLeave(f, QString::fromLatin1(c.box), QString::fromLatin1(c.code)), c.message) << c.box;
        fd::focus(fd::find<QWidget>(f, "FechaRemision"));   // the user goes on to another box
        messages.clear();
        aceptar(f);
        EXPECT_TRUE(messages.texts().contains(c.message)) << c.box << messages.texts().join('\n').toStdString();
        EXPECT_TRUE(f->isVisible()) << c.box;
        f->Close(mrCancel);
    }
    EXPECT_TRUE(calls("THospital.ActualizarDataFurips").isEmpty());
}

TEST_F(ReferralTest, AcceptChecksInOrderThenSavesTheRowsAndTheItem)
{
    TfrmBase* f = openData(itemRow("R"), {{"fechaingreso", "01/11/2026"}, {"fechasalida", "04/11/2026"}});
    ASSERT_TRUE(f);
    const auto guardar = [&] {
        messages.clear();
        aceptar(f);
        return messages.texts().isEmpty() ? QString() : messages.texts().constFirst();
    };
    reply("THospital.getDiagnostico", Reply().table("result", {"NombreDiag"}, {{"FRACTURA"}}));
    reply("THospital.getPersonalXCodigo",
          Reply().table("result", {"UsuarioId:I", "NombreUsr", "NombreCar", "NombreEsp"}, {{9, "DR PAZ", "MEDICO", "URGENCIAS"}}));
    EXPECT_EQ(guardar(), QStringLiteral("Debe especificar el Diagnostico Principal"));
    escribir(f, "DiagnosticoPpal", QStringLiteral("S720"));
    EXPECT_EQ(guardar(), QStringLiteral("Debe especificar el Diagnostico de salida"));
    escribir(f, "DiagnosticoSal", QStringLiteral("S720"));
    EXPECT_EQ(guardar(), QStringLiteral("Debe especificar la fecha que remite"));
    escribir(f, "FechaRemision", naive::dateTime(2026, 11, 1));
    EXPECT_EQ(guardar(), QStringLiteral("Debe especificar el profesional que remite"));
    escribir(f, "MedicoRemite", QStringLiteral("555"));
    EXPECT_EQ(fd::find<QLabel>(f, "lbEspecialidad")->text(), QStringLiteral("URGENCIAS"));
    EXPECT_TRUE(calls("THospital.ActualizarDataFurips").isEmpty());

    reply("THospital.ActualizarDataFurips", Reply().table("result", {"RegistroId:I", "Folios:I"}, {{1, 3}}));
    EXPECT_EQ(guardar(), QString());
    EXPECT_EQ(lastParamNames("THospital.ActualizarDataFurips"), (QStringList{"FuripsId", "RegistroId", "DatosForm", "Registro"}));
    const QStringList sent = lastParams("THospital.ActualizarDataFurips");
    EXPECT_EQ(sent.mid(0, 2), (QStringList{"FuripsId=7", "RegistroId=1"}));
    QMap<QString, QString> filas;
    for (const QVariantMap& row : fd::tableRows(sent.value(2).section('=', 1)))
        filas.insert(row.value("NombreVar").toString(), row.value("ValorStr").toString());
    EXPECT_EQ(filas.value("diagnosticosal"), QStringLiteral("S720"));
    EXPECT_EQ(filas.value("nomdiagnosticoppal"), QStringLiteral("FRACTURA"));
    EXPECT_EQ(filas.value("medicoremite"), QStringLiteral("555"));
    EXPECT_EQ(filas.value("fecharemision"), QStringLiteral("01/11/2026"));
    // The record-bound boxes travel in the item, not among the rows.
    EXPECT_FALSE(filas.contains("dbcodigosede"));
    const QList<QVariantMap> item = fd::tableRows(sent.value(3).section('=', 1));
    ASSERT_EQ(item.size(), 1);
    EXPECT_EQ(item[0].value("CodigoSede").toString(), QStringLiteral("S02"));
    EXPECT_EQ(f->Results().values(QStringLiteral("Operacion")), QStringLiteral("0"));
    EXPECT_NE(TfrmBase::getClientDataSet(f->Results(), QStringLiteral("Furips")), nullptr);
    EXPECT_FALSE(f->isVisible());
}

TEST_F(ReferralTest, AnEmptiedReceivingEntityOrResponsibleProfessionalIsSavedWithoutItsIdAndName)
{
    QVariantList row = itemRow("R", 5, "S05");
    row[7] = 41;
    row[8] = "IPS9";
    row[9] = "HOSPITAL SUR";
    row[10] = "777";
    row[11] = 3;
    row[12] = "DRA LOPEZ";
    TfrmBase* f = openData(row, {{"fecharemision", "02/11/2026"}, {"medicoremite", "555"}});
    ASSERT_TRUE(f) << messages.texts().join('\n').toStdString();
    escribir(f, "dbCodigoFdo", QVariant());
    escribir(f, "dbMedicoDoc", QVariant());
    reply("THospital.ActualizarDataFurips", Reply().table("result", {"RegistroId:I"}, {{1}}));
    messages.clear();
    aceptar(f);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    const QList<QVariantMap> item = fd::tableRows(lastParams("THospital.ActualizarDataFurips").value(3).section('=', 1));
    ASSERT_EQ(item.size(), 1);
    for (const char* field : {"EntidadRecId", "MedicoId"})
        EXPECT_EQ(item[0].value(QString::fromLatin1(field)).toInt(), 0) << field;
    for (const char* field : {"CodigoFdo", "EntidadRecibe", "MedicoDoc", "NombreMed"})
        EXPECT_TRUE(item[0].value(QString::fromLatin1(field)).toString().isEmpty()) << field;
    // The referring site was not touched.
    EXPECT_EQ(item[0].value("EntidadRemsId").toInt(), 5);
}

// A save whose reply leaves the item out hands the claim nothing to change: never the rows
// of the admission read when the form opened, as if they were the saved item.
TEST_F(ReferralTest, ASaveWithoutTheItemInTheReplyHandsBackNoRow)
{
    QVariantList row = itemRow("R", 5, "S05");
    row[7] = 41;
    row[8] = "IPS9";
    row[9] = "HOSPITAL SUR";
    row[10] = "777";
    row[11] = 3;
    row[12] = "DRA LOPEZ";
    reply("THospital.getFuripsDetParams", detParams(row, {{"fecharemision", "02/11/2026"}, {"medicoremite", "555"},
                                                             {"diagnosticoppal", "S720"}, {"diagnosticosal", "S720"}}));
    reply("THospital.getIngresoDataFurips", ingreso({}, {{"fechaingreso", "03/11/2026", 0.0}}));
    TfrmBase* f = open(QStringLiteral("TfrmAccidentClaimFormData"), {"FuripsId=7", "RegistroId=1"});
    ASSERT_TRUE(f) << messages.texts().join('\n').toStdString();
    reply("THospital.ActualizarDataFurips", Reply().value("Mensaje", "OK"));
    messages.clear();
    aceptar(f);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    ASSERT_EQ(calls("THospital.ActualizarDataFurips").size(), 1);
    EXPECT_FALSE(f->isVisible());
    TClientDataSet* saved = TfrmBase::getClientDataSet(f->Results(), QStringLiteral("Furips"));
    EXPECT_TRUE(!saved || !saved->Active() || saved->IsEmpty());
}

TEST_F(ReferralTest, AnEmptiedReferringSiteOfAServiceOrderIsSavedWithoutItsIdAndName)
{
    // A service order needs no referring site, so an emptied one is saved as none.
    TfrmBase* f = openData(itemRow("O", 5, "S05"));
    ASSERT_TRUE(f) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(fd::find<QLabel>(f, "lbEntidadRemite")->text(), QStringLiteral("SEDE CENTRO"));
    escribir(f, "dbCodigoSede", QVariant());
    EXPECT_TRUE(fd::find<QLabel>(f, "lbEntidadRemite")->text().isEmpty());
    reply("THospital.ActualizarDataFurips", Reply().table("result", {"RegistroId:I"}, {{1}}));
    messages.clear();
    aceptar(f);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    const QList<QVariantMap> item = fd::tableRows(lastParams("THospital.ActualizarDataFurips").value(3).section('=', 1));
    ASSERT_EQ(item.size(), 1);
    EXPECT_EQ(item[0].value("EntidadRemsId").toInt(), 0);
    for (const char* field : {"CodigoSede", "EntidadRemite"})
        EXPECT_TRUE(item[0].value(QString::fromLatin1(field)).toString().isEmpty()) << field;
}

TEST_F(ReferralTest, ClearingTheFormTakesTheReferralAwayForUsersWithTheRight)
{
    permisos(QStringLiteral("RUN=S,MOD=S,VFR=S"));
    TfrmBase* f = openData(itemRow("R"), {{"fecharemision", "02/11/2026"}});
    ASSERT_TRUE(f);
    auto* limpiar = fd::find<LinkLabel>(f, "lbLimpiar");
    EXPECT_TRUE(limpiar->isVisibleTo(f));
    limpiar->OnClick();
    EXPECT_TRUE(registro(f)->FieldByName("TipoRems")->IsNull());
    EXPECT_TRUE(registro(f)->FieldByName("CodigoSede")->IsNull());
    EXPECT_FALSE(fecha(f, "FechaRemision").isValid());
    EXPECT_TRUE(soloLectura(f, "FechaRemision"));
    f->Close(mrCancel);
}

// ---------------------------------------------------------------- print

class ClaimPrint : public ClaimFixture {
protected:
    void SetUp() override
    {
        ClaimFixture::SetUp();
        sessionRow(QStringLiteral("EmpresaId"), 1);
        report::ReportUi::setInstance(&ui);
        reply("THospitalInf.getFacturaFuripsImpr",
              Reply()
                  .table("result", {"NumeroNit:S20", "NombreBen", "CodigoFdo:S10", "NombreFdo"},
                         {{"1098765432", "PEREZ GOMEZ ANA MARIA", "AT1300", "SEGUROS DEL ESTADO"}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA"}})
                  .table("Detalle", {"TipoDocId:S4", "Documento:I", "FechaDoc:D"}, {{"FV", 110, naive::dateTime(2026, 11, 4)}})
                  .table("DatosForm", kDatosFormCols, {{"fechaingreso", "03/11/2026", 0.0}})
                  .table("DatosIng", {"FechaEnt:D"}, {{naive::dateTime(2026, 11, 3)}}));
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        ClaimFixture::TearDown();
    }
    static QString label(TfrmBase* f, const char* name) { return fd::find<QWidget>(f, QString::fromLatin1(name))->property("text").toString(); }
    report::RecordingReportUi ui;
};

TEST_F(ClaimPrint, TheInvoicesClaimFormNamesItsDataAndBindsFiveTablesInTheDesignsOrder)
{
    permisos(QStringLiteral("RUN=S,DSG=S"));
    TfrmBase* f = open(QStringLiteral("TfrmAccidentClaimFormImpr"), {"FuripsId=7", "RegistroId=1", "IngresoId=901"});
    ASSERT_TRUE(f) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParams("THospitalInf.getFacturaFuripsImpr"), (QStringList{"FuripsId=7", "RegistroId=1", "IngresoId=901"}));
    EXPECT_EQ(f->Caption(), QStringLiteral("Imprimir FURIPS"));
    EXPECT_EQ(label(f, "lbHistoria"), QStringLiteral("1098765432"));
    EXPECT_EQ(label(f, "lbNombre"), QStringLiteral("PEREZ GOMEZ ANA MARIA"));
    EXPECT_EQ(label(f, "lbFactura"), QStringLiteral("FV-110 del 04/11/2026"));
    EXPECT_EQ(label(f, "lbAseguradora"), QStringLiteral("AT1300 - SEGUROS DEL ESTADO"));
    EXPECT_TRUE(action(f, QStringLiteral("acDiseno"))->isEnabled());
    QPointer<TfrmBase> held(f);
    ASSERT_TRUE(run(f, QStringLiteral("acPreliminar")));
    EXPECT_TRUE(held && held->isVisible());
    ASSERT_TRUE(run(f, QStringLiteral("acImprimir")));
    fd::processEvents();
    EXPECT_TRUE(!held || !held->isVisible());
    ASSERT_EQ(ui.entries.size(), 2u) << messages.texts().join('\n').toStdString();
    for (const auto& e : ui.entries) {
        EXPECT_EQ(e.design, QStringLiteral("ACCIDENTCLAIMFORMFRPS"));
        EXPECT_EQ(e.dataSets, (QStringList{"Informe", "Factura", "Empresa", "Registro", "Ingreso"}));
    }
}

} // namespace
