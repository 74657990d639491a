#pragma once
// What the tests of the TransfusionForms forms start from: the module fixture over
// "TRANSFUSIONFORMS.BPL", the user 15 signed in with every right, the clock at 5 March
// 2024 10:30, the admission 1520 (history 12, site 4) of a woman born on 1 March 1964,
// and the server's rows of its transfusion lines written compactly.
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/formengine/FormControls.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DataEditor.h"
#include "testing/moduletest/FormDrivingFixture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVariantMap>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace trf {

namespace fd = formdriver;
using formdriver::Reply;
using formdriver::rowsJson;
using naive::dateTime;

inline constexpr const char* kLibrary = "TRANSFUSIONFORMS.BPL";

// The caption a date and its time stand under, on one row: the date's label, when the time
// editor has none of its own and stands in the same row beside the date; empty otherwise.
inline QString dateTimeRowCaption(QWidget* AForm, const char* ADate, const char* ATime)
{
    auto* fecha = AForm->findChild<QWidget*>(QLatin1String(ADate));
    auto* hora = AForm->findChild<QWidget*>(QLatin1String(ATime));
    if (!fecha || !hora || FormControls::labelOf(hora))
        return {};
    for (QHBoxLayout* fila : fecha->parentWidget()->findChildren<QHBoxLayout*>())
        if (fila->indexOf(fecha) >= 0 && fila->indexOf(hora) > fila->indexOf(fecha))
            return FormControls::labelOf(fecha) ? FormControls::labelOf(fecha)->text() : QString();
    return {};
}
inline const QString kTranView = QStringLiteral("TfrmTransfusionFormsTranView");
inline const QString kTranInic = QStringLiteral("TfrmTransfusionFormsTranInic");
inline const QString kTranMont = QStringLiteral("TfrmTransfusionFormsTranMont");
inline const QString kAdicUnd = QStringLiteral("TfrmTransfusionFormsAdicUnd");
inline const QString kReac = QStringLiteral("TfrmTransfusionFormsReac");
inline const QString kCheckEnf = QStringLiteral("TfrmTransfusionFormsCheckEnf");
inline const QString kAudt = QStringLiteral("TfrmTransfusionFormsAudt");

inline const QStringList kIngresoColumns = {"IngresoId:I", "HistoriaId:I", "SedeId:I",    "TipoDoc:S5",
                                            "NumeroNit:S20", "NombreBen:S120", "SexoMF:S1", "FechaNac:D",
                                            "FechaEnt:D",  "Estado:S2"};

inline QVariantMap ingreso(const QVariantMap& more = {})
{
    return fd::withValues({{"IngresoId", 1520},
                 {"HistoriaId", 12},
                 {"SedeId", 4},
                 {"TipoDoc", "CC"},
                 {"NumeroNit", "41234567"},
                 {"NombreBen", "MARIA LOPEZ DIAZ"},
                 {"SexoMF", "F"},
                 {"FechaNac", dateTime(1964, 3, 1)},
                 {"FechaEnt", dateTime(2024, 3, 5, 8, 0)},
                 {"Estado", "AC"}},
                more);
}

inline const QStringList kLineColumns = {
    "SolicitaId:I", "ComponentId:I", "ItemId:I",     "NovedadId:I",    "EstadoCmp:S2",   "CausaEstCmp:S2",
    "FechaIni:D",   "FechaFin:D",    "TiempoTrfs:F", "VolumenTrfs:F",  "FrmReacNovId:I", "FrmCtrlNovId:I",
    "FrmAudtNovId:I", "NombreParm:S60", "HoraSolicita:D", "NombreUsr:S80", "Cantidad:I",   "Codigo:S20",
    "Sello:S20",    "GrupoABO:S10",  "FechaExpira:D", "Aspecto:S2",     "PruebaCruz:S2",  "Rastreo:S2",
    "VarianteRH:S2"};

