#include "health/transfusionforms/BloodRequestList.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/LineEditorMode.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/transfusionforms/TransfusionFormsCommon.h"
#include "health/transfusionforms/TransfusionFormsForms.h"
#include "health/transfusionforms/dmTransfusionFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

// What tells the two request lists apart.
struct BloodRequestListKind {
    const char* objectName;
    const char* caption;          // the form's and its tab's
    const char* tipo;             // TipoSol: "RE" or "AP"
    const char* nuevoCaption;
    const char* editarButton;     // the caption its button shows
    const char* imprimirCaption;
    const char* editor;           // the request's editor class
    const char* reportCode;
    bool editarNeedsRow;          // modify also needs a focused row (else: the new action's handler)
};

namespace {

const QString kPrograma = QStringLiteral("PATIENTADMISSION.BPL");

const BloodRequestListKind kResrView{
    .objectName = "frmTransfusionFormsResrView",
    .caption = "Solicitud Reserva Sanguinea",
    .tipo = "RE",
    .nuevoCaption = "Nueva Reserva",
    .editarButton = "Modificar Reserva",
    .imprimirCaption = "Imprimir Reserva",
    .editor = "TfrmTransfusionFormsResrEdit",
    .reportCode = "CAREROUTEFORMSV",
    .editarNeedsRow = false,
};

const BloodRequestListKind kSolcView{
    .objectName = "frmTransfusionFormsSolcView",
    .caption = "Solicitud Transfusión Sanguínea",
    .tipo = "AP",
    .nuevoCaption = "Nueva Solicitud",
    .editarButton = "Modificar Solicitud",
    .imprimirCaption = "Imprimir Solicitud",
    .editor = "TfrmTransfusionFormsSolcEdit",
    .reportCode = "PATIENTADMISSIONSLR",
    .editarNeedsRow = true,
};

} // namespace

TfrmBase* newTfrmTransfusionFormsResrView(QObject* AOwner)
{
    return new TfrmTransfusionFormsBloodRequestList(kResrView, AOwner);
}

TfrmBase* newTfrmTransfusionFormsSolcView(QObject* AOwner)
{
    return new TfrmTransfusionFormsBloodRequestList(kSolcView, AOwner);
}

