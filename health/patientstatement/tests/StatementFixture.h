#pragma once
// What the tests of the PatientStatement module start from: the module fixture over
// "PATIENTSTATEMENT.BPL", the forms of other modules as doubles, and an admission's
// account written as the server sends it (account rows, admission row, dispatches).
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <ostream>
#include <string>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace pstat {

namespace fd = formdriver;
using formdriver::Reply;
using picklists::ResultLine;

inline TClientDataSet* table(QObject* form, const char* name)
{
    return fd::find<TClientDataSet>(form, QString::fromLatin1(name));
}

// The forms of other modules the statement opens.
inline const QStringList kDoubles{"TfrmPatientAdmissionEdit", "TfrmHealthInvoicesPago", "TfrmHealthInvoicesLqQx",
                                  "TfrmHealthInvoicesIFac", "TfrmHealthInvoicesFact"};

inline const QStringList kDetalleCols{
    "RegistroId:I", "PadreId:I",   "TipoRegId:S1",  "Estado:S2",      "FechaNov:D",   "ProductoId:I",
    "CodigoProd:S20", "NombreProd", "Descripcion",  "CodigoFdo:S20",  "NombreFdo",    "ContratoNro:S20",
    "Objeto",       "CodigoTar:S20", "Cantidad:F",  "ValorUNT:C",     "ValorTOT:C",   "ValorUSR:C",
    "NovedadDet:I", "TipoDocId:S4", "Documento:L",  "EstadoFac:S2",   "Regimen:S1",   "RegimenCont:S1",
    "RegimenSubs:S1", "CodigoPyP:S20", "Etapa:S20", "MedicoId:I",     "CodigoUsr:S20", "NombreUsr",
    "OrdenaId:I",   "CodigoOrd:S20", "NombreOrd",   "ProyectoId:I",   "CodigoProy:S20", "NombreProy"};

inline const QStringList kIngresoCols{
    "IngresoId:I",  "FechaEnt:D",   "FechaNac:D",   "NumeroNit:S20", "NombreBen",     "HistoriaId:I",
    "EntidadId:I",  "CodigoFdo:S20", "NombreFdo",   "ContratoId:I",  "ContratoNro:S20", "Objeto",
    "TipoAtenId:S1", "TipoSerOt:S1", "TipoSerId:S1", "Estado:S2",    "PrecioId:I",    "Precio2Id:I",
    "ProgPyPId:I",  "CodigoPyP:S20", "NombrePyP",   "AlcanceProg:S1", "AutorizaNro:S20", "NivelComp:I",
    "IndActPago:S1", "FarmaciaId:I", "CodigoBod:S20", "NombreBod",   "ValorTOT:C",    "ValorEPS:C",
    "ValorCGO:C",   "ValorIPS:C",   "ValorOFR:C",   "ValorUSR:C"};

inline const QStringList kDespachoCols{"CodigoProd:S20", "NombreProd", "LoteNro:S20", "Cantidad:F"};

// An account row: its id, parent and kind, the rest as given.
inline QVariantList row(int registro, int padre = 0, const char* tipoReg = "", QVariantMap more = {})
{
    more.insert(QStringLiteral("RegistroId"), registro);
    more.insert(QStringLiteral("PadreId"), padre);
    more.insert(QStringLiteral("TipoRegId"), QString::fromLatin1(tipoReg));
    if (!more.contains(QStringLiteral("Estado")))
        more.insert(QStringLiteral("Estado"), QStringLiteral("AC"));
    if (!more.contains(QStringLiteral("CodigoProd")))
        more.insert(QStringLiteral("CodigoProd"), QStringLiteral("P%1").arg(registro));
    if (!more.contains(QStringLiteral("NombreProd")))
        more.insert(QStringLiteral("NombreProd"), QStringLiteral("SERVICIO %1").arg(registro));
    return fd::rowOf(kDetalleCols, more);
}

// The admission 55 of patient 7, as given, the rest changed by `more`.
inline QVariantList ingreso(QVariantMap more = {})
{
    const QVariantMap base{{"IngresoId", 55},
                           {"FechaEnt", naive::dateTime(2024, 3, 1, 8, 30)},
                           {"FechaNac", naive::dateTime(1980, 5, 2)},
                           {"NumeroNit", "52123456"},
                           {"NombreBen", "ANA PEREZ"},
                           {"HistoriaId", 7},
                           {"EntidadId", 8},
                           {"CodigoFdo", "EPS01"},
                           {"NombreFdo", "SALUD TOTAL"},
                           {"ContratoId", 21},
                           {"ContratoNro", "C-21"},
                           {"Objeto", "CONTRATO EVENTO 2024"},
                           {"TipoAtenId", "C"},
                           {"TipoSerOt", "H"},
                           {"TipoSerId", "H"},
                           {"Estado", "AC"},
                           {"PrecioId", 3},
                           {"Precio2Id", 0},
                           {"ProgPyPId", 0},
                           {"NivelComp", 3},
                           {"IndActPago", "N"},
                           {"FarmaciaId", 0},
                           {"ValorTOT", 45000},
                           {"ValorEPS", 43500},
                           {"ValorCGO", 1500},
                           {"ValorIPS", 0},
                           {"ValorOFR", 0},
                           {"ValorUSR", 1500}};
    QVariantMap values = base;
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        values.insert(it.key(), it.value());
    return fd::rowOf(kIngresoCols, values);
}

class StatementFixture : public moduletest::ModuleFixture {
protected:
    StatementFixture() : ModuleFixture(QStringLiteral("PATIENTSTATEMENT.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        picklists::install();
        for (const QString& cls : kDoubles)
            picklists::installDouble(cls);
        picklists::reset();
        sessionUser(7);
        permisos(QStringLiteral("RUN=S,MOD=S,ETM=S,CPG=S,DSG=S,DVL=S,CNS=S"));
    }

    // The reply of the statement's load.
    void estado(const QList<QVariantList>& rows, const QVariantList& admission = ingreso(),
                const QList<QVariantList>& despachos = {})
    {
        reply(QStringLiteral("THospital.getEstadoCuentaIng"),
              Reply()
                  .table(QStringLiteral("result"), kDetalleCols, rows)
                  .table(QStringLiteral("Ingreso"), kIngresoCols, {admission})
                  .table(QStringLiteral("Despachos"), kDespachoCols, despachos)
                  .json());
    }

    // The rights of one program ("ETM=S,DVL=S"), the others as scripted before.
    void permisosDe(const QString& program, const QString& commaText)
    {
        server.on(QStringLiteral("TConsole.getPermisosPrg"), {{QStringLiteral("CodigoProg"), program}},
                  StandInReply::value(commaText));
    }

    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop{desktop};
};

} // namespace pstat
