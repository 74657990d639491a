// The earliest prenatal control's checks before the save, run on its own pages: a record
// filled in passes, and each gap is refused with its message, the first in the record's
// order winning.
#include "health/clinicalhistoryforms/ClinicalHistoryPrenatalFirstChecks.h"
#include "health/clinicalhistoryforms/ClinicalHistoryPrenatalPages.h"
#include "health/formengine/AssessedSections.h"
#include "health/formengine/FormControls.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "testing/formdriver/FormDriver.h"

#include <QDate>
#include <QLabel>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;
using PrenatalPages::Generation;

const char* const kReglasPrimera[] = {"valoradoAntFam", "valoradoAntPer", "valoradoMalformacion", "discapacidad",
                               "semanaAnterior", "fupMes", "fupFum", "fumControl", "fppControl", "fppFum",
                               "lactanciaNacimiento", "lactanciaActual", "cantidades"};

// The first code of a row's value list; lists the server fills get one of their own.
QString primerCodigoLista(const LayoutRow& ARow)
{
    const QString linea = QString::fromUtf8(ARow.items ? ARow.items : "1").section(QLatin1Char('|'), 0, 0);
    return linea.section(QLatin1Char('='), -1);
}

struct ControlPrimera {
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    PageControl* pages = new PageControl(form.get(), "pcAtencion");
    std::set<std::string> fallan;   // the rules that fail
    bool quince = true;

    ControlPrimera()
    {
        auto* box = new QVBoxLayout(form.get());
        box->addWidget(pages);
        // The products' grid stands on the form beside the pages.
        auto* producto = new QWidget(form.get());
        producto->setObjectName(QStringLiteral("Producto"));
        box->addWidget(producto);
        for (auto build : {PrenatalPages::historyPages, PrenatalPages::controlPages, PrenatalPages::biopsychosocialPage,
                           PrenatalPages::zungAndRiskPages, PrenatalPages::closingPages}) {
            const RecordLayout layout = build(Generation::First);
            layout.build(pages);
            for (const LayoutRow& r : layout.rows())
                llenar(r);
        }
        fd::show(form.get());
    }
    void llenar(const LayoutRow& r) const
    {
        QWidget* c = w(r.name);
        switch (r.kind) {
        case LayoutKind::Text:
        case LayoutKind::UpperText:
        case LayoutKind::Memo:
        case LayoutKind::Lookup: FormControls::setValue(c, QStringLiteral("X")); break;
        case LayoutKind::Number: FormControls::setValue(c, 1); break;
        case LayoutKind::Date: FormControls::setValue(c, QDate(2026, 6, 1)); break;
        case LayoutKind::Check:
        case LayoutKind::CheckNull: FormControls::setValue(c, QStringLiteral("SI")); break;
        case LayoutKind::Choice: FormControls::setValue(c, primerCodigoLista(r)); break;
        case LayoutKind::List:
            if (!r.items)
                static_cast<ImageComboBox*>(c)->Items().Add(QStringLiteral("Uno"), QStringLiteral("1"));
            FormControls::setValue(c, primerCodigoLista(r));
            break;
        default: break;
        }
    }
    QWidget* w(const char* name) const { return fd::find(form.get(), name); }
    void set(const char* name, const QVariant& v) const { FormControls::setValue(w(name), v); }
    // The message of the first refusal; empty when the record passes.
    QString guardar() const
    {
        SaveChecks checks(form.get(), PrenatalFirstChecks::checks());
        checks.when("quince", quince);
        for (const char* regla : kReglasPrimera)
            checks.rule(regla, [this, regla] { return fallan.count(regla) > 0; });
        // The fetuses' rule gives its own message.
        checks.ruleText("productos", [this] {
            return fallan.count("productos") ? QStringLiteral("No se ha especificado ningún producto") : QString();
        });
        try {
            checks.run();
        } catch (const AppError& e) {
            return e.message();
        }
        return {};
    }
};

TEST(ChequeosPrenatalPrimera, AFilledRecordPasses)
{
    ControlPrimera r;
    EXPECT_EQ(r.guardar(), QString());
}

