// The allied-health consultations (psychology, neuropsychology, speech therapy, audiology,
// occupational therapy), one table over the five: the opening calls and a new record's
// defaults, the order of the required checks, the psychology violence group and server
// field rules, the save, the view's edit button past the edit time, co-responsibility,
// the neuropsychology header and list positions, and the prints.
#include "health/clinicalrecordforms/tests/ClinicalRecordFormsFixture.h"

#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QToolButton>

namespace crf {
namespace {

struct Member {
    const char* className;
    const char* caption;
    int formId;
    const char* report;
    bool sendsFormId;        // and reads "CamposForm"
    bool byPosition;         // finality and cause by list position
    bool summary;            // summary page and co-responsibility
    bool orders;             // orders print
    bool hidesEditWhenLocked;
    const char* order;       // the required checks: M F C D T
    const char* lockNoun;
};

const Member kMembers[] = {
    {"TfrmClinicalRecordFormsPsic", "Consulta Psicología", 91, "PATIENTADMISSIONPSIC", true, false, true, true, true, "MFCDT",
     "La Consulta de Psicologia"},
    {"TfrmClinicalRecordFormsNPsc", "Consulta NeuroPsicologica", 168, "PATIENTADMISSIONNPSIC", true, true, false, false, true,
     "FCMDT", "La Consulta de NeuroPsicologia"},
    {"TfrmClinicalRecordFormsLeng", "Terapia de Lenguaje", 95, "PATIENTADMISSIONLENG", false, false, true, true, false, "MFCDT",
     "La Terapia de Lenguaje"},
    {"TfrmClinicalRecordFormsFAud", "Consulta FonoAudiología", 97, "PATIENTADMISSIONFAUD", false, false, true, true, false,
     "MFCDT", "La Consulta de FonoAudiologia"},
    {"TfrmClinicalRecordFormsOcup", "Terapia Ocupacional", 96, "PATIENTADMISSIONOCUP", false, false, true, true, true, "MFCDT",
     "La Terapia Ocupacional"},
};

QList<QVariantList> numbered(const char* prefix, int count)
{
    QList<QVariantList> rows;
    for (int i = 0; i < count; ++i)
        rows.append({QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')), QStringLiteral("%1 %2").arg(prefix).arg(i)});
    return rows;
}

class Allied : public ClinicalRecordFormsFixture {
protected:
    void SetUp() override
    {
        ClinicalRecordFormsFixture::SetUp();
        replyParams(ingreso(), {});
        reply("THospital.getIngresoData", datosForm({{"antalergicos", "PENICILINA"}}));
        reply("THospital.getHistoriaData", datosForm({}));
        reply("THospital.getDiagnostico",
              Reply().table("result", {"Codigo:S10", "NombreDiag", "TipoNotId:I"}, {{"F412", "TRASTORNO MIXTO", 0}}));
        reply("THospital.guardarNovedadConsulta", novedadGuardada(77));
    }
    // The opening reply with cause and finality lists of the given sizes (codes "01"..)
    // and the server's field rules.
    void replyParams(const QVariantMap& ing, const QList<QVariantMap>& novedad, int tiempoEvl = 0,
                     const QDateTime& fechaSys = dateTime(2024, 3, 1, 9, 0), int causas = 13, int finalidades = 10,
                     const QList<QVariantList>& campos = {})
    {
        Reply r;
        r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
        r.member("Novedad", rowsJson(kNovedadColumns, novedad));
        r = empresa(r, tiempoEvl);
        r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, numbered("CAUSA", causas));
        r.table("Finalidad", {"Codigo:S2", "ValorCar"}, numbered("FINALIDAD", finalidades));
        r.table("CamposForm", {"NombreVar:S40", "Obligatorio:S1", "msjError:S120"}, campos);
        r.table("FechaSys", {"FechaSys:D"}, {{fechaSys}});
        reply("THospital.getParamsFormConsulta", r);
    }
    TfrmBase* openNew(const Member& m) { return open(QString::fromLatin1(m.className), {"IngresoId=1520", "Operacion=0"}); }
    TfrmBase* openView(const Member& m)
    {
        return open(QString::fromLatin1(m.className), {"IngresoId=1520", "NovedadId=77", "Operacion=6"});
    }
    // A new record with every required value given.
    TfrmBase* openComplete(const Member& m)
    {
        TfrmBase* form = openNew(m);
        EXPECT_EQ(typeInto(form, "MotivoConsulta", QStringLiteral("ANSIEDAD")), QString());
        EXPECT_EQ(choose(form, "FinalidadConsulta", QStringLiteral("10")), QString());
        EXPECT_EQ(choose(form, "CausaExtConsulta", QStringLiteral("13")), QString());
        EXPECT_EQ(typeInto(form, "DiagnosticoPpal", QStringLiteral("F412")), QString());
        EXPECT_EQ(choose(form, "TipoDiagnostico", QStringLiteral("1")), QString());
        return form;
    }
    void close(TfrmBase* form)
    {
        form->Close(mrCancel);
        fd::processEvents();
    }
    void freshRights(const char* rights = "RUN=S,MED=S,MES=S,DSG=S")
    {
        permisos(QString::fromLatin1(rights));
        clock.advanceSecs(120);
    }
};

TEST_F(Allied, ANewRecordOpensWithItsCallsAndDefaults)
{
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.className);
        for (const char* sexo : {"M", "F"}) {
            SCOPED_TRACE(sexo);
            freshRights();
            replyParams(ingreso({{"SexoMF", sexo}}), {});
            const int before = int(server.requests().size());
            TfrmBase* form = openNew(m);
            EXPECT_EQ(sent(before), (QStringList{"TConsole.getPermisosPrg", "THospital.getParamsFormConsulta",
                                                 "THospital.getIngresoData", "THospital.getHistoriaData"}));
            QStringList params{"IngresoId=1520", "NovedadId=0"};
            if (m.sendsFormId)
                params << QStringLiteral("FormId=%1").arg(m.formId);
            EXPECT_EQ(lastParams("THospital.getParamsFormConsulta"), params);
            EXPECT_EQ(lastParams("THospital.getHistoriaData"),
                      (QStringList{"IngresoId=1520", "Formulario=" + QString::fromLatin1(m.className)}));
            EXPECT_EQ(form->Caption(), QString::fromUtf8(m.caption));
            EXPECT_EQ(dataset(form, "tbCampos")->Active(), m.sendsFormId);
            if (m.byPosition)
                continue;   // below
            EXPECT_EQ(at<ImageComboBox>(form, "FinalidadConsulta")->editValue().toString(), QStringLiteral("10"));
            EXPECT_EQ(at<ImageComboBox>(form, "CausaExtConsulta")->editValue().toString(), QStringLiteral("13"));
            EXPECT_EQ(at<Memo>(form, "AntAlergicos")->Text(), QStringLiteral("PENICILINA"));
            const bool woman = QLatin1String(sexo) == QLatin1String("F");
            for (const char* name : {"CancerCervix", "CancerSeno"}) {
                EXPECT_EQ(at<TCheckGroup>(form, name)->Value(), woman ? QString() : QStringLiteral("NA")) << name;
                EXPECT_EQ(at<TCheckGroup>(form, name)->isEnabled(), woman) << name;
            }
            close(form);
        }
    }
}

TEST_F(Allied, TheNeuropsychologyPresetsFinalityAndCauseByListPosition)
{
    const Member& npsc = kMembers[1];
    struct Case {
        int causas, finalidades;
        int causa, finalidad;   // the positions selected; -1 none
    } cases[] = {{15, 10, 12, 9}, {29, 12, 17, 11}, {17, 5, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.causas) + " " + std::to_string(c.finalidades));
        replyParams(ingreso({{"SexoMF", "M"}}), {}, 0, dateTime(2024, 3, 1, 9, 0), c.causas, c.finalidades);
        TfrmBase* form = openNew(npsc);
        EXPECT_EQ(at<ImageComboBox>(form, "CausaExtConsulta")->ItemIndex(), c.causa);
        EXPECT_EQ(at<ImageComboBox>(form, "FinalidadConsulta")->ItemIndex(), c.finalidad);
        // No cancer history in this record, and its header without a suffix.
        EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("CancerCervix")), nullptr);
        EXPECT_EQ(at<QLabel>(form, "lbPaciente")->text().section(QStringLiteral(" DE "), 0, 0),
                  QStringLiteral("ANA PEREZ (CC-52123456)  Masculino"));
        close(form);
    }
    // A saved value replaces the position's.
    replyParams(ingreso(), {registro(77, 15, dateTime(2024, 3, 1, 8, 0))}, 0, dateTime(2024, 3, 1, 9, 0), 15, 10);
    reply("THospital.getNovedadDataConsulta", datosForm({{"causaextconsulta", "03"}, {"finalidadconsulta", "02"}}));
    TfrmBase* form = openView(npsc);
    EXPECT_EQ(at<ImageComboBox>(form, "CausaExtConsulta")->editValue().toString(), QStringLiteral("03"));
    EXPECT_EQ(at<ImageComboBox>(form, "FinalidadConsulta")->editValue().toString(), QStringLiteral("02"));
}

