#pragma once
// What every test of the FixedAssets module starts from: the module fixture over
// "FIXEDASSETS.BPL", a manual clock, an in-memory clipboard, a desktop that records what
// it opens, a register of four assets (one with files, one disposed) and the doubles of
// the forms the register opens that are not built yet or belong to other modules.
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

namespace fatest {

namespace fd = formdriver;
using formdriver::Reply;

inline const QStringList kListaCols{
    "ActivoId:I",   "CodigoAct:S50", "NombreAct",     "CodigoGrp:S8",   "NombreGrp",       "FechaCompra:D",
    "ValorCompra:F", "Salvamento:F", "VidaUtil:I",    "DepAcum:F",      "ValorAct:F",      "CodigoAlt:S30",
    "NombreRes",    "CodigoCar:S10", "NombreCar",     "CodigoProy:S20", "NombreProy",      "Estado:S2",
    "CuentaInvId:S20", "CuentaDepId:S20", "CuentaSldId:S20", "AnexosId:I"};

inline QVariantList filaActivo(int id, const QString& codigo, const QString& estado = QStringLiteral("AC"),
                               int anexosId = 0)
{
    return {id,     codigo,  QStringLiteral("ACTIVO %1").arg(id), "ECO", "EQUIPO DE COMPUTO",
            QDateTime(QDate(2024, 5, 2), QTime()), 3500000.0, 0.0, 60, 1200000.0, 2300000.0, "770" + codigo,
            "ANA PEREZ", "ADM", "ADMINISTRACION", "01.01", "GERENCIA", estado, "1528.05", "5160.25", "1528.99",
            anexosId};
}

// AF-001 (11), AF-002 (12, disposed), AF-003 (10, files in set 9), AF-004 (13).
inline QByteArray registro()
{
    return Reply().table("result", kListaCols,
                         {filaActivo(10, "AF-003", "AC", 9), filaActivo(11, "AF-001"), filaActivo(12, "AF-002", "CE"),
                          filaActivo(13, "AF-004")});
}

class FixedAssetsFixture : public moduletest::ModuleFixture {
protected:
    FixedAssetsFixture() : ModuleFixture(QStringLiteral("FIXEDASSETS.BPL")) {}

    void SetUp() override;
    void TearDown() override;

    CatalogListForm* openList();
    static bool enabled(QObject* form, const QString& action);
    // Focuses the asset's row (and only it).
    static void focus(CatalogListForm* list, int activoId);
    // Selects the assets' rows, the last one focused.
    static void select(CatalogListForm* list, const QList<int>& activoIds);
    static int rowOf(CatalogListForm* list, int activoId);
    static QString value(CatalogListForm* list, int activoId, const QString& field);

    MemoryClipboardService clipboard;
    RecordingDesktopService desktop;
    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<ScopedClock> scopedClock;
};

} // namespace fatest
