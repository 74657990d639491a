#pragma once
// What every test of the MedicalAgenda module starts from: the module fixture over
// "MEDICALAGENDA.BPL", the clock on 20 March 2024, a signed-in user (15, "ANA GOMEZ") at
// site 2, every right granted, the generic double for the forms of other modules, and
// the server's agenda replies written compactly: two sites, two services, March's
// agenda days of two specialties, and slots in every state.
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/FormDrivingFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QItemSelectionModel>
#include <QVariantMap>

// Failures show the texts themselves.
inline void PrintTo(const QString& AText, std::ostream* AOut) { *AOut << '"' << AText.toStdString() << '"'; }
inline void PrintTo(const QStringList& AList, std::ostream* AOut) { *AOut << AList.join(QStringLiteral(" | ")).toStdString(); }

namespace agenda {

namespace fd = formdriver;
using formdriver::Reply;
using formdriver::rowsJson;
using naive::dateTime;

inline constexpr const char* kLibrary = "MEDICALAGENDA.BPL";

inline std::string s(const QString& q) { return q.toStdString(); }

// A date-time as a request parameter carries it (Unix seconds of the wall value).
inline QString wire(const QDateTime& d) { return QString::number(naive::toUnixSeconds(d)); }

// The slot rows as getProgAgendaFecha sends them.
inline const QStringList kCitaCols = {
    "CitaId:I",      "PersonalId:I",  "FechaCta:D",    "FechaIni:D",     "Estado:S2",      "CausaEst:S3",
    "HistoriaId:I",  "NumeroNit:S20", "TipoDoc:S5",    "NombreBen:S120", "FechaNac:D",     "Telefono:S40",
    "Direccion:S80", "Modalidad:S1",  "ContratoNro:S20", "AutorizaNro:S30", "AutorizaPnd:S1", "BloqueoCta:S1",
    "AsignadoPor:I", "NombreUsr:S100", "NombreCon:S100", "Descripcion:S200", "IngresoId:I",  "AnexosId:I",
    "CodigoSede:S10", "NombreSede:S80", "CodigoProd:S20", "NombreProd:S120", "FechaFin:D",     "ProductoId:I",
    "NombreMed:S80",
};

// A slot of professional 17 on 20 March at 08:00 + n x 20 minutes, free unless changed.
inline QVariantMap cita(int citaId, const QVariantMap& more = {}, int n = 0)
{
    QVariantMap c{{"CitaId", citaId},
                  {"PersonalId", 17},
                  {"FechaCta", dateTime(2024, 3, 20)},
                  {"FechaIni", dateTime(2024, 3, 20, 8, 0).addSecs(n * 1200)},
                  {"Estado", "AC"},
                  {"CausaEst", "ACT"},
                  {"HistoriaId", 0},
                  {"AsignadoPor", 0},
                  {"IngresoId", 0},
                  {"AnexosId", 0},
                  {"ProductoId", 5},
                  {"Modalidad", "P"},
                  {"CodigoSede", "S02"},
                  {"NombreSede", "SEDE CENTRO"},
                  {"CodigoProd", "890201"},
                  {"NombreProd", "CONSULTA MEDICINA GENERAL"}};
    for (auto it = more.begin(); it != more.end(); ++it)
        c.insert(it.key(), it.value());
    return c;
}

// A booked slot of a patient.
inline QVariantMap reservada(int citaId, int asignadoPor, const QVariantMap& more = {})
{
    QVariantMap c = cita(citaId,
                         {{"Estado", "BN"}, {"CausaEst", "CON"}, {"HistoriaId", 12}, {"NumeroNit", "1098765"},
                          {"TipoDoc", "CC"}, {"NombreBen", "LUISA FERNANDA ROJAS"}, {"FechaNac", dateTime(2000, 3, 15)},
                          {"AsignadoPor", asignadoPor}, {"NombreUsr", "OTRO USUARIO"}});
    for (auto it = more.begin(); it != more.end(); ++it)
        c.insert(it.key(), it.value());
    return c;
}

inline QByteArray citas(const QList<QVariantMap>& rows)
{
    return Reply().member("result", rowsJson(kCitaCols, rows));
}

struct Profesional {
    int personalId;
    const char* nombre;
    int especialId;
    const char* especialidad;
};

// getProgAgendaGant: the month's agenda days (AgendaId, EspecialId, first and last day)
// and its professionals.
inline QByteArray mes(const QList<QVariantList>& dias, const QList<Profesional>& personal)
{
    QList<QVariantList> rows;
    for (const Profesional& p : personal)
        rows << QVariantList{p.personalId, p.nombre, p.especialId, p.especialidad};
    return Reply()
        .table("result", {"AgendaId:I", "EspecialId:I", "FechaIni:D", "FechaFin:D"}, dias)
        .table("Personal", {"PersonalId:I", "NombreUsr:S100", "EspecialId:I", "NombreEsp:S80"}, rows);
}

inline const QList<Profesional> kUnaEspecialidad = {{17, "CARLOS PEREZ", 3, "MEDICINA GENERAL"},
                                                    {23, "LAURA DIAZ", 3, "MEDICINA GENERAL"}};
inline const QList<Profesional> kDosEspecialidades = {{17, "CARLOS PEREZ", 3, "MEDICINA GENERAL"},
                                                      {23, "LAURA DIAZ", 3, "MEDICINA GENERAL"},
                                                      {31, "JORGE RUIZ", 5, "PEDIATRIA"}};
// March's agenda days: specialty 3 on the 4th-6th and the 20th, specialty 5 on the 11th.
inline const QList<QVariantList> kDiasMarzo = {{101, 3, dateTime(2024, 3, 4), dateTime(2024, 3, 6)},
                                               {102, 5, dateTime(2024, 3, 11), dateTime(2024, 3, 11)},
                                               {103, 3, dateTime(2024, 3, 20), dateTime(2024, 3, 20)}};

// The forms of other modules the agenda opens.
inline const QStringList kDobles{"TfrmBeneficiariesEdit",    "TfrmPatientAdmissionEdit", "TfrmPatientStatementCnta",
                                 "TfrmHealthInvoicesEdit",   "TfrmHealthInvoicesPago",   "TfrmHealthInvoicesIFac",
                                 "TfrmAuditLogQueryData",    "TfrmSupportRequestsArch"};

class AgendaFixture : public moduletest::FormDrivingFixture {
protected:
    AgendaFixture() : FormDrivingFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override
    {
        FormDrivingFixture::SetUp();
        picklists::install();
        for (const QString& cls : kDobles)
            if (!FormRegistry::isRegistered(cls))
                picklists::installDouble(cls);
        sessionUser(15);
        dm->svrParams().setValue(QStringLiteral("NombreUsr"), QStringLiteral("ANA GOMEZ"));
        TClientDataSet* prm = dm->tbSessionPrm;
        prm->Close();
        prm->FieldDefs().Clear();
        prm->FieldDefs().Add(QStringLiteral("SedeId"), ftInteger);
        prm->CreateDataSet();
        prm->AppendRecord({2});
        permisos(QStringLiteral("RUN=S,ASG=S,DEL=S,CRC=S,ADL=S,DSG=S,BLQ=S,BLC=S,ABR=S,MDC=S,MOD=S"));
        reply("THospital.getProcSedeAgenda",
              Reply()
                  .table("Sedes", {"SedeId:I", "NombreSede"}, {{1, "SEDE NORTE"}, {2, "SEDE CENTRO"}})
                  .table("result", {"ProductoId:I", "NombreProd"}, {{5, "CONSULTA MEDICINA GENERAL"}, {6, "ODONTOLOGIA"}}));
        reply("THospital.getProgAgendaGant", mes(kDiasMarzo, kUnaEspecialidad));
        reply("THospital.BloquearCitasAgenda", Reply().value("result", "OK"));
    }
    void TearDown() override
    {
        picklists::reset();
        FormDrivingFixture::TearDown();
    }

