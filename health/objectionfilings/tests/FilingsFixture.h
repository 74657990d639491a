#pragma once
// What the tests of the ObjectionFilings module start from: the module fixture over
// "OBJECTIONFILINGS.BPL", a list of filings in every state, the filing as the editor and
// the closing dialog read it, and the ways a user drives the forms.
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QItemSelectionModel>
#include <QPushButton>

namespace filings {

namespace fd = formdriver;
using formdriver::Reply;

inline constexpr const char* kLibrary = "OBJECTIONFILINGS.BPL";

inline const QStringList kListaCols{"RadicaId:I", "Radicado:S20",   "FechaRad:D",  "EntidadId:I", "CodigoFdo:S10",
                                    "NombreFdo",  "TipoGlosa:S1",   "RadicaEnt:S20", "FechaEnt:D", "Descripcion",
                                    "Estado:S2",  "FechLimite:D",   "CausaAnul:S100", "FechaRta:D", "RadicaRta:S20",
                                    "CantGlosas:I", "VlrGlosas:C",  "AnexosId:I"};

inline QVariantList filaLista(int id, const char* estado, int anexos = 0)
{
    return {id, QStringLiteral("R-%1").arg(id), naive::dateTime(2024, 3, 1), 3, "EPS001", "SALUD TOTAL EPS", "N",
            QStringLiteral("E-%1").arg(id), naive::dateTime(2024, 2, 28), "GLOSAS MARZO", estado, naive::dateTime(2024, 3, 22),
            QString::fromLatin1(estado) == QLatin1String("AN") ? "ERROR DE DIGITACION" : "", QVariant(), "", 4, 250000.0, anexos};
}

inline QByteArray lista(const QList<QVariantList>& rows) { return Reply().table("result", kListaCols, rows); }

// The filing as getRadicadoGlosa and getRadicadoCierre give it.
inline const QStringList kRegistroCols{"RadicaId:I", "Radicado:S20", "FechaRad:D",   "EntidadId:I", "CodigoFdo:S10",
                                       "NombreFdo",  "TipoGlosa:S1", "RadicaEnt:S20", "FechaEnt:D", "Descripcion",
                                       "Estado:S2",  "FechLimite:D", "CausaAnul:S100", "FechaRta:D", "RadicaRta:S20",
                                       "EnviadoPor:S60", "GuiaNro:S30", "CajaNro:S20"};

inline QVariantList registro(int id, const QString& estado)
{
    return {id, "R-7", naive::dateTime(2024, 3, 1), 3, "EPS001", "SALUD TOTAL EPS", "N", "E-7", naive::dateTime(2024, 2, 28),
            "GLOSAS MARZO", estado, naive::dateTime(2024, 3, 22), "", QVariant(), "", "", "", ""};
}

class FilingsFixture : public moduletest::ModuleFixture {
protected:
    FilingsFixture() : ModuleFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,ANL=S,DSG=S"));
    }

    TfrmBase* openList(const QList<QVariantList>& rows)
    {
        reply("THospital.getRadicadosGlosas", lista(rows));
        return open(QStringLiteral("TfrmObjectionFilingsView"));
    }
    static GridView* grid(TfrmBase* list) { return fd::find<GridView>(list, "tvDatos"); }
    static void focus(TfrmBase* list, int row)
    {
        GridView* g = grid(list);
        g->selectionModel()->setCurrentIndex(g->model()->index(row, 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        list->findChild<ActionList*>("acManager")->updateNow();
    }
    static DataEditor* box(TfrmBase* form, const char* name) { return DataEditor::of(fd::find<QWidget>(form, QString::fromLatin1(name))); }
    // A value put in a box as if typed, and the box left.
    static void escribir(TfrmBase* form, const char* name, const QVariant& value)
    {
        DataEditor* ed = box(form, name);
        ed->setEditValue(value);
        ed->setEditModified(true);
        ed->postEditValue();
    }
    static void aceptar(TfrmBase* form, const char* button = "btAceptar")
    {
        guarded([&] { fd::find<QPushButton>(form, QString::fromLatin1(button))->click(); });
    }
};

} // namespace filings
