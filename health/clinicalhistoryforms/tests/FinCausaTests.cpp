// The optometry and respiratory therapy consultations: a new record preset from the
// admission's programme, the programme's values locked, the save's required values and
// what it sends, the print with the record's orders, the edit copy asked on the
// prevention forms' library, and every data control's value kept through a save and a
// reopening.
#include "health/clinicalhistoryforms/tests/ClinicalHistoryFormsFixture.h"

#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "platform/report/Report.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QAbstractButton>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QToolButton>

namespace chf {
namespace {

struct Miembro {
    const char* className;
    const char* formId;
    const char* design;
    const char* lockNoun;
};
const Miembro kMiembros[] = {
    {"TfrmClinicalHistoryFormsOpto", "110", "PATIENTADMISSIONORT", "Consulta de Optometría"},
    {"TfrmClinicalHistoryFormsTRes", "111", "PATIENTADMISSIONTRES", "Terapia Respiratoria"},
};
const QString kOpto = QStringLiteral("TfrmClinicalHistoryFormsOpto");
const QStringList kProgramaColumns = {"Finalidad:S2", "CausaExt:S2", "Diagnostico:S10", "NombreDiag", "TipoDiagId:I"};

QByteArray finCausaParams(const QVariantMap& ing, const QList<QVariantMap>& novedad, const QList<QVariantList>& programa,
                          const QDateTime& fechaSys, int tiempoEvl = 0)
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns + QStringList{"ProgPyPId:I"}, {ing}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.table("ProgramaPyP", {"Finalidad:S2", "CausaExt:S2"}, programa);
    r = empresa(r, tiempoEvl);
    r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}, {"15", "OTRA"}});
    r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"10", "NO APLICA"}, {"06", "DETECCION ALTERACIONES AGUDEZA"}});
    return r.table("FechaSys", {"FechaSys:D"}, {{fechaSys}});
}

class FinCausa : public ClinicalHistoryFormsFixture {
protected:
    void SetUp() override
    {
        ClinicalHistoryFormsFixture::SetUp();
        replyParams(ingreso({{"ProgPyPId", 4}}), {}, {{"06", "13"}});
        replyPrograma({{"06", "15", "H522", "ASTIGMATISMO", 2}});
        reply("THospital.guardarNovedadForm", novedadGuardada(81));
        reply("THospital.getDiagnostico",
              Reply().table("result", {"Codigo:S10", "NombreDiag"}, {{"H522", "ASTIGMATISMO"}}));
    }
    void replyParams(const QVariantMap& ing, const QList<QVariantMap>& novedad, const QList<QVariantList>& programa,
                     int tiempoEvl = 0, const QDateTime& fechaSys = dateTime(2024, 3, 1, 9, 0))
    {
        reply("THospital.getParamsFormFinCausa", finCausaParams(ing, novedad, programa, fechaSys, tiempoEvl));
    }
    void replyPrograma(const QList<QVariantList>& programa)
    {
        reply("THospital.getProgramaPyPIngreso",
              Reply().table("result", kProgramaColumns, programa)
                  .table("HistoriaData", {"NombreVar:S60", "ValorStr:M", "ValorNum:F"},
                         {{"planificacion", "NINGUNA", 0.0}, {"nombreacompanante", "LUIS PEREZ", 0.0}}));
    }
    static QString shown(QObject* form, const QString& name) { return FormControls::valueText(at(form, name)); }
    void close(TfrmBase* form)
    {
        form->Close(mrCancel);
        fd::processEvents();
    }
};

