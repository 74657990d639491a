#pragma once
// What every test of the HealthContracts module starts from: the module fixture over
// "HEALTHCONTRACTS.BPL" (stand-in server, signed-in session, the module loaded from a
// program folder of the test's own, the test shell), an in-memory clipboard, a desktop
// that records what it opens, the stand-in's replies for a list of contracts, one
// contract's record and its accounts, and the ways a user drives the forms.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/system/ClipboardService.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QLineEdit>
#include <QPushButton>

#include <string>

namespace contracts {

namespace fd = formdriver;
using formdriver::Reply;

inline constexpr const char* kLibrary = "HEALTHCONTRACTS.BPL";

// The columns of the contract list, and one row of it.
inline const QStringList kListaCols{"ContratoId:I", "ContratoNro:S20", "CodigoFdo:S10", "NombreFdo", "FechaIni:D",
                                    "FechaFin:D",   "Objeto:M",        "TipoCont:S1",   "CodigoLst:S10", "Porcentaje:C",
                                    "Estado:S2",    "PolizaNro:S20",   "AnexosId:I"};

inline QVariantList filaContrato(int id, const QString& numero, int anexosId = 0)
{
    return {id, numero, "EPS001", "SALUD TOTAL", naive::dateTime(2024, 1, 1), naive::dateTime(2024, 12, 31),
            "ATENCION DE URGENCIAS", "E", "L01", 100.0, "AC", "", anexosId};
}

inline QByteArray lista(const QList<QVariantList>& rows)
{
    return Reply().table("result", kListaCols, rows);
}

// The fields of one contract's record.
inline const QStringList kRegistroCols{
    "ContratoId:I",  "ContratoNro:S20", "CodigoFdo:S10",  "EntidadId:I",     "NombreFdo",        "FechaIni:D",
    "FechaFin:D",    "ValorCont:C",     "Porcentaje:C",   "Objeto:M",        "Regimen:S2",       "TipoCont:S1",
    "PrecioId:I",    "Precio2Id:I",     "Porcentaje2:C",  "ContratoEnt:S20", "NivelComp:I",      "CiudadCt:S10",
    "NombreCiudad",  "Alcance:S1",      "Cobertura:S2",   "Modalidad:S2",    "AplicaPro:S1",     "PorcenPro:C",
    "AplicaMed:S1",  "PorcenMed:C",     "AplicaMat:S1",   "PorcenMat:C",     "IndCoPago:S1",     "IndActPago:S1",
    "RequiereAut:S1", "IndVale:S1",     "IndValidacion:S1", "CuotaMod:S1",   "PolizaNro:S20",    "DescContrato",
    "CuentaGlsDB:S20", "NombreCuenta",  "CodigoConc:S10", "ConceptoId:I",    "NombreConc"};

// Contract 7, complete: it saves as it is.
inline QVariantMap contrato7()
{
    return {{"ContratoId", 7},
            {"ContratoNro", "C-2024-7"},
            {"CodigoFdo", "EPS001"},
            {"EntidadId", 3},
            {"NombreFdo", "SALUD TOTAL"},
            {"FechaIni", naive::dateTime(2024, 1, 1)},
            {"FechaFin", naive::dateTime(2024, 12, 31)},
            {"ValorCont", 5000000.0},
            {"Porcentaje", 90.0},
            {"Objeto", "ATENCION DE URGENCIAS"},
            {"Regimen", "C"},
            {"TipoCont", "E"},
            {"PrecioId", 1},
            {"NivelComp", 2},
            {"Alcance", "M"},
            {"AplicaPro", "N"},
            {"AplicaMed", "N"},
            {"AplicaMat", "N"},
            {"IndCoPago", "S"},
            {"IndActPago", "N"},
            {"RequiereAut", "N"},
            {"IndVale", "N"},
            {"IndValidacion", "N"},
            {"CuotaMod", "N"}};
}

// The reply of getContratoRegPrecio: the record (none for a new contract), the regimes, the price lists.
inline QByteArray registro(const QList<QVariantMap>& contratos)
{
    QList<QVariantList> rows;
    for (const QVariantMap& c : contratos)
        rows << fd::rowOf(kRegistroCols, c);
    return Reply()
        .table("result", kRegistroCols, rows)
        .table("Regimen", {"Regimen:S2", "NombreReg"}, {{"C", "CONTRIBUTIVO"}, {"S", "SUBSIDIADO"}})
        .table("Tarifas", {"PrecioId:I", "NombreLst"}, {{1, "L01 - SOAT 2024"}, {2, "L02 - ISS 2001"}});
}

inline const QStringList kContableCols{
    "ContratoId:I", "CuentaRadAct:S20", "CtaRadAct", "CuentaPagoAct:S20",   "CtaPagAct", "CuentaGastoAct:S20",
    "CtaGstAct",    "CuentaObjAct:S20", "CtaObjAct", "CuentaRadAnt:S20",    "CtaRadAnt", "CuentaPagoAnte:S20",
    "CtaPagAnt",    "CuentaGastoAnte:S20", "CtaGstAnt", "CuentaObjAnte:S20", "CtaObjAnt"};

// The accounting record of a contract: only its current filed account given.
inline QByteArray cuentas(int contratoId)
{
    QVariantList row{contratoId, "13050501", "CLIENTES NACIONALES"};
    while (row.size() < kContableCols.size())
        row << QVariant();
    return Reply().table("result", kContableCols, {row});
}

class ContractsFixture : public moduletest::ModuleFixture {
protected:
    ContractsFixture() : ModuleFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        picklists::install();
        ClipboardService::setInstance(&clipboard);
        DesktopService::setInstance(&desktop);
        reply("THospital.getContratos", lista({filaContrato(7, "C-2024-7"), filaContrato(8, "C-2024-8", 55)}));
        reply("THospital.getContratoRegPrecio", registro({contrato7()}));
        reply("THospital.getCuentasContrato", cuentas(7));
        reply("THospital.ActualizarContrato", lista({filaContrato(7, "C-2024-7")}));
        permisos(QStringLiteral("RUN=S,MOD=S,MET=S"));
    }
    void TearDown() override
    {
        picklists::reset();
        ModuleFixture::TearDown();
        ClipboardService::setInstance(nullptr);
        DesktopService::setInstance(nullptr);
    }

    CatalogListForm* openList() { return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmHealthContractsView"))); }
    CatalogEditorForm* openEditor(int operacion = 1, const QString& contratoId = QStringLiteral("7"))
    {
        return dynamic_cast<CatalogEditorForm*>(
            open(QStringLiteral("TfrmHealthContractsCont"),
                 {QStringLiteral("Operacion=%1").arg(operacion), QStringLiteral("ContratoId=") + contratoId}));
    }
    // The texts shown since `from` (a count of the recorder's entries).
    QStringList shownSince(int from) const
    {
        QStringList shown;
        for (int i = from; i < int(messages.entries().size()); ++i)
            shown << messages.entries()[size_t(i)].text;
        return shown;
    }
    int shownCount() const { return int(messages.entries().size()); }
    // The first row of a table parameter of the latest call of a method.
    QVariantMap sentRow(const QString& classMethod, const QString& param) const
    {
        const QList<StandInRequest> all = calls(classMethod);
        return all.isEmpty() ? QVariantMap() : fd::tableRows(all.last().param(param)).value(0);
    }
    // Types into an editor and leaves it, so its check runs; the message it refused with.
    static QString teclear(QObject* form, const QString& control, const QString& text)
    {
        return typeAndLeave(form, control, text);
    }

    MemoryClipboardService clipboard;
    RecordingDesktopService desktop;
};

} // namespace contracts
