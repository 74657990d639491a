#include "health/patientadmission/frmPatientAdmissionNovdUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/PatientAdmissionRights.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

using namespace PatientAdmissionRights;

TfrmBase* newTfrmPatientAdmissionNovd(QObject* AOwner) { return new TfrmPatientAdmissionNovd(AOwner); }

TfrmPatientAdmissionNovd::TfrmPatientAdmissionNovd(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPatientAdmissionNovd"));
    setCaption(QStringLiteral("Novedades Atención"));
    resize(560, 320);
    dsNovedad = new TDataSource(QStringLiteral("dsNovedad"), this);
    auto* layout = new QVBoxLayout(this);
    tvNovedad = new GridView(this, QStringLiteral("tvNovedad"));
    tvNovedad->setDataSource(dsNovedad);
    GridColumn* novedad = tvNovedad->addColumn(QStringLiteral("tvNovedadNovedad"), QStringLiteral("Novedad"),
                                               QStringLiteral("Descripción de la Novedad"), 0);
    novedad->Kind = GridCellKind::Memo;
    novedad->Options.Editing = false;
    novedad->Options.Filtering = false;
    tvNovedad->setColumnAutoWidth(true);
    layout->addWidget(tvNovedad, 1);
    FormHelpers::addDialogButtons(this, layout, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    setFocusCtl(tvNovedad);
}

TfrmPatientAdmissionNovd::~TfrmPatientAdmissionNovd()
{
    dsNovedad->SetDataSet(nullptr);
}

void TfrmPatientAdmissionNovd::doCreateForm(StringList& AParams)
{
    TdmBase* session = dmData();
    if (!session)
        throw AppError(QStringLiteral("No hay una sesión activa para consultar las novedades."));
    dmLocal = new TdmPatientAdmission(this);
    setGridParams(tvNovedad);
    // Every notice as high as its whole text.
    tvNovedad->setUniformRowHeights(false);
    tvNovedad->setWordWrap(true);
    dmLocal->setConexion(*session, true);
    TTCPClient& cn = *dmLocal->svrCont;
    FormHelpers::ScopeExit close([&cn] { cn.CloseConexion(); });
    verificarPermisos();
    FIngresoId = AParams.values(QStringLiteral("IngresoId")).trimmed().toInt();
    {
        TTCPClientCall call(cn, QStringLiteral("getNovsIngreso"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->getDataSet(dmLocal->tbTrabajo);
    }
    cargarNovedades();
    dsNovedad->SetDataSet(dmLocal->tbNovedad);
}

void TfrmPatientAdmissionNovd::verificarPermisos()
{
    TdmBase* session = dmData();
    btAceptar->setEnabled(session && (session->getPermiso(kPrograma, Opcion::MED)
                                      || session->getPermiso(kPrograma, Opcion::MES)));
    // Rows are removed only by a user who may save what is left.
    if (btAceptar->isEnabled())
        tvNovedad->OnKeyPress = [this](QKeyEvent* key) {
            if (key->key() == Qt::Key_Delete && key->modifiers().testFlag(Qt::ControlModifier)) {
                eliminarNovedad();
                key->accept();
            }
        };
}

void TfrmPatientAdmissionNovd::cargarNovedades()
{
    TClientDataSet* tb = dmLocal->tbNovedad;
    tb->Close();
    tb->FieldDefs().Clear();
    tb->FieldDefs().Add(QStringLiteral("TipoNov"), ftString, 30);
    tb->FieldDefs().Add(QStringLiteral("Novedad"), ftMemo);
    tb->CreateDataSet();
    StringList lineas;
    lineas.setText(FormHelpers::fieldText(dmLocal->tbTrabajo, QStringLiteral("Novedades")));
    for (int i = 0; i < lineas.count(); ++i) {
        // A line without a type is a notice of its own, shown and kept whole.
        const bool sinTipo = !lineas[i].contains(lineas.nameValueSeparator());
        const QString valor = sinTipo ? lineas[i] : lineas.valueFromIndex(i);
        if (valor.isEmpty() || (sinTipo && valor.trimmed().isEmpty()))
            continue;
        tb->Append();
        tb->FieldByName(QStringLiteral("TipoNov"))->SetAsString(sinTipo ? QString() : lineas.names(i));
        tb->FieldByName(QStringLiteral("Novedad"))->SetAsString(valor);
        tb->Post();
    }
    tb->First();
}

void TfrmPatientAdmissionNovd::eliminarNovedad()
{
    TClientDataSet* tb = dmLocal ? dmLocal->tbNovedad : nullptr;
    if (!btAceptar->isEnabled() || !tb || !tb->Active() || tb->IsEmpty())
        return;
    tb->Delete();
}

StringList TfrmPatientAdmissionNovd::novedades() const
{
    StringList lineas;
    TClientDataSet* tb = dmLocal->tbNovedad;
    if (!tb->Active())
        return lineas;
    const int keep = tb->RecNo();
    for (tb->First(); !tb->Eof(); tb->Next()) {
        const QString tipo = FormHelpers::fieldText(tb, QStringLiteral("TipoNov"));
        const QString novedad = FormHelpers::fieldText(tb, QStringLiteral("Novedad"));
        // Every notice left goes back as its own line: two of one type (as the server
        // stores them) are two notices, and neither may be lost on saving.
        lineas.add(tipo.isEmpty() ? novedad : tipo + lineas.nameValueSeparator() + novedad);
    }
    if (keep > 0)
        tb->SetRecNo(keep);
    return lineas;
}

void TfrmPatientAdmissionNovd::btAceptarClick()
{
    if (!btAceptar->isEnabled() || !dmLocal)
        return;
    VerificarOnExits();
    const StringList lineas = novedades();
    TTCPClient& cn = *dmLocal->svrCont;
    FormHelpers::ScopeExit close([&cn] { cn.CloseConexion(); });
    {
        TTCPClientCall call(cn, QStringLiteral("ActualizarNovsIngreso"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("Novedades"), lineas.text());
        call->getDataSet(dmLocal->tbTrabajo);
    }
    AddResultParam(QStringLiteral("Ingreso"), static_cast<QObject*>(dmLocal->tbTrabajo), true);
    AddResultParam(QStringLiteral("Operacion"), 1);
    // Stored: the dialog closes even when the list fails to take the admission back, so a
    // second "Aceptar" never sends it again.
    CloseSaved(mrOk);
}
