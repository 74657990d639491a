#pragma once
// The four tax lists of a document line's editor (VAT, consumption tax, the "I.B.U.A."
// and the "I.C.U.I." taxes): each filled from its rates' dataset, and the rate chosen in
// one copied into the line's rate, code and id fields.
//
//   const LineTaxList lists[] = {{cbtipoivaId, dm->tbTarifas, "TarifaIvaId", "TarifaIVA", "CodigoTar", "TarifaIvaId", "0.00 %"}, ...};
//   fillLineTaxLists(lists);
//   combo->OnChange = [..] { applyLineTaxChoice(lists, combo, [..](field, value) { setLine(field, value); }); };
#include <QString>
#include <QVariant>

#include <functional>
#include <span>

class ImageComboBox;
class TClientDataSet;

struct LineTaxList {
    ImageComboBox* combo = nullptr;
    TClientDataSet* rates = nullptr;   // rows with "TasaImpto", "CodigoTar" and the key field
    const char* key = "";              // the rates' id ("TarifaIvaId", "TarifaId"), the item's value
    const char* rate = "";             // the line's fields the choice is copied into
    const char* code = "";
    const char* id = "";
    const char* format = "0.00 %";     // how an item shows its rate
};

// Each list holds one item per rate row (its rate in the list's format); a list whose
// rates are closed or lack the key stays empty.
void fillLineTaxLists(std::span<const LineTaxList> ALists);
// The rate chosen in ACombo (one of the lists) written to the line by ASet: rate, code
// and id. Nothing is written when no item is chosen or the rate is not found.
void applyLineTaxChoice(std::span<const LineTaxList> ALists, const ImageComboBox* ACombo,
                        const std::function<void(const QString& field, const QVariant& value)>& ASet);
