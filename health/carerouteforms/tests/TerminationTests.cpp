// The termination-of-pregnancy record: a first consultation and a follow-up control with
// the earlier controls' number, due date and products, the method's types, the week's
// check on leaving, the checks in their order with the products', the product editor,
// the saved record with its controls, the counselling templates and the print.
#include "health/carerouteforms/tests/MaternalFixture.h"

#include "health/formengine/CareEventForm.h"
#include "platform/report/Report.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/picklists/PickListDoubles.h"

#include <QPlainTextEdit>

namespace careroute {
namespace {

const QString kInte = QStringLiteral("TfrmCareRouteFormsInte");
const QString kPrEdit = QStringLiteral("TfrmPreventionFormsPrEdit");

const QStringList kHijoColumns = {"ProductoId:I", "IngresoId:I", "NovedadId:I", "FCF:F", "Situacion:S6", "Presentacion:S6",
                                  "Posicion:S6", "Movimiento:S6", "Sexo:S2"};

// The earlier controls of the pregnancy: two, the last number 3 at week 9 with its due date.
QByteArray controlesHistoria()
{
    return Reply()
        .table("result", kHijoColumns, {{1, 9, 70, 150, "LC", "C", "OP", "S", "F"}})
        .table("ControlH", {"controlnro:I", "fechacontrol:D", "ProductoId:I", "Sexo:S2", "FCF:F"},
               {{3, dateTime(2024, 2, 20), 1, "F", 150}})
        .table("control", {"ControlNro:I", "fechacontrol:D", "semanagestacion:F", "fpp:D", "peso:F"},
               {{2, dateTime(2024, 2, 1), 6, dateTime(2024, 10, 1), 60}, {3, dateTime(2024, 2, 20), 9, dateTime(2024, 10, 2), 61}})
        .json();
}

class Interrupcion : public Maternal {
protected:
    void SetUp() override
    {
        Maternal::SetUp();
        reply("THospitalInf.getControlesCpnXHist", controlesHistoria());
        reply("THospitalInf.getControlesCpnXIng",
              Reply()
                  .table("result", {"controlnro:I", "fechacontrol:D", "semanagestacion:F"}, {{1, dateTime(2024, 2, 1), 8}})
                  .table("ControlH", {"controlnro:I", "ProductoId:I", "Sexo:S2"}, {{1, 1, "M"}})
                  .json());
    }
    // A record holding every value the save asks, one product at week 9.
    static void completar(TfrmBase* form)
    {
        complete(form);
        set(form, "EmbarazoIntrauterino", QStringLiteral("S"));
        set(form, "ConfirmEmbarazo", QStringLiteral("P"));
        set(form, "CausalIVE", QStringLiteral("1"));
        set(form, "MetodoIVE", QStringLiteral("M"));
        set(form, "TipoMetodoIVE", QStringLiteral("MM"));
        set(form, "SemanaGestacion", 9);
        set(form, "FPP", QDateTime(QDate(2024, 10, 2), QTime()));
    }
    static QStringList items(QObject* form, const char* name)
    {
        QStringList out;
        const ImageComboItems& list = at<ImageComboBox>(form, name)->Items();
        for (int i = 0; i < list.Count(); ++i)
            out << list[i].Value;
        return out;
    }
};

TEST_F(Interrupcion, AFirstConsultationStartsAtControlOneAndAFollowUpContinuesTheEarlierControls)
{
    TfrmBase* primera = open(kInte, {"IngresoId=10", "TipoConsId=1"});
    EXPECT_EQ(primera->Caption(), QStringLiteral("Interrupción Voluntaria del Embarazo"));
    EXPECT_EQ(pageCaptions(primera),
              (QStringList{"1.Datos Básicos", "2. Antecedentes Familiares", "3. Antecedentes y Hábitos Personales",
                           "4. Antecedentes Ginecológicos / Obstétricos", "5. Relaciones Interpersonales", "6. Examen Físico",
                           "7. Datos de la Consulta", "8. Resultados Laboratorios", "9. Productos", "10. Plan Mantenimiento",
                           "11. Asesorías", "12. Procedimiento", "13. Diagnóstico "}));
    EXPECT_EQ(value(primera, "ControlNro"), QStringLiteral("1"));
    EXPECT_EQ(FormControls::dateValue(at(primera, "PrimeraVezIVE")), QDateTime(QDate(2024, 3, 1), QTime()));
    EXPECT_EQ(FormControls::dateValue(at(primera, "FechaControl")), QDateTime(QDate(2024, 3, 1), QTime()));
    EXPECT_EQ(value(primera, "FPP"), QString());
    EXPECT_TRUE(calls("THospitalInf.getControlesCpnXHist").isEmpty());
    EXPECT_EQ(at<CheckBox>(primera, "Obesidad")->text(), QStringLiteral("Obesidad Mórbida(IMC>35) "));
    // The consultation's page opens on the control's data, the earlier controls beside it.
    auto* consulta = at<PageControl>(primera, "pcConsulta");
    ASSERT_EQ(consulta->count(), 2);
    EXPECT_EQ(consulta->tabText(0), QStringLiteral("Datos del Control"));
    EXPECT_EQ(consulta->tabText(1), QStringLiteral("Resumen Control"));
    EXPECT_EQ(consulta->currentWidget(), at<QWidget>(primera, "tsDatosControl"));
    EXPECT_TRUE(at<QWidget>(primera, "tsResumenControl")->isAncestorOf(at<QWidget>(primera, "gvControles")));
    EXPECT_TRUE(at<QWidget>(primera, "tsResumenControl")->isAncestorOf(at<QWidget>(primera, "gvCtrlProd")));
    // The laboratory results as the puerperium's: no date of their own shown.
    QStringList labCaptions;
    for (GridColumn* c : at<GridView>(primera, "gvDetalle")->visibleColumns())
        labCaptions << c->Caption();
    EXPECT_EQ(labCaptions,
              (QStringList{"Código", "Laboratorio", "Análisis", "Resultado", "Unidad", "Valores de Referencia"}));
    closeForm(primera);

    clock.advanceSecs(60);
    TfrmBase* control = open(kInte, {"IngresoId=10"});
    EXPECT_EQ(lastParams("THospitalInf.getControlesCpnXHist"), (QStringList{"HistoriaId=12", "ProgPypId=4"}));
    EXPECT_EQ(value(control, "ControlNro"), QStringLiteral("4"));
    EXPECT_EQ(FormControls::dateValue(at(control, "FPP")), QDateTime(QDate(2024, 10, 2), QTime()));
    EXPECT_EQ(value(control, "PrimeraVezIVE"), QString());
    EXPECT_EQ(column(dataset(control, "tbHijos"), "FCF"), QStringLiteral("150"));
    EXPECT_EQ(value(control, "SexoRN"), QStringLiteral("F"));
    EXPECT_EQ(dataset(control, "tbHijosCtl")->RecordCount(), 1);
    EXPECT_EQ(column(dataset(control, "tbControl"), "ControlNro"), QStringLiteral("2,3"));
    closeForm(control);
}

TEST_F(Interrupcion, TheMethodOffersItsTypesAndTheWeekIsCheckedOnLeaving)
{
    TfrmBase* form = open(kInte, {"IngresoId=10", "TipoConsId=1"});
    // The method is chosen from a list, as its type is.
    EXPECT_EQ(items(form, "MetodoIVE"), (QStringList{"Q", "M"}));
    EXPECT_EQ(items(form, "TipoMetodoIVE"), (QStringList{"MM", "MS"}));
    set(form, "MetodoIVE", QStringLiteral("M"));
    set(form, "TipoMetodoIVE", QStringLiteral("MS"));
    // A type of the other method is not left behind: the type is asked again.
    set(form, "MetodoIVE", QStringLiteral("Q"));
    EXPECT_EQ(items(form, "TipoMetodoIVE"), (QStringList{"AEM", "AEE", "DC"}));
    EXPECT_EQ(value(form, "TipoMetodoIVE"), QString());
    set(form, "TipoMetodoIVE", QStringLiteral("DC"));
    FormControls::setValue(at(form, "MetodoIVE"), QStringLiteral("Q"));
    EXPECT_EQ(value(form, "TipoMetodoIVE"), QStringLiteral("DC"));
    const struct {
        const char* typed;
        const char* refusal;
    } semanas[] = {{"0", "El valor para la semana de gestación no es válido"},
                   {"43", "El valor para la semana de gestación no es válido"},
                   {"1", ""},
                   {"42", ""}};
    for (const auto& s : semanas)
        EXPECT_EQ(typeAndLeave(form, QStringLiteral("SemanaGestacion"), QString::fromLatin1(s.typed)), QString::fromUtf8(s.refusal))
            << s.typed;
    set(form, "PresentaEnfInf", QStringLiteral("S"));
    EXPECT_TRUE(enabled(form, "CualEnfInf"));
    set(form, "CualEnfInf", QStringLiteral("IVU"));
    set(form, "PresentaEnfInf", QStringLiteral("N"));
    EXPECT_FALSE(enabled(form, "CualEnfInf"));
    EXPECT_EQ(value(form, "CualEnfInf"), QString());
    closeForm(form);
}

TEST_F(Interrupcion, TheChecksRunInTheirOrderDownToTheProducts)
{
    TfrmBase* form = open(kInte, {"IngresoId=10"});
    completar(form);
    struct Step {
        const char* control;
        QVariant bad;
        QVariant good;
        const char* message;
    };
    const Step pasos[] = {
        {"PrimeraVezIVE", QVariant(), QDateTime(QDate(2024, 1, 10), QTime()),
         "No se ha especificado la fecha de la consulta de primera vez"},
        {"EmbarazoIntrauterino", QString(), QStringLiteral("S"), "No se ha especificado si el embarazo es normal"},
        {"ConfirmEmbarazo", QString(), QStringLiteral("P"), "No se ha especificado si el embarazo ha sido confirmado"},
        {"CausalIVE", QString(), QStringLiteral("1"), "No se ha especificado la causa de la IVE"},
        {"MetodoIVE", QString(), QStringLiteral("M"), "No se ha especificado el método a aplicar a la IVE"},
        {"TipoMetodoIVE", QString(), QStringLiteral("MM"), "No se ha especificado el tipo de método a aplicar a la IVE"},
        {"PesoTalla", 0, 90, "No se ha especificado un valor para el porcentaje de peso/Talla"},
        {"SemanaGestacion", 0, 9, "No se ha especificado un valor para la semana de gestación"},
        {"VacunaTD", 6, 1, "Valor de dosis para TD debe ser entre 0 y 5 dosis"},
        // The last control was at week 9.
        {"SemanaGestacion", 8, 9, "El valor especificado para la semana de gestación es menor que la reportada en el control anterior"},
        {"SituacionEconomica", QString(), QStringLiteral("DE"), "No se ha especificado la Situación Económica"},
        {"FUM", QDateTime(QDate(2024, 3, 2), QTime()), QDateTime(QDate(2023, 12, 20), QTime()),
         "Valor de la fecha última menstruación debe ser inferior a la fecha de la consulta "},
        // A missing due date comes before any control.
        {"FPP", QVariant(), QDateTime(QDate(2024, 10, 2), QTime()),
         "La fecha probable del parto no puede ser inferior a la fecha de la consulta"},
        {"AntecedentesETS", QString(), QStringLiteral("NO"), "No se ha especificado la condición de Antecedentes ETS"},
        {"TipoDiagnostico", QString(), QStringLiteral("1"), "No se ha especificado el tipo de diagnóstico principal"},
    };
    for (const Step& p : pasos) {
        SCOPED_TRACE(p.control);
        set(form, p.control, p.bad);
        EXPECT_EQ(accept(form), QString::fromUtf8(p.message));
        set(form, p.control, p.good);
    }
    // The products: none, one without its sex, one without its heart rate from week 12.
    TClientDataSet* hijos = dataset(form, "tbHijos");
    hijos->First();
    hijos->Edit();
    hijos->FieldByName("Sexo")->SetAsString(QString());
    hijos->Post();
    EXPECT_EQ(accept(form), QStringLiteral("No se ha especificado el sexo del producto"));
    hijos->Edit();
    hijos->FieldByName("Sexo")->SetAsString("F");
    hijos->FieldByName("FCF")->SetAsFloat(0);
    hijos->Post();
    set(form, "SemanaGestacion", 12);
    EXPECT_EQ(accept(form), QStringLiteral("No se ha especificado la frecuencia cardiaca fetal"));
    set(form, "SemanaGestacion", 11);
    hijos->EmptyDataSet();
    EXPECT_EQ(accept(form), QStringLiteral("No se ha especificado ningún producto"));
    hijos->Append();
    hijos->FieldByName("Sexo")->SetAsString("F");
    hijos->Post();
    EXPECT_TRUE(calls("THospital.guardarNovedadPyPrenatal").isEmpty());
    EXPECT_EQ(accept(form), QString());
    const StandInRequest r = calls("THospital.guardarNovedadPyPrenatal").last();
    EXPECT_EQ(r.paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni",
                                           "DatosForm", "Habitos", "Fisico", "Productos", "Laboratorio"}));
    EXPECT_EQ(r.paramLines().value(5), QStringLiteral("FormId=157"));
    EXPECT_EQ(fd::tableRows(r.param("Productos")).size(), 1);
}

