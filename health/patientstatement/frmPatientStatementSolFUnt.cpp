#include "health/patientstatement/frmPatientStatementSolFUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "health/patientstatement/dmPatientStatementUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

using FormHelpers::fieldText;

namespace {

QString planDate(TClientDataSet* ds)
{
    TField* f = ds->FindField(QStringLiteral("FechaAtn"));
    return f && !f->IsNull() ? FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), f->AsDateTime()) : QString();
}

} // namespace

TfrmPatientStatementSolF::TfrmPatientStatementSolF(QObject* AOwner)
    : PharmacyRequestForm(QStringLiteral("frmPatientStatementSolF"), QStringLiteral(" Solicitud de Medicamentos  "), AOwner)
{
    tbOrden = new TClientDataSet(QStringLiteral("tbOrden"), this);
    tbSolicitudFld->FieldDefs().Add(QStringLiteral("CantidadReq"), ftInteger);
    tbSolicitudFld->FieldDefs().Add(QStringLiteral("Atencion"), ftString, 250);
    tbSolicitudFld->CreateDataSet();

    auto* plan = new QFormLayout;
    cbOrden = new ImageComboBox(this, QStringLiteral("cbOrden"));
    plan->addRow(QStringLiteral("Plan de Manejo :"), cbOrden);
    FPage->addLayout(plan);
    tvOrden = new GridView(this, QStringLiteral("tvOrden"));
    const std::pair<const char*, const char*> columns[] = {
        {"NovedadId", "Plan de Manejo"}, {"CodigoProd", "Código"},   {"NombreProd", "Nombre Medicamento / Procedimiento"},
        {"Cantidad", "Ordenado"},        {"UnidadInv", "Unidad"},    {"Requerido", "Solicitado"},
        {"CantidadReq", "Esta Solicitud"}, {"Estado", "Estado"},     {"TipoRegId", "TipoRegId"},
        {"Descripcion", "Descripcion"}};
    for (const auto& [field, caption] : columns)
        tvOrden->addColumn(QStringLiteral("tvOrden") + QLatin1String(field), QString::fromLatin1(field), QString::fromUtf8(caption));
    for (const char* f : {"Cantidad", "Requerido", "CantidadReq"})
        tvOrden->columnByField(QString::fromLatin1(f))->DisplayFormat = QStringLiteral("#,##0.00");
    for (const char* f : {"NovedadId", "Estado", "TipoRegId", "Descripcion"})
        tvOrden->columnByField(QString::fromLatin1(f))->setVisible(false);
    tvOrden->columnByField(QStringLiteral("NombreProd"))->OnGetDisplayText = [](const GridRecord& r, QString& text) {
        const QVariant d = r.Values(QStringLiteral("Descripcion"));
        if (!d.isNull() && d.isValid())
            text += QStringLiteral("  (") + d.toString().trimmed() + QLatin1Char(')');
    };
    FPage->addWidget(tvOrden, 1);
    auto* foot = new QFormLayout;
    lbDescripcion = new QLabel(this);
    lbDescripcion->setObjectName(QStringLiteral("lbDescripcion"));
    lbDescripcion->setWordWrap(true);
    lbAtencion = new QLabel(this);
    lbAtencion->setObjectName(QStringLiteral("lbAtencion"));
    foot->addRow(QString::fromUtf8("Prescripción :"), lbDescripcion);
    foot->addRow(QString::fromUtf8("Atención :"), lbAtencion);
    FPage->addLayout(foot);
    setLinesGrid(tvOrden);
    cbOrden->OnChange = [this] { guarded([this] { cbOrdenPropertiesChange(); }); };
    tvOrden->OnFocusedRecordChanged = [this] { showLine(); };
}

TfrmPatientStatementSolF::~TfrmPatientStatementSolF()
{
    cbOrden->OnChange = nullptr;
    tvOrden->OnFocusedRecordChanged = nullptr;
}

void TfrmPatientStatementSolF::doCreateForm(StringList& AParams)
{
    setGridParams(tvOrden);
    tvOrden->setGroupRowHeight(25);
    // Only this request's quantity is typed, in place (never into the filter row).
    for (int i = 0; i < tvOrden->ColumnCount(); ++i) {
        GridColumn* c = tvOrden->Columns(i);
        const bool entry = c->FieldName() == QLatin1String("CantidadReq");
        c->Options.Editing = entry;
        c->Options.Focusing = entry;
        c->Options.Filtering = false;
    }
    tvOrden->columnByField(QStringLiteral("NombreProd"))->setSortOrder(GridSortOrder::Ascending);
    tvOrden->columnByField(QStringLiteral("NovedadId"))->setSortOrder(GridSortOrder::Descending);
    doUpdateForm(AParams);
}

