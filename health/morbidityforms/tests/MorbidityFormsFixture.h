#pragma once
// What the tests of the MorbidityForms forms start from: the module fixture over
// "MORBIDITYFORMS.BPL", the user 15 signed in, the clock at 1 March 2024 09:00, the
// admission 1520 (history 12) of a woman born on 1 March 1964 who entered at 08:00,
// and the server's replies of the chronic-disease consultation written compactly.
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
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

namespace mbf {

namespace fd = formdriver;
using formdriver::Reply;
using formdriver::rowsJson;
using naive::dateTime;

inline constexpr const char* kLibrary = "MORBIDITYFORMS.BPL";
inline const QString kCron = QStringLiteral("TfrmMorbidityFormsCron");

inline std::string s(const QString& q) { return q.toStdString(); }

inline QVariantMap with(QVariantMap base, const QVariantMap& more)
{
    for (auto it = more.begin(); it != more.end(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

inline const QStringList kIngresoColumns = {"IngresoId:I", "HistoriaId:I", "TipoDoc:S5", "NumeroNit:S20", "NombreBen:S120",
                                            "SexoMF:S1", "FechaNac:D", "FechaEnt:D", "Estado:S2", "ProgPyPId:I"};

inline QVariantMap ingreso(const QVariantMap& more = {})
{
    return with({{"IngresoId", 1520},
                 {"HistoriaId", 12},
                 {"TipoDoc", "CC"},
                 {"NumeroNit", "41234567"},
                 {"NombreBen", "MARIA LOPEZ DIAZ"},
                 {"SexoMF", "F"},
                 {"FechaNac", dateTime(1964, 3, 1)},
                 {"FechaEnt", dateTime(2024, 3, 1, 8, 0)},
                 {"Estado", "AC"},
                 {"ProgPyPId", 3}},
                more);
}

inline const QStringList kNovedadColumns = {"NovedadId:I", "IngresoId:I", "Estado:S2",      "ResponsId:I",
                                            "FechaAtn:D",  "FechaMod:D",  "PersonalNom:S80", "NombreRsp:S80"};

inline QVariantMap registro(int novedadId, int responsable, const QVariantMap& more = {})
{
    return with({{"NovedadId", novedadId},
                 {"IngresoId", 1520},
                 {"Estado", "AC"},
                 {"ResponsId", responsable},
                 {"FechaAtn", dateTime(2024, 3, 1, 8, 30)},
                 {"PersonalNom", "DR CARLOS RUIZ"},
                 {"NombreRsp", "DR CARLOS RUIZ"}},
                more);
}

inline const QStringList kLabColumns = {"ProductoId:I", "VariableId:I", "CodigoProd:S20", "NombreProd:S80", "Titulo:S80",
                                        "Resultado:S250", "FechaLab:D", "Unidad:S20", "Referencia:S60", "TipoDato:S1",
                                        "Valores:M", "LimiteInf:F", "LimiteSup:F"};

inline QVariantMap examen(int producto, const char* codigo, const char* nombre, const char* unidad, double inf, double sup)
{
    return {{"ProductoId", producto}, {"VariableId", 1},      {"CodigoProd", codigo}, {"NombreProd", nombre},
            {"Titulo", nombre},       {"Resultado", ""},      {"Unidad", unidad},     {"Referencia", ""},
            {"TipoDato", "N"},        {"Valores", ""},        {"LimiteInf", inf},     {"LimiteSup", sup}};
}

// Glycaemia, creatinine and cholesterol, in the order the form opens them.
inline QList<QVariantMap> laboratorio()
{
    return {examen(101, "903841", "Glicemia", "mg/dl", 70, 110), examen(102, "903825", "Creatinina", "mg/dl", 0.6, 1.2),
            examen(103, "903818", "Colesterol Total", "mg/dl", 0, 200)};
}

inline const QStringList kCheckColumns = {"Codigo:S8", "Nombre:S120", "Indicador:S2", "Resultado:M"};

// getParamsFormDiabetes's results.
inline QByteArray cronParams(const QVariantMap& ing, const QList<QVariantMap>& novedad, int tiempoEvl = 0,
                             const QList<QVariantList>& campos = {}, const QDateTime& fechaSys = dateTime(2024, 3, 1, 9, 0))
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "CLINICA SAN RAFAEL", tiempoEvl}});
    r.table("Zonas", kCheckColumns, {{"01", "CABEZA", "SI", ""}, {"02", "CUELLO", "SI", ""}, {"03", "ABDOMEN", "SI", ""}});
    r.table("Habitos", kCheckColumns, {{"H1", "FUMA", "NO", ""}, {"H2", "CONSUME ALCOHOL", "NO", ""}});
    r.table("EduSalud", kCheckColumns, {{"E1", "DIETA", "SI", ""}, {"E2", "EJERCICIO", "SI", ""}});
    r.member("Laboratorio", rowsJson(kLabColumns, laboratorio()));
    r.table("CamposForm", {"NombreVar:S60", "Obligatorio:S1", "msjError:S200"}, campos);
    r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}, {"15", "OTRA"}});
    r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"10", "NO APLICA"}, {"07", "DETECCION ENFERMEDAD CRONICA"}});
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

inline QByteArray novedadGuardada(int id)
{
    return Reply().table("result", {"NovedadId:I", "IngresoId:I", "Estado:S2"}, {{id, 1520, "AC"}});
}

class MorbidityFormsFixture : public moduletest::FormDrivingFixture {
protected:
    MorbidityFormsFixture() : FormDrivingFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        picklists::reset();
        sessionUser(15);
        permisos(QStringLiteral("RUN=S,MED=S,DSG=S"));
    }

    // The rights granted from now on: the session keeps what it was told of a program
    // for a minute, so the clock moves past it.
    void rights(const QString& ACommaText)
    {
        permisos(ACommaText);
        clock.advanceSecs(120);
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

} // namespace mbf
