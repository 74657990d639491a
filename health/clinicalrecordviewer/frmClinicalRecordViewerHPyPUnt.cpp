#include "health/clinicalrecordviewer/frmClinicalRecordViewerHPyPUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormDock.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/clinicalrecordviewer/ClinicalRecordViewerForms.h"
#include "health/clinicalrecordviewer/HistoryOutline.h"
#include "health/clinicalrecordviewer/dmClinicalRecordViewerUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/TreeList.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

TfrmBase* newTfrmClinicalRecordViewerHPyP(QObject* AOwner)
{
    return new TfrmClinicalRecordViewerHPyP(AOwner);
}

namespace {

QString fieldText(TClientDataSet* ds, const char* name)
{
    TField* f = ds && ds->Active() ? ds->FindField(QString::fromLatin1(name)) : nullptr;
    return f ? f->AsString() : QString();
}

int paramInt(const StringList& AParams, const QString& AName)
{
    bool ok = false;
    const int v = AParams.values(AName).trimmed().toInt(&ok);
    return ok ? v : 0;
}

// The hourglass while a record form is made, restored however it ends.
struct WaitCursor {
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

} // namespace

TfrmClinicalRecordViewerHPyP::TfrmClinicalRecordViewerHPyP(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmClinicalRecordViewerHPyP"));
    setCaption(QStringLiteral("Historia Promoción y Prevención"));
    resize(1000, 640);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    spHistoria = new QSplitter(Qt::Horizontal, this);
    spHistoria->setObjectName(QStringLiteral("spHistoria"));
    v->addWidget(spHistoria);

    pnHistoria = new QWidget(spHistoria);
    pnHistoria->setObjectName(QStringLiteral("pnHistoria"));
    auto* left = new QVBoxLayout(pnHistoria);
    left->setContentsMargins(2, 2, 2, 2);
    const auto label = [&](const char* name) {
        auto* l = new QLabel(pnHistoria);
        l->setObjectName(QString::fromLatin1(name));
        left->addWidget(l);
        return l;
    };
    lbPaciente = label("lbPaciente");
    lbSexo = label("lbSexo");
    lbEdad = label("lbEdad");
    tbAtencion = new QToolBar(QStringLiteral("Atención"), pnHistoria);
    tbAtencion->setObjectName(QStringLiteral("tbAtencion"));
    left->addWidget(tbAtencion);
    tvHistoria = new TreeList(pnHistoria, QStringLiteral("tvHistoria"));
    tvHistoria->addColumn(QString(), 200);
    tvHistoria->addColumn(QString(), 80);
    tvHistoria->setHeaderHidden(true);
    tvHistoria->setRootIsDecorated(true);
    tvHistoria->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvHistoria->setStyleSheet(QStringLiteral("QTreeView::branch { border-image: none; }"));
    tvHistoria->header()->setStretchLastSection(false);
    tvHistoria->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    left->addWidget(tvHistoria, 1);

    pcFormas = new PageControl(spHistoria);
    pcFormas->setObjectName(QStringLiteral("pcFormas"));
    pcFormas->setTabsVisible(false);
    spHistoria->addWidget(pnHistoria);
    spHistoria->addWidget(pcFormas);
    spHistoria->setStretchFactor(1, 1);

    tvHistoria->OnClick = [this](TreeListNode*) { tvHistoriaClick(); };
    FDock = new FormDock(pcFormas, -1);
}

TfrmClinicalRecordViewerHPyP::~TfrmClinicalRecordViewerHPyP()
{
    // The docked record goes with the history.
    delete FDock;
    FDock = nullptr;
}

TfrmBase* TfrmClinicalRecordViewerHPyP::FFormCont() const
{
    return FDock ? FDock->form() : nullptr;
}

void TfrmClinicalRecordViewerHPyP::setIniParams()
{
    QPalette p = lbPaciente->palette();
    p.setColor(QPalette::WindowText, QColor(128, 0, 0));
    lbPaciente->setPalette(p);
    QFont f = lbPaciente->font();
    f.setBold(true);
    lbPaciente->setFont(f);
    pcFormas->hide();
    if (TdmBase* dm = dmData())
        tvHistoria->setImages(dm->ilImages);
    setFocusCtl(tvHistoria);
}

void TfrmClinicalRecordViewerHPyP::doCreateForm(StringList& AParams)
{
    setIniParams();
    dmLocal = new TdmClinicalRecordViewer(this);
    FHistoriaId = paramInt(AParams, QStringLiteral("HistoriaId"));
    FProgPyPId = paramInt(AParams, QStringLiteral("ProgPyPId"));
    if (TdmBase* dm = dmData())
        dmLocal->setConexion(*dm);
    doUpdateForm(AParams);
}

void TfrmClinicalRecordViewerHPyP::doUpdateForm(StringList&)
{
    TClientDataSet* historia = dmLocal->tbHistoria;
    if (historia->Active())
        historia->SetIndexFieldNames(QString());
    if (!dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getHistoriaPyP"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("HistoriaId"), FHistoriaId);
        call->AddParam(QStringLiteral("ProgPyPId"), FProgPyPId);
        // Each load is the whole answer: a table the reply lacks shows no rows of the load
        // before (another patient's header, consultations or controls).
        takeReplyRows(call.client(), dmLocal->tbIngreso, dmLocal->tbIngresoFld, QStringLiteral("result"), true, true);
        takeReplyRows(call.client(), historia, nullptr, QStringLiteral("HistoriaPyP"), false, true);
        takeReplyRows(call.client(), dmLocal->tbControl, nullptr, QStringLiteral("HistoriaPyPCtl"), false, true);
    }
    TClientDataSet* ingreso = dmLocal->tbIngreso;
    if (ingreso->Active())
        ingreso->First();
    lbPaciente->setText(fieldText(ingreso, "NumeroNit") + QStringLiteral(" - ") + fieldText(ingreso, "NombreBen"));
    lbSexo->setText(fieldText(ingreso, "SexoCalc"));
    lbEdad->setText(fieldText(ingreso, "Edad"));
    if (historia->Active())
        historia->SetIndexFieldNames(QStringLiteral("CodigoPyP;FechaAtn"));
    if (dmLocal->tbControl->Active())
        dmLocal->tbControl->SetIndexFieldNames(QStringLiteral("ProgPyPId;ConsultaId;FechaAtn"));
    CargarArbolHistoria();
}

void TfrmClinicalRecordViewerHPyP::CargarArbolHistoria()
{
    FDock->release();
    FNovedadCur = nullptr;
    pcFormas->hide();
    tvHistoria->clear();
    const std::vector<HistoryNode> outline = buildHistoryOutline(*dmLocal->tbHistoria, *dmLocal->tbControl);
    const std::function<void(TreeListNode*, const HistoryNode&)> add = [&](TreeListNode* parent, const HistoryNode& n) {
        const QString image = n.caption.isEmpty() ? QString()
                              : n.kind == HistoryNode::Programme ? QStringLiteral("home")
                                                                 : QStringLiteral("note");
        TreeListNode* node = tvHistoria->addNode(parent, n.caption, image, n.kind, n.row);
        node->setTexts(1, n.date);
        node->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        node->setSizeHint(0, QSize(0, tvHistoria->fontMetrics().height() + 3 + 4));
        for (const HistoryNode& c : n.children)
            add(node, c);
    };
    for (const HistoryNode& n : outline)
        add(nullptr, n);
    if (tvHistoria->topNodeCount() > 0)
        tvHistoria->expandRecursively(tvHistoria->model()->index(0, 0));
    tvHistoria->setCurrentItem(nullptr);
    tvHistoria->clearSelection();
}

void TfrmClinicalRecordViewerHPyP::tvHistoriaClick()
{
    MostrarFormularioConsulta(tvHistoria->focusedNode());
}

void TfrmClinicalRecordViewerHPyP::MostrarFormularioConsulta(TreeListNode* ANode)
{
    if (!ANode || ANode == FNovedadCur || ANode->isSpacer())
        return;
    if (ANode->Kind != HistoryNode::Consultation && ANode->Kind != HistoryNode::Control)
        return;
    WaitCursor wait;
    TClientDataSet* historia = dmLocal->tbHistoria;
    TClientDataSet* registros = ANode->Kind == HistoryNode::Consultation ? historia : dmLocal->tbControl;
    // A control opens with the form of its own consultation.
    TreeListNode* consulta = ANode->Kind == HistoryNode::Consultation ? ANode : ANode->parentNode();
    if (!consulta || !historia->Active() || !registros->Active())
        return;
    registros->SetRecNo(ANode->Data.toInt());
    const QString ingresoId = fieldText(registros, "IngresoId");
    const QString novedadId = fieldText(registros, "NovedadId");
    historia->SetRecNo(consulta->Data.toInt());
    const QString library = fieldText(historia, "bplFile");
    const QString className = fieldText(historia, "ClassForm");
    StringList params{QStringLiteral("IngresoId=") + ingresoId, QStringLiteral("NovedadId=") + novedadId,
                      QStringLiteral("Operacion=6")};
    auto close = qScopeGuard([this] {
        if (dmLocal->svrCont)
            dmLocal->svrCont->CloseConexion();
    });
    FDock->release();
    FNovedadCur = nullptr;
    TfrmBase* form = nullptr;
    {
        // The server's row names the form: only a clinical event form opens here.
        FormRegistry::RequiredMarks onlyEvents(FormRegistry::EventForm);
        form = CreateNewForm(library, className, &params, TProcFrmBase{}, nullptr);
    }
    if (!form)
        return;
    pcFormas->show();
    FDock->dock(form);
    FNovedadCur = ANode;
}

void TfrmClinicalRecordViewerHPyP::resizeEvent(QResizeEvent* e)
{
    TfrmBase::resizeEvent(e);
    const int w = historyPanelWidth(e->size().width());
    spHistoria->setSizes({w, std::max(0, e->size().width() - w - spHistoria->handleWidth())});
}
