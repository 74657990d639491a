#pragma once
// What every test of the UserAdmin module starts from: the module fixture over
// "USERADMIN.BPL", doubles for the forms of the module not built here and for the
// audit trail, and a user list of three (one only in the second list, one voided).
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

class UserAdminFixture : public moduletest::ModuleFixture {
protected:
    UserAdminFixture() : ModuleFixture(QStringLiteral("USERADMIN.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        picklists::reset();
        // Once per process: a second registration would be reported as a conflict.
        static const bool installed = [] {
            for (const char* cls : {"TfrmUserAdminEdit", "TfrmUserAdminPass", "TfrmUserAdminEmpr",
                                    "TfrmUserAdminPerm", "TfrmAuditLogQueryData"})
                picklists::installDouble(QString::fromLatin1(cls));
            return true;
        }();
        (void)installed;
        reply(QStringLiteral("TConsole.getUsuarios4"),
              usuarios({usuario(1, "ANA"), usuario(3, "CARLOS", "AN")}, {usuario(3, "CARLOS"), usuario(2, "BETO")}));
        permisos(QStringLiteral("RUN=S,MOD=S,PER=S"));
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
