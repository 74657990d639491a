// The voucher audit ("Auditoria a Documentos") on the report family: its parameter form
// (TfrmVoucherAuditView) and its data view (TfrmVoucherAuditData), whose document cells
// open the voucher.
#include "accounting/voucheraudit/frmVoucherAuditViewUnt.h"

#include "accounting/common/VoucherLink.h"
#include "accounting/voucheraudit/dmVoucherAuditUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/reports/ReportParams.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/QuotedCodes.h"
#include "platform/widgets/CheckStateTree.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTreeWidgetItemIterator>

namespace {

const QString kTiposCaption = QStringLiteral("&Tipo Doc(s) :");

const ReportSpec kAuditoria{
    .formClass = QStringLiteral("TfrmVoucherAuditView"),
    .caption = QStringLiteral("Auditoria a Documentos"),
    .title = QStringLiteral(" Auditoría a Documentos "),
    .module = QStringLiteral("VOUCHERAUDIT"),
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmVoucherAudit(AOwner); },
    .dates = {.fromLabel = QStringLiteral("Fecha &Inicial :"),
              .toLabel = QStringLiteral("Fecha &Final :"),
              .preset = DatePreset::CurrentMonth,
              .send = DateSend::Day,
              .fromMissing = QStringLiteral("No se ha seleccionado Fecha Inicio"),
              .toMissing = QStringLiteral("No se ha seleccionado Fecha Fin")},
    .fields = {{.objectName = QStringLiteral("ChkDocAfec"),
                .kind = ReportFieldKind::Check,
                .label = QStringLiteral("&Mostrar solo documentos que presenten alguna Novedades"),
                .field = QStringLiteral("MostrarNov"),
                .initial = false}},
    .query = {.method = QStringLiteral("getAuditoriaDocumento"),
              .serverClass = QStringLiteral("TContableInf"),
              .index = QStringLiteral("TipoDocId;Documento")},
    .print = {.code = QStringLiteral("VOUCHERAUDITAUDT")},
    .result = {.formClass = QStringLiteral("TfrmVoucherAuditData")},
    .mainButton = MainButton::Preview,
    .runFocus = QStringLiteral("cbTipoDocs"),
};

} // namespace

TfrmVoucherAuditView::TfrmVoucherAuditView(QObject* AOwner) : ReportLauncherForm(kAuditoria, AOwner)
{
    // The tree goes between the dates and the remarks' box.
    auto* grid = qobject_cast<QGridLayout*>(tsInforme->layout());
    QWidget* novedades = control(QStringLiteral("ChkDocAfec"));
    cbTipoDocs = new CheckStateTree(tsInforme, QStringLiteral("cbTipoDocs"));
    cbTipoDocs->setHeaderHidden(true);
    cbTipoDocs->setRootIsDecorated(false);
    cbTipoDocs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cbTipoDocs->setNodeHeight(22);
    cbTipoDocs->setMinimumHeight(240);
    cbTipoDocs->setStatePictures(20);
    cbTipoDocs->OnBoxClick = [this](QTreeWidgetItem* node) { cbTipoDocsMouseUp(node); };
    auto* caption = new QLabel(kTiposCaption, tsInforme);
    caption->setObjectName(QStringLiteral("lbTipoDocsCap"));
    caption->setBuddy(cbTipoDocs);
    grid->removeWidget(novedades);
    grid->setRowStretch(2, 0);
    grid->addWidget(caption, 1, 0, Qt::AlignTop);
    grid->addWidget(cbTipoDocs, 1, 1, 1, 3);
    grid->addWidget(novedades, 2, 1, 1, 3);
    grid->setRowStretch(1, 1);
    setTabOrder(edFechaFin, cbTipoDocs);
    setTabOrder(cbTipoDocs, novedades);
    pnForma->adjustSize();
    pnForma->resize(qMax(pnForma->width(), 540), qMax(pnForma->height(), 380));
}

void TfrmVoucherAuditView::doCreateForm(StringList& AParams)
{
    ReportLauncherForm::doCreateForm(AParams);
    setFocusCtl(cbTipoDocs);
}