TEST(ChequeosPrenatalPrimera, EachGapIsRefusedWithItsMessage)
{
    const struct {
        const char* caso;
        std::function<void(ControlPrimera&)> cambio;
        const char* mensaje;   // "": passes
    } casos[] = {
        {"no origin", [](ControlPrimera& r) { r.set("edProcedencia", QVariant()); }, "No se ha especificado la procedencia"},
        {"no telephone", [](ControlPrimera& r) { r.set("edTelefono", QString()); }, "No se ha especificado el telefono"},
        {"the occupation before the reason",
         [](ControlPrimera& r) {
             r.set("MotivoConsulta", QString());
             r.set("Ocupacion", QString());
         },
         "No se ha especificado la ocupacion"},
        {"the planned pregnancy unanswered", [](ControlPrimera& r) { r.set("EmbPlaneado", QVariant()); },
         "No se ha especificado si el embarazo es planeado"},
        {"no delivery date", [](ControlPrimera& r) { r.set("FPP", QVariant()); }, "No se ha especificado la fecha probable del parto"},
        {"no weeks", [](ControlPrimera& r) { r.set("SemanaGestacion", 0); }, "No se ha especificado un valor para la semana de gestación"},
        {"the delivery date before the control's",
         [](ControlPrimera& r) { r.fallan.insert("fppControl"); },
         "La fecha probable del parto no puede ser inferior a la fecha de la consulta"},
        {"the family history not assessed", [](ControlPrimera& r) { r.fallan.insert("valoradoAntFam"); },
         "No se ha indicado si se ha realizado la Valoración de los Antecedentes Familiares"},
        {"the malformation risk not assessed", [](ControlPrimera& r) { r.fallan.insert("valoradoMalformacion"); },
         "No se ha indicado si se ha realizado la Valoración de los Antecedentes de malformación congenita"},
        {"no disability box", [](ControlPrimera& r) { r.fallan.insert("discapacidad"); },
         "No se ha realizado la Valoración de la discapacidad"},
        {"no menarche", [](ControlPrimera& r) { r.set("Menarquia", 0); }, "No se ha Especificado la Edad de la menarquía"},
        {"vaginal infections unanswered", [](ControlPrimera& r) { r.set("InfecVaginal", QVariant()); },
         "No se ha valorado Infecciones vaginales"},
        {"a past pregnancy question unanswered", [](ControlPrimera& r) { r.set("Molas", QVariant()); },
         "No se ha valorado antecedentes obstetricos"},
        {"a later one too", [](ControlPrimera& r) { r.set("MuertePerin", QVariant()); }, "No se ha valorado antecedentes obstetricos"},
        {"an open count at 0",
         [](ControlPrimera& r) {
             r.w("CantidadPartPrem")->setEnabled(true);
             r.set("CantidadPartPrem", 0);
         },
         "No se ha especificados la cantidad de Partos Prematuros"},
        {"a closed count at 0 passes", [](ControlPrimera& r) { r.set("CantidadPartPrem", 0); }, ""},
        {"the perinatal death's cause while asked",
         [](ControlPrimera& r) {
             r.w("CausaMuertePerin")->setEnabled(true);
             r.set("CausaMuertePerin", QString());
         },
         "No se  ha Especificado la muerte de causa perinatal"},
        {"the temperature before the weight for height",
         [](ControlPrimera& r) {
             r.set("PesoTalla", 0);
             r.set("Temperatura", 0);
         },
         "No se ha especificado un valor para la TEMPERATURA (en c°)"},
        {"the pressure of an adult", [](ControlPrimera& r) { r.set("PresionArtD", 0); },
         "No se ha especificado un valor para la Presión Arterial (Diástole)"},
        {"a girl's pressure is not asked",
         [](ControlPrimera& r) {
             r.quince = false;
             r.set("PresionArtD", 0);
         },
         ""},
        {"an alarm sign unanswered", [](ControlPrimera& r) { r.set("Cefalea", QVariant()); },
         "No se  ha Valorado todos los signos de alarma"},
        {"too many TD doses", [](ControlPrimera& r) { r.set("VacunaTD", 6); }, "Valor de dosis para TD debe ser entre 0 y 5 dosis"},
        {"no main diagnosis", [](ControlPrimera& r) { r.set("DiagnosticoPpal", QString()); },
         "No se ha especificado el diagnóstico principal"},
        {"sexual violence unasked", [](ControlPrimera& r) { r.set("ViolenciaSexual", QVariant()); },
         "No se ha especificados si es victima de violencia sexual"},
        {"no education notes", [](ControlPrimera& r) { r.set("Educacion", QString()); },
         "No se ha especificado Notas de educacion y medicas"},
        {"induced hypertension unasked", [](ControlPrimera& r) { r.set("htagestacion", QVariant()); },
         "No se ha especificados si presenta HTA Inducida por la gestación"},
        {"the fetuses before the education notes",
         [](ControlPrimera& r) {
             r.set("Educacion", QString());
             r.fallan.insert("productos");
         },
         "No se ha especificado ningún producto"},
    };
    for (const auto& c : casos) {
        ControlPrimera r;
        c.cambio(r);
        const QString mensaje = r.guardar();
        EXPECT_EQ(mensaje, QString::fromUtf8(c.mensaje)) << c.caso;
    }
}

