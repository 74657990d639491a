#include "health/patientadmission/frmPatientAdmissionOrdAUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/PatientAdmissionGrids.h"
#include "health/patientadmission/PatientAdmissionRights.h"
#include "health/patientadmission/PlanPickers.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/rtl/MessageService.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using FormHelpers::fieldInt;
using FormHelpers::fieldText;

TfrmBase* newTfrmPatientAdmissionOrdA(QObject* AOwner) { return new TfrmPatientAdmissionOrdA(AOwner); }

namespace {

const QString kPlanLineKey = QStringLiteral("IngresoId;NovedadId;ItemId");

void setPickedText(TClientDataSet* ds, const char* field, const QString& value)
{
    if (TField* f = ds->FindField(QString::fromLatin1(field))) {
        if (ds->State() == dsBrowse)
            ds->Edit();
        f->SetAsString(value);
    }
}

// A plan line as the grids show it: the product, then its description in brackets.
void pickedLineBeforePost(TClientDataSet& ds)
{
    TField* calc = ds.FindField(QStringLiteral("NombreCalc"));
    if (calc) {
        QString text = fieldText(&ds, QStringLiteral("NombreProd"));
        if (const QString d = fieldText(&ds, QStringLiteral("Descripcion")).trimmed(); !d.isEmpty())
            text += QStringLiteral(" (") + d + QLatin1Char(')');
        calc->SetAsString(text);
    }
    if (TField* repetir = ds.FindField(QStringLiteral("Repetir")); repetir && repetir->IsNull())
        repetir->SetAsString(QStringLiteral("N"));
}

QVariantList planLineKeyOf(TClientDataSet* ds)
{
    return {fieldInt(ds, QStringLiteral("IngresoId")), fieldInt(ds, QStringLiteral("NovedadId")),
            fieldInt(ds, QStringLiteral("ItemId"))};
}

} // namespace

