#pragma once
// What every test of the CareRouteForms module starts from: the module fixture over
// "CAREROUTEFORMS.BPL", the user 15 signed in, the clock at 1 March 2024, the admission
// 10 of a woman born on 5 January 1990 with its company, field rules, examination zones
// and laboratory rows as the adult record's opening call gives them.
//
//   reply("THospital.getParamsFormAdultez", adultezParams(ingreso(), {}, dateTime(2024, 3, 1, 9, 0)));
//   TfrmBase* form = open(kAdlt, {"IngresoId=10"});
#include "framework/formfoundation/FormRegistry.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "testing/moduletest/FormDrivingFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QVariantMap>

#include <functional>
#include <ostream>
#include <string>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace careroute {

namespace fd = formdriver;
using formdriver::Reply;
using formdriver::rowsJson;
using naive::dateTime;

inline constexpr const char* kLibrary = "CAREROUTEFORMS.BPL";
inline const QString kAdlt = QStringLiteral("TfrmCareRouteFormsAdlt");
inline const QString kEcom = QStringLiteral("TfrmCareRouteFormsEcom");
inline const QString kFGram = QStringLiteral("TfrmCareRouteFormsFGram");

inline std::string s(const QString& q) { return q.toStdString(); }

inline QVariantMap with(QVariantMap base, const QVariantMap& more)
{
    for (auto it = more.begin(); it != more.end(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

inline const QStringList kIngresoColumns = {
    "IngresoId:I", "TipoDoc:S5", "NumeroNit:S20", "NombreBen:S120", "SexoMF:S1", "FechaNac:D", "FechaEnt:D", "Estado:S2",
    "ProgPyPId:I", "HistoriaId:I",
};

inline QVariantMap ingreso(const QVariantMap& more = {})
{
    return with({{"IngresoId", 10},
                 {"TipoDoc", "CC"},
                 {"NumeroNit", "123"},
                 {"NombreBen", "MARTA LUCIA ROJAS"},
                 {"SexoMF", "F"},
                 {"FechaNac", dateTime(1990, 1, 5)},
                 {"FechaEnt", dateTime(2024, 3, 1)},
                 {"Estado", "AC"},
                 {"HistoriaId", 12}},
                more);
}

inline const QStringList kNovedadColumns = {"NovedadId:I", "IngresoId:I", "Estado:S2", "ResponsId:I", "FechaAtn:D", "FechaMod:D"};

inline QVariantMap registro(int novedadId, int responsable, const QDateTime& fechaAtn, const QVariantMap& more = {})
{
    return with({{"NovedadId", novedadId}, {"IngresoId", 10}, {"Estado", "AC"}, {"ResponsId", responsable}, {"FechaAtn", fechaAtn}},
                more);
}

inline const QStringList kLabColumns = {"ProductoId:I", "VariableId:I", "CodigoProd:S10", "NombreProd:S80", "Titulo:S80",
                                        "Resultado:S250", "Unidad:S20", "Referencia:S80", "TipoDato:S1", "Valores:M",
                                        "LimiteInf:C", "LimiteSup:C", "FechaLab:D"};

inline QVariantMap laboratorio(int producto, int variable, const char* nombre, const QVariantMap& more = {})
{
    return with({{"ProductoId", producto},
                 {"VariableId", variable},
                 {"CodigoProd", QString::number(producto)},
                 {"NombreProd", nombre},
                 {"Titulo", nombre},
                 {"TipoDato", "N"},
                 {"LimiteInf", 70},
                 {"LimiteSup", 110}},
                more);
}

// getParamsFormAdultez: the admission, its record (none for a new one), the field rules,
// the company's edit time, the zones, the laboratory rows, the lists and the server's time.
inline QByteArray adultezParams(const QVariantMap& ing, const QList<QVariantMap>& novedad, const QDateTime& fechaSys,
                                int tiempoEvl = 0, const QList<QVariantList>& campos = {},
                                const QList<QVariantMap>& lab = {laboratorio(501, 1, "Glicemia")})
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.table("CamposForm", {"NombreVar:S60", "Obligatorio:S1", "msjError:S200"}, campos);
    r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "IPS SALUD TOTAL", tiempoEvl}});
    r.table("Zonas", {"Codigo:S8", "Nombre:S120", "Indicador:S2"}, {{"01", "CABEZA", "SI"}, {"02", "TORAX", "NO"}});
    r.member("Laboratorio", rowsJson(kLabColumns, lab));
    r.table("ProgramaPyP", {"ProgramaId:I", "Finalidad:S2", "CausaExt:S2"}, {{3, "07", "13"}});
    r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}, {"15", "OTRA"}});
    r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"07", "DETECCION TEMPRANA"}, {"10", "NO APLICA"}});
    return r.table("FechaSys", {"FechaSys:D"}, {{fechaSys}});
}

