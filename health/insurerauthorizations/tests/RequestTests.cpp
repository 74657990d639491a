// The procedure request: a new one from an admission with its defaults and required
// fields, the look-ups of insurer, professional, diagnoses and patient, the location
// cascades, the lines and the save or annulment with what the list gets back.
#include "health/insurerauthorizations/tests/AuthorizationsFixture.h"
#include "testing/moduletest/EditorDriving.h"

#include "framework/lookupcore/FindHospUnt.h"
#include "platform/data/DataSource.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace authorizations {
namespace {

const QStringList kIngresoCols{"IngresoId:I", "HistoriaId:I", "NumeroNit:S20", "NombreBen", "EntidadId:I",
                               "CodigoFdo:S10", "NombreFdo"};

class RequestTest : public AuthorizationsFixture {
protected:
    static TClientDataSet* record(TfrmBase& f) { return fd::find<TDataSource>(&f, "dsAutoriza")->DataSet(); }
    static TClientDataSet* lines(TfrmBase& f) { return fd::find<GridView>(&f, "tvDetalle")->DataSet(); }
    static void set(TfrmBase& f, const char* field, const QVariant& value)
    {
        TClientDataSet* r = record(f);
        r->Edit();
        if (value.isValid())
            r->FieldByName(QLatin1String(field))->SetValue(value);
        else
            r->FieldByName(QLatin1String(field))->Clear();
        r->Post();
    }
    // A code put in a box of the second tab as typed, then checked as leaving it does.
    static QString escribir(TfrmBase& f, const char* box, const char* text)
    {
        auto* b = fd::find<LookupComboBox>(&f, QLatin1String(box));
        b->setText(QLatin1String(text));
        b->setEditModified(true);
        QString error;
        return b->validateEdit(&error) ? QString() : error;
    }
    // The control that holds the focus is the named one or inside it.
    static QString focused(TfrmBase& f, const QString& AName)
    {
        for (QWidget* w = f.focusWidget(); w && w != &f; w = w->parentWidget())
            if (w->objectName() == AName)
                return AName;
        return f.focusWidget() ? f.focusWidget()->objectName() : QString();
    }
    QString accept(TfrmBase& f)
    {
        const int before = int(messages.texts().size());
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        return int(messages.texts().size()) > before ? messages.texts().last() : QString();
    }
    // Opens the list of admission 5 and runs the request editor of the action on its first row.
    void editar(const char* AAction, std::function<void(TfrmBase&)> fn, const QList<QVariantList>& filas = {fila(12, 2)})
    {
        TfrmBase* list = openList({"TipoAutId=2", "IngresoId=5"}, filas);
        onModal(QStringLiteral("TfrmInsurerAuthorizationsProc"), std::move(fn));
        ASSERT_TRUE(run(list, QLatin1String(AAction)));
        vista = list;
    }
    TfrmBase* vista = nullptr;
};

TEST_F(RequestTest, ANewRequestOnAnEmptyListIsOpenedWithNoRequestId)
{
    reply("THospital.getAutorizacionProcParam", procParam({}, {}));
    reply("THospital.getIngresoAutorizacion", Reply().table("result", kIngresoCols, {{5, 40, "", "", 0, "", ""}}));
    bool opened = false;
    editar(
        "acNuevo",
        [&](TfrmBase& f) {
            opened = true;
            EXPECT_EQ(lastParams("THospital.getAutorizacionProcParam"), QStringList{"AutorizaId=0"});
            fd::clickButton(&f, QStringLiteral("btCancelar"));
        },
        {});
    EXPECT_TRUE(opened);
}

TEST_F(RequestTest, ANewRequestFromAnAdmissionTakesItsDefaultsAndAsksEveryRequiredFieldInOrder)
{
    reply("THospital.getAutorizacionProcParam", procParam({}, {}));
    reply("THospital.getIngresoAutorizacion", Reply().table("result", kIngresoCols, {{5, 40, "", "", 0, "", ""}}));
    editar("acNuevo", [&](TfrmBase& f) {
        // A new request is opened with the id of the focused row, as the other actions are.
        EXPECT_EQ(lastParams("THospital.getAutorizacionProcParam"), QStringList{"AutorizaId=12"});
        EXPECT_EQ(lastParams("THospital.getIngresoAutorizacion"), QStringList{"IngresoId=5"});
        const QStringList sent = sentMethods();
        EXPECT_LT(sent.indexOf("THospital.getAutorizacionProcParam"), sent.indexOf("THospital.getIngresoAutorizacion"));
        TClientDataSet* r = record(f);
        EXPECT_EQ(r->FieldByName("TipoAutId")->AsInteger(), 2);
        EXPECT_EQ(r->FieldByName("TipoAtnId")->AsInteger(), 1);
        EXPECT_EQ(r->FieldByName("Prioridad")->AsInteger(), 1);
        EXPECT_EQ(r->FieldByName("SedeId")->AsInteger(), 3);
        EXPECT_EQ(r->FieldByName("HistoriaId")->AsInteger(), 40);
        EXPECT_EQ(r->FieldByName("FechaAut")->Value().toDateTime(), naive::today());
        const QDateTime hora = r->FieldByName("HoraAut")->Value().toDateTime();
        EXPECT_EQ(hora.date(), naive::epochOfSerials());
        EXPECT_LE(std::abs(hora.time().secsTo(naive::now().time())), 120);
        EXPECT_FALSE(fd::find<QWidget>(&f, "dbNumeroNit")->isEnabled());
        EXPECT_TRUE(fd::find<QWidget>(&f, "dbFechaAut")->isEnabled());
        EXPECT_FALSE(action(&f, QStringLiteral("acOrden"))->isEnabled());

        struct Step {
            const char* message;
            const char* control;
            const char* field;   // what the user then fills
            QVariant value;
        };
        const Step steps[] = {
            {"No se ha especificado el documento de identificación del Paciente", "dbNumeroNit", "NumeroNit", "123"},
            {"", "", "FechaAut", QVariant()},
            {"No se ha especificado la Fecha/Hora de la Autorización ", "dbFechaAut", "FechaAut", naive::today()},
            {"No se ha especificado la Entidad - Aseguradora", "dbCodigoFdo", "CodigoFdo", "EPS01"},
            {"No se ha especificado la Justificación médica", "dbJustifica", "Justifica", "DOLOR"},
            {"No se ha especificado la identificación del profesional responsable del paciente", "dbCodigoUsr",
             "CodigoUsr", "JPEREZ"},
            {"Debe especificar la Ubicación del Paciente", "cbTipoSerId", "TipoSerId", "H"},
            {"No se ha especificado el Regimen", "cbRegimen", "Regimen", "C"},
            {"No se ha especificado la Causa Externa de la consulta", "cbCausaExt", "CausaExt", "13"},
            {"No se ha especificado el Diagnóstico Principal", "dbDiagnostPpal", "DiagnostPpal", "J189"},
            {"No se ha especificado ningún Procedimiento", "tvDetalle", "", QVariant()},
        };
        for (const Step& s : steps) {
            SCOPED_TRACE(s.control);
            if (*s.message) {
                EXPECT_EQ(accept(f), QString::fromUtf8(s.message));
                // A disabled control cannot take the focus (the patient of an admission).
                if (fd::find<QWidget>(&f, QLatin1String(s.control))->isEnabled()) {
                    EXPECT_EQ(focused(f, QLatin1String(s.control)), QLatin1String(s.control));
                }
            }
            if (*s.field)
                set(f, s.field, s.value);
        }
        EXPECT_TRUE(f.isVisible());
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
    EXPECT_TRUE(calls("THospital.ActualizarAutorizacion").isEmpty());
    EXPECT_EQ(datos(vista)->RecordCount(), 1);
}

TEST_F(RequestTest, TheJustificationIsTypedInCapitalsAndTheProfessionalFollowsIt)
{
    reply("THospital.getAutorizacionProcParam", procParam({}, {}));
    reply("THospital.getIngresoAutorizacion", Reply().table("result", kIngresoCols, {{5, 40, "", "", 0, "", ""}}));
    editar("acNuevo", [&](TfrmBase& f) {
        EXPECT_EQ(captionsOfRequestPage(f),
                  (QStringList{"Fecha / Hora :", "Paciente * :", "Aseguradora :", "Tipo de Servicio :", "Regimen :",
                               "Ubicación paciente :", "Servicio :", "Justificación médica :", "Profesional :"}));
        auto* memo = fd::find<Memo>(&f, "dbJustifica");
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("dolor toracico"));
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("DOLOR TORACICO"));
        fd::focus(fd::find<QWidget>(&f, "dbCodigoFdo"));
        EXPECT_EQ(record(f)->FieldByName("Justifica")->AsString(), QStringLiteral("DOLOR TORACICO"));
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
}

TEST_F(RequestTest, TheLookUpsRefuseOrFillTheirOwnFields)
{
    reply("THospital.getAutorizacionProcParam", procParam({autoriza({})}, {{"890201", "CONSULTA", 1.0, 501}}));
    reply("THospital.getEntidadXCodigo", Reply().table("result", {"FondoId:I", "NombreFdo", "Estado:S2"}, {{9, "EPS SUSPENDIDA", "SU"}}));
    reply("THospital.getPersonalXCodigo", Reply().table("result", {"UsuarioId:I", "NombreUsr", "NombreEsp"},
                                                       {{33, "JUAN PEREZ", "PEDIATRIA"}}));
    reply("THospital.getDiagnostico", Reply().table("result", {"Diagnostico:S10", "NombreDiag"}, {{"J189", "NEUMONIA"}}));
    editar("acEditar", [&](TfrmBase& f) {
        EXPECT_EQ(lastParams("THospital.getAutorizacionProcParam"), QStringList{"AutorizaId=12"});
        EXPECT_EQ(fd::find<QLabel>(&f, "lbNombreUsr")->text(), QStringLiteral("JUAN PEREZ\nESPECIALIDAD: PEDIATRIA"));
        EXPECT_FALSE(fd::find<QWidget>(&f, "dbNumeroNit")->isEnabled());
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbCodigoFdo"), QStringLiteral("EPS09")),
                  QStringLiteral("La entidad Aseguradora especificada no se encuentra Activa"));
        EXPECT_EQ(record(f)->FieldByName("EntidadId")->AsInteger(), 7);
        reply("THospital.getEntidadXCodigo", Reply().table("result", {"FondoId:I", "NombreFdo", "Estado:S2"}, {}));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbCodigoFdo"), QStringLiteral("XX")),
                  QStringLiteral("El código de Aseguradora especificado no fue encontrado"));
        reply("THospital.getEntidadXCodigo", Reply().table("result", {"FondoId:I", "NombreFdo", "Estado:S2"}, {{9, "NUEVA EPS", "AC"}}));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbCodigoFdo"), QStringLiteral("EPS09")), QString());
        EXPECT_EQ(record(f)->FieldByName("EntidadId")->AsInteger(), 9);
        EXPECT_EQ(record(f)->FieldByName("NombreFdo")->AsString(), QStringLiteral("NUEVA EPS"));

        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbCodigoUsr"), QStringLiteral("JPEREZ2")), QString());
        EXPECT_EQ(fd::find<QLabel>(&f, "lbNombreUsr")->text(), QStringLiteral("JUAN PEREZ\nESPECIALIDAD: PEDIATRIA"));
        EXPECT_EQ(record(f)->FieldByName("MedicoId")->AsInteger(), 33);
        reply("THospital.getPersonalXCodigo", Reply().table("result", {"UsuarioId:I", "NombreUsr", "NombreEsp"}, {}));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbCodigoUsr"), QStringLiteral("NADIE")),
                  QStringLiteral("El número de Identificación especificado no fue encontrado."));

        fd::find<PageControl>(&f, "pcDetalle")->setCurrentIndex(1);
        EXPECT_EQ(escribir(f, "dbDiagnostRel2", "J189"), QString());
        EXPECT_EQ(lastParams("THospital.getDiagnostico"), QStringList{"Diagnostico=J189"});
        EXPECT_EQ(record(f)->FieldByName("NombreDxRel2")->AsString(), QStringLiteral("NEUMONIA"));
        for (const char* otro : {"NombreDxRel1", "NombreDxRel3"})
            EXPECT_EQ(record(f)->FieldByName(QLatin1String(otro))->AsString(), QString()) << otro;
        reply("THospital.getDiagnostico", Reply().table("result", {"Diagnostico:S10", "NombreDiag"}, {}));
        EXPECT_EQ(escribir(f, "dbDiagnostRel1", "Z999"),
                  QStringLiteral("El código de Diagnostico especificado no fue encontrado"));
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
}

// A code refused when its box was left stays in the box and the record; the save checks
// it again and stops with the same message instead of sending it to the insurer.
TEST_F(RequestTest, ACodeRefusedWhenItsBoxWasLeftIsRefusedAgainOnSaving)
{
    const struct {
        const char* box;
        const char* method;
        QByteArray reply;
        const char* code;
        QString message;
    } cases[] = {
        {"dbCodigoFdo", "THospital.getEntidadXCodigo",
         Reply().table("result", {"FondoId:I", "NombreFdo", "Estado:S2"}, {{9, "EPS SUSPENDIDA", "SU"}}), "EPS09",
         QStringLiteral("La entidad Aseguradora especificada no se encuentra Activa")},
        {"dbCodigoUsr", "THospital.getPersonalXCodigo", Reply().table("result", {"UsuarioId:I", "NombreUsr", "NombreEsp"}, {}),
         "NADIE", QStringLiteral("El número de Identificación especificado no fue encontrado.")},
        {"dbDiagnostRel1", "THospital.getDiagnostico", Reply().table("result", {"Diagnostico:S10", "NombreDiag"}, {}), "Z999",
         QStringLiteral("El código de Diagnostico especificado no fue encontrado")},
    };
    reply("THospital.getAutorizacionProcParam", procParam({autoriza({})}, {{"890201", "CONSULTA", 1.0, 501}}));
    reply("THospital.ActualizarAutorizacion", lista({fila(12, 2)}));
    for (const auto& c : cases) {
        reply(QString::fromLatin1(c.method), c.reply);
        editar("acEditar", [&](TfrmBase& f) {
            if (QLatin1String(c.box) == QLatin1String("dbDiagnostRel1"))
                fd::find<PageControl>(&f, "pcDetalle")->setCurrentIndex(1);
            EXPECT_EQ(typeAndLeave(&f, QString::fromLatin1(c.box), QString::fromLatin1(c.code)), c.message) << c.box;
            fd::focus(fd::find<QWidget>(&f, "dbJustifica"));   // the user goes on to another box
            EXPECT_EQ(accept(f), c.message) << c.box;
            EXPECT_TRUE(f.isVisible()) << c.box;
            fd::clickButton(&f, QStringLiteral("btCancelar"));
        });
    }
    EXPECT_TRUE(calls("THospital.ActualizarAutorizacion").isEmpty());
}

// A diagnosis name belongs to its code: a related diagnosis erased goes to the insurer
// without the name it had.
TEST_F(RequestTest, AnErasedDiagnosisTakesItsNameAway)
{
    reply("THospital.getAutorizacionProcParam", procParam({autoriza({})}, {{"890201", "CONSULTA", 1.0, 501}}));
    reply("THospital.getDiagnostico", Reply().table("result", {"Diagnostico:S10", "NombreDiag"}, {{"J189", "NEUMONIA"}}));
    reply("THospital.ActualizarAutorizacion", lista({fila(12, 2)}));
    editar("acEditar", [&](TfrmBase& f) {
        fd::find<PageControl>(&f, "pcDetalle")->setCurrentIndex(1);
        for (const char* box : {"dbDiagnostRel1", "dbDiagnostRel2"})
            EXPECT_EQ(escribir(f, box, "J189"), QString()) << box;
        EXPECT_EQ(escribir(f, "dbDiagnostRel1", ""), QString());
        EXPECT_EQ(record(f)->FieldByName("DiagnostRel1")->AsString(), QString());
        EXPECT_EQ(record(f)->FieldByName("NombreDxRel1")->AsString(), QString());
        EXPECT_EQ(record(f)->FieldByName("NombreDxRel2")->AsString(), QStringLiteral("NEUMONIA"));
        EXPECT_EQ(accept(f), QString());
    });
    const QVariantMap sent = savedRecord(QStringLiteral("THospital.ActualizarAutorizacion"));
    EXPECT_EQ(sent.value(QStringLiteral("NombreDxRel1")).toString(), QString());
    EXPECT_EQ(sent.value(QStringLiteral("NombreDxRel2")).toString(), QStringLiteral("NEUMONIA"));
    EXPECT_EQ(sent.value(QStringLiteral("DiagnostPpal")).toString(), QStringLiteral("J189"));
}

TEST_F(RequestTest, ThePatientIsLookedUpWithTheDocumentTypeOfTheRowOfTheTypedNumber)
{
    reply("THospital.getAutorizacionProcParam", procParam({}, {}));
    reply("THospital.getIngresoAutorizacion", Reply().table("result", kIngresoCols, {}));
    reply("THospital.getBeneficiXNit", Reply().table("result", {"HistoriaId:I", "NumeroNit:S20", "NombreBen"},
                                                    {{40, "123", "ANA ROJAS"}}));
    TfrmBase* list = openList({"TipoAutId=2"});
    onModal(QStringLiteral("TfrmInsurerAuthorizationsProc"), [&](TfrmBase& f) {
        auto* box = fd::find<LookupComboBox>(&f, "dbNumeroNit");
        EXPECT_TRUE(box->isEnabled());
        // The list the patient look-up filled (the tests fill it themselves): two people
        // share the number 123 under different document types.
        TFindHosp* find = f.findChild<TFindHosp*>();
        ASSERT_TRUE(find);
        find->setActive(false);
        TClientDataSet* lista = find->listDataSet(box);
        ASSERT_TRUE(lista);
        lista->AppendRecord({"1234", "TI", "LUIS ROJAS"});
        lista->AppendRecord({"123", "CC", "ANA ROJAS"});
        lista->AppendRecord({"123", "TI", "ANA ROJAS MENOR"});
        lista->First();
        box->setDroppedDown(true);
        box->setDroppedDown(false);
        struct Case {
            const char* typed;
            int chosenRow;   // the list's row the user moved to before leaving it (-1: none)
            const char* tipo;
        };
        // A number typed goes with the type of the first row of that number; the row the
        // user chose goes with its own; a number of no row goes with none.
        for (const Case& c : {Case{"123", -1, "CC"}, Case{"123", 2, "TI"}, Case{"123", 1, "CC"}, Case{"999", 2, ""}}) {
            SCOPED_TRACE(c.typed);
            if (c.chosenRow >= 0) {
                box->setDroppedDown(true);
                box->setListCurrentRow(c.chosenRow);
                box->setDroppedDown(false);
            }
            EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbNumeroNit"), QLatin1String(c.typed)), QString());
            EXPECT_EQ(lastParams("THospital.getBeneficiXNit"),
                      (QStringList{QStringLiteral("TipoDoc=") + QLatin1String(c.tipo), QStringLiteral("NumeroNit=") + QLatin1String(c.typed)}));
        }
        EXPECT_EQ(record(f)->FieldByName("HistoriaId")->AsInteger(), 40);
        EXPECT_EQ(record(f)->FieldByName("NombreBen")->AsString(), QStringLiteral("ANA ROJAS"));
        // A number of no patient leaves none: not the one found before under the new number.
        reply("THospital.getBeneficiXNit", Reply().table("result", {"HistoriaId:I", "NumeroNit:S20", "NombreBen"}, {}));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbNumeroNit"), QStringLiteral("555")), QString());
        EXPECT_TRUE(record(f)->FieldByName("HistoriaId")->IsNull());
        EXPECT_EQ(record(f)->FieldByName("NombreBen")->AsString(), QString());
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acNuevo")));
    EXPECT_EQ(lastParams("THospital.getIngresoAutorizacion"), QStringList{"IngresoId=0"});
}

// A patient whose look-up failed keeps the typed number over the patient found before:
// the request is not sent so, the number is looked up again first.
TEST_F(RequestTest, APatientWhoseLookUpFailedIsLookedUpAgainOnSaving)
{
    reply("THospital.getAutorizacionProcParam", procParam({}, {}));
    reply("THospital.getIngresoAutorizacion", Reply().table("result", kIngresoCols, {}));
    const QStringList pacienteCols{"HistoriaId:I", "NumeroNit:S20", "NombreBen"};
    reply("THospital.getBeneficiXNit", Reply().table("result", pacienteCols, {{40, "123", "ANA ROJAS"}}));
    reply("THospital.ActualizarAutorizacion", lista({fila(12, 2)}));
    TfrmBase* list = openList({"TipoAutId=2"});
    onModal(QStringLiteral("TfrmInsurerAuthorizationsProc"), [&](TfrmBase& f) {
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbNumeroNit"), QStringLiteral("123")), QString());
        for (const auto& [field, value] : {std::pair<const char*, QVariant>{"CodigoFdo", "EPS01"}, {"EntidadId", 7},
                                           {"Justifica", "DOLOR"}, {"CodigoUsr", "JPEREZ"}, {"MedicoId", 21},
                                           {"TipoSerId", "H"}, {"Regimen", "C"}, {"CausaExt", "13"},
                                           {"DiagnostPpal", "J189"}})
            set(f, field, value);
        lines(f)->AppendRecord({"890201", "CONSULTA", 1.0, 501});
        server.on(QStringLiteral("THospital.getBeneficiXNit"),
                  StandInReply::exception(QStringLiteral("Sin conexión")));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbNumeroNit"), QStringLiteral("555")),
                  QStringLiteral("Server Error: Sin conexión"));
        fd::focus(fd::find<QWidget>(&f, "dbJustifica"));   // the user goes on to another box
        EXPECT_EQ(accept(f), QStringLiteral("Server Error: Sin conexión"));
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(calls("THospital.ActualizarAutorizacion").isEmpty());

        reply("THospital.getBeneficiXNit", Reply().table("result", pacienteCols, {{41, "555", "LUIS DIAZ"}}));
        EXPECT_EQ(accept(f), QString());
    });
    ASSERT_TRUE(run(list, QStringLiteral("acNuevo")));
    ASSERT_EQ(calls("THospital.ActualizarAutorizacion").size(), 1);
    const QVariantMap sent = savedRecord(QStringLiteral("THospital.ActualizarAutorizacion"));
    EXPECT_EQ(sent.value(QStringLiteral("NumeroNit")).toString(), QStringLiteral("555"));
    EXPECT_EQ(sent.value(QStringLiteral("HistoriaId")).toInt(), 41);
    EXPECT_EQ(sent.value(QStringLiteral("NombreBen")).toString(), QStringLiteral("LUIS DIAZ"));
}

// A list the reply leaves out offers nothing: not the rows of the list read just before it.
TEST_F(RequestTest, AListTheReplyLeavesOutOffersNothing)
{
    reply("THospital.getAutorizacionProcParam",
        Reply()
            .table("result", kAutorizaCols, {autoriza({})})
            .table("Detalle", kDetalleCols, {})
            .table("Regimen", {"Regimen:S5", "NombreReg"}, {{"C", "CONTRIBUTIVO"}, {"S", "SUBSIDIADO"}}));
    reply("THospital.getCamasXUbicacion", Reply().value("Mensaje", "OK"));
    bool shown = false;
    editar("acEditar", [&](TfrmBase& f) {
        shown = true;
        EXPECT_EQ(moduletest::comboTexts(*fd::find<ImageComboBox>(&f, "cbRegimen")),
            (QStringList{"CONTRIBUTIVO", "SUBSIDIADO"}));
        for (const char* box : {"cbTipoSerId", "cbCausaExt", "cbCamaId"})
            EXPECT_TRUE(moduletest::comboTexts(*fd::find<ImageComboBox>(&f, QLatin1String(box))).isEmpty()) << box;
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
    EXPECT_TRUE(shown) << messages.texts().join('\n').toStdString();
}

TEST_F(RequestTest, TheLocationBoxesCascadeOnlyOnTheUsersChoice)
{
    reply("THospital.getAutorizacionProcParam", procParam({autoriza({})}, {}));
    editar("acEditar", [&](TfrmBase& f) {
        ASSERT_EQ(calls("THospital.getUbicacionesXSede").size(), 1);
        EXPECT_EQ(lastParams("THospital.getUbicacionesXSede"), (QStringList{"SedeId=3", "TipoSerId=H"}));
        ASSERT_EQ(calls("THospital.getCamasXUbicacion").size(), 1);
        EXPECT_EQ(lastParams("THospital.getCamasXUbicacion"), QStringList{"UbicacionId=8"});
        EXPECT_EQ(fd::find<ImageComboBox>(&f, "cbUbicacionId")->editValue().toInt(), 8);

        fd::find<ImageComboBox>(&f, "cbTipoSerId")->setItemIndex(1);
        ASSERT_EQ(calls("THospital.getUbicacionesXSede").size(), 2);
        EXPECT_EQ(lastParams("THospital.getUbicacionesXSede"), (QStringList{"SedeId=3", "TipoSerId=U"}));
        auto* servicio = fd::find<ImageComboBox>(&f, "cbUbicacionId");
        servicio->setItemIndex(servicio->Items().indexOfValue(9));
        ASSERT_EQ(calls("THospital.getCamasXUbicacion").size(), 2);
        EXPECT_EQ(lastParams("THospital.getCamasXUbicacion"), QStringList{"UbicacionId=9"});

        // Without a site nothing is asked.
        set(f, "SedeId", 0);
        fd::find<ImageComboBox>(&f, "cbTipoSerId")->setItemIndex(0);
        EXPECT_EQ(calls("THospital.getUbicacionesXSede").size(), 2);
        // Nor without a service type.
        set(f, "SedeId", 3);
        fd::find<ImageComboBox>(&f, "cbTipoSerId")->setItemIndex(-1);
        EXPECT_EQ(calls("THospital.getUbicacionesXSede").size(), 2);
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
}

TEST_F(RequestTest, LinesAreEditedOnTheClientAndTheWholeRequestIsSaved)
{
    reply("THospital.getAutorizacionProcParam", procParam({autoriza({})}, {{"890201", "CONSULTA", 1.0, 501}}));
    reply("THospital.getProductoXCodigo", Reply().table("result", {"ProductoId:I", "NombreProd", "Estado:S2"},
                                                       {{77, "ECOGRAFIA", "SU"}}));
    QList<QVariantList> guardado{fila(12, 2)};
    guardado[0][9] = "LAURA GOMEZ";
    reply("THospital.ActualizarAutorizacion", lista(guardado));
    editar("acEditar", [&](TfrmBase& f) {
        onModal(QStringLiteral("TfrmInsurerAuthorizationsProd"), [&](TfrmBase& d) {
            EXPECT_EQ(d.Caption(), QStringLiteral("Procedimiento"));
            EXPECT_DOUBLE_EQ(fd::find<TDataSource>(&d, "dsRegistro")->DataSet()->FieldByName("Cantidad")->AsFloat(), 1.0);
            // The quantity shows with its two decimals.
            EXPECT_EQ(fd::find<CalcEdit>(&d, "dbCantidad")->text(), QStringLiteral("1.00"));
            EXPECT_EQ(typeAndLeave(&d, QStringLiteral("dbCodigoProd"), QStringLiteral("881201")),
                      QStringLiteral("El código de servicio especificado NO se encuentra disponible"));
            reply("THospital.getProductoXCodigo", Reply().table("result", {"ProductoId:I", "NombreProd", "Estado:S2"},
                                                               {{78, "RADIOGRAFIA DE TORAX", "AC"}}));
            EXPECT_EQ(typeAndLeave(&d, QStringLiteral("dbCodigoProd"), QStringLiteral("871121")), QString());
            // No quantity, or a negative one, is nothing to ask the insurer for.
            for (const char* cantidad : {"0", "-1"}) {
                EXPECT_EQ(typeAndLeave(&d, QStringLiteral("dbCantidad"), QLatin1String(cantidad)), QString());
                fd::clickButton(&d, QStringLiteral("btAceptar"));
                EXPECT_EQ(messages.texts().last(), QStringLiteral("La cantidad especificada no es una cantidad válida"))
                    << cantidad;
                EXPECT_TRUE(d.isVisible()) << cantidad;
            }
            EXPECT_EQ(typeAndLeave(&d, QStringLiteral("dbCantidad"), QStringLiteral("2")), QString());
            fd::clickButton(&d, QStringLiteral("btAceptar"));
        });
        ASSERT_TRUE(run(&f, QStringLiteral("acNuevo")));
        ASSERT_EQ(lines(f)->RecordCount(), 2);
        ASSERT_TRUE(lines(f)->Locate("CodigoProd", "871121"));
        EXPECT_EQ(lines(f)->FieldByName("ProductoId")->AsInteger(), 78);
        EXPECT_DOUBLE_EQ(lines(f)->FieldByName("Cantidad")->AsFloat(), 2.0);

        // Deleting a line asks in the dialog's caption and takes it off the grid only.
        ASSERT_TRUE(lines(f)->Locate("CodigoProd", "890201"));
        onModal(QStringLiteral("TfrmInsurerAuthorizationsProd"), [&](TfrmBase& d) {
            EXPECT_EQ(d.Caption(), QStringLiteral("Eliminar Procedimiento?"));
            EXPECT_FALSE(fd::find<QWidget>(&d, "dbCodigoProd")->isEnabled());
            fd::clickButton(&d, QStringLiteral("btAceptar"));
        });
        const int sentBefore = int(sentMethods().size());
        ASSERT_TRUE(run(&f, QStringLiteral("acEliminar")));
        EXPECT_EQ(lines(f)->RecordCount(), 1);
        for (const QString& m : sentMethods(sentBefore))
            EXPECT_FALSE(m.startsWith(QStringLiteral("THospital.Actualizar"))) << m.toStdString();
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_EQ(calls("THospital.ActualizarAutorizacion").size(), 1) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParamNames("THospital.ActualizarAutorizacion"), (QStringList{"Registro", "Detalle", "Operacion"}));
    EXPECT_TRUE(lastParams("THospital.ActualizarAutorizacion").contains("Operacion=1"));
    const QList<QVariantMap> detalle = fd::tableRows(calls("THospital.ActualizarAutorizacion").last().param("Detalle"));
    ASSERT_EQ(detalle.size(), 1);
    EXPECT_EQ(detalle.first().value("CodigoProd").toString(), QStringLiteral("871121"));
    EXPECT_EQ(savedRecord("THospital.ActualizarAutorizacion").value("AutorizaId").toInt(), 12);
    EXPECT_EQ(datos(vista)->FieldByName("NombreUsr")->AsString(), QStringLiteral("LAURA GOMEZ"));
}

// A procedure refused when its box was left stays in the box; the line dialog checks it
// again and hands back no line with it.
TEST_F(RequestTest, ALineProcedureRefusedWhenItsBoxWasLeftIsRefusedAgainOnAccepting)
{
    reply("THospital.getAutorizacionProcParam", procParam({autoriza({})}, {{"890201", "CONSULTA", 1.0, 501}}));
    reply("THospital.getProductoXCodigo", Reply().table("result", {"ProductoId:I", "NombreProd", "Estado:S2"},
                                                       {{77, "ECOGRAFIA", "SU"}}));
    const QString refused = QStringLiteral("El código de servicio especificado NO se encuentra disponible");
    editar("acEditar", [&](TfrmBase& f) {
        onModal(QStringLiteral("TfrmInsurerAuthorizationsProd"), [&](TfrmBase& d) {
            EXPECT_EQ(typeAndLeave(&d, QStringLiteral("dbCodigoProd"), QStringLiteral("881201")), refused);
            fd::focus(fd::find<QWidget>(&d, "dbCantidad"));   // the user goes on to the quantity
            fd::clickButton(&d, QStringLiteral("btAceptar"));
            EXPECT_EQ(messages.texts().last(), refused);
            EXPECT_TRUE(d.isVisible());
            fd::clickButton(&d, QStringLiteral("btCancelar"));
        });
        ASSERT_TRUE(run(&f, QStringLiteral("acNuevo")));
        EXPECT_EQ(lines(f)->RecordCount(), 1);
        EXPECT_FALSE(lines(f)->Locate("CodigoProd", "881201"));
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
}

TEST_F(RequestTest, AServerErrorKeepsTheFormAndTheList)
{
    reply("THospital.getAutorizacionProcParam", procParam({autoriza({})}, {{"890201", "CONSULTA", 1.0, 501}}));
    server.on(QStringLiteral("THospital.ActualizarAutorizacion"), StandInReply::exception(QStringLiteral("Autorización cerrada")));
    editar("acEditar", [&](TfrmBase& f) {
        set(f, "Justifica", "OTRA JUSTIFICACION");
        EXPECT_EQ(accept(f), QStringLiteral("Server Error: Autorización cerrada"));
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(record(f)->FieldByName("Justifica")->AsString(), QStringLiteral("OTRA JUSTIFICACION"));
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
    EXPECT_EQ(datos(vista)->FieldByName("NombreUsr")->AsString(), QStringLiteral("JUAN PEREZ"));
}

// A save whose reply brings no record gives the list nothing to copy: not the answer of the
// professional's look-up, whose name and specialty would stand for the request's.
TEST_F(RequestTest, ASaveWithoutTheRecordLeavesTheListsRowAsItWas)
{
    reply("THospital.getAutorizacionProcParam", procParam({autoriza({})}, {{"890201", "CONSULTA", 1.0, 501}}));
    reply("THospital.getPersonalXCodigo",
        Reply().table("result", {"UsuarioId:I", "NombreUsr", "NombreEsp"}, {{31, "LUIS DIAZ", "CARDIOLOGIA"}}));
    reply("THospital.ActualizarAutorizacion", Reply().value("Mensaje", "OK"));
    editar("acEditar", [&](TfrmBase& f) {
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbCodigoUsr"), QStringLiteral("LDIAZ")), QString());
        EXPECT_EQ(accept(f), QString());
        EXPECT_FALSE(f.isVisible());
    });
    ASSERT_EQ(calls("THospital.ActualizarAutorizacion").size(), 1);
    EXPECT_EQ(datos(vista)->RecordCount(), 1);
    EXPECT_EQ(datos(vista)->FieldByName("NombreUsr")->AsString(), QStringLiteral("JUAN PEREZ"));
    EXPECT_EQ(datos(vista)->FieldByName("NombreEsp")->AsString(), QStringLiteral("PEDIATRIA"));
}

// An existing request or notice whose record the server leaves out is not opened: not as an
// empty form that a save would send over the stored one.
TEST_F(RequestTest, AnExistingRecordTheReplyLeavesOutIsNotOpened)
{
    struct Case {
        const char* editor;
        const char* method;
        int tipoAut;
        const char* action;
        bool table;   // an empty record table, or none at all
        const char* message = "El servidor no devolvió la autorización 12";
    };
    const Case cases[] = {
        {"TfrmInsurerAuthorizationsProc", "THospital.getAutorizacionProcParam", 2, "acEditar", false},
        {"TfrmInsurerAuthorizationsProc", "THospital.getAutorizacionProcParam", 2, "acEditar", true},
        {"TfrmInsurerAuthorizationsProc", "THospital.getAutorizacionProcParam", 2, "acAnular", false},
        {"TfrmInsurerAuthorizationsIUrg", "THospital.getAutorizacionIUrgParam", 1, "acEditar", false},
        {"TfrmInsurerAuthorizationsIUrg", "THospital.getAutorizacionIUrgParam", 1, "acAnular", true},
        // A new request without the record's fields failed on a closed table.
        {"TfrmInsurerAuthorizationsProc", "THospital.getAutorizacionProcParam", 2, "acNuevo", false,
         "El servidor no devolvió los datos para la nueva autorización."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.editor) + " " + c.action + (c.table ? " empty" : " no table"));
        Reply r;
        if (c.table)
            r.table("result", kAutorizaCols, {});
        r.table("Detalle", kDetalleCols, {});
        reply(QLatin1String(c.method), r);
        reply("THospital.getAutorizacionImpr", Reply().value("Mensaje", "OK"));
        TfrmBase* list = openList({QStringLiteral("TipoAutId=%1").arg(c.tipoAut), "IngresoId=5"}, {fila(12, c.tipoAut)});
        bool shown = false;
        onModal(QLatin1String(c.editor), [&](TfrmBase& f) {
            shown = true;
            fd::clickButton(&f, QStringLiteral("btCancelar"));
        });
        messages.clear();
        run(list, QLatin1String(c.action));
        EXPECT_FALSE(shown);
        EXPECT_TRUE(messages.texts().join('\n').contains(QString::fromUtf8(c.message)))
            << messages.texts().join('\n').toStdString();
        EXPECT_EQ(datos(list)->RecordCount(), 1);
        list->Close();
    }
}

// Rights are kept per program by the session, so each test sets each program once.
struct RightsCase {
    const char* version;
    const char* program;
    const char* rights;
    bool edits;
    bool dates;
};

class RightsTest : public RequestTest {
protected:
    void check(const QList<RightsCase>& cases)
    {
        reply("THospital.getAutorizacionProcParam", procParam({autoriza({})}, {{"890201", "CONSULTA", 1.0, 501}}));
        for (const RightsCase& c : cases)
            permisosDe(c.program, c.rights);
        for (const RightsCase& c : cases) {
            SCOPED_TRACE(std::string(c.version) + " " + c.rights);
            version(c.version);
            editar("acEditar", [&](TfrmBase& f) {
                EXPECT_EQ(fd::find<QWidget>(&f, "btAceptar")->isEnabled(), c.edits);
                EXPECT_EQ(fd::find<QWidget>(&f, "dbCodigoFdo")->isEnabled(), c.edits);
                EXPECT_EQ(fd::find<QWidget>(&f, "dbDiagnostPpal")->isEnabled(), c.edits);
                EXPECT_EQ(action(&f, QStringLiteral("acNuevo"))->isEnabled(), c.edits);
                EXPECT_EQ(action(&f, QStringLiteral("acEliminar"))->isEnabled(), c.edits);
                EXPECT_EQ(fd::find<QWidget>(&f, "dbFechaAut")->isEnabled(), c.dates);
                EXPECT_EQ(fd::find<QWidget>(&f, "dbHoraAut")->isEnabled(), c.dates);
                fd::clickButton(&f, QStringLiteral("btCancelar"));
            });
            vista->Close();
        }
    }
};

// The date and time always go by "FEC" of the procedures' program, whatever the generation.
TEST_F(RightsTest, EditingWithoutTheDateRightThenTheOldGenerationWithoutItsOption)
{
    check({{"4.0", "INSURERAUTHORIZATIONSAPR", "RUN=S,MOD=S", true, false},
           {"3.0", "INSURERAUTHORIZATIONS.BPL", "RUN=S,MOD=S", false, false}});
}

TEST_F(RightsTest, TheDateRightAloneThenTheOldGenerationsOption)
{
    check({{"4.0", "INSURERAUTHORIZATIONSAPR", "RUN=S,FEC=S", false, true},
           {"3.0", "INSURERAUTHORIZATIONS.BPL", "RUN=S,APR=S", true, true}});
}

} // namespace
} // namespace authorizations
