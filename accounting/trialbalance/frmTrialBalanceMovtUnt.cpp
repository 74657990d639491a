#include "accounting/trialbalance/frmTrialBalanceMovtUnt.h"

#include "accounting/trialbalance/RunningBalance.h"
#include "accounting/trialbalance/dmTrialBalanceUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

namespace {

const QString kVouchersLibrary = QStringLiteral("ACCOUNTINGVOUCHERS.BPL");
const QString kAttachColumn = QStringLiteral("tvDatosSoporte");

// A voucher cell: nothing opens, and the pointer stays the arrow, while the row has no
// document type in `ATipoField`.
DrillLink voucherLink(const QString& AColumn, const QString& ATipoField, const QString& ADocumentoField)
{
    DrillLink link = DrillLinks::voucher(AColumn, ATipoField, ADocumentoField, kVouchersLibrary);
    link.keyField = ATipoField;
    return link;
}

} // namespace

TfrmTrialBalanceMovt::TfrmTrialBalanceMovt(QObject* AOwner) : TrialBalanceDrillForm(AOwner)
{
    setObjectName(QStringLiteral("frmTrialBalanceMovt"));
    setCaption(QStringLiteral("Libro Auxiliar (Movimiento)"));
    buildComponents();
}

void TfrmTrialBalanceMovt::buildComponents()
{
    tbMenu->setWindowTitle(QStringLiteral("Movimiento"));
    tbMenu->addAction(acExcel);

    const struct {
        const char* name;
        const char* field;
        const char* caption;
        int width;
        const char* format;
    } texts[] = {{"tvDatosTipoDocId", "TipoDocId", "T.D.", 40, ""},
                 {"tvDatosDocumento", "Documento", "Documento", 0, "#"},
                 {"tvDatosSoporte", "IndAnexo", "", 20, ""},
                 {"tvDatosFechaDoc", "FechaDoc", "Fecha Doc.", 0, ""},
                 {"tvDatosDescripcion", "Descripcion", "Concepto / Descripción", 260, ""},
                 {"tvDatosNumeroNit", "NumeroNit", "Tercero", 0, ""},
                 {"tvDatosNombreTerc", "NombreTerc", "Nombre del Tercero", 200, ""}};
    for (const auto& c : texts) {
        GridColumn* col = tvDatos->addColumn(QLatin1String(c.name), QLatin1String(c.field), QString::fromUtf8(c.caption), c.width);
        col->DisplayFormat = QLatin1String(c.format);
    }
    GridColumn* mark = tvDatos->columnByName(kAttachColumn);
    mark->Kind = GridCellKind::ImageCombo;
    mark->Options.Filtering = false;
    tvDatos->columnByName(QStringLiteral("tvDatosFechaDoc"))->Kind = GridCellKind::Date;
    const QString unsignedFormat = QStringLiteral(",0.00;,0.00;#");
    addAmount(QStringLiteral("tvDatosDebito"), QStringLiteral("Debito"), QStringLiteral("Débito"), unsignedFormat, true);
    addAmount(QStringLiteral("tvDatosCredito"), QStringLiteral("Credito"), QStringLiteral("Crédito"), unsignedFormat, true);
    addAmount(QStringLiteral("tvDatosNuevoSaldo"), QStringLiteral("NuevoSaldo"), QStringLiteral("Nuevo Saldo"),
              QStringLiteral(",0.00;-,0.00;#"), false);
    addAmount(QStringLiteral("tvDatosValorBase"), QStringLiteral("ValorBase"), QStringLiteral("Base Impuesto"), unsignedFormat, false);
    tvDatos->addColumn(QStringLiteral("tvDatosTipoDocAf"), QStringLiteral("TipoDocAf"), QStringLiteral("TD.Af"));
    tvDatos->addColumn(QStringLiteral("tvDatosDocumentoAf"), QStringLiteral("DocumentoAf"), QStringLiteral("Doc. Af"))
        ->DisplayFormat = QStringLiteral("#");
    GridColumn* fechaAf = tvDatos->addColumn(QStringLiteral("tvDatosFechaDocAf"), QStringLiteral("FechaDocAf"), QStringLiteral("Fecha Doc."));
    fechaAf->Kind = GridCellKind::Date;
    fechaAf->DisplayFormat = QStringLiteral("dd/mm/yyyy");
    tvDatos->addColumn(QStringLiteral("tvDatosDocSoporte"), QStringLiteral("Soporte"), QStringLiteral("Soporte"), 160);
    tvDatos->setFooterVisible(true);
    tvDatos->setTextElideMode(Qt::ElideRight);

    FLinks = DrillLinks({voucherLink(QStringLiteral("tvDatosTipoDocId"), QStringLiteral("TipoDocId"), QStringLiteral("Documento")),
                         voucherLink(QStringLiteral("tvDatosDocumento"), QStringLiteral("TipoDocId"), QStringLiteral("Documento")),
                         voucherLink(QStringLiteral("tvDatosTipoDocAf"), QStringLiteral("TipoDocAf"), QStringLiteral("DocumentoAf")),
                         voucherLink(QStringLiteral("tvDatosDocumentoAf"), QStringLiteral("TipoDocAf"), QStringLiteral("DocumentoAf"))});
    tvDatos->OnGetContentStyle = [this](const GridRecord& r, GridColumn* c) -> CellStyle* {
        if (CellStyle* link = FLinks.style(c, dmData()))
            return link;
        return negativeStyle(r, c, {QStringLiteral("NuevoSaldo")});
    };
    tvDatos->OnGetCellCursor = [this](const GridRecord& r, GridColumn* c) {
        if (c && c->objectName() == kAttachColumn)
            return r.Values(QStringLiteral("IndAnexo")).toInt() > 0 ? Qt::PointingHandCursor : Qt::ArrowCursor;
        return FLinks.cursor(r, c);
    };
    tvDatos->OnCellDblClick = [this](GridColumn* c) { tvDatosCellDblClick(c); };
}