// A week refused as its box is left stays in the box: the save refuses it again instead
// of sending it with the record.
TEST_F(Interrupcion, AWeekRefusedOnLeavingIsRefusedAgainBySaving)
{
    TfrmBase* form = open(kInte, {"IngresoId=10"});
    completar(form);
    set(form, "PrimeraVezIVE", QDateTime(QDate(2024, 1, 10), QTime()));
    for (const char* typed : {"43", "0"}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(typeAndLeave(form, QStringLiteral("SemanaGestacion"), QString::fromLatin1(typed)),
            QStringLiteral("El valor para la semana de gestación no es válido"));
        EXPECT_EQ(accept(form), QStringLiteral("El valor para la semana de gestación no es válido"));
        EXPECT_TRUE(calls("THospital.guardarNovedadPyPrenatal").isEmpty());
    }
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("SemanaGestacion"), QStringLiteral("10")), QString());
    EXPECT_EQ(accept(form), QString());
    EXPECT_EQ(calls("THospital.guardarNovedadPyPrenatal").size(), 1);
}

TEST_F(Interrupcion, TheProductEditorAddsChangesAndRemovesProducts)
{
    // The prevention module's own editor, as the program opens it: a double could not
    // stand in for it once a demo of this run has loaded that module.
    addModule(QStringLiteral("PREVENTIONFORMS.BPL"));
    TfrmBase* form = open(kInte, {"IngresoId=10"});
    TClientDataSet* hijos = dataset(form, "tbHijos");
    ASSERT_EQ(hijos->RecordCount(), 1);
    onModal(kPrEdit, [](TfrmBase& e) {
        EXPECT_EQ(typeInto(&e, "dbSexo", QStringLiteral("M")), QString());
        EXPECT_EQ(typeInto(&e, "dbFCF", 140), QString());
        fd::clickButton(&e, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(form, QStringLiteral("acNuevoProd")));
    EXPECT_EQ(params(kPrEdit), (QStringList{"Ingreso", "Producto", "Operacion=0"}));
    EXPECT_EQ(column(hijos, "Sexo"), QStringLiteral("F,M"));
    hijos->First();
    onModal(kPrEdit, [](TfrmBase& e) { fd::clickButton(&e, QStringLiteral("btAceptar")); });
    ASSERT_TRUE(run(form, QStringLiteral("acEliminarProd")));
    EXPECT_EQ(params(kPrEdit).value(2), QStringLiteral("Operacion=2"));
    EXPECT_EQ(column(hijos, "Sexo"), QStringLiteral("M"));
    // The editor cancelled changes nothing.
    onModal(kPrEdit, [](TfrmBase& e) {
        EXPECT_EQ(typeInto(&e, "dbSexo", QStringLiteral("F")), QString());
        fd::clickButton(&e, QStringLiteral("btCancelar"));
    });
    ASSERT_TRUE(run(form, QStringLiteral("acEditarProd")));
    EXPECT_EQ(column(hijos, "Sexo"), QStringLiteral("M"));
    closeForm(form);
}

TEST_F(Interrupcion, ASavedRecordLoadsItsProductsAndControlsAndKeepsItsCounsellingTemplates)
{
    picklists::installDouble(kPlantillas);
    ASSERT_FALSE(shipDesign(QStringLiteral("CareRouteForms"), QStringLiteral("CAREROUTEFORMSINTE")).isEmpty());
    QList<std::pair<QString, QString>> rows{{"motivoconsulta", "IVE"}};
    for (const char* f : {"enfermedadactual", "semanagestacion", "causalive", "metodoive", "tipometodoive", "diagnosticoppal",
                          "nomdiagnosticoppal", "tomadecision"})
        rows.append({QString::fromLatin1(f), QString()});
    reply("THospital.getNovedadDataPyPrenatal",
          datosForm(rows).table("Productos", kHijoColumns, {{5, 10, 77, 0, "LC", "C", "OP", "N", "N"}}).json());
    reply("THospital.getParamsFormPyPrenatal", prenatalParams(madre(), {registro(77, 15, dateTime(2024, 3, 1, 8, 0))}));
    TfrmBase* view = open(kInte, {"IngresoId=10", "NovedadId=77", "Operacion=6"});
    EXPECT_EQ(lastParams("THospitalInf.getControlesCpnXIng"), (QStringList{"IngresoId=10", "NovedadId=77"}));
    EXPECT_EQ(column(dataset(view, "tbHijos"), "ProductoId"), QStringLiteral("5"));
    EXPECT_EQ(value(view, "SexoRN"), QStringLiteral("N"));
    EXPECT_EQ(column(dataset(view, "tbControl"), "semanagestacion"), QStringLiteral("8"));
    for (const char* a : {"acNuevoProd", "acPlantilla1", "acPlantilla4"})
        EXPECT_FALSE(action(view, a)->isEnabled()) << a;
    // The view's bar opens the charts of the pregnancy's controls as a tab of their own.
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acGrafica")));
    const fd::TestShell::Request* graficas = request(QStringLiteral("TfrmPreventionFormsPreNGrfs"));
    ASSERT_TRUE(graficas);
    EXPECT_EQ(graficas->kind, fd::TestShell::Request::Opened);
    EXPECT_EQ(graficas->library, QStringLiteral("PREVENTIONFORMS.BPL"));
    EXPECT_EQ(graficas->params, (QStringList{"HistoriaId=12", "IngresoId=10", "NovedadId=77"}));
    EXPECT_FALSE(graficas->hasFinish);
    picklists::script(kPlantillas, {"Plantilla=SE REVISA LA DECISION", "PlantillaId=5"});
    ASSERT_TRUE(run(view, QStringLiteral("acPlantilla5")));
    EXPECT_EQ(at<QPlainTextEdit>(view, "TomaDecision")->toPlainText(), QStringLiteral("SE REVISA LA DECISION"));

    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    const bool ran = fd::trigger(view, QStringLiteral("acPreliminar"));
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(ran);
    ASSERT_EQ(ui.entries.size(), 1u) << s(messages.texts().join('\n'));
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("CAREROUTEFORMSINTE"));
    EXPECT_EQ(ui.entries.back().dataSets,
              (QStringList{"Ingreso", "Novedad", "Atencion", "Fisico", "Habitos", "Hijos", "Laboratorio", "Empresa"}));
    closeForm(view);
}

TEST_F(Interrupcion, AViewReadAgainAfterItsEditShowsOnlyTheProductsOfItsNewReplyAndKeepsItsControlsIfTheyFail)
{
    reply("THospital.getNovedadDataPyPrenatal",
          datosForm({{"motivoconsulta", "IVE"}}).table("Productos", kHijoColumns, {{5, 10, 77, 0, "LC", "C", "OP", "N", "N"}}).json());
    reply("THospital.getParamsFormPyPrenatal", prenatalParams(madre(), {registro(77, 15, dateTime(2024, 3, 1, 8, 0))}));
    auto* view = qobject_cast<CareEventForm*>(open(kInte, {"IngresoId=10", "NovedadId=77", "Operacion=6"}));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(column(dataset(view, "tbHijos"), "ProductoId"), QStringLiteral("5"));

    // The edit removed the product: the record's reply comes without products.
    reply("THospital.getNovedadDataPyPrenatal", datosForm({{"motivoconsulta", "IVE"}}).json());
    const int loads = int(calls("THospital.getNovedadDataPyPrenatal").size());
    StringList none;
    view->AtencionEditFinish(nullptr, none);
    fd::processEvents();
    ASSERT_EQ(int(calls("THospital.getNovedadDataPyPrenatal").size()), loads + 1);
    TClientDataSet* hijos = dataset(view, "tbHijos");
    EXPECT_TRUE(hijos->Active());
    EXPECT_EQ(hijos->RecordCount(), 0);
    EXPECT_NE(hijos->FindField(QStringLiteral("ProductoId")), nullptr);

    // A failed read of the controls leaves the pregnancy's controls and their products shown.
    server.on(QStringLiteral("THospitalInf.getControlesCpnXIng"), StandInReply::exception(QStringLiteral("Sin conexión")));
    view->AtencionEditFinish(nullptr, none);
    fd::processEvents();
    EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: Sin conexión"));
    ASSERT_TRUE(dataset(view, "tbControl")->Active());
    EXPECT_EQ(column(dataset(view, "tbControl"), "semanagestacion"), QStringLiteral("8"));
    ASSERT_TRUE(dataset(view, "tbHijosCtl")->Active());
    EXPECT_EQ(dataset(view, "tbHijosCtl")->RecordCount(), 1);
    closeForm(view);
}

} // namespace
} // namespace careroute
