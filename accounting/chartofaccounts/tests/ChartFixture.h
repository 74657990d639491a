#pragma once
// What the ChartOfAccounts tests start from: the module fixture over "CHARTOFACCOUNTS.BPL",
// doubles of the forms the chart opens that later work builds (the account editor, the
// checkbooks), a memory clipboard, a recording desktop, a small chart with its account
// types, and an opener form that creates the chart as other modules do.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/system/ClipboardService.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QVariantMap>

#include <string>

namespace coatest {

namespace fd = formdriver;
using formdriver::Reply;

inline constexpr const char* kLibrary = "CHARTOFACCOUNTS.BPL";

inline std::string s(const QString& q) { return q.toStdString(); }

inline const QStringList kCuentaCols{"CuentaId:S20", "NombreCuenta:S120", "Naturaleza:S1", "TipoCtaId:I",
                                     "ImpuestoId:S5", "Terceros:S1",      "Proyecto:S1",   "NivelCuenta:S1",
                                     "Estado:S2",     "Deducible:S1",     "ConcDIANId:S5", "TipoMovNIF:I",
                                     "CodigoGrp:S5"};

// One account row: code, name, type, level, state; the rest as a detail account has them.
inline QVariantList cuenta(const QString& id, const QString& nombre, int tipo = 1, const QString& nivel = "D",
                           const QString& estado = "AC", int tipoMovNif = 1)
{
    return {id, nombre, "D", tipo, "", "S", "N", nivel, estado, "S", "", tipoMovNif, ""};
}

// The chart in the server's order (the list sorts it by code).
inline QList<QVariantList> planCuentas()
{
    return {cuenta("110505.01", "CAJA GENERAL"), cuenta("1105", "CAJA", 0, "G", "AC", 0),
            cuenta("111005.01", "BANCO DE BOGOTA", 2), cuenta("110505.02", "CAJA MENOR", 1, "D", "SU", 4)};
}

inline QByteArray planReply(const QList<QVariantList>& rows)
{
    return Reply()
        .table("TipoCuenta", {"TipoCtaId:I", "NombreTipCta"}, {{1, "CAJA"}, {2, "BANCOS"}, {3, "CLIENTES"}})
        .table("result", kCuentaCols, rows);
}

class ChartFixture : public moduletest::ModuleFixture {
protected:
    ChartFixture() : ModuleFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override;
    void TearDown() override;

    // The session row with its Sistema column.
    void session(const QString& sistema);

    // The chart opened from the menu: docked, a list of its own.
    CatalogListForm* openList(const QStringList& lines = {});
    static bool enabled(CatalogListForm* list, const QString& action);
    // Focuses the row of the account and, when given, the cell of the field.
    static void focus(CatalogListForm* list, const QString& cuentaId, const QString& field = QString());
    // The text the grid shows in the account's cell of that field.
    static QString cell(CatalogListForm* list, const QString& cuentaId, const QString& field);
    static QStringList codes(CatalogListForm* list);

    MemoryClipboardService clipboard;
    RecordingDesktopService desktop;
    TfrmBase* opener = nullptr;
};

} // namespace coatest
