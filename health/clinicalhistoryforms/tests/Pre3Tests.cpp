// The prenatal control: a first consultation and a follow-up control pre-filled from the
// pregnancy's earlier ones, the question of each, the laboratory grid's rows and lists,
// the products through the product editor, the care plan's templates, the save, the
// print, the charts and the author rule.
#include "health/clinicalhistoryforms/tests/ClinicalHistoryFormsFixture.h"

#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/SmallEditors.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace chf {
namespace {

const QString kPre3 = QStringLiteral("TfrmClinicalHistoryFormsPre3");
const QString kPrEdit = QStringLiteral("TfrmPreventionFormsPrEdit");
const QString kPlantillas = QStringLiteral("TfrmMorbidityFormsPlntView");

const QStringList kLabColumns = {"ProductoId:I", "VariableId:I", "OrdenId:I", "CodigoProd:S20", "NombreProd:S120",
                                 "Titulo:S120",  "Resultado:M",  "FechaLab:D", "Unidad:S20",     "Referencia:S120",
                                 "LimiteInf:C",  "LimiteSup:C",  "TipoDato:S1", "Valores:M"};

QVariantList lab(int producto, int variable, int orden, const char* codigo, const char* titulo, const char* tipo,
                 double inf = 0, double sup = 0, const char* referencia = "", const char* valores = "")
{
    return {producto, variable, orden, codigo, QStringLiteral("EXAMEN %1").arg(codigo), titulo, "", QVariant(), "",
            referencia, inf, sup, tipo, valores};
}

// The programme's laboratory variables.
QList<QVariantList> programaLab()
{
    return {lab(1, 23, 0, "A", "Hemoglobina", "N", 12, 16), lab(1, 24, 2, "A", "Grupo", "L", 0, 0, "", "A+\nO+"),
            lab(12, 3, 1, "B", "VDRL", "L", 0, 0, "", "REACTIVO\nNO REACTIVO"), lab(7, 1, 1, "A", "Glicemia", "N")};
}

QByteArray pre3Params(const QVariantMap& ing, const QList<QVariantMap>& novedad, const QDateTime& fechaSys,
                      const QList<QVariantList>& laboratorio = programaLab())
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns + QStringList{"ProgPypId:I", "EdadAA:I"}, {ing}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.table("ProgramaPyP", {"Finalidad:S2", "CausaExt:S2", "Diagnostico:S10", "NombreDiag", "TipoDiagId:S1"}, {});
    r = empresa(r, 0);
    r.member("Zonas", rowsJson(kHallazgoColumns, zonas()));
    r.member("Habitos", rowsJson(kHallazgoColumns, hallazgos({{"01", "TABAQUISMO"}})));
    r.table("Zung", {"Codigo:S8", "Nombre", "ValorCar:M", "ValorInt:I", "Resultado:I", "Indicador:I"},
            {{"Z1", "Me siento triste", "", 1, 0, 0}});
    r.table("Laboratorio", kLabColumns, laboratorio);
    r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}});
    r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"06", "DETECCION ALTERACIONES EMBARAZO"}});
    r.table("FechaSys", {"FechaSys:D"}, {{fechaSys}});
    return r.table("CamposForm", {"NombreVar:S60"}, {});
}

const QStringList kControlColumns = {"controlnro:I", "IngresoId:I", "fechacontrol:D", "peso:F", "talla:F", "imc:F",
                                     "fpp:D"};

