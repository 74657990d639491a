#include "health/formengine/RecordCalculators.h"

#include "health/formengine/FormControls.h"
#include "health/formengine/scales/Scales.h"
#include "platform/rtl/Currency.h"

#include <QWidget>

#include <optional>

namespace RecordCalculators {

namespace {

const char* const kConteos[] = {"PartosNormal", "Cesarias", "Abortos", "Ectopicos", "PartosMuertos", "Mortinatos",
                                "Macrosomicos"};

QWidget* control(QWidget* form, const char* name)
{
    return FormControls::control(form, QString::fromLatin1(name));
}

} // namespace

void bindObstetricCounts(QWidget* AForm)
{
    for (const char* name : kConteos) {
        // A record that does not count macrosomic births binds the other six.
        QWidget* w = qstrcmp(name, "Macrosomicos") == 0 ? AForm->findChild<QWidget*>(QStringLiteral("Macrosomicos"))
                                                        : control(AForm, name);
        if (w)
            FormControls::onChange(w, AForm, [AForm] { updateObstetricCounts(AForm); });
    }
}

namespace {

Scales::ObstetricHistory obstetricInputs(QWidget* AForm)
{
    auto count = [AForm](const char* name) -> std::optional<double> {
        double v = 0;
        if (!FormControls::numberValue(control(AForm, name), v))
            return std::nullopt;
        return v;
    };
    return {.normales = count("PartosNormal"),
            .cesareas = count("Cesarias"),
            .abortos = count("Abortos"),
            .ectopicos = count("Ectopicos"),
            .mortinatos = count("Mortinatos"),
            .muertos = count("PartosMuertos")};
}

} // namespace

void updateObstetricCounts(QWidget* AForm)
{
    const Scales::ObstetricCounts c = Scales::obstetricCounts(obstetricInputs(AForm));
    FormControls::setValue(control(AForm, "Gestaciones"), c.gestaciones);
    FormControls::setValue(control(AForm, "PartosVivos"), c.vivos);
}

void bindGestations(QWidget* AForm)
{
    for (const char* name : kConteos)
        if (QWidget* w = AForm->findChild<QWidget*>(QString::fromLatin1(name)))
            FormControls::onChange(w, AForm, [AForm] { updateGestations(AForm); });
}

void updateGestations(QWidget* AForm)
{
    FormControls::setValue(control(AForm, "Gestaciones"), Scales::gestations(obstetricInputs(AForm)));
}

void bindBodyMassIndex(QWidget* AForm)
{
    for (const char* name : {"Peso", "Talla"})
        FormControls::onChange(control(AForm, name), AForm, [AForm] { updateBodyMassIndex(AForm); });
}

void updateBodyMassIndex(QWidget* AForm)
{
    double peso = 0;
    double talla = 0;
    const bool read = FormControls::numberValue(control(AForm, "Peso"), peso)
                      && FormControls::numberValue(control(AForm, "Talla"), talla);
    FormControls::setValue(control(AForm, "IMC"), read ? Scales::bodyMassIndex(peso, talla) : 0.0);
}

void bindMeanArterialPressure(QWidget* AForm)
{
    for (const char* name : {"PresionArtS", "PresionArtD"})
        FormControls::onChange(control(AForm, name), AForm, [AForm] { updateMeanArterialPressure(AForm); });
}

void updateMeanArterialPressure(QWidget* AForm)
{
    double sistole = 0;
    double diastole = 0;
    const bool read = FormControls::numberValue(control(AForm, "PresionArtS"), sistole)
                      && FormControls::numberValue(control(AForm, "PresionArtD"), diastole);
    FormControls::setValue(control(AForm, "PAM"), read ? Scales::meanArterialPressure(sistole, diastole) : 0.0);
}

void updateNutritionalState(QWidget* AForm)
{
    double imc = 0;
    if (!FormControls::numberValue(control(AForm, "IMC"), imc))
        imc = 0;
    QWidget* estado = control(AForm, "EstadoNutricional");
    FormControls::setValue(estado, QVariant());
    FormControls::setValue(estado, QString::number(Scales::nutritionalState(imc)));
}

void bindAbdominalRisk(QWidget* AForm, std::function<bool()> AMale)
{
    FormControls::onChange(control(AForm, "PerAbdominal"), AForm,
                           [AForm, AMale] { updateAbdominalRisk(AForm, AMale && AMale()); });
}

void updateAbdominalRisk(QWidget* AForm, bool AMale)
{
    QWidget* riesgo = control(AForm, "RiesgoPerimAbdominal");
    FormControls::setValue(riesgo, QVariant());
    double perimetro = 0;
    if (!FormControls::numberValue(control(AForm, "PerAbdominal"), perimetro))
        return;
    if (const std::optional<bool> r = Scales::abdominalRisk(perimetro, AMale))
        FormControls::setValue(riesgo, *r ? QStringLiteral("SI") : QStringLiteral("NO"));
}

void bindLdlCholesterol(QWidget* AForm)
{
    for (const char* name : {"ColesterolTot", "ColesterolHDL", "Trigliceridos"})
        FormControls::onChange(control(AForm, name), AForm, [AForm] { updateLdlCholesterol(AForm); });
}

void updateLdlCholesterol(QWidget* AForm)
{
    // Read from the boxes' text, so no value passes through a binary fraction.
    auto amount = [AForm](const char* name) -> std::optional<Currency> {
        const QString text = FormControls::valueText(control(AForm, name)).trimmed();
        if (text.isEmpty())
            return std::nullopt;
        try {
            return Currency::fromText(text.toStdString());
        } catch (const std::exception&) {
            return std::nullopt;
        }
    };
    const Currency ldl = Scales::friedewaldLdl(amount("ColesterolTot"), amount("ColesterolHDL"), amount("Trigliceridos"));
    FormControls::setValue(control(AForm, "LDL"), ldl.toString());
}

void updateKidneyStage(QWidget* AForm)
{
    double rate = 0;
    if (!FormControls::numberValue(control(AForm, "TFG"), rate))
        return;
    QWidget* indicador = control(AForm, "IndicadorTFG");
    FormControls::setValue(indicador, QVariant());
    FormControls::setValue(indicador, QString::number(Scales::kidneyStage(rate)));
}

} // namespace RecordCalculators
