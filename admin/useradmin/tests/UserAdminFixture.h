#pragma once
// What every test of the UserAdmin module starts from: the module fixture over
// "USERADMIN.BPL", doubles for the forms of other modules it opens (the audit trail, the
// city and cost-centre pick lists), and a user list of three (one only in the second list, one voided).
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

namespace useradmin {

namespace fd = formdriver;
using formdriver::Reply;

inline const QStringList kUsuarioCols{"UsuarioId:I", "CodigoUsr:S50", "NombreUsr", "NumeroNit", "EMail",
                                      "Telefono",    "Estado:S2"};

inline QVariantList usuario(int id, const QString& codigo, const QString& estado = QStringLiteral("AC"))
{
    return {id, codigo, codigo + QStringLiteral(" PEREZ"), QString::number(1000 + id),
            codigo.toLower() + QStringLiteral("@clinica.co"), QStringLiteral("601555000") + QString::number(id), estado};
}

inline QByteArray usuarios(const QList<QVariantList>& result, const QList<QVariantList>& otros)
{
    Reply r;
    r.table(QStringLiteral("result"), kUsuarioCols, result);
    r.table(QStringLiteral("OtrosUsr"), kUsuarioCols, otros);
    return r;
}

// A user record as the editor loads it.
inline const QStringList kRegistroCols{
    "UsuarioId:I", "CodigoUsr:S50", "NombreUsr",  "NumeroNit",   "EMail",      "Telefono",   "Estado:S2",  "TipoUsr:I",
    "TerceroId:I", "NombreTerc",    "Apellido1",  "Apellido2",   "Nombre1",    "Nombre2",    "Direccion",  "CiudadId",
    "NombreCiudad", "Fax",          "Celular",    "TarjetaNro",  "Sucursales", "Bodegas",    "Prefijos",   "Precios",
    "BodegaId:I",  "PrefijoId:I",   "PrecioId:I", "ProyectoId:I", "CodigoProy", "NombreProy", "UnidadVta:I", "CargoId:I",
    "CodigoCar",   "NombreCar",     "EspecialId:I", "CodigoEsp", "NombreEsp",  "PersonalId:I"};

// ANA LOPEZ, key 7: type 3, warehouses 3 and 7 allowed with 7 the default, no other restriction.
inline QVariantMap anaLopez()
{
    return {{"UsuarioId", 7},          {"CodigoUsr", "ANA@otra.co"}, {"NombreUsr", "ANA LOPEZ"},
            {"NumeroNit", "52000111"}, {"EMail", "ana@clinica.co"},  {"Telefono", "6015550007"},
            {"Estado", "AC"},          {"TipoUsr", 3},                {"TerceroId", 40},
            {"NombreTerc", "ANA LOPEZ"}, {"Apellido1", "LOPEZ"},      {"Nombre1", "ANA"},
            {"Direccion", "CALLE 1 2 3"}, {"CiudadId", "11001"},       {"NombreCiudad", "BOGOTA"},
            {"Bodegas", ";3;7;"},      {"BodegaId", 7},               {"UnidadVta", 0},
            {"CargoId", 0},            {"EspecialId", 0},             {"PersonalId", 5}};
}

// The editor's one load: the record and every list it offers. A reply left out of
// `without` ("Sucursales") is not sent at all.
inline QByteArray usuarioParams(const QVariantMap& record = anaLopez(), const QString& dominio = QStringLiteral("clinica.co"),
                                const QStringList& without = {})
{
    Reply r;
    r.table(QStringLiteral("result"), kRegistroCols, {fd::rowOf(kRegistroCols, record)});
    if (!without.contains(QStringLiteral("Sucursales")))
        r.table(QStringLiteral("Sucursales"), {"SucursalId:I", "NombreSuc"}, {{1, "PRINCIPAL"}, {2, "NORTE"}});
    r.table(QStringLiteral("Bodegas"), {"BodegaId:I", "CodigoBod", "NombreBod"},
            {{3, "B01", "BODEGA CENTRAL"}, {7, "B07", "FARMACIA"}, {9, "B09", "URGENCIAS"}});
    r.table(QStringLiteral("Prefijos"), {"PrefijoId:I", "CodigoPre", "NombrePre"}, {{4, "FV", "FACTURA DE VENTA"}});
    r.table(QStringLiteral("Precios"), {"PrecioId:I", "CodigoLst", "NombreLst"}, {{1, "L01", "GENERAL"}, {2, "L02", "EPS"}});
    if (dominio.isNull())
        r.table(QStringLiteral("Empresa"), {"EmpresaId:I", "NombreEmpr"}, {{1, "CLINICA NORTE"}});
    else
        r.table(QStringLiteral("Empresa"), {"EmpresaId:I", "NombreEmpr", "Dominio"}, {{1, "CLINICA NORTE", dominio}});
    QList<QVariantList> tipos;
    for (int t = 1; t <= 9; ++t)
        tipos << QVariantList{t, QStringLiteral("TIPO %1").arg(t)};
    r.table(QStringLiteral("TipoUsr"), {"TipoUsr:I", "NombreTUsr"}, tipos);
    return r;
}

class UserAdminFixture : public moduletest::ModuleFixture {
protected:
    UserAdminFixture() : ModuleFixture(QStringLiteral("USERADMIN.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        picklists::reset();
        // Once per process: a second registration would be reported as a conflict.
        static const bool installed = [] {
            for (const char* cls : {"TfrmAuditLogQueryData", "TfrmGeneralSettingsCiud", "TfrmCostCentresView"})
                picklists::installDouble(QString::fromLatin1(cls));
            return true;
        }();
        (void)installed;
        reply(QStringLiteral("TConsole.getUsuarios4"),
              usuarios({usuario(1, "ANA"), usuario(3, "CARLOS", "AN")}, {usuario(3, "CARLOS"), usuario(2, "BETO")}));
        permisos(QStringLiteral("RUN=S,MOD=S,PER=S"));
        reply(QStringLiteral("TConsole.getUsuarioParams"), usuarioParams());
        // The installation's administrator is signed in.
        sessionUser(1);
        sessionRow(QStringLiteral("TipoUsr"), 9);
    }

    CatalogListForm* openList(const QStringList& lines = {})
    {
        return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmUserAdminView"), lines));
    }
    static bool focusUser(CatalogListForm* f, const char* codigo)
    {
        const bool found = f->tbDatos()->Locate(QStringLiteral("CodigoUsr"), QString::fromLatin1(codigo));
        if (found)
            f->gvDatos()->focusRecNo(f->tbDatos()->RecNo());
        f->acManager->updateNow();
        return found;
    }
    // How many times a form of the class was asked for.
    int openings(const QString& cls) const
    {
        int n = 0;
        for (const auto& r : shell->requests())
            n += r.className.compare(cls, Qt::CaseInsensitive) == 0 ? 1 : 0;
        return n;
    }
    // The next modal form of the class is cancelled once it is up.
    void cancelNext(const QString& cls)
    {
        onModal(cls, [](TfrmBase&) {});
    }
    static QStringList codes(CatalogListForm* f)
    {
        QStringList out;
        TClientDataSet* ds = f->tbDatos();
        for (ds->First(); !ds->Eof(); ds->Next())
            out << ds->FieldByName(QStringLiteral("CodigoUsr"))->AsString();
        ds->First();
        return out;
    }
};

} // namespace useradmin
