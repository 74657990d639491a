#pragma once
// What the parameter panels of the inventory and sales reports share on the report
// family (ReportSpec, ReportLauncherForm): the builders of their editors (check lists,
// choices, look-ups that keep an id, code ranges sent with the "ZZZZZZ" end, the
// classification ranges of products and of third parties), the steps their forms take
// on those editors (a tab of their own, grouping pages by report kind, grouping lists
// chained level to level, the company's classification captions), the condition and
// title a grouping value gives the designs, and the columns of their data views.
//
//   QList<ReportField> f;
//   f << InventoryReport::checkList("edBodega", "&Bodega(s) :", "Bodegas", "Todas las Bodegas", ListValue::Tags);
//   f << InventoryReport::productClassRange(1);                 // edClasiIni1, edClasiFin1
//   ...
//   InventoryReport::chainGroupings(form, {"cbAgrupa1", "cbAgrupa2"});
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "framework/formfoundation/reports/ReportParams.h"
#include "framework/formfoundation/reports/ReportSpec.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class ImageComboBox;
class PageControl;
class QLabel;
class TabSheet;

namespace InventoryReport {

// --- editors

ReportField checkList(const char* AName, const char* ALabel, const char* AField, const char* AEmptyText,
                      ListValue AValue, CodeListShape AShape = CodeListShape::Plain, const char* ANamesField = nullptr);
ReportField choice(const char* AName, const char* ALabel, StringPairs AItems = {}, QVariant AInitial = {});
ReportField check(const char* AName, const char* ACaption, const char* AField, bool AChecked = false);

// A look-up whose row found gives the editor's Tag (tagField of the reply) and the name
// beside it (labelField); the record takes the Tag in `field` and, when named, the
// label's text in `nameField`.
struct IdLookup {
    const char* name = nullptr;
    const char* label = nullptr;
    const char* binding = nullptr;
    CallParams params{};
    CodeCheck check{};
    const char* tagField = nullptr;
    const char* labelField = nullptr;
    const char* field = nullptr;
    const char* nameField = nullptr;
    const char* labelName = nullptr;   // the name label ("" = "lb" + the name without its prefix)
};
ReportField idLookup(IdLookup ALookup);

// A code range of two editors: the start sends its code as typed, the end
// ReportParams::rangeEnd of the two; each shows the name of its code beside it and
// sends that name where a name field is given.
struct CodeRange {
    QString from{}, to{};                   // the editors
    QString fromLabel{}, toLabel{};         // their captions
    QString fromField{}, toField{};         // record fields of the start and the end
    QString fromNameLabel{}, toNameLabel{}; // the name labels ("" = "lb" + the name without its prefix)
    QString fromNameField{}, toNameField{}; // record fields of the names shown ("" = none)
};
using CheckOf = std::function<CodeCheck(const QString& AObjectName)>;
// ALabelField: the reply's field shown beside each editor; AFixedTag > 0: the editors'
// Tag stays that number (a classification's, which the check sends).
QList<ReportField> codeRange(const CodeRange& ARange, const char* ABinding, const CheckOf& ACheck,
                             const char* ALabelField, const CallParams& ALookupParams = {}, int AFixedTag = 0);

// Product classification n (1 to 5): edClasiIni<n> and edClasiFin<n>, names in
// lbCodigoClasI<n> / lbCodigoClasF<n>, sent as CodClaIni<n> / CodClaFin<n>.
QList<ReportField> productClassRange(int n);
// Third party classification n (1 to 4, the company's classes 11 to 14):
// edClasiTerIni<n> and edClasiTerFin<n>, names in lbCodigoTerClasI<n> / lbCodigoTerClasF<n>,
// sent as CodClaTerIni<n> / CodClaTerFin<n>; checked with classificationCheck unless ACheck
// is given (the class number travels as the editors' Tag either way).
QList<ReportField> thirdPartyClassRange(int n, const CheckOf& ACheck = {});
// A product range (BuscarProducto; an unknown product refused with
// InventoryTexts::ProductoNoValidoInforme; NombreProd shown) and a product group range
// (BuscarGrupoProd, checked with ACheck; NombreGrp shown) on the editors, captions and
// fields of ARange.
QList<ReportField> productRange(const CodeRange& ARange);
QList<ReportField> groupRange(const CodeRange& ARange, const CheckOf& ACheck);

// A third party by identification number (TContable.getTerceroXNit), typed or picked
// with ABinding ("BuscarTercero" with the third party type AType, or "BuscarUsuario"
// with AType null); the record takes its TerceroId in AField.
ReportField thirdParty(const char* AName, const char* ALabel, const char* ABinding, const char* AType, const char* AField);
// The detail filters of the invoice reports: the product range edProdIni / edProdFin
// ("Prod. Inicial :", "Prod. Final :"; CodigoProdIni, CodigoProdFin), the product group
// range edGrupoIni / edGrupoFin ("Grupo I&nicial :", "Grupo &Final :"; GrupoIni, GrupoFin,
// the names shown in NombreGrpI, NombreGrpF) checked with AGroupCheck, and the product
// classification ranges 1 to 3.
QList<ReportField> detailFilters(const CheckOf& AGroupCheck);
// Their editors, in panel order, and those of the third party classification ranges 1 to 4.
QStringList detailFilterEditors();
QStringList thirdPartyClassEditors();

// --- the form's steps on its editors

// The caption label the panel made in front of an editor.
QLabel* captionOf(const QObject& AForm, const QString& AEditor);
// Renames the caption labels of the classification ranges as the system knows them:
// ttCodigoClasI<n> / ttCodigoClasF<n> (products), ttCodigoTerClasI<n> / ttCodigoTerClasF<n>
// (third parties), for those the panel has.
void nameClassificationCaptions(QObject& AForm);
// Moves editors (with their caption and name labels) onto a new sheet of the panel's
// page control, in that order.
TabSheet* moveToSheet(ReportLauncherForm& AForm, const QString& ASheet, const QString& ACaption,
                      const QStringList& AEditors);

// A page of grouping lists: the lists of one report kind.
struct GroupingPage {
    QString sheet;          // "tsFactura"
    QString caption;        // "Factura"
    QStringList editors;    // its lists, in order
};
// The grouping lists gathered on pages of a page control of their own (its tabs hidden:
// the report kind shows its page), placed where the first list stood.
PageControl* groupingPages(ReportLauncherForm& AForm, const QString& AName, const QList<GroupingPage>& APages);

// The captions of a classification range from the company's name of the classification
// (ReportParams::classificationCaptions); an unnamed one keeps the bare name as caption
// and hides its editors and their name labels.
void setClassificationCaptions(ReportLauncherForm& AForm, const QString& AFromCaption, const QString& AToCaption,
                               const QString& AFrom, const QString& ATo, const QString& AName);
// The names CodClasif1 .. CodClasif<ACount> of a company row ("" where unused or absent).
QStringList classNames(TClientDataSet* ACompany, int ACount);

// The warehouses of a check list ("code - name", the warehouse's id as the item's tag)
// and the document types of another ("code - name", the code as the value), one item
// per row; a checked item shows its code in the box.
void fillWarehouses(ReportLauncherForm& AForm, TClientDataSet& ARows, const QString& ABox = QStringLiteral("edBodega"));
void fillDocumentTypes(ReportLauncherForm& AForm, TClientDataSet& ARows,
                       const QString& ABox = QStringLiteral("cbTipoDoc"));
// The company's parameters the invoice reports open with: the inventory parameters
// (TInventar.getParamsEmpresa) into tbTrabajo, whose product classification names
// CodClasif1 .. CodClasif5 it returns, then the company row (TConsole.getParamsEmpresa)
// into tbEmpresa, naming the third party classifications.
QStringList loadCompanyParams(ReportLauncherForm& AForm);
// The captions of the classification ranges the panel has: products from AProductNames,
// third parties from tbEmpresa's CodClasif1 .. CodClasif4 (setClassificationCaptions).
void showClassifications(ReportLauncherForm& AForm, const QStringList& AProductNames);
// The grouping choices given, then one per product classification the company names
// (AProductNames[n - 1]): its name, valued "CodigoClas" + n.
QList<ReportParams::GroupingChoice> withClassifications(QList<ReportParams::GroupingChoice> AChoices,
                                                        const QStringList& AProductNames);

// A choice list rebuilt from {value, description} items, its first item chosen.
void setChoices(ImageComboBox& ABox, const QList<ReportParams::GroupingChoice>& AItems);
// The chosen item's value ("" when none).
QString chosenValue(const ReportLauncherForm& AForm, const QString& ABox);
// Grouping lists chained: when a level's choice changes, the next level offers this
// level's items but the chosen one (the first always kept) with its first item chosen,
// and it and its caption are enabled only past this level's first item; the change goes
// on down the chain. The chain is set up from its first level at once.
void chainGroupings(ReportLauncherForm& AForm, const QStringList& AChain);

// --- grouping values

struct GroupExpression {
    QString condition;
    QString title;
};
// The condition and title of a grouping value as the designs read them over "Informe":
// the condition the reference to the value's key field, the title the references to its
// code and name fields in brackets joined by " - ":
//   NombreTercAg (AgenteId: NumeroNitAg, NombreTercAg), NombreTercCr (CreadoPor: NumeroNitCr,
//   NombreTercCr), NombreTerc (TerceroId: NumeroNit, NombreTerc), CodigoBod (CodigoBod:
//   CodigoBod, NombreBod), TipoDocId (TipoDocId: TipoDocId, NombreTDoc), CodigoGrp and GrupoId
//   (CodigoGrp: CodigoGrp, NombreGrp), CodigoProy (CodigoProy: CodigoProy, NombreProy);
//   CodigoClas<n>, n = 1 to 5 (CodigoClas<n>: AClassTitle with "%1" standing for n).
// Any other value ("", "0") gives empty texts.
GroupExpression groupExpression(const QString& AValue, const QStringList& AClassTitle);

// The grouping levels of a run into the record: level n (1 on) of the values given
// writes Grupo<n>, Condicion<n> and TituloGrp<n> (groupExpression); with ASkipUngrouped
// a level left at "Sin Agrupar" ("" or "0") leaves its fields as they are.
void writeGroupLevels(TClientDataSet& AParams, const QStringList& AValues, bool ASkipUngrouped,
                      const QStringList& AClassTitle);
// Whether a grouping value groups ("" and "0" mean "Sin Agrupar").
bool groups(const QString& AValue);

// --- data views

enum ColumnFlag : unsigned {
    Money = 1,      // the money format ",0.00;-,0.00;#"
    Sum = 2,        // summed in the footer
    GroupSum = 4,   // summed in each group's footer
    Hidden = 8,
    Centre = 16,
    DayDate = 32,   // "dd/mm/yyyy", centred
};
// A column of a data view named "tvDatos" + field; without a caption it shows its field's name.
ReportColumn column(const char* AField, const char* ACaption = nullptr, unsigned AFlags = 0);

} // namespace InventoryReport
