#include "health/patientadmission/frmPatientAdmissionHistUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormDock.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/patientadmission/EpisodeTree.h"
#include "health/patientadmission/EpisodeView.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/PatientAdmissionRights.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"
#include "platform/widgets/TreeList.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace PatientAdmissionRights;
using FormHelpers::fieldText;

TfrmBase* newTfrmPatientAdmissionHist(QObject* AOwner) { return new TfrmPatientAdmissionHist(AOwner); }

namespace {

// What choosing a folder docks (by the node's kind), all of the module's own.
struct HistFolder {
    int kind;
    const char* className;
    enum Lines { Admon, Orden, Evol } lines;
    const char* arg;   // Admon: the type sent ("" = the kind); Orden: the order kind
    bool callback;
};

const HistFolder kHistFolders[] = {
    {3, "TfrmPatientAdmissionArch", HistFolder::Admon, "0", false},
    {4, "TfrmPatientAdmissionMedc", HistFolder::Admon, "0", false},
    {5, "TfrmPatientAdmissionAydx", HistFolder::Orden, "D", true},
    {6, "TfrmPatientAdmissionAydx", HistFolder::Orden, "C", true},
    {9, "TfrmPatientAdmissionAydx", HistFolder::Orden, "E", true},
    {7, "TfrmPatientAdmissionNots", HistFolder::Admon, "", false},
    {8, "TfrmPatientAdmissionNots", HistFolder::Admon, "", false},
    {19, "TfrmPatientAdmissionNots", HistFolder::Admon, "", false},
    {10, "TfrmPatientAdmissionEvls", HistFolder::Evol, "", true},
    {15, "TfrmPatientAdmissionSign", HistFolder::Admon, "0", false},
    {16, "TfrmPatientAdmissionOxig", HistFolder::Admon, "0", false},
    {17, "TfrmPatientAdmissionLiqV", HistFolder::Admon, "0", false},
};

} // namespace

TfrmPatientAdmissionHist::TfrmPatientAdmissionHist(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPatientAdmissionHist"));
    setCaption(QStringLiteral("Atenciones Anteriores"));
    resize(1100, 700);
    dsIngreso = new TDataSource(QStringLiteral("dsIngreso"), this);

    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    spHistoria = new QSplitter(Qt::Horizontal, this);
    spHistoria->setObjectName(QStringLiteral("spHistoria"));
    root->addWidget(spHistoria);

    auto* izquierda = new QWidget(spHistoria);
    izquierda->setObjectName(QStringLiteral("pnHistoria"));
    auto* left = new QVBoxLayout(izquierda);
    left->setContentsMargins(2, 2, 2, 2);
    auto* grupo = new QGroupBox(QStringLiteral("Atención"), izquierda);
    grupo->setObjectName(QStringLiteral("gbAtencion"));
    auto* head = new QVBoxLayout(grupo);
    lbPaciente = new Label(QString(), grupo, QStringLiteral("lbPaciente"));
    lbPaciente->setWordWrap(true);
    lbPaciente->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold;"));
    auto* fila = new QHBoxLayout;
    lbSexo = new Label(QString(), grupo, QStringLiteral("lbSexo"));
    lbEdad = new Label(QString(), grupo, QStringLiteral("lbEdad"));
    lbEdad->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fila->addWidget(lbSexo, 1);
    fila->addWidget(lbEdad);
    head->addWidget(lbPaciente);
    head->addLayout(fila);
    head->addWidget(new Label(QStringLiteral("Atención :"), grupo, QStringLiteral("lbAtencion")));
    cbAtencion = new ImageComboBox(grupo, QStringLiteral("cbAtencion"));
    cbAtencion->OnChange = [this] {
        if (!FEligiendo)
            guarded([this] { cbAtencionPropertiesChange(); });
    };
    head->addWidget(cbAtencion);
    left->addWidget(grupo);

    tvHistoria = new TreeList(izquierda, QStringLiteral("tvHistoria"));
    tvHistoria->addColumn(QString(), 190);
    tvHistoria->addColumn(QString(), 80);
    tvHistoria->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvHistoria->setStyleSheet(QStringLiteral("QTreeView::item { padding-top: 1px; padding-bottom: 2px; }"));
    tvHistoria->OnClick = [this](TreeListNode*) { tvHistoriaClick(); };
    left->addWidget(tvHistoria, 1);

    pcFormas = new PageControl(spHistoria, QStringLiteral("pcFormas"));
    pcFormas->setTabsVisible(false);
    pcFormas->addSheet(QStringLiteral("tsVacio"), QString());
    pcFormas->hide();
    spHistoria->addWidget(izquierda);
    spHistoria->addWidget(pcFormas);
    spHistoria->setStretchFactor(1, 1);
    FDock = new FormDock(pcFormas, 0);

    bmPaciente = new ToolBar(this, QStringLiteral("bmPaciente"));
    bmPaciente->setWindowTitle(QStringLiteral("Paciente"));
    bmPaciente->hide();
}

