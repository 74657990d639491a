#pragma once
// The look-ups of the claim forms: the victim by identification number and the city of
// an event, an owner, a driver or a victim, with the texts each form shows.
#include "framework/formfoundation/catalog/CodeCheck.h"

#include <QString>

class LookupComboBox;

namespace ClaimChecks {

inline const QString kPacienteNoValido = QStringLiteral("El Número de Identificación especificado no es válido");
inline const QString kAccidentadoNoEncontrado = QStringLiteral("El número de Identificación especificado no fue encontrado");
inline const QString kCiudadNoValida = QStringLiteral("La Ciudad especificada no es válida");
inline const QString kCiudadVictimaNoValida = QStringLiteral("La ciudad especificada no es una ciudad válida");

// The document type of the person in the box's drop-down list whose number is the one
// typed (the row left focused when it holds that number, else the first that does);
// "" when the list holds no such row (a number typed without choosing a row is
// looked up without a type, never with another person's).
QString tipoDocOf(const LookupComboBox* ABox);

// THospital.getBeneficiXNit with "TipoDoc" (tipoDocOf the box) and "NumeroNit" = the
// text; no row refused with ANotFound. With ALabelObject the box's Tag takes HistoriaId
// and the label shows "TipoDoc-NombreBen"; without it the record takes HistoriaId and
// NombreBenVc = "TipoDoc-NombreBen".
CodeCheck victimCheck(const QString& AObjectName, const QString& ANotFound, const LookupComboBox* ABox,
                      const QString& ALabelObject = {});

// TContable.getCiudad with "CiudadId" = the text as a whole number (a text that is none
// is refused with the conversion message); no row refused with kCiudadNoValida. The
// record's ANameField, when named, is emptied first and takes NombreCiudad.
CodeCheck cityCheck(const QString& AObjectName, const QString& ANameField);

} // namespace ClaimChecks
