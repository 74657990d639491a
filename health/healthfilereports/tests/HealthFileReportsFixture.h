#pragma once
// The fixture of the health-file report forms: the report fixture's session (user 7 with
// every right, site 4 "S01" NORTE, the recording report output, the company and the
// program's "Descargas"), with the look-ups the module's filter panels check codes with
// answering one known row each and nothing for any other code:
//   site "S01" (SedeId 4, "NORTE"), insurer "EPS01" (FondoId 32, "SALUD TOTAL"),
//   contract "C-100" (ContratoId 77, object "CAPITA", insurer 32), staff "FACT1"
//   (UsuarioId 15, "ANA FACTURADORA"), patient "CC" 1020 (HistoriaId 501, "PEDRO PEREZ"),
//   the user's document types "FV" FACTURA and "DV" DEVOLUCION (and one of another
//   scope), and the regimes "C" CONTRIBUTIVO and "S" SUBSIDIADO.
#include "testing/moduletest/FlatFileFixture.h"

namespace healthfilereports {

using moduletest::Reply;
namespace fd = formdriver;

class HealthFileReportsFixture : public moduletest::FlatFileFixture {
protected:
    HealthFileReportsFixture() : FlatFileFixture(QStringLiteral("HealthFileReports.BPL")) {}

    void SetUp() override
    {
        FlatFileFixture::SetUp();
        known(QStringLiteral("THospital.getSedeXCodigo"), QStringLiteral("CodigoSede"), QStringLiteral("S01"),
              {"SedeId:I", "CodigoSede:S20", "NombreSede"}, {4, "S01", "NORTE"});
        known(QStringLiteral("THospital.getEntidadXCodigo"), QStringLiteral("CodigoFdo"), QStringLiteral("EPS01"),
              {"FondoId:I", "CodigoFdo:S10", "NombreFdo", "Estado:S2"}, {32, "EPS01", "SALUD TOTAL", "AC"});
        known(QStringLiteral("THospital.getContratoXNumero"), QStringLiteral("ContratoNro"), QStringLiteral("C-100"),
              {"ContratoId:I", "ContratoNro:S30", "Objeto", "EntidadId:I"}, {77, "C-100", "CAPITA", 32});
        known(QStringLiteral("THospital.getPersonalXCodigo"), QStringLiteral("CodigoUsr"), QStringLiteral("FACT1"),
              {"UsuarioId:I", "CodigoUsr", "NombreUsr"}, {15, "FACT1", "ANA FACTURADORA"});
        known(QStringLiteral("THospital.getBeneficiXNit"), QStringLiteral("NumeroNit"), QStringLiteral("1020"),
              {"HistoriaId:I", "TipoDoc:S2", "NombreBen"}, {501, "CC", "PEDRO PEREZ"});
        reply(QStringLiteral("TContable.getPrefijosTiposDocXUsu"),
              Reply()
                  .table("TiposDoc", {"Alcance:S2", "TipoDocId:S4", "NombreTDoc"},
                         {{"FV", "FV", "FACTURA"}, {"RC", "RC", "RECIBO DE CAJA"}, {"DV", "DV", "DEVOLUCION"}})
                  .json());
        reply(QStringLiteral("THospital.getRegimenes"),
              Reply().table("result", {"RegimenId:S2", "NombreReg"}, {{"C", "CONTRIBUTIVO"}, {"S", "SUBSIDIADO"}}).json());
    }

    // AClassMethod answers the row for AValue of AParam, and no row for any other value.
    void known(const QString& AClassMethod, const QString& AParam, const QString& AValue, const QStringList& AColumns,
               const QVariantList& ARow)
    {
        reply(AClassMethod, Reply().table("result", AColumns, {}).json());
        server.on(AClassMethod, {{AParam, AValue}}, StandInReply::object(Reply().table("result", AColumns, {ARow}).json()));
    }

    // A field of the one record the last call of AClassMethod sent as "Params"
    // ("<absent>" when it is not there, "<not called>" before any call).
    QVariant sentParam(const QString& AClassMethod, const QString& AName) const
    {
        const QList<StandInRequest> calls = server.requests(AClassMethod);
        return calls.isEmpty() ? QVariant(QStringLiteral("<not called>")) : moduletest::sentField(calls.last(), AName);
    }
};

} // namespace healthfilereports
