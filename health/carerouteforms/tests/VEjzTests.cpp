// The old-age record: its form number and draft, its pages with the maps before the
// diagnosis, the companion required, the edit-time lock, the disability kept in step on
// two pages, the ASSIST page's and summary's headings (as the adult and youth records
// show them too), the personal history and the geriatric syndromes under their headings, the MMSE, Linda Fried and
// COPD answers on the form, and the print.
#include "health/carerouteforms/tests/YouthFixture.h"

#include "health/formengine/RecordLayout.h"
#include "platform/report/Report.h"
#include "platform/rtl/ProgramFolder.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace careroute {
namespace {

const QString kVEjz = QStringLiteral("TfrmCareRouteFormsVEjz");

class Vejez : public Joven {
protected:
    void SetUp() override
    {
        Joven::SetUp();
        reply("THospital.getParamsFormPyPJoven", jovenParams(anciano()));
    }
    // The first label inside `w` showing `text`; nullptr when none does.
    QLabel* labelWith(QWidget* w, const QString& text)
    {
        for (QLabel* label : w->findChildren<QLabel*>())
            if (label->text() == text)
                return label;
        return nullptr;
    }

    // The column of the grid `w` stands in; -1 when it stands in none.
    int gridColumn(QWidget* w)
    {
        auto* grid = w && w->parentWidget() ? qobject_cast<QGridLayout*>(w->parentWidget()->layout()) : nullptr;
        const int index = grid ? grid->indexOf(w) : -1;
        if (index < 0)
            return -1;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        return column;
    }

    // A man of 74 at the admission's entry.
    static QVariantMap anciano() { return joven(dateTime(1949, 6, 1), {{"NombreBen", "JOSE ANTONIO CARDONA"}}); }
    // A new record holding every value the save asks, the companion but for `sinAcompanante`.
    TfrmBase* openVejez(const QStringList& lines = {"IngresoId=10"}, bool sinAcompanante = false)
    {
        TfrmBase* form = open(kVEjz, lines);
        EXPECT_EQ(typeInto(form, "MotivoConsulta", QStringLiteral("CONTROL DEL ADULTO MAYOR")), QString());
        for (const char* m : {"Peso", "Talla", "FrecuenciaCard", "FrecuenciaResp", "PerAbdominal", "PresionArtS", "PresionArtD"})
            EXPECT_EQ(typeInto(form, QString::fromLatin1(m), 80), QString()) << m;
        for (const auto& [group, code] : {std::pair{"SituacionEconomica", "DE"}, std::pair{"RelacionFamiliar", "B"},
                                          std::pair{"ComunicacionFamiliar", "B"}, std::pair{"TipoDiagnostico", "1"}})
            set(form, group, QString::fromLatin1(code));
        if (!sinAcompanante)
            set(form, "Acompanante", QStringLiteral("HI"));
        return form;
    }
};

TEST_F(Vejez, WithoutAFormNumberItOpensAs126WithItsDraftAndItsPagesInOrder)
{
    TfrmBase* form = open(kVEjz, {"IngresoId=10"});
    EXPECT_EQ(lastParams("THospital.getParamsFormPyPJoven"), (QStringList{"IngresoId=10", "NovedadId=0", "FormId=126"}));
    EXPECT_EQ(form->Caption(), QStringLiteral("Atención vejez"));
    EXPECT_EQ(pageCaptions(form),
              (QStringList{"1. Datos Básicos", "2. Antecedentes Familiares", "3. Antecedentes y Anamnesis", "4. Examen Físico",
                           "5. Patrones Antropométricos", "6. Dinámica familiar y comunitaria", "7. Ordenamiento",
                           "8. Índice de Barthel", "9. Test Linda Fried", "10. Escala de Lawton-Brody",
                           "11. Plan de Acción Consulta", "12. Vacunas y Multivitamínicos", "13. Resultados Laboratorios",
                           "14. Controles", "15. Vigilancia Nutricional", "16. EcoMapa", "17. FamilioGrama",
                           "18.  Diagnóstico "}));
    // The patient's age is the MMSE's; a man's self-examination opens.
    EXPECT_EQ(value(form, "MinimEdad"), QStringLiteral("74"));
    EXPECT_EQ(value(form, "RiskEdad"), QStringLiteral("74"));
    EXPECT_TRUE(at<QWidget>(form, "AutoexamenTesticulos")->isEnabled());
    EXPECT_EQ(typeInto(form, "MotivoConsulta", QStringLiteral("CONTROL")), QString());
    clock.advanceSecs(5);
    EXPECT_TRUE(QFile::exists(ProgramFolder::path() + QStringLiteral("Recursos/DataForm_10_126.xml")));
    closeForm(form);
}

TEST_F(Vejez, TheCompanionIsRequiredEvenWithTheClinicalDataComplete)
{
    TfrmBase* form = openVejez({"IngresoId=10"}, true);
    EXPECT_EQ(accept(form), QStringLiteral("No se ha especificado el acompañante"));
    EXPECT_TRUE(calls("THospital.guardarNovedadPyPJoven").isEmpty());
    set(form, "Acompanante", QStringLiteral("HI"));
    EXPECT_EQ(accept(form), QString());
    ASSERT_EQ(calls("THospital.guardarNovedadPyPJoven").size(), 1);
    const StandInRequest r = calls("THospital.guardarNovedadPyPJoven").last();
    EXPECT_EQ(r.paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni",
                                           "DatosForm", "Habitos", "Fisico", "Taner", "Laboratorio", "Vacunas"}));
    EXPECT_EQ(r.paramLines().value(5), QStringLiteral("FormId=126"));
}

