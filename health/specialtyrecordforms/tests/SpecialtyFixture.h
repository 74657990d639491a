#pragma once
// What every form test of the SpecialtyRecordForms module starts from: the module fixture
// over "SPECIALTYRECORDFORMS.BPL", the user 15 signed in, the clock at 1 March 2024 09:00,
// the admission 1520 of ANA PEREZ as the specialty forms read it, and the server's
// replies written compactly.
#include "framework/formfoundation/FormRegistry.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "testing/moduletest/FormDrivingFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QVariantMap>

#include <functional>
#include <ostream>
#include <span>
#include <string>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace srf {

namespace fd = formdriver;
using formdriver::nameValueRows;
using formdriver::Reply;
using formdriver::rowsJson;
using naive::dateTime;

inline constexpr const char* kLibrary = "SPECIALTYRECORDFORMS.BPL";

inline std::string s(const QString& q) { return q.toStdString(); }

inline QVariantMap with(QVariantMap base, const QVariantMap& more)
{
    for (auto it = more.begin(); it != more.end(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

inline const QStringList kIngresoColumns = {
    "IngresoId:I", "HistoriaId:I", "TipoDoc:S5", "NumeroNit:S20", "NombreBen:S120", "SexoMF:S1",
    "FechaNac:D",  "FechaEnt:D",   "FechaSal:D", "Estado:S2",     "TipoSerOt:S2",
};

// With the admission's service type and differential approach.
inline const QStringList kIngresoServicioColumns = kIngresoColumns + QStringList{"TipoSerId:S2", "EnfoqueDif:S3"};

inline QVariantMap ingreso(const QVariantMap& more = {})
{
    return with({{"IngresoId", 1520},
                 {"HistoriaId", 12},
                 {"TipoDoc", "CC"},
                 {"NumeroNit", "52123456"},
                 {"NombreBen", "ANA PEREZ"},
                 {"SexoMF", "F"},
                 {"FechaNac", dateTime(1990, 5, 10)},
                 {"FechaEnt", dateTime(2024, 3, 1)},
                 {"Estado", "AC"},
                 {"TipoSerOt", "H"}},
                more);
}

inline const QStringList kNovedadColumns = {
    "NovedadId:I", "IngresoId:I", "Estado:S2", "ResponsId:I", "FechaAtn:D", "FechaMod:D",
    "FormId:I",    "PersonalNom:S80", "NombreRsp:S80",
};

inline QVariantMap registro(int novedadId, int responsable, const QDateTime& fechaAtn, const QVariantMap& more = {})
{
    return with({{"NovedadId", novedadId},
                 {"IngresoId", 1520},
                 {"Estado", "AC"},
                 {"ResponsId", responsable},
                 {"FechaAtn", fechaAtn},
                 {"PersonalNom", "DR CARLOS RUIZ"},
                 {"NombreRsp", "DR CARLOS RUIZ"}},
                more);
}

inline Reply empresa(Reply r, double tiempoEvl)
{
    return r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "CLINICA SAN RAFAEL", tiempoEvl}});
}

inline QByteArray novedadGuardada(int id)
{
    return Reply().table("result", {"NovedadId:I", "IngresoId:I", "Estado:S2"}, {{id, 1520, "AC"}});
}

// The opening reply of a record of an ordered item: the admission, the record, as many
// sessions given, the ordered quantity of the item, the company's edit time, a cause, two
// finalities and the server time 1 March 2024 9:00.
inline QByteArray procParamsReply(const QVariantMap& ing, const QList<QVariantMap>& novedad, const char* producto, int cantidad,
                                  int sesiones, double tiempoEvl,
                                  const QStringList& ingresoColumns = kIngresoServicioColumns)
{
    Reply r;
    r.member("Ingreso", rowsJson(ingresoColumns, {ing}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    QList<QVariantList> detalle;
    for (int i = 0; i < sesiones; ++i)
        detalle.append({i + 1, dateTime(2024, 2, 20 + i, 10, 0), QStringLiteral("SESION")});
    r.table("Detalle", {"DetalleId:I", "HoraAtn:D", "Resultado:M"}, detalle);
    r.table("Variables", {"VariableId:I", "Titulo"}, {});
    r = empresa(r, tiempoEvl);
    r.table("Procedimiento", {"CodigoProd:S10", "NombreProd", "Cantidad:F"}, {{"938300", producto, cantidad}});
    r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}});
    r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"08", "DETECCION DE ALTERACIONES"}, {"10", "NO APLICA"}});
    return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
}

// One case of the author and edit-time rules of a modification: the rights, the record's
// author, the company's edit time and the record's last modification.
struct ModifyCase {
    const char* rights;
    int responsable;
    double tiempoEvl;
    QVariant mod;
    const char* refused;   // "" = opens
};

class SpecialtyFixture : public moduletest::FormDrivingFixture {
protected:
    SpecialtyFixture() : FormDrivingFixture(QString::fromLatin1(kLibrary)) {}

    // Opens a record for each case in modify mode: `replyParams` scripts the opening with
    // the case's record (attended at 8:00) and edit time, the rights are asked afresh;
    // a form that opens goes through `check` and is closed, a refusal must be the case's.
    void forEachModifyCase(std::span<const ModifyCase> cases,
                           const std::function<void(const QVariantMap& novedad, double tiempoEvl)>& replyParams,
                           const std::function<TfrmBase*()>& openForm, const std::function<void(TfrmBase*)>& check)
    {
        for (const ModifyCase& c : cases) {
            SCOPED_TRACE(std::string(c.rights) + " " + std::to_string(c.responsable) + " " + s(c.mod.toString()));
            permisos(QString::fromLatin1(c.rights));
            clock.advanceSecs(120);
            replyParams(registro(0, c.responsable, dateTime(2024, 3, 1, 8, 0), {{"FechaMod", c.mod}}), c.tiempoEvl);
            try {
                TfrmBase* form = openForm();
                EXPECT_STREQ(c.refused, "");
                check(form);
                form->Close(mrCancel);
            } catch (const AppError& e) {
                EXPECT_EQ(s(e.message()), c.refused);
            }
            fd::processEvents();
        }
    }

    // Closes a form as its "Cancelar" does and lets it go.
    static void closeForm(TfrmBase* form)
    {
        form->Close(mrCancel);
        fd::processEvents();
    }

    // The opening reply's first members as the specialty records read them: the
    // admission, the record (none for a new one) and the company with its edit time.
    static Reply admissionReply(const QVariantMap& ing, const QList<QVariantMap>& novedad, double tiempoEvl)
    {
        Reply r;
        r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
        r.member("Novedad", rowsJson(kNovedadColumns, novedad));
        return empresa(r, tiempoEvl);
    }
    // The reply closed with the server time 1 March 2024 9:00.
    static QByteArray withFechaSys(Reply r) { return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}}); }

    void SetUp() override
    {
        ModuleFixture::SetUp();
        picklists::reset();
        sessionUser(15);
        permisos(QStringLiteral("RUN=S,MED=S,MES=S,DSG=S,PRN=S"));
    }

    ManualClock clock{dateTime(2024, 3, 1, 9, 0)};
    ScopedClock scopedClock{clock};
};

} // namespace srf