TEST_F(FinCausa, ANewRecordTakesTheProgrammesValuesThenThePatientsEarlierAnswers)
{
    for (const Miembro& m : kMiembros) {
        SCOPED_TRACE(m.className);
        clock.advanceSecs(120);   // past the rights cache
        const int before = int(server.requests().size());
        TfrmBase* form = open(QString::fromLatin1(m.className), {"IngresoId=1520", "Operacion=0"});
        EXPECT_EQ(sent(before), (QStringList{"TConsole.getPermisosPrg", "THospital.getParamsFormFinCausa",
                                             "THospital.getProgramaPyPIngreso"}));
        EXPECT_EQ(lastParams("THospital.getParamsFormFinCausa"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
        EXPECT_EQ(lastParams("THospital.getProgramaPyPIngreso"), QStringList{"IngresoId=1520"});
        EXPECT_EQ(shown(form, "FinalidadConsulta"), "06");
        EXPECT_EQ(shown(form, "CausaExtConsulta"), "15");
        EXPECT_EQ(shown(form, "DiagnosticoPpal"), "H522");
        EXPECT_EQ(shown(form, "NomDiagnosticoPpal"), "ASTIGMATISMO");
        EXPECT_EQ(shown(form, "TipoDiagnostico"), "2");
        EXPECT_EQ(shown(form, "NombreAcompanante"), "LUIS PEREZ");
        EXPECT_TRUE(at<QWidget>(form, "pnAceptar")->isVisibleTo(form));
        EXPECT_FALSE(at<QWidget>(form, "pnMenu")->isVisibleTo(form));
        EXPECT_TRUE(at<QLabel>(form, "lbPaciente")->text().isEmpty());
        close(form);
    }
    // No programme row: nothing preset, and the usual finality and cause.
    replyPrograma({});
    TfrmBase* opto = open(kOpto, {"IngresoId=1520", "Operacion=0"});
    EXPECT_EQ(shown(opto, "FinalidadConsulta"), "10");
    EXPECT_EQ(shown(opto, "CausaExtConsulta"), "13");
    EXPECT_EQ(shown(opto, "DiagnosticoPpal"), QString());
    EXPECT_EQ(shown(opto, "Planificacion"), "NINGUNA");
}

TEST_F(FinCausa, TheProgrammesFinalityAndCauseCannotBeChanged)
{
    reply("THospital.getNovedadDataForm",
          datosForm({{"motivoconsulta", "CONTROL"}, {"finalidadconsulta", "10"}, {"causaextconsulta", "15"}}));
    const struct {
        int progPyPId;
        const char* finalidad;   // the programme's
        bool finalidadEnabled;
        bool causaEnabled;
    } cases[] = {{4, "10", false, true}, {4, "06", true, true}, {0, "10", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.progPyPId) + " " + c.finalidad);
        replyParams(ingreso({{"ProgPyPId", c.progPyPId}}), {registro(81, 15, dateTime(2024, 3, 1, 8, 0))},
                    {{c.finalidad, "13"}});
        TfrmBase* opto = open(kOpto, {"IngresoId=1520", "NovedadId=81", "Operacion=1"});
        EXPECT_EQ(at<QWidget>(opto, "FinalidadConsulta")->isEnabled(), c.finalidadEnabled);
        EXPECT_EQ(at<QWidget>(opto, "CausaExtConsulta")->isEnabled(), c.causaEnabled);
        close(opto);
    }
}

TEST_F(FinCausa, TheSaveAsksTheRequiredValuesInOrderAndSendsTheRecord)
{
    replyPrograma({});
    for (const Miembro& m : kMiembros) {
        SCOPED_TRACE(m.className);
        const int saves = int(calls("THospital.guardarNovedadForm").size());
        TfrmBase* form = open(QString::fromLatin1(m.className), {"IngresoId=1520", "Operacion=0"});
        // Finality and cause start filled: they are emptied to be asked.
        FormControls::setValue(at(form, "FinalidadConsulta"), QVariant());
        FormControls::setValue(at(form, "CausaExtConsulta"), QVariant());
        const std::pair<const char*, std::function<QString()>> steps[] = {
            {"No se ha especificado el motivo de la Consulta",
             [&] { return typeInto(form, QStringLiteral("MotivoConsulta"), QStringLiteral("CONTROL")); }},
            {"No se ha especificado la finalidad de la consulta", [&] { return choose(form, "FinalidadConsulta", "06"); }},
            {"No se ha especificado la causa externa de la consulta", [&] { return choose(form, "CausaExtConsulta", "13"); }},
            {"No se ha especificado el diagnóstico principal",
             [&] { return typeInto(form, QStringLiteral("DiagnosticoPpal"), QStringLiteral("H522")); }},
            {"No se ha especificado el tipo de diagnóstico principal", [&] { return choose(form, "TipoDiagnostico", "1"); }},
        };
        for (const auto& [message, fill] : steps) {
            EXPECT_EQ(accept(form), QString::fromUtf8(message));
            EXPECT_EQ(fill(), QString()) << message;
        }
        EXPECT_EQ(int(calls("THospital.guardarNovedadForm").size()), saves);
        ASSERT_EQ(accept(form), QString());
        const StandInRequest saved = calls("THospital.guardarNovedadForm").last();
        EXPECT_EQ(saved.paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId",
                                                   "FechaIni", "DatosForm"}));
        EXPECT_EQ(saved.param(QStringLiteral("FormId")), QString::fromLatin1(m.formId));
        EXPECT_EQ(results(QString::fromLatin1(m.className)), (QStringList{"Operacion=0", "Novedad"}));
    }
}