TfrmPatientAdmissionOrdA::TfrmPatientAdmissionOrdA(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPatientAdmissionOrdA"));
    setCaption(QStringLiteral("Ultimos Planes de Manejo"));
    resize(820, 520);
    tbOrden = new TClientDataSet(QStringLiteral("tbOrden"), this);
    tbOrdenSel = new TClientDataSet(QStringLiteral("tbOrdenSel"), this);
    tbMedico = new TClientDataSet(QStringLiteral("tbMedico"), this);
    tbOrdenFld = new TClientDataSet(QStringLiteral("tbOrdenFld"), this);
    tbOrdenFld->FieldDefs().Add(QStringLiteral("Repetir"), ftString, 1);
    tbOrdenFld->FieldDefs().Add(QStringLiteral("NombreCalc"), ftMemo);
    tbOrdenFld->FieldDefs().Add(QStringLiteral("LoteNroCalc"), ftString, 20);
    tbOrden->BeforePost = pickedLineBeforePost;
    tbOrdenSel->BeforePost = pickedLineBeforePost;
    dsOrden = new TDataSource(QStringLiteral("dsOrden"), this);
    dsOrdenSel = new TDataSource(QStringLiteral("dsOrdenSel"), this);
    dsMedico = new TDataSource(QStringLiteral("dsMedico"), this);
    dsMedico->SetDataSet(tbMedico);

    auto* layout = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcOrdenes"));
    QWidget* planes = pages->addSheet(QStringLiteral("tsPlanes"), QStringLiteral(" Planes de Manejo "));
    auto* v = new QVBoxLayout(planes);
    auto* top = new QFormLayout;
    cbAtencion = new ImageComboBox(planes, QStringLiteral("cbAtencion"));
    cbOrden = new ImageComboBox(planes, QStringLiteral("cbOrden"));
    top->addRow(QStringLiteral("Atención :"), cbAtencion);
    top->addRow(QStringLiteral("Plan de Manejo :"), cbOrden);
    v->addLayout(top);
    btTodos = new CheckBox(QStringLiteral("Seleccionar Todo"), planes, QStringLiteral("btTodos"));
    v->addWidget(btTodos, 0, Qt::AlignLeft);
    tvOrden = new GridView(planes, QStringLiteral("tvOrden"));
    tvOrden->setDataSource(dsOrden);
    addGridColumns(tvOrden, {
        {"tvOrdenRepetir", "Repetir", "", "", 30},
        {"tvOrdenCodigoProd", "CodigoProd", "Código", "", 90},
        {"tvOrdenNombreCalc", "NombreCalc", "Nombre Medicamento / Procedimiento", "", 420},
        {"tvOrdenLoteNroCalc", "LoteNroCalc", "Lote Nro", "", 90},
        {"tvOrdenCantidad", "Cantidad", "Cantidad", "#,##0.00", 70},
    });
    v->addWidget(tvOrden, 1);
    QWidget* sel = pages->addSheet(QStringLiteral("tsSeleccionados"), QStringLiteral("Seleccionados"));
    auto* vs = new QVBoxLayout(sel);
    tvOrdenSel = new GridView(sel, QStringLiteral("tvOrdenSel"));
    tvOrdenSel->setDataSource(dsOrdenSel);
    addGridColumns(tvOrdenSel, {
        {"tvOrdenSelCodigoProd", "CodigoProd", "Código", "", 90},
        {"tvOrdenSelNombreCalc", "NombreCalc", "Nombre Medicamento / Procedimiento", "", 420},
        {"tvOrdenSelLoteNroCalc", "LoteNroCalc", "Lote Nro", "", 90},
        {"tvOrdenSelCantidad", "Cantidad", "Cantidad", "#,##0.00", 70},
    });
    vs->addWidget(tvOrdenSel, 1);
    layout->addWidget(pages, 1);

    pnMedico = planpickers::addMedicoPanel(*this, *layout, dbMedicoId, lbMedicoId);
    FormHelpers::addDialogButtons(this, layout, btAceptar, btCancelar);

    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    connect(cbAtencion, &QComboBox::currentIndexChanged, this, [this] {
        if (!FLoading)
            guarded([this] { cbAtencionChange(); });
    });
    connect(cbOrden, &QComboBox::currentIndexChanged, this, [this] {
        if (!FLoading)
            guarded([this] { cbOrdenChange(); });
    });
    connect(btTodos, &QCheckBox::clicked, this, [this] { guarded([this] { btTodosClick(); }); });
}

TfrmPatientAdmissionOrdA::~TfrmPatientAdmissionOrdA()
{
    for (TDataSource* ds : {dsOrden, dsOrdenSel, dsMedico})
        ds->SetDataSet(nullptr);
}