TfrmTransfusionFormsBloodRequestList::TfrmTransfusionFormsBloodRequestList(const BloodRequestListKind& AKind,
                                                                           QObject* AOwner)
    : TfrmBase(AOwner), FKind(AKind)
{
    setObjectName(QString::fromLatin1(AKind.objectName));
    setCaption(QString::fromUtf8(AKind.caption));
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    const auto action = [this](const char* name, const char* caption, const char* image, int tag) {
        return FormHelpers::addAction(*acManager, this, QLatin1String(name), QString::fromUtf8(caption),
                                      image ? QLatin1String(image) : QString(), tag);
    };
    acNuevo = action("acNuevo", AKind.nuevoCaption, "new", 0);
    acNuevo->setShortcut(QKeySequence(Qt::Key_Insert));
    acEditar = action("acEditar", "Modificar Reserva", "edit", 1);
    acEditar->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    acEliminar = action("acEliminar", "Eliminar", "delete", 2);
    acEliminar->setShortcut(QKeySequence(Qt::Key_Delete));
    acImprimir = action("acImprimir", AKind.imprimirCaption, "print", 0);
    acPreliminar = action("acPreliminar", "Presentación Preliminar", nullptr, 1);
    acDiseno = action("acDiseno", "Modificar Diseño", nullptr, 2);
    for (Action* a : {acNuevo, acEditar, acEliminar})
        a->setExecuteHandler([this](Action& act) { acNuevoExecute(act.Tag()); });
    for (Action* a : {acImprimir, acPreliminar, acDiseno})
        a->setExecuteHandler([this](Action& act) { acImpOrdenExecute(act.Tag()); });
    acNuevo->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && admisionAbierta()); });
    acEditar->setUpdateHandler([this](Action& a) {
        const bool handler = FKind.editarNeedsRow ? a.hasExecuteHandler() && GridHaveRecords(tvDatos)
                                                  : acNuevo->hasExecuteHandler();
        a.setEnabled(handler && admisionAbierta() && solicitudAbierta());
    });
    acEliminar->setUpdateHandler([this](Action& a) {
        a.setEnabled(a.hasExecuteHandler() && GridHaveRecords(tvDatos) && admisionAbierta() && solicitudAbierta());
    });
    for (Action* a : {acImprimir, acPreliminar, acDiseno})
        a->setUpdateHandler([](Action& act) { act.setEnabled(act.hasExecuteHandler()); });

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    pcPrincipal = new PageControl(this, QStringLiteral("pcPrincipal"));
    tsSolicitudes = pcPrincipal->addSheet(QStringLiteral("tsSolicitudes"), QString::fromUtf8(AKind.caption));
    auto* page = new QVBoxLayout(tsSolicitudes);
    page->setContentsMargins(0, 0, 0, 0);
    mnAtencion = new ToolBar(tsSolicitudes, QStringLiteral("mnAtencion"));
    mnAtencion->setWindowTitle(QStringLiteral("Atención"));
    const auto button = [this](Action* a) {
        auto* b = new QToolButton(mnAtencion);
        b->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        mnAtencion->addWidget(b);
        return b;
    };
    button(acNuevo);
    button(acEditar)->setText(QString::fromUtf8(AKind.editarButton));
    mnAtencion->addSeparator();
    button(acEliminar);
    btImprimir = button(acImprimir);
    auto* menu = new QMenu(btImprimir);
    menu->addAction(acImprimir);
    menu->addAction(acPreliminar);
    menu->addSeparator();
    menu->addAction(acDiseno);
    btImprimir->setMenu(menu);
    btImprimir->setPopupMode(QToolButton::MenuButtonPopup);
    page->addWidget(mnAtencion);

    dsDatos = new TDataSource(QStringLiteral("dsDatos"), this);
    tvDatos = new GridView(tsSolicitudes, QStringLiteral("tvDatos"));
    struct Column {
        const char* field;
        const char* caption;
        const char* format;
    };
    const Column columns[] = {
        {"SolicitaId", "Id", nullptr},
        {"HoraSolicita", "Fecha solicitud", "dd/mm/yyyy"},
        {"MuestraNro", "Muestra Nro.", nullptr},
        {"FechaVigen", "Vigencia", "dd/mm/yyyy HH:MM"},
        {"NombreUsr", "Profesional", nullptr},
        {"FechaRecepc", "Fecha Recepcion", "dd/mm/yyyy HH:MM"},
        {"RecepcionadoPor", "Recepcionada Por", nullptr},
        {"NombreEstd", "Estado Actual", nullptr},
        {"Estado", "Estado", nullptr},
    };
    for (const Column& c : columns) {
        GridColumn* col =
            tvDatos->addColumn(QStringLiteral("tvDatos") + QLatin1String(c.field), QLatin1String(c.field), QString::fromUtf8(c.caption));
        col->Options.Editing = false;
        if (c.format)
            col->DisplayFormat = QLatin1String(c.format);
    }
    tvDatos->columnByName(QStringLiteral("tvDatosSolicitaId"))->HeaderAlignment = Qt::AlignRight | Qt::AlignVCenter;
    tvDatos->columnByName(QStringLiteral("tvDatosHoraSolicita"))->Alignment = Qt::AlignHCenter;
    tvDatos->columnByName(QStringLiteral("tvDatosEstado"))->setVisible(false);
    page->addWidget(tvDatos, 1);
    root->addWidget(pcPrincipal, 1);
}

TfrmTransfusionFormsBloodRequestList::~TfrmTransfusionFormsBloodRequestList()
{
    if (tvDatos)
        tvDatos->setDataSource(nullptr);
}

void TfrmTransfusionFormsBloodRequestList::doCreateForm(StringList& AParams)
{
    setGridParams(tvDatos);
    tvDatos->setGroupRowHeight(25);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión abierta."));
    FormHelpers::setActionImages(dm, *acManager);
    if (dm->ilImages)
        mnAtencion->setImages(dm->ilImages);
    dmLocal = new TdmTransfusionForms(this);
    dmLocal->setConexion(*dm);
    VerificarPermisos();
    FIngresoId = transfusion::paramInt(AParams, "IngresoId");
    TClientDataSet* detalle = dmLocal->tbDetalle;
    detalle->SetIndexFieldNames(QString());
    detalle->BeforePost = &TdmTransfusionForms::tbDetalleBeforePost;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getSolicitudXIng"), transfusion::kServer);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("TipoSol"), QLatin1String(FKind.tipo));
        call->getDataSet(detalle, dmLocal->tbDatosInf);
        call->getDataSet(dmLocal->tbIngreso, dmLocal->tbIngresoFld, QStringLiteral("Ingreso"), false, true);
    }
    if (detalle->Active() && detalle->FindField(QStringLiteral("SolicitaId")))
        detalle->SetIndexFieldNames(QStringLiteral("SolicitaId"));
    dsDatos->SetDataSet(detalle);
    tvDatos->setDataSource(dsDatos);
    acManager->updateNow();
}

void TfrmTransfusionFormsBloodRequestList::VerificarPermisos()
{
    TdmBase* dm = dmData();
    if (!dm->getPermiso(kPrograma, QStringLiteral("MED")))
        for (Action* a : {acNuevo, acEditar, acEliminar})
            a->setExecuteHandler({});
    if (!dm->getPermiso(kPrograma, QStringLiteral("DSG")))
        acDiseno->setExecuteHandler({});
}

