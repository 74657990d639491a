#include "health/invoicepackages/frmInvoicePackagesFindUnt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/SearchRows.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/common/HealthChecks.h"
#include "health/invoicepackages/dmInvoicePackagesUnt.h"
#include "platform/rtl/DateTimeUtil.h"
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

TfrmInvoicePackagesFind::TfrmInvoicePackagesFind(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmInvoicePackagesFind"));
    setCaption(QStringLiteral("Buscar Paquetes"));
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcBuscar"));
    TabSheet* sheet = pages->addSheet(QStringLiteral("tsBuscar"), QStringLiteral(" Buscar Paquetes "));
    v->addWidget(pages, 1);
    auto* grid = new QGridLayout(sheet);
    SearchRows rows(sheet, grid);
    dbEntidadId = new LookupComboBox(sheet, QStringLiteral("dbEntidadId"));
    dbEntidadId->Properties().CharCase = TEditCharCase::ecUpperCase;
    lbNombreFdo = rows.name("lbNombreFdo");
    rows.add("&Entidad :", dbEntidadId, lbNombreFdo);
    dbContratoId = new LookupComboBox(sheet, QStringLiteral("dbContratoId"));
    dbContratoId->Properties().CharCase = TEditCharCase::ecUpperCase;
    rows.add("&Contrato :", dbContratoId);
    edPeriodoId = new SpinEdit(sheet, QStringLiteral("edPeriodoId"));
    edPeriodoId->setRange(0, 999999);
    edPeriodoId->setToolTip(QStringLiteral("(AAAAMM)"));
    rows.add("&Periodo :", edPeriodoId, new QLabel(QStringLiteral("(AAAAMM)"), sheet));
    cbEstado = new ImageComboBox(sheet, QStringLiteral("cbEstado"));
    cbEstado->Items().Add(QStringLiteral("Todos los Paquetes"), QStringLiteral("TD"));
    cbEstado->Items().Add(QStringLiteral("Paquetes Abiertos"), QStringLiteral("AC"));
    cbEstado->Items().Add(QStringLiteral("Paquetes Cerrados"), QStringLiteral("CE"));
    cbEstado->Items().Add(QStringLiteral("Paquetes Anulados"), QStringLiteral("AN"));
    rows.add("E&stado Factura :", cbEstado);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(4, 1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    setFocusCtl(dbEntidadId);
    resize(460, 200);
}

void TfrmInvoicePackagesFind::doCreateForm(StringList&)
{
    dbEntidadId->setEditValue(QString());
    dbContratoId->setEditValue(QString());
    lbNombreFdo->clear();
    const QDate hoy = naive::today().date();
    edPeriodoId->setValue(hoy.year() * 100 + hoy.month());
    cbEstado->setItemIndex(0);
    dmLocal = new TdmInvoicePackages(this);
    if (TdmBase* dm = dmData())
        dmLocal->setConexion(*dm, true);
    TFindHosp* find = bindSearchInsurer(*this, *dbEntidadId, *dmLocal, QStringLiteral("lbNombreFdo"),
                                        QStringLiteral("El Número de Entidad especificado no es válido"));
    find->BuscarContrato(dbContratoId);
    bindSearchCheck(*this, *dbContratoId, *dmLocal, contractCheck(dbContratoId->objectName()));
}

void TfrmInvoicePackagesFind::btAceptarClick()
{
    VerificarOnExits();
    FormHelpers::verifyEdits({dbEntidadId, dbContratoId});
    Results().clear();
    if (!dbEntidadId->displayValue().toString().trimmed().isEmpty())
        AddResultParam(QStringLiteral("ENTIDADID"), QString::number(dbEntidadId->Tag()));
    if (!dbContratoId->displayValue().toString().trimmed().isEmpty())
        AddResultParam(QStringLiteral("CONTRATOID"), QString::number(dbContratoId->Tag()));
    if (edPeriodoId->Value() > 0)
        AddResultParam(QStringLiteral("PERIODOID"), QString::number(edPeriodoId->Value()));
    if (cbEstado->ItemIndex() > 0)
        AddResultParam(QStringLiteral("ESTADO"), cbEstado->editValue().toString());
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmInvoicePackagesFind);
