#include "health/patientadmission/frmPatientAdmissionUbicUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/frmClassesUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/PatientAdmissionRights.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

using namespace PatientAdmissionRights;

TfrmBase* newTfrmPatientAdmissionUbic(QObject* AOwner) { return new TfrmPatientAdmissionUbic(AOwner); }

namespace {

const QString kHospital = QStringLiteral("THospital");

int chosenId(ImageComboBox* ACombo)
{
    const QVariant v = ACombo->editValue();
    return v.isValid() ? v.toInt() : 0;
}

} // namespace

TfrmPatientAdmissionUbic::TfrmPatientAdmissionUbic(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPatientAdmissionUbic"));
    setCaption(QStringLiteral("Trasladar Paciente"));
    resize(520, 230);
    auto* layout = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcUbicacion"));
    QWidget* sheet = pages->addSheet(QStringLiteral("tsUbicacion"), QStringLiteral(" Nueva Ubicación "));
    auto* v = new QVBoxLayout(sheet);
    auto* caption = new QLabel(QStringLiteral("Seleccione la ubicación a la cual trasladar el paciente :"), sheet);
    caption->setObjectName(QStringLiteral("lbUbicacion"));
    v->addWidget(caption);
    auto* form = new QFormLayout;
    v->addLayout(form);
    v->addStretch(1);
    cbUbicacionId = new ImageComboBox(sheet, QStringLiteral("cbUbicacionId"));
    dbCamaId = new ImageComboBox(sheet, QStringLiteral("dbCamaId"));
    cbSedeId = new ImageComboBox(sheet, QStringLiteral("cbSedeId"));
    form->addRow(QStringLiteral("Ubicación :"), cbUbicacionId);
    form->addRow(QStringLiteral("Cama # :"), dbCamaId);
    form->addRow(QStringLiteral("Sede :"), cbSedeId);
    layout->addWidget(pages, 1);
    FormHelpers::addDialogButtons(this, layout, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    cbUbicacionId->OnChange = [this] { guarded([this] { cbUbicacionIdPropertiesChange(); }); };
    setFocusCtl(cbUbicacionId);
}

TfrmPatientAdmissionUbic::~TfrmPatientAdmissionUbic() = default;

void TfrmPatientAdmissionUbic::attachSedeChange()
{
    cbSedeId->OnChange = [this] { guarded([this] { cbSedeIdPropertiesChange(); }); };
}

void TfrmPatientAdmissionUbic::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para trasladar el paciente."));
    dmLocal = new TdmPatientAdmission(this);
    dmLocal->setConexion(*dm, false);
    cbSedeId->setEnabled(dm->getPermiso(kPrograma, Opcion::SDE));
    cbUbicacionId->setImages(dm->ilImages);
    dbCamaId->setImages(dm->ilImages);

    // The site's handler stays off while the admission's own choices are loaded.
    cbSedeId->OnChange = nullptr;
    FormHelpers::ScopeExit attach([this] { attachSedeChange(); });
    FIngresoId = AParams.values(QStringLiteral("IngresoId")).trimmed().toInt();
    TClientDataSet* ubicaciones = dmLocal->tbTrabajo;
    TClientDataSet* ingreso = dmLocal->tbIngreso;
    auto sedes = std::make_unique<TClientDataSet>(this);
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getUbicacionesIngreso"), kHospital);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->getDataSet(ubicaciones);
        call->getDataSet(sedes.get(), nullptr, QStringLiteral("Sedes"), false, true);
        call->getDataSet(ingreso, dmLocal->tbIngresoFld, QStringLiteral("Ingreso"), false, true);
    }
    FillImageComboBox(cbUbicacionId->Items(), ubicaciones, QStringLiteral("NombreUbc"), QStringLiteral("UbicacionId"));
    FillImageComboBox(cbSedeId->Items(), sedes.get(), QStringLiteral("NombreSede"), QStringLiteral("SedeId"));
    setIndexImageComboBox(cbSedeId, FormHelpers::fieldInt(ingreso, QStringLiteral("SedeId")));
    // Choosing the location loads its beds.
    setIndexImageComboBox(cbUbicacionId, FormHelpers::fieldInt(ingreso, QStringLiteral("UbicacionId")));
    const int cama = FormHelpers::fieldInt(ingreso, QStringLiteral("CamaId"));
    if (cama > 0)
        setIndexImageComboBox(dbCamaId, cama);
}

