#include "health/patientadmission/frmPatientAdmissionExamUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/PatientAdmissionGrids.h"
#include "health/patientadmission/PlanPickers.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/rtl/MessageService.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using FormHelpers::fieldText;

TfrmBase* newTfrmPatientAdmissionExam(QObject* AOwner) { return new TfrmPatientAdmissionExam(AOwner); }

namespace {

const QString kExamenKey = QStringLiteral("TipoExamen;ExamenId");

QVariantList examKeyOf(TClientDataSet* ds)
{
    auto value = [ds](const char* name) {
        TField* f = ds->FindField(QString::fromLatin1(name));
        return f ? f->Value() : QVariant();
    };
    return {value("TipoExamen"), value("ExamenId")};
}

void setExamSelect(TClientDataSet* ds, const QString& value)
{
    if (ds->State() == dsBrowse)
        ds->Edit();
    ds->FieldByName(QStringLiteral("Select"))->SetAsString(value);
    ds->Post();
}

} // namespace

TfrmPatientAdmissionExam::TfrmPatientAdmissionExam(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPatientAdmissionExam"));
    setCaption(QStringLiteral("Exámenes Clínicos"));
    resize(760, 520);
    tbExamenFld = new TClientDataSet(QStringLiteral("tbExamenFld"), this);
    tbExamenFld->FieldDefs().Add(QStringLiteral("Select"), ftString, 1);
    tbExamenFld->FieldDefs().Add(QStringLiteral("ProcedimPOS"), ftString, 1);
    tbExamenSel = new TClientDataSet(QStringLiteral("tbExamenSel"), this);
    tbMedico = new TClientDataSet(QStringLiteral("tbMedico"), this);
    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
    dsExamenSel = new TDataSource(QStringLiteral("dsExamenSel"), this);
    dsMedico = new TDataSource(QStringLiteral("dsMedico"), this);
    dsMedico->SetDataSet(tbMedico);

    auto* layout = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcExamenes"));
    QWidget* examenes = pages->addSheet(QStringLiteral("tsExamenes"), QStringLiteral(" Seleccionar Exámenes  "));
    auto* v = new QVBoxLayout(examenes);
    auto* top = new QFormLayout;
    cbTipoExamen = new ImageComboBox(examenes, QStringLiteral("cbTipoExamen"));
    top->addRow(QStringLiteral("Tipo de Exámen :"), cbTipoExamen);
    v->addLayout(top);
    btTodos = new CheckBox(QStringLiteral("Seleccionar Todos los Exámenes"), examenes, QStringLiteral("btTodos"));
    v->addWidget(btTodos, 0, Qt::AlignLeft);
    tvExamen = new GridView(examenes, QStringLiteral("tvExamen"));
    tvExamen->setDataSource(dsDetalle);
    addGridColumns(tvExamen, {
        {"tvExamenSelect", "Select", "", "", 30},
        {"tvExamenNombreProd", "NombreProd", "Nombre del Exámen", "", 380},
        {"tvExamenCodigoProd", "CodigoProd", "Código", "", 90},
        {"tvExamenCantidad", "Cantidad", "Cantidad", "#,0.00;-#,0.00", 70},
    });
    v->addWidget(tvExamen, 1);
    QWidget* sel = pages->addSheet(QStringLiteral("tsSeleccionados"), QStringLiteral(" Seleccionados "));
    auto* vs = new QVBoxLayout(sel);
    tvExamenSel = new GridView(sel, QStringLiteral("tvExamenSel"));
    tvExamenSel->setDataSource(dsExamenSel);
    addGridColumns(tvExamenSel, {
        {"tvExamenSelNombreTipoEx", "NombreTipoEx", "Tipo de Exámen", "", 160},
        {"tvExamenSelNombreProd", "NombreProd", "Nombre del Exámen", "", 320},
        {"tvExamenSelCodigoProd", "CodigoProd", "Código", "", 90},
        {"tvExamenSelCantidad", "Cantidad", "Cantidad", "#,0.00;-#,0.00", 70},
    });
    vs->addWidget(tvExamenSel, 1);
    layout->addWidget(pages, 1);

    pnMedico = planpickers::addMedicoPanel(*this, *layout, dbMedicoId, lbMedicoId);
    FormHelpers::addDialogButtons(this, layout, btAceptar, btCancelar);

    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    connect(cbTipoExamen, &QComboBox::currentIndexChanged, this, [this] {
        if (!FLoading)
            guarded([this] { cbTipoExamenChange(); });
    });
    connect(btTodos, &QCheckBox::clicked, this, [this] { guarded([this] { btTodosClick(); }); });
}