TEST_F(Vejez, ARecordPastTheCompanysEditTimeIsRefusedNamingTheRecord)
{
    permisos(QStringLiteral("RUN=S,MED=S,ACT=S"));
    clock.advanceSecs(120);
    reply("THospital.getParamsFormPyPJoven",
          jovenParams(anciano(), {registro(77, 15, dateTime(2024, 3, 1, 8, 0), {{"FechaMod", dateTime(2024, 3, 1, 8, 0)}})}, 30));
    reply("THospital.getNovedadDataPyPJoven", datosForm({{"motivoconsulta", "CONTROL"}}));
    try {
        open(kVEjz, {"IngresoId=10", "NovedadId=77", "Operacion=1"});
        ADD_FAILURE() << "opened";
    } catch (const AppError& e) {
        EXPECT_EQ(s(e.message()), "No se permite modificar Atención vejez después de 30 min(s) de registrada");
    }
    fd::processEvents();
}

TEST_F(Vejez, TheDisabilityIsOneAnswerOnTwoPages)
{
    TfrmBase* form = open(kVEjz, {"IngresoId=10"});
    QWidget* nota = at<QWidget>(form, "MDisCognitiva");
    set(form, "DisCognitiva", QStringLiteral("SI"));
    EXPECT_EQ(value(form, "DisCognitivaI"), QStringLiteral("SI"));
    EXPECT_TRUE(nota->isEnabled());
    set(form, "MDisCognitiva", QStringLiteral("DEMENCIA LEVE"));
    set(form, "DisCognitivaI", QStringLiteral("NO"));
    EXPECT_EQ(value(form, "DisCognitiva"), QStringLiteral("NO"));
    EXPECT_FALSE(nota->isEnabled());
    EXPECT_EQ(value(form, "MDisCognitiva"), QStringLiteral("DEMENCIA LEVE"));
    set(form, "DisFisicaI", QStringLiteral("SI"));
    EXPECT_EQ(value(form, "DisFisica"), QStringLiteral("SI"));
    EXPECT_TRUE(at<QWidget>(form, "DiscpMot")->isEnabled());
    closeForm(form);
}

