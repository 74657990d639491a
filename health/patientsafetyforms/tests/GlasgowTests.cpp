// The neurological evaluation (Glasgow) and its list: the scale's items by the patient's
// age in calendar years, the score and its reading as groups are clicked, the mean
// arterial pressure, the required groups before the save with its one-row table, the
// owner check, the print; the list's call, columns, actions and the row handed back.
#include "health/patientsafetyforms/tests/PatientSafetyFormsFixture.h"

#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QToolButton>

namespace psf {
namespace {

const QString kGlsw = QStringLiteral("TfrmPatientSafetyFormsGlsw");
const QString kNerg = QStringLiteral("TfrmPatientSafetyFormsNerg");

class Glasgow : public PatientSafetyFormsFixture {
protected:
    void SetUp() override
    {
        PatientSafetyFormsFixture::SetUp();
        reply("THospital.guardarNovedadFormGlasglow", novedadGuardada(701));
    }
    TfrmBase* openNew() { return open(kGlsw, {"IngresoId=1520", "NovedadId=0", "Edad=73", "Operacion=0"}); }
    static QStringList captions(TfrmBase* f, const char* group)
    {
        QStringList out;
        auto* g = at<RadioGroup>(f, QString::fromLatin1(group));
        for (int i = 0; i < g->count(); ++i)
            out << g->button(i)->text();
        return out;
    }
    // The focus leaves an editor.
    static void leave(TfrmBase* f, const char* name)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(at<QWidget>(f, QString::fromLatin1(name)), &out);
    }
    static bool titlesShown(TfrmBase* f)
    {
        // The readings and their titles show and hide together.
        int shown = 0;
        for (const char* name : {"lbValoracion", "lbValoraECG", "lbECG", "lbValoraTCE", "lbTCE"})
            shown += at<QWidget>(f, name)->isVisibleTo(f) ? 1 : 0;
        EXPECT_TRUE(shown == 0 || shown == 5) << shown;
        return shown == 5;
    }
};

TEST_F(Glasgow, TheItemsAreTheInfantOrAdultOnesByCalendarYears)
{
    const struct Case {
        QVariant nacimiento;
        QDateTime entrada;
        QStringList verbal;
        const char* ocular2;
    } cases[] = {
        // Just over a year old, yet two calendar years apart: adult items.
        {dateTime(2022, 12, 31), dateTime(2024, 1, 1),
            {"Se orienta - conversa", "Conversa confusa", "Palabras inadecuada", "Sonidos raros", "Ninguna"},
            "A la orden verbal"},
        // Almost two years old, yet one calendar year apart: infant items.
        {dateTime(2023, 1, 10), dateTime(2024, 12, 20),
            {"Balbucea", "Llora consolable", "Llora persistente", "Gruñe o se queja", "Ninguna"}, "Al grito"},
        // An unidentified patient brought in without a birth date: the adult's items, not a baby's.
        {QVariant(), dateTime(2024, 3, 1),
            {"Se orienta - conversa", "Conversa confusa", "Palabras inadecuada", "Sonidos raros", "Ninguna"},
            "A la orden verbal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ocular2);
        reply("THospital.getParamsFormSalida",
              formSalida(ingreso({{"FechaNac", c.nacimiento}, {"FechaEnt", c.entrada}}), {}));
        TfrmBase* f = openNew();
        EXPECT_EQ(captions(f, "RespuestaVerbal"), c.verbal);
        EXPECT_EQ(captions(f, "AperturaOcular").value(1), QString::fromUtf8(c.ocular2));
        EXPECT_EQ(captions(f, "RespuestaMotriz").size(), 6);
        f->Close(mrCancel);
    }
}

TEST_F(Glasgow, ANewEvaluationReadsTheAdmissionAndStartsWithoutAScore)
{
    TfrmBase* f = openNew();
    EXPECT_EQ(hospitalCalls(), (QStringList{"getParamsFormSalida", "getIngresoData"}));
    EXPECT_EQ(lastParams("THospital.getParamsFormSalida"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Evaluación Neurológica"));
    EXPECT_EQ(shown(f, "Glasgow"), QStringLiteral("0"));
    EXPECT_FALSE(titlesShown(f));
    EXPECT_FALSE(at<QWidget>(f, "PresMed")->isEnabled());
    EXPECT_TRUE(focusedOn(f, "FrecCard"));
}

TEST_F(Glasgow, TheScoreAndItsReadingFollowTheClicks)
{
    const struct Case {
        int ocular, verbal, motriz;   // item positions; -1 unanswered
        const char* score;
        const char* ecg;
        const char* tce;
    } cases[] = {
        {0, 0, 0, "15", "CONSCIENTE", "LEVE"},
        {1, 1, 0, "13", "ESTUPOR LIGERO", "LEVE"},
        {2, 2, 3, "8", "COMA SUPERFICIAL", "SEVERO"},
        {3, 4, 5, "3", "COMA PROFUNDO", "SEVERO"},
        // One group alone: the titles show, the texts stay empty.
        {2, -1, -1, "2", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        TfrmBase* f = openNew();
        if (c.ocular >= 0)
            pick(f, "AperturaOcular", c.ocular);
        if (c.verbal >= 0)
            pick(f, "RespuestaVerbal", c.verbal);
        if (c.motriz >= 0)
            pick(f, "RespuestaMotriz", c.motriz);
        EXPECT_EQ(shown(f, "Glasgow"), QString::fromLatin1(c.score));
        EXPECT_EQ(shown(f, "lbECG"), QString::fromLatin1(c.ecg));
        EXPECT_EQ(shown(f, "lbTCE"), QString::fromLatin1(c.tce));
        EXPECT_TRUE(titlesShown(f));
        f->Close(mrCancel);
    }
}

TEST_F(Glasgow, TheMeanPressureNeedsBothPressures)
{
    TfrmBase* f = openNew();
    const struct Case {
        const char* sistole;
        const char* diastole;
        const char* media;
    } cases[] = {
        {"121", "80", "94"},   // 93.67
        {"119", "80", "93"},
        {"120", "80", "93"},
        {"0", "80", "93"},     // unchanged while either is 0
        {"130", "0", "93"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sistole);
        for (const auto& [name, value] : {std::pair{"PresDias", c.diastole}, std::pair{"PresSist", c.sistole}}) {
            typeInto(f, QString::fromLatin1(name), QString::fromLatin1(value));
            leave(f, name);
        }
        EXPECT_EQ(shown(f, "PresMed"), QString::fromLatin1(c.media));
    }
}

TEST_F(Glasgow, TheThreeGroupsAreRequiredThenTheSaveSendsTheValuesTable)
{
    TfrmBase* f = openNew();
    typeInto(f, "FrecCard", "88");
    EXPECT_EQ(accept(f), QStringLiteral("No se ha Evaluado el Item apertura Ocular"));
    pick(f, "AperturaOcular", 0);
    EXPECT_EQ(accept(f), QStringLiteral("No se ha Evaluado el Item Respusta Verbal"));
    pick(f, "RespuestaVerbal", 0);
    EXPECT_EQ(accept(f), QStringLiteral("No se ha Evaluado el Item Respuesta Motriz"));
    EXPECT_TRUE(calls("THospital.guardarNovedadFormGlasglow").isEmpty());
    EXPECT_EQ(shown(f, "FrecCard"), QStringLiteral("88"));
    pick(f, "RespuestaMotriz", 1);
    EXPECT_EQ(accept(f), QString());

    const QList<StandInRequest> saves = calls("THospital.guardarNovedadFormGlasglow");
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves.last().paramNames(),
              (QStringList{"IngresoId", "NovedadId", "Operacion", "FormId", "DatosForm", "Lectura"}));
    EXPECT_EQ(saves.last().paramLines().mid(0, 4), (QStringList{"IngresoId=1520", "NovedadId=0", "Operacion=0", "FormId=100"}));
    QMap<QString, QString> datos;
    for (const QVariantMap& row : formdriver::tableRows(saves.last().param(QStringLiteral("DatosForm"))))
        datos.insert(row.value(QStringLiteral("NombreVar")).toString(), row.value(QStringLiteral("ValorStr")).toString());
    EXPECT_EQ(datos.value("glasgow"), QStringLiteral("14"));
    EXPECT_EQ(datos.value("lbecg"), QStringLiteral("ESTUPOR LIGERO"));
    EXPECT_EQ(datos.value("respuestamotriz"), QStringLiteral("5"));
    const QList<QVariantMap> lectura = formdriver::tableRows(saves.last().param(QStringLiteral("Lectura")));
    ASSERT_EQ(lectura.size(), 1);
    EXPECT_EQ(request(kGlsw)->results, (QStringList{"Operacion=0", "Novedad"}));
}

TEST_F(Glasgow, ASavedEvaluationShowsItsScoreAndIsModifiedOnlyByItsAuthorOrWithTheRight)
{
    reply("THospital.getNovedadDataForm", datosForm({{"aperturaocular", "4"}, {"respuestaverbal", "5"}, {"respuestamotriz", "6"},
                                                     {"glasgow", "15"}, {"lbecg", "CONSCIENTE"}, {"lbtce", "LEVE"}}));
    const struct Case {
        const char* rights;
        int autor;
        const char* refused;
    } cases[] = {
        {"RUN=S,MED=S,DSG=S", 40, "No se puede Modificar Consultas Registrada por otro Profesional"},
        {"RUN=S,MED=S,DSG=S", 15, ""},
        {"RUN=S,MED=S,DSG=S,ACT=S", 40, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rights);
        clock.advanceSecs(120);
        permisos(QString::fromLatin1(c.rights));
        reply("THospital.getParamsFormSalida",
              formSalida(ingreso(), {registro(701, clock.now().addSecs(-300), {{"ResponsId", c.autor}})}, 30, clock.now()));
        try {
            TfrmBase* f = open(kGlsw, {"IngresoId=1520", "NovedadId=701", "Operacion=1"});
            EXPECT_STREQ(c.refused, "");
            EXPECT_EQ(lastParams("THospital.getNovedadDataForm"), (QStringList{"IngresoId=1520", "NovedadId=701"}));
            EXPECT_EQ(shown(f, "Glasgow"), QStringLiteral("15"));
            EXPECT_EQ(shown(f, "lbECG"), QStringLiteral("CONSCIENTE"));
            EXPECT_EQ(shown(f, "RespuestaMotriz"), QStringLiteral("6"));
            EXPECT_TRUE(titlesShown(f));
            f->Close(mrCancel);
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.refused));
        }
    }
}

TEST_F(Glasgow, AViewedEvaluationKeepsTheBarThatModifiesAndPrintsIt)
{
    reply("THospital.getParamsFormSalida", formSalida(ingreso(), {registro(701, dateTime(2024, 3, 1, 8, 45))}));
    reply("THospital.getNovedadDataForm", datosForm({{"aperturaocular", "4"}, {"glasgow", "4"}}));
    TfrmBase* f = open(kGlsw, {"IngresoId=1520", "NovedadId=701", "Operacion=6"});
    EXPECT_FALSE(at<QWidget>(f, "pnAceptar")->isVisibleTo(f));
    EXPECT_TRUE(at<QWidget>(f, "pnMenu")->isVisibleTo(f));
    EXPECT_TRUE(at<QWidget>(f, "btEditar")->isVisibleTo(f));
    EXPECT_TRUE(at<QWidget>(f, "btImprimir")->isVisibleTo(f));
    EXPECT_EQ(at<QToolButton>(f, "btImprimir")->text(), QStringLiteral("Imprimir Atención"));
    EXPECT_TRUE(enabled(f, "acEditar"));
    ASSERT_TRUE(run(f, "acEditar"));
    fd::processEvents();
    const fd::TestShell::Request* copia = request(kGlsw);
    ASSERT_NE(copia, nullptr);
    EXPECT_EQ(copia->library, QStringLiteral("PATIENTADMISSION.BPL"));
    EXPECT_TRUE(copia->params.contains(QStringLiteral("NovedadId=701")));
    EXPECT_TRUE(copia->params.contains(QStringLiteral("Operacion=1")));
    if (copia->form)
        copia->form->Close(mrCancel);
    f->Close(mrCancel);
    fd::processEvents();
}

TEST_F(Glasgow, ThePrintBindsTheAdmissionCompanyRecordAndValues)
{
    reply("THospital.getParamsFormSalida", formSalida(ingreso(), {registro(701, dateTime(2024, 3, 1, 8, 45))}));
    reply("THospital.getNovedadDataForm", datosForm({{"aperturaocular", "4"}, {"glasgow", "4"}, {"freccard", "90"}}));
    TfrmBase* f = open(kGlsw, {"IngresoId=1520", "NovedadId=701", "Operacion=6"});
    EXPECT_EQ(previewed(f), (QStringList{"PATIENTSAFETYFORMSGLSW", "Ingreso", "Empresa", "Novedad", "Atencion"}));
    EXPECT_EQ(lastParams("THospital.getNovedadConsultaImpr"), (QStringList{"IngresoId=1520", "NovedadId=701"}));
    EXPECT_EQ(text(dataset(f, "tbAtencion"), "glasgow"), QStringLiteral("4"));
}

// ---------------------------------------------------------------- the list

const QStringList kSignoColumns = {"NovedadId:I", "IngresoId:I", "FechaIng:D", "FechaToma:D", "ModificaId:I", "FrecCard:F",
                                   "Glasgow:F", "ReaccnOjoI_code:S2", "ReaccnOjoD_code:S2", "MuscularD_code:S2",
                                   "NombreUsr:S60"};

QVariantList signo(int id, const QDateTime& fechaIng, int modificaId, double glasgow)
{
    return {id, 1520, fechaIng, fechaIng, modificaId, 80.0, glasgow, "P", "RN", "4", "ANA PEREZ"};
}

QByteArray signosNeuro(const QVariantMap& ing, const QList<QVariantList>& rows)
{
    Reply r;
    r.table("result", kSignoColumns, rows);
    r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
    return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
}

class GlasgowList : public Glasgow {
protected:
    void SetUp() override
    {
        Glasgow::SetUp();
        permisos(QStringLiteral("RUN=S,MED=S,DSG=S,AMD=S"));
        reply("THospital.getSignosNeuroIngreso",
              signosNeuro(ingreso(), {signo(701, dateTime(2024, 3, 1, 8, 0), 15, 15),
                                      signo(702, dateTime(2024, 2, 29, 9, 0), 15, 9)}));
        reply("THospital.getNovedadImpr", Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    }
    TfrmBase* openList() { return open(kNerg, {"IngresoId=1520"}); }
    static GridView* grid(TfrmBase* f) { return at<GridView>(f, "tvDatos"); }
};

TEST_F(GlasgowList, ItReadsTheEvaluationsAndShowsTheirColumnsInOrder)
{
    TfrmBase* f = openList();
    EXPECT_EQ(lastParams("THospital.getSignosNeuroIngreso"), QStringList{"IngresoId=1520"});
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Evaluación Neurológica"));
    QStringList fields;
    for (int i = 0; i < grid(f)->ColumnCount(); ++i)
        if (grid(f)->Columns(i)->Visible())
            fields << grid(f)->Columns(i)->FieldName();
    EXPECT_EQ(fields, (QStringList{"FechaToma", "FrecCard", "FrecResp", "PresSist", "PresDias", "PresMed", "Temperatura",
                                   "Glasgow", "ReaccnOjoI_code", "ReaccnOjoD_code", "TamanoD", "TamanoI", "MuscularD_code",
                                   "MuscularI_code", "NombreUsr"}));
    ASSERT_EQ(grid(f)->recordCount(), 2);
    // Codes show by their captions.
    EXPECT_EQ(grid(f)->cellText(0, grid(f)->columnByField("ReaccnOjoI_code")), QStringLiteral("Perezosa"));
    EXPECT_EQ(grid(f)->cellText(0, grid(f)->columnByField("ReaccnOjoD_code")), QStringLiteral("No Reacciona"));
    EXPECT_EQ(grid(f)->cellText(0, grid(f)->columnByField("MuscularD_code")), QStringLiteral("Buena"));
    EXPECT_EQ(action(f, "acVista")->text(), QStringLiteral("Ver Datos"));
    EXPECT_EQ(action(f, "acVista")->Tag(), 6);
}

TEST_F(GlasgowList, OnlyTheAuthorModifiesAReadingOfLessThanADay)
{
    const struct Case {
        const char* name;
        const char* estado;
        QDateTime fechaIng;
        int autor;
        bool nuevo, editar;
    } cases[] = {
        {"own, an hour ago", "AC", dateTime(2024, 3, 1, 8, 0), 15, true, true},
        {"own, exactly a day ago", "AC", dateTime(2024, 2, 29, 9, 0), 15, true, false},
        {"another's", "SU", dateTime(2024, 3, 1, 8, 0), 40, true, false},
        {"closed admission", "CE", dateTime(2024, 3, 1, 8, 0), 15, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reply("THospital.getSignosNeuroIngreso", signosNeuro(ingreso({{"Estado", c.estado}}), {signo(701, c.fechaIng, c.autor, 15)}));
        TfrmBase* f = openList();
        EXPECT_EQ(enabled(f, "acNuevo"), c.nuevo);
        EXPECT_EQ(enabled(f, "acEditar"), c.editar);
        EXPECT_TRUE(enabled(f, "acVista"));
        f->Close(mrCancel);
    }
}

TEST_F(GlasgowList, ANewEvaluationOpensTheFormWithTheAgeAndItsRowIsAppended)
{
    TfrmBase* f = openList();
    focusCell(grid(f), 1);
    reply("THospital.guardarNovedadFormGlasglow",
          Reply().table("result", kSignoColumns, {signo(703, dateTime(2024, 3, 1, 9, 0), 15, 12)}));
    onModal(kGlsw, [&](TfrmBase& g) {
        pick(&g, "AperturaOcular", 0);
        pick(&g, "RespuestaVerbal", 0);
        pick(&g, "RespuestaMotriz", 0);
        accept(&g);
    });
    ASSERT_TRUE(run(f, "acNuevo"));
    EXPECT_EQ(request(kGlsw)->library, QStringLiteral("PATIENTSAFETYFORMS.BPL"));
    // A new evaluation whatever row is focused; the age in calendar years (1950 to 2024).
    EXPECT_EQ(request(kGlsw)->params, (QStringList{"IngresoId=1520", "NovedadId=0", "Edad=74", "Operacion=0"}));
    EXPECT_EQ(grid(f)->recordCount(), 3);

    // A modified evaluation replaces its own row.
    focusCell(grid(f), 0);
    reply("THospital.getParamsFormSalida",
          formSalida(ingreso(), {registro(701, dateTime(2024, 3, 1, 8, 50), {{"ResponsId", 15}})}));
    reply("THospital.guardarNovedadFormGlasglow",
          Reply().table("result", kSignoColumns, {signo(701, dateTime(2024, 3, 1, 8, 0), 15, 10)}));
    onModal(kGlsw, [&](TfrmBase& g) {
        pick(&g, "AperturaOcular", 1);
        pick(&g, "RespuestaVerbal", 1);
        pick(&g, "RespuestaMotriz", 1);
        accept(&g);
    });
    ASSERT_TRUE(run(f, "acEditar"));
    EXPECT_EQ(request(kGlsw)->params, (QStringList{"IngresoId=1520", "NovedadId=701", "Edad=74", "Operacion=1"}));
    TClientDataSet* rows = dataset(f, "tbDetalle");
    ASSERT_TRUE(rows->Locate(QStringLiteral("NovedadId"), 701));
    EXPECT_EQ(text(rows, "Glasgow"), QStringLiteral("10"));
    EXPECT_EQ(rows->RecordCount(), 3);
}

TEST_F(GlasgowList, ThePrintBindsTheRowsAsNotes)
{
    const QStringList shown = previewed(openList());
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.first(), QStringLiteral("PATIENTADMISSIONSIGNRC"));
    for (const char* name : {"Ingreso", "Empresa", "Notas"})
        EXPECT_TRUE(shown.contains(QString::fromLatin1(name))) << name;
    EXPECT_EQ(lastParamNames("THospital.getNovedadImpr"), QStringList{});
}

} // namespace
} // namespace psf
