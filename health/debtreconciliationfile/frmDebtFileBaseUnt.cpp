#include "health/debtreconciliationfile/frmDebtFileBaseUnt.h"

#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/common/HealthChecks.h"
#include "health/common/RegulatoryParams.h"
#include "health/debtreconciliationfile/DebtFiles.h"
#include "health/debtreconciliationfile/dmDebtReconciliationFileUnt.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmDebtFileBase::TfrmDebtFileBase(QObject* AOwner, const QString& AName, const QString& ACaption, const QString& ATitle)
    : TfrmBase(AOwner)
{
    setObjectName(AName);
    setCaption(ACaption);
    resize(640, 480);
    pnForma = new QGroupBox(ATitle, this);
    pnForma->setObjectName(QStringLiteral("pnForma"));
    pnForma->resize(560, 420);
    FColumn = new QVBoxLayout(pnForma);
    FGrid = new QGridLayout;
    FColumn->addLayout(FGrid);
    RegulatoryParams::PanelRows rows(pnForma, FGrid);
    edEntidadId = rows.codeCombo("edEntidadId");
    lbEntidadId = rows.nameLabel("lbEntidadId");
    rows.add(QStringLiteral("Entidad :"), edEntidadId, lbEntidadId);
    edFechaIni = new DateEdit(pnForma, QStringLiteral("edFechaIni"));
    edFechaFin = new DateEdit(pnForma, QStringLiteral("edFechaFin"));
    rows.addPair(QStringLiteral("Fecha Inicial :"), edFechaIni, QStringLiteral("Fecha Final :"), edFechaFin);
    lbEntidadId->clear();
    const QDate today = naive::today().date();
    edFechaIni->setDate(QDateTime(QDate(today.year(), today.month(), 1), QTime(0, 0)));
    edFechaFin->setDate(QDateTime(today, QTime(0, 0)));
}

TfrmDebtFileBase::~TfrmDebtFileBase() = default;

int TfrmDebtFileBase::nextRow() const
{
    return FGrid->rowCount();
}

void TfrmDebtFileBase::addRow(const QString& ACaption, QWidget* AControl, int ASpan)
{
    const int row = nextRow();
    auto* label = new QLabel(ACaption, pnForma);
    label->setBuddy(AControl);
    FGrid->addWidget(label, row, 0);
    FGrid->addWidget(AControl, row, 1, 1, ASpan);
}

void TfrmDebtFileBase::finishPanel()
{
    FGrid->setColumnStretch(3, 1);
    FColumn->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    btAceptar = new QPushButton(QStringLiteral("&Generar"), pnForma);
    btAceptar->setObjectName(QStringLiteral("btAceptar"));
    btCerrar = new QPushButton(QStringLiteral("Cerrar"), pnForma);
    btCerrar->setObjectName(QStringLiteral("btCerrar"));
    bottom->addWidget(btAceptar);
    bottom->addWidget(btCerrar);
    FColumn->addLayout(bottom);
    connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
    connect(btCerrar, &QPushButton::clicked, this, guardedSlot([this](bool) { Close(); }));
    ShowLikeForm(pnForma);
    setFocusCtl(edEntidadId);
}

void TfrmDebtFileBase::openData(const QString& ATagField)
{
    TdmBase* base = dmData();
    if (!base)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir el formulario."));
    dmLocal = new TdmDebtReconciliationFile(this);
    dmLocal->setConexion(*base, true);
    FFindHosp = new TFindHosp2(this, dmLocal->svrFind);
    FFindHosp->setProperty("deleteBeforeControls", true);
    FFindHosp->BuscarEntidad(edEntidadId);

    TdmDebtReconciliationFile* dm = dmLocal;
    edEntidadId->OnValidate = [this, dm, ATagField](QVariant& v, QString& t, bool& e) {
        edEntidadId->setTag(0);
        if (v.toString().isEmpty()) {
            lbEntidadId->clear();
            return;
        }
        InsurerCheckTexts texts;
        texts.notFound = DebtFiles::kAseguradora;
        texts.inactive.clear();
        CodeCheck check = insurerCheck(edEntidadId->objectName(), texts);
        check.tagField = ATagField;
        check.labelObject = lbEntidadId->objectName();
        check.labelField = QStringLiteral("NombreFdo");
        CodeCheckEnv env;
        env.conn = dm->svrCont;
        env.dataset = [dm](const QString&) { return dm->tbTrabajo; };
        env.form = this;
        t = runCodeCheck(check, env, *edEntidadId, v.toString());
        e = !t.isEmpty();
    };
    markCodeBox(*edEntidadId);
}

void TfrmDebtFileBase::activateLookup()
{
    if (FFindHosp)
        FFindHosp->setActive(true);
    setFocusCtl(edEntidadId);
}