TEST_F(Vejez, TheAssistPageAndItsSummaryShowTheirHeadingsOnTheThreeRecords)
{
    for (const QString& cls : {kAdlt, kAJvn, kVEjz}) {
        SCOPED_TRACE(s(cls));
        QPointer<TfrmBase> form = open(cls, {"IngresoId=10"});
        // On the page, the right-hand column over each substance's score and action, and the
        // injected drugs' guide.
        auto* page = at<QWidget>(form, "TabASSIST");
        QLabel* resultados = labelWith(page, QStringLiteral("Puntaje y Acciones a seguir"));
        ASSERT_NE(resultados, nullptr);
        EXPECT_TRUE(resultados->isVisibleTo(page));
        for (const char* editor : {"ASSPuntosTabaco", "ASSAccionTabaco", "ASSPuntosOtros", "ASSAccionOtros"})
            EXPECT_GE(gridColumn(at<QWidget>(form, editor)), 2) << editor;
        EXPECT_EQ(gridColumn(at<QWidget>(form, "ASSConsTabaco")), 0);
        QLabel* guias = labelWith(page, QStringLiteral("Guias de intevención"));
        ASSERT_NE(guias, nullptr);
        EXPECT_EQ(guias->buddy(), at<QWidget>(form, "ASSAccionDrgInyectada"));
        // In the summary, each heading over its column; the injected drugs' row last.
        auto* resumen = at<QWidget>(form, "GResultadoASSIST");
        const struct {
            const char* heading;
            const char* editor;
        } columns[]
            = {{"Puntos", "ASSpuntosTotTabaco"}, {"Riesgo", "ASSInterpTabaco"}, {"Ruta a seguir", "ASSRutaOtros"}};
        for (const auto& c : columns) {
            SCOPED_TRACE(c.heading);
            QLabel* heading = labelWith(resumen, QString::fromUtf8(c.heading));
            ASSERT_NE(heading, nullptr);
            EXPECT_EQ(gridColumn(heading), gridColumn(at<QWidget>(form, c.editor)));
            EXPECT_NE(gridColumn(heading), -1);
        }
        QLabel* inyectadas = labelWith(resumen, QStringLiteral("Drogas inyectadas :"));
        ASSERT_NE(inyectadas, nullptr);
        EXPECT_EQ(inyectadas->buddy(), at<QWidget>(form, "ASSpuntosTotInyect"));
        EXPECT_EQ(
            gridColumn(at<QWidget>(form, "ASSpuntosTotInyect")), gridColumn(at<QWidget>(form, "ASSpuntosTotTabaco")));
        EXPECT_EQ(gridColumn(at<QWidget>(form, "ASSRutaInyectadas")), gridColumn(at<QWidget>(form, "ASSRutaTabaco")));
        closeForm(form);
    }
}