TEST_F(Allied, TheRequiredValuesAreCheckedInEachMembersOrder)
{
    const struct {
        char key;
        const char* control;
        QVariant value;
        const char* message;
    } required[] = {
        {'M', "MotivoConsulta", QStringLiteral("ANSIEDAD"), "No se ha especificado el motivo de la Consulta"},
        {'F', "FinalidadConsulta", QStringLiteral("10"), "No se ha especificado la finalidad de la consulta"},
        {'C', "CausaExtConsulta", QStringLiteral("13"), "No se ha especificado la causa externa de la consulta"},
        {'D', "DiagnosticoPpal", QStringLiteral("F412"), "No se ha especificado el diagnóstico principal"},
        {'T', "TipoDiagnostico", QStringLiteral("1"), "No se ha especificado el tipo de diagnóstico principal"},
    };
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.className);
        const qsizetype saves = calls("THospital.guardarNovedadConsulta").size();
        TfrmBase* form = openNew(m);
        DataEditor::of(at(form, "FinalidadConsulta"))->setEditValue(QVariant());
        DataEditor::of(at(form, "CausaExtConsulta"))->setEditValue(QVariant());
        for (const char* k = m.order; *k; ++k) {
            for (const auto& r : required) {
                if (r.key != *k)
                    continue;
                EXPECT_EQ(accept(form), QString::fromUtf8(r.message));
                EXPECT_EQ(form->focusWidget(), at(form, QString::fromLatin1(r.control)));
                DataEditor::of(at(form, QString::fromLatin1(r.control)))->setEditValue(r.value);
            }
        }
        EXPECT_EQ(calls("THospital.guardarNovedadConsulta").size(), saves);
        EXPECT_EQ(accept(form), QString());
        ASSERT_EQ(calls("THospital.guardarNovedadConsulta").size(), saves + 1);
        const StandInRequest r = calls("THospital.guardarNovedadConsulta").last();
        EXPECT_EQ(r.paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId",
                                               "FechaIni", "DatosForm"}));
        EXPECT_EQ(r.paramLines().value(5), QStringLiteral("FormId=%1").arg(m.formId));
        EXPECT_EQ(request(QString::fromLatin1(m.className))->results, (QStringList{"Operacion=0", "Novedad"}));
    }
}

