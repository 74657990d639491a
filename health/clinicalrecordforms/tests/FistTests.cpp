// The physiotherapy consultation: a new record's calls and defaults, the save's checks
// and its parameters, the body-mass index and the obstetric counts, the author and
// edit-time rules of a modification, the view's edit copy and co-responsibility, and
// the attention's and the orders' prints.
#include "health/clinicalrecordforms/tests/ClinicalRecordFormsFixture.h"

#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QToolButton>

namespace crf {
namespace {

class Fisioterapia : public ClinicalRecordFormsFixture {
protected:
    void SetUp() override
    {
        ClinicalRecordFormsFixture::SetUp();
        replyParams(ingreso(), {});
        reply("THospital.getIngresoData", datosForm({{"antalergicos", "PENICILINA"}}));
        reply("THospital.getHistoriaData", datosForm({{"antquirurgicos", "APENDICECTOMIA 2010"}}));
        reply("THospital.getDiagnostico",
              Reply().table("result", {"Codigo:S10", "NombreDiag", "TipoNotId:I"}, {{"M545", "LUMBAGO NO ESPECIFICADO", 1}}));
        reply("THospital.guardarNovedadConsulta", novedadGuardada(77));
    }
    void replyParams(const QVariantMap& ing, const QList<QVariantMap>& novedad, int tiempoEvl = 0,
                     const QDateTime& fechaSys = dateTime(2024, 3, 1, 9, 0))
    {
        reply("THospital.getParamsFormConsulta", consultaParams(ing, novedad, fechaSys, tiempoEvl));
    }
    TfrmBase* openNew() { return open(kFist, {"IngresoId=1520", "Operacion=0"}); }
    // A new record with every required value given.
    TfrmBase* openComplete()
    {
        TfrmBase* fist = openNew();
        EXPECT_EQ(typeInto(fist, "MotivoConsulta", QStringLiteral("DOLOR LUMBAR DE 3 SEMANAS")), QString());
        EXPECT_EQ(typeInto(fist, "DiagnosticoPpal", QStringLiteral("M545")), QString());
        EXPECT_EQ(choose(fist, "TipoDiagnostico", QStringLiteral("1")), QString());
        EXPECT_EQ(typeInto(fist, "Peso", 70), QString());
        EXPECT_EQ(typeInto(fist, "Talla", 175), QString());
        return fist;
    }
    static QString number(QObject* form, const char* name)
    {
        return at<CalcEdit>(form, QString::fromLatin1(name))->editValue().toString();
    }
};

TEST_F(Fisioterapia, ANewRecordOpensWithItsCallsAndDefaults)
{
    struct Case {
        const char* sexo;
        const char* cancer;   // the cancer choices' value
        bool enabled;
    } cases[] = {{"M", "NA", false}, {"", "NA", false}, {"F", "", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sexo);
        clock.advanceSecs(120);   // the rights asked again
        const int before = int(server.requests().size());
        replyParams(ingreso({{"SexoMF", c.sexo}}), {});
        TfrmBase* fist = openNew();
        EXPECT_EQ(sent(before), (QStringList{"TConsole.getPermisosPrg", "THospital.getParamsFormConsulta",
                                             "THospital.getIngresoData", "THospital.getHistoriaData"}));
        EXPECT_EQ(server.requests().value(before).paramLines(), QStringList{"CodigoProg=PATIENTADMISSION.BPL"});
        EXPECT_EQ(lastParams("THospital.getParamsFormConsulta"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
        EXPECT_EQ(lastParams("THospital.getIngresoData"), QStringList{"IngresoId=1520"});
        EXPECT_EQ(lastParams("THospital.getHistoriaData"),
                  (QStringList{"IngresoId=1520", "Formulario=TfrmClinicalRecordFormsFist"}));
        EXPECT_EQ(at<ImageComboBox>(fist, "FinalidadConsulta")->editValue().toString(), QStringLiteral("10"));
        EXPECT_EQ(at<ImageComboBox>(fist, "CausaExtConsulta")->editValue().toString(), QStringLiteral("13"));
        // The admission's data and the previous record of the class, both taken.
        EXPECT_EQ(at<Memo>(fist, "AntAlergicos")->Text(), QStringLiteral("PENICILINA"));
        EXPECT_EQ(at<Memo>(fist, "AntQuirurgicos")->Text(), QStringLiteral("APENDICECTOMIA 2010"));
        for (const char* name : {"CancerCervix", "CancerSeno"}) {
            EXPECT_EQ(at<TCheckGroup>(fist, name)->Value(), QString::fromLatin1(c.cancer)) << name;
            EXPECT_EQ(at<TCheckGroup>(fist, name)->isEnabled(), c.enabled) << name;
        }
        EXPECT_TRUE(at<QWidget>(fist, "pnAceptar")->isVisibleTo(fist));
        EXPECT_FALSE(at<QWidget>(fist, "pnMenu")->isVisibleTo(fist));
        EXPECT_FALSE(at<TabSheet>(fist, "tsAtencion")->TabVisible());
        EXPECT_EQ(fist->Caption(), QStringLiteral("Consulta FisioTerapia"));
        fist->Close(mrCancel);
        fd::processEvents();
    }

    // A closed admission opens in view mode whatever the lines say.
    replyParams(ingreso({{"Estado", "CE"}}), {registro(77, 15, dateTime(2024, 2, 20, 8, 0))});
    reply("THospital.getNovedadDataConsulta", datosForm({{"motivoconsulta", "CONTROL"}}));
    TfrmBase* fist = open(kFist, {"IngresoId=1520", "NovedadId=77", "Operacion=0"});
    EXPECT_FALSE(at<QWidget>(fist, "pnAceptar")->isVisibleTo(fist));
    EXPECT_TRUE(at<QWidget>(fist, "pnMenu")->isVisibleTo(fist));
    EXPECT_TRUE(at<TabSheet>(fist, "tsAtencion")->TabVisible());
    EXPECT_EQ(at<Memo>(fist, "MotivoConsulta")->Text(), QStringLiteral("CONTROL"));
    EXPECT_TRUE(at<Memo>(fist, "MotivoConsulta")->isReadOnly());
    EXPECT_EQ(at<Label>(fist, "dbFechaAtn")->text(), QStringLiteral("20/02/2024 08:00"));
    // The summary's date, author, responsible professional and co-responsibility in " Atención Médica ".
    auto* grupo = at<QGroupBox>(fist, "gbAtencionMedica");
    EXPECT_EQ(grupo->title(), QStringLiteral(" Atención Médica "));
    for (const char* name : {"lbFechaAtn", "dbFechaAtn", "lbNombreUsr", "dbNombreUsr", "lbNombreRsp", "dbNombreRsp",
                             "btResponsable"})
        EXPECT_EQ(at(fist, name)->parentWidget(), grupo) << name;
    EXPECT_EQ(at<QLabel>(fist, "lbNombreUsr")->text(), QStringLiteral("Registrado Por :"));
    // The family history's caption line above its check boxes.
    EXPECT_EQ(at<Label>(fist, "lbAntecedentesFam")->text(), QStringLiteral("Antecedentes Familiares :"));
    EXPECT_EQ(at(fist, "lbAntecedentesFam")->parentWidget(), at(fist, "gbFamiliares"));
    EXPECT_TRUE(calls("THospital.getIngresoData").size() == 3);
}

TEST_F(Fisioterapia, EachMissingValueStopsTheSaveOnItsControl)
{
    struct Case {
        const char* control;
        QVariant empty;   // invalid: the choice cleared
        const char* message;
    } cases[] = {
        {"MotivoConsulta", QString(), "No se ha especificado el motivo de la Consulta"},
        {"FinalidadConsulta", QVariant(), "No se ha especificado la finalidad de la consulta"},
        {"CausaExtConsulta", QVariant(), "No se ha especificado la causa externa de la consulta"},
        {"DiagnosticoPpal", QString(), "No se ha especificado el diagnóstico principal"},
        {"TipoDiagnostico", QVariant(), "No se ha especificado el tipo de diagnóstico principal"},
        {"Peso", 0, "No se ha especificado un valor para el PESO (en kgs)"},
        {"Talla", 0, "No se ha especificado un valor para la TALLA (en cms)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        TfrmBase* fist = openComplete();
        DataEditor::of(at(fist, QString::fromLatin1(c.control)))->setEditValue(c.empty);
        EXPECT_EQ(accept(fist), QString::fromUtf8(c.message));
        EXPECT_TRUE(calls("THospital.guardarNovedadConsulta").isEmpty());
        EXPECT_EQ(fist->focusWidget(), at(fist, QString::fromLatin1(c.control)));
        fist->Close(mrCancel);
        fd::processEvents();
    }

    // Vital signs not taken (a teleconsultation): no weight, still saved.
    TfrmBase* fist = openComplete();
    EXPECT_EQ(typeInto(fist, "Peso", 0), QString());
    at<CheckBox>(fist, "SinSignos")->setChecked(true);
    EXPECT_EQ(accept(fist), QString());
    EXPECT_EQ(calls("THospital.guardarNovedadConsulta").size(), 1);
}

TEST_F(Fisioterapia, TheBodyMassIndexAndTheObstetricCountsFollowWhatIsTyped)
{
    TfrmBase* fist = openNew();
    EXPECT_EQ(typeInto(fist, "Peso", 70), QString());
    EXPECT_EQ(number(fist, "IMC"), "0");
    EXPECT_EQ(typeInto(fist, "Talla", 175), QString());
    EXPECT_EQ(number(fist, "IMC"), "22.86");
    EXPECT_EQ(typeInto(fist, "Talla", 0), QString());
    EXPECT_EQ(number(fist, "IMC"), "0");

    for (const auto& [name, value] : {std::pair{"PartosNormal", 2}, {"Cesarias", 1}, {"Abortos", 1}, {"Mortinatos", 1},
                                      {"PartosMuertos", 1}, {"Macrosomicos", 3}})
        EXPECT_EQ(typeInto(fist, name, value), QString()) << name;
    EXPECT_EQ(number(fist, "Gestaciones"), "5");
    EXPECT_EQ(number(fist, "PartosVivos"), "1");
    // An emptied box: both counts 0.
    EXPECT_EQ(typeInto(fist, "Abortos", QVariant()), QString());
    EXPECT_EQ(number(fist, "Gestaciones"), "0");
    EXPECT_EQ(number(fist, "PartosVivos"), "0");
}

TEST_F(Fisioterapia, TheSaveSendsTheRecordAndHandsBackTheSavedRow)
{
    TfrmBase* fist = openComplete();
    at<Memo>(fist, "cxMemo3")->setText(QStringLiteral("ANTALGICA"));
    EXPECT_EQ(accept(fist), QString());
    // The diagnosis' name, without the notification reminder this form does not give.
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    const QList<StandInRequest> saved = calls("THospital.guardarNovedadConsulta");
    ASSERT_EQ(saved.size(), 1);
    const StandInRequest& r = saved.last();
    EXPECT_EQ(r.paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId",
                                           "FechaIni", "DatosForm"}));
    EXPECT_EQ(r.paramLines().mid(0, 7),
              (QStringList{"IngresoId=1520", "NovedadId=0", "NovedadIn=0", "ItemId=0", "Operacion=0", "FormId=92",
                           "FechaIni=" + QString::number(naive::toUnixSeconds(dateTime(2024, 3, 1, 9, 0)))}));
    QVariantMap datos;
    for (const QVariantMap& row : formdriver::tableRows(r.param(QStringLiteral("DatosForm"))))
        datos.insert(row.value("NombreVar").toString(), row.value("ValorStr"));
    EXPECT_EQ(datos.value("nomdiagnosticoppal").toString(), QStringLiteral("LUMBAGO NO ESPECIFICADO"));
    EXPECT_EQ(datos.value("cxmemo3").toString(), QStringLiteral("ANTALGICA"));
    EXPECT_EQ(datos.value("imc").toString(), QStringLiteral("22.86"));
    EXPECT_EQ(datos.value("cancercervix").toString(), QString());
    const auto* opened = request(kFist);
    EXPECT_EQ(opened->results, (QStringList{"Operacion=0", "Novedad"}));
    EXPECT_EQ(opened->resultObjects, QStringList{"Novedad"});

    // A server error keeps the form open with what was typed.
    server.on(QStringLiteral("THospital.guardarNovedadConsulta"), StandInReply::exception(QStringLiteral("sin conexion")));
    fist = openComplete();
    EXPECT_EQ(accept(fist), QStringLiteral("Server Error: sin conexion"));
    EXPECT_TRUE(at<QWidget>(fist, "pnAceptar")->isVisible());
    EXPECT_EQ(at<Memo>(fist, "MotivoConsulta")->Text(), QStringLiteral("DOLOR LUMBAR DE 3 SEMANAS"));
}

// A record the server stored is never saved twice: an opener that then fails to take it
// (its list read again) has its error shown, and the form closes all the same.
TEST_F(Fisioterapia, ARecordSavedClosesEvenWhenItsOpenerFailsToTakeIt)
{
    QPointer<TfrmBase> fist = openComplete();
    int taken = 0;
    fist->doCloseForm = [&taken](QObject*, StringList&) {
        ++taken;
        throw ServerError(QStringLiteral("Sin conexión"));
    };
    EXPECT_EQ(accept(fist), QStringLiteral("Server Error: Sin conexión"));
    EXPECT_EQ(calls("THospital.guardarNovedadConsulta").size(), 1);
    EXPECT_EQ(taken, 1);
    EXPECT_TRUE(!fist || !fist->isVisible());
}

TEST_F(Fisioterapia, ModifyingChecksTheAuthorThenTheEditTime)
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
         "No se permite modificar La Consulta de FisioTerapia después de 30 min(s) de registrada"},
        // No time of modification: the time of care counts (8:00).
        {"RUN=S,MED=S", 15, 30, QVariant(), dateTime(2024, 3, 1, 8, 31),
         "No se permite modificar La Consulta de FisioTerapia después de 30 min(s) de registrada"},
        {"RUN=S,MED=S", 15, 30, QVariant(), dateTime(2024, 3, 1, 8, 29), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rights) + " " + s(c.server.toString()));
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);   // past the rights cache
        replyParams(ingreso(), {registro(77, c.responsable, dateTime(2024, 3, 1, 8, 0), {{"FechaMod", c.mod}})},
                    c.tiempoEvl, c.server);
        const int before = int(shell->requests().size());
        try {
            TfrmBase* fist = open(kFist, {"IngresoId=1520", "NovedadId=77", "Operacion=1"});
            EXPECT_STREQ(c.refused, "");
            EXPECT_TRUE(at<QWidget>(fist, "pnAceptar")->isVisibleTo(fist));
            fist->Close(mrCancel);
        } catch (const AppError& e) {
            EXPECT_EQ(s(e.message()), c.refused);
            EXPECT_TRUE(shell->requests().value(before).form.isNull());
        }
        fd::processEvents();
    }
}

