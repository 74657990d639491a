#include "health/preventionforms/common/FamilyPlanningRules.h"

namespace FamilyPlanning {

namespace {

// A method's code; 0 when none is chosen ("N" is the change list's "no change").
int code(const QString& text)
{
    bool ok = false;
    const int c = text.trimmed().toInt(&ok);
    return ok ? c : 0;
}

bool chosen(const QString& text)
{
    const QString t = text.trimmed();
    return !t.isEmpty() && t != QLatin1String("N");
}

} // namespace

bool allowedForMen(int code)
{
    return code == 0 || (code >= 13 && code <= 18) || code == 20 || code == 21;
}

std::optional<Refusal> checkMethod(const MethodAnswers& a)
{
    int metodo = code(a.metodo);
    if (a.male) {
        if (!chosen(a.metodo))
            return Refusal{"MetodoPlanifica", QStringLiteral("No se ha especificado el método de Planificación Familiar")};
        const QString hombres = QStringLiteral("Los métodos permitidos para sexo masculino son Preservativo o Esterilización Quirúrjica");
        if (!allowedForMen(metodo))
            return Refusal{"MetodoPlanifica", hombres};
        if (chosen(a.metodoNuevo)) {
            metodo = code(a.metodoNuevo);
            if (!allowedForMen(metodo))
                return Refusal{"MetodoPlanificaNuevo", hombres};
        }
    }
    const bool fecha = a.suministro.isValid();
    const bool suministrado = metodo >= 1 && metodo <= 15;
    if (suministrado && !fecha)
        return Refusal{"MetodoPlanifica", QStringLiteral("No se ha especificado la Fecha de suministro del método")};
    if (!suministrado && fecha)
        return Refusal{"FechaSuministroMetodo",
                       QStringLiteral("No debe especificar la Fecha de suministro. No se Suministra un método")};
    if (fecha && a.atencion.isValid() && a.suministro > a.atencion)
        return Refusal{"MetodoPlanifica", QStringLiteral("La Fecha de suministro del método no debe ser mayor a la de la atención")};
    // Against the attention's date and time: a control on the attention's own day is before it.
    if (a.proximoControl.isValid() && a.atencion.isValid() && a.proximoControl < a.atencion)
        return Refusal{"ProxControlPlan", QStringLiteral("La fecha del Próximo Control no puede ser menor a la fecha actual")};
    if (fecha && a.nacimiento.isValid() && a.suministro < a.nacimiento)
        return Refusal{"FechaSuministroMetodo", QStringLiteral("La Fecha de Suministro no puede ser inferior a la fecha de Nacimiento")};
    return std::nullopt;
}

} // namespace FamilyPlanning
