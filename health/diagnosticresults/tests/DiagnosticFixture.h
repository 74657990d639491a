#pragma once
// What the tests of the DiagnosticResults module start from: the module fixture over
// "DIAGNOSTICRESULTS.BPL", doubles of the forms the worklist opens that another module
// or later work builds, a list of requests and the analyzers' catalogue.
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QItemSelectionModel>

namespace diagnostic {

namespace fd = formdriver;
using formdriver::Reply;

inline constexpr const char* kLibrary = "DIAGNOSTICRESULTS.BPL";

inline const QStringList kListaCols{"IngresoId:I", "NovedadId:I", "ItemId:I",   "ProductoId:I", "NovedadDet:I",
                                    "FechaNov:D",  "CodigoProd:S20", "NombreProd", "NombreTSer", "Cantidad:F",
                                    "NumeroNit:S20", "NombreBen",  "SexoMF:S1", "FechaNac:D",  "FechaIng:D",
                                    "MuestraId:S20", "EstadoLab:S2", "Estado:S2"};

struct Solicitud {
    int ingresoId;
    int novedadId = 10;
    int itemId = 1;
    QString muestra = QString();
    QString estadoLab = QString();
    int novedadDet = 0;
    QString estado = QStringLiteral("AC");
};

inline QVariantList solicitud(const Solicitud& s)
{
    return {s.ingresoId, s.novedadId, s.itemId, 900 + s.itemId, s.novedadDet, naive::dateTime(2024, 5, 10, 7, 30),
            QStringLiteral("9030%1").arg(s.itemId), QStringLiteral("HEMOGRAMA %1").arg(s.itemId), "LABORATORIO", 1,
            QStringLiteral("52%1").arg(s.ingresoId), "ANA MARIA ROJAS", "F", naive::dateTime(2000, 5, 20),
            naive::dateTime(2010, 5, 10, 9, 0), s.muestra, s.estadoLab, s.estado};
}

inline QByteArray lista(const QList<Solicitud>& filas)
{
    QList<QVariantList> rows;
    for (const Solicitud& s : filas)
        rows << solicitud(s);
    return Reply().table("result", kListaCols, rows);
}

inline QByteArray equipos()
{
    return Reply().table("result", {"EquipoId:I", "CodigoLab:S10", "NombreLab", "Params:M"},
                         {{1, "C311", "cobas c 311", "Port=COM3"}, {2, "ZZ9", "Equipo sin interfaz", ""}});
}

// The forms of other modules and later work the worklist opens, as doubles.
inline const QStringList kDobles{"TfrmClinicalRecordFormsLab"};

class DiagnosticFixture : public moduletest::ModuleFixture {
protected:
    DiagnosticFixture() : ModuleFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        picklists::install();
        for (const QString& cls : kDobles)
            picklists::installDouble(cls);
        DesktopService::setInstance(&desktop);
        permisos(QStringLiteral("RUN=S,MOD=S,MUE=S,TMS=S,DSG=S"));
    }
    void TearDown() override
    {
        picklists::reset();
        ModuleFixture::TearDown();
        DesktopService::setInstance(nullptr);
    }

    TfrmBase* openList(const QList<Solicitud>& filas)
    {
        reply("THospital.getEquiposLab", equipos());
        reply("THospital.getAyudasDiagnosticas", lista(filas));
        return open(QStringLiteral("TfrmDiagnosticResultsView"));
    }
    static GridView* grid(TfrmBase* list) { return fd::find<GridView>(list, "tvDatos"); }
    static TClientDataSet* datos(TfrmBase* list) { return grid(list)->DataSet(); }
    // Selects the grid's rows (0-based, as shown) one after the other, the last one focused.
    static void select(TfrmBase* list, const QList<int>& rows)
    {
        GridView* g = grid(list);
        g->selectionModel()->clearSelection();
        for (int r : rows) {
            const QModelIndex at = g->model()->index(r, 0);
            g->selectionModel()->setCurrentIndex(at, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        list->findChild<ActionList*>("acManager")->updateNow();
    }

    RecordingDesktopService desktop;
};

} // namespace diagnostic