TfrmPatientAdmissionExam::~TfrmPatientAdmissionExam()
{
    for (TDataSource* ds : {dsDetalle, dsExamenSel, dsMedico})
        ds->SetDataSet(nullptr);
}

void TfrmPatientAdmissionExam::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para consultar los exámenes."));
    dmLocal = new TdmPatientAdmission(this);
    FRegimen = AParams.values(QStringLiteral("Regimen")).trimmed();
    FProcedimPOS = AParams.values(QStringLiteral("ProcedimPOS")).trimmed();
    FMedico = AParams.values(QStringLiteral("Medico")).trimmed() == QLatin1String("S");
    dmLocal->setConexion(*dm, true);
    setGridParams(tvExamen);
    setGridParams(tvExamenSel);
    for (int i = 0; i < tvExamen->ColumnCount(); ++i)
        tvExamen->Columns(i)->Options.Editing = false;
    GridColumn* select = tvExamen->columnByName(QStringLiteral("tvExamenSelect"));
    select->Kind = GridCellKind::Check;
    select->Options.Editing = true;
    select->OnEditValueChanged = [this](GridColumn*) { guarded([this] { SelectChange(); }); };
    cbTipoExamen->setImages(dm->ilImages);

    TClientDataSet* catalogo = dmLocal->tbDetalle;
    // A catalogue row starts unticked, once.
    catalogo->BeforePost = [](TClientDataSet& ds) {
        if (TField* f = ds.FindField(QStringLiteral("Select")); f && f->IsNull())
            f->SetAsString(QStringLiteral("N"));
        if (TField* f = ds.FindField(QStringLiteral("Cantidad")); f && f->IsNull())
            f->SetAsCurrency(Currency::fromInt(1));
    };
    {
        auto close = FormHelpers::ScopeExit([this] { dmLocal->svrCont->CloseConexion(); });
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getExamenesClinicos"), QStringLiteral("THospital"));
        call->getDataSet(catalogo, tbExamenFld, QString(), true, true);
    }
    FLoading = true;
    cbTipoExamen->Items().Clear();
    if (catalogo->Active()) {
        catalogo->SetIndexFieldNames(QStringLiteral("OrdenGrp;TipoExamen"));
        if (!tbExamenSel->Active())
            CreateFromDataSet(catalogo, tbExamenSel);
        // One type item for each run of rows of a type; the regime leaves out what its
        // benefit plan does not cover (the type keeps its item).
        QString previous;
        bool first = true;
        for (catalogo->First(); !catalogo->Eof();) {
            const QString tipo = fieldText(catalogo, QStringLiteral("TipoExamen"));
            if (first || tipo != previous)
                cbTipoExamen->Items().Add(fieldText(catalogo, QStringLiteral("NombreTipoEx")), tipo);
            first = false;
            previous = tipo;
            const bool fuera = (FRegimen == QLatin1String("1") && fieldText(catalogo, QStringLiteral("RegimenCont")) != QLatin1String("S"))
                               || (FRegimen == QLatin1String("2") && fieldText(catalogo, QStringLiteral("RegimenSubs")) != QLatin1String("S"));
            if (fuera)
                catalogo->Delete();
            else
                catalogo->Next();
        }
        catalogo->SetIndexFieldNames(QStringLiteral("TipoExamen;ItemId"));
    }
    FLoading = false;
    FFindHosp = planpickers::bindMedico(*this, *dbMedicoId, *lbMedicoId, *dsMedico, *dmLocal);
    pnMedico->setVisible(FMedico);
    dsExamenSel->SetDataSet(tbExamenSel);
    dsDetalle->SetDataSet(catalogo);
    if (cbTipoExamen->Items().Count() > 0) {
        FLoading = true;
        cbTipoExamen->setItemIndex(0);
        FLoading = false;
        cbTipoExamenChange();
    }
}

