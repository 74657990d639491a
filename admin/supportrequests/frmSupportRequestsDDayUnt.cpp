// "Acta": the lines of one minute (the requests reviewed, each an annotation with its
// person in charge), each marked done or not done.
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
namespace minuteLines {

const CatalogListSpec kDDay{
    .formClass = "TfrmSupportRequestsDDay",
    .caption = "Acta",
    .contextKeys = {"ActaId"},
    .list = {.method = "getDetalleActa", .params = {ctx("ActaId")}, .target = "tbAvances",
             .sides = {{"Acta", "tbRegistro"}}},
    .columns = {{.field = "TicketId", .caption = "Solicitud", .width = 70},
                {.field = "Asunto", .caption = "Asunto", .width = 220},
                {.field = "Descripcion", .caption = "Descripción", .width = 420},
                {.field = "NombreUsr", .caption = "Responsable", .width = 250},
                {.field = "Cumplido", .caption = "Cumplido", .hidden = true}},
    .dblClick = CatalogListSpec::Dbl::None,
    .excelName = "AvancesSolicitud",
    .afterLoad = [](CatalogListForm& f) { f.setCaption(QStringLiteral("Acta ") + minuteHeader::text(f, "ActaId")); },
    .dataModule = makeSupportRequestsData,
    .header = {{.caption = "Fecha :", .value = [](CatalogListForm& f) { return minuteHeader::date(f); }},
               {.caption = "Descripción :", .value = [](CatalogListForm& f) { return minuteHeader::text(f, "Descripcion"); }}},
};

class TfrmSupportRequestsDDay : public SupportListForm {
public:
    explicit TfrmSupportRequestsDDay(QObject* AOwner = nullptr) : SupportListForm(kDDay, AOwner) {}

    // Done or not: the line's request and annotation (0 without a line).
    void acCumplidoExecute()
    {
        const bool row = GridHaveRecords(tvDatos);
        TClientDataSet* lineas = data()->tbAvances;
        StringList params;
        params.add(QStringLiteral("TicketId=%1").arg(row ? FormHelpers::fieldInt(lineas, QStringLiteral("TicketId")) : 0));
        params.add(QStringLiteral("ComentarId=%1").arg(row ? FormHelpers::fieldInt(lineas, QStringLiteral("ComentarId")) : 0));
        openRowDialog(QStringLiteral("TfrmSupportRequestsCDay"), params, lineas, QStringLiteral("Avance"),
                      QStringLiteral("TicketId;ComentarId"));
    }

protected:
    void createActions() override
    {
        acCumplido = FormHelpers::addAction(*acManager, this, QStringLiteral("acCumplido"), QStringLiteral("Cumplido"),
                                            QStringLiteral("new"));
        acCumplido->setShortcut(QKeySequence(Qt::Key_Return));
        acCumplido->setExecuteHandler([this](Action&) { acCumplidoExecute(); });
        acCumplido->setUpdateHandler([](Action& a) { a.setEnabled(a.hasExecuteHandler()); });
        addBarButton(acCumplido, QStringLiteral("btCumplido"), false);
        // The lines' texts show every line.
        for (const char* field : {"Asunto", "Descripcion"})
            if (GridColumn* c = tvDatos->columnByField(QString::fromLatin1(field)))
                c->Kind = GridCellKind::MultiLineText;
        setFocusCtl(tvDatos);
    }

private:
    Action* acCumplido = nullptr;
};

} // namespace minuteLines
} // namespace

using minuteLines::TfrmSupportRequestsDDay;
QUORLA_REGISTER_FORM(TfrmSupportRequestsDDay);
