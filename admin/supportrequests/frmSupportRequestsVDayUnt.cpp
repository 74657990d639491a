// "Seguimiento Diario" (or "Comités de Desarrollo" for the kind 12): the follow-up days of
// the current month, each opened in its minute or printed.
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
namespace dailyFollowUp {

const CatalogListSpec kVDay{
    .formClass = "TfrmSupportRequestsVDay",
    .caption = "Seguimiento Diario",
    .contextKeys = {"TipoNovId"},
    .list = {.method = "getSeguimientosDiarios", .params = {{"Params", dataset("tbParams")}}, .target = "tbInforme"},
    .columns = {{.field = "FechaDay", .caption = "Fecha", .format = "dd/mm/yyyy", .width = 90, .align = Qt::AlignCenter},
                {.field = "Descripcion", .caption = "Descripción", .width = 520}},
    .dblClick = CatalogListSpec::Dbl::None,
    .excelName = "Seguimiento",
    .dataModule = makeSupportRequestsData,
};

class TfrmSupportRequestsVDay : public SupportListForm {
public:
    explicit TfrmSupportRequestsVDay(QObject* AOwner = nullptr) : SupportListForm(kVDay, AOwner) {}

    // The day's lines: its date and kind, and its minute when the day names one.
    StringList dayLines() const
    {
        StringList params;
        const bool row = GridHaveRecords(tvDatos);
        TClientDataSet* dias = data()->tbInforme;
        const TField* fecha = row ? dias->FindField(QStringLiteral("FechaDay")) : nullptr;
        params.add(QStringLiteral("FechaDay=") +
                   (fecha && !fecha->IsNull() ? fecha->AsDateTime().toString(QStringLiteral("dd/MM/yyyy")) : QString()));
        params.add(QStringLiteral("TipoNovId=%1").arg(ctx(QStringLiteral("TipoNovId"))));
        params.add(QStringLiteral("ActaId=%1").arg(row && dias->FindField(QStringLiteral("ActaId"))
                                                       ? FormHelpers::fieldInt(dias, QStringLiteral("ActaId"))
                                                       : 0));
        return params;
    }

    void acAvancesExecute()
    {
        StringList params = dayLines();
        OpenNewForm(kSupportRequestsLibrary, QStringLiteral("TfrmSupportRequestsDDay"), &params, {}, true);
    }

    void acImprimirExecute()
    {
        StringList params = dayLines();
        if (TfrmBase* form = CreateNewForm(kSupportRequestsLibrary, QStringLiteral("TfrmSupportRequestsIDay"), &params, {}))
            form->showModal();
    }

protected:
    void createActions() override
    {
        const auto make = [this](const char* name, const char* caption, const char* image) {
            return FormHelpers::addAction(*acManager, this, QString::fromLatin1(name), QString::fromUtf8(caption),
                                          QString::fromLatin1(image));
        };
        // The month shown is the current one: searching loads it again.
        addSearchAction(
            [this] {
                StringList none;
                doUpdateForm(none);
            },
            QStringLiteral("Buscar Solicitudes"));
        acAvances = make("acAvances", "Avances", "detail");
        acAvances->setHint(QStringLiteral("Ver detalle de la Solicitud"));
        acAvances->setShortcut(QKeySequence(Qt::Key_Return));
        acAvances->setExecuteHandler([this](Action&) { acAvancesExecute(); });
        acAvances->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && GridHaveRecords(tvDatos)); });
        addBarButton(acAvances, QStringLiteral("btAvances"));
        acImprimir = make("acImprimir", "Imprimir Acta", "print");
        acImprimir->setExecuteHandler([this](Action&) { acImprimirExecute(); });
        acImprimir->setUpdateHandler([](Action& a) { a.setEnabled(a.hasExecuteHandler()); });
        addBarButton(acImprimir, QStringLiteral("btImprimir"), false);
        tvDatos->OnCellDblClick = [this](GridColumn*) {
            acAvances->update();
            if (acAvances->isEnabled())
                acAvances->execute();
        };
        setFocusCtl(tvDatos);
    }

    void afterCreate(StringList&) override
    {
        const int tipo = ctx(QStringLiteral("TipoNovId"));
        if (tipo == 12)
            setCaption(QStringLiteral("Comités de Desarrollo"));
        data()->setPeriodoMes(tipo);
    }

private:
    Action* acAvances = nullptr;
    Action* acImprimir = nullptr;
};

} // namespace dailyFollowUp
} // namespace

using dailyFollowUp::TfrmSupportRequestsVDay;
QUORLA_REGISTER_FORM(TfrmSupportRequestsVDay);
