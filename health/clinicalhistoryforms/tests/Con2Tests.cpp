// The medical consultation: a new record's calls and defaults, the rules of sex and age,
// the save's checks in their order and what the save sends, the author and edit-time
// rules of a modification, and the record's, the orders' and the SOAT prints.
#include "health/clinicalhistoryforms/tests/ClinicalHistoryFormsFixture.h"

#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QLabel>
#include <QPointer>
#include <QToolButton>

namespace chf {
namespace {

class Consulta : public ClinicalHistoryFormsFixture {
protected:
    void SetUp() override
    {
        ClinicalHistoryFormsFixture::SetUp();
        picklists::installDouble(QStringLiteral("TfrmPreventionFormsMen5Grfs"));
        replyParams(ingreso(), {});
        reply("THospital.getIngresoData", datosForm({{"antalergicos", "PENICILINA"}, {"antquirurgicos", "NINGUNO"}}));
        reply("THospital.getHistoriaData",
              datosForm({{"antquirurgicos", "APENDICECTOMIA 2010"}, {"peso", "68"}, {"talla", "160"},
                         {"temperatura", "37.5"}, {"frecuenciacard", "80"}, {"frecuenciaresp", "18"},
                         {"fetocardia", "140"}, {"presionarts", "120"}, {"presionartd", "80"},
                         {"perimetrocefalico", "54"}, {"cintura", "82"}}));
        reply("THospital.getDiagnostico",
              Reply().table("result", {"Codigo:S10", "NombreDiag", "TipoNotId:I"}, {{"J00", "RINOFARINGITIS AGUDA", 1}}));
        reply("THospital.guardarNovedadConsulta", novedadGuardada(77));
    }
    void replyParams(const QVariantMap& ing, const QList<QVariantMap>& novedad, int tiempoEvl = 0,
                     const QDateTime& fechaSys = dateTime(2024, 3, 1, 9, 0))
    {
        reply("THospital.getParamsFormConsulta", con2Params(ing, novedad, fechaSys, tiempoEvl));
    }
    TfrmBase* openNew() { return open(kCon2, {"IngresoId=1520", "Operacion=0"}); }
    void close(TfrmBase* form)
    {
        form->Close(mrCancel);
        fd::processEvents();
    }
    // A new record with every value the save asks for.
    TfrmBase* openComplete()
    {
        TfrmBase* con2 = openNew();
        const std::pair<const char*, QVariant> values[] = {
            {"EstadoConciencia", "ALERTA"}, {"MotivoConsulta", "FIEBRE"}, {"DiagnosticoPpal", "J00"},
            {"Temperatura", 38},           {"FrecuenciaCard", 90},      {"FrecuenciaResp", 20},
            {"PresionArtS", 110},          {"PresionArtD", 70},
        };
        for (const auto& [name, value] : values)
            EXPECT_EQ(typeInto(con2, QString::fromLatin1(name), value), QString()) << name;
        EXPECT_EQ(choose(con2, "TipoDiagnostico", QStringLiteral("1")), QString());
        EXPECT_EQ(choose(con2, "ProgramaSAN", QStringLiteral("1")), QString());
        return con2;
    }
    static QString number(QObject* form, const char* name)
    {
        return at<CalcEdit>(form, QString::fromLatin1(name))->editValue().toString();
    }
    static QString choice(QObject* form, const char* name)
    {
        return DataEditor::of(at(form, QString::fromLatin1(name)))->editValue().toString();
    }
    // Ticks the option of that code in an option group, as a click does.
    static void answer(TfrmBase* form, const char* name, const char* code)
    {
        at<TCheckGroup>(form, QString::fromLatin1(name))->setValue(QString::fromLatin1(code));
    }
    static void mark(TfrmBase* form, const char* grid, const char* codigo, const char* indicador)
    {
        TClientDataSet* rows = dataset(form, QString::fromLatin1(grid));
        ASSERT_TRUE(rows->Locate(QStringLiteral("Codigo"), QString::fromLatin1(codigo)));
        rows->Edit();
        rows->FieldByName(QStringLiteral("Indicador"))->SetValue(QString::fromLatin1(indicador));
        rows->Post();
    }
};

TEST_F(Consulta, ANewRecordReadsTheAdmissionThenThePreviousConsultation)
{
    const int before = int(server.requests().size());
    TfrmBase* con2 = openNew();
    EXPECT_EQ(sent(before), (QStringList{"TConsole.getPermisosPrg", "THospital.getParamsFormConsulta",
                                         "THospital.getIngresoData", "THospital.getHistoriaData"}));
    EXPECT_EQ(server.requests().value(before).paramLines(), QStringList{"CodigoProg=PATIENTADMISSION.BPL"});
    EXPECT_EQ(lastParams("THospital.getParamsFormConsulta"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    EXPECT_EQ(lastParams("THospital.getIngresoData"), QStringList{"IngresoId=1520"});
    EXPECT_EQ(lastParams("THospital.getHistoriaData"),
              (QStringList{"IngresoId=1520", "Formulario=TfrmClinicalHistoryFormsCon2"}));
    EXPECT_EQ(con2->Caption(), QStringLiteral("Consulta Médica"));
    // The admission's value, and the previous consultation's over it.
    EXPECT_EQ(at<Memo>(con2, "AntAlergicos")->Text(), QStringLiteral("PENICILINA"));
    EXPECT_EQ(at<Memo>(con2, "AntQuirurgicos")->Text(), QStringLiteral("APENDICECTOMIA 2010"));
    // The signs are taken again; weight, height and waist keep the copy.
    for (const char* name : {"Temperatura", "FrecuenciaCard", "FrecuenciaResp", "Fetocardia", "PresionArtS",
                             "PresionArtD", "PerimetroCefalico"})
        EXPECT_EQ(number(con2, name), "0") << name;
    EXPECT_EQ(number(con2, "Peso"), "68");
    EXPECT_EQ(number(con2, "cintura"), "82");
    EXPECT_EQ(number(con2, "IMC"), "26.56");
    EXPECT_EQ(choice(con2, "FinalidadConsulta"), QStringLiteral("10"));
    EXPECT_EQ(choice(con2, "CausaExtConsulta"), QStringLiteral("13"));
    EXPECT_EQ(at<Label>(con2, "lbPaciente")->text(), QStringLiteral("ANA PEREZ (CC-52123456)  Femenino DE 33a 10m"));
    // The rows of the review and of the examination, normal, in their grids.
    EXPECT_EQ(at<GridView>(con2, "RevisionSistema")->recordCount(), 2);
    EXPECT_EQ(at<GridView>(con2, "ExamenFisico")->recordCount(), 2);
    EXPECT_EQ(text(dataset(con2, "tbSistema"), "Nombre"), QStringLiteral("RESPIRATORIO"));
    // The accept panel, no view bar, no summary; the family's unknown answers start empty.
    EXPECT_TRUE(at<QWidget>(con2, "pnAceptar")->isVisibleTo(con2));
    EXPECT_FALSE(at<QWidget>(con2, "pnMenu")->isVisibleTo(con2));
    EXPECT_FALSE(at<TabSheet>(con2, "tsAtencion")->TabVisible());
    EXPECT_FALSE(at<NullableCheckBox>(con2, "ConvulsionesFam")->hasValue());
    // No violence group until the cause asks for it.
    EXPECT_TRUE(at<QWidget>(con2, "GrupoViolencia")->isHidden());
    EXPECT_EQ(choose(con2, "CausaExtConsulta", QStringLiteral("02")), QString());
    EXPECT_FALSE(at<QWidget>(con2, "GrupoViolencia")->isHidden());
    EXPECT_FALSE(at<QWidget>(con2, "gbNotificaPolicia")->isHidden());
    EXPECT_EQ(choose(con2, "CausaExtConsulta", QStringLiteral("13")), QString());
    EXPECT_TRUE(at<QWidget>(con2, "GrupoViolencia")->isHidden());
    close(con2);

    // A previous consultation that had its own finality and cause keeps them.
    reply("THospital.getHistoriaData", datosForm({{"finalidadconsulta", "07"}, {"causaextconsulta", "01"}}));
    con2 = openNew();
    EXPECT_EQ(choice(con2, "FinalidadConsulta"), QStringLiteral("07"));
    EXPECT_EQ(choice(con2, "CausaExtConsulta"), QStringLiteral("01"));
}

TEST_F(Consulta, SexAndAgeDecideTheHistoryAsked)
{
    struct Case {
        const char* sexo;
        QDateTime nacimiento;   // to 1 March 2024
        const char* servicio;
        const char* cervix;     // a new record's value
        bool cervixEnabled, gestaciones, antigeno, mamografia, nutricion, mayorEdad, menor2;
    } cases[] = {
        {"M", dateTime(1984, 3, 1), "E", "NA", false, false, true, false, true, true, false},    // 40
        {"M", dateTime(1984, 3, 2), "E", "NA", false, false, false, false, true, true, false},   // 39
        {"M", dateTime(1940, 1, 1), "E", "NA", false, false, true, false, true, true, false},    // 84
        {"F", dateTime(1979, 3, 1), "E", "", true, true, false, true, true, true, false},        // 45
        {"F", dateTime(1979, 3, 2), "H", "", true, true, false, false, false, true, false},      // 44
        {"F", dateTime(2006, 3, 2), "E", "", true, true, false, false, true, false, false},      // 17
        {"F", dateTime(2006, 3, 1), "E", "", true, true, false, false, true, true, false},       // 18
        {"M", dateTime(2023, 1, 1), "E", "NA", false, false, false, false, true, false, true},   // 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sexo) + " " + s(c.nacimiento.toString()) + " " + c.servicio);
        replyParams(ingreso({{"SexoMF", c.sexo}, {"FechaNac", c.nacimiento}, {"TipoSerId", c.servicio}}), {});
        TfrmBase* con2 = openNew();
        EXPECT_EQ(choice(con2, "CancerCervix"), QString::fromLatin1(c.cervix));
        EXPECT_EQ(at<QWidget>(con2, "CancerCervix")->isEnabled(), c.cervixEnabled);
        EXPECT_EQ(at<QWidget>(con2, "AntGinecologico")->isEnabled(), c.cervixEnabled);
        EXPECT_EQ(at<QWidget>(con2, "Fetocardia")->isEnabled(), c.cervixEnabled);
        EXPECT_EQ(!at<QWidget>(con2, "gbGestacion")->isHidden(), c.gestaciones);
        EXPECT_EQ(at<QWidget>(con2, "Embarazada")->isEnabled(), c.gestaciones);
        EXPECT_EQ(at<QWidget>(con2, "Citologia")->isEnabled(), c.gestaciones);
        EXPECT_EQ(at<QWidget>(con2, "AntigenoPros")->isEnabled(), c.antigeno);
        EXPECT_EQ(at<QWidget>(con2, "Mamografia")->isEnabled(), c.mamografia);
        EXPECT_EQ(at<TabSheet>(con2, "tsNutricional")->TabVisible(), c.nutricion);
        EXPECT_EQ(at<QWidget>(con2, "ProgramaSAN")->isEnabled(), c.mayorEdad);
        EXPECT_EQ(at<QWidget>(con2, "SemGestacionNacer")->isEnabled(), c.menor2);
        close(con2);
    }
}

TEST_F(Consulta, AnswersEnableTheirFollowUps)
{
    TfrmBase* con2 = openNew();
    auto* planifica = at<TCheckGroup>(con2, "Planifica");
    answer(con2, "ActividadSexual", "SI");
    EXPECT_TRUE(planifica->isEnabled());
    planifica->setValue(QStringLiteral("SI"));
    answer(con2, "ActividadSexual", "NO");
    EXPECT_FALSE(planifica->isEnabled());
    EXPECT_EQ(planifica->Value(), QString());

    // The weeks of gestation at birth: the caption, and the unit beside the box.
    EXPECT_EQ(at<QLabel>(con2, "lbSemGestacionNacer")->text(), QStringLiteral("Gestación :"));
    EXPECT_EQ(at<QLabel>(con2, "lbSemanasNacer")->text(), QStringLiteral("Semanas"));
    EXPECT_EQ(at<QLabel>(con2, "lbSemanasNacer")->parentWidget(), at<QWidget>(con2, "SemGestacionNacer")->parentWidget());

    auto* lactancia = at<QLabel>(con2, "lbTiempoLactancia");
    answer(con2, "LactanciaMaterna", "E");
    EXPECT_EQ(lactancia->text(), QStringLiteral("Número Días :"));
    answer(con2, "LactanciaMaterna", "C");
    EXPECT_EQ(lactancia->text(), QStringLiteral("Número Meses :"));

    EXPECT_FALSE(at<QWidget>(con2, "ComplNutricional")->isEnabled());
    answer(con2, "OrdenaCompNutricional", "SI");
    EXPECT_TRUE(at<QWidget>(con2, "ComplNutricional")->isEnabled());
    at<Memo>(con2, "ComplNutricional")->setText(QStringLiteral("HIERRO"));
    answer(con2, "OrdenaCompNutricional", "NO");
    EXPECT_FALSE(at<QWidget>(con2, "ComplNutricional")->isEnabled());
    EXPECT_EQ(at<Memo>(con2, "ComplNutricional")->Text(), QStringLiteral("HIERRO"));   // nothing cleared
}

TEST_F(Consulta, EachGapStopsTheSaveInTheChecksOrder)
{
    struct Case {
        const char* control;
        QVariant empty;
        const char* message;
    } cases[] = {
        {"EstadoConciencia", QString(), "No se ha especificado el estado de Conciencia"},
        {"MotivoConsulta", QString(), "No se ha especificado el motivo de la Consulta"},
        {"FinalidadConsulta", QVariant(), "No se ha especificado la finalidad de la consulta"},
        {"CausaExtConsulta", QVariant(), "No se ha especificado la causa externa de la consulta"},
        {"DiagnosticoPpal", QString(), "No se ha especificado el diagnóstico principal"},
        {"TipoDiagnostico", QVariant(), "No se ha especificado el tipo de diagnóstico principal"},
        {"Peso", 0, "No se ha especificado un valor para el PESO (en kgs)"},
        {"Talla", 0, "No se ha especificado un valor para la TALLA (en cms)"},
        {"Temperatura", 0, "No se ha especificado un valor para la TEMPERATURA (en c°)"},
        {"FrecuenciaCard", 0, "No se ha especificado un valor para la Frecuencia Cardiaca"},
        {"FrecuenciaResp", 0, "No se ha especificado un valor para la Frecuencia Respiratoria"},
        {"PresionArtS", 0, "No se ha especificado un valor para la Presión Arterial (Sístole)"},
        {"PresionArtD", 0, "No se ha especificado un valor para la Presión Arterial (Diástole)"},
        {"ProgramaSAN", QVariant(), "No se ha especificado el Programa SAN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        TfrmBase* con2 = openComplete();
        DataEditor::of(at(con2, QString::fromLatin1(c.control)))->setEditValue(c.empty);
        EXPECT_EQ(accept(con2), QString::fromUtf8(c.message));
        EXPECT_EQ(con2->focusWidget(), at(con2, QString::fromLatin1(c.control)));
        close(con2);
    }
    // A form with every gap stops at the first one.
    TfrmBase* con2 = openNew();
    EXPECT_EQ(accept(con2), QStringLiteral("No se ha especificado el estado de Conciencia"));
    close(con2);
    EXPECT_TRUE(calls("THospital.guardarNovedadConsulta").isEmpty());
}

TEST_F(Consulta, AnAccidentAsksWhenWhereAndWhy)
{
    TfrmBase* con2 = openComplete();
    EXPECT_EQ(choose(con2, "CausaExtConsulta", QStringLiteral("02")), QString());
    EXPECT_EQ(accept(con2), QStringLiteral("No se ha especificado la Fecha y Hora de la ocurrencia del Evento"));
    EXPECT_EQ(typeInto(con2, "FechaOcurrencia", dateTime(2024, 2, 29)), QString());
    EXPECT_EQ(accept(con2), QStringLiteral("No se ha especificado el sitio de la ocurrencia del Evento"));
    EXPECT_EQ(typeInto(con2, "SitioOcurrencia", QStringLiteral("VIA PUBLICA")), QString());
    EXPECT_EQ(accept(con2), QStringLiteral("No se ha especificado la causa de la atención"));
    EXPECT_TRUE(calls("THospital.guardarNovedadConsulta").isEmpty());
    EXPECT_EQ(typeInto(con2, "CausaAtencion", QStringLiteral("CHOQUE")), QString());
    EXPECT_EQ(accept(con2), QString());
    EXPECT_EQ(calls("THospital.guardarNovedadConsulta").size(), 1);
}

TEST_F(Consulta, AnAbnormalFindingNeedsItsAnnotation)
{
    struct Case {
        const char* grid;
        const char* codigo;
        const char* page;
        const char* gridName;
        const char* message;
    } cases[] = {
        {"tbSistema", "01", "tsSistema", "RevisionSistema",
         "No se ha especificado una anotación para el sistema RESPIRATORIO, encontrado como ANORMAL"},
        {"tbFisico", "11", "tsExamen", "ExamenFisico",
         "No se ha especificado una anotación para la zona ABDOMEN del exámen físico, encontrado como ANORMAL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        const int saves = int(calls("THospital.guardarNovedadConsulta").size());
        TfrmBase* con2 = openComplete();
        mark(con2, c.grid, c.codigo, "NO");
        dataset(con2, QString::fromLatin1(c.grid))->First();
        EXPECT_EQ(accept(con2), QString::fromUtf8(c.message));
        EXPECT_EQ(at<PageControl>(con2, "pcAtencion")->ActivePage(), at(con2, QString::fromLatin1(c.page)));
        auto* grid = at<GridView>(con2, QString::fromLatin1(c.gridName));
        EXPECT_NE(grid->activeEditor(), nullptr);
        EXPECT_EQ(grid->focusedColumn()->FieldName(), QStringLiteral("Resultado"));
        EXPECT_EQ(text(dataset(con2, QString::fromLatin1(c.grid)), "Codigo"), QString::fromLatin1(c.codigo));
        EXPECT_EQ(int(calls("THospital.guardarNovedadConsulta").size()), saves);
        // Annotated, it saves.
        grid->postEditor();
        TClientDataSet* rows = dataset(con2, QString::fromLatin1(c.grid));
        rows->Edit();
        rows->FieldByName(QStringLiteral("Resultado"))->SetValue(QStringLiteral("SIBILANCIAS"));
        rows->Post();
        EXPECT_EQ(accept(con2), QString());
        EXPECT_EQ(int(calls("THospital.guardarNovedadConsulta").size()), saves + 1);
    }
}

TEST_F(Consulta, TheSignsAskedFollowTheAgeUnlessNoneAreTaken)
{
    struct Edad {
        QDateTime nacimiento;
        const char* servicio;
        bool sinSignos;
        QVariant semanas;
        const char* message;
    } edades[] = {
        {dateTime(2009, 3, 2), "H", false, QVariant(), ""},   // 14: no pressure asked
        {dateTime(2009, 3, 1), "H", false, QVariant(), "No se ha especificado un valor para la Presión Arterial (Sístole)"},
        {dateTime(2009, 3, 1), "H", true, QVariant(), ""},   // no signs taken
        // A child of one on the nutrition page: the weeks of gestation at birth.
        {dateTime(2023, 1, 1), "E", false, 46, "El valor especificado en semanas de Gestación no es un valor válido"},
        {dateTime(2023, 1, 1), "E", false, 45, ""},
        {dateTime(2023, 1, 1), "E", false, 0, "No se ha especificado las semanas de gestación al Nacer"},
    };
    for (const Edad& c : edades) {
        SCOPED_TRACE(s(c.nacimiento.toString()) + " " + c.servicio + (c.sinSignos ? " sin signos" : ""));
        const int saves = int(calls("THospital.guardarNovedadConsulta").size());
        replyParams(ingreso({{"FechaNac", c.nacimiento}, {"TipoSerId", c.servicio}}), {});
        TfrmBase* con2 = openComplete();
        for (const char* name : {"PresionArtS", "PresionArtD"})
            EXPECT_EQ(typeInto(con2, QString::fromLatin1(name), 0), QString());
        if (c.sinSignos) {
            EXPECT_EQ(typeInto(con2, "Peso", 0), QString());
            at<CheckBox>(con2, "chSinSignos")->setChecked(true);
        }
        if (c.semanas.isValid()) {
            EXPECT_EQ(typeInto(con2, "SemGestacionNacer", c.semanas), QString());
        }
        EXPECT_EQ(accept(con2), QString::fromUtf8(c.message));
        EXPECT_EQ(int(calls("THospital.guardarNovedadConsulta").size()), saves + (*c.message ? 0 : 1));
        if (*c.message)
            close(con2);
    }
}

TEST_F(Consulta, TheSaveSendsTheRecordWithBothGrids)
{
    TfrmBase* con2 = openComplete();
    EXPECT_EQ(typeInto(con2, "Peso", 70), QString());
    EXPECT_EQ(typeInto(con2, "Talla", 175), QString());
    EXPECT_EQ(number(con2, "IMC"), "22.86");
    for (const auto& [name, value] :
         {std::pair{"PartosNormal", 2}, {"Cesarias", 1}, {"Abortos", 1}, {"Mortinatos", 1}, {"Macrosomicos", 4}})
        EXPECT_EQ(typeInto(con2, name, value), QString()) << name;
    EXPECT_EQ(number(con2, "Gestaciones"), "5");
    EXPECT_EQ(number(con2, "PartosVivos"), "2");
    EXPECT_EQ(typeInto(con2, "Cesarias", QVariant()), QString());
    EXPECT_EQ(number(con2, "Gestaciones"), "0");
    EXPECT_EQ(number(con2, "PartosVivos"), "0");
    EXPECT_EQ(typeInto(con2, "Cesarias", 1), QString());
    mark(con2, "tbSistema", "02", "NO");
    TClientDataSet* sistema = dataset(con2, "tbSistema");
    sistema->Edit();
    sistema->FieldByName(QStringLiteral("Resultado"))->SetValue(QStringLiteral("SOPLO"));
    sistema->Post();

    EXPECT_EQ(accept(con2), QString());
    // The diagnosis' name, without the notification reminder this form does not give.
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    const QList<StandInRequest> saved = calls("THospital.guardarNovedadConsulta");
    ASSERT_EQ(saved.size(), 1);
    const StandInRequest& r = saved.last();
    EXPECT_EQ(r.paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId",
                                           "FechaIni", "DatosForm", "Fisico", "Sistema"}));
    EXPECT_EQ(r.paramLines().mid(0, 7),
              (QStringList{"IngresoId=1520", "NovedadId=0", "NovedadIn=0", "ItemId=0", "Operacion=0", "FormId=2",
                           "FechaIni=" + QString::number(naive::toUnixSeconds(dateTime(2024, 3, 1, 9, 0)))}));
    QVariantMap datos;
    for (const QVariantMap& row : formdriver::tableRows(r.param(QStringLiteral("DatosForm"))))
        datos.insert(row.value("NombreVar").toString(), row.value("ValorStr"));
    EXPECT_EQ(datos.value("nomdiagnosticoppal").toString(), QStringLiteral("RINOFARINGITIS AGUDA"));
    EXPECT_EQ(datos.value("imc").toString(), QStringLiteral("22.86"));
    EXPECT_EQ(datos.value("gestaciones").toString(), QStringLiteral("5"));
    EXPECT_EQ(datos.value("antfarmacologicos").toString(), QString());
    EXPECT_TRUE(datos.contains("convulsionesfam"));
    QStringList sistemas;
    for (const QVariantMap& row : formdriver::tableRows(r.param(QStringLiteral("Sistema"))))
        sistemas << row.value("Codigo").toString() + ':' + row.value("Indicador").toString() + ':'
                        + row.value("Resultado").toString();
    EXPECT_EQ(sistemas, (QStringList{"01:SI:", "02:NO:SOPLO"}));
    EXPECT_EQ(formdriver::tableRows(r.param(QStringLiteral("Fisico"))).size(), 2);
    const auto* opened = request(kCon2);
    EXPECT_EQ(opened->results, (QStringList{"Operacion=0", "Novedad"}));
    EXPECT_EQ(opened->resultObjects, QStringList{"Novedad"});
}

TEST_F(Consulta, ASavedRecordLoadsItsValuesAndGridRows)
{
    replyParams(ingreso(), {registro(77, 15, dateTime(2024, 3, 1, 8, 0))});
    Reply load = datosForm({{"motivoconsulta", "CONTROL"}, {"causaextconsulta", "02"}, {"peso", "60"}, {"talla", "160"}});
    load.member("Fisico", rowsJson(kHallazgoColumns, {{{"Codigo", "11"}, {"Nombre", "ABDOMEN"}, {"Indicador", "NO"},
                                                       {"Resultado", "DOLOR"}}}));
    load.member("Sistema", rowsJson(kHallazgoColumns, {{{"Codigo", "99"}, {"Nombre", "OTRO"}, {"Indicador", "NO"},
                                                        {"Resultado", "X"}}}));
    reply("THospital.getNovedadDataConsulta", load);
    TfrmBase* con2 = open(kCon2, {"IngresoId=1520", "NovedadId=77", "Operacion=6"});
    EXPECT_EQ(lastParams("THospital.getNovedadDataConsulta"), (QStringList{"IngresoId=1520", "NovedadId=77"}));
    EXPECT_EQ(at<Memo>(con2, "MotivoConsulta")->Text(), QStringLiteral("CONTROL"));
    EXPECT_TRUE(at<Memo>(con2, "MotivoConsulta")->isReadOnly());
    EXPECT_EQ(number(con2, "IMC"), "23.44");
    TClientDataSet* fisico = dataset(con2, "tbFisico");
    ASSERT_TRUE(fisico->Locate(QStringLiteral("Codigo"), QStringLiteral("11")));
    EXPECT_EQ(text(fisico, "Resultado"), QStringLiteral("DOLOR"));
    EXPECT_EQ(dataset(con2, "tbSistema")->RecordCount(), 2);   // a saved row without its system is dropped
    // The view: its bar and the summary of the attention.
    EXPECT_FALSE(at<QWidget>(con2, "pnAceptar")->isVisibleTo(con2));
    EXPECT_TRUE(at<QWidget>(con2, "pnMenu")->isVisibleTo(con2));
    EXPECT_TRUE(at<TabSheet>(con2, "tsAtencion")->TabVisible());
    EXPECT_EQ(at<TabSheet>(con2, "tsAtencion")->Caption(), QStringLiteral("Resumen Atención"));
    EXPECT_EQ(at<Label>(con2, "dbFechaAtn")->text(), QStringLiteral("01/03/2024 08:00"));
    EXPECT_TRUE(at<QToolButton>(con2, "btImpSoat")->isVisibleTo(con2));   // a loaded traffic accident
    close(con2);

    // A closed admission opens in view mode whatever the lines say.
    replyParams(ingreso({{"Estado", "CE"}}), {registro(77, 15, dateTime(2024, 3, 1, 8, 0))});
    reply("THospital.getNovedadDataConsulta", datosForm({{"motivoconsulta", "CONTROL"}}));
    con2 = open(kCon2, {"IngresoId=1520", "NovedadId=77", "Operacion=1"});
    EXPECT_FALSE(at<QWidget>(con2, "pnAceptar")->isVisibleTo(con2));
    EXPECT_TRUE(at<QWidget>(con2, "pnMenu")->isVisibleTo(con2));
    EXPECT_FALSE(at<QToolButton>(con2, "btImpSoat")->isVisibleTo(con2));
}

TEST_F(Consulta, ModifyingChecksTheAuthorThenTheEditTime)
{
    reply("THospital.getNovedadDataConsulta", datosForm({{"motivoconsulta", "CONTROL"}}));
    const QDateTime fechaMod = dateTime(2024, 3, 1, 10, 0);
    struct Case {
        const char* rights;
        int responsable;
        int tiempoEvl;
        QVariant mod;   // FechaMod
        QDateTime server;
        const char* refused;   // "" = opens
    } cases[] = {
        {"RUN=S,MED=S", 40, 0, fechaMod, dateTime(2024, 3, 1, 10, 5),
         "No se puede Modificar Consultas Registrada por otro Profesional"},
        {"RUN=S,MED=S,ACT=S", 40, 0, fechaMod, dateTime(2024, 3, 5, 10, 5), ""},
        {"RUN=S,MED=S", 15, 30, fechaMod, dateTime(2024, 3, 1, 10, 29), ""},
        {"RUN=S,MED=S", 15, 30, fechaMod, dateTime(2024, 3, 1, 10, 31),
         "No se permite modificar Consulta Médica después de 30 min(s) de registrada"},
        // No time of modification: the time of care counts (8:00).
        {"RUN=S,MED=S", 15, 30, QVariant(), dateTime(2024, 3, 1, 8, 31),
         "No se permite modificar Consulta Médica después de 30 min(s) de registrada"},
        {"RUN=S,MED=S", 15, 30, QVariant(), dateTime(2024, 3, 1, 8, 29), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rights) + " " + s(c.server.toString()));
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);   // past the rights cache
        replyParams(ingreso(), {registro(77, c.responsable, dateTime(2024, 3, 1, 8, 0), {{"FechaMod", c.mod}})},
                    c.tiempoEvl, c.server);
        const int loads = int(calls("THospital.getNovedadDataConsulta").size());
        const int before = int(shell->requests().size());
        try {
            TfrmBase* con2 = open(kCon2, {"IngresoId=1520", "NovedadId=77", "Operacion=1"});
            EXPECT_STREQ(c.refused, "");
            EXPECT_TRUE(at<QWidget>(con2, "pnAceptar")->isVisibleTo(con2));
            close(con2);
        } catch (const AppError& e) {
            EXPECT_EQ(s(e.message()), c.refused);
            EXPECT_TRUE(shell->requests().value(before).form.isNull());
            EXPECT_EQ(int(calls("THospital.getNovedadDataConsulta").size()), loads);   // refused before any load
        }
        fd::processEvents();
    }
}

TEST_F(Consulta, TheAgeAndSexOfTheHeaderAreCountedToTheEntry)
{
    struct Case {
        QDateTime nacimiento, entrada;
        const char* sexo;
        const char* header;
        const char* edad;
    } cases[] = {
        {dateTime(2020, 3, 15), dateTime(2024, 3, 14), "M", "Masculino DE 3a 12m", "3 Años 11 Meses 28 Dias"},
        {dateTime(2023, 1, 31), dateTime(2023, 2, 28), "F", "Femenino DE 0a 1m", "0 Años 1 Meses 0 Dias"},
        {dateTime(1990, 5, 10), dateTime(2024, 3, 1), "X", " DE 33a 10m", "33 Años 9 Meses 20 Dias"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edad);
        replyParams(ingreso({{"FechaNac", c.nacimiento}, {"FechaEnt", c.entrada}, {"SexoMF", c.sexo}}), {});
        TfrmBase* con2 = openNew();
        EXPECT_EQ(at<Label>(con2, "lbPaciente")->text(),
                  QStringLiteral("ANA PEREZ (CC-52123456)  ") + QString::fromLatin1(c.header));
        EXPECT_EQ(text(dataset(con2, "tbIngreso"), "Edad"), QString::fromUtf8(c.edad));
        close(con2);
    }
}

TEST_F(Consulta, TheViewPrintsTheRecordTheOrdersAndTheSoatAttention)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    reply("THospital.getNovedadDataConsulta", datosForm({{"motivoconsulta", "CONTROL"}, {"causaextconsulta", "02"}}));
    replyParams(ingreso(), {registro(77, 15, dateTime(2024, 3, 1, 8, 0))});
    reply("THospital.getNovedadConsultaImpr",
          Reply()
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}})
              .table("Detalle", {"ProductoId:I", "NombreProd"}, {{7, "CONSULTA MEDICA GENERAL"}}));
    reply("THospital.getNotaclinicaIngreso", Reply().table("result", {"NotaId:I", "Nota:M"}, {{1, "PACIENTE ESTABLE"}}));
    reply("THospital.getPlanManejoDetImpr",
          Reply()
              .table("result", {"NovedadId:I", "GrupoSerId:I", "NombreProd", "Descripcion", "NombreEsp"},
                     {{78, 2, "P2", "", ""}, {77, 3, "PROD", "DESC", "X"}, {77, 1, "P1", "", "PEDIATRIA"}})
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    TfrmBase* con2 = open(kCon2, {"IngresoId=1520", "NovedadId=77", "Operacion=6"});
    int before = int(server.requests().size());
    ASSERT_TRUE(fd::trigger(con2, QStringLiteral("acPreliminar")));
    EXPECT_EQ(sent(before), (QStringList{"THospital.getNovedadConsultaImpr", "THospital.getNotaclinicaIngreso"}));
    EXPECT_EQ(lastParams("THospital.getNovedadConsultaImpr"), (QStringList{"IngresoId=1520", "NovedadId=77"}));
    EXPECT_EQ(lastParams("THospital.getNotaclinicaIngreso"), (QStringList{"IngresoId=1520", "TipoNovId=19"}));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PatientAdmissionCon2"));
    EXPECT_EQ(ui.entries.back().dataSets,
              (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Sistema", "Fisico", "Detalle", "Notas"}));
    EXPECT_EQ(text(dataset(con2, "tbNotas"), "Nota"), QStringLiteral("PACIENTE ESTABLE"));
    EXPECT_EQ(text(dataset(con2, "tbAtencion"), "MotivoConsulta"), QStringLiteral("CONTROL"));

    ASSERT_TRUE(fd::trigger(con2, QStringLiteral("acPrelOrden")));
    EXPECT_EQ(lastParams("THospital.getPlanManejoDetImpr"), (QStringList{"IngresoId=1520", "NovedadId=77"}));
    ASSERT_EQ(ui.entries.size(), 2u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONORDN"));
    TClientDataSet* detalle = dataset(con2, "tbDetalle");
    QStringList rows;
    for (detalle->First(); !detalle->Eof(); detalle->Next())
        rows << text(detalle, "NombreCalc");
    EXPECT_EQ(rows, (QStringList{"P1\rESPECIALIDAD: PEDIATRIA", "PROD\rDESC\rESPECIALIDAD: X", "P2"}));

    before = int(server.requests().size());
    ASSERT_TRUE(fd::trigger(con2, QStringLiteral("acPrelSoat")));
    EXPECT_EQ(sent(before), QStringList{"THospital.getNovedadConsultaImpr"});
    ASSERT_EQ(ui.entries.size(), 3u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONSOAT"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Detalle"}));
    report::ReportUi::setInstance(nullptr);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));

    // "Gráficas": the growth charts of the patient's history.
    ASSERT_TRUE(fd::trigger(con2, QStringLiteral("acGraficas")));
    const auto& charts = shell->requests().last();
    EXPECT_EQ(charts.library, QStringLiteral("PREVENTIONFORMS.BPL"));
    EXPECT_EQ(charts.className, QStringLiteral("TfrmPreventionFormsMen5Grfs"));
    EXPECT_EQ(charts.params, QStringList{"HistoriaId=12"});

    // Without "DSG" neither design opens; the prints still do.
    EXPECT_TRUE(enabled(con2, "acDiseno"));
    EXPECT_TRUE(enabled(con2, "acDisenoSoat"));
    permisos(QStringLiteral("RUN=S,MED=S"));
    clock.advanceSecs(120);
    TfrmBase* other = open(kCon2, {"IngresoId=1520", "NovedadId=77", "Operacion=6"});
    EXPECT_FALSE(enabled(other, "acDiseno"));
    EXPECT_FALSE(enabled(other, "acDisenoSoat"));
    EXPECT_TRUE(enabled(other, "acImprimir"));
    EXPECT_TRUE(enabled(other, "acImpSoat"));
}

