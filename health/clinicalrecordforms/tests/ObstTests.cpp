// The obstetric consultation: a new record's calls and presets (occupation, education,
// ethnicity, the previous record's values, the habits' history, the admission's
// laboratory rows with their references and lists), the occupation and week checks, the
// obstetric totals and the body-mass index, the answers' dependent editors, the save's
// checks in order and what it sends, a saved record's load, the view with its print and
// edit copy, and the cancel.
#include "health/clinicalrecordforms/tests/ClinicalRecordFormsFixture.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "health/formengine/FormControls.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include <functional>

namespace crf {
namespace {

const QString kObst = QStringLiteral("TfrmClinicalRecordFormsObst");

const QStringList kLabColumns = {"ProductoId:I", "VariableId:I", "CodigoProd:S10", "NombreProd", "Titulo",
                                 "TipoDato:S1",  "Valores:M",    "Unidad:S20",     "LimiteInf:C", "LimiteSup:C",
                                 "Referencia:S120", "Resultado:M"};

QVariantMap labRow(int producto, int variable, const QString& titulo, const QString& tipo, double inf, double sup,
                   const QVariantMap& more = {})
{
    return with({{"ProductoId", producto},
                 {"VariableId", variable},
                 {"CodigoProd", QStringLiteral("90%1").arg(producto)},
                 {"NombreProd", "EXAMEN"},
                 {"Titulo", titulo},
                 {"TipoDato", tipo},
                 {"LimiteInf", inf},
                 {"LimiteSup", sup}},
                more);
}

// Hemoglobin with limits and no reference, a list, a number without limits, and two
// lists whose joined names read alike ("Editor" 1 23 and 12 3).
QList<QVariantMap> laboratorio()
{
    return {labRow(1, 1, "Hemoglobina", "N", 12, 16, {{"Unidad", "g/dL"}}),
            labRow(1, 2, "VIH", "L", 0, 0, {{"Valores", "POSITIVO\r\nNEGATIVO"}}),
            labRow(1, 3, "Glicemia", "N", 0, 0),
            labRow(1, 23, "Grupo", "L", 0, 0, {{"Valores", "A\r\nB"}}),
            labRow(12, 3, "VDRL", "L", 0, 0, {{"Valores", "REACTIVO\r\nNO REACTIVO\r\nINDETERMINADO"}})};
}

QByteArray obstParams(const QVariantMap& ing, const QList<QVariantMap>& novedad, const QDateTime& fechaSys, int tiempoEvl = 0)
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r = empresa(r, tiempoEvl);
    r.table("Zonas", {"Codigo:S8", "Nombre:S120"}, {{"Z01", "CABEZA"}, {"Z02", "ABDOMEN"}});
    r.table("Habitos", {"Codigo:S8", "Nombre:S120"}, {{"H01", "TABAQUISMO"}, {"H02", "ALCOHOL"}});
    r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}, {"15", "OTRA"}});
    r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"10", "NO APLICA"}, {"06", "DETECCION ALTERACIONES EMBARAZO"}});
    return r.table("FechaSys", {"FechaSys:D"}, {{fechaSys}});
}

const QDateTime kHoy = dateTime(2024, 3, 1, 9, 0);

