#pragma once
// What the tests of the InsurerAuthorizations module start from: the module fixture over
// "INSURERAUTHORIZATIONS.BPL", the server generation, rights per program, and the
// replies of a list, a procedure request with its lists and an emergency notice.
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QGridLayout>
#include <QLabel>

namespace authorizations {

namespace fd = formdriver;
using formdriver::Reply;

inline constexpr const char* kLibrary = "INSURERAUTHORIZATIONS.BPL";

inline const QStringList kListaCols{"AutorizaId:I", "AutorizaInt:I", "HoraAut:D",  "TipoAutId:I", "NumeroNit:S20",
                                    "NombreBen",    "CodigoFdo:S10", "NombreFdo",  "EMail",       "NombreUsr",
                                    "NombreEsp",    "Estado:S2",     "NombreEstd"};

inline QVariantList fila(int id, int tipo, const char* estado = "AC")
{
    return {id, 100 + id, naive::dateTime(2024, 3, 30, 10, 15), tipo, "123", "ANA ROJAS", "EPS01", "SALUD TOTAL",
            "eps@x.co", "JUAN PEREZ", "PEDIATRIA", estado, QString::fromLatin1(estado) == "AN" ? "ANULADA" : "ACTIVA"};
}

inline QByteArray lista(const QList<QVariantList>& filas) { return Reply().table("result", kListaCols, filas); }

// The request's record as the server keeps it.
inline const QStringList kAutorizaCols{
    "AutorizaId:I",   "AutorizaInt:I",  "TipoAutId:I",    "Estado:S2",      "FechaAut:D",      "HoraAut:D",
    "IngresoId:I",    "SedeId:I",       "HistoriaId:I",   "NumeroNit:S20",  "NombreBen",       "EntidadId:I",
    "CodigoFdo:S10",  "NombreFdo",      "EMail",          "CodigoUsr:S20",  "MedicoId:I",      "NombreUsr",
    "NombreEsp",      "DiagnostPpal:S10", "DiagnostRel1:S10", "DiagnostRel2:S10", "DiagnostRel3:S10",
    "NombreDxPpal",   "NombreDxRel1",   "NombreDxRel2",   "NombreDxRel3",   "CausaExt:S5",     "Justifica:M",
    "Prioridad:I",    "TipoAtnId:I",    "TipoSerId:S5",   "UbicacionId:I",  "CamaId:I",        "Regimen:S5"};

struct Autoriza {
    int id = 12;
    int tipo = 2;
    QString dxPpal = QStringLiteral("J189");
    QString justifica = QStringLiteral("DOLOR ABDOMINAL");
    int prioridad = 1;
    QString causa = QStringLiteral("13");
    QString tipoSer = QStringLiteral("H");
    int ubicacion = 8;
};

inline QVariantList autoriza(const Autoriza& a)
{
    return {a.id,   100 + a.id, a.tipo,       "AC",        naive::dateTime(2024, 3, 30), naive::timeOnly(QTime(10, 15)),
            5,      3,          40,           "123",       "ANA ROJAS",                  7,
            "EPS01", "SALUD TOTAL", "eps@x.co", "JPEREZ",  21,                           "JUAN PEREZ",
            "PEDIATRIA", a.dxPpal, "",        "",          "",                           a.dxPpal.isEmpty() ? "" : "NEUMONIA",
            "",     "",         "",           a.causa,     a.justifica,                  a.prioridad,
            1,      a.tipoSer,  a.ubicacion,  2,           "C"};
}

// The captions of the first column of the request page, from top to bottom.
inline QStringList captionsOfRequestPage(TfrmBase& AForm)
{
    QStringList out;
    auto* page = AForm.findChild<QWidget*>(QStringLiteral("tsDatos"));
    auto* grid = page ? qobject_cast<QGridLayout*>(page->layout()) : nullptr;
    if (!grid)
        return out;
    for (int row = 0; row < grid->rowCount(); ++row)
        if (QLayoutItem* item = grid->itemAtPosition(row, 0))
            if (auto* label = qobject_cast<QLabel*>(item->widget()))
                out << label->text();
    return out;
}

inline const QStringList kDetalleCols{"CodigoProd:S20", "NombreProd", "Cantidad:F", "ProductoId:I"};

// The reply that opens a procedure request: the record, its lines and the three lists.
inline QByteArray procParam(const QList<QVariantList>& registro, const QList<QVariantList>& lineas)
{
    return Reply()
        .table("result", kAutorizaCols, registro)
        .table("Detalle", kDetalleCols, lineas)
        .table("Regimen", {"Regimen:S5", "NombreReg"}, {{"C", "CONTRIBUTIVO"}, {"S", "SUBSIDIADO"}})
        .table("TiposServicio", {"TipoSerId:S5", "NombreTSer"}, {{"H", "HOSPITALIZACION"}, {"U", "URGENCIAS"}})
        .table("CausaExt", {"CausaCod:S5", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}, {"01", "ACCIDENTE DE TRABAJO"}});
}

class AuthorizationsFixture : public moduletest::ModuleFixture {
protected:
    AuthorizationsFixture() : ModuleFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        picklists::install();
        DesktopService::setInstance(&desktop);
        version("4.0");
        permisos(QStringLiteral("RUN=S,MOD=S,APR=S,FEC=S,DSG=S"));
        workParam(QStringLiteral("SedeId"), 3);
        reply("THospital.getUbicacionesXSede", Reply().table("result", {"UbicacionId:I", "NombreUbc"}, {{8, "PISO 2"}, {9, "PISO 3"}}));
        reply("THospital.getCamasXUbicacion", Reply().table("result", {"CamaId:I", "NombreCama"}, {{2, "CAMA 2"}}));
    }
    void TearDown() override
    {
        picklists::reset();
        ModuleFixture::TearDown();
        DesktopService::setInstance(nullptr);
    }

    void version(const char* AVersion) { dm->svrParams().setValue(QStringLiteral("VERSION"), QString::fromLatin1(AVersion)); }
    // The rights of one program (the others keep the general reply).
    void permisosDe(const char* APrograma, const char* ARights)
    {
        server.on(QStringLiteral("TConsole.getPermisosPrg"), {{QStringLiteral("CodigoProg"), QString::fromLatin1(APrograma)}},
                  Reply().value(QStringLiteral("result"), QString::fromLatin1(ARights)).json());
    }

    TfrmBase* openList(const QStringList& lines, const QList<QVariantList>& filas = {fila(12, 2)})
    {
        reply("THospital.getAutorizacionesParam", lista(filas));
        return open(QStringLiteral("TfrmInsurerAuthorizationsView"), lines);
    }
    static GridView* grid(TfrmBase* f, const char* name = "tvDatos") { return fd::find<GridView>(f, QLatin1String(name)); }
    static TClientDataSet* datos(TfrmBase* f, const char* name = "tvDatos") { return grid(f, name)->DataSet(); }
    static bool enabled(TfrmBase* f, const char* name) { return action(f, QLatin1String(name))->isEnabled(); }

    RecordingDesktopService desktop;
};

} // namespace authorizations