TEST_F(Allied, ThePsychologyViolenceGroupAndServerFieldRules)
{
    const Member& psic = kMembers[0];
    TfrmBase* form = openComplete(psic);
    EXPECT_FALSE(at<QWidget>(form, "GrupoViolencia")->isVisibleTo(form));
    EXPECT_EQ(choose(form, "CausaExtConsulta", QStringLiteral("02")), QString());
    EXPECT_TRUE(at<QWidget>(form, "GrupoViolencia")->isVisibleTo(form));
    // Each hour of the event and of its notices stands beside its date, under its caption.
    for (const char* fecha : {"FechaOcurrencia", "FechaNotifPol", "FechaNotifFam", "FechaNotifInst"}) {
        const int fila = fd::formRow(at<QWidget>(form, fecha));
        EXPECT_GE(fila, 0) << fecha;
        EXPECT_EQ(fd::formRow(at<QWidget>(form, QLatin1String(fecha) + QStringLiteral("Hora"))), fila) << fecha;
    }
    EXPECT_EQ(accept(form), QStringLiteral("No se ha especificado la Fecha y Hora de la ocurrencia del Evento"));
    EXPECT_EQ(typeInto(form, "FechaOcurrencia", dateTime(2024, 2, 28)), QString());
    EXPECT_EQ(accept(form), QStringLiteral("No se ha especificado el sitio de la ocurrencia del Evento"));
    EXPECT_EQ(typeInto(form, "SitioOcurrencia", QStringLiteral("VIVIENDA")), QString());
    EXPECT_EQ(accept(form), QStringLiteral("No se ha especificado la causa de la atención"));
    // Back to a general illness: hidden and no longer required.
    EXPECT_EQ(choose(form, "CausaExtConsulta", QStringLiteral("13")), QString());
    EXPECT_FALSE(at<QWidget>(form, "GrupoViolencia")->isVisibleTo(form));
    EXPECT_EQ(accept(form), QString());
    EXPECT_EQ(calls("THospital.guardarNovedadConsulta").size(), 1);

    // The server's required fields: a row naming an empty memo stops the save with its
    // message; a row naming no control of the record, or not required, is skipped.
    const QList<QVariantList> campos = {{"NoEsControl", "S", "NO APLICA"},
                                        {"Religion", "N", "FALTA LA RELIGION"},
                                        {"ExamenMental", "S", "Debe registrar el examen mental"}};
    for (const Member* member : {&kMembers[0], &kMembers[1], &kMembers[2]}) {
        const Member& m = *member;
        SCOPED_TRACE(m.className);
        replyParams(ingreso(), {}, 0, dateTime(2024, 3, 1, 9, 0), 13, 10, campos);
        form = openComplete(m);
        if (&m == &kMembers[0]) {
            EXPECT_EQ(accept(form), QStringLiteral("Debe registrar el examen mental"));
            EXPECT_EQ(form->focusWidget(), at(form, "ExamenMental"));
            EXPECT_EQ(typeInto(form, "ExamenMental", QStringLiteral("ALERTA, ORIENTADA")), QString());
        }
        EXPECT_EQ(accept(form), QString());
    }
}

