#include "payroll/healthfundadmins/frmHealthFundAdminsViewUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/BlockToggle.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/catalog/ServerImport.h"
#include "framework/formfoundation/documents/StateToggleAction.h"
#include "payroll/healthfundadmins/dmHealthFundAdminsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

#include <QBuffer>
#include <QMenu>

namespace {

StringPairs captionsTipo()
{
    StringPairs out;
    for (const TipoFondo& t : kTiposFondo)
        out.append({QLatin1String(t.codigo), QString::fromUtf8(t.caption)});
    return out;
}

// The program asked is "HEALTHFUNDADMINS.BPL", and from "4.0", opened for a module,
// "HEALTHFUNDADMINS" followed by the module (the health menu's is "HSP").
const PermissionRule kMod = variant("HEALTHFUNDADMINS", QString(), "MOD");
const PermissionRule kBlq = variant("HEALTHFUNDADMINS", QString(), "BLQ");

const CatalogListSpec kView{
    .formClass = "TfrmHealthFundAdminsView",
    .caption = "Admon Seguridad Social",
    .library = kHealthFundAdminsLibrary,
    .editorClass = "TfrmHealthFundAdminsFond",
    .serverClass = "TNomina",
    .contextStrings = {"Entidad", "Modulo"},
    .list = {.method = "getFondos", .params = {{"TipoFdo", ctx("Entidad")}}, .target = "tbFondo", .index = "CodigoFdo"},
    .columns = {{.field = "CodigoFdo", .caption = "Código", .width = 80},
                {.field = "NumeroNit", .caption = "Identificación", .width = 110},
                {.field = "NombreFdo", .caption = "Nombre de la Entidad", .width = 320},
                {.field = "TipoFondo", .caption = "Tipo de Entidad", .valueMap = captionsTipo(), .width = 180},
                {.field = "CodigoHab", .caption = "Codigo Habilitación", .width = 120},
                {.field = "Direccion", .caption = "Dirección", .width = 220},
                {.field = "Telefono", .caption = "Teléfono", .width = 110},
                {.field = "Estado", .caption = "Estado", .hidden = true}},
    .editorParams = {opLine(), rowLine("FondoId", "FondoId", "0"), ctxLine("TipoFondo", "Entidad"), ctxLine("MODULO", "Modulo")},
    .keyFields = {"FondoId"},
    .resultName = "Fondo",
    .gates = {{.rule = kMod, .withheld = ActionSet(Act::New | Act::Delete, {"acPegarReps"})},
              {.rule = kBlq, .withheld = ActionSet(0, {"acBloquear", "acDesBloquear"})}},
    .addMenu = true,
    .barTitle = "Menú Principal",
    .excelName = "Fondos",
    .pick = {.supported = true, .resultField = "CodigoFdo", .hideColumns = {"Direccion", "Telefono"}},
    .style = blockedRowStyle,
    .dataModule = makeHealthFundAdminsData,
};

} // namespace

TfrmHealthFundAdminsView::TfrmHealthFundAdminsView(QObject* AOwner) : CatalogListForm(kView, AOwner) {}

void TfrmHealthFundAdminsView::createActions()
{
    const BlockToggle bloqueo = addBlockToggle(*this, [this] { return hasRow(); }, [this] { acBloquearExecute(); });
    acBloquear = bloqueo.block;
    acDesBloquear = bloqueo.unblock;
    acBloqueo = bloqueo.toggle;
    addBarButton(acBloqueo, QStringLiteral("btBloqueo"));

    // Rewriting an entity's services takes the right to modify, besides text to paste.
    acPegarReps = FormHelpers::addAction(*acManager, this, QStringLiteral("acPegarReps"),
                                         QStringLiteral("Pegar Servicios por Entidad"), QStringLiteral("paste"));
    acPegarReps->setExecuteHandler([this](Action&) { acPegarRepsExecute(); });
    acPegarReps->setUpdateHandler([](Action& a) {
        try {
            a.setEnabled(a.hasExecuteHandler() && ClipboardService::instance().hasText());
        } catch (...) {
        }
    });
    connect(&ClipboardService::instance(), &ClipboardService::changed, this, [this] { updateActions(); });
    if (auto* tools = findChild<QMenu*>(QStringLiteral("mnHerramientas"))) {
        tools->addSeparator();
        tools->addAction(acPegarReps);
    }
    FormHelpers::openFilterOnTyping(tvDatos);
}

void TfrmHealthFundAdminsView::afterCreate(StringList&)
{
    const QString modulo = TdmHealthFundAdmins::modulo(ctxStr(QStringLiteral("Modulo")));
    setCtx(QStringLiteral("Modulo"), modulo);
    setCtx(QStringLiteral("Entidad"), ctxStr(QStringLiteral("Entidad")).trimmed().toUpper());
    setPermissionSuffix(modulo);
}

void TfrmHealthFundAdminsView::afterLoad()
{
    const QString tipo = ctxStr(QStringLiteral("Entidad"));
    if (GridColumn* c = tvDatos->columnByField(QStringLiteral("CodigoHab")))
        c->setVisible(tipo == QLatin1String("IPS"));
    if (const QString nombre = TdmHealthFundAdmins::nombreTipo(tipo); !nombre.isEmpty())
        setCaption(nombre);
}

void TfrmHealthFundAdminsView::acBloquearExecute()
{
    if (!hasRow())
        return;
    auto* d = qobject_cast<TdmHealthFundAdmins*>(dmLocal);
    if (!d || !d->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    // Any state but active counts as locked.
    const bool activo = rowValue(QStringLiteral("Estado")) == QLatin1String("AC");
    {
        TTCPClientCall call(*d->svrCont, activo ? QStringLiteral("BloquearFondo") : QStringLiteral("DesBloquearFondo"),
                            QStringLiteral("TNomina"));
        call->AddParam(QStringLiteral("FondoId"), rowValue(QStringLiteral("FondoId")).toInt());
        takeReplyTable(call.client(), d->tbTrabajo);
    }
    if (d->tbTrabajo->Active() && !d->tbTrabajo->IsEmpty())
        UpdateRecordCDS(d->tbTrabajo, tbDatos(), rcMod, QStringLiteral("FondoId"));
    tvDatos->refresh();
    updateActions();
}

void TfrmHealthFundAdminsView::acPegarRepsExecute()
{
    auto* d = qobject_cast<TdmHealthFundAdmins*>(dmLocal);
    if (!d || !d->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    ClipboardService& clipboard = ClipboardService::instance();
    if (!clipboard.hasText())
        return;
    const QByteArray payload = ServerImport::clipboardPayload(clipboard);
    QBuffer archivo;
    archivo.setData(payload);
    archivo.open(QIODevice::ReadOnly);
    QString errores;
    {
        TTCPClientCall call(*d->svrCont, QStringLiteral("cargarRepsEntidad"), QStringLiteral("TNomina"));
        call->AddParam(QStringLiteral("Archivo"), &archivo);
        // The refused lines, when the server sends some, are kept in Temp and opened.
        errores = ServerFiles::saveStreamIfAny(*d->svrCont, QStringLiteral("Errores"), QStringLiteral("Cargue_Movimiento"),
                                               QStringLiteral("txt"), true);
    }
    // Only a load the server answered is taken off the clipboard.
    clipboard.clear();
    if (errores.isEmpty())
        MessageService::instance().showMessage(QStringLiteral("Se finalizo el proceso de cargue de los servicios por entidad"));
    updateActions();
}

QUORLA_REGISTER_FORM(TfrmHealthFundAdminsView);