void TfrmPatientAdmissionExam::cbTipoExamenChange()
{
    TClientDataSet* catalogo = dmLocal->tbDetalle;
    if (cbTipoExamen->ItemIndex() < 0 || !catalogo->Active())
        return;
    const QString tipo = cbTipoExamen->editValue().toString();
    catalogo->SetRange({tipo}, {tipo});
    catalogo->First();
    btTodos->blockSignals(true);
    btTodos->setChecked(!catalogo->IsEmpty() && fieldText(catalogo, QStringLiteral("Select")) == QLatin1String("S"));
    btTodos->blockSignals(false);
}

void TfrmPatientAdmissionExam::VerificarPOS()
{
    if (FProcedimPOS != QLatin1String("N"))
        return;
    setExamSelect(dmLocal->tbDetalle, QStringLiteral("N"));
    throw AppError(QStringLiteral(
        "No es posible agregar el Servicio a la Orden. No se permite Servicios POS y No POS en la misma Orden"));
}

void TfrmPatientAdmissionExam::copyToSelection()
{
    TClientDataSet* catalogo = dmLocal->tbDetalle;
    if (!tbExamenSel->Locate(kExamenKey, examKeyOf(catalogo)))
        AppendRecordCDS(catalogo, tbExamenSel);
}

void TfrmPatientAdmissionExam::removeFromSelection()
{
    if (tbExamenSel->Active() && tbExamenSel->Locate(kExamenKey, examKeyOf(dmLocal->tbDetalle)))
        tbExamenSel->Delete();
}

void TfrmPatientAdmissionExam::SelectChange()
{
    TClientDataSet* catalogo = dmLocal->tbDetalle;
    if (!catalogo->Active() || catalogo->IsEmpty())
        return;
    if (fieldText(catalogo, QStringLiteral("Select")) != QLatin1String("S")) {
        removeFromSelection();
        return;
    }
    VerificarPOS();
    copyToSelection();
}

void TfrmPatientAdmissionExam::btTodosClick()
{
    TClientDataSet* catalogo = dmLocal->tbDetalle;
    if (!catalogo->Active()) {
        btTodos->setChecked(false);
        throw AppError(QStringLiteral("No hay ningún Examen para seleccionar"));
    }
    const bool todos = btTodos->Checked();
    const int keep = catalogo->RecNo();
    catalogo->DisableControls();
    tbExamenSel->DisableControls();
    auto restore = FormHelpers::ScopeExit([this, catalogo, keep] {
        if (keep > 0)
            catalogo->SetRecNo(keep);
        tbExamenSel->EnableControls();
        catalogo->EnableControls();
    });
    for (catalogo->First(); !catalogo->Eof(); catalogo->Next()) {
        const bool ticked = fieldText(catalogo, QStringLiteral("Select")) == QLatin1String("S");
        if (todos) {
            setExamSelect(catalogo, QStringLiteral("S"));
            if (!ticked) {
                VerificarPOS();
                copyToSelection();
            }
        } else {
            setExamSelect(catalogo, QStringLiteral("N"));
            removeFromSelection();
        }
    }
}

void TfrmPatientAdmissionExam::btAceptarClick()
{
    VerificarOnExits();
    if (!tbExamenSel->Active() || tbExamenSel->IsEmpty()) {
        setFocusCtl(tvExamenSel);
        throw AppError(QStringLiteral("No se ha seleccionado ningún examen para cargar a la lista"));
    }
    // A professional the check refused stays typed with no one behind it: checked again,
    // so the exams never go back with an unknown professional.
    if (FMedico)
        recheckCodeBox(*dbMedicoId);
    if (FMedico && dbMedicoId->Text().trimmed().isEmpty()) {
        setFocusCtl(dbMedicoId);
        throw AppError(QStringLiteral("No se ha especificado Profesional para los exàmenes seleccionados"));
    }
    if (tbMedico->State() != dsBrowse)
        tbMedico->Post();
    Results().clear();
    AddResultParam(QStringLiteral("Ordenes"), tbExamenSel);
    AddResultParam(QStringLiteral("Medico"), tbMedico);
    Close(mrOk);
}