void TfrmPatientAdmissionOrdA::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para consultar los planes de manejo."));
    dmLocal = new TdmPatientAdmission(this);
    dmLocal->setConexion(*dm, true);
    setGridParams(tvOrden);
    setGridParams(tvOrdenSel);
    for (int i = 0; i < tvOrden->ColumnCount(); ++i)
        tvOrden->Columns(i)->Options.Editing = false;
    GridColumn* repetir = tvOrden->columnByName(QStringLiteral("tvOrdenRepetir"));
    repetir->Kind = GridCellKind::Check;
    repetir->Options.Editing = true;
    repetir->OnEditValueChanged = [this](GridColumn*) { guarded([this] { RepetirChange(); }); };
    for (GridView* g : {tvOrden, tvOrdenSel})
        g->columnByName(g->objectName() + QStringLiteral("NombreCalc"))->Kind = GridCellKind::MultiLineText;
    tvOrden->OnCellDblClick = [this](GridColumn*) { guarded([this] { tvOrdenDblClick(); }); };
    // Suspended and voided products, and those handled by batch, in the session's styles.
    tvOrden->OnGetContentStyle = [this](const GridRecord& r, GridColumn*) -> CellStyle* {
        TdmBase* session = dmData();
        if (!session)
            return nullptr;
        QString style;
        const QString estado = r.DisplayText(QStringLiteral("EstadoArt"));
        if (estado == QLatin1String("SU"))
            style = QStringLiteral("StateSU");
        else if (estado == QLatin1String("AN"))
            style = QStringLiteral("StateAN");
        if (r.DisplayText(QStringLiteral("DetalleInv")) == QLatin1String("L"))
            style = QStringLiteral("StateCA");
        return style.isEmpty() ? nullptr : session->getStyle(style);
    };
    for (ImageComboBox* c : {cbAtencion, cbOrden})
        c->setImages(dm->ilImages);
    FFindHosp = planpickers::bindMedico(*this, *dbMedicoId, *lbMedicoId, *dsMedico, *dmLocal);

    auto number = [&](const char* name) { return AParams.values(QString::fromLatin1(name)).trimmed().toInt(); };
    FHistoriaId = number("HistoriaId");
    FIngresoId = number("IngresoId");
    FGrupoSerId = number("GrupoSerId");
    FBodegaId = number("BodegaId");
    FOrigen = AParams.values(QStringLiteral("Origen")).trimmed();
    FMedico = AParams.values(QStringLiteral("Medico")).trimmed() == QLatin1String("S");
    pnMedico->setVisible(FMedico);
    const bool lotes = FOrigen == QLatin1String("D");
    tvOrden->columnByName(QStringLiteral("tvOrdenLoteNroCalc"))->setVisible(lotes);
    tvOrdenSel->columnByName(QStringLiteral("tvOrdenSelLoteNroCalc"))->setVisible(lotes);

    // The patient's episodes, the most recent chosen.
    TClientDataSet* episodios = dmLocal->tbDetalle;
    {
        auto close = FormHelpers::ScopeExit([this] { dmLocal->svrCont->CloseConexion(); });
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getHistoriaAtencionPlan"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("HistoriaId"), FHistoriaId);
        call->getDataSet(episodios);
    }
    FLoading = true;
    cbAtencion->Items().Clear();
    if (episodios->Active() && !episodios->IsEmpty()) {
        episodios->SetIndexFieldNames(QStringLiteral("FechaEnt"));
        for (episodios->First(); !episodios->Eof(); episodios->Next()) {
            const int id = fieldInt(episodios, QStringLiteral("IngresoId"));
            QString text = QStringLiteral("%1 DEL  %2").arg(
                fieldText(episodios, QStringLiteral("NombreTSer")),
                FormatDateTime(QStringLiteral("dd/mm/yyyy"), episodios->FieldByName(QStringLiteral("FechaEnt"))->AsDateTime()));
            if (id == FIngresoId)
                text += QStringLiteral(" - (ATENCIÓN ACTUAL)");
            cbAtencion->Items().Add(text, QString::number(id));
        }
    }
    FLoading = false;
    if (cbAtencion->Items().Count() > 0) {
        cbAtencion->setItemIndex(cbAtencion->Items().Count() - 1);
        cbAtencionChange();
    }
    setFocusCtl(tvOrden);
}

void TfrmPatientAdmissionOrdA::cbAtencionChange()
{
    FLoading = true;
    cbOrden->Items().Clear();
    cbOrden->setItemIndex(-1);
    FLoading = false;
    cbOrdenChange();
    if (cbAtencion->ItemIndex() < 0)
        return;
    TClientDataSet* planes = dmLocal->tbDetalle;
    {
        auto close = FormHelpers::ScopeExit([this] { dmLocal->svrCont->CloseConexion(); });
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getHistoriaPlanesManejo"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), cbAtencion->editValue().toInt());
        planes->SetIndexFieldNames(QString());
        planes->Close();
        call->getDataSet(planes);
    }
    FLoading = true;
    if (planes->Active() && !planes->IsEmpty()) {
        planes->SetIndexFieldNames(QStringLiteral("FechaAtn"));
        for (planes->First(); !planes->Eof(); planes->Next())
            cbOrden->Items().Add(
                QStringLiteral("EN %1 EL %2")
                    .arg(fieldText(planes, QStringLiteral("NombreTSer")),
                         FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"),
                                        planes->FieldByName(QStringLiteral("FechaAtn"))->AsDateTime())),
                QString::number(fieldInt(planes, QStringLiteral("NovedadId"))));
    }
    FLoading = false;
    if (cbOrden->Items().Count() > 0) {
        cbOrden->setItemIndex(cbOrden->Items().Count() - 1);
        cbOrdenChange();
    }
}

