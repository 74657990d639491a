#pragma once
// The parameter panels of the regulatory file generators and claim forms: the period
// preset to the previous calendar month, the session's site proposed, the regime list
// from the server in a check combo, and the look-up checks of site, contract (with the
// insurer it brings), document type and invoice package, each with the form's text.
#include "framework/formfoundation/catalog/CodeCheck.h"

#include <QDate>
#include <QString>
#include <functional>
#include <utility>

class CalcEdit;
class DataEditor;
class CheckComboBox;
class DateEdit;
class QGridLayout;
class LookupComboBox;
class QLabel;
class TClientDataSet;
class TdmBase;
class TTCPClient;

namespace RegulatoryParams {

// The previous calendar month of `today`: its first and its last day.
std::pair<QDate, QDate> previousMonth(const QDate& today);
// Sets the two date editors to the previous calendar month.
void presetPreviousMonth(DateEdit& AFechaIni, DateEdit& AFechaFin, const QDate& today = QDate::currentDate());

// Proposes the site of the session's work period: when its SedeId is above 0 the combo's
// Tag takes it, its text CodigoSede and the label NombreSede. Otherwise nothing changes.
void presetSessionSite(TdmBase& ADm, LookupComboBox& ASede, QLabel* ANombre);

// THospital.getRegimenes into AWork, then the check combo refilled with one item per
// row, in order: description NombreReg, code Regimen (nothing checked).
void loadRegimes(TTCPClient& ACn, TClientDataSet& AWork, CheckComboBox& ARegimen);
// The checked regimes as the quoted list the parameter field AField of AParams takes;
// a list longer than the field would reach the server cut in the middle of a code, so
// it is refused on the combo ("Ha seleccionado demasiados elementos en Régimen(es)...").
QString checkedRegimes(CheckComboBox& ARegimen, TClientDataSet& AParams, const QString& AField);

// The rows of a parameter panel on a grid of four columns: a caption with its buddy, the
// control, and a name label or a second caption and control beside it.
class PanelRows {
public:
    PanelRows(QWidget* AParent, QGridLayout* AGrid) : FParent(AParent), FGrid(AGrid) {}
    // A code look-up typed in capitals.
    LookupComboBox* codeCombo(const char* AName) const;
    // A whole number shown with the format "0".
    CalcEdit* wholeNumber(const char* AName) const;
    // A label of a name a check fills (empty at first).
    QLabel* nameLabel(const char* AName) const;
    // "Caption :" and its control in columns 0-1, spanning ASpan columns.
    void add(const QString& ACaption, QWidget* AControl, int ASpan = 1);
    // ... with a name label in columns 2-3.
    void add(const QString& ACaption, QWidget* AControl, QLabel* AName);
    // ... with a second caption and control in columns 2-3 ("Fecha Inicial" / "Fecha Final").
    void addPair(const QString& ACaption, QWidget* AControl, const QString& ACaption2, QWidget* AControl2);
    int row() const { return FRow; }

private:
    void caption(const QString& AText, QWidget* ABuddy, int AColumn);
    QWidget* FParent;
    QGridLayout* FGrid;
    int FRow = 0;
};

} // namespace RegulatoryParams

// The site combo: THospital.getSedeXCodigo with "CodigoSede" = the text; no row refused
// with the message; the Tag takes SedeId and the label NombreSede.
CodeCheck siteCheck(const QString& AObjectName, const QString& ANotFound, const QString& ALabelObject);

// A contract of a RIPS period: THospital.getContratoXNumero with "ContratoNro"; no row
// refused; the Tag takes ContratoId. Unless the number is "CON000" (care by event, any
// insurer) the insurer combo takes the contract's CodigoFdo as text and EntidadId as Tag,
// and its label NombreFdo; when the contract's TipoCont differs from the modality
// AModality gives (and that is not "M") ANotice is shown, the contract taken all the same.
CodeCheck periodContractCheck(const QString& AObjectName, const QString& ANotFound, const QString& AInsurerObject,
                              const QString& AInsurerLabel, std::function<QString()> AModality,
                              const QString& ANotice);

// The same with the modality read from the contract's own editor (its form's choice).
CodeCheck periodContractCheckOf(const QString& AObjectName, const QString& ANotFound, const QString& AInsurerObject,
                                const QString& AInsurerLabel, std::function<QString(DataEditor& AContract)> AModality,
                                const QString& ANotice);

// The document type combo: TContable.getTiposDocumento with "TipoDocId"; no row refused.
CodeCheck documentTypeCheck(const QString& AObjectName, const QString& ANotFound);

// The invoice package editor: THospital.getPaqueteFact with "PaqueteId"; no row refused.
// A package of 0 (or none) means no package and is never looked up: see packageNeedsCheck.
CodeCheck packageCheck(const QString& AObjectName, const QString& ANotFound);
// False for an empty text or a value of 0.
bool packageNeedsCheck(const QString& AText);
