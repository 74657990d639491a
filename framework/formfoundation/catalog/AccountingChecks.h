#pragma once
// Look-up code checks of the accounting codes many forms ask for (ledger accounts,
// concepts, document types), with the texts most forms show; a form passes its own
// texts where they differ and adds what the record and the labels take.
#include "framework/formfoundation/catalog/CodeCheck.h"

namespace AccountingTexts {
inline const QString CuentaNoAuxiliar =
    QStringLiteral("Solo se permite especificar cuentas Auxiliares.La cuenta especificada no es una cuenta Auxiliar");
// Fields taking movements (vouchers, closings, account swaps) say it so.
inline const QString CuentaSinMovimientos =
    QStringLiteral("Solo se permite movimientos contables con cuentas Auxiliares.La cuenta especificada no es una cuenta Auxiliar");
inline const QString CuentaBloqueada = QStringLiteral(
    "La cuenta especificada no se encuentra disponible para realizar movimientos contables. Verifique que la cuenta no se "
    "encuentre bloqueada para movimientos contables");
inline const QString CuentaNoValida = QStringLiteral("La cuenta especificada no es una cuenta válida");
inline const QString ConceptoNoValido = QStringLiteral("El concepto especificado no es un concepto válido");
inline const QString ConceptoNoCartera = QStringLiteral(
    "El concepto especificado no es permito. Verifique que el concepto sea un concepto que corresponda con el tipo Cartera");
inline const QString TipoDocumentoNoValido = QStringLiteral("El Tipo de Documento especificado no es válido");
inline const QString TerceroNoValido = QStringLiteral("El Número de Identificación especificado no es válido");
inline const QString CiudadNoValida = QStringLiteral("La ciudad especificada no es una ciudad válida");
} // namespace AccountingTexts

struct AccountCheckTexts {
    QString notAuxiliary = AccountingTexts::CuentaNoAuxiliar;   // empty: any code is looked up
    QString notFound = AccountingTexts::CuentaNoValida;
};

// A ledger account: a code without "." is not an auxiliary account and is refused
// before any call; TContable.<method> with "CuentaId" = the text; no row refused.
// NombreCuenta is what the caller shows or stores.
CodeCheck accountCheck(const QString& AObjectName, const AccountCheckTexts& ATexts = {},
                       const QString& AMethod = QStringLiteral("getCuentaContable"));

struct ConceptCheckTexts {
    QString notFound = AccountingTexts::ConceptoNoValido;
    QStringList scopes{};                                  // accepted Alcance values; empty: any
    QString wrongScope = AccountingTexts::ConceptoNoCartera;
};

// A concept: TContable.getConceptoXCod with "CodigoConc" = the text; no row refused, then
// an Alcance outside the scopes asked for. The record takes ConceptoId and NombreConc.
CodeCheck conceptCheck(const QString& AObjectName, const ConceptCheckTexts& ATexts = {});

struct DocumentTypeCheckTexts {
    QString notFound = AccountingTexts::TipoDocumentoNoValido;
    QStringList scopes{};        // accepted Alcance values; empty: any type
    QString wrongScope{};        // the form's own text ("... no corresponde a " + its caption)
};

// A document type: TContable.getTipoDocumento with "TipoDocId" = the text; no row
// refused, then an Alcance outside the scopes asked for. NombreTDoc, Numeracion and
// the rest are the caller's to use.
CodeCheck documentTypeCheck(const QString& AObjectName, const DocumentTypeCheckTexts& ATexts = {});

// A third party by identification number: TContable.getTerceroXNit with "NumeroNit" = the
// text; no row refused. TerceroId and NombreTerc are what callers keep or show.
CodeCheck thirdPartyCheck(const QString& AObjectName, const QString& ANotFound = AccountingTexts::TerceroNoValido);

class LookupComboBox;

// A search dialog's third party by identification: thirdPartyCheck bound to the box (a
// code box of its form), its Tag cleared first and set to TerceroId only for a number
// that exists, the name (NombreTerc) shown in the label ALabelObject; an emptied box is
// no third party.
void bindThirdPartySearch(LookupComboBox& ABox, const CodeCheckEnv& AEnv, const QString& ALabelObject,
                          const QString& ANotFound = AccountingTexts::TerceroNoValido);

// A city: TContable.getCiudad with "CiudadId" = the text; no row refused. The record
// takes the city's name, NombreCiudad.
CodeCheck cityCheck(const QString& AObjectName, const QString& ANotFound = AccountingTexts::CiudadNoValida);
