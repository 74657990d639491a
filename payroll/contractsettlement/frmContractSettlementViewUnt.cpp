// "Liquidación de Contrato": the settlements of the last search, coloured by state; the
// settlement editor for new, edit (liquidate again) and void; the concept lines of a
// settlement; closing (posting) and reopening on one button; the accounting voucher of a
// closed settlement; the employee's pay slip and the budget registration of the
// settlement's sheet; and the supporting files of a settlement below the list.
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/attachments/AttachmentPanel.h"
#include "framework/formfoundation/attachments/ListAttachments.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DrillLinks.h"
#include "framework/formfoundation/documents/StateToggleAction.h"
#include "payroll/contractsettlement/dmContractSettlementUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QMenu>
#include <QToolButton>

namespace {

const QString kLiquidaId = QStringLiteral("LiquidaId");
const QString kAbierta = QStringLiteral("AC");
const QString kCerrada = QStringLiteral("CE");
const char* const kPayrollRun = "PAYROLLRUN.BPL";

DetailAction informe(const char* AName, const char* ACaption, const char* AClass, bool AContrato)
{
    CallParams lines{rowLine("PeriodoId", "", "0"), rowLine("PlanillaId", "", "0")};
    if (AContrato)
        lines.append(rowLine("ContratoId", "", "0"));
    return {.name = AName, .caption = ACaption, .formClass = AClass, .params = lines, .library = kPayrollRun,
            .openNew = false, .withFinish = false, .shortcut = {}, .image = "", .button = false};
}

// Open settlements "StateSU", voided ones "StateAN"; the voucher's cells are links.
CellStyle* estiloFila(CatalogListForm& AForm, const GridRecord& ARecord, GridColumn* AColumn)
{
    TdmBase* dm = AForm.dmData();
    if (!dm)
        return nullptr;
    if (AColumn && (AColumn->FieldName() == QLatin1String("TipoDocId") || AColumn->FieldName() == QLatin1String("Documento")))
        return dm->getStyle(QStringLiteral("LinkStyle"));
    const QString estado = ARecord.Values(QStringLiteral("Estado")).toString();
    if (estado == kAbierta)
        return dm->getStyle(QStringLiteral("StateSU"));
    if (estado == QLatin1String("AN"))
        return dm->getStyle(QStringLiteral("StateAN"));
    return nullptr;
}

const CatalogListSpec kView{
    .formClass = "TfrmContractSettlementView",
    .caption = "Liquidación de Contrato",
    .library = kContractSettlementLibrary,
    .editorClass = "TfrmContractSettlementLiqu",
    .list = {.method = "getLiquidacionesContrato", .params = {{"Params", dataset("tbParams")}}, .target = "tbLiquida",
             .fieldsTemplate = "tbLiquidaFld"},
    .columns = {{.objectName = "tvDatosContratoId", .field = "ContratoId", .caption = "Contrato", .align = Qt::AlignRight},
                {.objectName = "tvDatosAnexo", .field = "IndAnexo", .caption = "", .width = 25,
                 .imageMap = {{"1", "attachs"}}},
                {.objectName = "tvDatosNumeroNit", .field = "NumeroNit", .caption = "Identificación"},
                {.objectName = "tvDatosNombreTerc", .field = "NombreTerc", .caption = "Nombre del Empleado"},
                {.objectName = "tvDatosFechaIngreso", .field = "FechaIngreso", .caption = "F. Ingreso",
                 .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
                {.objectName = "tvDatosFechaFinal", .field = "FechaFinal", .caption = "F. Retiro", .format = "dd/mm/yyyy",
                 .align = Qt::AlignCenter},
                {.objectName = "tvDatosFechaLiq", .field = "FechaLiq", .caption = "F. Liquidación",
                 .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
                {.objectName = "tvDatosCodigoCar", .field = "CodigoCar", .caption = "Cargo"},
                {.objectName = "tvDatosNombreCar", .field = "NombreCar", .caption = "Nombre del Cargo"},
                {.objectName = "tvDatosCodigoProy", .field = "CodigoProy", .caption = "C.Costo"},
                {.objectName = "tvDatosNombreProy", .field = "NombreProy", .caption = "Centro de Costo (Proyecto)"},
                {.objectName = "tvDatosNombreRet", .field = "NombreRet", .caption = "Causa del Retiro"},
                {.objectName = "tvDatosEstado", .field = "Estado", .caption = "Estado",
                 .valueMap = {{"AC", "Abierta"}, {"CE", "Cerrada"}, {"AN", "Anulada"}}},
                {.objectName = "tvDatosTipoDocId", .field = "TipoDocId", .caption = "T.D.", .align = Qt::AlignRight},
                // Headed by its field's name; an open settlement has no voucher number to show.
                {.objectName = "tvDatosDocumento", .field = "Documento", .caption = "Documento", .format = "#",
                 .align = Qt::AlignLeft}},
    .editorParams = {opLine(), rowLine("LiquidaId", "", "0")},
    .keyFields = {"LiquidaId"},
    .resultName = "Liquidacion",
    .gates = {{.rule = fixedRule(kContractSettlementLibrary, "MOD"),
               .withheld = ActionSet(Act::New, {"acAnular", "acAdjuntar", "acNuevoArc"})},
              {.rule = fixedRule(kContractSettlementLibrary, "CON"), .withheld = ActionSet(0, {"acAsentar"})},
              {.rule = fixedRule(kContractSettlementLibrary, "DES"), .withheld = ActionSet(0, {"acDesAsentar"})}},
    .dblClick = CatalogListSpec::Dbl::None,
    .editKey = QKeySequence(Qt::CTRL | Qt::Key_Return),
    .addMenu = true,
    .barTitle = "Menú Principal",
    .excelName = "Liquidaciones",
    .details = {{.name = "acDetalle", .caption = "Liquidación", .formClass = "TfrmContractSettlementLiqd",
                 .params = {rowLine("LiquidaId", "", "0")}, .sameForm = true, .hint = "Detalle de la Liquidación"},
                informe("acImprimir", "Desprendible de Pago", "TfrmPayrollRunIDsp", true),
                informe("acRegistro", "Registro Presupuestal", "TfrmPayrollRunRpre", false)},
    .style = estiloFila,
    .dataModule = makeContractSettlementData,
    .hints = {"Nueva Liquidación", "Modificar Liquidación", "Anular la Liquidación"},
};

class TfrmContractSettlementView : public CatalogListForm {
public:
    explicit TfrmContractSettlementView(QObject* AOwner = nullptr)
        : CatalogListForm(kView, AOwner), FormFind(kContractSettlementLibrary, QStringLiteral("TfrmContractSettlementFind"))
    {
    }

    void doUpdateForm(StringList& AParams) override
    {
        // A reload moves the focused row without hiding the files.
        FArchivos->reloading([&] { CatalogListForm::doUpdateForm(AParams); });
    }

protected:
    void createActions() override;
    void afterCreate(StringList&) override { FArchivos->connectList(); }
    void afterEdit(TRecOperation AOp, StringList& AResults) override
    {
        // A settlement just made: its concept lines at once. Without its row in the answer
        // the focused row is another settlement, whose lines are not shown for it.
        const TClientDataSet* hecha = getClientDataSet(AResults, QStringLiteral("Liquidacion"));
        if (AOp != rcAdd || !hecha || !hecha->Active() || hecha->IsEmpty() || !hasRow())
            return;
        // The settlement is stored by now: its detail opens once the editor has closed, so a
        // detail that cannot be read is shown without holding the editor open to settle the
        // contract a second time.
        const QString liquida = rowValue(QStringLiteral("LiquidaId"));
        postDeferred([this, liquida] {
            if (hasRow() && rowValue(QStringLiteral("LiquidaId")) == liquida)
                if (Action* detalle = detailAction(QStringLiteral("acDetalle")))
                    detalle->execute();
        });
    }

private:
    QString estado() const { return hasRow() ? rowValue(QStringLiteral("Estado")) : QString(); }
    bool conFila(const QString& AEstado = QString()) const
    {
        return GridHaveRecords(tvDatos) && hasRow() && (AEstado.isEmpty() || estado() == AEstado);
    }
    void reload()
    {
        StringList none;
        doUpdateForm(none);
    }
    // Closes (true) or reopens the focused settlement; the stored row replaces it.
    void CambiarEstado(bool ACerrar);
    void tvDatosCellDblClick(GridColumn* AColumn);

    SearchDialogBinding FormFind;
    DrillLinks FLinks;
    ListAttachments* FArchivos = nullptr;
    Action* acAsentar = nullptr;
    Action* acDesAsentar = nullptr;
};

void TfrmContractSettlementView::createActions()
{
    const auto make = [this](const char* name, const char* caption, const char* image) {
        return FormHelpers::addAction(*acManager, this, QString::fromLatin1(name), QString::fromUtf8(caption),
                                      QString::fromLatin1(image), 0);
    };
    addSearchAction([this] { FormFind.run(*this, dataset(QStringLiteral("tbParams")), [this] { reload(); }); },
                    QStringLiteral("Buscar Liquidaciones"));

    // Settlements are voided through the editor, never deleted: the third action is
    // "Anular", tag 3, on open settlements only.
    Action* acAnular = acEliminar;
    acAnular->setObjectName(QStringLiteral("acAnular"));
    acAnular->setText(QStringLiteral("Anular"));
    acAnular->setTag(3);
    acAnular->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && conFila(kAbierta)); });
    if (auto* bt = tbMenu->findChild<QToolButton*>(QStringLiteral("btEliminar")))
        bt->setObjectName(QStringLiteral("btAnular"));

