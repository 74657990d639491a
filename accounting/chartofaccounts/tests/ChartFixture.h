#pragma once
// What the ChartOfAccounts tests start from: the module fixture over "CHARTOFACCOUNTS.BPL",
// a memory clipboard, a recording desktop, a small chart with its account types, the
// account record the editor reads, and an opener form that creates the chart as other
// modules do.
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

// The account record as the editor reads it.
inline const QStringList kRegistroCols{
    "CuentaId:S20",  "NombreCuenta:S120", "Naturaleza:S1",  "TipoCtaId:I",   "NivelCuenta:S1", "Estado:S2",
    "ImpuestoId:S5", "Conceptos:S100",    "Terceros:S1",    "Proyecto:S1",   "TerceroAlt:S1",  "CtlCaja:S1",
    "IndNacional:S1", "IVACosto:S1",      "CostoProd:S1",   "IndCartera:S1", "Corriente:S1",   "Deducible:S1",
    "ConcDIANId:S5", "NombreDIAN",        "CodigoBco:S10",  "CuentaNro:S20", "TipoCta:S1",     "TipoMovNIF:I",
    "CuentaNIF:S20", "NombreCtaNIF",      "NombreNIF",      "Codigogrp:S5",  "Nombregrp",      "GrupoNifId:I",
    "NumeroNit:S15", "NombreTerc",        "TerceroId:I",    "TipoDeuda:I",   "Radicado:S1",    "ConcAcree:I",
    "RecaudoPto:S1"};

// The detail account 110505.01, a cash account needing third parties.
inline QVariantMap cajaGeneral()
{
    return {{"CuentaId", "110505.01"}, {"NombreCuenta", "CAJA GENERAL"}, {"Naturaleza", "D"}, {"TipoCtaId", 1},
            {"NivelCuenta", "D"},      {"Estado", "AC"},                 {"Terceros", "S"},   {"Proyecto", "N"},
            {"TerceroAlt", "S"},       {"CtlCaja", "S"},                 {"IndNacional", "N"}, {"TipoMovNIF", 2},
            {"Corriente", "S"},        {"Deducible", "N"},               {"IVACosto", "N"},   {"CostoProd", "N"},
            {"IndCartera", "N"}};
}

// The withholding account 240805.01 of tax type RETFTE, applying rates 3 and 7.
inline QVariantMap retencionCompras()
{
    QVariantMap iva = cajaGeneral();
    iva["CuentaId"] = QStringLiteral("240805.01");
    iva["TipoCtaId"] = 5;
    iva["ImpuestoId"] = QStringLiteral("RETFTE");
    iva["Conceptos"] = QStringLiteral(";3;7;");
    return iva;
}

// The editor's read: the record (none for an empty map), the tax types, the account
// types and the rates of the record's tax type.
inline QByteArray registroReply(const QVariantMap& registro, const QList<QVariantList>& tarifas = {})
{
    QList<QVariantList> rows;
    if (!registro.isEmpty())
        rows << fd::rowOf(kRegistroCols, registro);
    return Reply()
        .table("result", kRegistroCols, rows)
        .table("TipoImpto", {"ImpuestoId:S5", "NombreTImp"}, {{"IVA", "IMPUESTO AL VALOR AGREGADO"}, {"RETFTE", "RETENCION EN LA FUENTE"}})
        .table("TipoCuenta", {"TipoCtaId:I", "NombreTipCta"},
               {{0, "NINGUNO"}, {1, "CAJA"}, {2, "BANCOS"}, {3, "CLIENTES"}, {4, "PROVEEDORES"}, {5, "IMPUESTOS"}})
        .table("Tarifas", {"ConceptoId:I", "NombreCon"}, tarifas);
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
