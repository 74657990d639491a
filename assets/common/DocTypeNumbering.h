#pragma once
// The document types of fixed-asset documents (depreciation periods, disposals): the
// scopes they may belong to, the numbering a chosen type gives the document, and the
// checks of a type typed in an editor or a search.
#include "framework/formfoundation/catalog/CodeCheck.h"

#include <QString>
#include <QStringList>

class ImageComboBox;
class LookupComboBox;
class ModuleData;
class TClientDataSet;
class TFindCont;
class TfrmBase;

namespace AssetDocTypes {

// The scope list the type look-ups are restricted to, sent as it stands.
inline const QString kAlcance = QStringLiteral(" 'CC' , 'AC' ");

inline const QString TipoNoValido = QStringLiteral("El Tipo de Documento especificado no es válido");
// The disposal editor writes it in lower case.
inline const QString TipoNoValidoMinusculas = QStringLiteral("El tipo de documento especificado no es válido");
inline const QString TipoNoValidoConsulta =
    QStringLiteral("El Tipo de Documento especificado no es un tipo de documento válido para esta consulta");

// The scopes of a scope list: " 'CC' , 'AC' " -> CC, AC.
QStringList scopesOf(const QString& AAlcance);

// What a type gives the document's number: manual numbering ("M") lets the user type
// it, any other leaves it to the server (the number 0, not editable).
struct Numbering {
    bool manual = false;
    qint64 documento = 0;   // manual: the type's Consecutivo + 1 (the number proposed); else 0
};
// The numbering of the type in the current row of ATipo (a getTipoDocumento reply).
Numbering numberingOf(TClientDataSet& ATipo);

// The type of an editor: TContable.getTipoDocumento with "TipoDocId", no row refused
// with ANotFound. What the type gives the number is the caller's (numberingOf).
CodeCheck editorCheck(const QString& AObjectName, const QString& ANotFound);
// The type of a search: as above with the common text, then a type outside the scope
// list refused; its name shown in the label.
CodeCheck searchCheck(const QString& AObjectName, const QString& ALabelObject);

// The type box of a search form: a type-ahead list of the types of the scope list on the
// form's "Find" connection (active at once) and searchCheck on its "client" one, the
// type's name shown in the label ALabelObject. The binder is the form's.
TFindCont* bindSearchType(TfrmBase& AForm, ModuleData& AData, LookupComboBox* ACombo, const QString& ALabelObject);

// The state choices of the searches, the first meaning every state: "Todos las
// Salidas" (TD), "Pendientes de Contabilizar" (AC), "Salidas Contabilizadas" (CE),
// "Documentos Anulados" (AN); the first one chosen.
void fillSearchStates(ImageComboBox* ACombo);

} // namespace AssetDocTypes
