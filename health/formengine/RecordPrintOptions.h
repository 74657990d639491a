#pragma once
// What the prints of a patient's clinical record ask the user, shared by the print of one
// admission's record and the clinical-history export: the period ("Fecha Inicial",
// "Fecha Final"), the five kinds of record (consultations, evolutions, management plans,
// nursing notes, clinical-history notes; each a check box kept per user as "S" or "N")
// and the choice of forms ("Todos las Consultas" when none is chosen), and the options
// row ("tbParamsInf") they fill, which the server receives whole.
#include "health/formengine/PrintBuilders.h"
#include "platform/data/ClientDataSet.h"

#include <QDateTime>

class CheckComboBox;
class DateEdit;
class QCheckBox;
class QGridLayout;
class QWidget;

namespace RecordPrintOptions {

struct Controls {
    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    QCheckBox* cbConsulta = nullptr;
    QCheckBox* cbEvolucion = nullptr;
    QCheckBox* cbPlanManejo = nullptr;
    QCheckBox* cbNotasEnf = nullptr;
    QCheckBox* cbNotasHisCli = nullptr;
    CheckComboBox* cbFormulario = nullptr;
};

// The two date editors in row ARow of AGrid (labels in columns 0 and 2).
void addPeriod(QWidget* AParent, QGridLayout& AGrid, int ARow, Controls& AControls);
// The five check boxes and, below them, the choice of forms, from row ARow of AGrid over
// four columns; returns the next free row.
int addKinds(QWidget* AParent, QGridLayout& AGrid, int ARow, Controls& AControls);

// The options row's fields of the period and the kinds: FechaIni, FechaFin (date-time),
// Consulta, NotasEnf, PlanManejo, Evolucion, NotasHisCli (text(1)).
QList<TFieldDef> periodAndKindFields();

// Into the options row being edited: the kinds kept for the user ("N" when none is) and
// the dates kept (today when none is or it cannot be read).
void readStored(TClientDataSet& AParams);
// The row's dates and kinds shown (an empty date leaves its editor empty).
void showInControls(TClientDataSet& AParams, const Controls& AControls);
// The editors' dates and the check boxes' kinds into the row (left being edited).
void controlsToParams(const Controls& AControls, TClientDataSet& AParams);
// The kinds, and the dates as short date texts, kept for the user.
void saveKinds(TClientDataSet& AParams);
void saveDates(TClientDataSet& AParams);

// The printer's context of one admission: the datasets of the data module, then those of
// the work module; the period from the options row.
PrintBuilders::Context context(TTCPClient* AConn, ModuleData& AData, ModuleData& AWork, TdmPrint* APrint,
                               const QList<report::ReportDataSlot*>& ASlots, int AIngresoId, TClientDataSet& AParams);

} // namespace RecordPrintOptions
