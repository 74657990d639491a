#include "health/patientadmission/frmPatientAdmissionCitaUnt.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/PatientAdmissionGrids.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

TfrmBase* newTfrmPatientAdmissionCita(QObject* AOwner) { return new TfrmPatientAdmissionCita(AOwner); }

namespace {

QString cellText(const GridRecord& ARecord, const char* AField)
{
    const QVariant v = ARecord.Values(QString::fromLatin1(AField));
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

} // namespace

TfrmPatientAdmissionCita::TfrmPatientAdmissionCita(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPatientAdmissionCita"));
    setCaption(QStringLiteral("Seleccionar Cita"));
    resize(760, 320);
    dsCitas = new TDataSource(QStringLiteral("dsCitas"), this);
    auto* layout = new QVBoxLayout(this);
    tvVigente = new GridView(this, QStringLiteral("tvVigente"));
    tvVigente->setDataSource(dsCitas);
    addGridColumns(tvVigente, {
        {"tvVigenteFechaCta", "FechaCta", "Fecha", "dd/mm/yyyy", 80},
        {"tvVigenteFechaIni", "FechaIni", "Hora", "hh:nn", 60},
        {"tvVigenteNombreprod", "Nombreprod", "Procedimiento", "", 220},
        {"tvVigenteNombreUsr", "NombreUsr", "Profesional", "", 180},
        {"tvVigenteNombreEsp", "NombreEsp", "Especialidad", "", 140},
        {"tvVigenteAutorizaNro", "AutorizaNro", "Autorización", "", 100},
        {"tvVigenteAutorizaPnd", "AutorizaPnd", "Pendiente", "", 60},
    });
    tvVigente->columnByName(QStringLiteral("tvVigenteAutorizaPnd"))->setVisible(false);
    layout->addWidget(tvVigente, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    btAceptar->setObjectName(QStringLiteral("btAceptar"));
    btCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btCancelar->setObjectName(QStringLiteral("btCancelar"));
    buttons->addWidget(btAceptar);
    buttons->addWidget(btCancelar);
    layout->addLayout(buttons);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    connect(btCancelar, &QPushButton::clicked, this, [this] { Close(mrCancel); });
    tvVigente->OnKeyPress = [this](QKeyEvent* key) {
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            guarded([this] { btAceptarClick(); });
    };
    // A pending authorization with its number shows in the state style.
    GridColumn* autoriza = tvVigente->columnByName(QStringLiteral("tvVigenteAutorizaNro"));
    tvVigente->OnGetContentStyle = [this, autoriza](const GridRecord& r, GridColumn* c) -> CellStyle* {
        TdmBase* dm = dmData();
        if (!dm || c != autoriza || cellText(r, "AutorizaNro").isEmpty() || cellText(r, "AutorizaPnd") != QLatin1String("S"))
            return nullptr;
        return dm->getStyle(QStringLiteral("StateSU"));
    };
}

TfrmPatientAdmissionCita::~TfrmPatientAdmissionCita()
{
    dsCitas->SetDataSet(nullptr);
}

void TfrmPatientAdmissionCita::doCreateForm(StringList& AParams)
{
    setGridParams(tvVigente);
    TClientDataSet* citas = getClientDataSet(AParams, QStringLiteral("Citas"));
    if (!citas || !citas->Active())
        throw AppError(QStringLiteral("No se recibieron las citas del paciente."));
    // The opener's table itself, not a copy.
    dsCitas->SetDataSet(citas);
    setFocusCtl(tvVigente);
}

void TfrmPatientAdmissionCita::btAceptarClick()
{
    TClientDataSet* citas = dsCitas->DataSet();
    if (!citas || !citas->Active() || citas->IsEmpty())
        return;
    if (FormHelpers::fieldText(citas, QStringLiteral("AutorizaPnd")) == QLatin1String("S"))
        throw AppError(QStringLiteral(
            "La cita esta pendiente de Autorización. Confirme la autorización con el área de Citas"));
    AddResultParam(QStringLiteral("CitaId"), FormHelpers::fieldText(citas, QStringLiteral("CitaId")), true);
    Close(mrOk);
}
