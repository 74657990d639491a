// "Atenciones Anteriores": the patient's admissions in the combo box (the most recent
// other than the one attended chosen first), the simpler tree of the one chosen and
// what its nodes dock, and the refresh after a docked form saves.
#include "framework/formfoundation/FormHost.h"
#include "health/patientadmission/tests/ClinicalFixture.h"

#include "platform/widgets/Editors.h"

#include <QPointer>

namespace padm {
namespace {

QByteArray historiaAtencion(const QList<QVariantList>& ingresos)
{
    Reply r;
    r.table("result", {"IngresoId:I", "FechaEnt:D", "NombreTSer:S60", "NombreEsp:S60"}, ingresos);
    return r.table("Historia", {"HistoriaId:I", "NombreBen:S120"}, {{12, "ANA PEREZ"}});
}

class PreviousEncounters : public ClinicalFixture {
protected:
    void SetUp() override
    {
        ClinicalFixture::SetUp();
        installOnce("TfrmPatientAdmissionSign");
        picklists::stayOpen(QString::fromLatin1(kEventProbe));
        // Out of date order, as the server may send them.
        reply("THospital.getHistoriaAtencion",
              historiaAtencion({{1520, dateTime(2024, 3, 20, 8, 0), "URGENCIAS", "MEDICINA GENERAL"},
                                {1300, dateTime(2023, 11, 2, 10, 0), "CONSULTA EXTERNA", "PEDIATRIA"},
                                {1400, dateTime(2024, 3, 5, 9, 30), "URGENCIAS", "MEDICINA GENERAL"}}));
        reply("THospital.getIngresoDetalle", ingresoDetalle(hubIngreso({{"IngresoId", 1400}}), {{1, "URGENCIAS"}},
                                                            eventosDemo()));
    }
    TfrmBase* openHist(int ingreso = 1520)
    {
        return open(QStringLiteral("TfrmPatientAdmissionHist"),
                    {QStringLiteral("IngresoId=") + QString::number(ingreso), QStringLiteral("HistoriaId=12")});
    }
    static ImageComboBox* combo(QObject* form) { return at<ImageComboBox>(form, "cbAtencion"); }
    static QStringList descriptions(QObject* form)
    {
        QStringList out;
        for (int i = 0; i < combo(form)->Items().Count(); ++i)
            out << combo(form)->Items()[i].Description;
        return out;
    }
};

TEST_F(PreviousEncounters, ListsTheAdmissionsInDateOrderAndChoosesTheMostRecentOther)
{
    TfrmBase* form = openHist();
    ASSERT_NE(form, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(form->Caption(), QStringLiteral("Atenciones Anteriores"));
    EXPECT_EQ(lastParams("THospital.getHistoriaAtencion"), QStringList{"HistoriaId=12"});
    EXPECT_EQ(descriptions(form),
              (QStringList{"CONSULTA EXTERNA DEL  02/11/2023 (PEDIATRIA)", "URGENCIAS DEL  05/03/2024 (MEDICINA GENERAL)",
                           "URGENCIAS DEL  20/03/2024 (MEDICINA GENERAL)"}));
    EXPECT_EQ(combo(form)->ItemIndex(), 1);
    const QList<StandInRequest> loads = calls("THospital.getIngresoDetalle");
    ASSERT_EQ(loads.size(), 1);
    EXPECT_EQ(loads[0].paramLines(), QStringList{"IngresoId=1400"});
    EXPECT_EQ(at<Label>(form, "lbPaciente")->text(), QStringLiteral("ANA PEREZ (52123456)"));
    // The first event opens in view mode for the admission chosen.
    EXPECT_EQ(picklists::openings(QString::fromLatin1(kEventProbe)).last(),
              (QStringList{"IngresoId=1400", "NovedadId=101", "Operacion=6"}));

    // Another admission chosen: its own tree, and nothing of the one shown before.
    QPointer<TfrmBase> before = docked(form);
    ASSERT_NE(before, nullptr);
    reply("THospital.getIngresoDetalle", ingresoDetalle(hubIngreso({{"IngresoId", 1300}, {"TipoSerOt", "C"}}),
                                                        {{4, "CONSULTA EXTERNA"}}, {}));
    combo(form)->setItemIndex(0);
    fd::processEvents();
    EXPECT_EQ(lastParams("THospital.getIngresoDetalle"), QStringList{"IngresoId=1300"});
    // Without events of its own, the record of the admission chosen before is not left
    // on screen as if it were this one's.
    EXPECT_EQ(docked(form), nullptr);
    EXPECT_TRUE(before.isNull());
    EXPECT_FALSE(at<QWidget>(form, "pcFormas")->isVisibleTo(form));
    EXPECT_EQ(outline(form), (QStringList{"CONSULTA EXTERNA [-1:4]", "  Evoluciones Médicas [10:4]", " [-2:0]",
                                          "Anotaciones [-2:0]", "  Notas de Enfermeria [7:0]",
                                          "  Notas Historia Clínica [19:0]", "  Notas Administrativas [8:0]",
                                          "Archivos Adjuntos [3:0]"}));
}

TEST_F(PreviousEncounters, WithoutOtherAdmissionsTheOneAttendedIsShown)
{
    const QList<QVariantList> cases[] = {
        {{1520, dateTime(2024, 3, 20, 8, 0), "URGENCIAS", "MEDICINA GENERAL"}},
        {},
    };
    for (const auto& ingresos : cases) {
        SCOPED_TRACE(ingresos.size());
        reply("THospital.getHistoriaAtencion", historiaAtencion(ingresos));
        const int before = int(calls("THospital.getIngresoDetalle").size());
        TfrmBase* form = openHist();
        ASSERT_NE(form, nullptr) << s(messages.texts().join('\n'));
        EXPECT_EQ(int(calls("THospital.getIngresoDetalle").size()), before + 1);
        EXPECT_EQ(lastParams("THospital.getIngresoDetalle"), QStringList{"IngresoId=1520"});
        EXPECT_EQ(combo(form)->ItemIndex(), ingresos.isEmpty() ? -1 : 0);
        form->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(PreviousEncounters, TheTreeShowsEveryDepthAndTheAdministrationOfStays)
{
    TfrmBase* form = openHist();
    const QStringList expected = {
        "URGENCIAS [-1:1]",
        "  Consulta Médica [0:101]",
        "    Nivel 2 [0:106]",
        "      Nivel 3 [0:107]",
        "        Nivel 4 [0:108]",
        "          Nivel 5 [0:109]",   // no depth limit here
        "  Plan de Manejo [0:103]",
        "    Orden [0:104]",
        "    Hemograma [0:105]",
        "  Evoluciones Médicas [10:1]",
        "    Evolución [0:102]",
        " [-2:0]",
        "Administración [-2:0]",
        "  Medicamentos [4:0]",
        "  Ayudas Diagnósticas [5:0]",
        "    Hemograma [0:105]",
        "  Procedimientos [6:0]",
        "  Inter Consultas [9:0]",
        "  Signos Vitales [15:0]",
        "  Admón Oxígeno [16:0]",
        "  Control Líquidos [17:0]",
        "Anotaciones [-2:0]",
        "  Notas de Enfermeria [7:0]",
        "  Notas Historia Clínica [19:0]",
        "  Notas Administrativas [8:0]",
        "Archivos Adjuntos [3:0]",
    };
    const QStringList got = outline(form);
    EXPECT_EQ(got, expected) << s(got.join('\n'));
}

TEST_F(PreviousEncounters, NodesDockTheirFormsForTheAdmissionChosen)
{
    TfrmBase* form = openHist();
    const struct {
        const char* node;
        const char* cls;
        QStringList lines;
        bool callback;
    } cases[] = {
        {"Evoluciones Médicas", "TfrmPatientAdmissionEvls", {"IngresoId=1400", "AtencionId=1"}, true},
        {"Ayudas Diagnósticas", "TfrmPatientAdmissionAydx", {"IngresoId=1400", "TipoOrden=D"}, true},
        {"Notas Administrativas", "TfrmPatientAdmissionNots", {"IngresoId=1400", "AtencionId=0", "TipoNovId=8"}, false},
        {"Signos Vitales", "TfrmPatientAdmissionSign", {"IngresoId=1400", "AtencionId=0", "TipoNovId=0"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        chooseNode(form, QString::fromUtf8(c.node));
        const auto* r = request(QString::fromLatin1(c.cls));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->params, c.lines);
        EXPECT_EQ(r->hasFinish, c.callback);
        EXPECT_EQ(docked(form), r->form.data());
    }
    // A class the server names that is no clinical event form is not docked.
    QList<QVariantMap> eventos = eventosDemo();
    eventos[0].insert("bplFile", "PATIENTADMISSION.BPL");
    eventos[0].insert("ClassForm", "TfrmPatientAdmissionView");
    reply("THospital.getIngresoDetalle", ingresoDetalle(hubIngreso({{"IngresoId", 1400}}), {{1, "URGENCIAS"}}, eventos));
    messages.clear();
    TfrmBase* other = openHist();
    EXPECT_EQ(messages.texts(), QStringList{FormUnavailable::plainMessage()});
    EXPECT_EQ(docked(other), nullptr);
    EXPECT_TRUE(calls("THospital.getIngresos").isEmpty());
}

TEST_F(PreviousEncounters, ASavedEventReloadsTheAdmissionChosenAndOpensIt)
{
    TfrmBase* form = openHist();
    QPointer<TfrmBase> first = docked(form);
    ASSERT_NE(first, nullptr);
    picklists::scriptResults(QString::fromLatin1(kEventProbe),
                             {picklists::ResultLine::value(QStringLiteral("Operacion=0")),
                              picklists::ResultLine::table(QStringLiteral("Novedad"), {"NovedadId:I"}, {{140}})});
    QList<QVariantMap> eventos = eventosDemo();
    eventos << evento(140, 0, 5, "Nota Nueva", dateTime(2024, 3, 5, 12, 0));
    reply("THospital.getIngresoDetalle", ingresoDetalle(hubIngreso({{"IngresoId", 1400}}), {{1, "URGENCIAS"}}, eventos));
    ASSERT_TRUE(picklists::answerNow(first));
    fd::processEvents();
    EXPECT_EQ(calls("THospital.getIngresoDetalle").size(), 2);
    EXPECT_EQ(lastParams("THospital.getIngresoDetalle"), QStringList{"IngresoId=1400"});
    EXPECT_EQ(tree(form)->focusedNode()->Data.toInt(), 140);
    EXPECT_EQ(picklists::openings(QString::fromLatin1(kEventProbe)).last().value(1), QStringLiteral("NovedadId=140"));

    // A form closing after its opener is gone reaches nothing.
    QPointer<TfrmBase> docked140 = docked(form);
    ASSERT_NE(docked140, nullptr);
    form->Close(mrCancel);
    fd::processEvents();
}

} // namespace
} // namespace padm
