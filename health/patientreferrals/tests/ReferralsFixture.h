#pragma once
// What the tests of the PatientReferrals module start from: the module fixture over
// "PATIENTREFERRALS.BPL" on 31 March 2024, every right granted, prints recorded, and
// the replies of a list of referrals and of one referral's record.
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"

#include <ostream>

// Texts read as texts in the failure messages.
inline void PrintTo(const QString& AText, std::ostream* AOut) { *AOut << '"' << AText.toStdString() << '"'; }

namespace referrals {

namespace fd = formdriver;
using formdriver::Reply;

inline constexpr const char* kLibrary = "PATIENTREFERRALS.BPL";

inline const QStringList kListaCols{"RemisionId:I", "HoraRem:D",     "IngresoId:I", "NumeroNit:S20",
                                    "NombreBen",    "NombreFdo",     "Profesional", "CodigoIps:S10",
                                    "NombreIps",    "Estado:S2",     "IndRemite:S1"};

inline QVariantList fila(int id, const char* estado = "AC", const char* remite = "")
{
    return {id,          naive::dateTime(2024, 3, 30, 10, 15), 500 + id,       "123", "ANA ROJAS", "SALUD TOTAL",
            "JUAN PEREZ", "IPS01",                              "HOSPITAL SUR", estado, remite};
}

inline QByteArray lista(const QList<QVariantList>& filas) { return Reply().table("result", kListaCols, filas).json(); }

// The referral record as the server keeps it.
inline const QStringList kRemisionCols{
    "RemisionId:I",     "Estado:S2",       "IngresoId:I",      "NumeroNit:S20",    "NombreBen",        "SexoMF:S1",
    "FechaNac:D",       "NombreFdo",       "SedeId:I",         "CodigoSede:S10",   "NombreSede",       "FechaRem:D",
    "HoraRem:D",        "CodigoUsr:S20",   "MedicoId:I",       "NombreUsr",        "TarjetaNro:S20",   "NombreEsp",
    "EspecialOt:I",     "TipoTraslado:S1", "FechaReporte:D",   "CodigoIps:S10",    "IpsRemision:I",    "NombreIps",
    "CodigoAcepta:S20", "PersonaAcepta",   "FechaAcepta:D",    "FechaSalRem:D",    "HoraSalRem:D",     "CodigoCnd:S20",
    "Conductor:I",      "NombreCnd",       "CodigoAux:S20",    "Auxiliar:I",       "NombreAux",        "CodigoVja:S20",
    "MedicoViaja:I",    "NombreVja",       "TarjetaVja:S20",   "PlacaVehiculo:S10", "FechaLlegada:D",  "FechaRecepcion:D",
    "FechaRetorno:D",   "NombreProfRecibe", "EspecialRecibe",  "RegMedicoRecibe:S20", "Resultado:S1",  "Aceptacion:M",
    "FechaContra:D",    "ProfContraRef",   "EspContraRef",     "RegMedContraRef:S20", "IndRemite:S1"};

// A referral of patient ANA ROJAS (born 31/01/2000) referred on 30/03/2024 at 10:15 from
// site S01 by JPEREZ; `with` replaces or adds fields ("FechaReporte", ...).
inline QVariantList remision(const QVariantMap& with = {})
{
    QVariantMap v{{"RemisionId", 9},
                  {"Estado", "AC"},
                  {"IngresoId", 509},
                  {"NumeroNit", "123"},
                  {"NombreBen", "ANA ROJAS"},
                  {"SexoMF", "F"},
                  {"FechaNac", naive::dateTime(2000, 1, 31)},
                  {"NombreFdo", "SALUD TOTAL"},
                  {"SedeId", 3},
                  {"CodigoSede", "S01"},
                  {"NombreSede", "SEDE NORTE"},
                  {"FechaRem", naive::dateTime(2024, 3, 30)},
                  {"HoraRem", naive::dateTime(2024, 3, 30, 10, 15)},
                  {"CodigoUsr", "JPEREZ"},
                  {"MedicoId", 21},
                  {"NombreUsr", "JUAN PEREZ"},
                  {"EspecialOt", 2},
                  {"TipoTraslado", "B"},
                  {"Resultado", "R"}};
    for (auto it = with.cbegin(); it != with.cend(); ++it)
        v.insert(it.key(), it.value());
    QVariantList row;
    for (const QString& c : kRemisionCols)
        row << v.value(c.section(QLatin1Char(':'), 0, 0));
    return row;
}

// The reply opening the editor, and the specialties.
inline QByteArray remisionReply(const QVariantMap& with = {})
{
    return Reply().table("result", kRemisionCols, {remision(with)}).json();
}
inline QByteArray especialidades()
{
    return Reply().table("result", {"EspecialId:I", "NombreEsp"}, {{1, "MEDICINA GENERAL"}, {2, "PEDIATRIA"}}).json();
}

class ReferralsFixture : public moduletest::ModuleFixture {
protected:
    ReferralsFixture() : ModuleFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        report::ReportUi::setInstance(&printed);
        permisos(QStringLiteral("RUN=S,MOD=S,DSG=S"));
        reply("THospital.getEspecilidadesMed", especialidades());
    }
    void TearDown() override
    {
        ModuleFixture::TearDown();
        report::ReportUi::setInstance(nullptr);
    }

    TfrmBase* openList(const QList<QVariantList>& filas = {fila(9)})
    {
        reply("THospital.getRemisionesSal", lista(filas));
        return open(QStringLiteral("TfrmPatientReferralsView"));
    }
    static GridView* grid(TfrmBase* f, const char* name = "tvDatos") { return fd::find<GridView>(f, QLatin1String(name)); }
    static TClientDataSet* datos(TfrmBase* f, const char* name = "tvDatos") { return grid(f, name)->DataSet(); }
    static bool enabled(TfrmBase* f, const char* name) { return action(f, QLatin1String(name))->isEnabled(); }
    // Types a code into a box and leaves it, as typeAndLeave; an accepted one is posted as
    // leaving the box does, so moving on to another box does not check it again.
    static QString enter(QObject* f, const QString& box, const QString& text)
    {
        const QString refused = typeAndLeave(f, box, text);
        if (refused.isEmpty())
            DataEditor::of(fd::find<QWidget>(f, box))->postEditValue();
        return refused;
    }
    // Unix seconds of a wall-clock moment, as dates travel.
    static qint64 secs(const QDateTime& d) { return QDateTime(d.date(), d.time(), Qt::UTC).toSecsSinceEpoch(); }

    ManualClock clock{naive::dateTime(2024, 3, 31, 9, 40)};
    ScopedClock scopedClock{clock};
    report::RecordingReportUi printed;
};

} // namespace referrals