TEST_F(Fisioterapia, TheViewsEditCopyAndCoResponsibility)
{
    reply("THospital.getNovedadDataConsulta", datosForm({{"motivoconsulta", "CONTROL"}}));
    struct Case {
        const char* rights;
        const char* ingreso;
        const char* novedad;
        int responsable;
        bool edit, responsable_enabled;
    } cases[] = {
        {"RUN=S,MED=S,MES=S", "AC", "AC", 40, true, true},  {"RUN=S,MED=S,MES=S", "SU", "AC", 40, false, true},
        {"RUN=S,MED=S,MES=S", "CE", "AC", 40, false, false}, {"RUN=S,MED=S,MES=S", "AC", "CE", 15, false, false},
        {"RUN=S,MES=S", "AC", "AC", 15, false, false},       {"RUN=S,MED=S", "AC", "AC", 40, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rights) + " " + c.ingreso + " " + c.novedad + " " + std::to_string(c.responsable));
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);
        replyParams(ingreso({{"Estado", c.ingreso}}),
                    {registro(77, c.responsable, dateTime(2024, 3, 1, 8, 0), {{"Estado", c.novedad}})});
        TfrmBase* fist = open(kFist, {"IngresoId=1520", "NovedadId=77", "Operacion=6"});
        EXPECT_EQ(enabled(fist, "acEditar"), c.edit);
        EXPECT_EQ(enabled(fist, "acResponsable"), c.responsable_enabled);
        fist->Close(mrCancel);
        fd::processEvents();
    }

    // "Modificar Atención" opens the same class to modify; the view reads the record again once the copy is saved.
    permisos(QStringLiteral("RUN=S,MED=S,MES=S"));
    clock.advanceSecs(120);
    replyParams(ingreso({{"Estado", "SU"}}), {registro(77, 40, dateTime(2024, 3, 1, 8, 0))});
    TfrmBase* view = open(kFist, {"IngresoId=1520", "NovedadId=77", "Operacion=6"});
    EXPECT_EQ(at<QToolButton>(view, "btEditar")->text(), QStringLiteral("Modificar Atención"));
    reply("THospital.AsignarResponsableAtencion",
          Reply().member("result", rowsJson(kNovedadColumns, {registro(77, 15, dateTime(2024, 3, 1, 8, 0),
                                                                       {{"NombreRsp", "FT MARIO DIAZ"}})})));
    messages.answerDialog(mrNo);
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acResponsable")));
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("Confirma Aceptar la Responsabilidad sobre los Información registrada en esta Atención? "));
    EXPECT_TRUE(calls("THospital.AsignarResponsableAtencion").isEmpty());
    messages.answerDialog(mrYes);
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acResponsable")));
    EXPECT_EQ(lastParams("THospital.AsignarResponsableAtencion"), (QStringList{"IngresoId=1520", "NovedadId=77"}));
    EXPECT_EQ(at<Label>(view, "dbNombreRsp")->text(), QStringLiteral("FT MARIO DIAZ"));
    EXPECT_FALSE(enabled(view, "acResponsable"));
    view->Close(mrCancel);
    fd::processEvents();

    replyParams(ingreso(), {registro(77, 15, dateTime(2024, 3, 1, 8, 0))});
    reply("THospital.getNovedadDataConsulta",
          datosForm({{"motivoconsulta", "CONTROL"}, {"finalidadconsulta", "10"}, {"causaextconsulta", "13"},
                     {"diagnosticoppal", "M545"}, {"tipodiagnostico", "1"}, {"peso", "60"}, {"talla", "160"}}));
    view = open(kFist, {"IngresoId=1520", "NovedadId=77", "Operacion=6"});
    const int loads = int(calls("THospital.getNovedadDataConsulta").size());
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acEditar")));
    fd::processEvents();
    const auto& copy = shell->requests().last();
    EXPECT_EQ(copy.library, QStringLiteral("PATIENTADMISSION.BPL"));
    EXPECT_EQ(copy.className, kFist);
    EXPECT_EQ(copy.params, (QStringList{"IngresoId=1520", "NovedadId=77", "Operacion=1"}));
    QPointer<TfrmBase> edit = copy.form;
    ASSERT_FALSE(edit.isNull());
    EXPECT_EQ(number(edit, "IMC"), "23.44");   // computed as the saved values load
    EXPECT_EQ(choose(edit, "TipoDiagnostico", QStringLiteral("2")), QString());
    EXPECT_EQ(accept(edit), QString());
    EXPECT_EQ(lastParams("THospital.guardarNovedadConsulta").value(4), QStringLiteral("Operacion=1"));
    fd::processEvents();
    EXPECT_EQ(int(calls("THospital.getNovedadDataConsulta").size()), loads + 2);   // the copy's own load, then the view's
}

