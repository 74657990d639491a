#pragma once
// The rules of a beneficiary's record the editor applies before saving, written apart
// from the forms: which identity document and occupation fit the patient's age, the
// identity fields a changed identity is confirmed by, and how a picture is stored.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

class QImage;

namespace BeneficiaryRules {

// The fields that make up a patient's identity, in the order they are confirmed.
inline const QStringList kCamposIdentidad{QStringLiteral("NumeroNit"), QStringLiteral("TipoDoc"),
                                          QStringLiteral("SexoMF"),    QStringLiteral("Apellido1"),
                                          QStringLiteral("Apellido2"), QStringLiteral("Nombre1"),
                                          QStringLiteral("Nombre2")};

// The code of the occupation of minors ("menor de edad"), the only one they may have.
inline const QString kOcupacionMenor = QStringLiteral("9998");

// The age as the document rules count it: whole 365.25-day years and whole 30.4375-day
// months between the birth and the moment given.
struct Edad {
    int years = 0;
    int months = 0;
};
Edad edadAproximada(const QDateTime& nacimiento, const QDateTime& ahora);

// Whether the identity document type does not fit the age, by the beneficiary register's
// rules (health/common DocumentAgeRules::kBeneficiaries): "CC" under 18 years, "TI" under
// 7 or from 18, "RC" from 7, "AS" under 18, "MS" over 1 month, "CN" from 3 months, "CE"
// under 7 years, "NU" from 7. Other types fit any age.
bool tipoDocNoCorresponde(const QString& tipoDoc, const Edad& edad);
// Whether the occupation does not fit the age: minors have only "9998", adults never.
bool ocupacionNoCorresponde(const QString& codigoOcup, const Edad& edad);
// The question asked when a value does not fit: AQue is "El Tipo de Documento" or
// "El Tipo de Ocupación", AValor the value, shown between double quotes.
QString preguntaEdad(const QString& AQue, const QString& AValor);

// A picture as the bitmap an image box keeps of a photograph taken or a signature drawn.
QByteArray imagenBmp(const QImage& image);

} // namespace BeneficiaryRules
