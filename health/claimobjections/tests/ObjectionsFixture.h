#pragma once
// What every test of the ClaimObjections module starts from: the module fixture over
// "CLAIMOBJECTIONS.BPL", doubles of the forms the register opens (the editor, the
// novelties, the closing, mass-novelty and import dialogs, the accounting voucher), a
// desktop that records what it opens, a list of objections in every state, and the
// ways a user drives the register.
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QItemSelectionModel>

namespace objections {

namespace fd = formdriver;
using formdriver::Reply;

inline constexpr const char* kLibrary = "CLAIMOBJECTIONS.BPL";

inline const QStringList kListaCols{
    "GlosaId:I",     "RadicaId:I",   "FechaGls:D",    "TipoDocId:S4",   "Documento:I",    "Descripcion",
    "ValorGlosa:C",  "AceptadoGl:C", "SaldoGlosa:C",  "ValorAceptado:C", "EntidadId:I",   "CodigoFdo:S10",
    "NombreFdo",     "ContratoNro:S20", "CodigoGls:S10", "NombreTGls",  "CodigoProd:S20", "NombreProd",
    "Estado:S2",     "NombreEstd",   "ActaConc:S20",  "FechaActa:D",    "TipoCierre:S1",  "TipoDocGls:S4",
    "DocumentoGls:I", "TipoDocGlsC:S4", "DocumentoGlsC:I", "AnexosId:I"};

struct Fila {
    int glosaId;
    QString estado = QStringLiteral("AC");
    double valor = 100000.0;
    double aceptado = 0.0;
    int anexosId = 0;
    int documentoGls = 0;
    int documentoGlsC = 0;
    int radicaId = 9;
};

inline QVariantList fila(const Fila& f)
{
    return {f.glosaId, f.radicaId, naive::dateTime(2024, 3, 4), "FV", 1500 + f.glosaId, "GLOSA POR TARIFA",
            f.valor, f.aceptado, f.valor - f.aceptado, f.aceptado, 3, "EPS001", "SALUD TOTAL EPS", "C-2024-7",
            "TA01", "TARIFAS", "890201", "CONSULTA MEDICINA GENERAL", f.estado, "", "", QVariant(),
            f.estado == QLatin1String("CE") ? "A" : "", "CG", f.documentoGls, "CC", f.documentoGlsC, f.anexosId};
}

inline QByteArray lista(const QList<Fila>& filas)
{
    QList<QVariantList> rows;
    for (const Fila& f : filas)
        rows << fila(f);
    return Reply().table("result", kListaCols, rows);
}

// The forms of later work and of another module, as doubles.
inline const QStringList kDobles{"TfrmClaimObjectionsEdit", "TfrmClaimObjectionsGlos", "TfrmClaimObjectionsMsv",
                                 "TfrmClaimObjectionsCGls", "TfrmClaimObjectionsCarg", "TfrmAccountingVouchersDocm"};

class ObjectionsFixture : public moduletest::ModuleFixture {
protected:
    ObjectionsFixture() : ModuleFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        picklists::install();
        for (const QString& cls : kDobles)
            picklists::installDouble(cls);
        DesktopService::setInstance(&desktop);
        permisos(QStringLiteral("RUN=S,MOD=S,ANL=S,CRG=S,CON=S,ABR=S,MSV=S"));
    }
    void TearDown() override
    {
        picklists::reset();
        ModuleFixture::TearDown();
        DesktopService::setInstance(nullptr);
    }

    // The register over a list of these rows.
    TfrmBase* openList(const QList<Fila>& filas)
    {
        reply("THospital.getGlosas", lista(filas));
        return open(QStringLiteral("TfrmClaimObjectionsView"));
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
    static Action* act(TfrmBase* list, const char* name) { return action(list, QString::fromLatin1(name)); }
    // The GlosaId of the list's rows, in the dataset's order.
    static QList<int> ids(TfrmBase* list)
    {
        QList<int> out;
        TClientDataSet* ds = datos(list);
        const int at = ds->RecNo();
        for (ds->First(); !ds->Eof(); ds->Next())
            out << ds->FieldByName("GlosaId")->AsInteger();
        ds->SetRecNo(at);
        return out;
    }

    RecordingDesktopService desktop;
};

} // namespace objections