// One transfusion line: request, component and item, its state pair and the rest.
inline QVariantMap linea(int solicita, int componente, int item, const char* estado, const char* causa,
                         const QVariantMap& more = {})
{
    return fd::withValues({{"SolicitaId", solicita},
                 {"ComponentId", componente},
                 {"ItemId", item},
                 {"NovedadId", 88},
                 {"EstadoCmp", estado},
                 {"CausaEstCmp", causa},
                 {"TiempoTrfs", 0.0},
                 {"VolumenTrfs", 0.0},
                 {"FrmReacNovId", 0},
                 {"FrmCtrlNovId", 0},
                 {"FrmAudtNovId", 0},
                 {"NombreParm", "Plaquetas"},
                 {"HoraSolicita", dateTime(2024, 3, 5, 10, 30)},
                 {"NombreUsr", "DR X"},
                 {"Cantidad", 2},
                 {"Codigo", QStringLiteral("U-%1%2").arg(solicita).arg(item)},
                 {"Sello", "S-1"},
                 {"GrupoABO", "O+"},
                 {"FechaExpira", dateTime(2024, 4, 1)},
                 {"Aspecto", "SC"},
                 {"PruebaCruz", "PC"},
                 {"Rastreo", "N"},
                 {"VarianteRH", "NA"}},
                more);
}

inline const QStringList kSignoColumns = {"SolicitaId:I", "ComponentId:I", "ItemId:I",   "RegistroId:I",
                                          "FechaToma:D",  "TensionArtS:F", "TensionArtD:F", "FrecCard:F",
                                          "Temperatura:F", "TomaEvento:S3", "Observacion:M", "NombreUsr:S80",
                                          "ModificaId:I", "VelocInfusion:M"};

inline QVariantMap signo(int solicita, int componente, int item, int registro, const QVariantMap& more = {})
{
    return fd::withValues({{"SolicitaId", solicita},
                 {"ComponentId", componente},
                 {"ItemId", item},
                 {"RegistroId", registro},
                 {"FechaToma", dateTime(2024, 3, 5, 9, 0)},
                 {"TensionArtS", 120.0},
                 {"TensionArtD", 80.0},
                 {"FrecCard", 72.0},
                 {"Temperatura", 36.5},
                 {"TomaEvento", "PRE"},
                 {"Observacion", ""},
                 {"NombreUsr", "ENF ANA"},
                 {"ModificaId", 0},
                 {"VelocInfusion", "60 ml/h"}},
                more);
}

inline const QStringList kReservaColumns = {"SolicitaId:I", "ItemId:I",     "ComponentId:I", "UnidadId:I",
                                            "MuestraNro:S20", "FechaVigen:D", "FechaResult:D", "Codigo:S20",
                                            "Sello:S20",    "GrupoABO:S10", "FechaExpira:D", "PruebaCruz:S2",
                                            "Habilita:S1",  "NombreParm:S60"};

inline QVariantMap reserva(int unidad, const char* codigo, const char* habilita)
{
    return {{"SolicitaId", 12},         {"ItemId", 2},         {"ComponentId", 3},
            {"UnidadId", unidad},       {"MuestraNro", "M-7"}, {"FechaVigen", dateTime(2024, 3, 8)},
            {"FechaResult", dateTime(2024, 3, 5)}, {"Codigo", codigo}, {"Sello", "S-9"},
            {"GrupoABO", "O+"},         {"FechaExpira", dateTime(2024, 4, 1)}, {"PruebaCruz", "PC"},
            {"Habilita", habilita},     {"NombreParm", "PLAQUETAS"}};
}

// getAdmonPlanTransfDet's results.
inline QByteArray planTransfusion(const QList<QVariantMap>& lineas, const QList<QVariantMap>& signos = {},
                                  const QVariantMap& ing = ingreso(), const QList<QVariantMap>& reservas = {})
{
    Reply r;
    r.member("result", rowsJson(kLineColumns, lineas));
    r.member("Detalle", rowsJson(kSignoColumns, signos));
    r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
    return r.member("Reservas", rowsJson(kReservaColumns, reservas));
}

// A single line as a dialog's save hands it back.
inline QByteArray lineaGuardada(const QVariantMap& row)
{
    return Reply().member("result", rowsJson(kLineColumns, {row}));
}

class TransfusionFormsFixture : public moduletest::FormDrivingFixture {
protected:
    TransfusionFormsFixture() : FormDrivingFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(15);
        permisos(QStringLiteral("RUN=S,MED=S,ENF=S,ADS=S,DSG=S"));
    }

    // An editor's value as text (a number's shortest form).
    static QString value(QObject* f, const char* name)
    {
        DataEditor* e = DataEditor::of(at<QWidget>(f, QString::fromLatin1(name)));
        const QVariant v = e->editValue();
        return v.typeId() == QMetaType::Double ? QString::number(v.toDouble()) : v.toString();
    }

    ManualClock clock{dateTime(2024, 3, 5, 10, 30)};
    ScopedClock scopedClock{clock};
};

} // namespace trf