QString TfrmPatientAdmissionUbic::descripcionCama(const QString& ACodigoCama, const QString& ACodigoHab,
                                                  const QString& ASexoMF, const QDateTime& AFechaNac,
                                                  const QDateTime& ANow)
{
    QString text = ACodigoCama + QStringLiteral("   HAB: ") + ACodigoHab;
    if (!ASexoMF.isEmpty()) {
        const double days = AFechaNac.isValid() && ANow.isValid() ? double(AFechaNac.msecsTo(ANow)) / 86400000.0 : 0.0;
        const int years = int(days / 365.25);
        text += QStringLiteral("  -  Sexo: ") + ASexoMF + QStringLiteral("  Edad: ") + QString::number(years)
                + QStringLiteral(" Años");
    }
    return text;
}

void TfrmPatientAdmissionUbic::cbSedeIdPropertiesChange()
{
    TClientDataSet* ubicaciones = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getUbicacionesXSede"), kHospital);
        call->AddParam(QStringLiteral("SedeId"), chosenId(cbSedeId));
        // This site's locations alone: a reply without them offers none, never those of the
        // site before (the patient would be moved to a location of another site).
        takeReplyTable(call.client(), ubicaciones);
    }
    if (ubicaciones->Active())
        FillImageComboBox(cbUbicacionId->Items(), ubicaciones, QStringLiteral("NombreUbc"), QStringLiteral("UbicacionId"));
    else
        cbUbicacionId->Items().Clear();
}

void TfrmPatientAdmissionUbic::cbUbicacionIdPropertiesChange()
{
    auto camas = std::make_unique<TClientDataSet>(this);
    dbCamaId->Items().Clear();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getCamasXServicioUbic"), kHospital);
        call->AddParam(QStringLiteral("UbicacionId"), chosenId(cbUbicacionId));
        call->getDataSet(camas.get());
    }
    if (!camas->Active())
        return;
    TField* fechaNac = camas->FindField(QStringLiteral("FechaNac"));
    const QDateTime ahora = naive::now();
    for (camas->First(); !camas->Eof(); camas->Next()) {
        auto text = [&](const char* field) { return FormHelpers::fieldText(camas.get(), QString::fromLatin1(field)); };
        const QDateTime nacimiento = fechaNac && !fechaNac->IsNull() ? fechaNac->AsDateTime() : QDateTime();
        dbCamaId->Items().Add(descripcionCama(text("CodigoCama"), text("CodigoHab"), text("SexoMF").trimmed(),
                                              nacimiento, ahora),
                              FormHelpers::fieldInt(camas.get(), QStringLiteral("CamaId")));
    }
}

void TfrmPatientAdmissionUbic::btAceptarClick()
{
    if (cbUbicacionId->ItemIndex() < 0) {
        cbUbicacionId->setFocus();
        throw AppError(QStringLiteral("No se ha seleccionado la ubicación a la cual trasladar al paciente"));
    }
    if (cbSedeId->ItemIndex() < 0) {
        cbSedeId->setFocus();
        throw AppError(QStringLiteral("No se ha seleccionado la Sede a la cual pertenece el  paciente"));
    }
    const int cama = dbCamaId->ItemIndex() < 0 ? 0 : chosenId(dbCamaId);
    TClientDataSet* ingreso = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("TrasladarPaciente"), kHospital);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("UbicacionId"), chosenId(cbUbicacionId));
        call->AddParam(QStringLiteral("CamaId"), cama);
        call->AddParam(QStringLiteral("SedeId"), chosenId(cbSedeId));
        ingreso->Close();
        call->getDataSet(ingreso);
    }
    AddResultParam(QStringLiteral("Ingreso"), static_cast<QObject*>(ingreso), true);
    AddResultParam(QStringLiteral("Operacion"), int(rcMod));
    // The patient is moved: the dialog closes even when the list fails to take it back, so
    // a second "Aceptar" never moves the patient again.
    CloseSaved(mrOk);
}
