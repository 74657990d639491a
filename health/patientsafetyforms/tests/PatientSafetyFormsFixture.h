#pragma once
// What every record test of the PatientSafetyForms module starts from: the module fixture
// over "PATIENTSAFETYFORMS.BPL", the user 15 signed in with every right, the clock at
// 1 March 2024 09:00, the admission 1520 of a woman of 73 at entry, and the server's
// replies of the scale records written compactly.
//
//   reply("THospital.getParamsFormSalida", formSalida(ingreso(), {registro(501, dateTime(2024, 3, 1, 8, 45))}));
//   TfrmBase* brad = open(kBrad, {"IngresoId=1520", "NovedadId=501", "Operacion=1"});
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/formengine/FormControls.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/report/Report.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "testing/formdriver/ReplyTables.h"
#include "testing/moduletest/FormDrivingFixture.h"

#include <QMap>
#include <QRadioButton>
#include <QVariantMap>

#include <ostream>
#include <string>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace psf {

namespace fd = formdriver;
using formdriver::Reply;
using formdriver::rowsJson;
using formdriver::withValues;
using naive::dateTime;

inline constexpr const char* kLibrary = "PATIENTSAFETYFORMS.BPL";
inline const QString kBrad = QStringLiteral("TfrmPatientSafetyFormsBrad");
inline const QString kAldr = QStringLiteral("TfrmPatientSafetyFormsAldr");
inline const QString kEkar = QStringLiteral("TfrmPatientSafetyFormsEkar");
inline const QString kRies = QStringLiteral("TfrmPatientSafetyFormsRies");

inline std::string s(const QString& q) { return q.toStdString(); }

inline const QStringList kIngresoColumns = {"IngresoId:I", "HistoriaId:I", "TipoDoc:S5", "NumeroNit:S20", "NombreBen:S120",
                                            "SexoMF:S1",   "FechaNac:D",   "FechaEnt:D", "Estado:S2",     "EnfoqueDif:S5"};

inline QVariantMap ingreso(const QVariantMap& more = {})
{
    return withValues({{"IngresoId", 1520},
                 {"HistoriaId", 12},
                 {"TipoDoc", "CC"},
                 {"NumeroNit", "41234567"},
                 {"NombreBen", "MARIA LOPEZ RUIZ"},
                 {"SexoMF", "F"},
                 {"FechaNac", dateTime(1950, 4, 2)},
                 {"FechaEnt", dateTime(2024, 3, 1)},
                 {"Estado", "AC"},
                 {"EnfoqueDif", "VCA"}},
                more);
}

inline const QStringList kNovedadColumns = {"NovedadId:I", "IngresoId:I", "Estado:S2", "ResponsId:I", "FechaAtn:D", "FechaMod:D"};

// A saved record of another professional (the scales make no owner check).
inline QVariantMap registro(int novedadId, const QDateTime& fechaAtn, const QVariantMap& more = {})
{
    return withValues({{"NovedadId", novedadId},
                 {"IngresoId", 1520},
                 {"Estado", "AC"},
                 {"ResponsId", 40},
                 {"FechaAtn", fechaAtn},
                 {"FechaMod", QVariant()}},
                more);
}

// getParamsFormSalida: the admission, the record (none for a new one), the company with
// its edit time in minutes, and the server's time.
inline QByteArray formSalida(const QVariantMap& ing, const QList<QVariantMap>& novedad, int tiempoEvl = 30,
                             const QDateTime& fechaSys = dateTime(2024, 3, 1, 9, 0))
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:I"}, {{1, "CLINICA SAN RAFAEL", tiempoEvl}});
    return r.table("FechaSys", {"FechaSys:D"}, {{fechaSys}});
}

// Name/value rows as the server sends "DatosForm" (its first result).
inline QByteArray datosForm(const QList<std::pair<QString, QString>>& rows)
{
    return formdriver::nameValueRows(rows);
}

inline QByteArray novedadGuardada(int id)
{
    return Reply().table("result", {"NovedadId:I", "IngresoId:I", "Estado:S2"}, {{id, 1520, "AC"}});
}

class PatientSafetyFormsFixture : public moduletest::FormDrivingFixture {
protected:
    PatientSafetyFormsFixture() : FormDrivingFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(15);
        permisos(QStringLiteral("RUN=S,MED=S,DSG=S"));
        reply("THospital.getParamsFormSalida", formSalida(ingreso(), {}));
        reply("THospital.getIngresoData", datosForm({}));
        reply("THospital.getNovedadDataForm", datosForm({}));
        reply("THospital.guardarNovedadSeguridad", novedadGuardada(501));
        reply("THospital.getNovedadConsultaImpr",
              Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    }

    // Chooses the option at that position of an answer group, as a click does.
    static void pick(TfrmBase* f, const char* group, int index)
    {
        QRadioButton* b = at<RadioGroup>(f, QString::fromLatin1(group))->button(index);
        ASSERT_NE(b, nullptr) << group << " " << index;
        b->click();
    }
    // The focus stands on the named control (or inside it).
    static bool focusedOn(TfrmBase* f, const char* name)
    {
        QWidget* w = at<QWidget>(f, QString::fromLatin1(name));
        QWidget* focus = f->focusWidget();
        return focus && (focus == w || w->isAncestorOf(focus));
    }
    // The rows of a catalogue grid's dataset as "Codigo=Indicador", in table order.
    static QStringList catalogAnswers(TfrmBase* f, const char* table)
    {
        QStringList out;
        TClientDataSet* rows = dataset(f, QString::fromLatin1(table));
        for (rows->First(); !rows->Eof(); rows->Next())
            out << rows->FieldByName(QStringLiteral("Codigo"))->AsString() + QLatin1Char('=')
                       + rows->FieldByName(QStringLiteral("Indicador"))->AsString();
        return out;
    }
    // An answer's value as the record saves it.
    static QString shown(TfrmBase* f, const char* name)
    {
        return FormControls::valueText(at<QWidget>(f, QString::fromLatin1(name)));
    }
    // The THospital methods called, in order.
    QStringList hospitalCalls() const
    {
        QStringList out;
        for (const StandInRequest& r : server.requests())
            if (r.classMethod().startsWith(QLatin1String("THospital.")))
                out << r.classMethod().mid(10);
        return out;
    }
    // The name/value rows of the latest save, by name.
    QMap<QString, QString> savedDatos() const
    {
        QMap<QString, QString> out;
        const QList<StandInRequest> saves = calls(QStringLiteral("THospital.guardarNovedadSeguridad"));
        if (saves.isEmpty())
            return out;
        for (const QVariantMap& row : formdriver::tableRows(saves.last().param(QStringLiteral("DatosForm"))))
            out.insert(row.value(QStringLiteral("NombreVar")).toString(), row.value(QStringLiteral("ValorStr")).toString());
        return out;
    }

    // Previews the form's print: the design, then the datasets bound ("" when nothing printed).
    static QStringList previewed(TfrmBase* f, const char* action = "acPreliminar")
    {
        report::RecordingReportUi ui;
        report::ReportUi::setInstance(&ui);
        const bool printed = fd::trigger(f, QString::fromLatin1(action));
        report::ReportUi::setInstance(nullptr);
        if (!printed || ui.entries.empty())
            return {};
        return QStringList{ui.entries.back().design} + ui.entries.back().dataSets;
    }

    ManualClock clock{dateTime(2024, 3, 1, 9, 0)};
    ScopedClock scopedClock{clock};
};

} // namespace psf
