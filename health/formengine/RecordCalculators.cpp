#include "health/formengine/RecordCalculators.h"

#include "health/formengine/FormControls.h"
#include "health/formengine/scales/Scales.h"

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
    for (const char* name : kConteos)
        FormControls::onChange(control(AForm, name), AForm, [AForm] { updateObstetricCounts(AForm); });
}

void updateObstetricCounts(QWidget* AForm)
{
    auto count = [AForm](const char* name) -> std::optional<double> {
        double v = 0;
        if (!FormControls::numberValue(control(AForm, name), v))
            return std::nullopt;
        return v;
    };
    const Scales::ObstetricCounts c = Scales::obstetricCounts({.normales = count("PartosNormal"),
                                                               .cesareas = count("Cesarias"),
                                                               .abortos = count("Abortos"),
                                                               .ectopicos = count("Ectopicos"),
                                                               .mortinatos = count("Mortinatos"),
                                                               .muertos = count("PartosMuertos")});
    FormControls::setValue(control(AForm, "Gestaciones"), c.gestaciones);
    FormControls::setValue(control(AForm, "PartosVivos"), c.vivos);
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

} // namespace RecordCalculators
