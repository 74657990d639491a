#include "health/packageinvoicing/frmPackageInvoicingDialogs.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/common/HealthChecks.h"
#include "health/packageinvoicing/dmPackageInvoicingUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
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

namespace {

// A page of its own caption holding a grid, and the dialog's two buttons below it.
QGridLayout* pagina(TfrmBase* AForm, const QString& ACaption, QPushButton*& AOk, QPushButton*& ACancel,
                    const std::function<void()>& AAceptar)
{
    auto* v = new QVBoxLayout(AForm);
    auto* pages = new PageControl(AForm, QStringLiteral("pcCaptura"));
    TabSheet* sheet = pages->addSheet(QStringLiteral("tsCaptura"), ACaption);
    v->addWidget(pages, 1);
    auto* grid = new QGridLayout(sheet);
    FormHelpers::addDialogButtons(AForm, v, AOk, ACancel, QStringLiteral("&Aceptar"), true);
    QObject::connect(AOk, &QPushButton::clicked, AForm, [AAceptar] { guarded(AAceptar); });
    return grid;
}

// The chosen invoices the opener handed over under AName, copied into the dialog's own list.
void tomarFacturas(const StringList& AParams, const QString& AName, TClientDataSet* ATarget)
{
    TClientDataSet* facturas = TfrmBase::getClientDataSet(AParams, AName);
    if (!facturas || !facturas->Active() || facturas->IsEmpty())
        throw AppError(QStringLiteral("No se han recibido las facturas a procesar."));
    ATarget->EmptyDataSet();
    facturas->First();
    CopyClientDataSet(facturas, ATarget, false);
}

} // namespace

// ---------------------------------------------------------------- auditor

TfrmPackageInvoicingAudt::TfrmPackageInvoicingAudt(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPackageInvoicingAudt"));
    setCaption(QStringLiteral("Asignar Auditor"));
    QGridLayout* grid = pagina(this, QStringLiteral(" Seleccionar Auditor "), btAceptar, btCancelar, [this] { btAceptarClick(); });
    QWidget* sheet = grid->parentWidget();
    dbAuditor = new LookupComboBox(sheet, QStringLiteral("dbAuditor"));
    dbAuditor->Properties().CharCase = TEditCharCase::ecUpperCase;
    auto* caption = new QLabel(QStringLiteral("&Auditor :"), sheet);
    caption->setBuddy(dbAuditor);
    grid->addWidget(caption, 0, 0);
    grid->addWidget(dbAuditor, 0, 1);
    lbNombreUsr = new QLabel(sheet);
    lbNombreUsr->setObjectName(QStringLiteral("lbNombreUsr"));
    grid->addWidget(lbNombreUsr, 0, 2);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(1, 1);
    setFocusCtl(dbAuditor);
    resize(460, 150);
}

void TfrmPackageInvoicingAudt::doCreateForm(StringList& AParams)
{
    dmLocal = new TdmPackageInvoicing(this);
    TdmBase* session = dmData();
    if (session)
        dmLocal->setConexion(*session, true);
    // The user signed in, as the session record has them.
    if (session && session->tbSession && session->tbSession->Active()) {
        dbAuditor->setEditValue(session->sessionText(QStringLiteral("CodigoUsr")));
        lbNombreUsr->setText(session->sessionText(QStringLiteral("NombreUsr")));
        dbAuditor->setTag(session->sessionInt(QStringLiteral("UsuarioId")));
    }
    tomarFacturas(AParams, QStringLiteral("Factura"), dmLocal->tbRegistro);
    auto* find = new TFindHosp(this, dmLocal->svrFind);
    find->setProperty("deleteBeforeControls", true);
    find->BuscarPersonal(dbAuditor);
    bindSearchCheck(*this, *dbAuditor, *dmLocal, searchProfessionalCheck(dbAuditor->objectName(), QStringLiteral("lbNombreUsr")));
    find->setActive(true);
}

void TfrmPackageInvoicingAudt::btAceptarClick()
{
    VerificarOnExits();
    FormHelpers::verifyEdits({dbAuditor});
    if (dbAuditor->displayValue().toString().trimmed().isEmpty() || dbAuditor->Tag() <= 0) {
        SetFocusControl(dbAuditor);
        throw AppError(QStringLiteral("No se ha especificado el Auditor"));
    }
    TClientDataSet* filas = dmLocal->asignarAuditor(*dmLocal->tbRegistro, int(dbAuditor->Tag()));
    AddResultParam(QStringLiteral("Facturas"), filas, true);
    // The server has made the run: the dialog closes even when the list then fails to
    // take its rows, so a second Aceptar never sends the invoices again.
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmPackageInvoicingAudt);

