#include "health/patientadmission/frmPatientAdmissionDataUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"

#include <QVBoxLayout>

TfrmBase* newTfrmPatientAdmissionData(QObject* AOwner) { return new TfrmPatientAdmissionData(AOwner); }

TfrmPatientAdmissionData::TfrmPatientAdmissionData(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPatientAdmissionData"));
    setFormClassName(QStringLiteral("TfrmPatientAdmissionData"));
    setCaption(QStringLiteral("Historia Clínica"));
    resize(760, 520);
    dsDatos = new TDataSource(QStringLiteral("dsDatos"), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    tvDatos = new GridView(this, QStringLiteral("tvDatos"));
    tvDatos->setDataSource(dsDatos);
    tvDatos->addColumn(QStringLiteral("colNombreVar"), QStringLiteral("NombreVar"), QStringLiteral("Variable"), 220);
    // Bound to no field: always empty.
    tvDatos->addColumn(QStringLiteral("colDescripcion"), QString(), QStringLiteral("Descripción"), 220);
    tvDatos->addColumn(QStringLiteral("colValorStr"), QStringLiteral("ValorStr"), QStringLiteral("Respuesta / Dato"), 300);
    layout->addWidget(tvDatos, 1);
}

TfrmPatientAdmissionData::~TfrmPatientAdmissionData() = default;

void TfrmPatientAdmissionData::doCreateForm(StringList& AParams)
{
    setGridParams(tvDatos);
    auto* dm = new TdmPatientAdmission(this);
    dmLocal = dm;
    TdmBase* session = dmData();
    if (!session)
        throw AppError(QStringLiteral("No hay una sesión abierta."));
    dmLocal->setConexion(*session);
    FUsuarioId = session->svrParams().values(QStringLiteral("UsuarioId")).trimmed().toInt();
    dmLocal->setConexion(*session, true);
    FFindHosp = new TFindHosp(this, dmLocal->svrFind);
    struct Finally {
        TfrmPatientAdmissionData* f;
        ~Finally()
        {
            if (f->dmLocal->svrCont)
                f->dmLocal->svrCont->CloseConexion();
            f->FFindHosp->setActive(true);
        }
    } fin{this};

    auto number = [&](const char* name) { return AParams.values(QString::fromLatin1(name)).trimmed().toInt(); };
    FIngresoId = number("IngresoId");
    FNovedadId = number("NovedadId");
    FOperation = getRecOperation(AParams);
    FFormId = number("FormId") > 0 ? number("FormId") : 127;
    FNovedadIn = number("NovedadIn");
    FItemId = number("ItemId");

    TClientDataSet* datos = dm->tbDatosForm;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getNovedadDataHistoria"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        datos->SetIndexFieldNames(QString());
        call->getDataSet(datos);
        call->getDataSet(dm->tbIngreso, dm->tbIngresoFld, QStringLiteral("Ingreso"), false, true);
        call->getDataSet(dmLocal->tbNovedad, nullptr, QStringLiteral("Novedad"), false, true);
    }
    if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
        datos->SetIndexFieldNames(QStringLiteral("NombreVar"));
        TFormUtil::cargarDataForm(this, datos);
    }
    if (FOperation == rcCon)
        layout()->setContentsMargins(0, 0, 0, 0);
    dsDatos->SetDataSet(datos);
}
