// "Cumplido Diario": whether the work agreed on a line of a minute was done, with a
// note; hands back the line as the server left it.
#include "admin/supportrequests/dmSupportRequestsUnt.h"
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
namespace doneDialog {

class TfrmSupportRequestsCDay : public TfrmBase {
public:
    explicit TfrmSupportRequestsCDay(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSupportRequestsCDay"));
        setCaption(QStringLiteral("Cumplido Diario"));
        auto* layout = new QVBoxLayout(this);
        auto* page = new QGroupBox(QStringLiteral(" Cumplido Diario "), this);
        page->setObjectName(QStringLiteral("tsCaptura"));
        auto* grid = new QGridLayout(page);
        cbCumplido = new ImageComboBox(page, QStringLiteral("cbCumplido"));
        cbCumplido->Items().Add(QStringLiteral("SI"), QStringLiteral("S"));
        cbCumplido->Items().Add(QStringLiteral("NO"), QStringLiteral("N"));
        edAnotacion = new Memo(page, QStringLiteral("edAnotacion"));
        const auto row = [&](int r, const QString& text, QWidget* box) {
            auto* caption = new QLabel(text, page);
            caption->setBuddy(box);
            grid->addWidget(caption, r, 0, Qt::AlignTop);
            grid->addWidget(box, r, 1);
        };
        row(0, QStringLiteral("Cumplido :"), cbCumplido);
        row(1, QStringLiteral("Anotación :"), edAnotacion);
        grid->setColumnStretch(1, 1);
        grid->setRowStretch(1, 1);
        layout->addWidget(page, 1);
        FormHelpers::addDialogButtons(this, layout, btAceptar, btCerrar);
        connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
        resize(460, 260);
        setFocusCtl(cbCumplido);
    }

    void doCreateForm(StringList& AParams) override
    {
        dmLocal = new TdmSupportRequests(this);
        dmLocal->setConexion(*dmData());
        FTicketId = StrToIntDef(AParams.values(QStringLiteral("TicketId")), 0);
        FComentarId = StrToIntDef(AParams.values(QStringLiteral("ComentarId")), 0);
        cbCumplido->setItemIndex(-1);
    }

    void btAceptarClick()
    {
        if (cbCumplido->ItemIndex() < 0)
            RaiseException(cbCumplido, QStringLiteral("No se ha indicado valor para Cumplido"));
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarCumplido"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("TicketId"), FTicketId);
            call->AddParam(QStringLiteral("ComentarId"), FComentarId);
            call->AddParam(QStringLiteral("Cumplido"), cbCumplido->editValue().toString());
            call->AddParam(QStringLiteral("Anotacion"), edAnotacion->Text());
            call->getDataSet(dmLocal->tbTrabajo);
        }
        AddResultParam(QStringLiteral("Avance"), dmLocal->tbTrabajo, true);
        AddResultParam(QStringLiteral("Operacion"), 1);
        // Stored already: an opener that fails to take it says so, and the dialog never
        // stays open to store it a second time.
        CloseSaved(mrOk);
    }

    ImageComboBox* cbCumplido = nullptr;
    Memo* edAnotacion = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCerrar = nullptr;

private:
    TdmSupportRequests* dmLocal = nullptr;
    int FTicketId = 0;
    int FComentarId = 0;
};

} // namespace doneDialog
} // namespace

using doneDialog::TfrmSupportRequestsCDay;
QUORLA_REGISTER_FORM(TfrmSupportRequestsCDay);