void TfrmPatientAdmissionOrdA::cbOrdenChange()
{
    dsOrden->SetDataSet(nullptr);
    if (tbOrden->Active())
        tbOrden->EmptyDataSet();
    if (cbAtencion->ItemIndex() < 0 || cbOrden->ItemIndex() < 0)
        return;
    {
        auto close = FormHelpers::ScopeExit([this] { dmLocal->svrCont->CloseConexion(); });
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDetallePlanManejo"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), cbAtencion->editValue().toInt());
        call->AddParam(QStringLiteral("NovedadId"), cbOrden->editValue().toInt());
        tbOrden->SetIndexFieldNames(QString());
        call->getDataSet(tbOrden, tbOrdenFld, QString(), true, true);
    }
    if (!tbOrden->Active())
        return;
    if (!tbOrdenSel->Active())
        CreateFromDataSet(tbOrden, tbOrdenSel);
    // Lines of another service group are not offered; lines already chosen show ticked
    // with their batch.
    for (tbOrden->First(); !tbOrden->Eof();) {
        if (FGrupoSerId > 0 && fieldInt(tbOrden, QStringLiteral("GrupoSerId")) != FGrupoSerId) {
            tbOrden->Delete();
            continue;
        }
        tbOrden->Edit();
        const bool chosen = tbOrdenSel->Locate(kPlanLineKey, planLineKeyOf(tbOrden));
        tbOrden->FieldByName(QStringLiteral("Repetir"))->SetAsString(chosen ? QStringLiteral("S") : QStringLiteral("N"));
        if (chosen)
            tbOrden->FieldByName(QStringLiteral("LoteNroCalc"))->SetAsString(fieldText(tbOrdenSel, QStringLiteral("LoteNroCalc")));
        tbOrden->Post();
        tbOrden->Next();
    }
    tbOrden->SetIndexFieldNames(QStringLiteral("ItemId"));
    tbOrden->First();
    dsOrden->SetDataSet(tbOrden);
    dsOrdenSel->SetDataSet(tbOrdenSel);
}

bool TfrmPatientAdmissionOrdA::selected() const
{
    return tbOrdenSel->Active() && tbOrdenSel->Locate(kPlanLineKey, planLineKeyOf(tbOrden));
}

void TfrmPatientAdmissionOrdA::select()
{
    if (selected()) {
        setPickedText(tbOrdenSel, "LoteNroCalc", fieldText(tbOrden, QStringLiteral("LoteNroCalc")));
        tbOrdenSel->Post();
        return;
    }
    AppendRecordCDS(tbOrden, tbOrdenSel);
}

void TfrmPatientAdmissionOrdA::unselect()
{
    if (selected())
        tbOrdenSel->Delete();
}

void TfrmPatientAdmissionOrdA::untick()
{
    setPickedText(tbOrden, "Repetir", QStringLiteral("N"));
    tbOrden->Post();
}

QString TfrmPatientAdmissionOrdA::tickRefusal() const
{
    if (fieldText(tbOrden, QStringLiteral("EstadoArt")) != QLatin1String("AC"))
        return QStringLiteral("El procedimiento / medicamento no se encuentra activo");
    if (FOrigen == QLatin1String("D") && fieldText(tbOrden, QStringLiteral("DetalleInv")) == QLatin1String("L")
        && fieldText(tbOrden, QStringLiteral("LoteNroCalc")).trimmed().isEmpty())
        return QStringLiteral("No se ha especificado un número de Lote para el Producto");
    return QString();
}

void TfrmPatientAdmissionOrdA::RepetirChange()
{
    if (!tbOrden->Active() || tbOrden->IsEmpty())
        return;
    if (fieldText(tbOrden, QStringLiteral("Repetir")) != QLatin1String("S")) {
        unselect();
        return;
    }
    if (const QString refusal = tickRefusal(); !refusal.isEmpty()) {
        untick();
        throw AppError(refusal);
    }
    select();
}