// getProgramaPyPIngreso: the programme's row, the earlier answers and the patient's row.
inline QByteArray programa(const QList<std::pair<QString, QString>>& historia = {})
{
    QList<QVariantList> rows;
    for (const auto& [name, value] : historia)
        rows << QVariantList{name, value, 0.0};
    return Reply()
        .table("result", {"ProgramaId:I", "Finalidad:S2", "CausaExt:S2", "Diagnostico:S10", "NombreDiag", "TipoDiagId:S1"},
               {{3, "07", "13", "Z000", "EXAMEN MEDICO GENERAL", "1"}})
        .table("HistoriaData", {"NombreVar:S60", "ValorStr:M", "ValorNum:F"}, rows)
        .table("Historia", {"HistoriaId:I", "CiudadId:S10", "NombreCiudad", "Direccion", "Telefono", "BarrioId:I",
                            "CodigoOcup:S10", "NombreOcup", "NivEducacion:S2", "GrupoEtnia:S2", "TipoSangre:S3"},
               {{12, "76001", "CALI", "CRA 5 # 10-20", "3001234567", 4, "2221", "ENFERMERA", "10", "6", "O+"}})
        .json();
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
    return Reply().table("result", {"NovedadId:I", "IngresoId:I", "Estado:S2"}, {{id, 10, "AC"}});
}

// The growth data of the history 12 (getParamsGraphMen5): a girl or boy SARA LUCIA, the
// measurements given and every reference table, curve n of table k at 100 k + n, so a
// drawn curve names its table.
inline const char* const kTablas[] = {"P02", "P25", "T02", "T25", "T18", "C02", "C25", "I02", "I25", "I18", "F05"};

inline QByteArray graficaParams(const QString& sexo, const QList<QVariantList>& medidas,
                                const QDateTime& nacimiento = dateTime(2023, 1, 10))
{
    QList<QVariantList> curvas;
    for (int k = 0; k < int(std::size(kTablas)); ++k)
        for (int x : {0, 30, 60, 120})
            curvas << QVariantList{kTablas[k], x, 100 * k + 1, 100 * k + 2, 100 * k + 3, 100 * k + 4, 100 * k + 5,
                                   100 * k + 6, 100 * k + 7};
    return Reply()
        .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}})
        .table("Historia",
               {"HistoriaId:I", "TipoDoc:S5", "NumeroNit:S20", "Nombre1:S30", "Nombre2:S30", "NombreBen:S120", "SexoMF:S1",
                "FechaNac:D"},
               {{12, "RC", "1098765432", "SARA", "LUCIA", "SARA LUCIA ROJAS", sexo, nacimiento}})
        .table("result", {"FechaReg:D", "Peso:F", "Talla:F", "IMC:F", "PerimetroCefalico:F"}, medidas)
        .table("Params",
               {"GraficaId:S5", "ParamId:F", "ValorPrm1:F", "ValorPrm2:F", "ValorPrm3:F", "ValorPrm4:F", "ValorPrm5:F",
                "ValorPrm6:F", "ValorPrm7:F"},
               curvas);
}