void TfrmTrialBalanceMovt::doCreateForm(StringList& AParams)
{
    // The attachment mark: the session's picture, or the word where the session has none.
    if (TdmBase* dm = dmData()) {
        GridColumn* mark = tvDatos->columnByName(kAttachColumn);
        const int image = dm->getImageIndex(QStringLiteral("AttachS"));
        mark->Images = dm->ilImages;
        mark->ImageItems.Clear();
        mark->ImageItems.Add(image >= 0 ? QString() : QStringLiteral("Soporte"), QStringLiteral("1"), image);
    }
    TrialBalanceDrillForm::doCreateForm(AParams);
}

void TfrmTrialBalanceMovt::doUpdateForm(StringList&)
{
    if (!dmLocal || !dmLocal->svrCont)
        return;
    TClientDataSet* movimientos = dmLocal->tbAuxiliar;
    reload(movimientos, [&] {
        movimientos->SetIndexFieldNames(QString());
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getMovimientoCuentaPers"), QStringLiteral("TContable"));
            call->AddParam(QStringLiteral("Sistema"), FSistema);
            call->AddParam(QStringLiteral("SucursalId"), FSucursalId);
            call->AddParam(QStringLiteral("CuentaId"), FCuentaId);
            call->AddParam(QStringLiteral("PeriodoIni"), FPeriodoIni);
            call->AddParam(QStringLiteral("PeriodoFin"), FPeriodoFin);
            call->AddParam(QStringLiteral("ProyectoId"), FProyectoId);
            call->AddParam(QStringLiteral("TerceroId"), FTerceroId);
            // A refresh shows this reply's movements alone: without them none of the query before.
            takeReplyRows(call.client(), movimientos, dmLocal->tbDocsFld);
        }
        if (!movimientos->Active())
            return;
        // Movements of one day keep the server's order (the index is stable), and the
        // balance runs in that order.
        movimientos->SetIndexFieldNames(QStringLiteral("FechaDoc"));
        applyRunningBalance(*movimientos);
    });
}

void TfrmTrialBalanceMovt::tvDatosCellDblClick(GridColumn* AColumn)
{
    TClientDataSet* movimientos = dmLocal ? dmLocal->tbAuxiliar : nullptr;
    if (!hasFocusedRow(movimientos) || !AColumn)
        return;
    if (AColumn->objectName() == kAttachColumn) {
        descargarAnexo();
        return;
    }
    FLinks.open(*this, *movimientos, AColumn);
}

void TfrmTrialBalanceMovt::descargarAnexo()
{
    TClientDataSet* movimientos = dmLocal->tbAuxiliar;
    const TField* anexos = movimientos->FindField(QStringLiteral("AnexosId"));
    const qint64 archivoId = anexos ? anexos->AsLargeInt() : 0;
    if (archivoId == 0)
        return;
    ServerFiles::openAttachment(*dmLocal->svrCont, archivoId, 1);
}

QUORLA_REGISTER_FORM(TfrmTrialBalanceMovt);
