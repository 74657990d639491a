// The prenatal control: a first consultation and a follow-up control pre-filled from the
// pregnancy's earlier ones, the question of each, the laboratory grid's rows and lists,
// the products through the product editor, the care plan's templates, the save, the
// print, the charts and the author rule.
#include "health/clinicalhistoryforms/tests/ClinicalHistoryFormsFixture.h"
#include "health/clinicalhistoryforms/tests/PrenatalReplies.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/charts/ChartWidget.h"
#include "platform/widgets/SmallEditors.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTest>

namespace chf {
namespace {

const QString kPre3 = QStringLiteral("TfrmClinicalHistoryFormsPre3");
const QString kPrEdit = QStringLiteral("TfrmPreventionFormsPrEdit");
const QString kPlantillas = QStringLiteral("TfrmMorbidityFormsPlntView");

const QStringList kControlColumns = {"controlnro:I", "IngresoId:I", "fechacontrol:D", "peso:F", "talla:F", "imc:F",
                                     "fpp:D"};

// getProgramaPyPIngreso3: the pregnancy's history, earlier controls and last values.
Reply programa3(const QList<std::pair<QString, QString>>& historia, const QList<QVariantList>& controles,
                const QDateTime& fechaUltCPN = QDateTime(), const QList<QVariantList>& labCtrl = {},
                const QVariantMap& anterior = {}, const QStringList& controlColumns = kControlColumns)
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
    r.table("Control", controlColumns, controles);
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

// A saved control holding every value its checks ask for (lower-case names, as stored).
QList<std::pair<QString, QString>> registroCompleto(const QList<std::pair<QString, QString>>& more)
{
    QList<std::pair<QString, QString>> rows = {
        {"motivoconsulta", "CONTROL"}, {"fechaprimeravezpren", "01/02/2024"}, {"ocupacion", "5131"},
        {"niveleducativo", "3"},       {"pertenenciaetnica", "1"},            {"fpp", "08/09/2024"},
        {"fechacontrol", "05/03/2024"}, {"ive", "S"},                          {"citologia", "NO"},
        {"flujovaginal", "NO"},        {"colposcopia", "NO"},                 {"trataminfert", "NO"},
        {"peso", "60"},                {"talla", "160"},                      {"pesotalla", "100"},
        {"temperatura", "36.5"},       {"frecuenciacard", "80"},              {"frecuenciaresp", "18"},
        {"presionarts", "110"},        {"presionartd", "70"},                 {"situacioneconomica", "RE"},
        {"relacionfamiliar", "B"},     {"comunicacionfamiliar", "B"},         {"actividadsexual", "NO"},
        {"planificacionfamiliar", "NO"}, {"conocimientosets", "SI"},          {"antecedentesets", "NO"},
        {"finalidadconsulta", "06"},   {"causaextconsulta", "13"},            {"diagnosticoppal", "Z348"},
        {"tipodiagnostico", "1"}};
    return rows + more;
}

// The saved control's reply with its one product.
QByteArray controlGuardado(const QList<std::pair<QString, QString>>& more, const QList<QVariantList>& zung = {})
{
    Reply r = datosForm(registroCompleto(more));
    r.table("Productos", {"ProductoId:I", "FCF:F", "Sexo:S2"}, {{1, 140, "F"}});
    if (!zung.isEmpty())
        r.table("Zung", {"Codigo:S8", "Nombre", "ValorCar:M", "ValorInt:I", "Resultado:I", "Indicador:I"}, zung);
    return r;
}

class ControlPrenatal : public ClinicalHistoryFormsFixture {
protected:
    void SetUp() override
    {
        ClinicalHistoryFormsFixture::SetUp();
        for (const QString& cls : {kPrEdit, kPlantillas})
            picklists::installDouble(cls);
        reply("THospital.getParamsFormPyPrenatal", pre3Params(ingreso({{"ProgPypId", 4}, {"EdadAA", 33}}), {}, kHoy));
        reply("THospital.guardarNovedadPyPrenatal", novedadGuardada(91));
        // The body-mass cut points of any week.
        reply("THospital.getParamGrafCPN", escala(18.5, 24.9, 29.9));
    }
    static QByteArray escala(double a, double b, double c)
    {
        return Reply().table("result", {"ParamId:I", "GraficaId:S10", "ValorPrm1:F", "ValorPrm2:F", "ValorPrm3:F"},
                             {{20, "IMCGE", a, b, c}});
    }
    // Gives a first consultation every value its checks ask for, and one product.
    static void completar(TfrmBase* pre3)
    {
        const auto day = [](int y, int m, int d) { return QVariant(QDateTime(QDate(y, m, d), QTime(0, 0))); };
        fillEveryDataControl(pre3, {{"FUP", QVariant()},          {"FUM", day(2023, 12, 1)},
                                    {"fpp", day(2024, 9, 8)},     {"fechacontrol", day(2024, 3, 5)},
                                    {"FechaPrimeraVezPreN", day(2024, 3, 5)}, {"consejerialactancia", QVariant()},
                                    {"SemanaGestacion", 13.4},    {"VacunaFiebreAm", 0},
                                    {"VacunaTD", 1},              {"VacunaVPH", 0},
                                    {"CantidadEmbProl", 0},       {"CantidadPartPrem", 0},
                                    {"CantidadPartTermino", 0},   {"PartosNormales", 1},
                                    {"Cesareas", 0},              {"SinSignos", "NO"},
                                    {"DiagnosticoPpal", "Z348"},  {"Mamas", "NORMALES"},
                                    {"ControlNro", 1}});
        TClientDataSet* hijos = dataset(pre3, "tbHijos");
        if (hijos->IsEmpty()) {
            hijos->Append();
            hijos->FieldByName(QStringLiteral("Sexo"))->SetAsString(QStringLiteral("F"));
            hijos->FieldByName(QStringLiteral("FCF"))->SetAsFloat(140);
            hijos->Post();
        }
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

// A number result typed in the laboratory grid: a number is kept in its standard form,
// one that is no number is refused on its cell with its text kept; a list result is
// taken as chosen.
TEST_F(ControlPrenatal, ALaboratoryNumberThatIsNoNumberIsRefusedOnItsCell)
{
    reply("THospital.getParamsFormPyPrenatal",
          pre3Params(ingreso({{"ProgPypId", 4}}), {}, kHoy, {lab(13, 1, 1, "A", "Glicemia", "N", 70, 100.5, "70 a 100")}));
    reply("THospital.getProgramaPyPIngreso3", programa3({}, {}));
    TfrmBase* pre3 = openNew(1);
    auto* grid = at<GridView>(pre3, "tvDetalle");
    TClientDataSet* rows = dataset(pre3, "tbLaboratorio");
    const struct {
        const char* typed;
        const char* message;   // "" = taken
        const char* kept;      // the row's result afterwards
    } cases[] = {
        {"95.50", "", "95.5"},
        {"noventa", "El valor especificado no es valor válido para este campo", "95.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(rows->Locate(QStringLiteral("ProductoId;VariableId"), QVariantList{13, 1}));
        ASSERT_TRUE(grid->focusRecNo(rows->RecNo()));
        grid->setCurrentIndex(grid->indexOf(grid->focusedSourceRow(), grid->columnByField(QStringLiteral("Resultado"))));
        ASSERT_TRUE(grid->editFocusedCell());
        auto* edit = qobject_cast<QLineEdit*>(grid->activeEditor());
        ASSERT_NE(edit, nullptr);
        edit->setText(QString::fromUtf8(c.typed));
        messages.clear();
        const bool taken = grid->postEditor();
        fd::processEvents();
        EXPECT_EQ(taken, !*c.message);
        EXPECT_EQ(messages.texts().value(0), QString::fromUtf8(c.message));
        if (!taken) {
            EXPECT_EQ(grid->activeEditor(), edit) << "the refused value left its cell";
            EXPECT_EQ(edit->text(), QString::fromUtf8(c.typed));
            QTest::keyClick(edit, Qt::Key_Escape);
            fd::processEvents();
        }
        ASSERT_TRUE(rows->Locate(QStringLiteral("ProductoId;VariableId"), QVariantList{13, 1}));
        EXPECT_EQ(text(rows, "Resultado"), QString::fromUtf8(c.kept));
    }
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
    completar(pre3);
    at<QPlainTextEdit>(pre3, "MotivoConsulta")->setPlainText("CONTROL");
    at<QPlainTextEdit>(pre3, "Intervenciones")->setPlainText("PRIMERA LINEA\nX");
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

    reply("THospital.getParamsGraphPreN",
          Reply()
              .table("FechaSys", {"FechaSys:D"}, {{kHoy}})
              .table("Historia", {"HistoriaId:I", "Nombre1:S30", "Nombre2:S30"}, {{12, "ANA", "MARIA"}})
              .table("result", {"FechaReg:D", "semanagestacion:F", "pesotalla:F", "IMC:F", "alturauterina:F", "PresionArtS:F",
                                "PresionArtD:F"},
                     {})
              .table("Params", {"GraficaId:S5", "ParamId:F", "ValorPrm1:F"}, {}));
    ASSERT_TRUE(fd::trigger(pre3, QStringLiteral("acGrafica")));
    const auto& charts = shell->requests().last();
    EXPECT_EQ(charts.className, QStringLiteral("TfrmClinicalHistoryFormsP3Gf"));
    EXPECT_EQ(charts.params, (QStringList{"HistoriaId=12", "IngresoId=1520", "NovedadId=91"}));
    // The previous encounters of the patient.
    picklists::installDouble(QStringLiteral("TfrmPatientAdmissionHist"));
    ASSERT_TRUE(fd::trigger(pre3, QStringLiteral("acConsultas")));
    EXPECT_EQ(shell->requests().last().className, QStringLiteral("TfrmPatientAdmissionHist"));
    EXPECT_EQ(shell->requests().last().params, (QStringList{"IngresoId=1520", "HistoriaId=12"}));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

TEST_F(ControlPrenatal, AChartOfANewControlTakesItsMeasures)
{
    reply("THospital.getProgramaPyPIngreso3", programa3({{"peso", "62"}, {"talla", "160"}, {"semanagestacion", "20"}}, {}));
    reply("THospital.getParamsGraphPreNxHistoria",
          Reply()
              .table("FechaSys", {"FechaSys:D"}, {{kHoy}})
              .table("Historia", {"HistoriaId:I", "Nombre1:S30", "Nombre2:S30", "SexoMF:S1", "FechaNac:D"},
                     {{12, "ANA", "MARIA", "F", dateTime(1990, 5, 10)}})
              .table("result", {"FechaReg:D", "semanagestacion:F", "alturauterina:F", "PresionArtS:F", "PresionArtD:F"},
                     {{dateTime(2024, 2, 1), 16.0, 14.0, 110, 70}})
              .table("Params", {"GraficaId:S5", "ParamId:F", "ValorPrm1:F", "ValorPrm2:F", "ValorPrm3:F"}, {}));
    TfrmBase* pre3 = openNew(1);
    EXPECT_EQ(typeInto(pre3, QStringLiteral("AlturaUterina"), 19), QString());
    EXPECT_EQ(shown(pre3, "edAlturaUterina"), "19");
    EXPECT_EQ(typeInto(pre3, QStringLiteral("SemanaGestacion"), 21), QString());
    std::vector<QPointF> puntos;
    bool opened = false;
    onModal(QStringLiteral("TfrmClinicalHistoryFormsP3Gr"), [&](TfrmBase& gr) {
        opened = true;
        // The control being filled in is a point of the uterine-height chart, the only one shown.
        auto* chart = at<ChartWidget>(&gr, "chTallaEdad");
        for (int i = 0; i < chart->seriesCount(); ++i)
            if (chart->seriesName(i) == QStringLiteral("ANA MARIA"))
                puntos = chart->seriesPoints(i);
        EXPECT_TRUE(at<TabSheet>(&gr, "tsAlturaUterina")->TabVisible());
        EXPECT_FALSE(at<TabSheet>(&gr, "tsPeso")->TabVisible());
    });
    fd::click(at<QWidget>(pre3, "lbGraficaAU"));
    fd::processEvents();
    ASSERT_TRUE(opened);
    EXPECT_EQ(params(QStringLiteral("TfrmClinicalHistoryFormsP3Gr")),
              (QStringList{"HistoriaId=12", "progpypId=4", "FTipoConsId=1", "Datos", "GraficaId=1"}));
    EXPECT_EQ(lastParams("THospital.getParamsGraphPreNxHistoria"), (QStringList{"HistoriaId=12", "ProgPypId=4", "TipoConsId=1"}));
    EXPECT_EQ(puntos, (std::vector<QPointF>{{16, 14}, {21, 19}}));
    TClientDataSet* datos = dataset(pre3, "tbDatoGrf");
    ASSERT_EQ(datos->RecordCount(), 1);
    EXPECT_EQ(datos->FieldByName(QStringLiteral("AlturaUterina"))->AsFloat(), 19);
    EXPECT_EQ(datos->FieldByName(QStringLiteral("FechaReg"))->AsDateTime().date(), QDate(2024, 3, 5));
}

// A modified record sends back what it loaded, the risk scale's columns among them; the
// columns open for the period of the weeks.
TEST_F(ControlPrenatal, AModifiedControlKeepsItsScaleAndOpensThePeriodOfItsWeeks)
{
    reply("THospital.getParamsFormPyPrenatal",
          pre3Params(ingreso({{"ProgPypId", 4}}), {registro(91, 15, dateTime(2024, 3, 5, 8, 0))}, kHoy));
    reply("THospital.getNovedadDataPyPrenatal3",
          controlGuardado({{"semanagestacion", "20"}, {"cxprevioca2", "1"}, {"diabetismellca1", "3"}, {"edadhr", "2"},
                           {"totalps2", "5"}, {"riesgo2", "ALTO"}, {"riesgops12", "SI"}, {"obito", "SI"}}));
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

// The third period's result is kept with the record like the other two: a late control
// opened again shows it and saves it again.
TEST_F(ControlPrenatal, TheLatePeriodsRiskResultIsKeptWithTheRecord)
{
    reply("THospital.getParamsFormPyPrenatal",
          pre3Params(ingreso({{"ProgPypId", 4}}), {registro(91, 15, dateTime(2024, 3, 5, 8, 0))}, kHoy));
    reply("THospital.getNovedadDataPyPrenatal3",
          controlGuardado({{"semanagestacion", "34"}, {"diabetismellca3", "3"}, {"totalca3", "3"}, {"edadhr", "2"},
                           {"paridadhr", "0"}, {"totalhistoriarep", "2"}, {"totalps3", "5"}, {"riesgo3", "ALTO"}}));
    TfrmBase* pre3 = open(kPre3, {"IngresoId=1520", "NovedadId=91", "Operacion=1"});
    EXPECT_EQ(at<QLabel>(pre3, "Riesgo3")->text(), QStringLiteral("ALTO"));
    ASSERT_EQ(accept(pre3), QString());
    QMap<QString, QString> datos;
    for (const QVariantMap& row : fd::tableRows(calls("THospital.guardarNovedadPyPrenatal").value(0).param(QStringLiteral("DatosForm"))))
        datos.insert(row.value("NombreVar").toString(), row.value("ValorStr").toString());
    EXPECT_EQ(datos.value(QStringLiteral("totalps3")), QStringLiteral("5"));
    EXPECT_EQ(datos.value(QStringLiteral("riesgo3")), QStringLiteral("ALTO"));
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

TEST_F(ControlPrenatal, TheAbbreviatedHistoryBoxesExplainThemselves)
{
    reply("THospital.getProgramaPyPIngreso3", programa3({}, {}));
    TfrmBase* pre3 = openNew(1);
    const struct {
        const char* name;
        const char* hint;
    } hints[] = {{"Venereos", "Infecciones de Transmisión Sexual"},
                 {"RPMAObs", "Ruptura Prematura de Membranas"},
                 {"RCIUAObs", "Retardo de Crecimiento Intrauterino."}};
    for (const auto& h : hints)
        EXPECT_EQ(at<QWidget>(pre3, h.name)->toolTip(), QString::fromUtf8(h.hint)) << h.name;
}

// ---------------------------------------------------------------- calculators

QDateTime dia(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0));
}

TEST_F(ControlPrenatal, TheLastPeriodGivesTheWeeksAndTheDeliveryDate)
{
    reply("THospital.getProgramaPyPIngreso3", programa3({}, {}));
    TfrmBase* pre3 = openNew(1);
    expectLastPeriods(pre3, "fpp",
                      {
                          {dia(2023, 12, 26), "", "10", QDate(2024, 10, 2)},     // 70 days
                          {dia(2023, 12, 27), "", "10.2", QDate(2024, 10, 3)},   // 69 days: 9.9 read as 9 weeks 9 days
                          {dia(2023, 10, 13), "", "20.6", QDate(2024, 7, 20)},   // 144 days
                          // The consultation's own day is refused; the weeks and the date stay.
                          {dia(2024, 3, 5),
                           "La Fecha De la Última Menstruación 05/03/2024 no puede ser mayor a la fecha de la consulta "
                           "05/03/2024",
                           "20.6", QDate(2024, 7, 20)},
                          {dia(2023, 12, 1), "", "13.6", QDate(2024, 9, 8)},     // 95 days
                      });
}

// A last period refused as the field is left (the consultation's own day, which the
// date checks of the save would let through) is asked again by the save.
TEST_F(ControlPrenatal, ALastPeriodRefusedAsTheFieldIsLeftIsNotSaved)
{
    reply("THospital.getProgramaPyPIngreso3", programa3({}, {}));
    TfrmBase* pre3 = openNew(1);
    completar(pre3);
    const char* const refusal =
        "La Fecha De la Última Menstruación 05/03/2024 no puede ser mayor a la fecha de la consulta 05/03/2024";
    EXPECT_EQ(s(typeInto(pre3, QStringLiteral("FUM"), dia(2024, 3, 5))), refusal);
    ASSERT_EQ(s(accept(pre3)), refusal);
    ASSERT_TRUE(calls("THospital.guardarNovedadPyPrenatal").isEmpty());
    EXPECT_EQ(s(typeInto(pre3, QStringLiteral("FUM"), dia(2023, 12, 1))), "");
    EXPECT_EQ(s(accept(pre3)), "");
    EXPECT_EQ(calls("THospital.guardarNovedadPyPrenatal").size(), 1);
}

// An occupation or a city refused as its box is left stays shown: the save looks it up
// again and sends nothing while the server does not know it.
TEST_F(ControlPrenatal, ACodeRefusedAsItsBoxIsLeftIsNotSaved)
{
    reply("THospital.getProgramaPyPIngreso3", programa3({}, {}));
    reply("THospital.getBarriosXCiudad", Reply().table("result", {"BarrioId:I", "NombreBarrio"}, {}));
    const struct {
        const char* box;
        const char* method;
        QStringList columns;
        QVariantList found;
        const char* refusal;
    } cases[] = {
        {"Ocupacion", "TConsole.getOcupacionXCodigo", {"CodigoOcup:S10", "NombreOcup"}, {"5131", "AMA DE CASA"},
            "La Ocupación especificada no es válida"},
        {"Ciudad", "TContable.getCiudad", {"CiudadId:S10", "NombreCiudad"}, {"76001", "CALI"},
            "La ciudad especificada no es una ciudad válida"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        const qsizetype guardados = calls("THospital.guardarNovedadPyPrenatal").size();
        TfrmBase* pre3 = openNew(1);
        completar(pre3);
        reply(QString::fromLatin1(c.method), Reply().table("result", c.columns, {}));
        EXPECT_EQ(s(typeInto(pre3, QString::fromLatin1(c.box), QStringLiteral("99999"))), c.refusal);
        ASSERT_EQ(s(accept(pre3)), c.refusal);
        ASSERT_EQ(calls("THospital.guardarNovedadPyPrenatal").size(), guardados);
        reply(QString::fromLatin1(c.method), Reply().table("result", c.columns, {c.found}));
        EXPECT_EQ(s(typeInto(pre3, QString::fromLatin1(c.box), c.found.value(0).toString())), "");
        EXPECT_EQ(s(accept(pre3)), "");
        EXPECT_EQ(calls("THospital.guardarNovedadPyPrenatal").size(), guardados + 1);
        fd::processEvents();
    }
}

TEST_F(ControlPrenatal, TheWeekReadsItsCutPointsAndClassesTheBodyMassIndex)
{
    reply("THospital.getProgramaPyPIngreso3", programa3({}, {}));
    TfrmBase* pre3 = openNew(1);
    // Weeks 0 ask nothing.
    EXPECT_EQ(typeInto(pre3, QStringLiteral("Peso"), 60), QString());
    EXPECT_EQ(typeInto(pre3, QStringLiteral("Talla"), 160), QString());
    EXPECT_EQ(shown(pre3, "IMC"), "23.44");
    EXPECT_TRUE(calls("THospital.getParamGrafCPN").isEmpty());

    EXPECT_EQ(typeInto(pre3, QStringLiteral("SemanaGestacion"), 20.7), QString());
    EXPECT_EQ(lastParams("THospital.getParamGrafCPN"), (QStringList{"ParamId=20", "GraficaId=IMCGE", "Sexo=A"}));
    const char* const etiquetas[] = {"< 18.5", "18.5 - 24.9", "25.0 - 29.9", "> 29.9"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(at<QLabel>(pre3, QStringLiteral("LbIMCGE%1").arg(i + 1))->text(), QString::fromLatin1(etiquetas[i]));
    EXPECT_EQ(at<QLabel>(pre3, "lbSemanas2")->text(), "20.7");
    EXPECT_EQ(shown(pre3, "PrmIMCGE"), "23.44");
    auto clase = [pre3] {
        int marcada = 0;
        for (int i = 1; i <= 4; ++i) {
            const QString a = FormControls::valueText(at(pre3, QStringLiteral("ClasIMCGE%1").arg(i)));
            EXPECT_EQ(a, FormControls::valueText(at(pre3, QStringLiteral("IMCGE%1").arg(i))));
            if (a == "S")
                marcada = marcada ? -1 : i;
            else
                EXPECT_EQ(a, "N");
        }
        return marcada;
    };
    EXPECT_EQ(clase(), 2);
    // A cut point itself is of the higher class.
    EXPECT_EQ(typeInto(pre3, QStringLiteral("Talla"), 100), QString());
    EXPECT_EQ(typeInto(pre3, QStringLiteral("Peso"), 24.9), QString());
    EXPECT_EQ(clase(), 3);
    EXPECT_EQ(typeInto(pre3, QStringLiteral("Peso"), 18.4), QString());
    EXPECT_EQ(clase(), 1);
    // Without vital signs nothing is classed.
    FormControls::setValue(at(pre3, "SinSignos"), "SI");
    EXPECT_EQ(typeInto(pre3, QStringLiteral("Peso"), 35), QString());
    EXPECT_EQ(clase(), 1);
    // A week without cut points leaves the labels and the class as they were.
    reply("THospital.getParamGrafCPN",
          Reply().table("result", {"ParamId:I", "GraficaId:S10", "ValorPrm1:F", "ValorPrm2:F", "ValorPrm3:F"}, {}));
    FormControls::setValue(at(pre3, "SinSignos"), "NO");
    EXPECT_EQ(typeInto(pre3, QStringLiteral("SemanaGestacion"), 30), QString());
    EXPECT_EQ(at<QLabel>(pre3, "LbIMCGE4")->text(), "> 29.9");
    EXPECT_EQ(clase(), 1);
}

TEST_F(ControlPrenatal, TheMeasuresGiveTheWeightBoxesPressureAndObstetricFormula)
{
    reply("THospital.getProgramaPyPIngreso3", programa3({}, {}));
    TfrmBase* pre3 = openNew(1);
    EXPECT_EQ(shown(pre3, "EdadmayorEmb"), "NO");   // 33 years
    EXPECT_EQ(typeInto(pre3, QStringLiteral("Talla"), 100), QString());
    const struct {
        double peso;
        const char* marcada;
    } cajas[] = {{24.9, nullptr}, {30, "SobrePesoEmb"}, {35, "Obspregest"}, {39.5, nullptr}, {40.5, "ObesidadMor"}};
    for (const auto& c : cajas) {
        EXPECT_EQ(typeInto(pre3, QStringLiteral("Peso"), c.peso), QString());
        for (const char* caja : {"SobrePesoEmb", "Obspregest", "ObesidadMor"})
            EXPECT_EQ(shown(pre3, caja), c.marcada && qstrcmp(c.marcada, caja) == 0 ? "SI" : "NO") << c.peso << caja;
    }
    const struct {
        double s, d;
        const char* pam;
    } presiones[] = {{120, 80, "93"}, {121, 80, "94"}, {0, 80, "0"}};
    for (const auto& p : presiones) {
        EXPECT_EQ(typeInto(pre3, QStringLiteral("PresionArtS"), p.s), QString());
        EXPECT_EQ(typeInto(pre3, QStringLiteral("PresionArtD"), p.d), QString());
        EXPECT_EQ(shown(pre3, "Pam"), p.pam);
        EXPECT_EQ(shown(pre3, "edPam"), p.pam);
    }
    const struct {
        const char* name;
        int v;
    } partos[] = {{"PartosNormales", 2}, {"Cesareas", 1}, {"Abortos", 1}, {"Ectopicos", 0}, {"Mortinatos", 1}, {"PartosMuertos", 1}};
    for (const auto& p : partos)
        EXPECT_EQ(typeInto(pre3, QString::fromLatin1(p.name), p.v), QString());
    EXPECT_EQ(shown(pre3, "Gestaciones"), "5");
    EXPECT_EQ(shown(pre3, "PartosVivos"), "2");
    pre3->Close(mrCancel);
    fd::processEvents();

    // 36 years at the admission; another admission (the first one left its draft).
    reply("THospital.getParamsFormPyPrenatal",
          pre3Params(ingreso({{"IngresoId", 1521}, {"ProgPypId", 4}, {"FechaNac", dateTime(1988, 2, 29)}}), {}, kHoy));
    pre3 = open(kPre3, {"IngresoId=1521", "Operacion=0", "TipoConsId=1"});
    EXPECT_EQ(shown(pre3, "EdadmayorEmb"), "SI");
}

TEST_F(ControlPrenatal, TheBiopsychosocialScaleScoresThePeriodOfTheWeeks)
{
    reply("THospital.getProgramaPyPIngreso3", programa3({}, {}));
    TfrmBase* pre3 = openNew(1);
    const struct {
        double semanas;
        int columna;
    } columnas[] = {{13.9, 1}, {14, 2}, {28, 3}, {43, 0}};
    for (const auto& c : columnas) {
        EXPECT_EQ(typeInto(pre3, QStringLiteral("SemanaGestacion"), c.semanas), QString());
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(at<QWidget>(pre3, QStringLiteral("HTAEA%1").arg(k))->isEnabled(), k == c.columna) << c.semanas << k;
        EXPECT_EQ(at<QWidget>(pre3, "EmbPrologadoEA")->isEnabled(), c.columna == 3) << c.semanas;
    }

    // Two "INTENSO" score 1, one scores 0, in the period of the weeks; ticking one box
    // of a symptom clears the other.
    auto marcar = [pre3](const char* name, const char* v) { FormControls::setValue(at(pre3, name), v); };
    const struct {
        double semanas;
        int periodo;
    } periodos[] = {{27, 1}, {27.5, 1}, {28, 2}, {32, 2}, {32.1, 3}};
    for (const auto& p : periodos) {
        SCOPED_TRACE(p.semanas);
        EXPECT_EQ(typeInto(pre3, QStringLiteral("SemanaGestacion"), p.semanas), QString());
        const QString puntaje = QStringLiteral("RiesgoPS%1").arg(p.periodo);
        marcar("RiesgoPS12", "SI");
        EXPECT_EQ(shown(pre3, "RiesgoPS11"), "NO");
        EXPECT_EQ(FormControls::valueText(at(pre3, puntaje)), "0");
        marcar("RiesgoPS22", "SI");
        EXPECT_EQ(FormControls::valueText(at(pre3, puntaje)), "1");
        marcar("RiesgoPS21", "SI");
        EXPECT_EQ(shown(pre3, "RiesgoPS22"), "NO");
        EXPECT_EQ(FormControls::valueText(at(pre3, puntaje)), "0");
        marcar("RiesgoPS12", "NO");
    }

    // The period's total and its result: 3 is low, 4 high.
    EXPECT_EQ(typeInto(pre3, QStringLiteral("SemanaGestacion"), 20), QString());
    EXPECT_EQ(choose(pre3, QStringLiteral("EdadHR"), QStringLiteral("2")), QString());
    EXPECT_EQ(shown(pre3, "TotalHistoriaRep"), "");   // the parity not chosen yet
    EXPECT_EQ(choose(pre3, QStringLiteral("ParidadHR"), QStringLiteral("1")), QString());
    EXPECT_EQ(shown(pre3, "TotalHistoriaRep"), "3");
    EXPECT_EQ(shown(pre3, "TotalPS1"), "3");
    EXPECT_EQ(at<QLabel>(pre3, "Riesgo1")->text(), "BAJO");
    marcar("FamiliarTiempo13", "SI");
    EXPECT_EQ(shown(pre3, "FamiliarTiempo11"), "NO");
    marcar("FamiliarDinero13", "SI");
    EXPECT_EQ(shown(pre3, "TotalFam1"), "1");
    EXPECT_EQ(shown(pre3, "TotalPS1"), "4");
    EXPECT_EQ(at<QLabel>(pre3, "Riesgo1")->text(), "ALTO");

    // The prolonged pregnancy counts in the third column's subtotal.
    EXPECT_EQ(typeInto(pre3, QStringLiteral("SemanaGestacion"), 30), QString());
    EXPECT_EQ(choose(pre3, QStringLiteral("EmbPrologadoEA"), QStringLiteral("1")), QString());
    EXPECT_EQ(shown(pre3, "TotalEA3"), "1");
    EXPECT_EQ(choose(pre3, QStringLiteral("HTAEA3"), QStringLiteral("2")), QString());
    EXPECT_EQ(shown(pre3, "TotalEA3"), "3");
    EXPECT_EQ(choose(pre3, QStringLiteral("DiabetisMellCA3"), QStringLiteral("3")), QString());
    EXPECT_EQ(shown(pre3, "TotalCA3"), "3");
}

// The twenty Zung items, each answered so that its score is given.
QList<QVariantList> zungItems(const QList<int>& scores = {})
{
    static const QList<int> kDirect = {1, 3, 4, 7, 9, 10, 13, 15, 16, 19};
    QList<QVariantList> rows;
    for (int item = 1; item <= 20; ++item) {
        const int score = scores.value(item - 1, 0);
        const QVariant answer = score == 0 ? QVariant() : QVariant(kDirect.contains(item) ? score : 5 - score);
        rows << QVariantList{QStringLiteral("Z%1").arg(item, 2, 10, QLatin1Char('0')), QStringLiteral("ITEM %1").arg(item), "",
                             item, answer, QVariant()};
    }
    return rows;
}

TEST_F(ControlPrenatal, TheZungAnswersScoreTheirItemsAndTheScale)
{
    reply("THospital.getProgramaPyPIngreso3", programa3({}, {}));
    TfrmBase* pre3 = openNew(1);
    TClientDataSet* zung = dataset(pre3, "tbZung");
    zung->EmptyDataSet();
    for (const QVariantList& row : zungItems()) {
        zung->Append();
        const char* const fields[] = {"Codigo", "Nombre", "ValorCar", "ValorInt", "Resultado", "Indicador"};
        for (int i = 0; i < 6; ++i)
            if (TField* f = zung->FindField(QString::fromLatin1(fields[i])))
                f->SetValue(row[i]);
        zung->Post();
    }
    auto answer = [zung](int item, QVariant v) {
        zung->Locate(QStringLiteral("ValorInt"), item, {});
        zung->Edit();
        zung->FieldByName(QStringLiteral("Resultado"))->SetValue(v);
        zung->Post();
        return zung->FieldByName(QStringLiteral("Indicador"))->AsInteger();
    };
    EXPECT_EQ(answer(1, 3), 3);   // a direct item
    EXPECT_EQ(answer(2, 3), 2);   // a reverse one
    EXPECT_EQ(answer(2, QVariant()), 0);
    const struct {
        int suma;
        const char* indice;
        const char* clase;
    } sumas[] = {{56, "70", "Depresión crónica"}, {40, "50", "Depresión moderada"}, {31, "39", "Ausencia Depresión"}};
    for (const auto& c : sumas) {
        SCOPED_TRACE(c.suma);
        // Twenty scores summing c.suma: each 1 and the rest spread over the first items.
        int resto = c.suma - 20;
        for (int item = 1; item <= 20; ++item) {
            const int score = 1 + std::min(3, resto);
            resto -= score - 1;
            const QList<int> direct = {1, 3, 4, 7, 9, 10, 13, 15, 16, 19};
            answer(item, direct.contains(item) ? score : 5 - score);
        }
        EXPECT_EQ(shown(pre3, "SumZung"), QString::number(c.suma));
        EXPECT_EQ(shown(pre3, "IndiceEAA"), QString::fromLatin1(c.indice));
        EXPECT_EQ(at<QLabel>(pre3, "LbZung")->text(), QString::fromUtf8(c.clase));
        EXPECT_EQ(at<GridView>(pre3, "gvZung")->footerValue(at<GridView>(pre3, "gvZung")->columnByField("Indicador")).toInt(),
                  c.suma);
    }
    pre3->Close(mrCancel);
    fd::processEvents();

    // A saved control shows its stored scores, whatever its items sum.
    reply("THospital.getParamsFormPyPrenatal",
          pre3Params(ingreso({{"ProgPypId", 4}}), {registro(91, 15, dateTime(2024, 3, 5, 8, 0))}, kHoy));
    QList<QVariantList> guardados = zungItems();
    guardados[0][5] = 4;
    reply("THospital.getNovedadDataPyPrenatal3",
          controlGuardado({{"sumzung", "44"}, {"indiceeaa", "55"}, {"lbzung", "Depresión moderada"}}, guardados));
    pre3 = open(kPre3, {"IngresoId=1520", "NovedadId=91", "Operacion=1"});
    EXPECT_EQ(shown(pre3, "SumZung"), "44");
    EXPECT_EQ(shown(pre3, "IndiceEAA"), "55");
    EXPECT_EQ(at<QLabel>(pre3, "LbZung")->text(), QStringLiteral("Depresión moderada"));
}

TEST_F(ControlPrenatal, TheThromboembolismClassIsTheHighestTicked)
{
    reply("THospital.getProgramaPyPIngreso3", programa3({}, {}));
    TfrmBase* pre3 = openNew(1);
    auto* evt = at<QLabel>(pre3, "ValoracionEvt");
    EXPECT_EQ(evt->text(), "");
    const struct {
        const char* caja;
        const char* valor;
        const char* clase;
        QColor color;
    } pasos[] = {{"viajehoras", "SI", "Bajo", QColor(0, 168, 90)},
                 {"Obito", "SI", "Alto", QColor(245, 135, 52)},
                 {"VaricesEmb", "SI", "Alto", QColor(245, 135, 52)},
                 {"Obito", "NO", "Moderado", QColor(255, 204, 42)},
                 {"TromboaltoR", "SI", "Muy Alto", QColor(236, 50, 55)},
                 {"TromboaltoR", "NO", "Moderado", QColor(255, 204, 42)},
                 {"VaricesEmb", "NO", "Bajo", QColor(0, 168, 90)},
                 {"viajehoras", "NO", "", QPalette().color(QPalette::Window)}};
    for (const auto& p : pasos) {
        SCOPED_TRACE(std::string(p.caja) + " " + p.valor);
        FormControls::setValue(at(pre3, p.caja), p.valor);
        EXPECT_EQ(evt->text(), QString::fromLatin1(p.clase));
        EXPECT_EQ(evt->palette().color(QPalette::Window), p.color);
    }
    pre3->Close(mrCancel);
    fd::processEvents();

    // A saved class is shown in its colour, not computed again.
    reply("THospital.getParamsFormPyPrenatal",
          pre3Params(ingreso({{"ProgPypId", 4}}), {registro(91, 15, dateTime(2024, 3, 5, 8, 0))}, kHoy));
    reply("THospital.getNovedadDataPyPrenatal3", controlGuardado({{"obito", "SI"}, {"valoracionevt", "Moderado"}}));
    pre3 = open(kPre3, {"IngresoId=1520", "NovedadId=91", "Operacion=1"});
    evt = at<QLabel>(pre3, "ValoracionEvt");
    EXPECT_EQ(evt->text(), "Moderado");
    EXPECT_EQ(evt->palette().color(QPalette::Window), QColor(255, 204, 42));
}

// ---------------------------------------------------------------- the checks before the save

TEST_F(ControlPrenatal, TheSaveStopsAtTheFirstGapInTheChecksOrder)
{
    reply("THospital.getParamsFormPyPrenatal",
          pre3Params(ingreso({{"ProgPypId", 4}, {"EdadAA", 33}}), {}, kHoy, programaLab(), {{"Mamas", "S", "Falta"}}));
    // The pregnancy's last control (the highest number) was at week 11.
    reply("THospital.getProgramaPyPIngreso3",
          programa3({}, {{2, 1510, dia(2024, 2, 1), 60, 160, 23.4, QVariant(), 11.0}, {1, 1500, dia(2024, 1, 1), 60, 160, 23.4, QVariant(), 30.0}},
                    QDateTime(), {}, {}, kControlColumns + QStringList{"semanagestacion:F"}));
    TfrmBase* pre3 = openNew(1);
    completar(pre3);
    TClientDataSet* hijos = dataset(pre3, "tbHijos");
    auto hueco = [&](const char* name, const QVariant& gap) -> std::function<void()> {
        QWidget* w = at(pre3, QString::fromLatin1(name));
        const QVariant before = DataEditor::of(w)->editValue();
        FormControls::setValue(w, gap);
        return [w, before] { FormControls::setValue(w, before); };
    };
    auto producto = [&](const char* field, const QVariant& gap) -> std::function<void()> {
        hijos->First();
        const QVariant before = hijos->FieldByName(QString::fromLatin1(field))->Value();
        hijos->Edit();
        hijos->FieldByName(QString::fromLatin1(field))->SetValue(gap);
        hijos->Post();
        return [hijos, field, before] {
            hijos->First();
            hijos->Edit();
            hijos->FieldByName(QString::fromLatin1(field))->SetValue(before);
            hijos->Post();
        };
    };
    const struct {
        const char* control;
        QVariant gap;
        const char* message;
    } cases[] = {
        {"MotivoConsulta", "", "No se ha especificado el motivo de la Consulta"},
        {"FechaPrimeraVezPreN", QVariant(), "No se ha especificado la fecha de la consulta de primera vez"},
        {"Ocupacion", "", "No se ha especificado la Ocupación del paciente"},
        {"NivelEducativo", QVariant(), "No se ha especificado el Nivel Educativo"},
        {"PertenenciaEtnica", QVariant(), "No se ha especificado la Pertenencia Etnica del paciente"},
        {"SemanaGestacion", 0, "No se ha especificado un valor para la semana de gestación"},
        {"FUP", dia(2024, 2, 20), "Valor de la fecha ultimo parto debe ser inferior por lo menos un mes a la fecha de la consulta "},
        {"FUP", dia(2023, 12, 15), "Valor de la fecha último parto debe ser inferior a la fecha de la última menstruacción"},
        {"fechacontrol", dia(2023, 11, 30), "Valor de la fecha última menstruación debe ser inferior a la fecha de la consulta "},
        {"fpp", QVariant(), "La fecha probable del parto no puede ser inferior a la fecha de la consulta"},
        {"IVE", "", "No se ha especificado si Se brinda asesoria sobre Derechos y Opciones de la interrupción Voluntaria del "
                    "Embarazo(IVE)"},
        {"Citologia", "", "No se ha especificado si se realizó la citología "},
        {"FlujoVaginal", "", "No se ha especificado si se realizó Flujo Vaginal "},
        {"Colposcopia", "", "No se ha especificado si se realizó Colposcopia "},
        {"TratamInfert", "", "No se ha especificado Tratamientos de Infertilidad "},
        {"Peso", 0, "No se ha especificado un valor para el PESO (en kgs)"},
        {"Talla", 0, "No se ha especificado un valor para la TALLA (en cms)"},
        {"PesoTalla", 0, "No se ha especificado un valor para el porcentaje de peso/Talla"},
        {"Temperatura", 0, "No se ha especificado un valor para la TEMPERATURA (en c°)"},
        {"FrecuenciaCard", 0, "No se ha especificado un valor para la Frecuencia Cardiaca"},
        {"FrecuenciaResp", 0, "No se ha especificado un valor para la Frecuencia Respiratoria"},
        {"PresionArtS", 0, "No se ha especificado un valor para la Presión Arterial (Sístole)"},
        {"PresionArtD", 0, "No se ha especificado un valor para la Presión Arterial (Diástole)"},
        {"VacunaFiebreAm", 2, "Valor de dosis para Fiebre Amarilla debe ser entre 0 y 1 dosis"},
        {"VacunaTD", -1, "Valor de dosis para TD debe ser entre 0 y 5 dosis"},
        {"VacunaTD", 6, "Valor de dosis para TD debe ser entre 0 y 5 dosis"},
        {"VacunaVPH", 4, "Valor de dosis para VPH debe ser entre 0 y 3 dosis"},
        {"SemanaGestacion", 10.5, "El valor especificado para la semana de gestación es menor que la reportada en el control anterior"},
        {"SituacionEconomica", "", "No se ha especificado la Situación Económica"},
        {"RelacionFamiliar", "", "No se ha especificado la Relación Familiar"},
        {"ComunicacionFamiliar", "", "No se ha especificado la Comunicación Familiar"},
        {"ActividadSexual", "", "No se ha especificado la condición de Actividad Sexual"},
        {"PlanificacionFamiliar", "", "No se ha especificado la condición de Planificación Familiar"},
        {"ConocimientosETS", "", "No se ha especificado la condición de Conocimiento ETS"},
        {"AntecedentesETS", "", "No se ha especificado la condición de Antecedentes ETS"},
        {"FinalidadConsulta", QVariant(), "No se ha especificado la finalidad de la consulta"},
        {"CausaExtConsulta", QVariant(), "No se ha especificado la causa externa de la consulta"},
        {"DiagnosticoPpal", "", "No se ha especificado el diagnóstico principal"},
        {"TipoDiagnostico", QVariant(), "No se ha especificado el tipo de diagnóstico principal"},
        {"consejerialactancia", dia(1990, 5, 9), "La Fecha de consejería en lactancia materna no puede ser inferior a la fecha de Nacimiento"},
        {"consejerialactancia", dia(2024, 3, 2), "La Fecha de consejería en lactancia materna no puede ser mayor a la fecha Actual"},
        {"CantidadEmbProl", 2, "la sumatoria de la cantidad de embarazos prolongados,partos prematuros y partos a términos no "
                               "puede ser mayor a la sumatoria de los partos normales y cesareas "},
        {"Mamas", "", "Falta"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + s(c.gap.toString()));
        const auto restore = hueco(c.control, c.gap);
        EXPECT_EQ(s(accept(pre3)), c.message);
        restore();
    }
    // The products: none, one without its sex, one without its heart rate from week 12.
    const struct {
        const char* field;
        QVariant gap;
        double semanas;
        const char* message;
    } productos[] = {{"Sexo", "", 13.4, "No se ha especificado el sexo del producto"},
                     {"FCF", 0, 12.0, "No se ha especificado la frecuencia cardiaca fetal"},
                     {"FCF", 0, 11.9, "Falta"}};   // not asked before week 12: the next check speaks
    for (const auto& p : productos) {
        SCOPED_TRACE(std::string(p.field) + " " + std::to_string(p.semanas));
        const auto semana = hueco("SemanaGestacion", p.semanas);
        const auto mamas = hueco("Mamas", qstrcmp(p.message, "Falta") == 0 ? "" : "NORMALES");
        const auto restore = producto(p.field, p.gap);
        EXPECT_EQ(s(accept(pre3)), p.message);
        restore();
        mamas();
        semana();
    }
    {
        TClientDataSet copia;
        CreateFromDataSet(hijos, &copia);
        AppendRecordCDS(hijos, &copia);
        hijos->EmptyDataSet();
        EXPECT_EQ(s(accept(pre3)), "No se ha especificado ningún producto");
        AppendRecordCDS(&copia, hijos);
    }
    EXPECT_TRUE(calls("THospital.guardarNovedadPyPrenatal").isEmpty());
    // Complete again, it saves.
    EXPECT_EQ(accept(pre3), QString());
    EXPECT_EQ(calls("THospital.guardarNovedadPyPrenatal").size(), 1);
}

} // namespace
} // namespace chf
