#pragma once
// What every test of the PreventionForms module starts from: the module fixture over
// "PREVENTIONFORMS.BPL", the user 15 signed in as ANA PEREZ, the clock at 1 March 2024,
// the admission 1520 of a boy born on 20 May 2020, and the server's replies of the
// module's records written compactly.
//
//   reply("THospital.getParamsFormVacuna", vacunaParams(ingreso(), {}, plan()));
//   TfrmBase* vacn = open(kVacn, {"IngresoId=1520", "Operacion=0"});
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DataEditor.h"
#include "testing/moduletest/FormDrivingFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QVariantMap>

#include <ostream>
#include <string>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace pvf {

namespace fd = formdriver;
using formdriver::Reply;
using formdriver::rowsJson;
using naive::dateTime;

inline constexpr const char* kLibrary = "PREVENTIONFORMS.BPL";
inline const QString kVacn = QStringLiteral("TfrmPreventionFormsVacn");
inline const QString kMen5 = QStringLiteral("TfrmPreventionFormsMen5");
inline const QString kGrfs = QStringLiteral("TfrmPreventionFormsMen5Grfs");

inline std::string s(const QString& q) { return q.toStdString(); }

inline QVariantMap with(QVariantMap base, const QVariantMap& more)
{
    for (auto it = more.begin(); it != more.end(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

inline const QStringList kIngresoColumns = {
    "IngresoId:I", "HistoriaId:I", "TipoDoc:S5", "NumeroNit:S20", "NombreBen:S120", "SexoMF:S1",
    "FechaNac:D",  "FechaEnt:D",   "Estado:S2",  "TipoSerId:S2",  "ProgPyPId:I",
};

// The admission as the records read it; `more` overrides.
inline QVariantMap ingreso(const QVariantMap& more = {})
{
    return with({{"IngresoId", 1520},
                 {"HistoriaId", 12},
                 {"TipoDoc", "RC"},
                 {"NumeroNit", "1098765432"},
                 {"NombreBen", "JUAN PEREZ GOMEZ"},
                 {"SexoMF", "M"},
                 {"FechaNac", dateTime(2020, 5, 20)},
                 {"FechaEnt", dateTime(2024, 3, 1)},
                 {"Estado", "AC"},
                 {"TipoSerId", "E"},
                 {"ProgPyPId", 0}},
                more);
}

inline const QStringList kNovedadColumns = {
    "NovedadId:I", "IngresoId:I", "Estado:S2", "ResponsId:I", "FechaAtn:D", "FechaMod:D", "PersonalNom:S80", "NombreRsp:S80",
};

// A recorded event of the user 15 or of another professional.
inline QVariantMap registro(int novedadId, int responsable, const QDateTime& fechaAtn, const QVariantMap& more = {})
{
    return with({{"NovedadId", novedadId},
                 {"IngresoId", 1520},
                 {"Estado", "AC"},
                 {"ResponsId", responsable},
                 {"FechaAtn", fechaAtn},
                 {"PersonalNom", "ENF LAURA GOMEZ"},
                 {"NombreRsp", "ENF LAURA GOMEZ"}},
                more);
}

inline const QStringList kVacunaColumns = {"VacunaId:I",      "OrdenId:I",     "EdadVacuna:S30", "GrupoVacuna:S30",
                                           "NombreVacuna:S80", "DosisVacuna:S30", "ProductoId:I",   "CodigoProd:S20"};

inline QVariantMap dosis(int id, const char* edad, const char* grupo, const char* nombre, const char* dosis)
{
    return {{"VacunaId", id},     {"OrdenId", id},        {"EdadVacuna", edad},    {"GrupoVacuna", grupo},
            {"NombreVacuna", nombre}, {"DosisVacuna", dosis}, {"ProductoId", 900 + id}, {"CodigoProd", QStringLiteral("V%1").arg(id)}};
}

// A plan of five due ages, BCG under the first two.
inline QList<QVariantMap> plan()
{
    return {dosis(1, "Recién nacido", "BCG", "BCG", "Única"),
            dosis(2, "Recién nacido", "HB", "Hepatitis B", "RN"),
            dosis(3, "2 meses", "BCG", "BCG", "Refuerzo"),
            dosis(4, "2 meses", "PENTA", "Pentavalente", "Primera"),
            dosis(5, "4 meses", "POLIO", "Polio", "Segunda"),
            dosis(6, "6 meses", "INFLUENZA", "Influenza", "Primera"),
            dosis(7, "12 meses", "SRP", "Triple Viral", "Única")};
}

inline const QStringList kAplicadaColumns = {"VacunaId:I", "FechaApl:D", "Vacunador:S50", "IngresoId:I"};

// getParamsFormVacuna: the admission, its record (none for a new one), the plan and the server's time.
inline QByteArray vacunaParams(const QVariantMap& ing, const QList<QVariantMap>& novedad, const QList<QVariantMap>& vacunas,
                               const QDateTime& fechaSys = dateTime(2024, 3, 1, 9, 0))
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.member("Vacunas", rowsJson(kVacunaColumns, vacunas));
    return r.table("FechaSys", {"FechaSys:D"}, {{fechaSys}});
}

// Name/value rows as the server sends "DatosForm" (its first result); further results chain on.
inline Reply datosForm(const QList<std::pair<QString, QString>>& rows)
{
    QList<QVariantList> values;
    for (const auto& [name, value] : rows)
        values << QVariantList{name, value, 0.0};
    return Reply().table("result", {"NombreVar:S60", "ValorStr:M", "ValorNum:F"}, values);
}

// A saved event row, as the save calls return it.
inline QByteArray novedadGuardada(int id)
{
    return Reply().table("result", {"NovedadId:I", "IngresoId:I", "Estado:S2"}, {{id, 1520, "AC"}});
}

inline QByteArray empresaRow(const char* member = "result")
{
    return Reply().table(member, {"EmpresaId:I", "NombreEmp", "Nit:S20"}, {{1, "CLINICA SAN RAFAEL", "900123456"}});
}

// The answer grids' rows (zones, habits) and the previous programme controls.
inline const QStringList kAnswerColumns = {"Codigo:S8", "Nombre:S120", "Indicador:S2", "Resultado:M"};
inline const QStringList kControlColumns = {"FechaAtn:D", "IngresoId:I", "CodigoUsr:S20", "NombreUsr:S80", "NombreEsp:S80"};

// getProgramaPyPIngreso of a programme visit: the programme's presets, the patient row
// (occupation 9999, education 1, ethnic group 6) and a variable of an earlier record.
inline QByteArray programaPyP()
{
    return Reply()
        .table("result", {"ProgramaId:I", "Finalidad:S2", "CausaExt:S2", "Diagnostico:S10", "NombreDiag", "TipoDiagId:S2"},
               {{5, "05", "13", "Z003", "EXAMEN DEL ESTADO DE DESARROLLO DEL ADOLESCENTE", "1"}})
        .table("Historia", {"HistoriaId:I", "CodigoOcup:S10", "NombreOcup", "NivEducacion:S2", "GrupoEtnia:S2"},
               {{12, "9999", "ESTUDIANTE", "1", "6"}})
        .table("HistoriaData", {"NombreVar:S60", "ValorStr:M", "ValorNum:F"}, {{"nombresmadre", "LUISA", 0.0}});
}

// A field of every row, joined by commas, in the rows' order.
inline QString column(TClientDataSet* rows, const char* field)
{
    QStringList out;
    for (rows->First(); !rows->Eof(); rows->Next())
        out << rows->FieldByName(QString::fromLatin1(field))->AsString();
    return out.join(QLatin1Char(','));
}

class PreventionFormsFixture : public moduletest::FormDrivingFixture {
protected:
    PreventionFormsFixture() : FormDrivingFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        picklists::reset();
        sessionUser(15);
        dm->svrParams().setValue(QStringLiteral("NombreUsr"), QStringLiteral("ANA PEREZ"));
        permisos(QStringLiteral("RUN=S,MED=S,DSG=S"));
    }

    // An editor's value as text (a number's shortest form).
    static QString value(QObject* f, const char* name)
    {
        DataEditor* e = DataEditor::of(at<QWidget>(f, QString::fromLatin1(name)));
        const QVariant v = e->editValue();
        return v.typeId() == QMetaType::Double ? QString::number(v.toDouble()) : v.toString();
    }

    ManualClock clock{dateTime(2024, 3, 1, 9, 0)};
    ScopedClock scopedClock{clock};
};

} // namespace pvf