TEST_F(Fisioterapia, TheAttentionAndTheOrdersPrint)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    reply("THospital.getNovedadDataConsulta", datosForm({{"motivoconsulta", "CONTROL"}}));
    replyParams(ingreso(), {registro(77, 15, dateTime(2024, 3, 1, 8, 0))});
    reply("THospital.getNovedadConsultaImpr",
          Reply()
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}})
              .table("Detalle", {"ProductoId:I", "NombreProd"}, {{7, "TERAPIA FISICA INTEGRAL"}}));
    reply("THospital.getPlanManejoDetImpr",
          Reply()
              .table("result", {"NovedadId:I", "GrupoSerId:I", "NombreProd", "Descripcion", "NombreEsp"},
                     {{78, 2, "P2", "", ""}, {77, 3, "P", "D", "E"}, {77, 1, "P1", "", "FISIATRIA"}})
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    TfrmBase* fist = open(kFist, {"IngresoId=1520", "NovedadId=77", "Operacion=6"});
    ASSERT_TRUE(fd::trigger(fist, QStringLiteral("acPreliminar")));
    EXPECT_EQ(lastParams("THospital.getNovedadConsultaImpr"), (QStringList{"IngresoId=1520", "NovedadId=77"}));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONFIST"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Ordenes"}));

    ASSERT_TRUE(fd::trigger(fist, QStringLiteral("acPrelOrden")));
    report::ReportUi::setInstance(nullptr);
    EXPECT_EQ(lastParams("THospital.getPlanManejoDetImpr"), (QStringList{"IngresoId=1520", "NovedadId=77"}));
    ASSERT_EQ(ui.entries.size(), 2u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONORDN"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Detalle"}));
    TClientDataSet* detalle = dataset(fist, "tbDetalle");
    QStringList rows;
    for (detalle->First(); !detalle->Eof(); detalle->Next())
        rows << text(detalle, "NombreCalc");
    EXPECT_EQ(rows, (QStringList{"P1\rESPECIALIDAD: FISIATRIA", "P\rD\rESPECIALIDAD: E", "P2"}));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));

    // Without "DSG" the design does nothing.
    EXPECT_TRUE(enabled(fist, "acDiseno"));
    permisos(QStringLiteral("RUN=S,MED=S"));
    clock.advanceSecs(120);
    TfrmBase* other = open(kFist, {"IngresoId=1520", "NovedadId=77", "Operacion=6"});
    EXPECT_FALSE(enabled(other, "acDiseno"));
    EXPECT_TRUE(enabled(other, "acImprimir"));
}

} // namespace
} // namespace crf
