#pragma once
// The row of one nursing reading as its dialogs keep it (tbNovedad): a new reading, its
// time taken from the dialog's date and time boxes, and its sending whole.
//
//   ReadingRows::load(*dm, "getLecturaSignosVitales", FIngresoId, "LecturaId", FLecturaId);
//   ReadingRows::startNew(*dm->tbNovedad, FIngresoId, {{"FrecCard", ftFloat}, ...});
//   ReadingRows::showTaken(*dm->tbNovedad, "FechaToma", *dbFechaToma, *dbHoraToma);
//   ReadingRows::send(*dm, "ActualizarVentilacion", day, time, FOperation);   // the stored row in tbTrabajo
//   ReadingRows::accept(*this, *dm, "ActualizarLecturaSignos", *dbFechaToma, *dbHoraToma, FOperation);
#include "platform/data/ClientDataSet.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

class ClinicalDataModule;
class DateEdit;
class QVBoxLayout;
class QWidget;
class TabSheet;
class TfrmBase;
class TimeEdit;
class TTCPClient;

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

// The frame of a reading dialog: its class AClass (its object name without the "T"), its
// caption, and the page control "pcRegistro" filling it with its one page "tsRegistro"
// captioned APage (returned). ALayout gets the dialog's own layout, for its buttons below.
TabSheet* addRecordPage(TfrmBase& AForm, const QString& AClass, const QString& ACaption, const QString& APage,
                        QVBoxLayout*& ALayout);
// A dialog's date and time boxes (named ADayName and ATimeName) side by side in one box,
// a child of AParent, returned for the dialog to place; AStretch keeps them to the left.
QWidget* addTakenBoxes(QWidget* AParent, const QString& ADayName, const QString& ATimeName, DateEdit*& ADay,
                       TimeEdit*& ATime, bool AStretch = false);
// The reading of the admission read from AMethod of THospital ("IngresoId", and AKeyName
// with AKey) into the data module's tbNovedad; AMore reads the call's further results.
// The connection is closed however the call ends.
void load(ClinicalDataModule& ADm, const QString& AMethod, int AIngresoId, const QString& AKeyName, int AKey,
          const std::function<void(TTCPClient&)>& AMore = {});
// The date box shows the day of ARow's AField (at midnight), the time box its time, when
// the row has one; otherwise the boxes keep what they show.
void showTaken(TClientDataSet& ARow, const QString& AField, DateEdit& ADay, TimeEdit& ATime);
// The date box's day at the time box's minute (midnight while the time box is empty);
// invalid while the date box is empty.
QDateTime takenAt(const DateEdit& ADay, const TimeEdit& ATime);
// A reading is taken on a day: an empty date box stops the save with a message on it
// (a reading being deleted keeps the day it has).
void requireDay(DateEdit& ADay, int AOperation);
// The stored row handed back as "Lectura" with "Operacion", the dialog closed with OK
// (an opener's error in taking it is shown, the dialog still closes).
void handBack(TfrmBase& AForm, TClientDataSet* AStored, int AOperation);
// The dialog's reading, once it has its day (requireDay), sent (send) taken at the boxes'
// day and minute (takenAt), then handed back (handBack).
void accept(TfrmBase& AForm, ClinicalDataModule& ADm, const QString& AMethod, DateEdit& ADay, const TimeEdit& ATime,
            int AOperation);

} // namespace ReadingRows
