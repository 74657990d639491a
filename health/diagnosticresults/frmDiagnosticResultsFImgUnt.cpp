#include "health/diagnosticresults/frmDiagnosticResultsFImgUnt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/catalog/SearchRows.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/Editors.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmDiagnosticResultsFImg::TfrmDiagnosticResultsFImg(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmDiagnosticResultsFImg"));
    setCaption(QStringLiteral("Buscar Registro"));
    auto* v = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    v->addLayout(grid);
    SearchRows rows(this, grid);
    edFechaIni = new DateEdit(this, QStringLiteral("edFechaIni"));
    rows.add("Fecha &Inicial :", edFechaIni);
    edFechaFin = new DateEdit(this, QStringLiteral("edFechaFin"));
    rows.add("Fecha &Final :", edFechaFin);
    cbEstado = new ImageComboBox(this, QStringLiteral("cbEstado"));
    rows.add("&Estado :", cbEstado);
    edRegistros = new LargeIntSpinEdit(this, QStringLiteral("edRegistros"));
    rows.add("&Registros :", edRegistros);
    grid->setColumnStretch(1, 1);
    cbEstado->Items().Add(QStringLiteral("Todas las Imagenes Recibidas"), QStringLiteral("TD"));
    cbEstado->Items().Add(QStringLiteral("Imagenes Pendientes de Identificar"), QStringLiteral("AC"));
    cbEstado->Items().Add(QStringLiteral("Imagenes con Ingreso ya Identificado"), QStringLiteral("CE"));
    cbEstado->Items().Add(QStringLiteral("Registros con Error en la Identificación"), QStringLiteral("AN"));
    v->addStretch(1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    setFocusCtl(edFechaIni);
    resize(460, 200);
}

void TfrmDiagnosticResultsFImg::doCreateForm(StringList&)
{
    // Set once: the dialog is kept and shows what was last entered.
    const QDateTime hoy = naive::today();
    edFechaIni->setDate(hoy.addDays(-1));
    edFechaFin->setDate(hoy);
    cbEstado->setItemIndex(0);
    edRegistros->setValue(0);
}

void TfrmDiagnosticResultsFImg::showEvent(QShowEvent* e)
{
    TfrmBase::showEvent(e);
    edFechaIni->setFocus();
}

void TfrmDiagnosticResultsFImg::btAceptarClick()
{
    VerificarOnExits();
    // "TD" (all studies) is no filter, and 0 rows is no limit.
    putSearchCriteria(*this, {{"FECHAINI", edFechaIni, SearchCriterion::Date},
                              {"FECHAFIN", edFechaFin, SearchCriterion::Date},
                              {"ESTADO", cbEstado, SearchCriterion::ChoiceOrAll},
                              {"REGISTROS", edRegistros, SearchCriterion::Number}});
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmDiagnosticResultsFImg);
