#include "health/patientadmission/frmPatientAdmissionCModUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmBase* newTfrmPatientAdmissionCMod(QObject* AOwner) { return new TfrmPatientAdmissionCMod(AOwner); }

namespace {

const QString kPorcentajeInvalido = QStringLiteral("El valor especificado no es un valor válido para el Porcentaje");
const QString kValorInvalido = QStringLiteral("El valor especificado no es un valor válido para la Cuota Moderadora");

} // namespace

TfrmPatientAdmissionCMod::TfrmPatientAdmissionCMod(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPatientAdmissionCMod"));
    setCaption(QStringLiteral("Cuota Moderadora"));
    resize(360, 180);
    dsIngreso = new TDataSource(QStringLiteral("dsIngreso"), this);
    auto* layout = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcDatos"));
    TabSheet* sheet = pages->addSheet(QStringLiteral("tsCuotaMod"), QStringLiteral(" Cuota Moderadora "));
    auto* grid = new QGridLayout(sheet);
    dbCuotaMod = new CalcEdit(sheet, QStringLiteral("dbCuotaMod"));
    dbCuotaMod->setDisplayFormat(QStringLiteral("#,##0.00"));
    dbCuotaMod->setDecimals(2);
    dbCuotaMod->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    dbPorcenMod = new CalcEdit(sheet, QStringLiteral("dbPorcenMod"));
    dbPorcenMod->setDisplayFormat(QStringLiteral("#,##0.00 %"));
    dbPorcenMod->setDecimals(2);
    dbPorcenMod->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    dbIndCuotaMod = new CheckBox(QStringLiteral("Liquidación Automática"), sheet, QStringLiteral("dbIndCuotaMod"));
    dbIndCuotaMod->hide();
    auto caption = [sheet](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, sheet);
        l->setBuddy(buddy);
        return l;
    };
    grid->addWidget(caption(QStringLiteral("Valor :"), dbCuotaMod), 0, 0);
    grid->addWidget(dbCuotaMod, 0, 1);
    grid->addWidget(caption(QStringLiteral("Porcentaje  :"), dbPorcenMod), 1, 0);
    grid->addWidget(dbPorcenMod, 1, 1);
    grid->addWidget(dbIndCuotaMod, 2, 1);
    grid->setRowStretch(3, 1);
    layout->addWidget(pages, 1);
    FormHelpers::addDialogButtons(this, layout, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });

    // A negative percentage is refused as it is left; what was typed stays to correct. So
    // is a percentage above the whole service, and a negative amount, which would lower
    // what the patient owes instead of charging a co-payment.
    dbPorcenMod->OnValidate = [this](QVariant&, QString& errorText, bool& error) {
        const Currency porcentaje = dbPorcenMod->currencyValue();
        if (porcentaje < Currency() || porcentaje > Currency::fromInt(100)) {
            errorText = kPorcentajeInvalido;
            error = true;
        }
    };
    dbCuotaMod->OnValidate = [this](QVariant&, QString& errorText, bool& error) {
        if (dbCuotaMod->currencyValue() < Currency()) {
            errorText = kValorInvalido;
            error = true;
        }
    };
    dbCuotaMod->OnExit = [this] { dbCuotaModExit(); };
    dbPorcenMod->OnExit = [this] { dbPorcenModExit(); };
    setFocusCtl(dbCuotaMod);
}

TfrmPatientAdmissionCMod::~TfrmPatientAdmissionCMod()
{
    dsIngreso->SetDataSet(nullptr);
}

