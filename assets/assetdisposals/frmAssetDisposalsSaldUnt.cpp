#include "assets/assetdisposals/frmAssetDisposalsSaldUnt.h"

#include "assets/assetdisposals/dmAssetDisposalsUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/documents/StateToggleAction.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using AssetDisposals::kAbierta;
using AssetDisposals::kCerrada;

QString fecha(CatalogListForm& AForm)
{
    TClientDataSet* salida = AForm.dataset(QStringLiteral("tbRegistro"));
    const TField* f = salida->Active() && !salida->IsEmpty() ? salida->FindField(QStringLiteral("FechaSal")) : nullptr;
    return f && !f->IsNull() ? f->AsDateTime().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

const CatalogListSpec kSald{
    .formClass = "TfrmAssetDisposalsSald",
    .caption = "Salida de Activos",
    .library = kAssetDisposalsLibrary,
    .editorClass = "TfrmAssetDisposalsSalE",
    .contextKeys = {"SalidaId"},
    .list = {.method = "getActivosSalida", .params = {ctx("SalidaId")}, .sides = {{"Salida", "tbRegistro"}}},
    .columns = {{.field = "CodigoAct", .caption = "Código", .width = 100},
                {.field = "NombreAct", .caption = "Nombre del Activo", .width = 280},
                {.field = "Descripcion", .caption = "Descripción", .width = 380}},
    .editorParams = {opLine(), ctxLine("SalidaId"), rowLine("ActivoId", "ActivoId", "0")},
    .keyFields = {"ActivoId"},
    .resultName = "Activo",
    // Without "MOD" the lines are only looked at.
    .gates = {{.rule = fixedRule(kAssetDisposalsLibrary, "MOD"), .withheld = Act::New | Act::Edit | Act::Delete}},
    .addMenu = true,
    .excelName = "Modificaciones",
    .dataModule = makeAssetDisposalsData,
    .hints = {"Nueva Modificación", "Modificar"},
    .header = {{.caption = "Salida :", .value = [](CatalogListForm& f) { return f.str("tbRegistro", "SalidaId"); }},
               {.caption = "Descripción :", .value = [](CatalogListForm& f) { return f.str("tbRegistro", "Descripcion"); }},
               {.caption = "Fecha :", .value = fecha}},
};

} // namespace

TfrmAssetDisposalsSald::TfrmAssetDisposalsSald(QObject* AOwner) : CatalogListForm(kSald, AOwner) {}

TdmAssetDisposals* TfrmAssetDisposalsSald::data() const
{
    return static_cast<TdmAssetDisposals*>(dmLocal);
}

QString TfrmAssetDisposalsSald::estado() const
{
    return str(QStringLiteral("tbRegistro"), QStringLiteral("Estado"));
}

void TfrmAssetDisposalsSald::createActions()
{
    using FormHelpers::addAction;
    tbMenu->setWindowTitle(QStringLiteral("Servicio"));
    tvDatos->setMultiSelect(true);
    tbTraslado = new ToolBar(this, QStringLiteral("tbTraslado"));
    tbTraslado->setWindowTitle(QStringLiteral("Traslado"));
    if (auto* v = qobject_cast<QVBoxLayout*>(layout()))
        v->insertWidget(1, tbTraslado);
    AddMenu(tbTraslado);

    acAsentar = addAction(*acManager, this, QStringLiteral("acAsentar"), QStringLiteral("Cerrar Salida"), QStringLiteral("book"));
    acAsentar->setShortcut(QKeySequence(Qt::Key_F2));
    acAsentar->setExecuteHandler([this](Action&) { acAsentarExecute(); });
    acDesAsentar = addAction(*acManager, this, QStringLiteral("acDesAsentar"), QStringLiteral("Abrir Salida"), QStringLiteral("unbook"));
    acDesAsentar->setShortcut(QKeySequence(Qt::Key_F3));
    acDesAsentar->setExecuteHandler([this](Action&) { acDesAsentarExecute(); });
    // A document without lines is neither closed nor reopened here.
    for (auto [a, requerido] : {std::pair{acAsentar, kAbierta}, std::pair{acDesAsentar, kCerrada}})
        a->setUpdateHandler([this, requerido](Action& act) {
            act.setEnabled(handlerOrKeptRule(act) && GridHaveRecords(tvDatos, true) && estado() == requerido);
        });
    acContabilizar = new StateToggleAction(QStringLiteral("acContabilizar"), acAsentar, acDesAsentar,
                                           [this] { return estado() == kCerrada; }, this);
    acManager->add(acContabilizar);
    tbTraslado->addActionButton(acContabilizar)->setObjectName(QStringLiteral("btContabilizar"));
}

void TfrmAssetDisposalsSald::acAsentarExecute()
{
    cambiarEstado(true);
}

void TfrmAssetDisposalsSald::acDesAsentarExecute()
{
    cambiarEstado(false);
}

void TfrmAssetDisposalsSald::cambiarEstado(bool ACerrar)
{
    TdmAssetDisposals* dm = data();
    if (!dm->CambiarEstado(*dm->tbRegistro, ACerrar))
        return;
    UpdateRecordCDS(dm->tbTrabajo, dm->tbRegistro, rcMod);
    mostrarEncabezado();
    // The list takes the document as it is now when this form closes.
    AddResultParam(QStringLiteral("Salida"), dm->tbRegistro, true);
    AddResultParam(QStringLiteral("Operacion"), QStringLiteral("1"));
    updateActions();
}

void TfrmAssetDisposalsSald::mostrarEncabezado()
{
    for (int i = 0; i < spec().header.size(); ++i)
        if (QLabel* l = headerValue(i); l && spec().header.at(i).value)
            l->setText(spec().header.at(i).value(*this));
}

QUORLA_REGISTER_FORM(TfrmAssetDisposalsSald);