// getProgramaPyPIngreso3: the pregnancy's history, earlier controls and last values.
Reply programa3(const QList<std::pair<QString, QString>>& historia, const QList<QVariantList>& controles,
                const QDateTime& fechaUltCPN = QDateTime(), const QList<QVariantList>& labCtrl = {},
                const QVariantMap& anterior = {})
{
    Reply r;
    r.table("result", {"Finalidad:S2", "CausaExt:S2", "Diagnostico:S10", "NombreDiag", "TipoDiagId:S1"},
            {{"06", "13", "Z348", "SUPERVISION DE OTROS EMBARAZOS NORMALES", "1"}});
    QList<QVariantList> rows;
    for (const auto& [name, v] : historia)
        rows << QVariantList{name, v, 0.0};
    r.table("HistoriaData", {"NombreVar:S60", "ValorStr:M", "ValorNum:F"}, rows);
    r.table("Laboratorio", {"ProductoId:I", "VariableId:I", "Resultado:M", "FechaLab:D"}, labCtrl);
    r.member("Habitos", rowsJson(kHallazgoColumns, {}));
    r.table("Hijos", {"ProductoId:I", "FCF:F", "Sexo:S2"}, {});
    r.table("ControlH", {"controlnro:I", "ProductoId:I", "FCF:F"}, {});
    r.table("Control", kControlColumns, controles);
    QStringList columns;
    QVariantList values;
    for (auto it = anterior.begin(); it != anterior.end(); ++it) {
        columns << it.key();
        values << it.value();
    }
    r.table("AntecedenteAnt", columns.isEmpty() ? QStringList{"Vacio"} : columns,
            columns.isEmpty() ? QList<QVariantList>{} : QList<QVariantList>{values});
    // The server sends the date as its day number.
    if (fechaUltCPN.isValid())
        r.value("FechaUltCPN", naive::toSerial(fechaUltCPN));
    return r.table("Historia", {"CodigoOcup:S10", "NombreOcup", "CiudadId:S10", "NombreCiudad", "NivEducacion:I",
                                "GrupoEtnia:I", "BarrioId:I", "TipoSangre:S3"},
                   {{"5131", "AMA DE CASA", "", "", 3, 6, 0, "O+"}});
}

class ControlPrenatal : public ClinicalHistoryFormsFixture {
protected:
    void SetUp() override
    {
        ClinicalHistoryFormsFixture::SetUp();
        for (const QString& cls : {kPrEdit, kPlantillas, QStringLiteral("TfrmClinicalHistoryFormsP3Gr"),
                                   QStringLiteral("TfrmClinicalHistoryFormsP3Gf"), QStringLiteral("TfrmClinicalHistoryFormsP3No")})
            picklists::installDouble(cls);
        reply("THospital.getParamsFormPyPrenatal", pre3Params(ingreso({{"ProgPypId", 4}, {"EdadAA", 33}}), {}, kHoy));
        reply("THospital.guardarNovedadPyPrenatal", novedadGuardada(91));
    }
    TfrmBase* openNew(int tipoCons) { return open(kPre3, {"IngresoId=1520", "Operacion=0", QStringLiteral("TipoConsId=%1").arg(tipoCons)}); }
    static QString shown(QObject* form, const char* name)
    {
        return DataEditor::of(at(form, QString::fromLatin1(name)))->editValue().toString();
    }
    static QDate day(QObject* form, const char* name)
    {
        return DataEditor::of(at(form, QString::fromLatin1(name)))->editValue().toDateTime().date();
    }
    const QDateTime kHoy = dateTime(2024, 3, 5, 9, 0);
};

