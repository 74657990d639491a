#pragma once
// What the account statement's forms share about account rows: the split of an item's
// charge between the patient and the insurer, the service type a new item takes from
// its admission, and changed rows taken back onto the statement's rows.
#include "health/common/ChargeSplit.h"

#include <QString>

class TClientDataSet;

namespace patientstatement {

using ItemSplit = healthcharges::Split;

// The item editor's split: the total in whole units, the percentage 100 for a private
// patient ("P"), then the shares by the kind of attention (healthcharges::splitCharge).
// The item keeps its own percentage: PorcenCGO is not written back.
ItemSplit splitItem(const QString& ATipoAtenId, Currency AQuantity, Currency AUnitValue, Currency APorcenCGO,
                    const ItemSplit& APrevious);

// The service type of a new item from its admission's: "A" and "T" consultation ("E"),
// "O" emergency ("U"), "I" hospital stay ("H"); any other value as it is.
QString serviceTypeOfAdmission(const QString& ATipoSerOt);

// Copies each reply row over the row with its RegistroId: rows with a PadreId above 0
// onto the procedures of the surgical acts, the others onto the top-level rows. Rows
// whose RegistroId is not there are skipped. The procedures are taken whole (the act
// shown restricts them): the caller shows its act again afterwards. Returns how many
// rows were applied.
int applyChangedRows(TClientDataSet* AReply, TClientDataSet* ARows, TClientDataSet* AProcedures);

} // namespace patientstatement

class ImageComboBox;

namespace patientstatement {

// The warehouses a pharmacy movement or request may use, offered as
// "<CodigoBod> - <NombreBod>" by BodegaId; the admission's own pharmacy (FarmaciaId of
// AIngreso, when above 0) is added at the end when the server did not list it. The
// first item is chosen.
void loadWarehouses(ImageComboBox& ACombo, TClientDataSet* ABodegas, TClientDataSet* AIngreso);

} // namespace patientstatement