    // The board over these slots.
    TfrmBase* openBoard(const QList<QVariantMap>& rows)
    {
        reply("THospital.getProgAgendaFecha", citas(rows));
        return open(QStringLiteral("TfrmMedicalAgendaGant"));
    }
    static GridView* grid(TfrmBase* board) { return at<GridView>(board, "tvDatos"); }
    static TClientDataSet* filas(TfrmBase* board) { return dataset(board, "tbCita"); }
    // Selects the slots with these ids one after the other, the last one focused.
    static void select(TfrmBase* board, const QList<int>& citaIds)
    {
        GridView* g = grid(board);
        TClientDataSet* ds = filas(board);
        g->selectionModel()->clearSelection();
        for (int id : citaIds) {
            ASSERT_TRUE(ds->Locate("CitaId", id)) << id;
            const QModelIndex at = g->indexOf(ds->RecNo() - 1, g->columnByName("tvDatosNombreBen"));
            ASSERT_TRUE(at.isValid()) << id;
            g->selectionModel()->setCurrentIndex(at, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        board->findChild<ActionList*>("acManager")->updateNow();
    }
    // The field of the slot with that id.
    static QString slot(TfrmBase* board, int citaId, const char* field)
    {
        TClientDataSet* ds = filas(board);
        const int keep = ds->RecNo();
        QString out = ds->Locate("CitaId", citaId) ? ds->FieldByName(QLatin1String(field))->AsString() : QStringLiteral("?");
        ds->SetRecNo(keep);
        return out;
    }

    ManualClock clock{dateTime(2024, 3, 20, 9, 0)};
    ScopedClock scopedClock{clock};
};

} // namespace agenda