void TfrmPatientAdmissionOrdA::btTodosClick()
{
    if (!tbOrden->Active() || tbOrden->IsEmpty() || dsOrden->DataSet() == nullptr) {
        btTodos->setChecked(false);
        setFocusCtl(btTodos);
        throw AppError(QStringLiteral("No hay ningún Medicamento / Procedimiento para seleccionar"));
    }
    const bool todos = btTodos->Checked();
    const int keep = tbOrden->RecNo();
    tbOrden->DisableControls();
    tbOrdenSel->DisableControls();
    auto restore = FormHelpers::ScopeExit([this, keep] {
        if (keep > 0)
            tbOrden->SetRecNo(keep);
        tbOrdenSel->EnableControls();
        tbOrden->EnableControls();
    });
    for (tbOrden->First(); !tbOrden->Eof(); tbOrden->Next()) {
        const bool ticked = fieldText(tbOrden, QStringLiteral("Repetir")) == QLatin1String("S");
        if (!todos) {
            if (ticked)
                untick();
            unselect();
            continue;
        }
        // Batches are not asked for here: an inactive product alone stays out.
        if (ticked || fieldText(tbOrden, QStringLiteral("EstadoArt")) != QLatin1String("AC"))
            continue;
        setPickedText(tbOrden, "Repetir", QStringLiteral("S"));
        tbOrden->Post();
        select();
    }
}

void TfrmPatientAdmissionOrdA::tvOrdenDblClick()
{
    if (!tbOrden->Active() || tbOrden->IsEmpty())
        return;
    if (fieldText(tbOrden, QStringLiteral("DetalleInv")) != QLatin1String("L") && FOrigen != QLatin1String("D"))
        return;
    StringList params{QStringLiteral("ProductoId=") + fieldText(tbOrden, QStringLiteral("ProductoId")),
                      QStringLiteral("CodigoProd=") + fieldText(tbOrden, QStringLiteral("CodigoProd")),
                      QStringLiteral("BodegaId=") + QString::number(FBodegaId)};
    QPointer<TfrmPatientAdmissionOrdA> self(this);
    TfrmBase* lote = CreateNewForm(PatientAdmissionRights::kPrograma, QStringLiteral("TfrmPatientAdmissionLote"), &params,
                                   [self](QObject* s, StringList& r) {
                                       if (self)
                                           self->LoteNroFinish(s, r);
                                   });
    if (lote)
        lote->showModal();
}

void TfrmPatientAdmissionOrdA::LoteNroFinish(QObject*, StringList& AParams)
{
    const QString lote = AParams.values(QStringLiteral("LoteNro"));
    if (lote.isEmpty() || !tbOrden->Active() || tbOrden->IsEmpty())
        return;
    setPickedText(tbOrden, "LoteNroCalc", lote);
    setPickedText(tbOrden, "Repetir", QStringLiteral("S"));
    tbOrden->Post();
    if (selected()) {
        select();
        return;
    }
    RepetirChange();
}

void TfrmPatientAdmissionOrdA::btAceptarClick()
{
    VerificarOnExits();
    if (!tbOrdenSel->Active() || tbOrdenSel->IsEmpty()) {
        setFocusCtl(tvOrdenSel);
        throw AppError(QStringLiteral("No se ha seleccionado ningún procedimiento o medicamento para cargar al Plan de Manejo"));
    }
    if (FMedico && planpickers::medicoId(*tbMedico) == 0) {
        setFocusCtl(dbMedicoId);
        throw AppError(QStringLiteral("No se ha especificado la persona responsable de realizar los procedimientos seleccionados"));
    }
    if (tbMedico->State() != dsBrowse)
        tbMedico->Post();
    Results().clear();
    AddResultParam(QStringLiteral("Ordenes"), tbOrdenSel);
    AddResultParam(QStringLiteral("Medico"), tbMedico);
    Close(mrOk);
}
