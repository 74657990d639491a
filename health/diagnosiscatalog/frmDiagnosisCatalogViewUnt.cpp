#include "health/diagnosiscatalog/frmDiagnosisCatalogViewUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/RowStateToggle.h"
#include "health/diagnosiscatalog/dmDiagnosisCatalogUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

namespace {

CellStyle* estadoDiagnostico(CatalogListForm& AForm, const GridRecord& ARecord, GridColumn*)
{
    if (ARecord.Values(QStringLiteral("Estado")).toString() != QLatin1String("SU"))
        return nullptr;
    TdmBase* dm = AForm.dmData();
    return dm ? dm->getStyle(QStringLiteral("StateSU")) : nullptr;
}

const CatalogListSpec kView{
    .formClass = "TfrmDiagnosisCatalogView",
    .caption = "Diagnósticos (CIE 10)",
    .editorClass = "TfrmDiagnosisCatalogEdit",
    // The criteria of the last accepted search go with every load (none at first).
    .list = {.method = "getDiagnosticos", .params = {{"Params", dataset("tbParams")}}, .index = "Diagnostico"},
    // The name takes the width the code and the sex leave.
    .columns = {{.field = "Diagnostico", .caption = "Diagnostico", .width = 90, .sizable = false},
                {.field = "NombreDiag", .caption = "Nombre del Diagnostico"},
                {.field = "SexoMF", .caption = "Sexo",
                 .valueMap = {{"M", "Masculino"}, {"F", "Femenino"}, {"A", "Ambos Sexos"}}, .width = 120, .sizable = false},
                {.field = "Estado", .caption = "Estado", .hidden = true}},
    .editorParams = {opLine(), rowLine("Diagnostico", "Diagnostico", "")},
    .keyFields = {"Diagnostico"},
    .resultName = "Diagnostico",
    .gates = {{.rule = fixedRule(kDiagnosisCatalogLibrary, "MOD"), .withheld = ActionSet(Act::All, {"acBloquear"})}},
    .addMenu = true,
    .excelName = "Diagnosticos",
    .style = estadoDiagnostico,
    .dataModule = makeDiagnosisCatalogData,
    .columnAutoWidth = true,
};

// Only its caption and image are used here: the state travels inside the record.
const RowStateToggle kEstado{};

} // namespace

TfrmDiagnosisCatalogView::TfrmDiagnosisCatalogView(QObject* AOwner) : CatalogListForm(kView, AOwner)
{
    tbMenu->setWindowTitle(QStringLiteral("Diagnósticos"));
}

TfrmDiagnosisCatalogView::~TfrmDiagnosisCatalogView() = default;

TdmDiagnosisCatalog* TfrmDiagnosisCatalogView::dm() const
{
    auto* d = qobject_cast<TdmDiagnosisCatalog*>(dmLocal);
    if (!d || !d->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    return d;
}

void TfrmDiagnosisCatalogView::createActions()
{
    using FormHelpers::addAction;
    acBuscar = addSearchAction([this] { acBuscarExecute(); });

    acBloquear = addAction(*acManager, this, QStringLiteral("acBloquear"), QStringLiteral("Bloquear"), QStringLiteral("Lock"));
    acBloquear->setExecuteHandler([this](Action&) { acBloquearExecute(); });
    acBloquear->setUpdateHandler([this](Action& a) {
        a.setEnabled(handlerOrKeptRule(a) && GridHaveRecords(tvDatos));
        kEstado.show(a, rowValue(QStringLiteral("Estado")), dmData());
    });
    addBarButton(acBloquear, QStringLiteral("btBloquear"), false);

    // Code and name are searched on the server, not filtered in the grid.
    for (const char* field : {"Diagnostico", "NombreDiag"})
        if (GridColumn* column = tvDatos->columnByField(QString::fromLatin1(field)))
            column->Options.Filtering = false;
}

void TfrmDiagnosisCatalogView::acBuscarExecute()
{
    if (!FFormFind)
        FFormFind = std::make_unique<SearchDialogBinding>(kDiagnosisCatalogLibrary, QStringLiteral("TfrmDiagnosisCatalogFind"));
    FFormFind->run(*this, dm()->tbParams, [this] {
        StringList none;
        doUpdateForm(none);
    });
}

void TfrmDiagnosisCatalogView::acBloquearExecute()
{
    if (!hasRow())
        return;
    TdmDiagnosisCatalog* d = dm();
    const QString codigo = rowValue(QStringLiteral("Diagnostico"));
    {
        // Both calls on one use of the connection.
        TTCPClientCall call(*d->svrCont, QStringLiteral("getDiagnosticoEdit"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("Diagnostico"), codigo);
        // This code's record alone: a reply without it never toggles the one read before.
        takeReplyTable(call.client(), d->tbRegistro);
        if (!d->tbRegistro->Active() || d->tbRegistro->IsEmpty())
            throw AppError(QStringLiteral("No se encontró el diagnóstico ") + codigo + QStringLiteral(" en el servidor."));
        TField* estado = d->tbRegistro->FieldByName(QStringLiteral("Estado"));
        d->tbRegistro->Edit();
        estado->SetAsString(kEstado.nextState(estado->AsString()));
        d->tbRegistro->Post();
        call->PrepareMethod(QStringLiteral("ActualizarDiagnostico"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("Registro"), d->tbRegistro);
        call->AddParam(QStringLiteral("Operacion"), int(rcMod));
        // A reply without the saved row leaves the list row as it was.
        takeReplyTable(call.client(), d->tbTrabajo);
    }
    if (d->tbTrabajo->Active() && !d->tbTrabajo->IsEmpty())
        UpdateRecordCDS(d->tbTrabajo, tbDatos(), rcMod, QStringLiteral("Diagnostico"));
    tvDatos->refresh();
    updateActions();
}

QUORLA_REGISTER_FORM(TfrmDiagnosisCatalogView);