TEST_F(Vejez, ThePersonalHistoryAndTheGeriatricSyndromesStandUnderTheirHeadings)
{
    QPointer<TfrmBase> form = open(kVEjz, {"IngresoId=10"});
    auto* page = at<QWidget>(form, "AntecAnamnesis");
    QVBoxLayout* content = RecordLayout::pageContent(page);
    ASSERT_NE(content, nullptr);
    const struct {
        const char* heading;
        QStringList groups; // the titled groups under it, in order
        const char* after; // the group it follows on the page (null: the first)
    } headings[] = {
        {" Antecedentes personales",
            {"Enfermedades metabólicas", "Enfermedades Cardiovasculares", "Enfermedades Pulmonares", "Cáncer",
                "Enfermedades transmisibles", "Discapacidad", "Alteraciones sensoriales",
                "Exposición a factores de riesgo derivados del trabajo", "Antecedentes toxicológicos",
                "Factores de riesgo para EPOC"},
            nullptr},
        {"Síndromes geriátricos ",
            {"Deterioro cognoscitivo", "Inmovilidad", "Depresión", "Fragilidad", "Incontinencia de esfínteres",
                "Iatrogenia"},
            "gbDerechosSexuales"},
    };
    for (const auto& h : headings) {
        SCOPED_TRACE(h.heading);
        QGroupBox* box = nullptr;
        for (QGroupBox* b : page->findChildren<QGroupBox*>())
            if (b->title() == QString::fromUtf8(h.heading))
                box = b;
        ASSERT_NE(box, nullptr);
        QStringList inside;
        for (QGroupBox* group : box->findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly)) {
            EXPECT_TRUE(group->isVisibleTo(page)) << group->title().toStdString();
            inside << group->title();
        }
        EXPECT_EQ(inside, h.groups);
        EXPECT_EQ(content->indexOf(box), h.after ? content->indexOf(at<QWidget>(form, h.after)) + 1 : 0);
    }
    // The answers still work where they now stand.
    set(form, "Fracturas", QStringLiteral("SI"));
    EXPECT_TRUE(at<QWidget>(form, "MFracturas")->isEnabled());
    set(form, "Diabetes", QStringLiteral("SI"));
    EXPECT_TRUE(at<QWidget>(form, "MDiabetes")->isEnabled());
    closeForm(form);
}

TEST_F(Vejez, TheGeriatricAnswersRunTheirScalesOnTheForm)
{
    TfrmBase* form = open(kVEjz, {"IngresoId=10"});
    // The MMSE: an item above its maximum goes back to 0 with its message.
    EXPECT_EQ(typeInto(form, "MemoriaPuntaje", 4), QStringLiteral("El puntaje para este item no debe exeder de 3"));
    EXPECT_EQ(value(form, "MemoriaPuntaje"), QStringLiteral("0"));
    for (const char* q : {"MinimAnoEstamos", "MinimMesEstamos", "MinimDiaEstamos", "MinimFechaEstamos", "MinimHoraEstamos"})
        set(form, q, QStringLiteral("1"));
    EXPECT_EQ(value(form, "PtosOrTemporal"), QStringLiteral("5"));
    // The schooling of the patient's data is the MMSE's.
    set(form, "NivelEducativo", QStringLiteral("9"));
    EXPECT_EQ(value(form, "MinimNivelEducativo"), QStringLiteral("9"));

    // Linda Fried: a "SI" opens its note, a "NO" closes and empties it.
    set(form, "LFriedPeso1", QStringLiteral("SI"));
    EXPECT_TRUE(at<QWidget>(form, "MLFriedPeso1")->isEnabled());
    set(form, "MLFriedPeso1", QStringLiteral("6 KG"));
    set(form, "LFriedPeso1", QStringLiteral("NO"));
    EXPECT_FALSE(at<QWidget>(form, "MLFriedPeso1")->isEnabled());
    EXPECT_EQ(value(form, "MLFriedPeso1"), QString());
    set(form, "LFriedFuAgarre1a", QStringLiteral("7"));
    EXPECT_TRUE(at<QWidget>(form, "LFriedFuAgarreOtro")->isEnabled());

    // COPD: the gate opens with tobacco; three "SI" suspect it, closing the gate keeps it.
    EXPECT_FALSE(at<QWidget>(form, "FactoresRiesgoEPOC")->isEnabled());
    set(form, "AntToxTabaco", QStringLiteral("SI"));
    EXPECT_TRUE(at<QWidget>(form, "FactoresRiesgoEPOC")->isEnabled());
    set(form, "FactoresRiesgoEPOC", QStringLiteral("SI"));
    for (const char* q : {"TosMayoriaDias", "FlemaMayoriaDias", "FaltaAire"})
        set(form, q, QStringLiteral("SI"));
    EXPECT_EQ(value(form, "ResultRiesgoEPOC"), QStringLiteral("P"));
    set(form, "FactoresRiesgoEPOC", QStringLiteral("NO"));
    EXPECT_FALSE(at<QWidget>(form, "TosMayoriaDias")->isEnabled());
    EXPECT_EQ(value(form, "ResultRiesgoEPOC"), QStringLiteral("P"));
    set(form, "AntToxTabaco", QStringLiteral("NO"));
    EXPECT_EQ(value(form, "FactoresRiesgoEPOC"), QString());
    EXPECT_FALSE(at<QWidget>(form, "FactoresRiesgoEPOC")->isEnabled());
    // The pack-year index follows the cigarettes and years.
    set(form, "AntToxTabaco", QStringLiteral("SI"));
    typeInto(form, "NumCigarriilloDiarios", 20);
    typeInto(form, "AnosCosumeCigarri", 10);
    EXPECT_EQ(value(form, "NumPaqueteAnoCigarri"), QStringLiteral("10"));
    // The index reaches the frailty test.
    typeInto(form, "Peso", 70);
    typeInto(form, "Talla", 170);
    EXPECT_EQ(value(form, "LFriedIMC"), QStringLiteral("24.22"));
    // FINDRISC for this man of 74 (4 points; index and waist 80 none) scores again when the
    // weight loss is answered, with the index then present (31.14: 3 points).
    typeInto(form, "PerAbdominal", 80);
    for (const auto& [group, code] : {std::pair{"RiskActivFisica", "SI"}, std::pair{"RiskVegetalesFH", "SI"},
                                      std::pair{"RiskMedicamHTA", "NO"}, std::pair{"RiskGlucosaSangre", "NO"},
                                      std::pair{"RiskDiagDiabestes", "0"}})
        set(form, group, QString::fromLatin1(code));
    EXPECT_EQ(value(form, "RiskPuntosTotal"), QStringLiteral("4"));
    typeInto(form, "Peso", 90);
    EXPECT_EQ(value(form, "RiskPuntosTotal"), QStringLiteral("4"));
    set(form, "PerdidaPeso3Kg", QStringLiteral("NO"));
    EXPECT_EQ(value(form, "RiskPuntosTotal"), QStringLiteral("7"));
    EXPECT_EQ(at<ImageComboBox>(form, "RiskInterpretacion")->ItemIndex(), 1);
    closeForm(form);
}