class Obstetricia : public ClinicalRecordFormsFixture {
protected:
    void SetUp() override
    {
        ClinicalRecordFormsFixture::SetUp();
        reply("THospital.getParamsFormObstetricia", obstParams(ingreso(), {}, kHoy));
        reply("THospital.getObstetriciaIngreso",
              Reply()
                  .table("result", {"CodigoOcup:S10", "NombreOcup", "NivEducacion:I", "GrupoEtnia:I"},
                         {{"5131", "AMA DE CASA", 3, 6}})
                  .table("HistoriaData", {"NombreVar:S60", "ValorStr:M", "ValorNum:F"},
                         {{"nombresmadre", "ROSA", 0.0}, {"ciclom", "R", 0.0}}));
        reply("THospital.getHistorialHabitos",
              Reply().table("result", {"Codigo:S8", "Indicador:S2", "Resultado:M"},
                            {{"H01", "SI", "10 CIGARRILLOS AL DIA"}, {"H77", "SI", "OTRO"}}));
        reply("THospital.getParamsServicioLab", Reply().member("result", rowsJson(kLabColumns, laboratorio())));
        reply("TConsole.getOcupacionXCodigo",
              Reply().table("result", {"CodigoOcup:S10", "NombreOcup"}, {{"5131", "AMA DE CASA"}}));
        reply("THospital.getDiagnostico",
              Reply().table("result", {"Codigo:S10", "NombreDiag", "TipoNotId:I"}, {{"Z348", "SUPERVISION EMBARAZO", 0}}));
        reply("THospital.guardarNovedadObst", novedadGuardada(91));
    }
    TfrmBase* openNew() { return open(kObst, {"IngresoId=1520", "Operacion=0"}); }
    // A new record with every value the save requires.
    TfrmBase* openComplete()
    {
        TfrmBase* form = openNew();
        const struct {
            const char* control;
            QVariant value;
        } valores[] = {{"MotivoConsulta", QStringLiteral("CONTROL PRENATAL")},
                       {"Peso", 60},
                       {"Talla", 160},
                       {"Temperatura", 36.5},
                       {"FrecuenciaCard", 80},
                       {"FrecuenciaResp", 18},
                       {"PresionArtS", 110},
                       {"PresionArtD", 70},
                       {"SemanaGestacion", 20},
                       {"SituacionEconomica", QStringLiteral("DE")},
                       {"RelacionFamiliar", QStringLiteral("B")},
                       {"ComunicacionFamiliar", QStringLiteral("B")},
                       {"FUM", dateTime(2023, 10, 13)},
                       {"FPP", dateTime(2024, 7, 19)},
                       {"DiagnosticoPpal", QStringLiteral("Z348")},
                       {"TipoDiagnostico", QStringLiteral("1")}};
        for (const auto& v : valores)
            EXPECT_EQ(typeInto(form, QString::fromLatin1(v.control), v.value), QString()) << v.control;
        EXPECT_EQ(choose(form, "FinalidadConsulta", QStringLiteral("06")), QString());
        EXPECT_EQ(choose(form, "CausaExtConsulta", QStringLiteral("13")), QString());
        return form;
    }
    // A recorded consultation of the user 15 (or another professional) with its rows.
    void replySaved(const QVariantMap& ing, int responsable, const QList<std::pair<QString, QString>>& datos)
    {
        reply("THospital.getParamsFormObstetricia", obstParams(ing, {registro(91, responsable, dateTime(2024, 3, 1, 8, 0))}, kHoy));
        Reply r = datosForm(datos);
        r.table("Habitos", {"Codigo:S8", "Indicador:S2", "Resultado:M"}, {{"H02", "SI", "OCASIONAL"}});
        r.table("Fisico", {"Codigo:S8", "Indicador:S2", "Resultado:M"}, {{"Z02", "NO", "ALTURA UTERINA 20"}});
        reply("THospital.getNovedadDataObstetricia", r);
        reply("THospital.getHistorialHabitosXIng",
              Reply().table("result", {"Codigo:S8", "Indicador:S2", "Resultado:M"}, {{"H01", "NO", ""}}));
        QList<QVariantMap> saved = laboratorio();
        saved[0].insert("Resultado", "11.8");
        reply("THospital.getNovedadDataLabXIng", Reply().member("result", rowsJson(kLabColumns, saved)));
    }
    static QString indicador(TClientDataSet* ds, const char* codigo)
    {
        return ds->Locate(QStringLiteral("Codigo"), QString::fromLatin1(codigo)) ? text(ds, "Indicador") + "/" + text(ds, "Resultado")
                                                                                  : QStringLiteral("?");
    }
    static QStringList listOf(TfrmBase* form, int producto, int variable)
    {
        auto* grid = at<GridView>(form, "gvDetalle");
        TClientDataSet* rows = dataset(form, "tbLaboratorio");
        rows->Locate(QStringLiteral("ProductoId;VariableId"), QVariantList{producto, variable});
        const GridCellEditor& e = grid->columnByField(QStringLiteral("Resultado"))->editorFor(grid->focusedSourceRow());
        QStringList out;
        for (int i = 0; e.Kind == GridEditorKind::List && i < e.Items.Count(); ++i)
            out << e.Items[i].Value;
        return out;
    }
    static QString shown(TfrmBase* form, const char* name)
    {
        return DataEditor::of(at(form, QString::fromLatin1(name)))->editValue().toString();
    }
    void close(TfrmBase* form)
    {
        form->Close(mrCancel);
        fd::processEvents();
    }
};