void TfrmPatientAdmissionCMod::doCreateForm(StringList& AParams)
{
    TdmBase* session = dmData();
    if (!session)
        throw AppError(QStringLiteral("No hay una sesión activa para asignar la cuota moderadora."));
    dmLocal = new TdmPatientAdmission(this);
    dmLocal->setConexion(*session, true);
    TTCPClient& cn = *dmLocal->svrCont;
    FormHelpers::ScopeExit close([&cn] { cn.CloseConexion(); });
    FIngresoId = AParams.values(QStringLiteral("IngresoId")).trimmed().toInt();
    TClientDataSet* ingreso = dmLocal->tbIngreso;
    {
        TTCPClientCall call(cn, QStringLiteral("GetIngresoAct"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        ingreso->Close();
        call->getDataSet(ingreso);
    }
    // Nothing to edit when the server does not know the admission (or lacks its fields).
    if (!ingreso->Active() || ingreso->IsEmpty())
        throw AppError(QStringLiteral("No se encontró el ingreso Nro ") + QString::number(FIngresoId) + QStringLiteral("."));
    for (const char* field : {"CuotaMod", "PorcenMod", "IndCuotaMod"})
        if (!ingreso->FindField(QString::fromLatin1(field)))
            throw AppError(QStringLiteral("El ingreso recibido no tiene el campo ") + QString::fromLatin1(field) + QStringLiteral("."));
    dsIngreso->SetDataSet(ingreso);
    dbCuotaMod->setDataBinding(dsIngreso, QStringLiteral("CuotaMod"));
    dbPorcenMod->setDataBinding(dsIngreso, QStringLiteral("PorcenMod"));
    dbIndCuotaMod->setDataBinding(dsIngreso, QStringLiteral("IndCuotaMod"));
    if (FormHelpers::fieldText(ingreso, QStringLiteral("IndCuotaMod")) != QLatin1String("S")) {
        ingreso->Edit();
        ingreso->FieldByName(QStringLiteral("IndCuotaMod"))->SetAsString(QStringLiteral("N"));
        ingreso->Post();
    }
    habilitarEditores();
    setFocusCtl(dbCuotaMod->isEnabled() ? static_cast<QWidget*>(dbCuotaMod) : dbPorcenMod);
}

bool TfrmPatientAdmissionCMod::esCero(const QString& AField) const
{
    TField* f = dmLocal && dmLocal->tbIngreso->Active() ? dmLocal->tbIngreso->FindField(AField) : nullptr;
    return !f || f->IsNull() || f->AsCurrency() == Currency();
}

void TfrmPatientAdmissionCMod::habilitarEditores()
{
    dbCuotaMod->setEnabled(esCero(QStringLiteral("PorcenMod")));
    dbPorcenMod->setEnabled(esCero(QStringLiteral("CuotaMod")));
}

void TfrmPatientAdmissionCMod::dbCuotaModExit()
{
    salirEditor(dbCuotaMod, QStringLiteral("CuotaMod"), dbPorcenMod);
}

void TfrmPatientAdmissionCMod::dbPorcenModExit()
{
    salirEditor(dbPorcenMod, QStringLiteral("PorcenMod"), dbCuotaMod);
}

void TfrmPatientAdmissionCMod::salirEditor(CalcEdit* AEditor, const QString& AField, CalcEdit* AOtro)
{
    // Only a value the user changed and the field took.
    if (!AEditor->modifiedSinceEnter() || AEditor->Modified())
        return;
    AOtro->setEnabled(esCero(AField));
    if (AOtro->isEnabled())
        AOtro->setFocus();
    else
        btAceptar->setFocus();
}

void TfrmPatientAdmissionCMod::btAceptarClick()
{
    if (!dmLocal)
        return;
    // Both editors, not only the focused one: a refused value still shown must not be
    // left behind while the row is sent.
    VerificarOnExits();
    VerificarOnExits(dbCuotaMod);
    VerificarOnExits(dbPorcenMod);
    TClientDataSet* ingreso = dmLocal->tbIngreso;
    if (ingreso->State() != dsBrowse)
        ingreso->Post();
    TTCPClient& cn = *dmLocal->svrCont;
    FormHelpers::ScopeExit close([&cn] { cn.CloseConexion(); });
    {
        TTCPClientCall call(cn, QStringLiteral("SetCuotaModeradora"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("Registro"), ingreso);
        call->AddParam(QStringLiteral("Tabla"), QStringLiteral("HC_Ingreso"));
        call->getDataSet(dmLocal->tbTrabajo);
    }
    AddResultParam(QStringLiteral("Ingreso"), static_cast<QObject*>(dmLocal->tbTrabajo), true);
    AddResultParam(QStringLiteral("Operacion"), 1);
    // Stored: the dialog closes even when the list fails to take the admission back, so a
    // second "Aceptar" never sends it again.
    CloseSaved(mrOk);
}
