#pragma once
// The row of one nursing reading as its dialogs keep it (tbNovedad): a new reading, its
// time taken from the dialog's date and time boxes, and its sending whole.
//
//   ReadingRows::startNew(*dm->tbNovedad, FIngresoId, {{"FrecCard", ftFloat}, ...});
//   ReadingRows::send(*dm, "ActualizarVentilacion", day, time, FOperation);   // the stored row in tbTrabajo
#include "platform/data/ClientDataSet.h"

#include <QDateTime>
#include <QList>
#include <QString>

class ClinicalDataModule;

namespace ReadingRows {

// Empties the row's table and appends one reading of the admission taken at the
// workstation's time. A reply without the reading's layout (no FechaToma) gets one of
// LecturaId, IngresoId, FechaToma and the dialog's fields.
void startNew(TClientDataSet& ARow, int AIngresoId, const QList<TFieldDef>& AFields);
// FechaToma = ADay's date at ATime (midnight when the time box is empty), the row
// posted; then the row sent as "Registro" with "Operacion" to AMethod of THospital, the
// stored row read into the data module's tbTrabajo (returned). The connection is closed.
TClientDataSet* send(ClinicalDataModule& ADm, const QString& AMethod, const QDateTime& ADay, const QTime& ATime, int AOperation);
// The row (posted by the caller) sent as "Registro" with "Operacion" to AMethod of
// THospital, the stored row read into the data module's tbTrabajo (returned). The
// connection is closed.
TClientDataSet* sendRow(ClinicalDataModule& ADm, const QString& AMethod, TClientDataSet& ARow, int AOperation);

} // namespace ReadingRows