TEST_F(Obstetricia, ANewRecordOpensWithItsOwnCallsAndPresets)
{
    const int before = int(server.requests().size());
    TfrmBase* form = openNew();
    EXPECT_EQ(sent(before), (QStringList{"TConsole.getPermisosPrg", "THospital.getParamsFormObstetricia",
                                         "THospital.getObstetriciaIngreso", "THospital.getHistorialHabitos",
                                         "THospital.getParamsServicioLab"}));
    EXPECT_EQ(lastParams("THospital.getParamsFormObstetricia"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    EXPECT_EQ(lastParams("THospital.getObstetriciaIngreso"), (QStringList{"IngresoId=1520"}));
    EXPECT_EQ(lastParams("THospital.getHistorialHabitos"), (QStringList{"IngresoId=1520", "NovedadId=0", "FormId=94"}));
    EXPECT_EQ(lastParams("THospital.getParamsServicioLab"), (QStringList{"IngresoId=1520"}));
    EXPECT_EQ(form->Caption(), QStringLiteral("Consulta Obstetrica"));
    // The habits come without the examination's band "Normal".
    EXPECT_FALSE(at<GridView>(form, "gvHabitos")->BandHeadersVisible());
    EXPECT_TRUE(at<GridView>(form, "ExamenFisico")->BandHeadersVisible());
    EXPECT_TRUE(at<QWidget>(form, "pnAceptar")->isVisibleTo(form));
    EXPECT_TRUE(at<ToolBar>(form, "mnHistoria")->isVisibleTo(form));
    EXPECT_EQ(at<QLabel>(form, "lbPaciente")->text().section(QStringLiteral(" DE "), 0, 0),
              QStringLiteral("ANA PEREZ (CC-52123456)  Femenino"));

    // The patient's row and the previous record's values.
    EXPECT_EQ(shown(form, "Ocupacion"), QStringLiteral("5131"));
    EXPECT_EQ(at<QLabel>(form, "NombreOcupacion")->text(), QStringLiteral("AMA DE CASA"));
    EXPECT_EQ(shown(form, "NivelEducativo"), QStringLiteral("3"));
    EXPECT_EQ(at<ImageComboBox>(form, "NivelEducativo")->Items().Count(), 12);
    EXPECT_EQ(shown(form, "PertenenciaEtnica"), QStringLiteral("6"));
    EXPECT_EQ(shown(form, "NombresMadre"), QStringLiteral("ROSA"));
    EXPECT_EQ(shown(form, "CicloM"), QStringLiteral("R"));
    // No finality or cause preset.
    EXPECT_EQ(shown(form, "FinalidadConsulta"), QString());

    // New zones start normal, habits absent; the habits' history goes onto its rows.
    TClientDataSet* fisico = dataset(form, "tbFisico");
    TClientDataSet* habito = dataset(form, "tbHabito");
    EXPECT_EQ(indicador(fisico, "Z01"), QStringLiteral("SI/"));
    EXPECT_EQ(indicador(habito, "H01"), QStringLiteral("SI/10 CIGARRILLOS AL DIA"));
    EXPECT_EQ(indicador(habito, "H02"), QStringLiteral("NO/"));
    EXPECT_EQ(habito->RecordCount(), 2);

    // The admission's laboratory rows: references from the limits and a list per pair.
    TClientDataSet* lab = dataset(form, "tbLaboratorio");
    ASSERT_EQ(lab->RecordCount(), 5);
    const struct {
        int producto, variable;
        const char* referencia;
        QStringList lista;
    } filas[] = {{1, 1, "12 - 16", {}},
                 {1, 2, "", {"POSITIVO", "NEGATIVO"}},
                 {1, 3, "", {}},
                 {1, 23, "", {"A", "B"}},
                 {12, 3, "", {"REACTIVO", "NO REACTIVO", "INDETERMINADO"}}};
    for (const auto& f : filas) {
        SCOPED_TRACE(std::to_string(f.producto) + "/" + std::to_string(f.variable));
        ASSERT_TRUE(lab->Locate(QStringLiteral("ProductoId;VariableId"), QVariantList{f.producto, f.variable}));
        EXPECT_EQ(text(lab, "Referencia"), QString::fromLatin1(f.referencia));
        EXPECT_EQ(listOf(form, f.producto, f.variable), f.lista);
    }
    EXPECT_FALSE(sent(before).contains(QStringLiteral("THospital.getIngresoData")));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

TEST_F(Obstetricia, TheOccupationAndTheGestationalWeekAreCheckedAsTheyAreLeft)
{
    TfrmBase* form = openNew();
    reply("TConsole.getOcupacionXCodigo", Reply().table("result", {"CodigoOcup:S10", "NombreOcup"}, {}));
    EXPECT_EQ(typeInto(form, "Ocupacion", QStringLiteral("9999")), QStringLiteral("La Ocupación especificada no es válida"));
    EXPECT_EQ(lastParams("TConsole.getOcupacionXCodigo"), (QStringList{"CodigoOcup=9999"}));
    EXPECT_EQ(at<QLabel>(form, "NombreOcupacion")->text(), QString());
    reply("TConsole.getOcupacionXCodigo", Reply().table("result", {"CodigoOcup:S10", "NombreOcup"}, {{"2221", "MEDICA"}}));
    EXPECT_EQ(typeInto(form, "Ocupacion", QStringLiteral("2221")), QString());
    EXPECT_EQ(at<QLabel>(form, "NombreOcupacion")->text(), QStringLiteral("MEDICA"));
    close(form);

    // An occupation refused as it was left is not saved: Aceptar looks it up again.
    TfrmBase* completa = openComplete();
    reply("TConsole.getOcupacionXCodigo", Reply().table("result", {"CodigoOcup:S10", "NombreOcup"}, {}));
    EXPECT_EQ(typeInto(completa, "Ocupacion", QStringLiteral("9999")), QStringLiteral("La Ocupación especificada no es válida"));
    EXPECT_EQ(accept(completa), QStringLiteral("La Ocupación especificada no es válida"));
    EXPECT_TRUE(calls("THospital.guardarNovedadObst").isEmpty());
    EXPECT_EQ(completa->focusWidget(), at(completa, QStringLiteral("Ocupacion")));
    EXPECT_EQ(shown(completa, "Ocupacion"), QStringLiteral("9999"));
    close(completa);
    // So is a week refused as it was left.
    reply("TConsole.getOcupacionXCodigo", Reply().table("result", {"CodigoOcup:S10", "NombreOcup"}, {{"5131", "AMA DE CASA"}}));
    completa = openComplete();
    EXPECT_EQ(typeInto(completa, "SemanaGestacion", 43), QStringLiteral("El valor para la semana de gestación no es válido"));
    EXPECT_EQ(accept(completa), QStringLiteral("El valor para la semana de gestación no es válido"));
    EXPECT_TRUE(calls("THospital.guardarNovedadObst").isEmpty());
    EXPECT_EQ(completa->focusWidget(), at(completa, QStringLiteral("SemanaGestacion")));
    close(completa);
    form = openNew();

    const struct {
        double semana;
        bool refused;
    } semanas[] = {{43, true}, {-1, true}, {0, false}, {42, false}, {20, false}};
    for (const auto& c : semanas)
        EXPECT_EQ(typeInto(form, "SemanaGestacion", c.semana),
                  c.refused ? QStringLiteral("El valor para la semana de gestación no es válido") : QString())
            << c.semana;
}

TEST_F(Obstetricia, TheObstetricTotalsAndTheBodyMassIndexFollowTheirCounts)
{
    TfrmBase* form = openNew();
    const struct {
        const char* control;
        QVariant value;
    } conteos[] = {{"PartosNormales", 2}, {"Cesareas", 1}, {"Abortos", 1}, {"Ectopicos", 0}, {"Mortinatos", 1}, {"PartosMuertos", 1}};
    for (const auto& c : conteos)
        EXPECT_EQ(typeInto(form, QString::fromLatin1(c.control), c.value), QString());
    // Stillbirths count among the gestations, not against the live births.
    EXPECT_EQ(at<CalcEdit>(form, "Gestaciones")->Value(), 5);
    EXPECT_EQ(at<CalcEdit>(form, "PartosVivos")->Value(), 2);
    EXPECT_FALSE(at<QWidget>(form, "Gestaciones")->isEnabled());
    DataEditor::of(at(form, "Abortos"))->setEditValue(QVariant());
    EXPECT_EQ(shown(form, "Gestaciones"), QString());
    EXPECT_EQ(shown(form, "PartosVivos"), QString());

    const struct {
        double peso, talla, imc;
    } indices[] = {{60, 160, 23.44}, {60, 0, 0}, {0, 160, 0}};
    for (const auto& i : indices) {
        EXPECT_EQ(typeInto(form, "Peso", i.peso), QString());
        EXPECT_EQ(typeInto(form, "Talla", i.talla), QString());
        EXPECT_DOUBLE_EQ(at<CalcEdit>(form, "IMC")->Value(), i.imc) << i.peso << " " << i.talla;
    }
}

TEST_F(Obstetricia, TheHistorysAnswersGovernTheirDependentEditors)
{
    TfrmBase* form = openNew();
    const struct {
        const char* answer;
        const char* dependent;
    } pares[] = {{"Embprolongado", "CantidadEmbProl"}, {"PartoPrem", "CantidadPartPrem"}, {"PartoTermino", "CantidadPartTermino"}};
    for (const auto& p : pares) {
        SCOPED_TRACE(p.answer);
        EXPECT_FALSE(at<QWidget>(form, p.dependent)->isEnabled());
        EXPECT_EQ(typeInto(form, p.answer, QStringLiteral("SI")), QString());
        EXPECT_TRUE(at<QWidget>(form, p.dependent)->isEnabled());
        EXPECT_EQ(typeInto(form, p.dependent, 2), QString());
        EXPECT_EQ(typeInto(form, p.answer, QStringLiteral("NO")), QString());
        EXPECT_FALSE(at<QWidget>(form, p.dependent)->isEnabled());
        EXPECT_EQ(at<CalcEdit>(form, p.dependent)->Value(), 0);
    }
    EXPECT_FALSE(at<QWidget>(form, "RColposcopia")->isEnabled());
    EXPECT_EQ(typeInto(form, "Colposcopia", QStringLiteral("SI")), QString());
    EXPECT_EQ(typeInto(form, "RColposcopia", QStringLiteral("NORMAL")), QString());
    EXPECT_EQ(typeInto(form, "Colposcopia", QStringLiteral("NO")), QString());
    EXPECT_EQ(at<QPlainTextEdit>(form, "RColposcopia")->toPlainText(), QString());
    EXPECT_FALSE(at<QWidget>(form, "RColposcopia")->isEnabled());
    EXPECT_EQ(typeInto(form, "Cesareas", 1), QString());
    EXPECT_TRUE(at<QWidget>(form, "CausaCesarea")->isEnabled());
    EXPECT_EQ(typeInto(form, "CausaCesarea", QStringLiteral("PODALICO")), QString());
    EXPECT_EQ(typeInto(form, "Cesareas", 0), QString());
    EXPECT_EQ(at<QPlainTextEdit>(form, "CausaCesarea")->toPlainText(), QString());
    EXPECT_FALSE(at<QWidget>(form, "CausaCesarea")->isEnabled());
    // The gynaecological items of a woman.
    EXPECT_TRUE(at<QWidget>(form, "Menarquia")->isEnabled());
    EXPECT_EQ(FormControls::labelOf(at<QWidget>(form, "Menarquia"))->text(), QStringLiteral("Menarquia :"));
    EXPECT_EQ(at<QLabel>(form, "lbMenarquiaAnios")->text(), QStringLiteral("Años"));
    EXPECT_TRUE(at<QLabel>(form, "lbMenarquiaAnios")->isEnabled());
    close(form);
    reply("THospital.getParamsFormObstetricia", obstParams(ingreso({{"SexoMF", "M"}}), {}, kHoy));
    form = openNew();
    for (const char* name : {"Menarquia", "CancerUtero", "CancerOvario", "CancerCervix"})
        EXPECT_FALSE(at<QWidget>(form, QString::fromLatin1(name))->isEnabled()) << name;
    // The years beside the menarche grey out with it.
    EXPECT_FALSE(at<QLabel>(form, "lbMenarquiaAnios")->isEnabled());
    EXPECT_TRUE(at<QWidget>(form, "CancerSeno")->isEnabled());
}

TEST_F(Obstetricia, TheSaveChecksItsValuesInOrderAndSendsTheThreeGrids)
{
    using Edit = std::function<void(TfrmBase*)>;
    auto set = [](const char* control, QVariant value) -> Edit {
        return [control, value](TfrmBase* f) { DataEditor::of(at(f, QString::fromLatin1(control)))->setEditValue(value); };
    };
    const struct {
        const char* what;
        Edit edit;
        const char* message;   // "" saves
        const char* focus;     // the editor focused (an option group's focus is its own)
    } casos[] = {
        {"sin motivo", set("MotivoConsulta", QVariant()), "No se ha especificado el motivo de la Consulta", "MotivoConsulta"},
        {"sin temperatura", set("Temperatura", 0), "No se ha especificado un valor para la TEMPERATURA (en c°)", "Temperatura"},
        {"sin sístole", set("PresionArtS", 0), "No se ha especificado un valor para la Presión Arterial (Sístole)", "PresionArtS"},
        {"semana 0", set("SemanaGestacion", 0), "No se ha especificado un valor para la semana de gestación", "SemanaGestacion"},
        {"sin ocupación", set("Ocupacion", QVariant()), "No se ha especificado la Ocupación del paciente", "Ocupacion"},
        {"sin relación", set("RelacionFamiliar", QVariant()), "No se ha especificado la Relación Familiar", nullptr},
        {"parto hace 20 días", set("FUP", dateTime(2024, 2, 10)),
         "Valor de la fecha último parto debe ser inferior por lo menos un mes a la fecha de la consulta ", "FUP"},
        {"parto hace 40 días",
         [](TfrmBase* f) {
             DataEditor::of(at(f, "FUM"))->setEditValue(QVariant());
             DataEditor::of(at(f, "FUP"))->setEditValue(dateTime(2024, 1, 21));
         },
         "", nullptr},
        {"parto tras la menstruación", set("FUP", dateTime(2023, 11, 1)),
         "Valor de la fecha último parto debe ser inferior a la fecha de la última menstruacción", "FUP"},
        {"menstruación futura",
         [](TfrmBase* f) {
             DataEditor::of(at(f, "FUM"))->setEditValue(dateTime(2024, 3, 5));
         },
         "Valor de la fecha última menstruación debe ser inferior a la fecha de la consulta ", "FUM"},
        {"sin fecha probable", set("FPP", QVariant()), "La fecha probable del parto no puede ser inferior a la fecha de la consulta",
         "FPP"},
        {"fecha probable hoy", set("FPP", dateTime(2024, 3, 1)), "", nullptr},
        {"sin diagnóstico", set("DiagnosticoPpal", QVariant()), "No se ha especificado el diagnóstico principal", "DiagnosticoPpal"},
        {"2+1+1 contra 2+1",
         [](TfrmBase* f) {
             for (const char* a : {"Embprolongado", "PartoPrem", "PartoTermino"})
                 typeInto(f, QString::fromLatin1(a), QStringLiteral("SI"));
             typeInto(f, "CantidadEmbProl", 2);
             typeInto(f, "CantidadPartPrem", 1);
             typeInto(f, "CantidadPartTermino", 1);
             typeInto(f, "PartosNormales", 2);
             typeInto(f, "Cesareas", 1);
         },
         "la sumatoria de la cantidad de embarazos prolongados,partos prematuros y partos a términos no puede ser mayor a "
         "la sumatoria de los partos normales y cesareas ",
         "CantidadEmbProl"},
        // A count below 0 would otherwise pass 3 + (-1) against 2 births.
        {"un parto prematuro negativo",
         [](TfrmBase* f) {
             for (const char* a : {"Embprolongado", "PartoPrem"})
                 typeInto(f, QString::fromLatin1(a), QStringLiteral("SI"));
             typeInto(f, "CantidadEmbProl", 3);
             typeInto(f, "CantidadPartPrem", -1);
             typeInto(f, "PartosNormales", 2);
         },
         "La cantidad especificada no puede ser negativa", "CantidadPartPrem"},
        {"abortos negativos", set("Abortos", -1), "La cantidad especificada no puede ser negativa", "Abortos"},
        {"completa", [](TfrmBase*) {}, "", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.what);
        const qsizetype saves = calls("THospital.guardarNovedadObst").size();
        TfrmBase* form = openComplete();
        messages.clear();
        c.edit(form);
        EXPECT_EQ(accept(form), QString::fromUtf8(c.message));
        if (*c.message) {
            if (c.focus)
                EXPECT_EQ(form->focusWidget(), at(form, QString::fromLatin1(c.focus)));
            EXPECT_EQ(calls("THospital.guardarNovedadObst").size(), saves);
            close(form);
            continue;
        }
        ASSERT_EQ(calls("THospital.guardarNovedadObst").size(), saves + 1);
    }
    const StandInRequest r = calls("THospital.guardarNovedadObst").last();
    EXPECT_EQ(r.paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni",
                                           "DatosForm", "Habitos", "Fisico", "Laboratorio"}));
    EXPECT_EQ(r.paramLines().value(5), QStringLiteral("FormId=94"));
    EXPECT_EQ(request(kObst)->results, (QStringList{"Operacion=0", "Novedad"}));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

// A number result that is no number is refused on its cell with its text kept; a number
// goes in its standard form, and a list result as chosen.
TEST_F(Obstetricia, ALaboratoryNumberThatIsNoNumberIsRefusedOnItsCell)
{
    TfrmBase* form = openComplete();
    auto* grid = at<GridView>(form, "gvDetalle");
    EXPECT_EQ(typeLabResult(form, "gvDetalle", 1, 1, QStringLiteral("12,5x")),
              QStringLiteral("El valor especificado no es valor válido para este campo"));
    auto* edit = qobject_cast<QLineEdit*>(grid->activeEditor());
    ASSERT_NE(edit, nullptr) << "the refused value left its cell";
    EXPECT_EQ(edit->text(), QStringLiteral("12,5x"));
    edit->setText(QStringLiteral("11.80"));
    EXPECT_TRUE(grid->postEditor());
    EXPECT_EQ(typeLabResult(form, "gvDetalle", 1, 3, QString()), QString());
    EXPECT_EQ(accept(form), QString());
    QMap<QString, QString> sent;
    for (const QVariantMap& row : formdriver::tableRows(calls("THospital.guardarNovedadObst").last().param(QStringLiteral("Laboratorio"))))
        sent.insert(row.value("ProductoId").toString() + "/" + row.value("VariableId").toString(), row.value("Resultado").toString());
    EXPECT_EQ(sent.value("1/1"), QStringLiteral("11.8"));
    EXPECT_EQ(sent.value("1/3"), QString());
}

TEST_F(Obstetricia, ASavedRecordLoadsItsRowsAndOpensForEditWhateverTheAdmission)
{
    // A closed admission opens to modify when asked.
    replySaved(ingreso({{"Estado", "CE"}}), 15,
               {{"motivoconsulta", "CONTROL"}, {"embprolongado", "SI"}, {"cantidadembprol", "1"}, {"colposcopia", "SI"},
                {"rcolposcopia", "NORMAL"}, {"partosnormales", "1"}});
    const int before = int(server.requests().size());
    TfrmBase* form = open(kObst, {"IngresoId=1520", "NovedadId=91", "Operacion=1"});
    EXPECT_EQ(sent(before), (QStringList{"TConsole.getPermisosPrg", "THospital.getParamsFormObstetricia",
                                         "THospital.getNovedadDataObstetricia", "THospital.getHistorialHabitosXIng",
                                         "THospital.getNovedadDataLabXIng"}));
    EXPECT_EQ(lastParams("THospital.getNovedadDataLabXIng"), (QStringList{"IngresoId=1520", "NovedadId=91"}));
    EXPECT_TRUE(at<QWidget>(form, "pnAceptar")->isVisibleTo(form));
    EXPECT_TRUE(at<QWidget>(form, "CantidadEmbProl")->isEnabled());
    EXPECT_EQ(at<CalcEdit>(form, "CantidadEmbProl")->Value(), 1);
    EXPECT_TRUE(at<QWidget>(form, "RColposcopia")->isEnabled());
    EXPECT_EQ(at<QPlainTextEdit>(form, "RColposcopia")->toPlainText(), QStringLiteral("NORMAL"));
    // The saved habits, then the admission's history over them; the saved zones.
    EXPECT_EQ(indicador(dataset(form, "tbHabito"), "H01"), QStringLiteral("NO/"));
    EXPECT_EQ(indicador(dataset(form, "tbHabito"), "H02"), QStringLiteral("SI/OCASIONAL"));
    EXPECT_EQ(indicador(dataset(form, "tbFisico"), "Z02"), QStringLiteral("NO/ALTURA UTERINA 20"));
    TClientDataSet* lab = dataset(form, "tbLaboratorio");
    ASSERT_TRUE(lab->Locate(QStringLiteral("ProductoId;VariableId"), QVariantList{1, 1}));
    EXPECT_EQ(text(lab, "Resultado"), QStringLiteral("11.8"));
    EXPECT_EQ(text(lab, "Referencia"), QStringLiteral("12 - 16"));
    EXPECT_EQ(listOf(form, 1, 2), (QStringList{"POSITIVO", "NEGATIVO"}));
    close(form);

    // Another professional's record needs the right to modify others' records.
    replySaved(ingreso(), 40, {{"motivoconsulta", "CONTROL"}});
    QString refusal;
    try {
        open(kObst, {"IngresoId=1520", "NovedadId=91", "Operacion=1"});
    } catch (const AppError& e) {
        refusal = e.message();
    }
    EXPECT_EQ(refusal, QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"));
}

TEST_F(Obstetricia, TheViewPrintsAndOpensTheEditCopy)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    replySaved(ingreso(), 15, {{"motivoconsulta", "CONTROL"}});
    reply("THospital.getNovedadConsultaImpr",
          Reply()
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}})
              .table("Detalle", {"ProductoId:I", "NombreProd"}, {{7, "ECOGRAFIA OBSTETRICA"}}));
    TfrmBase* view = open(kObst, {"IngresoId=1520", "NovedadId=91", "Operacion=6"});
    EXPECT_FALSE(at<QWidget>(view, "pnAceptar")->isVisibleTo(view));
    EXPECT_TRUE(at<ToolBar>(view, "mnHistoria")->isVisibleTo(view));
    EXPECT_TRUE(at<QToolButton>(view, "btEditar")->isVisibleTo(view));
    EXPECT_TRUE(at<Memo>(view, "MotivoConsulta")->isReadOnly());
    EXPECT_FALSE(at<TabSheet>(view, "tsAtencion")->TabVisible());
    EXPECT_EQ(view->findChild<QToolButton*>(QStringLiteral("btImpOrden")), nullptr);
    EXPECT_FALSE(enabled(view, "acResponsable"));
    EXPECT_EQ(listOf(view, 12, 3), (QStringList{"REACTIVO", "NO REACTIVO", "INDETERMINADO"}));

    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acPreliminar")));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONOBST"));
    EXPECT_EQ(ui.entries.back().dataSets,
              (QStringList{"Ingreso", "Empresa", "Laboratorio", "Novedad", "Atencion", "Fisico", "Habitos", "Ordenes"}));
    EXPECT_EQ(lastParams("THospital.getNovedadConsultaImpr"), (QStringList{"IngresoId=1520", "NovedadId=91"}));
    report::ReportUi::setInstance(nullptr);

    // The history's forms, stacked on the current tab (asked by class: their modules are not
    // in this test's program folder).
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acLaboratorio")));
    const fd::TestShell::Request* hlab = request(QStringLiteral("TfrmClinicalHistoryFormsHlab"));
    ASSERT_NE(hlab, nullptr);
    EXPECT_EQ(hlab->library, QStringLiteral("CLINICALHISTORYFORMS.BPL"));
    EXPECT_EQ(hlab->params, (QStringList{"HistoriaId=12"}));
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acConsultas")));
    const fd::TestShell::Request* hist = request(QStringLiteral("TfrmPatientAdmissionHist"));
    ASSERT_NE(hist, nullptr);
    EXPECT_EQ(hist->params, (QStringList{"IngresoId=1520", "HistoriaId=12"}));
    fd::processEvents();
    // Neither module is in the test's program folder.
    messages.clear();

    // The edit copy: the same class, asked of the prevention library; the view reloads after it.
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acEditar")));
    fd::processEvents();
    const fd::TestShell::Request* copy = request(kObst);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->library, QStringLiteral("PREVENTIONFORMS.BPL"));
    EXPECT_EQ(copy->params, (QStringList{"IngresoId=1520", "NovedadId=91", "Operacion=1"}));
    QPointer<TfrmBase> edit = copy->form;
    ASSERT_FALSE(edit.isNull());
    const int loads = int(calls("THospital.getNovedadDataObstetricia").size());
    // "Cancelar" hands back an empty list: the view reads the record again and nothing else.
    fd::clickButton(edit, QStringLiteral("btCerrar"));
    fd::processEvents();
    EXPECT_TRUE(copy->finished);
    EXPECT_TRUE(copy->results.isEmpty());
    EXPECT_EQ(int(calls("THospital.getNovedadDataObstetricia").size()), loads + 1);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

} // namespace
} // namespace crf