TEST_F(ControlPrenatal, AFirstConsultationAsksWhenAnotherIsLessThanTenMonthsOld)
{
    const struct {
        QDateTime ultima;
        bool asked;
        TModalResult answer;
    } cases[] = {
        {dateTime(2023, 5, 6), true, mrNo},    // 304 days: 9 whole months
        {dateTime(2023, 5, 6), true, mrYes},
        {dateTime(2023, 5, 5), false, mrNone}, // 305 days: 10 whole months
        {QDateTime(), false, mrNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(s(c.ultima.toString()) + " " + std::to_string(int(c.answer)));
        messages.clear();
        reply("THospital.getProgramaPyPIngreso3",
              programa3({{"fpp", "01/01/2024"}, {"fum", "20/03/2023"}, {"embdeseado", "S"}, {"semanagestacion", "30"},
                         {"controlnro", "6"}, {"fechaprimeravezpren", "10/04/2023"}},
                        {}, c.ultima));
        if (c.answer != mrNone)
            messages.answerDialog(c.answer);
        const int before = int(server.requests().size());
        TfrmBase* pre3 = nullptr;
        if (c.answer == mrNo) {
            EXPECT_THROW(openNew(1), AbortError);
            EXPECT_EQ(sent(before), (QStringList{"TConsole.getPermisosPrg", "THospital.getParamsFormPyPrenatal",
                                                 "THospital.getProgramaPyPIngreso3"}));
        } else {
            pre3 = openNew(1);
        }
        const QStringList dialogs = messages.texts();
        if (c.asked)
            EXPECT_EQ(dialogs, QStringList{"La consulta que intenta diligenciar es de primera vez y existe ya una consulta "
                                           "de primera vez diligenciada con fecha  06/05/2023 Confirma que desea Continuar?"});
        else
            EXPECT_TRUE(dialogs.isEmpty()) << s(dialogs.join('\n'));
        if (!pre3)
            continue;
        EXPECT_EQ(lastParams("THospital.getParamsFormPyPrenatal"), (QStringList{"IngresoId=1520", "NovedadId=0", "FormId=151"}));
        EXPECT_EQ(lastParams("THospital.getProgramaPyPIngreso3"),
                  (QStringList{"IngresoId=1520", "HistoriaId=12", "ProgPypId=4", "FormId=151", "TipoConsId=1"}));
        // One pregnancy's values do not come over to the next.
        for (const char* name : {"fpp", "FUP", "FUM", "EmbDeseado", "EmbPlaneado", "FumConfiable", "IVE"})
            EXPECT_EQ(shown(pre3, name), QString()) << name;
        EXPECT_EQ(shown(pre3, "SemanaGestacion"), "0");
        EXPECT_EQ(shown(pre3, "ControlNro"), "1");
        EXPECT_EQ(day(pre3, "FechaPrimeraVezPreN"), QDate(2024, 3, 5));
        EXPECT_EQ(day(pre3, "fechacontrol"), QDate(2024, 3, 5));
        EXPECT_TRUE(at<QWidget>(pre3, "PnResumen")->isHidden());
        // The programme's diagnosis and the patient's register row.
        EXPECT_EQ(shown(pre3, "DiagnosticoPpal"), "Z348");
        EXPECT_EQ(shown(pre3, "Ocupacion"), "5131");
        EXPECT_EQ(at<QLabel>(pre3, "NombreOcupacion")->text(), QStringLiteral("AMA DE CASA"));
        EXPECT_EQ(shown(pre3, "GrupoSanguineo"), "O+");
        pre3->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(ControlPrenatal, AFollowUpStartsFromTheLastControl)
{
    // More than 12 whole months since the first consultation are asked about.
    const struct {
        const char* primeraVez;
        bool asked;
    } preguntas[] = {{"03/02/2023", true}, {"04/02/2023", false}};
    for (const auto& p : preguntas) {
        SCOPED_TRACE(p.primeraVez);
        messages.clear();
        reply("THospital.getProgramaPyPIngreso3", programa3({{"fechaprimeravezpren", p.primeraVez}}, {}));
        if (p.asked) {
            messages.answerDialog(mrNo);
            EXPECT_THROW(openNew(2), AbortError);
            EXPECT_EQ(messages.texts(), QStringList{"El Control con respecto a la Fecha de Primera vez supera los 12 Meses. "
                                                    "Confirma que desea diligenciar?"});
        } else {
            TfrmBase* pre3 = openNew(2);
            EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
            pre3->Close(mrCancel);
            fd::processEvents();
        }
    }

    messages.clear();
    reply("THospital.getProgramaPyPIngreso3",
          programa3({{"fechaprimeravezpren", "10/10/2023"}},
                    {{2, 1500, dateTime(2023, 12, 1), 61.5, 158, 24.6, dateTime(2024, 7, 1)},
                     {3, 1510, dateTime(2024, 1, 20), 63, 159, 24.9, dateTime(2024, 7, 2)},
                     {1, 1490, dateTime(2023, 10, 10), 60, 157, 24.3, QVariant()}},
                    QDateTime(),
                    {{1, 23, "11.5", dateTime(2024, 1, 20)}, {1, 24, "", dateTime(2024, 1, 20)},
                     {99, 1, "POSITIVO", dateTime(2024, 1, 20)}},
                    {{"acidofolico", "SI"}, {"acidofolico_code", "16"}, {"sulfatoferroso_code", "17"},
                     {"Intervenciones", "CONTROL MENSUAL"}, {"vertigo", "S"}}));
    TfrmBase* pre3 = openNew(2);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    EXPECT_EQ(shown(pre3, "ControlNro"), "4");
    EXPECT_EQ(shown(pre3, "Talla"), "159");
    EXPECT_EQ(day(pre3, "fpp"), QDate(2024, 7, 2));
    EXPECT_FALSE(at<QWidget>(pre3, "PnResumen")->isHidden());
    EXPECT_EQ(at<QLabel>(pre3, "PesoAnt")->text(), "63");
    EXPECT_EQ(at<QLabel>(pre3, "lbIMCAnt")->text(), "24.9");
    EXPECT_EQ(at<QLabel>(pre3, "lbTallaAnt")->text(), "159");
    // The last control's results: a result copied, an empty one skipped, an unknown variable dropped.
    TClientDataSet* rows = dataset(pre3, "tbLaboratorio");
    ASSERT_TRUE(rows->Locate(QStringLiteral("ProductoId;VariableId"), QVariantList{1, 23}));
    EXPECT_EQ(text(rows, "Resultado"), "11.5");
    ASSERT_TRUE(rows->Locate(QStringLiteral("ProductoId;VariableId"), QVariantList{1, 24}));
    EXPECT_EQ(text(rows, "Resultado"), "");
    EXPECT_FALSE(rows->Locate(QStringLiteral("ProductoId"), 99));
    EXPECT_EQ(rows->RecordCount(), 4);
    // The last control's values: a coded medication where the plain column exists.
    EXPECT_EQ(shown(pre3, "acidofolico"), "16");
    EXPECT_EQ(shown(pre3, "sulfatoferroso"), "");
    EXPECT_EQ(at<QPlainTextEdit>(pre3, "Intervenciones")->toPlainText(), "CONTROL MENSUAL");
    EXPECT_EQ(shown(pre3, "Vertigo"), "S");

    // A history that brings its delivery date keeps it.
    reply("THospital.getProgramaPyPIngreso3",
          programa3({{"fechaprimeravezpren", "10/10/2023"}, {"fpp", "15/07/2024"}},
                    {{3, 1510, dateTime(2024, 1, 20), 63, 159, 24.9, dateTime(2024, 7, 2)}}));
    TfrmBase* other = openNew(2);
    EXPECT_EQ(day(other, "fpp"), QDate(2024, 7, 15));
}

TEST_F(ControlPrenatal, TheLaboratoryRowsTakeTheirOrderReferenceListsAndColours)
{
    reply("THospital.getParamsFormPyPrenatal",
          pre3Params(ingreso({{"ProgPypId", 4}}), {}, kHoy,
                     {lab(1, 23, 0, "A", "Hemoglobina", "L", 12, 16, "", "ALTA\nNORMAL"),
                      lab(1, 24, 2, "A", "Grupo", "N", 0, 0),
                      lab(12, 3, 1, "B", "VDRL", "L", 0, 0, "", "REACTIVO\nNO REACTIVO\nINDETERMINADO"),
                      lab(13, 1, 1, "A", "Glicemia", "N", 70, 100.5, "70 a 100")}));
    reply("THospital.getProgramaPyPIngreso3", programa3({}, {}));
    TfrmBase* pre3 = openNew(1);
    TClientDataSet* rows = dataset(pre3, "tbLaboratorio");
    const struct {
        int producto, variable;
        int orden;
        const char* referencia;
    } filas[] = {{1, 23, 1000, "12 - 16"}, {1, 24, 2, ""}, {12, 3, 1, ""}, {13, 1, 1, "70 a 100"}};
    for (const auto& f : filas) {
        ASSERT_TRUE(rows->Locate(QStringLiteral("ProductoId;VariableId"), QVariantList{f.producto, f.variable}));
        EXPECT_EQ(rows->FieldByName(QStringLiteral("OrdenId"))->AsInteger(), f.orden) << f.producto << "/" << f.variable;
        EXPECT_EQ(text(rows, "Referencia"), QString::fromLatin1(f.referencia)) << f.producto << "/" << f.variable;
    }
    // Each list row offers its own values, though "Editor" 1 23 and "Editor" 12 3 read alike.
    auto* grid = at<GridView>(pre3, "tvDetalle");
    GridColumn* resultado = grid->columnByField(QStringLiteral("Resultado"));
    auto listOf = [&](int producto, int variable) {
        rows->Locate(QStringLiteral("ProductoId;VariableId"), QVariantList{producto, variable});
        const GridCellEditor& e = resultado->editorFor(grid->focusedSourceRow());
        QStringList out;
        for (int i = 0; e.Kind == GridEditorKind::List && i < e.Items.Count(); ++i)
            out << e.Items[i].Value;
        return out;
    };
    EXPECT_EQ(listOf(1, 23), (QStringList{"ALTA", "NORMAL"}));
    EXPECT_EQ(listOf(12, 3), (QStringList{"REACTIVO", "NO REACTIVO", "INDETERMINADO"}));
    // Consecutive exams alternate their colours by code: A, B, A.
    TdmBase* session = dm.get();
    ASSERT_TRUE(session->getStyle(QStringLiteral("Producto0")));
    EXPECT_EQ(session->getStyle(QStringLiteral("Producto0"))->Color, QColor(255, 255, 255));
    EXPECT_EQ(session->getStyle(QStringLiteral("Producto1"))->Color, QColor(255, 255, 240));
    QStringList estilos;
    for (int r = 1; r <= rows->RecordCount(); ++r) {
        grid->focusRecNo(r);
        const CellStyle* style = grid->OnGetContentStyle(GridRecord(grid, grid->focusedSourceRow()), nullptr);
        estilos << (style == session->getStyle(QStringLiteral("Producto0"))   ? QStringLiteral("Producto0")
                    : style == session->getStyle(QStringLiteral("Producto1")) ? QStringLiteral("Producto1")
                                                                              : QString());
    }
    // In the grid's order: A (1, 24), A (1, 23), B (12, 3), A (13, 1).
    EXPECT_EQ(estilos, (QStringList{"Producto0", "Producto0", "Producto1", "Producto0"}));
}

TEST_F(ControlPrenatal, AConsultedRecordKeepsItsStoredReferences)
{
    reply("THospital.getParamsFormPyPrenatal",
          pre3Params(ingreso({{"ProgPypId", 4}}), {registro(91, 15, dateTime(2024, 3, 1, 8, 0))}, kHoy,
                     {lab(1, 23, 0, "A", "Hemoglobina", "N", 12, 16)}));
    reply("THospital.getNovedadDataPyPrenatal3", datosForm({{"motivoconsulta", "CONTROL"}, {"controlnro", "3"}}));
    TfrmBase* pre3 = open(kPre3, {"IngresoId=1520", "NovedadId=91", "Operacion=6"});
    EXPECT_EQ(lastParams("THospital.getNovedadDataPyPrenatal3"),
              (QStringList{"IngresoId=1520", "NovedadId=91", "HistoriaId=12", "ProgPypId=4"}));
    TClientDataSet* rows = dataset(pre3, "tbLaboratorio");
    EXPECT_EQ(text(rows, "Referencia"), "");
    EXPECT_EQ(rows->FieldByName(QStringLiteral("OrdenId"))->AsInteger(), 0);
    EXPECT_EQ(shown(pre3, "ControlNro"), "3");
    // Nothing of a looked-at record can change: products, templates and charts are off.
    for (const char* name : {"acNuevoProd", "acPlanilla", "acPlantillaInt"})
        EXPECT_FALSE(enabled(pre3, name)) << name;
    EXPECT_FALSE(at<QWidget>(pre3, "lbNomograma")->isEnabled());
    EXPECT_FALSE(at<QWidget>(pre3, "LbVerGraficasPT")->isEnabled());
}

TEST_F(ControlPrenatal, ProductsTemplatesAndTheSave)
{
    reply("THospital.getProgramaPyPIngreso3", programa3({{"motivoconsulta", "CONTROL"}}, {}));
    TfrmBase* pre3 = openNew(1);
    // No product yet: only a new one.
    EXPECT_TRUE(enabled(pre3, "acNuevoProd"));
    EXPECT_FALSE(enabled(pre3, "acEditarProd"));
    EXPECT_FALSE(enabled(pre3, "acEliminarProd"));
    picklists::scriptResults(kPrEdit, {picklists::ResultLine::table("Producto", {"ProductoId:I", "FCF:F", "Sexo:S2", "Situacion:S6"},
                                                                    {{0, 140, "F", "LC"}}),
                                       picklists::ResultLine::value("Operacion=0")});
    ASSERT_TRUE(run(pre3, QStringLiteral("acNuevoProd")));
    const QList<QStringList> openings = picklists::openings(kPrEdit);
    ASSERT_EQ(openings.size(), 1);
    EXPECT_EQ(openings[0], (QStringList{"Ingreso", "Producto", "Operacion=0"}));
    TClientDataSet* hijos = dataset(pre3, "tbHijos");
    ASSERT_EQ(hijos->RecordCount(), 1);
    EXPECT_EQ(text(hijos, "Situacion"), "LC");
    EXPECT_EQ(shown(pre3, "fcFetal"), "140");
    EXPECT_TRUE(enabled(pre3, "acEditarProd"));

    // Templates: the chosen text as a new line of its memo, which takes the focus.
    at<QPlainTextEdit>(pre3, "Intervenciones")->setPlainText("PRIMERA LINEA");
    picklists::script(kPlantillas, {"Plantilla=X", "PlantillaId=2"});
    ASSERT_TRUE(run(pre3, QStringLiteral("acPlantillaInt")));
    EXPECT_EQ(picklists::openings(kPlantillas).last(), (QStringList{"PlantillaId=2", "FormId=151"}));
    auto* memo = at<QPlainTextEdit>(pre3, "Intervenciones");
    EXPECT_EQ(memo->toPlainText(), "PRIMERA LINEA\nX");
    EXPECT_EQ(memo->textCursor().position(), memo->toPlainText().size());
    picklists::script(kPlantillas, {"Plantilla=Y", "PlantillaId=0"});
    ASSERT_TRUE(run(pre3, QStringLiteral("acPlanilla")));
    EXPECT_EQ(memo->toPlainText(), "PRIMERA LINEA\nX");
    EXPECT_EQ(at<QPlainTextEdit>(pre3, "Educacion")->toPlainText(), "");

    // The save: every detail beside the record, in order; the saved row back to the opener.
    ASSERT_EQ(accept(pre3), QString());
    const StandInRequest sent = calls("THospital.guardarNovedadPyPrenatal").value(0);
    EXPECT_EQ(sent.paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId",
                                              "FechaIni", "DatosForm", "Habitos", "Fisico", "Zung", "Productos",
                                              "Laboratorio"}));
    EXPECT_EQ(sent.param(QStringLiteral("FormId")), "151");
    EXPECT_EQ(fd::tableRows(sent.param(QStringLiteral("Productos"))).size(), 1);
    EXPECT_EQ(fd::tableRows(sent.param(QStringLiteral("Laboratorio"))).size(), 4);
    QMap<QString, QString> datos;
    for (const QVariantMap& row : fd::tableRows(sent.param(QStringLiteral("DatosForm"))))
        datos.insert(row.value("NombreVar").toString(), row.value("ValorStr").toString());
    EXPECT_EQ(datos.value("motivoconsulta"), "CONTROL");
    EXPECT_EQ(datos.value("intervenciones"), "PRIMERA LINEA\nX");
    EXPECT_EQ(datos.value("controlnro"), "1");
    EXPECT_EQ(results(kPre3).value(0), "Operacion=0");
    EXPECT_EQ(results(kPre3).value(1), "Novedad");
}

TEST_F(ControlPrenatal, TheViewPrintsTheControlAndOpensTheCharts)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    reply("THospital.getParamsFormPyPrenatal",
          pre3Params(ingreso({{"ProgPypId", 4}}), {registro(91, 15, dateTime(2024, 3, 1, 8, 0))}, kHoy));
    reply("THospital.getNovedadDataPyPrenatal3", datosForm({{"motivoconsulta", "CONTROL"}}));
    reply("THospital.getNovedadConsultaImpr",
          Reply()
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}})
              .table("Detalle", {"ProductoId:I", "NombreProd"}, {{7, "ECOGRAFIA OBSTETRICA"}}));
    TfrmBase* pre3 = open(kPre3, {"IngresoId=1520", "NovedadId=91", "Operacion=6"});
    const int before = int(server.requests().size());
    ASSERT_TRUE(fd::trigger(pre3, QStringLiteral("acPreliminar")));
    EXPECT_EQ(sent(before), QStringList{"THospital.getNovedadConsultaImpr"});
    EXPECT_EQ(lastParams("THospital.getNovedadConsultaImpr"), (QStringList{"IngresoId=1520", "NovedadId=91"}));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("CLINICALHISTORYFORMSPREN"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Fisico", "Habitos",
                                                        "Zung", "Hijos", "Laboratorio", "Ordenes"}));
    report::ReportUi::setInstance(nullptr);

    ASSERT_TRUE(fd::trigger(pre3, QStringLiteral("acGrafica")));
    const auto& charts = shell->requests().last();
    EXPECT_EQ(charts.className, QStringLiteral("TfrmClinicalHistoryFormsP3Gf"));
    EXPECT_EQ(charts.params, (QStringList{"HistoriaId=12", "IngresoId=1520", "NovedadId=91"}));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

