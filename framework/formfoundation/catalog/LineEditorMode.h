#pragma once
// A one-row editor of a line of its opener's list: the newborn of a birth record, a
// treatment or procedure line of a dental chart, a blood component, a cost-centre share.
// The opener passes its list dataset, on the line to edit, as an object line, with
// "Operacion" (0 new, 1 modify, 2 delete, 6 view). The editor works on a copy of that row
// in a one-row dataset of its own; "&Aceptar" hands back the row (and, where the editor
// asks, the refreshed header) with "Operacion" and closes with OK; "Cancelar" hands back
// nothing. The opener then applies the row to the line that was current when the editor
// opened, wherever its cursor is by then: 0 appends it, 1 copies it over that line, 2
// deletes that line; 6 changes nothing.
//
// The editor:
//
//   class TfrmDentalFormsTrat : public TfrmBase {
//       LineEditorMode FLine{*this, {.rowName = "Tratamiento"}};
//   public:
//       void doCreateForm(StringList& AParams) override
//       {
//           ... controls bound to dsRegistro ...
//           FLine.open(AParams, *tbRegistro, [&](TClientDataSet& row) {       // a new line's defaults
//               row.FieldByName("ItemId")->SetAsInteger(AParams.values("LastItemId").toInt() + 1);
//               row.FieldByName("DatoTecn1")->SetAsString("99");
//           });
//           FLine.applyMode(tsCaptura, btAceptar);    // delete: "Eliminar Tratamiento?", fields off
//           dsRegistro->SetDataSet(tbRegistro);
//       }
//       void btAceptarClick()
//       {
//           VerificarOnExits();
//           if (!FLine.removing())
//               VerificarRequerido(dbCodigoProd, "No se ha especificado el Código del Procedimiento");
//           FLine.accept(*tbRegistro);              // "Tratamiento" + "Operacion", closes with OK
//       }
//   };
//
// The opener:
//
//   const LineEditorOpener kTrat{.library = "DENTALFORMS.BPL", .cls = "TfrmDentalFormsTrat",
//                                .line = {.rowName = "Tratamiento"}};
//   void acTratamientoExecute(int ATag)
//   {
//       kTrat.open(*this, *tbDetalleTrat, TRecOperation(ATag),
//                  {"LastItemId=" + QString::number(LineEditorMode::lastValue(*tbDetalleTrat, "ItemId"))});
//   }
//
// An editor that reads and saves its line through the server (a budget line, a voucher
// line) takes only the mode and the hand-back: readOperation() instead of open(), and
// accept() with the saved row and the header the server refreshed.
#include "framework/clientruntime/frmClassesUnt.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class StringList;
class TClientDataSet;
class TfrmBase;
struct TBookmark;

// What both sides agree on.
struct LineEditorSpec {
    QString rowName{};        // the object line carrying the opener's list ("Producto"), and the result line
                              // the row comes back under unless resultName says otherwise
    QString resultName{};     // "" = rowName ("Evolucion" in, "Registro" out)
    QString headerName{};     // "" = none; else the result line of the refreshed header ("Documento")
    QString deleteVerb = QStringLiteral("Eliminar ");   // a delete's caption: verb + caption + "?"
    QString returnedRow() const { return resultName.isEmpty() ? rowName : resultName; }
};

class LineEditorMode {
public:
    LineEditorMode(TfrmBase& form, LineEditorSpec spec);

    // The mode from the line "Operacion" (0 when missing or not a number), and the opener's
    // list from the object line rowName (none when not passed).
    TRecOperation readOperation(const StringList& params);
    // readOperation, then the copy: `record` is rebuilt with the fields of the opener's list
    // and holds its current row; for a new line it holds one row with those fields, which
    // onNew fills before it is posted. An opener's list that is not open leaves `record`
    // with its own fields (it must then have some, or a new line cannot be made).
    void open(const StringList& params, TClientDataSet& record, const std::function<void(TClientDataSet&)>& onNew = {});

    TRecOperation operation() const { return FOperation; }
    bool removing() const { return FOperation == rcDel; }
    bool viewing() const { return FOperation == rcCon; }
    // Nothing may be changed: a delete (Accept confirms it) or a view (nothing to accept).
    bool readOnly() const { return removing() || viewing(); }
    // The opener's list, as passed (nullptr when not passed).
    TClientDataSet* source() const { return FSource; }
    const LineEditorSpec& spec() const { return FSpec; }

    // The mode on the form: a delete turns the caption into verb + caption + "?" and disables
    // the page's controls; a view disables them and the accept button too.
    void applyMode(QWidget* page, QWidget* acceptButton);
    // Hands back the row (posted first), the header when the LineEditorSpec names one and it is given,
    // and "Operacion", then closes with OK. A view hands back nothing and closes with Cancel.
    void accept(TClientDataSet& row, TClientDataSet* header = nullptr);
    // accept() for an editor that has just saved its line through the server: an error of
    // the opener taking the line is shown and the editor still closes, so the line is
    // never saved twice.
    void acceptSaved(TClientDataSet& row, TClientDataSet* header = nullptr);
    // Hands back nothing and closes with Cancel.
    void cancel();

    // The highest value of an integer field among the lines (0 when there are none), the
    // cursor kept: a new line numbers itself from it ("LastItemId").
    static int lastValue(TClientDataSet& lines, const QString& field);

private:
    void handBack(TClientDataSet& row, TClientDataSet* header, bool saved);

    TfrmBase& FForm;
    LineEditorSpec FSpec;
    TRecOperation FOperation = rcAdd;
    TClientDataSet* FSource = nullptr;
};

// The opener's side: opens a line editor modally on a list and applies what it hands back.
struct LineEditorOpener {
    QString library{};            // "DENTALFORMS.BPL"
    QString cls{};                // "TfrmDentalFormsTrat"
    LineEditorSpec line{};
    bool passRow = true;          // false: the editor reads its line by key, the list is not passed

    // Creates the editor with the object line rowName (the list, unless passRow is off),
    // "Operacion=" and the further lines in order, shows it modally and, when it hands a row
    // back, applies it (apply below); `header` (may be null) takes the refreshed header.
    // `after` runs with the results once they are applied. `objects` go first, each as an
    // object line of its name (the opener's header row an editor copies: "Ingreso").
    // Returns the operation applied, rcNone when the editor was cancelled or handed back nothing.
    TRecOperation open(TfrmBase& opener, TClientDataSet& lines, TRecOperation operation,
                       const QStringList& extra = {}, TClientDataSet* header = nullptr,
                       const std::function<void(StringList& results)>& after = {},
                       const QList<QPair<QString, QObject*>>& objects = {}) const;

    // Applies a returned row by its returned "Operacion" to the line at `at` (the one current
    // when the editor opened): rcAdd appends it, rcMod and rcAnl copy it over that line, rcDel
    // deletes that line; the header's first row is copied over `header`. A line no longer in
    // the list is left alone (rcNone). Returns the operation applied.
    static TRecOperation apply(TClientDataSet& lines, const TBookmark& at, const StringList& results,
                               const LineEditorSpec& spec, TClientDataSet* header = nullptr);
};
