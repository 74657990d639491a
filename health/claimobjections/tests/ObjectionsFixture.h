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
#include "platform/rtl/Guarded.h"
#include "platform/system/ClipboardService.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QAbstractSpinBox>
#include <QItemSelectionModel>
#include <QPushButton>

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

// The forms of other modules, as doubles.
inline const QStringList kDobles{"TfrmAccountingVouchersDocm", "TfrmHealthInvoicesFact"};

// The objection as the editor and the novelties read it.
inline const QStringList kGlosaCols{
    "GlosaId:I",   "RadicaId:I",   "FechaGls:D",   "FechaRad:D",    "Radicado:S20", "FechaEnt:D",   "EntidadId:I",
    "CodigoFdo:S10", "NombreFdo",  "TerceroId:I",  "TipoDocId:S4",  "Documento:I",  "ProductoId:I", "CodigoProd:S20",
    "NombreProd",  "TipoGlsId:I",  "CodigoGls:S10", "NombreTGls",   "OrigenId:S1",  "GlosaOt:I",    "GlosaIdOt:I",
    "FechaGlsOt:D", "RadicaIdOt:I", "Descripcion", "ValorGlosa:C",  "SaldoGlosa:C", "Estado:S2",    "CausaEst:S4",
    "ValorEPS:C",  "ValorMOD:C",   "ValorOFR:C"};

struct Glosa {
    int glosaId = 5;
    QString estado = QStringLiteral("AC");
    int terceroId = 77;
    QString origen = QStringLiteral("N");
    double valorMOD = 20000.0;
};

inline QVariantList glosa(const Glosa& g)
{
    return {g.glosaId, 9, naive::dateTime(2024, 3, 1), naive::dateTime(2024, 3, 1), "RAD-2024-9", naive::dateTime(2024, 2, 28),
            3, "EPS001", "SALUD TOTAL EPS", g.terceroId, "FV", 1001, 55, "890201", "CONSULTA MEDICINA GENERAL", 4, "TA01",
            "TARIFAS", g.origen, g.origen == QLatin1String("R") ? QVariant(12) : QVariant(), g.origen == QLatin1String("R") ? QVariant(12) : QVariant(),
            naive::dateTime(2024, 3, 1), 9, "GLOSA POR TARIFA", 150000.0, 150000.0, g.estado, ".", 500000.0,
            g.valorMOD < 0 ? QVariant() : QVariant(g.valorMOD), 5000.0};
}

// The novelties of an objection.
inline const QStringList kNovedadCols{
    "GlosaId:I",   "ItemId:I",       "FechaNov:D",      "Descripcion",   "CausaEst:S4", "NombreEstd",   "ValorNov:C",
    "IndNotaCr:S1", "TipoDocId:S4",  "Documento:I",     "NombreTDoc",    "IndMovVta:S1", "ConceptoDIAN:S1",
    "Responsable:S40", "AreaRespon:I", "Descargos",     "ActaConcil:S20", "FechaActa:D", "NombreUsr",   "TipoDocGls:S4",
    "DocumentoGls:I"};

struct Novedad {
    int itemId = 1;
    QString nota = QStringLiteral("N");
    int documento = 0;
    int documentoGls = 0;
};

inline QVariantList novedad(const Novedad& n)
{
    const bool credito = n.nota == QLatin1String("S");
    return {5, n.itemId, naive::dateTime(2024, 3, 5), "RESPUESTA ENVIADA", credito ? "NC" : "RE", "RESPONDIDA",
            credito ? 40000.0 : 0.0, n.nota, credito ? "DV" : "", n.documento, credito ? "DEVOLUCION VENTA" : "",
            credito ? "S" : "", credito ? "1" : "", credito ? "JEFE FACTURACION" : "", 2, credito ? "ERROR DE TARIFA" : "",
            "", QVariant(), "ADMIN", n.documentoGls > 0 ? "CG" : "", n.documentoGls};
}

inline QByteArray causas(const QString& estado)
{
    return Reply().table("result", {"CausaEst:S4", "NombreEstd"},
                         {{estado == QLatin1String("CE") ? "NC" : "RE", estado == QLatin1String("CE") ? "NOTA CREDITO" : "RESPONDIDA"}});
}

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
        ClipboardService::setInstance(&clipboard);
        permisos(QStringLiteral("RUN=S,MOD=S,ANL=S,CRG=S,CON=S,ABR=S,MSV=S,NCR=S"));
    }
    void TearDown() override
    {
        picklists::reset();
        ModuleFixture::TearDown();
        DesktopService::setInstance(nullptr);
        ClipboardService::setInstance(nullptr);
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

    // ---- driving dialogs
    static DataEditor* box(TfrmBase* form, const QString& name) { return DataEditor::of(fd::find<QWidget>(form, name)); }
    // A value put in a box as if typed, and the box left.
    static void escribir(TfrmBase* form, const char* name, const QVariant& value)
    {
        DataEditor* ed = box(form, QString::fromLatin1(name));
        ed->setEditValue(value);
        ed->setEditModified(true);
        ed->postEditValue();
    }
    // typeAndLeave, a number box emptied first.
    static QString teclear(TfrmBase* form, const char* name, const QString& text)
    {
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(fd::find<QWidget>(form, QString::fromLatin1(name))))
            spin->clear();
        return typeAndLeave(form, QString::fromLatin1(name), text);
    }
    static void aceptar(TfrmBase* form)
    {
        guarded([&] { fd::find<QPushButton>(form, "btAceptar")->click(); });
    }
    // Chooses an item of a pick list and leaves it: its check runs, its value is written.
    static void elegir(TfrmBase* form, const char* name, int index)
    {
        auto* combo = fd::find<ImageComboBox>(form, QString::fromLatin1(name));
        combo->setCurrentIndex(index);
        combo->setEditModified(true);
        guarded([&] { combo->postEditValue(); });
    }

    RecordingDesktopService desktop;
    MemoryClipboardService clipboard;
};

} // namespace objections