TfrmPatientAdmissionHist::~TfrmPatientAdmissionHist() = default;

void TfrmPatientAdmissionHist::resizeEvent(QResizeEvent* e)
{
    TfrmBase::resizeEvent(e);
    const int left = EpisodeTree::anchoPanel(width());
    spHistoria->setSizes({left, std::max(0, width() - left)});
}

void TfrmPatientAdmissionHist::doCreateForm(StringList& AParams)
{
    dmLocal = new TdmPatientAdmission(this);
    TdmBase* dm = dmData();
    if (dm) {
        cbAtencion->setImages(dm->ilImages);
        tvHistoria->setImages(dm->ilImages);
        bmPaciente->setImages(dm->ilImages);
    }
    pcFormas->hide();
    setFocusCtl(tvHistoria);
    FIngresoId = AParams.values(QStringLiteral("IngresoId")).trimmed().toInt();
    FHistoriaId = AParams.values(QStringLiteral("HistoriaId")).trimmed().toInt();
    AddMenu(bmPaciente);
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión abierta."));
    dmLocal->setConexion(*dm);
    StringList none;
    doUpdateForm(none);
}

void TfrmPatientAdmissionHist::doUpdateForm(StringList&)
{
    TClientDataSet* detalle = dmLocal->tbDetalle;
    if (detalle->Active())
        detalle->SetIndexFieldNames(QString());
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getHistoriaAtencion"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("HistoriaId"), FHistoriaId);
        call->getDataSet(detalle);
        call->getDataSet(dmLocal->tbBenefici, dmLocal->tbIngresoFld, QStringLiteral("Historia"), false, true);
    }
    // The admissions in date order; the most recent other than the one attended is chosen.
    int elegido = FIngresoId;
    FEligiendo = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{FEligiendo};
    cbAtencion->Items().Clear();
    if (detalle->Active() && detalle->FindField(QStringLiteral("FechaEnt")))
        detalle->SetIndexFieldNames(QStringLiteral("FechaEnt"));
    if (detalle->Active()) {
        TField* id = detalle->FindField(QStringLiteral("IngresoId"));
        TField* fecha = detalle->FindField(QStringLiteral("FechaEnt"));
        for (detalle->First(); !detalle->Eof(); detalle->Next()) {
            const int ingreso = id && !id->IsNull() ? id->AsInteger() : 0;
            const QString entrada =
                fecha && !fecha->IsNull() ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), fecha->AsDateTime()) : QString();
            cbAtencion->Items().Add(QStringLiteral("%1 DEL  %2 (%3)")
                                        .arg(fieldText(detalle, QStringLiteral("NombreTSer")), entrada,
                                             fieldText(detalle, QStringLiteral("NombreEsp"))),
                                    ingreso);
            if (ingreso != FIngresoId)
                elegido = ingreso;
        }
        detalle->First();
    }
    const int index = cbAtencion->Items().lastIndexOfValue(elegido);
    cbAtencion->setItemIndex(index);
    FIngresoCn = elegido;
    cbAtencionPropertiesChange();
}

void TfrmPatientAdmissionHist::cargarIngreso(const QString& AIndexHistoria)
{
    // The loader takes this admission's row, episodes and events alone: none of the
    // admission chosen before stays to be shown or docked as this one's.
    EpisodeView::cargarDetalle(*dmLocal, FIngresoCn, AIndexHistoria);
}

void TfrmPatientAdmissionHist::cbAtencionPropertiesChange()
{
    if (!FEligiendo) {
        const QVariant value = cbAtencion->editValue();
        if (!value.isValid())
            return;
        FIngresoCn = value.toInt();
    }
    cargarIngreso(QStringLiteral("AtencionId;NovedadIn;FechaAtn"));
    TClientDataSet* ing = dmLocal->tbIngreso;
    const QString paciente = fieldText(ing, QStringLiteral("NombreBen")) + QStringLiteral(" (")
                             + fieldText(ing, QStringLiteral("NumeroNit")) + QLatin1Char(')');
    lbPaciente->setText(paciente);
    lbPaciente->setToolTip(paciente);
    CargarArbolHistoria();
    // An admission without events docks nothing: the record of the one chosen before
    // must not stay on screen as if it were this one's.
    if (!FNovedadIni) {
        FDock->release();
        pcFormas->hide();
    }
    MostrarNovedadIni();
    dsIngreso->SetDataSet(ing);
    lbSexo->setDataBinding(dsIngreso, QStringLiteral("SexoCalc"));
    lbEdad->setDataBinding(dsIngreso, QStringLiteral("Edad"));
}

void TfrmPatientAdmissionHist::CargarArbolHistoria()
{
    FNovedadCur = nullptr;
    tvHistoria->setUpdatesEnabled(false);
    EpisodeTree tree(*tvHistoria, *dmLocal->tbHistoria);
    tree.CargarArbolAnterior(*dmLocal->tbAtencion, fieldText(dmLocal->tbIngreso, QStringLiteral("TipoSerOt")));
    tvHistoria->setUpdatesEnabled(true);
    FNovedadIni = tree.FNovedadIni;
}

