#include "health/clinicalrecordforms/frmClinicalRecordFormsTrasUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "health/clinicalrecordforms/ClinicalRecordFormsForms.h"
#include "health/clinicalrecordforms/dmClinicalRecordFormsUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmBase* newTfrmClinicalRecordFormsTras(QObject* AOwner) { return new TfrmClinicalRecordFormsTras(AOwner); }

TfrmClinicalRecordFormsTras::TfrmClinicalRecordFormsTras(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmClinicalRecordFormsTras"));
    setCaption(QStringLiteral("Asignar Traslado"));
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcTraslado"));
    TabSheet* page = pages->addSheet(QStringLiteral("tsTraslado"), QStringLiteral(" Traslado "));
    v->addWidget(pages, 1);
    auto* grid = new QGridLayout(page);
    dbTipoDocId = new LookupComboBox(page, QStringLiteral("dbTipoDocId"));
    dbTipoDocId->Properties().CharCase = TEditCharCase::ecUpperCase;
    dbDocumento = new LargeIntSpinEdit(page, QStringLiteral("dbDocumento"));
    lbTipoDocId = new QLabel(page);
    lbTipoDocId->setObjectName(QStringLiteral("lbTipoDocId"));
    auto* caption = new QLabel(QStringLiteral("Traslado :"), page);
    caption->setBuddy(dbTipoDocId);
    grid->addWidget(caption, 0, 0);
    grid->addWidget(dbTipoDocId, 0, 1);
    grid->addWidget(dbDocumento, 0, 2);
    grid->addWidget(lbTipoDocId, 1, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);

    FormHelpers::addDialogButtons(this, v, btAceptar, btCerrar, QStringLiteral("&Aceptar"));
    btCerrar->setObjectName(QStringLiteral("btCerrar"));
    btCerrar->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    connect(btCerrar, &QPushButton::clicked, this, [this] { Close(mrCancel); });
    setFocusCtl(dbTipoDocId);
    setFixedSize(420, 150);
}

TfrmClinicalRecordFormsTras::~TfrmClinicalRecordFormsTras() = default;

void TfrmClinicalRecordFormsTras::doCreateForm(StringList& AParams)
{
    TdmBase* session = dmData();
    if (!session)
        throw AppError(QStringLiteral("No hay una sesión activa para asignar el traslado."));
    dmLocal = new TdmClinicalRecordForms(this);
    FIngresoId = AParams.values(QStringLiteral("IngresoId")).trimmed().toInt();
    FNovedadId = AParams.values(QStringLiteral("NovedadId")).trimmed().toInt();
    dmLocal->setConexion(*session, true);
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->setProperty("deleteBeforeControls", true);
    FFindCont->BuscarTipoDoc(dbTipoDocId, QStringLiteral("'TR'"));
    CodeCheckEnv env;
    env.conn = dmLocal->svrCont;
    env.dataset = [this](const QString& n) { return dmLocal->dataset(n); };
    env.form = this;
    CodeCheck tipo = documentTypeCheck(QStringLiteral("dbTipoDocId"));
    tipo.labelObject = QStringLiteral("lbTipoDocId");
    tipo.labelField = QStringLiteral("NombreTDoc");
    bindCodeCheck(*dbTipoDocId, std::move(tipo), env);
    FFindCont->setActive(true);
}

void TfrmClinicalRecordFormsTras::btAceptarClick()
{
    VerificarOnExits();
    // A type refused when it was left is checked again, not linked as typed.
    recheckCodeBoxes(this);
    VerificarRequerido(dbTipoDocId, QStringLiteral("No se ha especificado el tipo de Documento del Traslado"));
    if (dbDocumento->Value() <= 0) {
        dbDocumento->setFocus();
        throw AppError(QStringLiteral("No se ha especificado el Número de Documento del Traslado"));
    }
    if (MessageDlg(QStringLiteral("¿Confirma que desea asociar el Traslado al Ingreso?"), mtConfirmation, mbYes | mbNo)
        != mrYes)
        return;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("AsociarTrasladoHojaGasto"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        call->AddParam(QStringLiteral("TipoDocId"), dbTipoDocId->Text());
        call->AddParam(QStringLiteral("Documento"), QString::number(dbDocumento->Value()));
        call->ExecuteUpdate();
    }
    // Linked: an opener that then fails never holds it open to be linked again.
    CloseSaved(mrOk);
}
