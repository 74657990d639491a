// "Participantes": who attended a meeting. The signed-in user marks their own entry to
// and exit from it, and invites another person; all three only while the minute is open.
#include "admin/supportrequests/SupportListForm.h"
#include "admin/supportrequests/dmSupportRequestsUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"


namespace {
namespace minuteAttendees {

const CatalogListSpec kAPer{
    .formClass = "TfrmSupportRequestsAPer",
    .caption = "Participantes",
    .contextKeys = {"ActaId"},
    .list = {.method = "getAsistentesActa", .params = {ctx("ActaId")}, .target = "tbEtapa",
             .sides = {{"Acta", "tbRegistro"}}},
    .columns = {{.field = "NombreUsr", .caption = "Nombre del Participante", .width = 240},
                {.field = "EMail", .caption = "Correo Electrónico", .width = 200},
                {.field = "Cargo", .caption = "Cargo", .width = 160},
                {.field = "FechaIng", .caption = "Fecha - Hora Ingreso", .format = "dd/mm/yyyy hh:nn", .width = 120,
                 .align = Qt::AlignCenter},
                {.field = "FechaMod", .caption = "Fecha - Hora Salida", .format = "dd/mm/yyyy hh:nn", .width = 120,
                 .align = Qt::AlignCenter},
                {.field = "Firmado", .caption = "Firma", .valueMap = {{"S", "Firmado"}}, .width = 70}},
    .dblClick = CatalogListSpec::Dbl::None,
    .dataModule = makeSupportRequestsData,
    .header = {{.caption = "Acta Nro :", .value = [](CatalogListForm& f) { return minuteHeader::text(f, "ActaId"); }},
               {.caption = "Descripción :", .value = [](CatalogListForm& f) { return minuteHeader::text(f, "Descripcion"); }}},
};

class TfrmSupportRequestsAPer : public SupportListForm {
public:
    explicit TfrmSupportRequestsAPer(QObject* AOwner = nullptr) : SupportListForm(kAPer, AOwner) {}

    // The server registers the signed-in user: only the minute is sent.
    void acIngresarExecute()
    {
        if (MessageService::instance().messageDlg(QStringLiteral("Confirma registrarse como asistente a la reunión?"),
                                                  mtConfirmation, mbYes | mbNo) != mrYes)
            return;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("RegistrarAsistenteActa"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("ActaId"), ctx(QStringLiteral("ActaId")));
            // A reply without the attendee adds none: never the attendee of an earlier call again.
            takeReplyTable(call.client(), data()->tbTrabajo);
        }
        applyRow(rcAdd);
    }

    void acRetirarseExecute()
    {
        if (MessageService::instance().messageDlg(
                QStringLiteral("Confirma Finalizar la participación como asistente a la reunión?"), mtConfirmation,
                mbYes | mbNo) != mrYes)
            return;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("FinalizarAsistenteActa"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("ActaId"), ctx(QStringLiteral("ActaId")));
            takeReplyTable(call.client(), data()->tbTrabajo);
        }
        // The server ends the signed-in user's attendance, whichever row is focused: the
        // returned row goes on the attendee it belongs to.
        TClientDataSet* fila = data()->tbTrabajo;
        TClientDataSet* asistentes = data()->tbEtapa;
        const TField* usuario = fila->Active() && !fila->IsEmpty() ? fila->FindField(QStringLiteral("UsuarioId")) : nullptr;
        if (usuario && usuario->AsInteger() != 0 && asistentes->FindField(QStringLiteral("UsuarioId")) &&
            !asistentes->Locate(QStringLiteral("UsuarioId"), QVariant(usuario->AsInteger()))) {
            applyRow(rcAdd);
            return;
        }
        applyRow(rcMod);
    }

    void acInvitarExecute()
    {
        StringList params;
        params.add(QStringLiteral("Operacion=0"));
        params.add(QStringLiteral("ActaId=%1").arg(ctx(QStringLiteral("ActaId"))));
        openRowDialog(QStringLiteral("TfrmSupportRequestsEAst"), params, data()->tbEtapa, QStringLiteral("Asistente"));
    }

protected:
    void createActions() override
    {
        const auto make = [this](const char* name, const char* caption, const char* image, QKeySequence key) {
            Action* a = FormHelpers::addAction(*acManager, this, QString::fromLatin1(name), QString::fromUtf8(caption),
                                               QString::fromLatin1(image));
            a->setShortcut(key);
            return a;
        };
        acIngresar = make("acIngresar", "Ingresar", "new", QKeySequence(Qt::Key_Insert));
        acIngresar->setHint(QStringLiteral("Marcar Ingreso a la Reunión"));
        acIngresar->setExecuteHandler([this](Action&) { acIngresarExecute(); });
        acIngresar->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && abierta()); });
        addBarButton(acIngresar, QStringLiteral("btIngresar"), false);
        acRetirarse = make("acRetirarse", "Retirarse", "edit", QKeySequence(Qt::Key_Return));
        acRetirarse->setHint(QStringLiteral("Marcar retiro de la Reunión"));
        acRetirarse->setExecuteHandler([this](Action&) { acRetirarseExecute(); });
        acRetirarse->setUpdateHandler([this](Action& a) {
            a.setEnabled(a.hasExecuteHandler() && abierta() && GridHaveRecords(tvDatos) && sinSalida());
        });
        addBarButton(acRetirarse, QStringLiteral("btRetirarse"), false);
        acInvitar = make("acInvitar", "Invitar Externo", "user4", QKeySequence(Qt::CTRL | Qt::Key_E));
        acInvitar->setExecuteHandler([this](Action&) { acInvitarExecute(); });
        acInvitar->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && abierta()); });
        addBarButton(acInvitar, QStringLiteral("btInvitar"));
        setFocusCtl(tvDatos);
    }

private:
    bool abierta() const { return str(QStringLiteral("tbRegistro"), QStringLiteral("Estado")) == QLatin1String("AC"); }

    // The focused attendee is still inside: no exit time (empty or day zero).
    bool sinSalida() const
    {
        const TField* salida = data()->tbEtapa->FindField(QStringLiteral("FechaMod"));
        if (!salida)
            return false;
        const QDateTime hora = salida->IsNull() ? QDateTime() : salida->AsDateTime();
        return !hora.isValid() || hora.date() <= QDate(1899, 12, 30);
    }

    void applyRow(TRecOperation AOp)
    {
        TClientDataSet* fila = data()->tbTrabajo;
        TClientDataSet* asistentes = data()->tbEtapa;
        if (fila->Active() && !fila->IsEmpty())
            UpdateRecordCDS(fila, asistentes, AOp);
        tvDatos->refresh();
        updateActions();
    }

    Action* acIngresar = nullptr;
    Action* acRetirarse = nullptr;
    Action* acInvitar = nullptr;
};

} // namespace minuteAttendees
} // namespace

using minuteAttendees::TfrmSupportRequestsAPer;
QUORLA_REGISTER_FORM(TfrmSupportRequestsAPer);