TEST_F(ControlPrenatal, AChartOfANewControlTakesItsMeasures)
{
    reply("THospital.getProgramaPyPIngreso3", programa3({{"peso", "62"}, {"talla", "160"}, {"semanagestacion", "20"}}, {}));
    TfrmBase* pre3 = openNew(1);
    EXPECT_EQ(typeInto(pre3, QStringLiteral("AlturaUterina"), 19), QString());
    EXPECT_EQ(shown(pre3, "edAlturaUterina"), "19");
    fd::click(at<QWidget>(pre3, "lbGraficaAU"));
    fd::processEvents();
    ASSERT_EQ(picklists::openings(QStringLiteral("TfrmClinicalHistoryFormsP3Gr")).size(), 1);
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmClinicalHistoryFormsP3Gr"))[0],
              (QStringList{"HistoriaId=12", "progpypId=4", "FTipoConsId=1", "Datos", "GraficaId=1"}));
    const auto datos = picklists::openingObjects(QStringLiteral("TfrmClinicalHistoryFormsP3Gr"))[0].value("Datos");
    ASSERT_TRUE(datos);
    ASSERT_EQ(datos->RecordCount(), 1);
    EXPECT_EQ(datos->FieldByName(QStringLiteral("AlturaUterina"))->AsFloat(), 19);
    EXPECT_EQ(datos->FieldByName(QStringLiteral("ParamId"))->AsFloat(), 0);   // a first consultation starts at week 0
    EXPECT_EQ(datos->FieldByName(QStringLiteral("FechaReg"))->AsDateTime().date(), QDate(2024, 3, 5));
}

