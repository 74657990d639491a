#pragma once
// What every test of the FixedAssets module starts from: the module fixture over
// "FIXEDASSETS.BPL", a manual clock, an in-memory clipboard, a desktop that records what
// it opens, a register of four assets (one with files, one disposed), one asset's full
// record, and the doubles of the forms of other modules.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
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

inline std::string s(const QString& q) { return q.toStdString(); }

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

// The files of the attachments panel.
inline const QStringList kArchivoCols{"ArchivoId:I", "ItemId:I", "NombreArc", "Descripcion", "ClasificaId:I", "NombreUsr",
                                      "FechaIng:D", "Tamano:I"};

// The full record the editor loads (and the detail's asset row).
inline const QStringList kActivoCols{
    "ActivoId:I",     "CodigoAct:S50",   "NombreAct",       "CodigoAlt:S30",  "GrupoActId:I",    "CodigoGrp:S8",
    "NombreGrp",      "VidaUtil:I",      "VidaUtilNIF:I",   "TipoBien:S1",    "EstadoBien:S1",   "CarpetaId:I",
    "ArbolId:I",      "CodigoCar:S10",   "NombreCar",       "ProyectoId:I",   "CodigoProy:S20",  "NombreProy",
    "ResponsableId:I", "NumeroNitRes:S20", "NombreRes",     "Descripcion:M",  "ValorCompra:C",   "FechaCompra:D",
    "ProveedorId:I",  "NumeroNit:S20",   "NombreTerc",      "SoporteCompra:S20", "TipoAdquis:S2", "Garantia:I",
    "FechaVenceGrt:D", "FechaPrxMnt:D",  "ValorIni:C",      "ValorIniNIF:C",  "DepAcumIni:C",    "DepAcumIniNIF:C",
    "MesesDepIni:I",  "MesesDepIniNIF:I", "Salvamento:C",   "DepAcum:C",      "DepAcumNIF:C",    "MesesDep:I",
    "MesesDepNIF:I",  "ValorAct:C",      "ValorActNIF:C",   "ValorCom:C",     "FechaCom:D",      "Marca",
    "Modelo",         "Serial",          "Ubicacion:M",     "NumEscritura",   "NumMatricula",    "AreaBien",
    "Notaria",        "CiudadIdNotaria:I", "NombreCiudad",  "Estado:S2",      "AnexosId:I"};

// Asset 5, a movable computer of group G1 in use, with its opening balances.
inline QVariantMap activo5()
{
    return {{"ActivoId", 5},          {"CodigoAct", "AF-005"},   {"NombreAct", "PORTATIL GERENCIA"},
            {"CodigoAlt", "7701005"}, {"GrupoActId", 3},         {"CodigoGrp", "ECO"},
            {"NombreGrp", "EQUIPO DE COMPUTO"}, {"VidaUtil", 60}, {"VidaUtilNIF", 48},
            {"TipoBien", "M"},        {"EstadoBien", "B"},       {"CarpetaId", 8},
            {"ArbolId", 3},           {"CodigoCar", "ADM"},      {"NombreCar", "ADMINISTRACION"},
            {"ResponsableId", 40},    {"NumeroNitRes", "52100200"}, {"NombreRes", "ANA PEREZ"},
            {"ValorCompra", 3500000.0}, {"FechaCompra", QDateTime(QDate(2024, 1, 31), QTime())},
            {"ValorIni", 3500000.0},  {"DepAcumIni", 250000.0},  {"MesesDepIni", 4},
            {"Salvamento", 100000.0}, {"Marca", "LENOVO"},       {"Estado", "AC"}};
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
    report::RecordingReportUi ui;   // prints, previews and designs
    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<ScopedClock> scopedClock;
};

} // namespace fatest