TEST_F(FinCausa, TheLensFormulaTravelsAsTwentyFourVariables)
{
    replyPrograma({{"06", "13", "H522", "ASTIGMATISMO", 1}});
    TfrmBase* opto = open(kOpto, {"IngresoId=1520", "Operacion=0"});
    EXPECT_EQ(typeInto(opto, QStringLiteral("MotivoConsulta"), QStringLiteral("CONTROL")), QString());
    EXPECT_EQ(typeInto(opto, QStringLiteral("ODEsfeLejos"), QStringLiteral("-1.25")), QString());
    EXPECT_EQ(typeInto(opto, QStringLiteral("OIAVAdicion"), QStringLiteral("20/20")), QString());
    ASSERT_EQ(accept(opto), QString());
    QStringList lentes;
    QVariantMap datos;
    for (const QVariantMap& row : formdriver::tableRows(calls("THospital.guardarNovedadForm").last().param("DatosForm"))) {
        const QString name = row.value("NombreVar").toString();
        datos.insert(name, row.value("ValorStr"));
        if (QRegularExpression(QStringLiteral("^o[di](esfe|cilin|eje|av)(lejos|media|adicion)$")).match(name).hasMatch())
            lentes << name;
    }
    EXPECT_EQ(lentes.size(), 24);
    EXPECT_EQ(datos.value("odesfelejos").toString(), "-1.25");
    EXPECT_EQ(datos.value("oiavadicion").toString(), "20/20");
}

