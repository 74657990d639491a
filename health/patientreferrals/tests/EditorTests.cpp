// The referral editor: what it loads, what each state and operation lets the user do,
// the counter-referral group, the look-ups of the site, the staff and the receiving
// institution, the required values, the order of the dates and the record it sends.
#include "health/patientreferrals/tests/ReferralsFixture.h"

#include "platform/data/DataSource.h"
#include "testing/moduletest/EditorDriving.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QApplication>
#include <QLabel>

namespace referrals {
namespace {

class EditorTest : public ReferralsFixture {
protected:
    // The editor of referral 9, opened as the list opens it.
    TfrmBase* editor(const QVariantMap& with = {}, const char* op = "1")
    {
        reply("THospital.getRemisionSal", remisionReply(with));
        return open(QStringLiteral("TfrmPatientReferralsEdit"),
                    {QStringLiteral("Operacion=") + QLatin1String(op), QStringLiteral("RemisionId=9")});
    }
    static TClientDataSet* record(TfrmBase* f) { return fd::find<TDataSource>(f, "dsRemision")->DataSet(); }
    static bool on(TfrmBase* f, const char* name) { return fd::find<QWidget>(f, QLatin1String(name))->isEnabled(); }
    static bool focused(TfrmBase* f, const char* name)
    {
        auto* w = fd::find<QWidget>(f, QLatin1String(name));
        QWidget* now = QApplication::focusWidget();
        return now && (now == w || w->isAncestorOf(now));
    }
    void saved(const QVariantMap& with = {})
    {
        reply("THospital.ActualizarRemision", Reply().table("result", kRemisionCols, {remision(with)}));
    }
    static QDateTime at(int hh, int mm, int day = 30) { return naive::dateTime(2024, 3, day, hh, mm); }
};

// A referral whose record the server leaves out is not opened: not as an empty form shown,
// edited or voided in its place.
TEST_F(EditorTest, AReferralTheReplyLeavesOutIsNotOpened)
{
    struct Case {
        const char* op;
        bool table;   // an empty record table, or none at all
    };
    for (const Case& c : {Case{"1", false}, Case{"1", true}, Case{"3", false}}) {
        SCOPED_TRACE(std::string(c.op) + (c.table ? " empty" : " no table"));
        Reply r;
        if (c.table)
            r.table("result", kRemisionCols, {});
        reply("THospital.getRemisionSal", r.value("Mensaje", "OK"));
        QString error;
        TfrmBase* f = nullptr;
        try {
            f = open(QStringLiteral("TfrmPatientReferralsEdit"),
                     {QStringLiteral("Operacion=") + QLatin1String(c.op), QStringLiteral("RemisionId=9")});
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(error.toStdString(), "El servidor no devolvió la remisión 9.");
        if (f)
            f->Free();
    }
}

TEST_F(EditorTest, OpeningLoadsTheRecordWithItsDerivedFieldsAndTheSpecialties)
{
    const int from = int(sentMethods().size());
    TfrmBase* f = editor({{"FechaAcepta", at(11, 40)}});
    const QStringList hospital = sentMethods(from).filter(QStringLiteral("THospital."));
    EXPECT_EQ(hospital, (QStringList{"THospital.getRemisionSal", "THospital.getEspecilidadesMed"}));
    EXPECT_EQ(lastParams("THospital.getRemisionSal"), QStringList{"RemisionId=9"});
    EXPECT_EQ(f->Caption(), QStringLiteral("Remisiones"));
    EXPECT_EQ(fd::find<PageControl>(f, "pcDatos")->currentIndex(), 0);
    auto* especialidad = fd::find<ImageComboBox>(f, "dbEspecialOt");
    EXPECT_EQ(moduletest::comboTexts(*especialidad), (QStringList{"MEDICINA GENERAL", "PEDIATRIA"}));
    EXPECT_EQ(especialidad->currentText(), QStringLiteral("PEDIATRIA"));
    EXPECT_EQ(fd::find<QLabel>(f, "dbNombreSexo")->text(), QStringLiteral("Femenino"));
    EXPECT_EQ(fd::find<QLabel>(f, "dbEdad")->text(), QStringLiteral("24 Años 1 Meses 30 Dias"));
    EXPECT_EQ(record(f)->FieldByName("EdadMin")->AsString(), QStringLiteral("24a 1m"));
    // The times kept with their dates: a missing one shows midnight.
    EXPECT_EQ(fd::find<TimeEdit>(f, "edHoraAcepta")->displayValue().toString(), QStringLiteral("11:40"));
    for (const char* t : {"edHoraReporte", "edHoraLlegada", "edHoraRecepcion", "edHoraRetorno"})
        EXPECT_EQ(fd::find<TimeEdit>(f, QLatin1String(t))->displayValue().toString(), QStringLiteral("00:00")) << t;
    EXPECT_TRUE(on(f, "btAceptar"));
    EXPECT_TRUE(on(f, "dbCodigoSede"));
}

TEST_F(EditorTest, AClosedOrVoidedReferralIsOnlyShownAndTheVoidModeConfirms)
{
    struct Case {
        const char* op;
        const char* estado;
        const char* caption;
        bool editing, aceptar;
    };
    const Case cases[] = {
        {"1", "AC", "Remisiones", true, true},
        {"1", "CE", "Remisiones", false, false},
        {"1", "AN", "Remisiones", false, false},
        {"3", "AC", "Anular Remisiones?", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.op) + " " + c.estado);
        TfrmBase* f = editor({{"Estado", c.estado}, {"Resultado", "C"}}, c.op);
        EXPECT_EQ(f->Caption(), QString::fromUtf8(c.caption));
        for (const char* name : {"dbCodigoSede", "dbHoraRem", "chRemitidoUci", "dbEspecialOt", "dbFechaReporte",
                                 "edHoraReporte", "dbCodigoIps", "dbPlacaVehiculo", "dbResultado", "dbAceptacion",
                                 "dbFechaContra"})
            EXPECT_EQ(on(f, name), c.editing) << name;
        EXPECT_EQ(on(f, "btAceptar"), c.aceptar);
        f->Close(mrCancel);
    }

    saved({{"Estado", "AN"}});
    TfrmBase* f = editor({}, "3");
    fd::clickButton(f, QStringLiteral("btAceptar"));
    ASSERT_EQ(calls("THospital.ActualizarRemision").size(), 1) << messages.texts().join('|').toStdString();
    EXPECT_EQ(calls("THospital.ActualizarRemision").last().param("Operacion"), QStringLiteral("3"));
}

TEST_F(EditorTest, AMalePatientIsNotReferredForChildbirth)
{
    for (const auto& [sexo, enabled] : {std::pair{"M", false}, std::pair{"F", true}, std::pair{"", true}}) {
        SCOPED_TRACE(sexo);
        TfrmBase* f = editor({{"SexoMF", sexo}});
        auto* parto = fd::find<CheckBox>(f, "chRemisionParto");
        EXPECT_EQ(parto->isEnabled(), enabled);
        EXPECT_FALSE(parto->Checked());
        f->Close(mrCancel);
    }
}

TEST_F(EditorTest, TheCounterReferralIsUsableOnlyForThatResult)
{
    TfrmBase* f = editor({{"Resultado", "C"}});
    EXPECT_TRUE(on(f, "dbFechaContra"));
    EXPECT_TRUE(on(f, "dbRegMedContraRef"));
    auto* resultado = fd::find<ImageComboBox>(f, "dbResultado");
    resultado->setItemIndex(0);
    EXPECT_FALSE(on(f, "dbFechaContra"));
    EXPECT_FALSE(on(f, "dbProfContraRef"));
    resultado->setItemIndex(2);
    EXPECT_TRUE(on(f, "dbFechaContra"));
    f->Close(mrCancel);

    TfrmBase* r = editor({{"Resultado", "R"}});
    EXPECT_FALSE(on(r, "dbFechaContra"));
    EXPECT_FALSE(on(r, "dbEspContraRef"));
}

TEST_F(EditorTest, TheRequiredValuesAreCheckedInOrderAndNothingIsSent)
{
    struct Case {
        QVariantMap with;
        const char* message;
        const char* editor;
    };
    const Case cases[] = {
        {{{"CodigoSede", ""}, {"CodigoUsr", ""}}, "Debe especificar una Sede", "dbCodigoSede"},
        {{{"FechaRem", QVariant()}, {"HoraRem", QVariant()}}, "Debe especificar una fecha de la Remisión", "dbFechaRem"},
        {{{"CodigoUsr", ""}}, "Debe especificar el Profesional que Remite", "dbCodigoUsr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TfrmBase* f = editor(c.with);
        fd::clickButton(f, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.lastText(), QString::fromUtf8(c.message));
        EXPECT_TRUE(focused(f, c.editor));
        EXPECT_TRUE(f->isVisible());
        f->Close(mrCancel);
    }
    EXPECT_TRUE(calls("THospital.ActualizarRemision").isEmpty());
}

TEST_F(EditorTest, TheDatesMustFollowOneAnotherAndAMissingOneIsNotChecked)
{
    struct Case {
        const char* name;
        QVariantMap with;
        const char* message;   // "" : saved
        const char* editor;
        int tab;
    };
    const QDateTime noDate = naive::timeOnly(QTime(12, 0));
    const Case cases[] = {
        {"report at the referral's minute", {{"FechaReporte", at(10, 15)}}, "", "", 0},
        {"report a minute before", {{"FechaReporte", at(10, 14)}},
         "La fecha de Reporte debe ser mayor a la fecha de Remisión", "dbFechaReporte", 1},
        {"acceptance without a report", {{"FechaAcepta", at(11, 0)}}, "", "", 0},
        {"acceptance before the report", {{"FechaReporte", at(10, 30)}, {"FechaAcepta", at(10, 20)}},
         "La fecha de Aceptación debe ser mayor a la fecha de Reporte", "dbFechaAcepta", 1},
        {"a departure time without its date", {{"FechaAcepta", at(11, 0)}, {"HoraSalRem", noDate}},
         "La fecha de la Salida debe ser mayor a la fecha de Aceptación", "dbFechaSalRem", 1},
        {"arrival before departure",
         {{"FechaSalRem", at(0, 0)}, {"HoraSalRem", at(12, 0)}, {"FechaLlegada", at(11, 59)}},
         "La fecha de llegada debe ser mayor a la fecha de Salida", "dbFechaLlegada", 2},
        {"reception before arrival", {{"FechaLlegada", at(13, 0)}, {"FechaRecepcion", at(12, 59)}},
         "La fecha de Recepción debe ser mayor a la fecha de Llegada", "dbFechaRecepcion", 2},
        {"return before reception", {{"FechaRecepcion", at(13, 0)}, {"FechaRetorno", at(12, 0)}},
         "La fecha de Retorno debe ser mayor a la fecha de Recepción", "dbFechaRetorno", 2},
        {"counter-referral before reception",
         {{"Resultado", "C"}, {"FechaRecepcion", at(13, 0)}, {"FechaContra", at(12, 59)}},
         "La fecha de ContraReferencia debe ser mayor o igual a la fecha de Recepción", "dbFechaContra", 2},
        {"counter-referral at the reception's minute",
         {{"Resultado", "C"}, {"FechaRecepcion", at(13, 0)}, {"FechaContra", at(13, 0)}}, "", "", 0},
        {"a counter-referral date without that result",
         {{"Resultado", "R"}, {"FechaRecepcion", at(13, 0)}, {"FechaContra", at(12, 0)}}, "", "", 0},
    };
    saved();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype sent = calls("THospital.ActualizarRemision").size();
        TfrmBase* f = editor(c.with);
        fd::clickButton(f, QStringLiteral("btAceptar"));
        if (!*c.message) {
            EXPECT_EQ(calls("THospital.ActualizarRemision").size(), sent + 1) << messages.texts().join('|').toStdString();
            continue;
        }
        EXPECT_EQ(messages.lastText(), QString::fromUtf8(c.message));
        EXPECT_EQ(calls("THospital.ActualizarRemision").size(), sent);
        EXPECT_EQ(fd::find<PageControl>(f, "pcDatos")->currentIndex(), c.tab);
        EXPECT_TRUE(focused(f, c.editor));
        // A second try combines the same values and comes to the same answer.
        fd::clickButton(f, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.lastText(), QString::fromUtf8(c.message));
        EXPECT_EQ(calls("THospital.ActualizarRemision").size(), sent);
        f->Close(mrCancel);
    }
}

TEST_F(EditorTest, TheSavedRecordCarriesItsDatesCombinedAndGoesBackToTheListsRow)
{
    saved({{"IndRemite", "S"}, {"CodigoIps", "IPS02"}, {"NombreIps", "CLINICA SUR"}});
    reply("THospital.getRemisionSal", remisionReply({{"FechaRem", at(8, 0)},
                                                     {"FechaReporte", at(10, 20)},
                                                     {"HoraSalRem", naive::timeOnly(QTime(12, 0))}}));
    TfrmBase* list = openList({fila(8), fila(9)});
    ASSERT_TRUE(datos(list)->Locate("RemisionId", 9));
    onModal(QStringLiteral("TfrmPatientReferralsEdit"), [&](TfrmBase& f) {
        EXPECT_EQ(fd::find<TimeEdit>(&f, "edHoraReporte")->displayValue().toString(), QStringLiteral("10:20"));
        fd::find<TimeEdit>(&f, "edHoraReporte")->setEditValue(QTime(10, 45));
        // A time beside an empty date is no date.
        fd::find<TimeEdit>(&f, "edHoraAcepta")->setEditValue(QTime(11, 0));
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acEditar")));
    ASSERT_EQ(calls("THospital.ActualizarRemision").size(), 1) << messages.texts().join('|').toStdString();
    EXPECT_EQ(lastParamNames("THospital.ActualizarRemision"), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(calls("THospital.ActualizarRemision").last().param("Operacion"), QStringLiteral("1"));
    const QVariantMap r = savedRecord("THospital.ActualizarRemision");
    EXPECT_EQ(r.value("FechaRem").toLongLong(), secs(at(0, 0)));
    EXPECT_EQ(r.value("HoraRem").toLongLong(), secs(at(10, 15)));
    EXPECT_EQ(r.value("FechaReporte").toLongLong(), secs(at(10, 45)));
    EXPECT_TRUE(r.value("FechaAcepta").isNull());
    // A departure time without its date goes as no departure time, never as the zero date.
    EXPECT_TRUE(r.value("HoraSalRem").isNull());
    EXPECT_EQ(r.value("NombreSexo").toString(), QStringLiteral("Femenino"));
    EXPECT_EQ(r.value("Edad").toString(), QStringLiteral("24 Años 1 Meses 30 Dias"));
    EXPECT_EQ(r.value("EdadMin").toString(), QStringLiteral("24a 1m"));
    EXPECT_EQ(r.value("RemisionId").toInt(), 9);

    // The saved record is copied over its row.
    TClientDataSet* rows = datos(list);
    EXPECT_EQ(rows->RecordCount(), 2);
    EXPECT_EQ(rows->FieldByName("RemisionId")->AsInteger(), 9);
    EXPECT_EQ(rows->FieldByName("NombreIps")->AsString(), QStringLiteral("CLINICA SUR"));
    EXPECT_EQ(grid(list)->cellText(grid(list)->focusedSourceRow(), grid(list)->columnByField("IndRemite")),
              QStringLiteral("Si"));
}

// A save whose reply brings no record gives the list nothing to copy: not the answer of
// the last look-up, which would put the institution's name over the patient's insurer.
TEST_F(EditorTest, ASaveWithoutTheRecordLeavesTheListsRowAsItWas)
{
    reply("THospital.ActualizarRemision", Reply().value("Mensaje", "OK"));
    reply("THospital.getEntidadXCodigo",
        Reply().table(
            "result", {"Estado:S2", "TipoFondo:S5", "FondoId:I", "NombreFdo"}, {{"AC", "IPS", 77, "CLINICA SUR"}}));
    reply("THospital.getRemisionSal", remisionReply());
    TfrmBase* list = openList({fila(8), fila(9)});
    ASSERT_TRUE(datos(list)->Locate("RemisionId", 9));
    onModal(QStringLiteral("TfrmPatientReferralsEdit"), [&](TfrmBase& f) {
        EXPECT_EQ(enter(&f, QStringLiteral("dbCodigoIps"), QStringLiteral("IPS02")), QString());
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acEditar")));
    ASSERT_EQ(calls("THospital.ActualizarRemision").size(), 1) << messages.texts().join('|').toStdString();
    TClientDataSet* rows = datos(list);
    EXPECT_EQ(rows->RecordCount(), 2);
    EXPECT_EQ(rows->FieldByName("RemisionId")->AsInteger(), 9);
    EXPECT_EQ(rows->FieldByName("NombreFdo")->AsString(), QStringLiteral("SALUD TOTAL"));
    EXPECT_EQ(rows->FieldByName("NombreIps")->AsString(), QStringLiteral("HOSPITAL SUR"));
}

TEST_F(EditorTest, AFailedSaveKeepsTheFormAndWhatWasTyped)
{
    reply("THospital.ActualizarRemision", Reply().value("exception", "Registro bloqueado"));
    TfrmBase* f = editor({{"HoraSalRem", naive::timeOnly(QTime(12, 0))}});
    fd::clickButton(f, QStringLiteral("btAceptar"));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: Registro bloqueado"));
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->Results().isEmpty());
    EXPECT_EQ(record(f)->FieldByName("HoraSalRem")->AsDateTime().time(), QTime(12, 0));
    EXPECT_EQ(fd::find<TimeEdit>(f, "dbHoraSalRem")->displayValue().toString(), QStringLiteral("12:00"));
}

TEST_F(EditorTest, TheLookupsRefuseUnknownCodesAndFillTheRecord)
{
    TfrmBase* f = editor();
    TClientDataSet* r = record(f);
    const QStringList staffCols{"UsuarioId:I", "NombreUsr", "TarjetaNro:S20", "NombreEsp"};
    const QStringList ipsCols{"Estado:S2", "TipoFondo:S5", "FondoId:I", "NombreFdo"};
    struct Step {
        const char* method;
        QByteArray reply;
        const char* box;
        const char* text;
        const char* message;
    };
    const Step steps[] = {
        {"THospital.getSedeXCodigo", Reply().table("result", {"SedeId:I", "NombreSede"}, {}), "dbCodigoSede", "S09",
         "El código de sede especificado no fue encontrado"},
        {"THospital.getSedeXCodigo", Reply().table("result", {"SedeId:I", "NombreSede"}, {{5, "SEDE SUR"}}), "dbCodigoSede",
         "S05", ""},
        {"THospital.getPersonalXCodigo", Reply().table("result", staffCols, {}), "dbCodigoUsr", "XX",
         "El número de Identificación especificado no fue encontrado."},
        {"THospital.getPersonalXCodigo", Reply().table("result", staffCols, {{31, "LUIS DIAZ", "RM-31", "PEDIATRIA"}}),
         "dbCodigoUsr", "LDIAZ", ""},
        {"THospital.getPersonalXCodigo", Reply().table("result", staffCols, {}), "dbCodigoCnd", "XX",
         "El Número de Identificación especificado no es válido"},
        {"THospital.getPersonalXCodigo", Reply().table("result", staffCols, {{44, "PEDRO GIL", "", ""}}), "dbCodigoCnd",
         "PGIL", ""},
        {"THospital.getPersonalXCodigo", Reply().table("result", staffCols, {}), "dbCodigoAux", "XX",
         "El Número de Identificación especificado no es válido"},
        {"THospital.getPersonalXCodigo", Reply().table("result", staffCols, {{45, "EVA RIOS", "", ""}}), "dbCodigoAux",
         "ERIOS", ""},
        {"THospital.getPersonalXCodigo", Reply().table("result", staffCols, {}), "dbCodigoVja", "XX",
         "El número de Identificación especificado no fue encontrado."},
        {"THospital.getPersonalXCodigo", Reply().table("result", staffCols, {{46, "ANA MORA", "RM-46", "URGENCIAS"}}),
         "dbCodigoVja", "AMORA", ""},
        {"THospital.getEntidadXCodigo", Reply().table("result", ipsCols, {{"AC", "IPS", 77, "CLINICA SUR"}}), "dbCodigoIps",
         "IPS02", ""},
        {"THospital.getEntidadXCodigo", Reply().table("result", ipsCols, {}), "dbCodigoIps", "IPS09",
         "El código de I.P.S. especificado no fue encontrado"},
        {"THospital.getEntidadXCodigo", Reply().table("result", ipsCols, {{"IN", "IPS", 78, "CLINICA ORIENTE"}}),
         "dbCodigoIps", "IPS03", "La entidad especificada no se encuentra Activa"},
        {"THospital.getEntidadXCodigo", Reply().table("result", ipsCols, {{"AC", "EPS", 79, "SALUD TOTAL"}}), "dbCodigoIps",
         "EPS01", "La entidad especificada no corresponde a una IPS"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.box) + " " + s.text);
        reply(QString::fromLatin1(s.method), s.reply);
        EXPECT_EQ(enter(f, QLatin1String(s.box), QLatin1String(s.text)), QString::fromUtf8(s.message));
    }
    EXPECT_EQ(lastParams("THospital.getEntidadXCodigo"), QStringList{"CodigoFdo=EPS01"});
    EXPECT_EQ(fd::find<LookupComboBox>(f, "dbCodigoIps")->Tag(), 0);
    // Each code found fills its fields; a code refused later leaves them as they were.
    const std::pair<const char*, QVariant> fields[] = {
        {"SedeId", 5},          {"NombreSede", "SEDE SUR"}, {"MedicoId", 31},         {"NombreUsr", "LUIS DIAZ"},
        {"TarjetaNro", "RM-31"}, {"NombreEsp", "PEDIATRIA"}, {"Conductor", 44},       {"NombreCnd", "PEDRO GIL"},
        {"Auxiliar", 45},       {"NombreAux", "EVA RIOS"},  {"MedicoViaja", 46},      {"NombreVja", "ANA MORA"},
        {"TarjetaVja", "RM-46"}, {"IpsRemision", 77},        {"NombreIps", "CLINICA SUR"}};
    for (const auto& [field, value] : fields)
        EXPECT_EQ(r->FieldByName(QLatin1String(field))->AsString(), value.toString()) << field;
    EXPECT_EQ(fd::find<QLabel>(f, "dbNombreSede")->text(), QStringLiteral("SEDE SUR"));

    // A member of staff or an institution erased from the transport goes with its id and name.
    for (const char* box : {"dbCodigoCnd", "dbCodigoAux", "dbCodigoVja", "dbCodigoIps"}) {
        auto* b = fd::find<LookupComboBox>(f, QLatin1String(box));
        b->setText(QString());
        b->setEditModified(true);
        QString error;
        EXPECT_TRUE(b->validateEdit(&error)) << box << " " << error.toStdString();
        DataEditor::of(b)->postEditValue();
    }
    for (const char* field : {"Conductor", "Auxiliar", "MedicoViaja", "IpsRemision"})
        EXPECT_EQ(r->FieldByName(QLatin1String(field))->AsInteger(), 0) << field;
    for (const char* field : {"NombreCnd", "NombreAux", "NombreVja", "TarjetaVja", "NombreIps"})
        EXPECT_EQ(r->FieldByName(QLatin1String(field))->AsString(), QString()) << field;
    EXPECT_EQ(r->FieldByName(QStringLiteral("MedicoId"))->AsInteger(), 31);
}

// A referral the server saved, voided or closed closes its dialog even when the list
// fails to take the row back: left open, a second "Aceptar" would send it again.
TEST_F(EditorTest, WhatTheServerStoredClosesItsDialogEvenWhenTheListFailsToTakeIt)
{
    reply("THospital.getRemisionSal", remisionReply({}));
    saved();
    reply("THospital.CerrarRemisionSal", Reply().table("result", kRemisionCols, {remision({{"Estado", "CE"}})}));
    const struct {
        const char* form;
        QStringList lines;
        const char* method;
    } cases[] = {
        {"TfrmPatientReferralsEdit", {"Operacion=1", "RemisionId=9"}, "THospital.ActualizarRemision"},
        {"TfrmPatientReferralsEdit", {"Operacion=3", "RemisionId=9"}, "THospital.ActualizarRemision"},
        {"TfrmPatientReferralsCerr", {"RemisionId=9"}, "THospital.CerrarRemisionSal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.join(' ').toStdString());
        messages.clear();
        const qsizetype before = calls(QLatin1String(c.method)).size();
        const bool open = leftOpenWhenTheOpenerFails(QLatin1String(c.form), c.lines, [](TfrmBase& f) {
            if (auto* group = f.findChild<TCheckGroup*>(QStringLiteral("cgIndRemite")))
                group->setItemIndex(1);
            fd::clickButton(&f, QStringLiteral("btAceptar"));
        });
        EXPECT_FALSE(open) << "the dialog of what the server stored stayed open";
        EXPECT_EQ(calls(QLatin1String(c.method)).size(), before + 1);
        EXPECT_EQ(messages.texts().filter(QStringLiteral("El llamador no pudo tomar el resultado.")).size(), 1)
            << messages.texts().join('|').toStdString();
    }
}

} // namespace
} // namespace referrals