TEST_F(Vejez, ThePrintBindsItsTenDatasets)
{
    ASSERT_FALSE(shipDesign(QStringLiteral("CareRouteForms"), QStringLiteral("CAREROUTEFORMSVEJZ")).isEmpty());
    QList<std::pair<QString, QString>> rows{{"motivoconsulta", "CONTROL"}};
    for (const char* name : {"enfermedadactual", "nombreacompanante", "peso", "talla", "imc", "perabdominal", "presionarts",
                             "presionartd", "frecuenciacard", "frecuenciaresp", "barthelpuntostotal", "puntoslindafried", "puntoslawton", "puntosminimentalstate",
                             "resultriesgoepoc", "diagnosticoppal", "nomdiagnosticoppal", "diagnosticomedico"})
        rows.append({QString::fromLatin1(name), QString()});
    reply("THospital.getNovedadDataPyPJoven", datosForm(rows));
    reply("THospital.getNovedadConsultaImpr",
          Reply()
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "IPS SALUD TOTAL"}})
              .table("Detalle", {"ProductoId:I", "NombreProd"}, {{7, "CONSULTA VEJEZ"}})
              .json());
    reply("THospital.getParamsFormPyPJoven", jovenParams(anciano(), {registro(77, 15, dateTime(2024, 3, 1, 8, 0))}));
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    TfrmBase* view = open(kVEjz, {"IngresoId=10", "NovedadId=77", "Operacion=6"});
    const bool ran = fd::trigger(view, QStringLiteral("acPreliminar"));
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("CAREROUTEFORMSVEJZ"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Fisico", "Habitos",
                                                       "Tanner", "Detalle", "Laboratorio", "Vacunas"}));
    closeForm(view);
}

} // namespace
} // namespace careroute
