#include "admin/auditlogquery/frmAuditLogQueryDataUnt.h"

#include "admin/auditlogquery/dmAuditLogQueryUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

const QString kContenido = QStringLiteral("Contenido");

const ReportGridSpec kAuditoriaData{
    .formClass = QStringLiteral("TfrmAuditLogQueryData"),
    .caption = QStringLiteral(" Informe de Auditoria "),
    .columns = {{.field = QStringLiteral("FechaMod"), .caption = QStringLiteral("Fecha"), .width = 120,
                 .format = QStringLiteral("dd/mm/yy hh:nn:ss"), .align = Qt::AlignHCenter},
                {.field = QStringLiteral("CodigoUsr"), .caption = QStringLiteral("Usuario"), .width = 80, .sortable = false},
                {.field = QStringLiteral("NombreUsr"), .caption = QStringLiteral("Nombre"), .width = 250},
                {.field = QStringLiteral("NombreObj"), .caption = QStringLiteral("Objeto"), .width = 120, .hidden = true},
                {.field = QStringLiteral("NumeroDoc"), .caption = QStringLiteral("Documento"), .width = 120, .sortable = false},
                {.field = QStringLiteral("TipoRegId"),
                 .caption = QStringLiteral("Tipo Registro"),
                 .width = 120,
                 .valueMap = {{QStringLiteral("1"), QStringLiteral("Cerrar Documento")},
                              {QStringLiteral("2"), QStringLiteral("Abrir Documento")},
                              {QStringLiteral("3"), QStringLiteral("Anular Documento")},
                              {QStringLiteral("4"), QStringLiteral("DesAnular Documento")},
                              {QStringLiteral("5"), QStringLiteral("Eliminar Documento")},
                              {QStringLiteral("6"), QStringLiteral("Crear Registro")},
                              {QStringLiteral("7"), QStringLiteral("Modificar Registro")},
                              {QStringLiteral("8"), QStringLiteral("Eliminar Registro")}}},
                {.field = QStringLiteral("NombrePC"), .caption = QStringLiteral("Puesto de Trabajo"), .width = 120},
                {.field = kContenido, .caption = QStringLiteral("Datos Actualizados"), .width = 360, .sortable = false}},
    .excelName = QStringLiteral("Auditoria"),
    .toolbarCaption = QStringLiteral("Auditoria"),
    .groupRowHeight = 25,
};

// Makes every text pop-up the grid opens read-only: the data of a change is shown, never edited.
class ReadOnlyPopups : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::ChildPolished || e->type() == QEvent::ChildAdded)
            if (auto* popup = qobject_cast<QPlainTextEdit*>(static_cast<QChildEvent*>(e)->child()))
                popup->setReadOnly(true);
        return QObject::eventFilter(watched, e);
    }
};

} // namespace

TfrmAuditLogQueryData::TfrmAuditLogQueryData(QObject* AOwner) : ReportResultGridForm(kAuditoriaData, AOwner)
{
    // The grid on the left of a splitter, the change's data on the right.
    auto* column = qobject_cast<QVBoxLayout*>(layout());
    column->removeWidget(tvDatos);
    spDetalle = new QSplitter(Qt::Horizontal, this);
    spDetalle->setObjectName(QStringLiteral("spDetalle"));
    spDetalle->setChildrenCollapsible(false);
    spDetalle->addWidget(tvDatos);

    pnDetalle = new QWidget(spDetalle);
    pnDetalle->setObjectName(QStringLiteral("pnDetalle"));
    auto* detail = new QVBoxLayout(pnDetalle);
    detail->setContentsMargins(0, 0, 0, 0);
    detail->setSpacing(0);
    auto* title = new QLabel(QStringLiteral("  Detalle de la modificación"), pnDetalle);
    title->setObjectName(QStringLiteral("lbDetalle"));
    title->setMinimumHeight(22);
    detail->addWidget(title);
    mmContenido = new Memo(pnDetalle, QStringLiteral("mmContenido"));
    mmContenido->setEditorReadOnly(true);
    mmContenido->setDataBinding(dsInforme, kContenido);
    detail->addWidget(mmContenido, 1);
    spDetalle->addWidget(pnDetalle);
    spDetalle->setStretchFactor(0, 1);
    spDetalle->setStretchFactor(1, 0);
    spDetalle->setSizes({760, 380});
    column->addWidget(spDetalle, 1);
    resize(1140, 560);

    tvDatos->FilterOnEnter = true;
    tvDatos->viewport()->installEventFilter(new ReadOnlyPopups(this));
}

void TfrmAuditLogQueryData::doCreateForm(StringList& AParams)
{
    FObjeto = AParams.values(QStringLiteral("Objeto"));
    FDocumento = AParams.values(QStringLiteral("Documento"));
    StringList lines = AParams;
    if (!FObjeto.isEmpty()) {
        // One record's trail, asked here.
        TdmBase* session = dmData();
        if (!session)
            throw AppError(QStringLiteral("No hay una sesión activa para abrir el Informe de Auditoria."));
        dmLocal = new TdmAuditLogQuery(this);
        dmLocal->setConexion(*session);
        CargarRegistro();
        lines.addObject(QStringLiteral("Informe"), dmLocal->tbInforme);
    } else if (!getClientDataSet(AParams, QStringLiteral("Informe"))) {
        throw AppError(QStringLiteral("No se ha especificado el objeto y el documento, ni el informe de auditoria a mostrar."));
    }
    ReportResultGridForm::doCreateForm(lines);
    FInforme = tbInforme();
    FParams = object(QStringLiteral("Params"));
}

void TfrmAuditLogQueryData::CargarRegistro()
{
    TClientDataSet* params = dmLocal->tbParams;
    dmLocal->newParamsRow();
    params->FieldByName(QStringLiteral("Objeto"))->SetAsString(FObjeto);
    params->FieldByName(QStringLiteral("Documento"))->SetAsString(FDocumento);
    params->Post();
    TClientDataSet* informe = dmLocal->tbInforme;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getInformeAuditoria"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("Params"), params);
        call->getDataSet(informe, nullptr, QString(), true, true);
    }
    if (!informe->Active())
        return;
    // The newest change first.
    informe->AddIndex(QStringLiteral("FechaMod"), QStringLiteral("FechaMod"), ixDescending);
    informe->SetIndexName(QStringLiteral("FechaMod"));
    informe->First();
}

void TfrmAuditLogQueryData::afterCreate()
{
    // Lists never edit in place; this one opens the change's data in its text pop-up,
    // which shows it and writes nothing back.
    GridColumn* contenido = column(kContenido);
    contenido->Options.Editing = true;
    contenido->Properties.Kind = GridEditorKind::Memo;
    contenido->Properties.PopupWidth = 360;
    contenido->Properties.OnValidate = [this](QVariant& value, QString&, bool&) {
        const int row = tvDatos->focusedSourceRow();
        if (row >= 0)
            value = GridRecord(tvDatos, row).Values(kContenido);
    };
}

QUORLA_REGISTER_FORM(TfrmAuditLogQueryData);
