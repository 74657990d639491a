// "Atender Solicitud": the signed-in user picks one of their own tasks of a request's
// work plan and starts the request's work log on it; hands back the request as the
// server left it.
#include "admin/supportrequests/dmSupportRequestsUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
namespace attendDialog {

class TfrmSupportRequestsTars : public TfrmBase {
public:
    explicit TfrmSupportRequestsTars(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSupportRequestsTars"));
        setCaption(QStringLiteral("Atender Solicitud"));
        auto* layout = new QVBoxLayout(this);
        auto* page = new QGroupBox(QStringLiteral(" Atender Solicitud "), this);
        page->setObjectName(QStringLiteral("tsCaptura"));
        auto* grid = new QGridLayout(page);
        cbPlanId = new ImageComboBox(page, QStringLiteral("cbPlanId"));
        auto* caption = new QLabel(QStringLiteral("Tarea (Plan de trabajo):"), page);
        caption->setBuddy(cbPlanId);
        grid->addWidget(caption, 0, 0);
        grid->addWidget(cbPlanId, 0, 1);
        grid->setColumnStretch(1, 1);
        layout->addWidget(page, 1);
        FormHelpers::addDialogButtons(this, layout, btAceptar, btCerrar, QStringLiteral("Aceptar"));
        connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
        resize(480, 140);
        setFocusCtl(cbPlanId);
    }

    void doCreateForm(StringList& AParams) override
    {
        dmLocal = new TdmSupportRequests(this);
        dmLocal->setConexion(*dmData());
        FTicketId = StrToIntDef(AParams.values(QStringLiteral("TicketId")), 0);
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getMisTareasPlan"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("TicketId"), FTicketId);
            call->getDataSet(dmLocal->tbTrabajo);
        }
        FormHelpers::fillImageCombo(cbPlanId, dmLocal->tbTrabajo, QStringLiteral("Asunto"), QStringLiteral("PlanId"));
        cbPlanId->setItemIndex(cbPlanId->Items().Count() - 1);
    }

    void btAceptarClick()
    {
        if (cbPlanId->ItemIndex() < 0)
            RaiseException(cbPlanId, QStringLiteral("No se ha especificado la tarea del plan de trabajo"));
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("IniciarBitacoraSol"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("TicketId"), FTicketId);
            call->AddParam(QStringLiteral("PlanId"), cbPlanId->editValue().toInt());
            // Without the request in the reply nothing goes back, never a task of the list.
            takeReplyTable(call.client(), dmLocal->tbTrabajo);
        }
        AddResultParam(QStringLiteral("Solicitud"), dmLocal->tbTrabajo, true);
        AddResultParam(QStringLiteral("Operacion"), 1);
        // Stored already: an opener that fails to take it says so, and the dialog never
        // stays open to store it a second time.
        CloseSaved(mrOk);
    }

    ImageComboBox* cbPlanId = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCerrar = nullptr;

private:
    TdmSupportRequests* dmLocal = nullptr;
    int FTicketId = 0;
};

} // namespace attendDialog
} // namespace

using attendDialog::TfrmSupportRequestsTars;
QUORLA_REGISTER_FORM(TfrmSupportRequestsTars);