    acAsentar = make("acAsentar", "Cerrar Liquidación", "Book");
    acAsentar->setShortcut(QKeySequence(Qt::Key_F2));
    acAsentar->setExecuteHandler([this](Action&) { CambiarEstado(true); });
    acAsentar->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && conFila(kAbierta)); });
    acDesAsentar = make("acDesAsentar", "Abrir Liquidación", "unBook");
    acDesAsentar->setShortcut(QKeySequence(Qt::Key_F3));
    acDesAsentar->setExecuteHandler([this](Action&) { CambiarEstado(false); });
    acDesAsentar->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && conFila(kCerrada)); });
    auto* acContabilizar = new StateToggleAction(QStringLiteral("acContabilizar"), acAsentar, acDesAsentar,
                                                 [this] { return estado() == kCerrada; }, this);
    acManager->add(acContabilizar);
    addBarButton(acContabilizar, QStringLiteral("btContabilizar"), false);

    auto* informes = new QMenu(QStringLiteral("Informes"), this);
    informes->setObjectName(QStringLiteral("mnInformes"));
    Action* imprimir = detailAction(QStringLiteral("acImprimir"));
    imprimir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    imprimir->setHint(QStringLiteral("Imprimir Desprendible"));
    informes->addAction(imprimir);
    informes->addAction(detailAction(QStringLiteral("acRegistro")));
    informes->menuAction()->setProperty("imageName", QStringLiteral("print"));
    addBarButton(informes->menuAction(), QStringLiteral("btInformes"));

    Action* acAdjuntar = make("acAdjuntar", "Adjuntar Soporte", "attach");
    Action* acNuevoArc = make("acNuevoArc", "Adjuntar Archivos", "new");
    for (Action* a : {acAdjuntar, acNuevoArc}) {
        a->setExecuteHandler([this](Action&) {
            if (conFila())
                attachSupport(*dmLocal->svrCont, QStringLiteral("ActualizarSoporteLiq"), QStringLiteral("TNomina"),
                              kLiquidaId);
        });
        a->setUpdateHandler([this](Action& act) { act.setEnabled(act.hasExecuteHandler() && conFila()); });
    }
    if (auto* tools = findChild<QMenu*>(QStringLiteral("mnHerramientas"))) {
        tools->addSeparator();
        tools->addAction(acAdjuntar);
    }
    FArchivos = new ListAttachments(
        *this,
        consoleFileSpec(QStringLiteral("Retirar el archivo seleccionado de los Adjuntos de la Novedad?"),
                        FileLead::Wide),
        acNuevoArc);
    FArchivos->panel->setObjectName(QStringLiteral("pnArchivos"));
    FArchivos->panel->mayChange = [this] { return acNuevo && acNuevo->hasExecuteHandler(); };

    // The accounting voucher of a closed settlement, from either of its cells.
    const auto voucher = [](const char* AColumn) {
        DrillLink link = DrillLinks::voucher(QLatin1String(AColumn), QStringLiteral("TipoDocId"),
                                             QStringLiteral("Documento"), QStringLiteral("ACCOUNTINGVOUCHERS.BPL"));
        link.keyField = QStringLiteral("TipoDocId");
        return link;
    };
    FLinks = DrillLinks(SpecList<DrillLink>{voucher("tvDatosTipoDocId"), voucher("tvDatosDocumento")});
    tvDatos->OnGetCellCursor = [this](const GridRecord& r, GridColumn* c) { return FLinks.cursor(r, c); };
    tvDatos->OnCellDblClick = [this](GridColumn* c) { tvDatosCellDblClick(c); };
}