TEST_F(Consulta, TheEditCopyReopensThisClassAndTheViewReloads)
{
    replyParams(ingreso(), {registro(77, 15, dateTime(2024, 3, 1, 8, 0))});
    reply("THospital.getNovedadDataConsulta",
          datosForm({{"motivoconsulta", "CONTROL"}, {"estadoconciencia", "ALERTA"}, {"finalidadconsulta", "10"},
                     {"causaextconsulta", "13"}, {"diagnosticoppal", "J00"}, {"tipodiagnostico", "1"}, {"peso", "60"},
                     {"talla", "160"}, {"temperatura", "37"}, {"frecuenciacard", "80"}, {"frecuenciaresp", "18"},
                     {"presionarts", "120"}, {"presionartd", "80"}, {"programasan", "1"}}));
    TfrmBase* view = open(kCon2, {"IngresoId=1520", "NovedadId=77", "Operacion=6"});
    EXPECT_EQ(at<QToolButton>(view, "btEditar")->text(), QStringLiteral("Modificar Atención"));
    const int loads = int(calls("THospital.getNovedadDataConsulta").size());
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acEditar")));
    fd::processEvents();
    const auto& copy = shell->requests().last();
    EXPECT_EQ(copy.library, QStringLiteral("CLINICALHISTORYFORMS.BPL"));
    EXPECT_EQ(copy.className, kCon2);
    EXPECT_EQ(copy.params, (QStringList{"IngresoId=1520", "NovedadId=77", "Operacion=1"}));
    QPointer<TfrmBase> edit = copy.form;
    ASSERT_FALSE(edit.isNull());
    EXPECT_EQ(accept(edit), QString());
    EXPECT_EQ(lastParams("THospital.guardarNovedadConsulta").value(4), QStringLiteral("Operacion=1"));
    fd::processEvents();
    EXPECT_EQ(int(calls("THospital.getNovedadDataConsulta").size()), loads + 2);   // the copy's own load, then the view's
}

} // namespace
} // namespace chf