TEST_F(Allied, TheViewEditButtonPastTheEditTimeAndCoResponsibility)
{
    reply("THospital.getNovedadDataConsulta", datosForm({{"motivoconsulta", "CONTROL"}}));
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.className);
        freshRights();
        // The company allows 30 minutes; the record is 2 hours old.
        replyParams(ingreso(), {registro(77, 15, dateTime(2024, 3, 1, 8, 0))}, 30, dateTime(2024, 3, 1, 10, 0));
        TfrmBase* view = openView(m);
        EXPECT_FALSE(at<QWidget>(view, "pnAceptar")->isVisibleTo(view));
        EXPECT_EQ(at<QToolButton>(view, "btEditar")->isVisibleTo(view), !m.hidesEditWhenLocked);
        EXPECT_EQ(at<TabSheet>(view, "tsAtencion")->TabVisible(), m.summary);
        if (!m.hidesEditWhenLocked) {
            // The button shows; the edit copy refuses with the lock's message.
            messages.clear();
            fd::trigger(view, QStringLiteral("acEditar"));
            fd::processEvents();
            EXPECT_EQ(messages.lastText(), QStringLiteral("No se permite modificar %1 después de 30 min(s) de registrada")
                                               .arg(QString::fromUtf8(m.lockNoun)));
        }
        close(view);

        // Another professional's record within the time: co-responsibility where offered.
        replyParams(ingreso(), {registro(77, 40, dateTime(2024, 3, 1, 8, 0))}, 0, dateTime(2024, 3, 1, 9, 0));
        view = openView(m);
        EXPECT_EQ(enabled(view, "acResponsable"), m.summary);
        if (m.summary) {
            reply("THospital.AsignarResponsableAtencion",
                  Reply().member("result", rowsJson(kNovedadColumns, {registro(77, 15, dateTime(2024, 3, 1, 8, 0),
                                                                               {{"NombreRsp", "PS LUISA ROJAS"}})})));
            messages.answerDialog(mrYes);
            ASSERT_TRUE(fd::trigger(view, QStringLiteral("acResponsable")));
            EXPECT_EQ(messages.lastText(),
                      QStringLiteral("Confirma Aceptar la Responsabilidad sobre los Información registrada en esta Atención? "));
            EXPECT_EQ(lastParams("THospital.AsignarResponsableAtencion"), (QStringList{"IngresoId=1520", "NovedadId=77"}));
            EXPECT_EQ(at<Label>(view, "dbNombreRsp")->text(), QStringLiteral("PS LUISA ROJAS"));
        }
        close(view);
    }

    // A closed admission opens in view mode even when asked to modify.
    replyParams(ingreso({{"Estado", "CE"}}), {registro(77, 15, dateTime(2024, 3, 1, 8, 0))});
    TfrmBase* form = open(QString::fromLatin1(kMembers[3].className), {"IngresoId=1520", "NovedadId=77", "Operacion=1"});
    EXPECT_FALSE(at<QWidget>(form, "pnAceptar")->isVisibleTo(form));
    EXPECT_TRUE(at<Memo>(form, "MotivoConsulta")->isReadOnly());
}