// The lens formula's distances and the pupils are tables: the rows' captions down the
// left, the columns' across the top, each editor in its row and column.
TEST_F(FinCausa, TheLensFormulaAndThePupilsAreTablesOfRowsAndColumns)
{
    replyPrograma({});
    TfrmBase* opto = open(kOpto, {"IngresoId=1520", "Operacion=0"});
    const struct {
        const char* table;
        QStringList rows;
        QStringList columns;
        QStringList editors;   // row by row
    } cases[] = {
        {"pnPupilas", {"33 cm :", "6 m :"}, {"TAM", "FORM", "LUZ", "AC", "DPA"},
         {"TAM33", "FORM33", "LUZ33", "AC33", "DPA33", "TAM6", "FORM6", "LUZ6", "AC6", "DPA6"}},
        {"pnFormulaLejos", {"Ojo Der. :", "Ojo Izq. :"}, {"Esférico", "Cilindrico", "Eje", "A.V."},
         {"ODEsfeLejos", "ODCilinLejos", "ODEjeLejos", "ODAVLejos", "OIEsfeLejos", "OICilinLejos", "OIEjeLejos",
          "OIAVLejos"}},
        {"pnFormulaMedia", {"Ojo Der. :", "Ojo Izq. :"}, {"Esférico", "Cilindrico", "Eje", "A.V."},
         {"ODEsfeMedia", "ODCilinMedia", "ODEjeMedia", "ODAVMedia", "OIEsfeMedia", "OICilinMedia", "OIEjeMedia",
          "OIAVMedia"}},
        {"pnFormulaAdicion", {"Ojo Der. :", "Ojo Izq. :"}, {"Esférico", "Cilindrico", "Eje", "A.V."},
         {"ODEsfeAdicion", "ODCilinAdicion", "ODEjeAdicion", "ODAVAdicion", "OIEsfeAdicion", "OICilinAdicion",
          "OIEjeAdicion", "OIAVAdicion"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        auto* cells = qobject_cast<QGridLayout*>(at<QWidget>(opto, c.table)->layout());
        ASSERT_NE(cells, nullptr);
        auto cell = [&](int row, int column) {
            QLayoutItem* item = cells->itemAtPosition(row, column);
            return item ? item->widget() : nullptr;
        };
        auto text = [&](int row, int column) {
            auto* label = qobject_cast<QLabel*>(cell(row, column));
            return label ? label->text() : QString();
        };
        for (int k = 0; k < c.columns.size(); ++k)
            EXPECT_EQ(text(0, k + 1), c.columns[k]);
        for (int r = 0; r < c.rows.size(); ++r) {
            EXPECT_EQ(text(r + 1, 0), c.rows[r]);
            for (int k = 0; k < c.columns.size(); ++k) {
                const QString& name = c.editors[r * c.columns.size() + k];
                QWidget* editor = at<QWidget>(opto, name);
                EXPECT_EQ(cell(r + 1, k + 1), editor) << name.toStdString();
                // The editor keeps no caption of its own.
                EXPECT_EQ(FormControls::labelOf(editor), nullptr);
            }
        }
    }

    // The near acuity stands under its heading "Cerca", in the visual acuity's group
    // after the far one.
    QWidget* agudeza = at<QWidget>(opto, "gbAgudezaVisual");
    auto* filas = qobject_cast<QFormLayout*>(agudeza->layout());
    ASSERT_NE(filas, nullptr);
    auto fila = [&](const char* name) {
        int row = -1;
        QFormLayout::ItemRole role = QFormLayout::FieldRole;
        filas->getWidgetPosition(at<QWidget>(opto, name), &row, &role);
        return row;
    };
    EXPECT_EQ(at<QLabel>(opto, "lbCerca")->text(), QStringLiteral("Cerca"));
    EXPECT_EQ(fila("lbCerca"), fila("AVVLOI2") + 1);
    EXPECT_EQ(fila("CercaSCOD"), fila("lbCerca") + 1);
    EXPECT_EQ(fila("CercaOI2"), fila("CercaSCOD") + 3);
}

TEST_F(FinCausa, TheRecordPrintsWithItsOrdersAndAFailedCallLeavesTheNextPrintWhole)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    reply("THospital.getNovedadDataForm", datosForm({{"motivoconsulta", "CONTROL"}}));
    reply("THospital.getDatosEmpresa", Reply().table("result", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    replyParams(ingreso(), {registro(81, 15, dateTime(2024, 3, 1, 8, 0))}, {});
    for (const Miembro& m : kMiembros) {
        SCOPED_TRACE(m.className);
        reply("THospital.getPlanManejoDetImpr", Reply().value("exception", "Tiempo de espera agotado"));
        TfrmBase* form = open(QString::fromLatin1(m.className), {"IngresoId=1520", "NovedadId=81", "Operacion=6"});
        // The print's drop-down: print, preview, then the design apart.
        QMenu* menu = at<QToolButton>(form, "btImprimir")->menu();
        ASSERT_NE(menu, nullptr);
        QStringList items;
        for (QAction* a : menu->actions())
            items << (a->isSeparator() ? QStringLiteral("-") : a->text());
        EXPECT_EQ(items, (QStringList{"Imprimir Atención", "Presentación Preliminar", "-", "Modificar Diseño"}));
        const size_t printed = ui.entries.size();
        fd::trigger(form, QStringLiteral("acPreliminar"));
        EXPECT_EQ(ui.entries.size(), printed);
        EXPECT_FALSE(messages.texts().isEmpty());
        reply("THospital.getPlanManejoDetImpr",
              Reply()
                  .table("result", {"NovedadId:I", "GrupoSerId:I", "NombreProd", "Descripcion", "NombreEsp"},
                         {{81, 2, "LENTES", "MONOFOCALES", "OPTOMETRIA"}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
        ASSERT_TRUE(fd::trigger(form, QStringLiteral("acPreliminar")));
        ASSERT_EQ(ui.entries.size(), printed + 1);
        EXPECT_EQ(ui.entries.back().design, QString::fromLatin1(m.design));
        EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "PlanManejo"}));
        EXPECT_EQ(lastParams("THospital.getPlanManejoDetImpr"), (QStringList{"IngresoId=1520", "NovedadId=81"}));
        EXPECT_TRUE(lastParams("THospital.getDatosEmpresa").isEmpty());
        TClientDataSet* plan = dataset(form, "tbDetalle");
        EXPECT_EQ(text(plan, "NombreCalc"), QStringLiteral("LENTES\rMONOFOCALES\rESPECIALIDAD: OPTOMETRIA"));
        close(form);
    }
    report::ReportUi::setInstance(nullptr);
}

TEST_F(FinCausa, TheEditCopyNeedsTheRightOnThePreventionFormsAndAnOpenAdmission)
{
    reply("THospital.getNovedadDataForm", datosForm({{"motivoconsulta", "CONTROL"}}));
    // A closed admission: opened to modify it edits; opened to view it, it cannot be modified.
    replyParams(ingreso({{"Estado", "CE"}}), {registro(81, 15, dateTime(2024, 3, 1, 8, 0))}, {});
    TfrmBase* edit = open(kOpto, {"IngresoId=1520", "NovedadId=81", "Operacion=1"});
    EXPECT_TRUE(at<QWidget>(edit, "pnAceptar")->isVisibleTo(edit));
    close(edit);
    TfrmBase* view = open(kOpto, {"IngresoId=1520", "NovedadId=81", "Operacion=6"});
    EXPECT_FALSE(enabled(view, "acEditar"));
    close(view);

    replyParams(ingreso(), {registro(81, 15, dateTime(2024, 3, 1, 8, 0))}, {});
    view = open(kOpto, {"IngresoId=1520", "NovedadId=81", "Operacion=6"});
    ASSERT_TRUE(enabled(view, "acEditar"));
    server.on(QStringLiteral("TConsole.getPermisosPrg"), {{QStringLiteral("CodigoProg"), QStringLiteral("PREVENTIONFORMS.BPL")}},
              Reply().value(QStringLiteral("result"), QStringLiteral("RUN=N")));
    clock.advanceSecs(120);   // past the rights cache
    const int before = int(shell->requests().size());
    fd::trigger(view, QStringLiteral("acEditar"));
    EXPECT_EQ(messages.texts().value(0), QStringLiteral("No esta autorizado para utilizar esta opción / programa. Consulte "
                                                        "con el administrador de la aplicación por la autorización."));
    EXPECT_EQ(int(shell->requests().size()), before);
    EXPECT_EQ(lastParams("TConsole.getPermisosPrg"), QStringList{"CodigoProg=PREVENTIONFORMS.BPL"});

    server.on(QStringLiteral("TConsole.getPermisosPrg"), {{QStringLiteral("CodigoProg"), QStringLiteral("PREVENTIONFORMS.BPL")}},
              Reply().value(QStringLiteral("result"), QStringLiteral("RUN=S")));
    clock.advanceSecs(120);
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acEditar")));
    const auto& copy = shell->requests().last();
    EXPECT_EQ(copy.library, QStringLiteral("PREVENTIONFORMS.BPL"));
    EXPECT_EQ(copy.className, kOpto);
    EXPECT_EQ(copy.params, (QStringList{"IngresoId=1520", "NovedadId=81", "Operacion=1"}));
}

TEST_F(FinCausa, ModifyingIsRefusedPastTheEditTimeWithTheFormsOwnName)
{
    reply("THospital.getNovedadDataForm", datosForm({{"motivoconsulta", "CONTROL"}}));
    for (const Miembro& m : kMiembros) {
        // Recorded at 8:00 and never modified: the time of care counts.
        replyParams(ingreso(), {registro(81, 15, dateTime(2024, 3, 1, 8, 0))}, {}, 30, dateTime(2024, 3, 1, 8, 31));
        try {
            open(QString::fromLatin1(m.className), {"IngresoId=1520", "NovedadId=81", "Operacion=1"});
            ADD_FAILURE() << m.className;
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("No se permite modificar %1 después de 30 min(s) de registrada")
                                       .arg(QString::fromUtf8(m.lockNoun)));
        }
        fd::processEvents();
    }
}

// Every data control given a value of its kind, saved, and the record opened again
// from what was sent: each control shows what it was given.
TEST_F(FinCausa, EveryDataControlKeepsItsValueThroughASaveAndAReopening)
{
    replyPrograma({});
    for (const Miembro& m : kMiembros) {
        SCOPED_TRACE(m.className);
        const QString cls = QString::fromLatin1(m.className);
        TfrmBase* form = open(cls, {"IngresoId=1520", "Operacion=0"});
        // The diagnosis code the stand-in knows, should a check run on leaving its box.
        const QMap<QString, QString> given =
            fillEveryDataControl(form, {{"DiagnosticoPpal", "H522"}, {"DiagnosticoRel1", "H522"}, {"DiagnosticoRel2", "H522"},
                                        {"DiagnosticoRel3", "H522"}, {"NomDiagnosticoPpal", "ASTIGMATISMO"},
                                        {"NomDiagnosticoRel1", "ASTIGMATISMO"}, {"NomDiagnosticoRel2", "ASTIGMATISMO"},
                                        {"NomDiagnosticoRel3", "ASTIGMATISMO"}});
        ASSERT_TRUE(given.contains(QStringLiteral("Recomendaciones")));
        ASSERT_EQ(accept(form), QString());
        const QString datos = calls("THospital.guardarNovedadForm").last().param(QStringLiteral("DatosForm"));
        reply("THospital.getNovedadDataForm", Reply().member("result", datos.toUtf8()));
        replyParams(ingreso(), {registro(81, 15, dateTime(2024, 3, 1, 8, 0))}, {});
        TfrmBase* view = open(cls, {"IngresoId=1520", "NovedadId=81", "Operacion=6"});
        expectShown(view, given);
        close(view);
    }
}

} // namespace
} // namespace chf
