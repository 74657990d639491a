#pragma once
// What every test of the EmploymentContracts module starts from: the module fixture over
// "EMPLOYMENTCONTRACTS.BPL", a manual clock, an in-memory clipboard, a desktop that
// records what it opens, the stand-in's replies for a list of contracts in four states
// and for one contract's editor, and the doubles of the forms of other modules.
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

namespace emptest {

namespace fd = formdriver;
using formdriver::Reply;

inline constexpr const char* kLibrary = "EMPLOYMENTCONTRACTS.BPL";

inline const QStringList kListaCols{
    "ContratoId:I", "ContratoNro:S20", "NumeroNit:S20", "NombreTerc", "NombreTNom",  "FechaIngreso:D", "FechaFinal:D",
    "CodigoCar:S10", "NombreCar",      "NombreEmp",     "GradoEmpl:S10", "CodigoProy:S20", "NombreProy", "Estado:S2",
    "NombreEstd",   "NombreEPS",       "NombreEFP",     "NombreCES",  "NombreCCF",   "AnexosId:I",     "TerceroId:I"};

inline QVariantList filaContrato(int id, const QString& estado, int anexosId = 0)
{
    return {id, QStringLiteral("CT-%1").arg(id), QString::number(1000 + id), QStringLiteral("EMPLEADO %1").arg(id),
            "QUINCENAL", QDateTime(QDate(2025, 1, 2), QTime()), QVariant(), "219", "PROFESIONAL", "", "",
            "01.01", "ADMINISTRACION", estado, estado, "SALUD TOTAL", "PORVENIR", "PORVENIR", "COMFAMA", anexosId, 77};
}

// Contracts 15 (active, with files in folder 9), 16 pending, 17 finished, 18 voided.
inline QByteArray lista()
{
    return Reply().table("result", kListaCols,
                         {filaContrato(15, "AC", 9), filaContrato(16, "CA"), filaContrato(17, "CE"),
                          filaContrato(18, "AN")});
}

class EmploymentFixture : public moduletest::ModuleFixture {
protected:
    EmploymentFixture() : ModuleFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override;
    void TearDown() override;

    // The session row, with PresuptoOf when given.
    void session(const QString& presuptoOf);
    CatalogListForm* openList();
    static bool enabled(QObject* form, const QString& action);
    // Focuses the row of the contract.
    static void focus(CatalogListForm* list, int contratoId);
    // A field of the current row as text.
    static QString field(TClientDataSet* ds, const char* name) { return ds->FieldByName(QLatin1String(name))->AsString(); }
    CatalogEditorForm* openEditor(int operacion, int contratoId);

    MemoryClipboardService clipboard;
    RecordingDesktopService desktop;
    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<ScopedClock> scopedClock;
};

} // namespace emptest
