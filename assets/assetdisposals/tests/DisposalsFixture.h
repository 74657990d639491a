#pragma once
// What every test of the AssetDisposals module starts from: the module fixture over
// "AssetDisposals.BPL", a clock at 15 March 2025, three documents (SA-15 open, SA-14
// closed, SA-16 voided), the lines of SA-15, and the double of the document types'
// pick list.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <memory>

namespace distest {

namespace fd = formdriver;
using formdriver::Reply;

inline std::string s(const QString& q) { return q.toStdString(); }

inline const QStringList kSalidaCols{"SalidaId:I", "TipoDocId:S4", "Documento:I", "FechaSal:D", "Descripcion:M", "Estado:S2"};
inline QVariantList salida(int id, int documento, const QString& estado)
{
    return {id, "SA", documento, QDateTime(QDate(2025, 3, 2), QTime()), QStringLiteral("SALIDA %1").arg(documento), estado};
}
inline QByteArray salidaReply(int id, int documento, const QString& estado)
{
    return Reply().table("result", kSalidaCols, {salida(id, documento, estado)});
}

inline const QStringList kLineaCols{"SalidaId:I", "ActivoId:I", "CodigoAct:S8", "NombreAct", "Descripcion:M"};

class DisposalsFixture : public moduletest::ModuleFixture {
protected:
    DisposalsFixture() : ModuleFixture(QStringLiteral("AssetDisposals.BPL")) {}

    void SetUp() override;
    void TearDown() override;

    CatalogListForm* openList();
    static void focus(CatalogListForm* list, const QString& key, int id);
    static bool enabled(QObject* form, const QString& action);
    static int rowOf(CatalogListForm* list, const QString& key, int id);
    // The lines of document 8 (none when empty) and its header in that state.
    void lineas(const QString& estado, bool conLineas = true);

    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<ScopedClock> scopedClock;
};

} // namespace distest
