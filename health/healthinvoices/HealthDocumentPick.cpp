#include "health/healthinvoices/HealthDocumentPick.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/healthinvoices/dmHealthInvoicesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kFooter = QStringLiteral(",0.00;(,0.00);#");

} // namespace

HealthDocumentPick::HealthDocumentPick(const QString& AName, const QString& ACaption, QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(AName);
    setCaption(ACaption);
    auto* v = new QVBoxLayout(this);
    acManager = new ActionList(this);
    acSeleccionar = acManager->addAction(QStringLiteral("acSeleccionar"), QStringLiteral("Seleccionar"), this);
    acSeleccionar->setShortcut(QKeySequence(Qt::Key_Return));
    acSeleccionar->setUpdateHandler([this](Action& a) {
        TClientDataSet* docs = documentos();
        a.setEnabled(docs && docs->Active() && !docs->IsEmpty() && tvDocumentos->isFocusedRowDataRow());
    });
    acSeleccionar->setExecuteHandler([this](Action&) { select(); });
    acRegresar = acManager->addAction(QStringLiteral("acRegresar"), QStringLiteral("Regresar"), this);
    acRegresar->setShortcut(QKeySequence(Qt::Key_Escape));
    acRegresar->setExecuteHandler([this](Action&) { setModalResult(mrCancel); });
    tbMenu = new ToolBar(this, QStringLiteral("tbMenu"));
    tbMenu->addActionButton(acSeleccionar)->setObjectName(QStringLiteral("btSeleccionar"));
    tbMenu->addActionButton(acRegresar)->setObjectName(QStringLiteral("btRegresar"));
    v->addWidget(tbMenu);

    dsDocumentos = new TDataSource(QStringLiteral("dsDocumentos"), this);
    tvDocumentos = new GridView(this, QStringLiteral("tvDocumentos"));
    // The two totals: what the documents were worth and what is still owed.
    const QString money = QStringLiteral(",0.00;-,0.00");
    addSpecColumns(*tvDocumentos,
                   {{.field = "NumeroDoc", .caption = "Documento"},
                    {.field = "Soporte", .caption = "Soporte"},
                    {.field = "FechaDoc", .caption = "Fecha", .format = "dd/mm/yyyy"},
                    {.field = "Vencimiento", .caption = "Vencimiento", .format = "dd/mm/yyyy"},
                    {.field = "MovtoDebMon", .caption = "Valor Documento", .format = money, .footerSum = true},
                    {.field = "MovtoCreMon", .caption = "Cargos / Abonos", .format = money},
                    {.field = "SaldoDoc", .caption = "Saldo Documento", .format = money, .footerSum = true},
                    {.field = "IndMovito", .caption = "IndMovito", .hidden = true}},
                   QStringLiteral("tvDocumentos"));
    for (const char* name : {"tvDocumentosMovtoDebMon", "tvDocumentosSaldoDoc"})
        tvDocumentos->columnByName(QLatin1String(name))->FooterSummary = {SummaryKind::Sum, kFooter};
    tvDocumentos->setFooterVisible(true);
    tvDocumentos->OnGetContentStyle = [this](const GridRecord& r, GridColumn* c) -> CellStyle* {
        TdmBase* dm = dmData();
        if (dm && c && c->objectName() == QLatin1String("tvDocumentosSaldoDoc")
            && r.Values(QStringLiteral("IndMovito")).toString() == QLatin1String("S"))
            return dm->getStyle(QStringLiteral("StateSU"));
        return nullptr;
    };
    tvDocumentos->OnCellDblClick = [this](GridColumn*) {
        guarded([this] {
            acSeleccionar->update();
            if (acSeleccionar->isEnabled())
                acSeleccionar->execute();
        });
    };
    v->addWidget(tvDocumentos, 1);
    resize(820, 420);
}

HealthDocumentPick::~HealthDocumentPick()
{
    tvDocumentos->setDataSource(nullptr);
}

TClientDataSet* HealthDocumentPick::documentos() const
{
    return dmLocal ? dmLocal->tbDocumentos : nullptr;
}

void HealthDocumentPick::prepare()
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para consultar los documentos con saldo."));
    dmLocal = new TdmHealthInvoices(this);
    dmLocal->setConexion(*dm);
    if (!dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    setGridParams(tvDocumentos);
    // Read-only whatever the saved layout says.
    for (int i = 0; i < tvDocumentos->ColumnCount(); ++i)
        tvDocumentos->Columns(i)->Options.Editing = false;
}

void HealthDocumentPick::load(const Filter& AFilter)
{
    TClientDataSet* docs = documentos();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDocumentosCartXTercero"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("CuentasId"), AFilter.cuentasId);
        call->AddParam(QStringLiteral("TipoCtaId"), AFilter.tipoCtaId);
        call->AddParam(QStringLiteral("NumeroNit"), AFilter.numeroNit);
        if (AFilter.withHistoria)
            call->AddParam(QStringLiteral("HistoriaId"), AFilter.historiaId);
        // This load's documents alone: a reply without them offers none of the load before
        // (balances already paid by the receipt just made).
        takeReplyRows(call.client(), docs, nullptr, QStringLiteral("result"), true);
    }
    dsDocumentos->SetDataSet(docs);
    tvDocumentos->setDataSource(dsDocumentos);
    if (docs->Active())
        docs->First();
    setFocusCtl(tvDocumentos);
}

bool HealthDocumentPick::locate(const QString& ATipoDocId, qint64 ADocumento)
{
    TClientDataSet* docs = documentos();
    if (!docs->Active() || docs->IsEmpty())
        return false;
    for (docs->First(); !docs->Eof(); docs->Next()) {
        TField* tipo = docs->FindField(QStringLiteral("TipoDocId"));
        TField* numero = docs->FindField(QStringLiteral("Documento"));
        if (tipo && numero && tipo->AsString() == ATipoDocId && numero->AsLargeInt() == ADocumento)
            return true;
    }
    docs->First();
    return false;
}

qint64 HealthDocumentPickLines::number(const StringList& AParams, const char* AName, qint64 ADefault)
{
    const QString text = AParams.values(QLatin1String(AName)).trimmed();
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    return ok ? v : ADefault;
}
