// "Etapa de la Solicitud": moves a request to one of the server's stages and causes;
// hands back the request row as the server left it.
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
namespace stageDialog {

class TfrmSupportRequestsEstd : public TfrmBase {
public:
    explicit TfrmSupportRequestsEstd(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSupportRequestsEstd"));
        setCaption(QStringLiteral("Etapa de la Solicitud"));
        auto* layout = new QVBoxLayout(this);
        auto* page = new QGroupBox(QStringLiteral(" Etapa de la Solicitud "), this);
        page->setObjectName(QStringLiteral("tsCaptura"));
        auto* grid = new QGridLayout(page);
        cbEstado = new ImageComboBox(page, QStringLiteral("cbEstado"));
        auto* caption = new QLabel(QStringLiteral("Estado :"), page);
        caption->setBuddy(cbEstado);
        grid->addWidget(caption, 0, 0);
        grid->addWidget(cbEstado, 0, 1);
        grid->setColumnStretch(1, 1);
        layout->addWidget(page, 1);
        FormHelpers::addDialogButtons(this, layout, btAceptar, btCerrar);
        connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
        resize(460, 140);
        setFocusCtl(cbEstado);
    }

    void doCreateForm(StringList& AParams) override
    {
        dmLocal = new TdmSupportRequests(this);
        dmLocal->setConexion(*dmData());
        FTicketId = StrToInt(AParams.values(QStringLiteral("TicketId")));
        QString causa = AParams.values(QStringLiteral("CausaEst"));
        if (causa.isEmpty())
            causa = QStringLiteral(".");
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getEstadosSol"), QStringLiteral("TConsole"));
            call->getDataSet(dmLocal->tbTrabajo);
        }
        FormHelpers::fillImageCombo(cbEstado, dmLocal->tbTrabajo, QStringLiteral("NombreEstd"), QStringLiteral("CausaEst"));
        cbEstado->setItemIndex(cbEstado->Items().lastIndexOfValue(causa));
    }

    void btAceptarClick()
    {
        // Nothing is sent without a stage chosen.
        if (cbEstado->ItemIndex() < 0)
            RaiseException(cbEstado, QStringLiteral("No se ha seleccionado la Etapa de la Solicitud"));
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarEstadoSol"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("TicketId"), FTicketId);
            call->AddParam(QStringLiteral("CausaEst"), cbEstado->editValue().toString());
            // Without the request in the reply nothing goes back, never a stage of the list.
            takeReplyTable(call.client(), dmLocal->tbTrabajo);
        }
        AddResultParam(QStringLiteral("Solicitud"), dmLocal->tbTrabajo, true);
        AddResultParam(QStringLiteral("Operacion"), 1);
        // Stored already: an opener that fails to take it says so, and the dialog never
        // stays open to store it a second time.
        CloseSaved(mrOk);
    }

    ImageComboBox* cbEstado = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCerrar = nullptr;

private:
    TdmSupportRequests* dmLocal = nullptr;
    int FTicketId = 0;
};

} // namespace stageDialog
} // namespace

using stageDialog::TfrmSupportRequestsEstd;
QUORLA_REGISTER_FORM(TfrmSupportRequestsEstd);