void TfrmPatientAdmissionHist::MostrarNovedadIni()
{
    if (!FNovedadIni)
        return;
    EpisodeTree::mostrarNodo(*tvHistoria, FNovedadIni);
    // A form that cannot be docked is told; the other admissions stay within reach.
    guarded([this] { tvHistoriaClick(); });
}

TfrmBase* TfrmPatientAdmissionHist::FFormCont() const
{
    return FDock->form();
}

void TfrmPatientAdmissionHist::tvHistoriaClick()
{
    TreeListNode* node = tvHistoria->focusedNode();
    if (!node || node == FNovedadCur)
        return;
    FNovedadCur = node;
    pcFormas->show();
    struct Close {
        TdmPatientAdmission* dm;
        ~Close()
        {
            if (dm && dm->svrCont)
                dm->svrCont->CloseConexion();
        }
    } close{dmLocal};
    const QString ingreso = QStringLiteral("IngresoId=") + QString::number(FIngresoCn);
    if (node->Kind == 0) {
        TClientDataSet* historia = dmLocal->tbHistoria;
        if (!historia->Active() || !historia->Locate(QStringLiteral("NovedadId"), node->Data))
            return;
        StringList params{ingreso, QStringLiteral("NovedadId=") + QString::number(node->Data.toInt()),
                          QStringLiteral("Operacion=6")};
        // The server's row names the form: only a clinical event form is docked.
        dockForm(fieldText(historia, QStringLiteral("bplFile")), fieldText(historia, QStringLiteral("ClassForm")), params,
                 true, true);
        return;
    }
    for (const HistFolder& f : kHistFolders) {
        if (f.kind != node->Kind)
            continue;
        StringList params{ingreso};
        switch (f.lines) {
        case HistFolder::Admon:
            params.add(QStringLiteral("AtencionId=0"));
            params.add(QStringLiteral("TipoNovId=") + (*f.arg ? QString::fromLatin1(f.arg) : QString::number(f.kind)));
            break;
        case HistFolder::Orden: params.add(QStringLiteral("TipoOrden=") + QString::fromLatin1(f.arg)); break;
        case HistFolder::Evol: params.add(QStringLiteral("AtencionId=") + QString::number(node->Data.toInt())); break;
        }
        dockForm(kPrograma, QString::fromLatin1(f.className), params, f.callback, false);
        return;
    }
}

void TfrmPatientAdmissionHist::dockForm(const QString& ALibrary, const QString& AClass, StringList& AParams,
                                        bool ACallback, bool AOnlyEvents)
{
    TProcFrmBase finish;
    if (ACallback) {
        // A form that is gone hears nothing.
        QPointer<TfrmPatientAdmissionHist> self(this);
        finish = [self](QObject* sender, StringList& results) {
            if (self)
                self->NovedadEditFinish(sender, results);
        };
    }
    EpisodeView::dockForm(*this, *FDock, ALibrary, AClass, AParams, std::move(finish), AOnlyEvents);
}

void TfrmPatientAdmissionHist::NovedadEditFinish(QObject* Sender, StringList& AParams)
{
    TClientDataSet* novedad = getClientDataSet(AParams, QStringLiteral("Novedad"));
    if (AParams.count() == 0 || !novedad)
        return;
    const int op = int(getRecOperation(AParams));
    const bool hasRow = novedad->Active() && !novedad->IsEmpty();
    TField* id = hasRow ? novedad->FindField(QStringLiteral("NovedadId")) : nullptr;
    const int novedadId = id && !id->IsNull() ? id->AsInteger() : 0;
    const bool dockedClosed = Sender && Sender == FDock->form();
    // Once the closing form has finished closing.
    QPointer<TfrmPatientAdmissionHist> self(this);
    postDeferred([self, op, novedadId, dockedClosed] {
        if (self)
            self->refrescar(op, novedadId, dockedClosed);
    });
}

void TfrmPatientAdmissionHist::refrescar(int AOperacion, int ANovedadId, bool ADockedClosed)
{
    switch (TRecOperation(AOperacion)) {
    case rcAdd:
        FNovedadCur = nullptr;
        cargarIngreso(QStringLiteral("AtencionId;NovedadIn"));
        CargarArbolHistoria();
        FNovedadIni = EpisodeTree::BuscarNovedadArbol(*tvHistoria, ANovedadId);
        MostrarNovedadIni();
        break;
    case rcMod:
        FNovedadIni = EpisodeTree::BuscarNovedadArbol(*tvHistoria, ANovedadId);
        MostrarNovedadIni();
        break;
    case rcDel:
        FNovedadCur = nullptr;
        // A docked form that deleted its event has closed and frees itself.
        if (ADockedClosed)
            FDock->forget();
        cargarIngreso(QStringLiteral("AtencionId;NovedadIn"));
        CargarArbolHistoria();
        MostrarNovedadIni();
        break;
    default: break;
    }
}
