// "Compromisos": the activities agreed in a meeting, with who carries each out and by
// when; new ones are added while the minute is open.
#include "admin/supportrequests/SupportListForm.h"
#include "admin/supportrequests/dmSupportRequestsUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"


namespace {
namespace minuteCommitments {

const CatalogListSpec kCmps{
    .formClass = "TfrmSupportRequestsCmps",
    .caption = "Compromisos",
    .contextKeys = {"ActaId"},
    .list = {.method = "getCompromisosActa", .params = {ctx("ActaId")}, .target = "tbAvances",
             .sides = {{"Acta", "tbRegistro"}}},
    .columns = {{.field = "ItemId", .caption = "Item", .width = 80, .align = Qt::AlignRight | Qt::AlignTop},
                {.field = "Actividad", .caption = "Actividad", .width = 460, .align = Qt::AlignLeft | Qt::AlignTop},
                {.field = "Responsable", .caption = "Responsable", .width = 250, .align = Qt::AlignLeft | Qt::AlignTop},
                {.field = "FechaCmp", .caption = "Fecha Cump", .format = "dd/mm/yyyy", .width = 90,
                 .align = Qt::AlignHCenter | Qt::AlignTop}},
    .dblClick = CatalogListSpec::Dbl::None,
    .excelName = "AvancesSolicitud",
    .afterLoad = [](CatalogListForm& f) { f.setCaption(QStringLiteral("Compromisos Acta ") + minuteHeader::text(f, "ActaId")); },
    .dataModule = makeSupportRequestsData,
    .header = {{.caption = "Fecha :", .value = [](CatalogListForm& f) { return minuteHeader::date(f); }},
               {.caption = "Descripción :", .value = [](CatalogListForm& f) { return minuteHeader::text(f, "Descripcion"); }}},
};

class TfrmSupportRequestsCmps : public SupportListForm {
public:
    explicit TfrmSupportRequestsCmps(QObject* AOwner = nullptr) : SupportListForm(kCmps, AOwner) {}

    void acNuevoExecute()
    {
        TClientDataSet* compromisos = data()->tbAvances;
        StringList params;
        params.add(QStringLiteral("Operacion=0"));
        params.add(QStringLiteral("ActaId=%1").arg(ctx(QStringLiteral("ActaId"))));
        params.add(QStringLiteral("ItemId=%1").arg(
            GridHaveRecords(tvDatos) ? FormHelpers::fieldInt(compromisos, QStringLiteral("ItemId")) : 0));
        openRowDialog(QStringLiteral("TfrmSupportRequestsCmpE"), params, compromisos, QStringLiteral("Compromiso"));
    }

protected:
    void createActions() override
    {
        acNuevoCmp = FormHelpers::addAction(*acManager, this, QStringLiteral("acNuevo"), QStringLiteral("Nuevo"),
                                         QStringLiteral("new"));
        acNuevoCmp->setHint(QStringLiteral("Nuevo Compromiso"));
        acNuevoCmp->setExecuteHandler([this](Action&) { acNuevoExecute(); });
        acNuevoCmp->setUpdateHandler([this](Action& a) {
            a.setEnabled(a.hasExecuteHandler() && str(QStringLiteral("tbRegistro"), QStringLiteral("Estado")) == QLatin1String("AC"));
        });
        addBarButton(acNuevoCmp, QStringLiteral("btNuevo"), false);
        // Long activities show every line, the row as high as they need.
        if (GridColumn* actividad = tvDatos->columnByField(QStringLiteral("Actividad")))
            actividad->Kind = GridCellKind::MultiLineText;
        setFocusCtl(tvDatos);
    }

private:
    // The kit's acNuevo stands for an editor's new/edit/delete trio, which this list lacks.
    Action* acNuevoCmp = nullptr;
};

} // namespace minuteCommitments
} // namespace

using minuteCommitments::TfrmSupportRequestsCmps;
QUORLA_REGISTER_FORM(TfrmSupportRequestsCmps);