TEST_F(Allied, TheRecordAndItsOrdersPrint)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    reply("THospital.getNovedadDataConsulta", datosForm({{"motivoconsulta", "CONTROL"}}));
    replyParams(ingreso(), {registro(77, 15, dateTime(2024, 3, 1, 8, 0))});
    reply("THospital.getNovedadConsultaImpr",
          Reply()
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}})
              .table("Detalle", {"ProductoId:I", "NombreProd"}, {{7, "PSICOTERAPIA INDIVIDUAL"}}));
    reply("THospital.getPlanManejoDetImpr",
          Reply()
              .table("result", {"NovedadId:I", "GrupoSerId:I", "NombreProd", "Descripcion", "NombreEsp"},
                     {{77, 1, "P1", "", "PSICOLOGIA"}})
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.className);
        ui.entries.clear();
        TfrmBase* view = openView(m);
        ASSERT_TRUE(fd::trigger(view, QStringLiteral("acPreliminar")));
        ASSERT_EQ(ui.entries.size(), 1u);
        EXPECT_EQ(ui.entries.back().design, QString::fromLatin1(m.report));
        EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Ordenes"}));
        EXPECT_EQ(view->findChild<QToolButton*>(QStringLiteral("btImpOrden")) != nullptr
                      && view->findChild<QToolButton*>(QStringLiteral("btImpOrden"))->isVisibleTo(view),
                  m.orders);
        if (m.orders) {
            ASSERT_TRUE(fd::trigger(view, QStringLiteral("acPrelOrden")));
            ASSERT_EQ(ui.entries.size(), 2u);
            EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONORDN"));
            EXPECT_EQ(text(dataset(view, "tbDetalle"), "NombreCalc"), QStringLiteral("P1\rESPECIALIDAD: PSICOLOGIA"));
        }
        close(view);
    }
    report::ReportUi::setInstance(nullptr);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

} // namespace
} // namespace crf