// The growth-curve cut-offs (getParamsGrafCyDxSexoMF): curve, position and the lines -3 .. +3.
inline QByteArray cortesInfancia(const QList<QVariantList>& rows)
{
    return Reply()
        .table("result",
               {"GraficaId:S5", "ParamId:F", "Valorprm1:F", "Valorprm2:F", "Valorprm3:F", "Valorprm4:F", "Valorprm5:F",
                "Valorprm6:F", "Valorprm7:F"},
               rows)
        .json();
}
class CareRouteFixture : public moduletest::FormDrivingFixture {
protected:
    CareRouteFixture() : FormDrivingFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        picklists::reset();
        sessionUser(15);
        permisos(QStringLiteral("RUN=S,MED=S,DSG=S"));
        reply("THospital.getParamsFormAdultez", adultezParams(ingreso(), {}, dateTime(2024, 3, 1, 9, 0)));
        reply("THospital.getProgramaPyPIngreso", programa());
        reply("THospital.getBarriosXCiudad",
              Reply().table("result", {"BarrioId:I", "NombreBarrio"}, {{4, "SAN FERNANDO"}, {9, "EL PEÑON"}}));
        reply("THospital.guardarNovedadAdultez", novedadGuardada(88));
    }

    // The requests sent (from the one numbered `from`), as "Class.method", in order.
    QStringList sent(int from = 0) const
    {
        QStringList out;
        const QList<StandInRequest> all = server.requests();
        for (int i = from; i < all.size(); ++i)
            out << all[i].classMethod();
        return out;
    }

    // A new adult record with every value the save asks for.
    TfrmBase* openComplete(const QStringList& lines = {"IngresoId=10"})
    {
        TfrmBase* form = open(kAdlt, lines);
        EXPECT_EQ(typeInto(form, "MotivoConsulta", QStringLiteral("CONTROL DE ADULTO SANO")), QString());
        for (const char* m : {"Peso", "Talla", "Muneca", "cintura", "cadera", "Temperatura"})
            EXPECT_EQ(typeInto(form, QString::fromLatin1(m), 60), QString()) << m;
        return form;
    }

    // A record `open` returns complete, saved by `save`: with its occupation and city left
    // untouched the save looks neither up again; either code refused as its box was left
    // stops the save (nothing sent, the focus on the box) until the server knows it, and
    // only that box is looked up again.
    void expectRefusedCodesStopTheSave(const std::function<TfrmBase*()>& open, const QString& save)
    {
        const QString kOcupacion = QStringLiteral("TConsole.getOcupacionXCodigo");
        const QString kCiudad = QStringLiteral("TContable.getCiudad");
        {
            QPointer<TfrmBase> f = open();
            const auto ocupaciones = calls(kOcupacion).size(), ciudades = calls(kCiudad).size();
            const auto saves = calls(save).size();
            EXPECT_EQ(accept(f), QString());
            EXPECT_EQ(calls(save).size(), saves + 1);
            EXPECT_EQ(calls(kOcupacion).size(), ocupaciones);
            EXPECT_EQ(calls(kCiudad).size(), ciudades);
            closeForm(f);
        }
        const struct {
            const char* control;
            const QString& method;
            const QString& other;
            const char* refusal;
            QByteArray found;
        } refused[] = {
            {"Ocupacion", kOcupacion, kCiudad, "La Ocupación especificada no es válida",
                Reply().table("result", {"CodigoOcup:S10", "NombreOcup"}, {{"9999", "MINERO"}}).json()},
            {"Ciudad", kCiudad, kOcupacion, "La ciudad especificada no es una ciudad válida",
                Reply().table("result", {"CiudadId:S10", "NombreCiudad"}, {{"9999", "TUMACO"}}).json()},
        };
        for (const auto& r : refused) {
            SCOPED_TRACE(r.control);
            reply(r.method, Reply().table("result", {"Codigo:S10"}, {}).json());
            QPointer<TfrmBase> f = open();
            const auto saves = calls(save).size();
            EXPECT_EQ(
                typeAndLeave(f, QString::fromLatin1(r.control), QStringLiteral("9999")), QString::fromUtf8(r.refusal));
            EXPECT_EQ(accept(f), QString::fromUtf8(r.refusal));
            fd::processEvents();
            ASSERT_FALSE(f.isNull());
            EXPECT_EQ(calls(save).size(), saves);
            EXPECT_EQ(f->focusWidget(), at(f, QString::fromLatin1(r.control)));
            // Once the server knows the code the same record saves, asking it once more.
            reply(r.method, r.found);
            const auto lookups = calls(r.method).size(), others = calls(r.other).size();
            EXPECT_EQ(accept(f), QString());
            EXPECT_EQ(calls(save).size(), saves + 1);
            EXPECT_EQ(calls(r.method).size(), lookups + 1);
            EXPECT_EQ(calls(r.other).size(), others);
            closeForm(f);
        }
    }

    // A control's value as the record stores it.
    static QString value(QObject* form, const char* name);
    // A control by its name in the record's tables (UTF-8): its value given, its value.
    static void set(QObject* form, const char* name, const QVariant& v) { FormControls::setValue(at(form, QString::fromUtf8(name)), v); }
    static QString val(QObject* form, const char* name) { return FormControls::valueText(at(form, QString::fromUtf8(name))); }
    // The growth flags of a prefix ("IMCRg", and their "Clas" flags) that hold "S", sorted.
    static QStringList marcados(TfrmBase* form, const QString& prefix)
    {
        QStringList out;
        for (const char* stem : {"", "Clas"})
            for (QWidget* w : form->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^") + stem + prefix + "\\d+$")))
                if (FormControls::valueText(w) == QLatin1String("S"))
                    out << w->objectName();
        out.sort();
        return out;
    }
    // What the childhood and adolescent records ask before saving: the reason, the seven
    // measures (each `medida`), the companion, the family's answers and the coding.
    static void fillChildhoodRecord(TfrmBase* form, const QString& motivo, double medida, const QString& finalidad)
    {
        EXPECT_EQ(typeInto(form, "MotivoConsulta", motivo), QString());
        for (const char* m : {"Peso", "Talla", "Temperatura", "FrecuenciaCard", "FrecuenciaResp", "cintura", "Muneca"})
            EXPECT_EQ(typeInto(form, QString::fromLatin1(m), medida), QString()) << m;
        set(form, "Acompañante", QStringLiteral("M"));
        set(form, "SituacionEconomica", QStringLiteral("DE"));
        set(form, "RelacionFamiliar", QStringLiteral("B"));
        set(form, "ComunicacionFamiliar", QStringLiteral("B"));
        set(form, "TipoDiagnostico", QStringLiteral("1"));
        set(form, "FinalidadConsulta", finalidad);
        set(form, "CausaExtConsulta", QStringLiteral("13"));
    }
    // The captions of the record's pages shown, in order.
    static QStringList pageCaptions(TfrmBase* form)
    {
        QStringList out;
        auto* pages = at<PageControl>(form, "pcAtencion");
        for (int i = 0; i < pages->count(); ++i)
            if (pages->isTabVisible(i))
                out << pages->tabText(i);
        return out;
    }
    // Every data control but the maps, the look-ups and those named gets a value of its
    // kind (the last item of a list or a choice).
    static void fillEveryControl(TfrmBase* form, const QStringList& skip = {})
    {
        int n = 0;
        for (QWidget* w : TFormUtil::dataControls(form)) {
            ++n;
            if (skip.contains(w->objectName()))
                continue;
            if (auto* group = qobject_cast<TCheckGroup*>(w))
                FormControls::setValue(w, group->Items().last().section(QLatin1Char('='), 1));
            else if (auto* combo = qobject_cast<ImageComboBox*>(w)) {
                if (combo->Items().Count() > 0)
                    FormControls::setValue(w, combo->Items()[combo->Items().Count() - 1].Value);
            } else if (auto* box = qobject_cast<CheckBox*>(w))
                box->setChecked(true);
            else if (qobject_cast<CalcEdit*>(w))
                FormControls::setValue(w, 40.0 + n % 50);
            else if (qobject_cast<DateEdit*>(w))
                FormControls::setValue(w, QDateTime(QDate(2024, 2, 1), QTime()));
            else if (qobject_cast<LookupComboBox*>(w) || w->objectName() == "ecomapa" || w->objectName() == "FamilioGrama")
                continue;
            else
                FormControls::setValue(w, QStringLiteral("T%1").arg(n));
        }
    }

    // Cancels a form that is still open (a saved one has closed itself).
    void closeForm(const QPointer<TfrmBase>& form)
    {
        if (form)
            form->Close(mrCancel);
        fd::processEvents();
    }

    ManualClock clock{dateTime(2024, 3, 1, 9, 0)};
    ScopedClock scopedClock{clock};
};

inline QString CareRouteFixture::value(QObject* form, const char* name)
{
    return FormControls::valueText(at(form, QString::fromLatin1(name)));
}

} // namespace careroute