void TfrmPatientStatementSolF::doUpdateForm(StringList& AParams)
{
    openSession(AParams, false);
    if (tbOrden->Active())
        tbOrden->SetIndexFieldNames(QString());
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getHistoriaPlanesManejo"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("TipoOrden"), QStringLiteral("M"));
        // This admission's plans alone: a reply without them offers none of the admission before.
        takeReplyRows(call.client(), tbOrden, nullptr, QStringLiteral("result"), true);
    }
    tbOrden->SetIndexFieldNames(QStringLiteral("FechaAtn"));
    // Filled and chosen quietly: the chosen plan is loaded once, below.
    const auto change = cbOrden->OnChange;
    cbOrden->OnChange = nullptr;
    FormHelpers::ScopeExit restore([this, change] { cbOrden->OnChange = change; });
    cbOrden->Items().Clear();
    for (tbOrden->First(); !tbOrden->Eof(); tbOrden->Next())
        cbOrden->Items().Add(QStringLiteral("EN %1 EL %2").arg(fieldText(tbOrden, QStringLiteral("NombreTSer")), planDate(tbOrden)),
                             FormHelpers::fieldLargeInt(tbOrden, QStringLiteral("NovedadId")));
    // The most recent plan is the one to serve.
    if (cbOrden->count() > 0) {
        cbOrden->setItemIndex(cbOrden->count() - 1);
        cbOrdenPropertiesChange();
    } else {
        // An admission without plans requests nothing: the lines and warehouses of the
        // one shown before must not go out under this admission.
        for (TClientDataSet* ds : {dmLocal->tbDetalle, dmLocal->tbIngreso, dmLocal->tbBodegas})
            if (ds->Active())
                ds->EmptyDataSet();
        CargarBodegas();
        showLine();
    }
    setFocusCtl(tvOrden);
}

void TfrmPatientStatementSolF::cbOrdenPropertiesChange()
{
    TClientDataSet* lines = dmLocal->tbDetalle;
    for (TClientDataSet* ds : {lines, dmLocal->tbIngreso, dmLocal->tbBodegas})
        if (ds->Active())
            ds->EmptyDataSet();
    tvOrden->BeginUpdate();
    FormHelpers::ScopeExit resume([this] { tvOrden->EndUpdate(); });
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getAdminPlanManejoProc"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), int64_t(cbOrden->editValue().toLongLong()));
        call->AddParam(QStringLiteral("TipoOrden"), QStringLiteral("M"));
        call->getDataSet(lines, tbSolicitudFld, QStringLiteral("result"), true);
        call->getDataSet(dmLocal->tbIngreso, nullptr, QStringLiteral("Ingreso"), false);
        call->getDataSet(dmLocal->tbBodegas, nullptr, QStringLiteral("Bodegas"), false);
    }
    // A plan answered without its lines shows none, the request's own columns kept.
    if (!lines->Active())
        CreateFromDataSet(tbSolicitudFld, lines);
    CargarBodegas();
    GenerarResumenOrden();
    lines->First();
    dsDetalle->SetDataSet(lines);
    tvOrden->setDataSource(dsDetalle);
    showLine();
}

void TfrmPatientStatementSolF::GenerarResumenOrden()
{
    TClientDataSet* lines = dmLocal->tbDetalle;
    for (lines->First(); !lines->Eof(); lines->Next()) {
        lines->Edit();
        lines->FieldByName(QStringLiteral("Atencion"))
            ->SetAsString(fieldText(lines, QStringLiteral("NombreUsr")) + QStringLiteral(" EL ") + planDate(lines)
                          + QStringLiteral("  EN ") + fieldText(lines, QStringLiteral("NombreTSer")));
        lines->Post();
    }
}

void TfrmPatientStatementSolF::showLine()
{
    TClientDataSet* lines = dmLocal ? dmLocal->tbDetalle : nullptr;
    const bool row = lines && lines->Active() && !lines->IsEmpty();
    lbDescripcion->setText(row ? fieldText(lines, QStringLiteral("Descripcion")) : QString());
    lbAtencion->setText(row ? fieldText(lines, QStringLiteral("Atencion")) : QString());
}

void TfrmPatientStatementSolF::ValidarDatosEntrada()
{
    checkQuantities(QString::fromUtf8("No se ha especificado ningún medicamento para solicitar a Farmacia"),
                    [](TClientDataSet& line) {
                        if (fieldText(&line, QStringLiteral("ClaseProd")) == QLatin1String("A"))
                            return QString();
                        return QStringLiteral("El medicamento ") + fieldText(&line, QStringLiteral("CodigoProd"))
                               + QStringLiteral(" no maneja Inventario");
                    });
}

QUORLA_REGISTER_FORM(TfrmPatientStatementSolF);