bool TfrmTransfusionFormsBloodRequestList::admisionAbierta() const
{
    return dmLocal && FormHelpers::fieldText(dmLocal->tbIngreso, QStringLiteral("Estado")) == QLatin1String("AC") &&
           FormHelpers::fieldInt(dmLocal->tbIngreso, QStringLiteral("ConsultaId")) > 0;
}

bool TfrmTransfusionFormsBloodRequestList::solicitudAbierta() const
{
    return dmLocal && FormHelpers::fieldText(dmLocal->tbDetalle, QStringLiteral("Estado")) == QLatin1String("AC") &&
           FormHelpers::fieldText(dmLocal->tbDetalle, QStringLiteral("CausaEst")) == QLatin1String(".");
}

void TfrmTransfusionFormsBloodRequestList::acNuevoExecute(int ATag)
{
    TClientDataSet* detalle = dmLocal->tbDetalle;
    StringList params;
    if (ATag > 0)
        params.add(QStringLiteral("SolicitaId=%1").arg(FormHelpers::fieldInt(detalle, QStringLiteral("SolicitaId"))));
    params.add(QStringLiteral("IngresoId=%1").arg(FormHelpers::fieldInt(dmLocal->tbIngreso, QStringLiteral("IngresoId"))));
    params.add(QStringLiteral("Operacion=%1").arg(ATag));
    // The row the editor was opened for takes what it saved, wherever the cursor is by then.
    const TBookmark at = detalle->Active() ? detalle->GetBookmark() : TBookmark{};
    const LineEditorSpec fila{.rowName = QStringLiteral("Novedad")};
    FormHelpers::showModalForm(*this, transfusion::kLibrary, QLatin1String(FKind.editor), params,
                               [this, at, fila](StringList& results) {
                                   TClientDataSet* lista = dmLocal->tbDetalle;
                                   if (!lista->Active()) {
                                       // A save answered without its request brings nothing to add.
                                       TClientDataSet* nueva = getClientDataSet(results, QStringLiteral("Novedad"));
                                       if (nueva && nueva->Active() && !nueva->IsEmpty()) {
                                           nueva->First();
                                           CopyClientDataSet(nueva, lista, true, &dmLocal->tbDatosInf->FieldDefs());
                                           lista->SetIndexFieldNames(QStringLiteral("SolicitaId"));
                                           dsDatos->SetDataSet(lista);
                                       }
                                   } else {
                                       LineEditorOpener::apply(*lista, at, results, fila);
                                   }
                                   tvDatos->refresh();
                                   acManager->updateNow();
                               });
}

void TfrmTransfusionFormsBloodRequestList::acImpOrdenExecute(int ATag)
{
    TdmPrint print(this);
    // The list stays on the request it was on, whatever the print does.
    TClientDataSet* detalle = dmLocal->tbDetalle;
    const TBookmark at = detalle->Active() ? detalle->GetBookmark() : TBookmark{};
    auto close = FormHelpers::ScopeExit([this, detalle, at] {
        if (!at.isNull() && detalle->BookmarkValid(at))
            detalle->GotoBookmark(at);
        dmLocal->svrCont->CloseConexion();
    });
    print.setServerConn(dmLocal->svrCont, dmData() ? dmData()->getEmpresaId() : 0);
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getReservaImpr"), transfusion::kServer);
        call->AddParam(QStringLiteral("SolicitaId"), FormHelpers::fieldInt(dmLocal->tbDetalle, QStringLiteral("SolicitaId")));
        // A table the reply lacks prints empty, not with the request printed before.
        for (TClientDataSet* ds : {dmLocal->tbAtencion, dmLocal->tbEmpresa, dmLocal->tbUnidades})
            ds->Close();
        call->getDataSet(dmLocal->tbAtencion, nullptr, QStringLiteral("DatosForm"), true, true);
        call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false, true);
        call->getDataSet(dmLocal->tbUnidades, nullptr, QStringLiteral("Componente"), false, true);
    }
    const PrintBinding binding{.code = QLatin1String(FKind.reportCode),
                               .datasets = {{.userName = QStringLiteral("Ingreso"), .dataset = QStringLiteral("tbIngreso")},
                                            {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
                                            {.userName = QStringLiteral("Solicitud"), .dataset = QStringLiteral("tbDetalle")},
                                            {.userName = QStringLiteral("Atencion"), .dataset = QStringLiteral("tbAtencion")},
                                            {.userName = QStringLiteral("Unidades"), .dataset = QStringLiteral("tbUnidades")}}};
    runPrintBinding(print, binding, [this](const QString& name) { return dmLocal->dataset(name); }, ATag,
                    designOptions(*acDiseno));
}
