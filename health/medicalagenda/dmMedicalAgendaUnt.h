#pragma once
// The agenda's data module: every form of the module creates its own, owned by the
// form, and works on its datasets and on the session's two connections it keeps
// ("client" for every call, "Find" for the type-ahead lookups). It holds the fixed
// table of appointment states, the one-row parameter record, the client-side fields
// added to appointment rows, attachments and the one record a dialog edits, and the
// rules that compute them whenever such a row is posted (time of day, attachment mark,
// ages, sex, disability and differential-approach texts).
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QDate>
#include <QDateTime>
#include <QString>

class DateNavigator;
class StringList;
class TClientDataSet;

// The library the module's forms are opened under; also its permission program below
// server "4.0".
inline const QString kMedicalAgendaLibrary = QStringLiteral("MEDICALAGENDA.BPL");
// A calendar day as the agenda calls send it (midnight); invalid for no day.
QDateTime agendaDay(const QDate& ADay);

// The server class every agenda call goes to.
inline const QString kAgendaServer = QStringLiteral("THospital");

class TdmMedicalAgenda : public ModuleData {
    Q_OBJECT
public:
    explicit TdmMedicalAgenda(QObject* AOwner = nullptr);

    // The age between the birth date and the reference date as "%d Años %d Meses %d Dias"
    // (calendar years, months and days); empty when the birth date is after the reference.
    static QString getNombreEdad(const QDateTime& AFechaNac, const QDateTime& AFechaRef);
    // Completed years and the completed months after them, "%dA %dM"; empty as above.
    static QString getNombreEdadMin(const QDateTime& AFechaNac, const QDateTime& AFechaRef);

    // The lists' first filter: THospital.getDatosEmpresa, then tbParams holds one row
    // with FechaIni = the server's date (FechaSys) and SedeId = the session's site.
    void filtroInicial(int ASedeId);

    // A whole-number opening line of a dialog ("CitaId=10"); a missing line or one that is
    // not a number fails the opening with the conversion's message.
    static int paramInt(const StringList& AParams, const QString& AName);

    // Marks on the calendar the days the month's agenda rows (tbAgenda) cover, each row
    // from its FechaIni to half a day after its FechaFin; only the rows of one specialty
    // when AEspecialId is given. The calendar's earlier marks go.
    static void marcarDiasAgenda(DateNavigator& ACalendar, TClientDataSet& AAgenda, const QString& AEspecialId = QString());

    // Display formats of the slots: FechaCta "dd/mm/yyyy", FechaIni and FechaIniCalc "hh:nn".
    static void tbCitaAfterOpen(TClientDataSet& DataSet);
    // A slot row: FechaIniCalc (the time of day of FechaIni), IndAnexo, and the ages at
    // FechaCta when the row has Edad and a birth date. Fields the row lacks are left alone.
    static void tbCitaBeforePost(TClientDataSet& DataSet);
    // The record of a dialog: the ages at FechaCta (with a birth date) and SexoCalc when
    // it has Edad; DiscapacidadCalc from the four disability flags; EnfoqueDif from Cid9,
    // else VictimaConf (kept otherwise).
    static void tbRegistroBeforePost(TClientDataSet& DataSet);

    TClientDataSet* tbAgenda;       // agenda days of the board's month
    TClientDataSet* tbTrabajo;      // scratch result of any call
    TClientDataSet* tbParams;       // one-row parameter record (fixed fields, empty)
    TClientDataSet* tbCita;         // the board's slots
    TClientDataSet* tbRegistro;     // the one record a dialog edits
    TClientDataSet* tbPersonal;     // professionals of the month's agendas
    TClientDataSet* tbInforme;      // print data of one appointment
    TClientDataSet* tbEmpresa;      // company header of the reports
    TClientDataSet* tbCitaFld;      // FechaIniCalc, IndAnexo, Edad, EdadAA, EdadMin
    TClientDataSet* tbContrato;     // the patient's contracts
    TClientDataSet* tbPyp;          // programme activities still due
    TClientDataSet* tbSede;         // sites
    TClientDataSet* tbEstadoCita;   // the twelve appointment states (CausaEst, Nombre)
    TClientDataSet* tbArchivo;      // attachments of an appointment
    TClientDataSet* tbArchivoFld;   // Extension, NombreFinal
    TClientDataSet* tbRegistroFld;  // Edad, EdadAA, EdadMin, SexoCalc, DiscapacidadCalc, EnfoqueDif
    TClientDataSet* tbCitaProc;     // procedures of an appointment
    TClientDataSet* tbProducto;     // products
    TClientDataSet* tbDetalle;      // detail rows (further procedures, the print's "Detalle")
    TClientDataSet* tbServicio;     // services of a waiting-list entry or of an agenda definition
};
