#pragma once
// What every test of the PayrollEvents module starts from: the module fixture over
// "PAYROLLEVENTS.BPL", a manual clock on 15/03/2024, an in-memory clipboard, a desktop
// that records what it opens, and a list of four events: 15 open, 16 closed, 17 voided,
// 18 open with supporting files.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/StringList.h"
#include "platform/system/ClipboardService.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <memory>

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

class EventsFixture : public moduletest::ModuleFixture {
protected:
    EventsFixture() : ModuleFixture(QStringLiteral("PAYROLLEVENTS.BPL")) {}

    void SetUp() override
    {
        clock = std::make_unique<ManualClock>(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
        scopedClock = std::make_unique<ScopedClock>(*clock);
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,CRG=S"));
        static const bool installed = [] {
            picklists::install();
            picklists::installDouble(QStringLiteral("TfrmSupportRequestsArch"));
            return true;
        }();
        (void)installed;
        picklists::reset();
        ClipboardService::setInstance(&clipboard);
        DesktopService::setInstance(&desktop);
        reply(QStringLiteral("TNomina.getNovedadesLiq"), lista());
    }
    void TearDown() override
    {
        ModuleFixture::TearDown();
        picklists::reset();
        ClipboardService::setInstance(nullptr);
        DesktopService::setInstance(nullptr);
        scopedClock.reset();
        clock.reset();
    }

    CatalogListForm* openList() { return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmPayrollEventsView"))); }
    static bool enabled(QObject* form, const QString& name)
    {
        Action* a = ModuleFixture::action(form, name);
        return a && a->isEnabled();
    }
    static void focus(CatalogListForm* list, int novedadId)
    {
        TClientDataSet* ds = list->tbDatos();
        ASSERT_TRUE(ds->Locate(QStringLiteral("NovedadId"), novedadId)) << novedadId;
        ASSERT_TRUE(list->tvDatos->focusRecNo(ds->RecNo()));
        list->updateActions();
    }
    // The editor on one event (the reply of getNovedadLiq given first).
    CatalogEditorForm* openEditor(int operacion, int novedadId)
    {
        return dynamic_cast<CatalogEditorForm*>(
            open(QStringLiteral("TfrmPayrollEventsNovd"),
                 {QStringLiteral("Operacion=%1").arg(operacion), QStringLiteral("NovedadId=%1").arg(novedadId)}));
    }

    MemoryClipboardService clipboard;
    RecordingDesktopService desktop;
    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<ScopedClock> scopedClock;
};

} // namespace evtest