void TfrmVoucherAuditView::afterCreate()
{
    auto* dm = qobject_cast<TdmVoucherAudit*>(dmLocal);
    TClientDataSet* tipos = dm->tbTipoDocs;
    {
        TTCPClientCall call(svrCont(), QStringLiteral("getTiposDocumento"), QStringLiteral("TContable"));
        call->getDataSet(tipos);
    }
    cbTipoDocs->clear();
    if (!tipos->Active())
        return;
    tipos->SetIndexFieldNames(QStringLiteral("Alcance;NombreTDoc"));
    TField* alcance = tipos->FieldByName(QStringLiteral("Alcance"));
    TField* codigo = tipos->FieldByName(QStringLiteral("TipoDocId"));
    TField* nombre = tipos->FieldByName(QStringLiteral("NombreTDoc"));
    tipos->DisableControls();
    QTreeWidgetItem* scope = nullptr;
    QString current;
    for (tipos->First(); !tipos->Eof(); tipos->Next()) {
        const QString a = alcance->AsString();
        if (!scope || a != current) {
            current = a;
            scope = cbTipoDocs->addNode(nullptr, dm->scopeName(a), FStateFalse, a);
        }
        cbTipoDocs->addNode(scope, codigo->AsString() + QStringLiteral(" - ") + nombre->AsString(), FStateFalse,
                            codigo->AsString());
    }
    tipos->First();
    tipos->EnableControls();
    cbTipoDocs->expandAll();
}

void TfrmVoucherAuditView::cbTipoDocsMouseUp(QTreeWidgetItem* ANode)
{
    if (!ANode)
        return;
    CheckAllNodes(ANode, CheckStateTree::stateOf(ANode) == FStateTrue ? FStateFalse : FStateTrue);
}

void TfrmVoucherAuditView::CheckAllNodes(QTreeWidgetItem* ANode, int AState)
{
    cbTipoDocs->setState(ANode, AState);
    for (int i = 0; i < ANode->childCount(); ++i)
        CheckAllNodes(ANode->child(i), AState);
}

QString TfrmVoucherAuditView::TiposDocumento() const
{
    QStringList codes;
    for (QTreeWidgetItemIterator it(cbTipoDocs); *it; ++it) {
        if (!(*it)->parent() || CheckStateTree::stateOf(*it) != FStateTrue)
            continue;
        const QString text = (*it)->text(0);
        const qsizetype dash = text.indexOf(QStringLiteral(" - "));
        codes << (dash >= 0 ? text.left(dash) : text);
    }
    return quotedCodes(codes, CodeListShape::Quoted);
}

void TfrmVoucherAuditView::validate()
{
    // A list longer than the parameter holds would reach the server cut inside a code.
    if (TiposDocumento().size() > tbParams()->FieldByName(QStringLiteral("TipoDocumento"))->Size())
        refuse(cbTipoDocs, tooManyItemsText(ReportParams::plainCaption(kTiposCaption)));
}

void TfrmVoucherAuditView::fillParams(TClientDataSet& AParams)
{
    AParams.FieldByName(QStringLiteral("TipoDocumento"))->SetAsString(TiposDocumento());
}

QUORLA_REGISTER_FORM(TfrmVoucherAuditView);

namespace {

const ReportGridSpec kAuditoriaData{
    .formClass = QStringLiteral("TfrmVoucherAuditData"),
    .caption = QStringLiteral("Auditoría a Documentos"),
    .columns = {{.field = QStringLiteral("FechaDoc"), .caption = QStringLiteral("Fecha"), .format = QStringLiteral("dd/mm/yyyy")},
                {.field = QStringLiteral("TipoDocId"), .caption = QStringLiteral("T.D."), .width = 50},
                {.field = QStringLiteral("Documento"), .caption = QStringLiteral("Documento"), .format = QStringLiteral("#")},
                {.field = QStringLiteral("Novedad"), .caption = QStringLiteral("Novedad"), .width = 420}},
    .excelName = QStringLiteral("Auditoria de documentos"),
    .toolbarCaption = QStringLiteral("Auditoría a Documentos"),
    .showFooter = true,
    .links = {voucherLink(QStringLiteral("tvDatosTipoDocId")), voucherLink(QStringLiteral("tvDatosDocumento"))},
};
QUORLA_REGISTER_REPORT_GRID(kAuditoriaData);

} // namespace
