// The cytology: a new record stamped with its taker and dates, the visit's date checks
// (the sixty days before the opening), the laboratory's result entered in its own mode
// with its checks and its reasons for a limited sample, "Resultado" "S" for a result of
// a closed admission, and the view with its two reopening actions.
#include "health/clinicalrecordforms/tests/ClinicalRecordFormsFixture.h"

#include "health/formengine/FormControls.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/PageControl.h"

#include <QApplication>

namespace crf {
namespace {

const QString kCito = QStringLiteral("TfrmClinicalRecordFormsCito");

class Citologia : public ClinicalRecordFormsFixture {
protected:
    void SetUp() override
    {
        ClinicalRecordFormsFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MED=S,DSG=S,LAB=S"));
        sessionRow(QStringLiteral("NombreUsr"), QStringLiteral("ENF MARTA RUIZ"));
        openWith(ingreso(), {}, dateTime(2024, 3, 1, 15, 0));
        reply("THospital.getProgramaPyPIngreso",
            Reply()
                .table("result", {"ProgramaId:I"}, {{3}})
                .table("HistoriaData", {"NombreVar:S60", "ValorStr:M", "ValorNum:F"}, {{"menarquia", "12 AÑOS", 0.0}})
                .table("Historia",
                    {"HistoriaId:I", "NombreCiudad", "CodigoOcup:S10", "NombreOcup", "NivEducacion:S2", "GrupoEtnia:S2",
                        "Estrato:S2", "EstadoCivil:S2"},
                    {{12, "CALI", "2221", "ENFERMERA", "9", "6", "3", "CA"}}));
        reply("TConsole.getOcupacionXCodigo",
            Reply().table("result", {"CodigoOcup:S10", "NombreOcup"}, {{"2221", "ENFERMERA"}}));
        reply("THospital.guardarNovedadForm", novedadGuardada(190));
        reply("THospital.getNovedadDataForm",
            datosForm({{"niveleducativo", "9"}, {"pertenenciaetnica", "6"}, {"laminanumero", "L-55"},
                {"fechacitologia", "20/02/2024"}, {"fechatomacitologia", "20/02/2024"},
                {"nombreatencion", "ENF MARTA RUIZ"}}));
    }
    void openWith(const QVariantMap& ing, const QList<QVariantMap>& novedad, const QDateTime& fechaSys)
    {
        Reply r;
        r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
        r.member("Novedad", rowsJson(kNovedadColumns, novedad));
        r = empresa(r, 0);
        reply("THospital.getParamsFormNovedad", r.table("FechaSys", {"FechaSys:D"}, {{fechaSys}}));
    }
    TfrmBase* openSaved(const QStringList& lines, const QVariantMap& ing = ingreso(), int responsable = 15)
    {
        clock.advanceSecs(120);
        openWith(ing, {registro(190, responsable, dateTime(2024, 3, 1, 8, 30))}, dateTime(2024, 3, 1, 15, 0));
        return open(kCito, QStringList{"IngresoId=1520", "NovedadId=190"} + lines);
    }
    static QString value(QObject* form, const char* name) { return FormControls::valueText(at(form, name)); }
    static void set(QObject* form, const char* name, const QVariant& v) { FormControls::setValue(at(form, name), v); }
    static bool readOnly(QObject* form, const char* name) { return DataEditor::of(at(form, name))->editorReadOnly(); }
    static bool resultOpen(QObject* form) { return at(form, "tsLaboratorio")->isEnabled(); }
};

TEST_F(Citologia, ANewRecordIsStampedAndItsVisitDatesChecked)
{
    TfrmBase* form = open(kCito, {"IngresoId=1520", "Operacion=0", "NovedadIn=44", "ItemId=2"});
    ASSERT_NE(form, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(form->Caption(), QStringLiteral("Citología"));
    EXPECT_EQ(lastParams("THospital.getProgramaPyPIngreso"),
        (QStringList{"IngresoId=1520", "Formulario=TfrmClinicalRecordFormsCito"}));
    EXPECT_EQ(value(form, "Menarquia"), QStringLiteral("12 AÑOS"));
    EXPECT_EQ(value(form, "Procedencia"), QStringLiteral("CALI"));
    EXPECT_EQ(value(form, "TomoCitologia"), QStringLiteral("ENF MARTA RUIZ"));
    EXPECT_EQ(FormControls::dateValue(at(form, "FechaTomaCitologia")), dateTime(2024, 3, 1));
    EXPECT_EQ(FormControls::dateValue(at(form, "FechaCitologia")), dateTime(2024, 3, 1));
    EXPECT_EQ(value(form, "NombreAtencion"), QStringLiteral("ENF MARTA RUIZ"));
    EXPECT_FALSE(resultOpen(form));
    EXPECT_FALSE(at<TabSheet>(form, "tsResumen")->TabVisible());

    // Opened at 15:00: sixty days back is too old, fifty-nine is not; tomorrow is too late.
    const struct {
        QDateTime fecha;
        const char* message;
    } fechas[] = {{QDateTime(), "La fecha de la Citología no puede ser mayor a 2 meses"},
        {dateTime(2024, 1, 1), "La fecha de la Citología no puede ser mayor a 2 meses"},
        {dateTime(2024, 3, 2), "La fecha de la Citología no puede ser mayor a la fecha actual"},
        {dateTime(2024, 1, 2), ""}};
    for (const auto& f : fechas) {
        SCOPED_TRACE(f.message);
        DataEditor::of(at(form, "FechaCitologia"))->setEditValue(f.fecha.isValid() ? QVariant(f.fecha) : QVariant());
        EXPECT_EQ(accept(form), QString::fromUtf8(f.message));
        if (*f.message)
            EXPECT_TRUE(calls("THospital.guardarNovedadForm").isEmpty());
    }
    EXPECT_EQ(lastParamNames("THospital.guardarNovedadForm"),
        (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "Resultado", "FechaIni",
            "DatosForm"}));
    EXPECT_EQ(
        lastParams("THospital.guardarNovedadForm").mid(4, 3), (QStringList{"Operacion=0", "FormId=52", "Resultado=N"}));
}

TEST_F(Citologia, TheVisitsLaterDatesAndTheTakeDateAreChecked)
{
    TfrmBase* form = open(kCito, {"IngresoId=1520", "Operacion=0"});
    const struct {
        const char* control;
        QDateTime fecha;
        const char* message;
    } cases[] = {
        {"FUR", dateTime(2024, 3, 2), "La fecha de la última mestruación no puede ser mayor a la fecha actual"},
        {"FechaTomaCitologia", QDateTime(), "No se ha especificado la fecha de la Citología"},
        {"FechaTomaCitologia", dateTime(2024, 3, 2),
            "La fecha de toma de la citología no puede ser mayor a la fecha actual"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        DataEditor::of(at(form, QString::fromLatin1(c.control)))
            ->setEditValue(c.fecha.isValid() ? QVariant(c.fecha) : QVariant());
        EXPECT_EQ(accept(form), QString::fromUtf8(c.message));
        EXPECT_EQ(QApplication::focusWidget() == nullptr || form->isAncestorOf(QApplication::focusWidget()), true);
        DataEditor::of(at(form, QString::fromLatin1(c.control)))->setEditValue(dateTime(2024, 2, 28));
    }
    EXPECT_TRUE(calls("THospital.guardarNovedadForm").isEmpty());
}

TEST_F(Citologia, AnOccupationRefusedWhenItsBoxWasLeftIsNotSaved)
{
    TfrmBase* form = open(kCito, {"IngresoId=1520", "Operacion=0"});
    ASSERT_NE(form, nullptr) << s(messages.texts().join('\n'));
    reply("TConsole.getOcupacionXCodigo", Reply().table("result", {"CodigoOcup:S10", "NombreOcup"}, {}));
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("Ocupacion"), QStringLiteral("9999")),
              QStringLiteral("La Ocupación especificada no es válida"));
    EXPECT_EQ(accept(form), QStringLiteral("La Ocupación especificada no es válida"));
    EXPECT_TRUE(calls("THospital.guardarNovedadForm").isEmpty()) << "saved with an occupation that was not found";
}

TEST_F(Citologia, TheResultIsEnteredInItsOwnModeWithItsChecks)
{
    // From the view's "Resultado Laboratorio" (4), on a closed admission and another
    // professional's record: no ownership check, the visit read-only and its dates not checked.
    TfrmBase* form = openSaved({"Operacion=4", "ModificarHC=S"}, ingreso({{"Estado", "CE"}}), 40);
    ASSERT_NE(form, nullptr) << s(messages.texts().join('\n'));
    EXPECT_TRUE(resultOpen(form));
    EXPECT_EQ(at<PageControl>(form, "pcAtencion")->currentWidget(), at(form, "tsLaboratorio"));
    EXPECT_TRUE(readOnly(form, "FechaCitologia"));
    EXPECT_TRUE(readOnly(form, "LaminaNumero"));
    EXPECT_FALSE(readOnly(form, "CodigoMuestra"));
    EXPECT_EQ(value(form, "NombreLaboratorio"), QStringLiteral("ENF MARTA RUIZ"));

    // A limited sample opens its reasons; "Otros" its description.
    EXPECT_FALSE(at(form, "pnLimitadoPor")->isEnabled());
    set(form, "CalidadMuestra", QStringLiteral("NO"));
    EXPECT_TRUE(at(form, "pnLimitadoPor")->isEnabled());
    EXPECT_FALSE(at(form, "CualCalidadMuestra")->isEnabled());
    set(form, "OtrosCual", QStringLiteral("SI"));
    EXPECT_TRUE(at(form, "CualCalidadMuestra")->isEnabled());
    set(form, "CalidadMuestra", QVariant());

    const struct {
        const char* control;
        QVariant value;
        const char* message;
    } steps[] = {
        {"FechaLectura", dateTime(2024, 3, 2), "La fecha de la lectura no puede ser mayor a la fecha actual"},
        {"FechaLectura", dateTime(2024, 3, 1), "No se ha especificado Calidad de la Muestra"},
        {"CalidadMuestra", QStringLiteral("SI"), "No se ha especificado Calidad de la Muestra"},
        {"CalidadMuestra4505", QStringLiteral("1"), "No se ha especificado Resultado según Bethesda"},
        {"ResultadoBethesda", QStringLiteral("17"), ""},
    };
    for (const auto& st : steps) {
        SCOPED_TRACE(st.message);
        if (QString::fromLatin1(st.control) == QLatin1String("FechaLectura"))
            DataEditor::of(at(form, "FechaLectura"))->setEditValue(st.value);
        else
            set(form, st.control, st.value);
        EXPECT_EQ(accept(form), QString::fromUtf8(st.message));
    }
    EXPECT_EQ(
        lastParams("THospital.guardarNovedadForm").mid(4, 3), (QStringList{"Operacion=4", "FormId=52", "Resultado=S"}));
}

TEST_F(Citologia, TheModesFollowWhoOpensTheRecord)
{
    // From the hub (1 without "ModificarHC"): another professional's record is refused.
    try {
        openSaved({"Operacion=1"}, ingreso(), 40);
        ADD_FAILURE() << "opened";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"));
    }
    // Its own: result entry.
    TfrmBase* hub = openSaved({"Operacion=1"});
    EXPECT_TRUE(resultOpen(hub));
    EXPECT_TRUE(readOnly(hub, "LaminaNumero"));
    hub->Close(mrCancel);
    fd::processEvents();
    // The view's "Modificar Atención": the visit, the result closed.
    TfrmBase* visit = openSaved({"Operacion=1", "ModificarHC=S"});
    EXPECT_FALSE(resultOpen(visit));
    EXPECT_FALSE(readOnly(visit, "LaminaNumero"));
    EXPECT_EQ(value(visit, "LaminaNumero"), QStringLiteral("L-55"));
    visit->Close(mrCancel);
    fd::processEvents();

    // The view: the summary shown; on a closed admission only the result can be entered.
    TfrmBase* view = openSaved({"Operacion=6"}, ingreso({{"Estado", "CE"}}));
    EXPECT_TRUE(at<TabSheet>(view, "tsResumen")->TabVisible());
    EXPECT_EQ(value(view, "NombreAtencion"), QStringLiteral("ENF MARTA RUIZ"));
    EXPECT_FALSE(enabled(view, "acEditar"));
    EXPECT_TRUE(enabled(view, "acLaboratorio"));
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acLaboratorio")));
    fd::processEvents();
    const auto& copy = shell->requests().last();
    EXPECT_EQ(copy.library, QStringLiteral("CLINICALRECORDFORMS.BPL"));
    EXPECT_EQ(copy.className, kCito);
    EXPECT_EQ(copy.params, (QStringList{"IngresoId=1520", "NovedadId=190", "Operacion=4", "ModificarHC=S"}));
}

} // namespace
} // namespace crf