// A modified record sends back what it loaded, the risk scale's columns among them; the
// columns open for the period of the weeks.
TEST_F(ControlPrenatal, AModifiedControlKeepsItsScaleAndOpensThePeriodOfItsWeeks)
{
    reply("THospital.getParamsFormPyPrenatal",
          pre3Params(ingreso({{"ProgPypId", 4}}), {registro(91, 15, dateTime(2024, 3, 5, 8, 0))}, kHoy));
    reply("THospital.getNovedadDataPyPrenatal3",
          datosForm({{"motivoconsulta", "CONTROL"}, {"semanagestacion", "20"}, {"cxprevioca2", "1"}, {"diabetismellca1", "3"},
                     {"edadhr", "2"}, {"totalps2", "5"}, {"riesgo2", "ALTO"}, {"riesgops12", "SI"}, {"obito", "SI"}}));
    TfrmBase* pre3 = open(kPre3, {"IngresoId=1520", "NovedadId=91", "Operacion=1"});
    const struct {
        const char* name;
        bool enabled;
    } columnas[] = {{"cxPrevioCA1", false}, {"cxPrevioCA2", true}, {"cxPrevioCA3", false}, {"EmbPrologadoEA", false}};
    for (const auto& c : columnas)
        EXPECT_EQ(at<QWidget>(pre3, c.name)->isEnabled(), c.enabled) << c.name;
    EXPECT_EQ(typeInto(pre3, QStringLiteral("SemanaGestacion"), 30), QString());
    EXPECT_TRUE(at<QWidget>(pre3, "cxPrevioCA3")->isEnabled());
    EXPECT_TRUE(at<QWidget>(pre3, "EmbPrologadoEA")->isEnabled());
    EXPECT_FALSE(at<QWidget>(pre3, "cxPrevioCA2")->isEnabled());
    ASSERT_EQ(accept(pre3), QString());
    QMap<QString, QString> datos;
    for (const QVariantMap& row : fd::tableRows(calls("THospital.guardarNovedadPyPrenatal").value(0).param(QStringLiteral("DatosForm"))))
        datos.insert(row.value("NombreVar").toString(), row.value("ValorStr").toString());
    const struct {
        const char* name;
        const char* value;
    } guardados[] = {{"cxprevioca2", "1"}, {"diabetismellca1", "3"}, {"edadhr", "2"}, {"totalps2", "5"},
                     {"riesgo2", "ALTO"}, {"riesgops12", "SI"}, {"obito", "SI"}, {"riesgops11", "SI"}};
    for (const auto& g : guardados)
        EXPECT_EQ(datos.value(QString::fromLatin1(g.name)), QString::fromLatin1(g.value)) << g.name;
}

TEST_F(ControlPrenatal, AnotherProfessionalsControlIsNotModifiedWithoutTheRight)
{
    reply("THospital.getParamsFormPyPrenatal",
          pre3Params(ingreso({{"ProgPypId", 4}}), {registro(91, 40, dateTime(2024, 3, 5, 8, 0))}, kHoy));
    reply("THospital.getNovedadDataPyPrenatal3", datosForm({{"motivoconsulta", "CONTROL"}}));
    try {
        open(kPre3, {"IngresoId=1520", "NovedadId=91", "Operacion=1"});
        ADD_FAILURE() << "opened";
    } catch (const AppError& e) {
        EXPECT_EQ(s(e.message()), "No se puede Modificar Consultas Registrada por otro Profesional");
    }
    EXPECT_TRUE(calls("THospital.getNovedadDataPyPrenatal3").isEmpty());
    permisos(QStringLiteral("RUN=S,MED=S,ACT=S"));
    clock.advanceSecs(120);
    TfrmBase* pre3 = open(kPre3, {"IngresoId=1520", "NovedadId=91", "Operacion=1"});
    EXPECT_EQ(at<QPlainTextEdit>(pre3, "MotivoConsulta")->toPlainText(), "CONTROL");
}

} // namespace
} // namespace chf