// ---------------------------------------------------------------- review

TfrmPackageInvoicingRevs::TfrmPackageInvoicingRevs(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPackageInvoicingRevs"));
    setCaption(QStringLiteral("Revisar factura"));
    QGridLayout* grid =
        pagina(this, QStringLiteral(" Devolver o Empaquetar factura "), btAceptar, btCancelar, [this] { btAceptarClick(); });
    QWidget* sheet = grid->parentWidget();
    rgValoracion = new TCheckGroup(QStringLiteral(" Valoración "), sheet, QStringLiteral("rgValoracion"));
    rgValoracion->setColumns(2);
    rgValoracion->setItems({QStringLiteral("Aprobar=A"), QStringLiteral("Devolver=D")});
    grid->addWidget(rgValoracion, 0, 0, 1, 2);
    edObservacion = new Memo(sheet, QStringLiteral("edObservacion"));
    auto* caption = new QLabel(QStringLiteral("&Observación :"), sheet);
    caption->setBuddy(edObservacion);
    grid->addWidget(caption, 1, 0, Qt::AlignTop);
    grid->addWidget(edObservacion, 1, 1);
    grid->setRowStretch(1, 1);
    setFocusCtl(rgValoracion);
    resize(480, 280);
}

void TfrmPackageInvoicingRevs::doCreateForm(StringList& AParams)
{
    rgValoracion->setItemIndex(0);
    dmLocal = new TdmPackageInvoicing(this);
    if (TdmBase* session = dmData())
        dmLocal->setConexion(*session);
    tomarFacturas(AParams, QStringLiteral("Facturas"), dmLocal->tbRegistro);
}

void TfrmPackageInvoicingRevs::btAceptarClick()
{
    VerificarOnExits();
    const QString valor = rgValoracion->Value();
    if (valor != QLatin1String("A") && valor != QLatin1String("D")) {
        SetFocusControl(rgValoracion);
        throw AppError(QStringLiteral("No se ha especificado una valoración (Aprobar o Devolver)"));
    }
    const QString observacion = edObservacion->Text();
    if (valor == QLatin1String("D") && observacion.trimmed().isEmpty()) {
        SetFocusControl(edObservacion);
        throw AppError(QStringLiteral("No se ha especificado un Motivo de la Devolución"));
    }
    TClientDataSet* filas = dmLocal->revisar(*dmLocal->tbRegistro, valor == QLatin1String("A"), observacion);
    AddResultParam(QStringLiteral("Facturas"), filas, true);
    // The server has made the run: the dialog closes even when the list then fails to
    // take its rows, so a second Aceptar never sends the invoices again.
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmPackageInvoicingRevs);

// ---------------------------------------------------------------- date

TfrmPackageInvoicingCFec::TfrmPackageInvoicingCFec(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPackageInvoicingCFec"));
    setCaption(QStringLiteral("Convertir en Factura Electrónica"));
    QGridLayout* grid =
        pagina(this, QStringLiteral("Fecha de la(s) Factura(s)"), btAceptar, btCancelar, [this] { btAceptarClick(); });
    QWidget* sheet = grid->parentWidget();
    edFechaDoc = new DateEdit(sheet, QStringLiteral("edFechaDoc"));
    auto* caption = new QLabel(QStringLiteral("&Fecha de la(s) Factura(s):"), sheet);
    caption->setBuddy(edFechaDoc);
    grid->addWidget(caption, 0, 0);
    grid->addWidget(edFechaDoc, 0, 1);
    grid->setRowStretch(1, 1);
    setFocusCtl(edFechaDoc);
    resize(380, 140);
}

void TfrmPackageInvoicingCFec::doCreateForm(StringList& AParams)
{
    edFechaDoc->setDate(StrToDate(AParams.values(QStringLiteral("FechaDoc"))));
}

void TfrmPackageInvoicingCFec::btAceptarClick()
{
    VerificarOnExits();
    const QDateTime fecha = edFechaDoc->Date();
    if (!fecha.isValid()) {
        SetFocusControl(edFechaDoc);
        throw AppError(QStringLiteral("No se ha especificado la Fecha de la(s) Factura(s)"));
    }
    AddResultParam(QStringLiteral("FechaDoc"), DateToStr(fecha), true);
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmPackageInvoicingCFec);
