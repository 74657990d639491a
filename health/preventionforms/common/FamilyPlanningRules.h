#pragma once
// The family-planning visit's rules of the contraceptive method, apart from the form's
// widgets: which methods a man may be given, when the supply date is required or
// refused, and the dates against the attention and the patient's birth.
//
//   const auto refusal = FamilyPlanning::checkMethod({.male = true, .metodo = "5", ...});
//   if (refusal) RaiseException(control(refusal->control), refusal->message);
//
// The method codes are those of the list "1- Dispositivo Intrauterino"=1 ..
// "21- Registro no Evaluado"=21: 1 to 15 name a method that is supplied, 16 and above
// say that none is.
#include <QDateTime>
#include <QString>

#include <optional>

namespace FamilyPlanning {

struct MethodAnswers {
    bool male = false;               // SexoMF "M"
    QString metodo;                  // MetodoPlanifica's code ("" when none is chosen)
    QString metodoNuevo;             // MetodoPlanificaNuevo's code ("" or "N": no change)
    QDateTime suministro;            // FechaSuministroMetodo (invalid: none given)
    QDateTime proximoControl;        // ProxControlPlan (invalid: none given)
    QDateTime atencion;              // the attention's date and time (the server's)
    QDateTime nacimiento;            // the patient's birth date (invalid: unknown)
};

struct Refusal {
    const char* control;             // the control focused
    QString message;
    bool operator==(const Refusal&) const = default;
};

// Whether a man may be given the method of that code: none (0), sterilisation and
// barrier (13 to 15), or a code that says none is supplied (16 to 18, 20, 21).
bool allowedForMen(int code);

// The rules in their order, the first that fails: for a man the method is required and
// must be allowed (a change of method decides, and is checked in its turn); the method
// decided needs a supply date when it is supplied and refuses one when it is not; the
// supply date not after the attention; the next control not before the attention; the
// supply date not before the birth.
std::optional<Refusal> checkMethod(const MethodAnswers& AAnswers);

} // namespace FamilyPlanning