void TfrmContractSettlementView::tvDatosCellDblClick(GridColumn* AColumn)
{
    if (FLinks.linkOf(AColumn)) {
        if (hasRow())
            FLinks.open(*this, *tbDatos(), AColumn);
        return;
    }
    if (AColumn && AColumn->objectName() == QLatin1String("tvDatosAnexo")) {
        FArchivos->show();
        return;
    }
    Action* detalle = detailAction(QStringLiteral("acDetalle"));
    detalle->update();
    if (detalle->isEnabled())
        detalle->execute();
}

void TfrmContractSettlementView::CambiarEstado(bool ACerrar)
{
    if (!conFila(ACerrar ? kAbierta : kCerrada))
        return;
    if (!dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    {
        TTCPClientCall call(*dmLocal->svrCont,
                            ACerrar ? QStringLiteral("CerrarLiquidacionCont") : QStringLiteral("AbrirLiquidacionCont"),
                            QStringLiteral("TNomina"));
        call->AddParam(kLiquidaId, rowValue(kLiquidaId).toInt());
        takeReplyTable(call.client(), dataset(QStringLiteral("tbTrabajo")));
    }
    replaceRow(kLiquidaId);
}

} // namespace

QUORLA_REGISTER_FORM(TfrmContractSettlementView);
