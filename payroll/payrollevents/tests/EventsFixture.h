#pragma once
// What every test of the PayrollEvents module starts from: the event modules' fixture
// over "PAYROLLEVENTS.BPL" and a list of four events: 15 open, 16 closed, 17 voided, 18
// open with supporting files.
#include "payroll/common/tests/EventModuleFixture.h"

namespace evtest {

namespace fd = formdriver;
using formdriver::Reply;

inline const QStringList kNovedadCols{
    "NovedadId:I", "FechaNov:D", "TerceroId:I", "NumeroNit:S20", "NombreTerc", "ConceptoId:I", "CodigoConc:S10",
    "NombreConc", "Unidad:S20", "Cantidad:F", "ValorBase:C", "ValorCuota:C", "ValorCredito:C", "SaldoCredito:C",
    "IndAplica:I", "Frecuencia:I", "FrecuenciaTN:I", "PerGracia:I", "EntidadId:I", "NitEntidad:S20", "NombreEnti",
    "TipoDocId:S5", "Documento:L", "FechaIni:D", "FechaFin:D", "Descripcion", "Estado:S2", "AnexosId:I",
    "IndCartera:S1", "IndCantidad:S1", "IndBase:S1", "IndValor:S1", "IndSaldo:S1", "IndTercero:S1", "CodigoNE:S10"};

struct Flags {
    const char* cartera = "N";
    const char* cantidad = "N";
    const char* base = "N";
    const char* valor = "S";
    const char* saldo = "N";
    const char* tercero = "N";
    const char* codigoNE = "";
};

inline QVariantList novedad(int id, const QString& estado, int perGracia = 0, int frecuenciaTN = 4, int anexosId = 0,
                            const Flags& f = {})
{
    return {id, QDateTime(QDate(2024, 3, 1), QTime()), 77, "1020", "ANA PEREZ", 5, "105", "PRESTAMO",
            "Horas", 0.0, 0, 50000, 400000, 300000, 1, frecuenciaTN, frecuenciaTN, perGracia, 0, "", "",
            "", 0, QVariant(), QVariant(), "CUOTA PRESTAMO", estado, anexosId,
            f.cartera, f.cantidad, f.base, f.valor, f.saldo, f.tercero, f.codigoNE};
}

inline QByteArray lista()
{
    return Reply().table("result", kNovedadCols,
                         {novedad(15, "AC"), novedad(16, "CE", 1), novedad(17, "AN", 2), novedad(18, "AC", 0, 4, 9)});
}

class EventsFixture : public evkit::EventModuleFixture {
protected:
    EventsFixture() : EventModuleFixture(QStringLiteral("PAYROLLEVENTS.BPL"), QStringLiteral("PayrollEvents")) {}

    void SetUp() override
    {
        EventModuleFixture::SetUp();
        reply(QStringLiteral("TNomina.getNovedadesLiq"), lista());
    }
};

} // namespace evtest
