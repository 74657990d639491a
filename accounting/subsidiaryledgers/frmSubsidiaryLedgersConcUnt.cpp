#include "accounting/subsidiaryledgers/frmSubsidiaryLedgersConcUnt.h"

#include "accounting/subsidiaryledgers/dmSubsidiaryLedgersUnt.h"
#include "accounting/vouchercommon/VoucherSteps.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocumentActions.h"
#include "framework/formfoundation/documents/SelectionDataset.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

namespace {

const QString kFooterMoney = QStringLiteral(",0.00;-,0.00");
const QString kMovtoAmount = QStringLiteral(",0.00;,0.00;#");
// The mark of a movement not reconciled yet.
const QString kPendientes = QStringLiteral("CausaEst = '.'");

const SpecList<ColumnSpec> kMovto{
    {.field = "FechaDoc", .caption = "Fecha Doc.", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
    {.field = "Debito", .caption = "Débito", .format = kMovtoAmount, .footerSum = true},
    {.field = "Credito", .caption = "Crédito", .format = kMovtoAmount, .footerSum = true},
    {.field = "TipoDocId", .caption = "T.D."},
    {.field = "Documento", .caption = "Documento", .format = "#"},
    {.field = "RegistroId", .hidden = true},
    {.objectName = "tvMovtoAdjunto", .field = "IndAnexo", .sortable = false, .filtering = false},
    {.field = "Descripcion", .caption = "Concepto / Descripción"},
    {.field = "NumeroNit", .caption = "Tercero"},
    {.field = "NombreTerc", .caption = "Nombre del Tercero"},
    {.field = "Soporte", .hidden = true},
    {.objectName = "tvMovtoEstado", .field = "CausaEst", .caption = "Estado", .hidden = true},
    {.field = "ChequeNro", .caption = "Cheque Nro."},
};

QString fieldShown(TClientDataSet* ds, const char* AName)
{
    const TField* f = ds && ds->Active() && !ds->IsEmpty() ? ds->FindField(QLatin1String(AName)) : nullptr;
    return f && !f->IsNull() ? f->DisplayText() : QString();
}

} // namespace

TfrmSubsidiaryLedgersConc::TfrmSubsidiaryLedgersConc(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmSubsidiaryLedgersConc"));
    setCaption(QStringLiteral("Conciliación Bancaria"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    const ActionRules rules{.hasRow = [this] { return tvMovto && tvMovto->hasFocusedRow(); },
                            .hasRows = [this] { return tvMovto && tvMovto->hasFocusedRow(); },
                            .state = [this] { return estado(); }};
    DocumentActions::add(
        *acManager, this,
        {VoucherSteps::closeAction({.states = {"AC"}, .run = [this] { stateCall("CerrarConciliacion"); }}),
         VoucherSteps::reopenAction({.states = {"CE"}, .run = [this] { stateCall("AbrirConciliacion"); }}),
         {.name = "acImprimir", .caption = "Imprimir", .image = "print", .keys = {Qt::CTRL | Qt::Key_P},
          .run = [this] { acImprimirExecute(); }},
         {.name = "acConciliar", .caption = "Conciliar Documento", .image = "verify", .keys = {Qt::Key_Return, Qt::Key_Enter},
          .needs = Needs::Row, .states = {"AC"}, .run = [this] { acConciliarExecute(); }},
         {.name = "acExcel", .caption = "Copiar a Excel", .image = "excel", .when = [this] { return tvMovto->hasFocus(); },
          .run = [this] { acExcelExecute(); }},
         {.name = "acFiltrar", .caption = "Mostrar / Ocultar Conciliados", .keys = {Qt::CTRL | Qt::Key_M},
          .run = [this] { acFiltrarExecute(); }}},
        rules);
    DocumentActions::addToggles(*acManager, this, {VoucherSteps::closeToggle()}, rules);

    tbDocumento = new ToolBar(this, QStringLiteral("tbDocumento"));
    tbDocumento->setWindowTitle(QStringLiteral("Documento"));
    FMenus += DocumentActions::addBar(*tbDocumento, *acManager, {DocBar::button("acContabilizar"), DocBar::button("acImprimir")},
                                      this);
    v->addWidget(tbDocumento);

    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("pnDocumento"));
    header->setAutoFillBackground(true);
    QPalette white = header->palette();
    white.setColor(QPalette::Window, Qt::white);
    header->setPalette(white);
    auto* grid = new QGridLayout(header);
    const auto shown = [&](const char* ACaption, const char* AName, int ARow, int AColumn) {
        grid->addWidget(new QLabel(QString::fromUtf8(ACaption), header), ARow, AColumn);
        auto* value = new Label(QString(), header, QLatin1String(AName));
        grid->addWidget(value, ARow, AColumn + 1);
        return value;
    };
    lbDocumento = shown("Documento :", "lbDocumento", 0, 0);
    lbCuenta = shown("Cuenta :", "lbCuenta", 1, 0);
    lbFecha = shown("Fecha :", "lbFecha", 2, 0);
    lbDebitos = shown("Débito Libros:", "lbDebitos", 0, 2);
    lbCreditos = shown("Crédito Libros:", "lbCreditos", 1, 2);
    lbSaldoAnt = shown("Saldo Anterior :", "lbSaldoAnt", 2, 2);
    lbDebitosCon = shown("Total Débito :", "lbDebitosCon", 0, 4);
    lbCreditosCon = shown("Total Crédito :", "lbCreditosCon", 1, 4);
    grid->setColumnStretch(1, 1);
    v->addWidget(header);

    tbRegistros = new ToolBar(this, QStringLiteral("tbRegistros"));
    tbRegistros->setWindowTitle(QStringLiteral("Registros"));
    FMenus += DocumentActions::addBar(
        *tbRegistros, *acManager,
        {DocBar::button("acConciliar"), DocBar::separator(),
         DocBar::menu("mnHerramientas", "Herramientas", {"acExcel", "-", "acFiltrar"}, "tools")},
        this);
    v->addWidget(tbRegistros);

    tvMovto = new GridView(this, QStringLiteral("tvMovto"));
    addSpecColumns(*tvMovto, kMovto, QStringLiteral("tvMovto"));
    tvMovto->setMultiSelect(true);
    for (const char* field : {"Debito", "Credito"})
        tvMovto->columnByField(QLatin1String(field))->FooterSummary = {SummaryKind::Sum, kFooterMoney};
    tvMovto->FooterOverSelection = true;
    tvMovto->setFooterVisible(true);
    if (GridColumn* mark = tvMovto->columnByField(QStringLiteral("IndAnexo")))
        mark->Kind = GridCellKind::ImageCombo;
    tvMovto->OnGetContentStyle = [this](const GridRecord& ARecord, GridColumn*) -> CellStyle* {
        const QVariant causa = ARecord.Values(QStringLiteral("CausaEst"));
        TdmBase* dm = dmData();
        if (!dm || causa.isNull() || !causa.isValid() || causa.toString() == QLatin1String("CON"))
            return nullptr;
        return dm->getStyle(QStringLiteral("StateSU"));
    };
    v->addWidget(tvMovto, 1);
    dsMovto = new TDataSource(QStringLiteral("dsMovto"), this);
    setFocusCtl(tvMovto);
    resize(1000, 560);
}

TfrmSubsidiaryLedgersConc::~TfrmSubsidiaryLedgersConc() { tvMovto->setDataSource(nullptr); }

void TfrmSubsidiaryLedgersConc::doCreateForm(StringList& AParams)
{
    setGridParams(tvMovto);
    TdmBase* session = dmData();
    if (!session)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir la conciliación bancaria."));
    FormHelpers::setActionImages(session, *acManager, FMenus);
    if (session->ilImages) {
        tbDocumento->setImages(session->ilImages);
        tbRegistros->setImages(session->ilImages);
    }
    dmLocal = new TdmSubsidiaryLedgers(this);
    dmLocal->setConexion(*session);
    if (!dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    applyOptionGates(*acManager, *session, reconciliationProgram(*session),
                     {{QStringLiteral("CON"), {QStringLiteral("acAsentar")}}, {QStringLiteral("DES"), {QStringLiteral("acDesAsentar")}}});
    FConciliaId = AParams.values(QStringLiteral("ConciliaId")).trimmed().toLongLong();
    Refrescar();
    // The window is the reconciliation read: without it there is nothing to reconcile.
    if (!dmLocal->tbConcilia->Active() || dmLocal->tbConcilia->IsEmpty())
        throw AppError(QStringLiteral("El servidor no devolvió la conciliación bancaria."));
}

QString TfrmSubsidiaryLedgersConc::estado() const
{
    return dmLocal ? FormHelpers::fieldText(dmLocal->tbConcilia, QStringLiteral("Estado")) : QString();
}

void TfrmSubsidiaryLedgersConc::Refrescar()
{
    TClientDataSet* movto = dmLocal->tbAuxiliar;
    movto->DisableControls();
    {
        FormHelpers::ScopeExit enable([movto] { movto->EnableControls(); });
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getConciliacionDetalle"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("ConciliaId"), int64_t(FConciliaId));
        call->getDataSet(dmLocal->tbConcilia, nullptr, QStringLiteral("result"), true, true);
        call->getDataSet(movto, nullptr, QStringLiteral("Auxiliar"), false, true);
        showHeader();
        if (movto->Active())
            movto->First();
        dsMovto->SetDataSet(movto);
        tvMovto->setDataSource(dsMovto);
    }
    if (GridColumn* mark = tvMovto->columnByField(QStringLiteral("IndAnexo")); mark && dmData() && dmData()->ilImages) {
        const int image = dmData()->getImageIndex(QStringLiteral("attachs"));
        mark->Images = dmData()->ilImages;
        mark->ImageItems.Clear();
        mark->ImageItems.Add(image >= 0 ? QString() : QStringLiteral("Adjunto"), QStringLiteral("1"), image);
    }
    acManager->updateNow();
}

void TfrmSubsidiaryLedgersConc::showHeader()
{
    TClientDataSet* c = dmLocal->tbConcilia;
    lbDocumento->setText(fieldShown(c, "ConciliaId"));
    lbCuenta->setText(fieldShown(c, "CuentaId") + QStringLiteral(" - ") + fieldShown(c, "NombreCuenta"));
    lbFecha->setText(fieldShown(c, "FechaDoc"));
    lbDebitos->setText(fieldShown(c, "Debitos"));
    lbCreditos->setText(fieldShown(c, "Creditos"));
    lbSaldoAnt->setText(fieldShown(c, "SaldoAnt"));
    lbDebitosCon->setText(fieldShown(c, "DebitosCon"));
    lbCreditosCon->setText(fieldShown(c, "CreditosCon"));
}

void TfrmSubsidiaryLedgersConc::changed()
{
    AddResultParam(QStringLiteral("Conciliacion"), dmLocal->tbConcilia, true);
    AddResultParam(QStringLiteral("Operacion"), int(rcMod));
    showHeader();
    acManager->updateNow();
}

void TfrmSubsidiaryLedgersConc::acConciliarExecute()
{
    SelectionDataset docs(QStringLiteral("Documentos"), {TFieldDef(QStringLiteral("TipoDocId"), ftString, 4),
                                                          TFieldDef(QStringLiteral("Documento"), ftInteger),
                                                          TFieldDef(QStringLiteral("RegistroId"), ftInteger)});
    if (docs.fill(*tvMovto, SelectionDataset::Order::Selected) == 0)
        return;
    TClientDataSet* marks = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ConciliarDocumentos"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("ConciliaId"), int64_t(FConciliaId));
        call->AddParam(QStringLiteral("Documentos"), &docs);
        // Only this reply may reach the movements and the header: what an earlier call
        // left in the table goes first.
        marks->Close();
        call->getDataSet(marks, nullptr, QStringLiteral("result"), true, true);
        // The new marks onto their movements (one the list lacks changes nothing).
        if (marks->Active() && marks->FindField(QStringLiteral("CausaEst")))
            mergeRowsByKey(marks, dmLocal->tbAuxiliar, QStringLiteral("TipoDocId;Documento;RegistroId"));
        // A reply without the updated reconciliation leaves the header as it is, never
        // a movement's row over it.
        marks->Close();
        call->getDataSet(marks, nullptr, QStringLiteral("Conciliacion"), false, true);
    }
    if (marks->Active() && !marks->IsEmpty())
        CopyRecordCDS(marks, dmLocal->tbConcilia, false);
    changed();
}

void TfrmSubsidiaryLedgersConc::stateCall(const char* AMethod)
{
    TClientDataSet* reply = dmLocal->tbTrabajo;
    // An earlier call's rows are no reply to this one.
    reply->Close();
    {
        TTCPClientCall call(*dmLocal->svrCont, QLatin1String(AMethod), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("ConciliaId"), int64_t(FConciliaId));
        call->getDataSet(reply, nullptr, QStringLiteral("result"), true, true);
    }
    if (reply->Active() && !reply->IsEmpty())
        CopyRecordCDS(reply, dmLocal->tbConcilia, false);
    changed();
}

void TfrmSubsidiaryLedgersConc::acFiltrarExecute()
{
    TClientDataSet* movto = dmLocal->tbAuxiliar;
    movto->SetFilter(kPendientes);
    movto->SetFiltered(!movto->Filtered());
}

void TfrmSubsidiaryLedgersConc::acExcelExecute()
{
    ExportToExcel(tvMovto, QStringLiteral("Auxiliar_Conciliacion"));
}

void TfrmSubsidiaryLedgersConc::acImprimirExecute()
{
    StringList params;
    params.add(QStringLiteral("ConciliaId=") + QString::number(FConciliaId));
    params.addObject(QStringLiteral("Conciliacion"), dmLocal->tbConcilia);
    FormHelpers::showModalForm(*this, kSubsidiaryLedgersLibrary, QStringLiteral("TfrmSubsidiaryLedgersICon"), params);
}

QUORLA_REGISTER_FORM(TfrmSubsidiaryLedgersConc);