// The answers open and close what they ask for, as they are typed.
TEST(ChequeosPrenatalPrimera, TheAnswersOpenWhatTheyAskFor)
{
    ControlPrimera r;
    r.set("CausaMuertePerin", QString());
    r.set("MuertePerin", QStringLiteral("NO"));
    AnswerRules reglas(r.form.get(), PrenatalFirstChecks::answerRules());
    const struct {
        const char* caso;
        const char* control;
        QVariant valor;
        const char* destino;
        bool habilitado;
        const char* queda;   // nullptr: not checked
    } casos[] = {
        {"a perinatal death asks its cause", "MuertePerin", QStringLiteral("SI"), "CausaMuertePerin", true, nullptr},
        {"its cause typed", "CausaMuertePerin", QStringLiteral("HIPOXIA"), "CausaMuertePerin", true, "HIPOXIA"},
        {"no death empties it", "MuertePerin", QStringLiteral("NO"), "CausaMuertePerin", false, ""},
        {"past infections ask when", "AntecedentesETS", QStringLiteral("SI"), "CuandoETS", true, nullptr},
        {"and which", "AntecedentesETS", QStringLiteral("SI"), "AntecedenteETS", true, nullptr},
        {"none asks nothing", "AntecedentesETS", QStringLiteral("NO"), "CuandoETS", false, nullptr},
        {"a caesarean asks its cause", "Cesareas", 1, "CausaCesarea", true, nullptr},
        {"a prolonged pregnancy asks how many", "Embprolongado", QStringLiteral("SI"), "CantidadEmbProl", true, nullptr},
        {"none sets them to 0", "Embprolongado", QStringLiteral("NO"), "CantidadEmbProl", false, "0"},
        {"the contraceptive method is always asked", "AntecedentesETS", QStringLiteral("NO"), "MetodoPlanUsado", true,
         nullptr},
    };
    for (const auto& c : casos) {
        r.set(c.control, c.valor);
        EXPECT_EQ(r.w(c.destino)->isEnabled(), c.habilitado) << c.caso;
        if (c.queda) {
            EXPECT_EQ(FormControls::valueText(r.w(c.destino)), QString::fromUtf8(c.queda)) << c.caso;
        }
    }
}

// The obstetric "Valorado" answers "NO" to every question still unanswered and keeps
// the answers given.
TEST(ChequeosPrenatalPrimera, AssessingTheObstetricHistoryAnswersTheRestNo)
{
    ControlPrimera r;
    r.set("Molas", QVariant());
    r.set("MuertePerin", QVariant());
    r.set("RPMAObs", QStringLiteral("SI"));
    QLabel* marca = AssessedSections::addMark(r.w("AntGineco"), QStringLiteral("ValGinecologico"));
    PrenatalFirstChecks::markAnsweringNo(r.w("AntGineco"), marca);
    EXPECT_TRUE(AssessedSections::marked(marca));
    for (const auto& [pregunta, respuesta] : {std::pair{"Molas", "NO"}, std::pair{"MuertePerin", "NO"},
                                              std::pair{"RPMAObs", "SI"}})
        EXPECT_EQ(FormControls::valueText(r.w(pregunta)), QString::fromUtf8(respuesta)) << pregunta;
    // A question of another section is left alone.
    r.set("Sangrado", QVariant());
    PrenatalFirstChecks::markAnsweringNo(r.w("AntGineco"), marca);
    EXPECT_EQ(FormControls::valueText(r.w("Sangrado")), QString());
}

TEST(ChequeosPrenatalPrimera, TheWeeksStayWithinAPregnancy)
{
    const QString rechazo = QStringLiteral("El valor para la semana de gestación no es válido");
    const struct {
        const char* texto;
        bool valido;
    } casos[] = {{"1", true}, {"42", true}, {"20.5", true}, {"43", false}, {"0.5", false}, {"0", false},
                 {"-3", false}, {"", true}};
    for (const auto& c : casos)
        EXPECT_EQ(PrenatalFirstChecks::weekRangeError(QString::fromUtf8(c.texto)), c.valido ? QString() : rechazo)
            << c.texto;
}

} // namespace
