#include "health/beneficiaries/frmBeneficiariesFndAUnt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/catalog/SearchRows.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/beneficiaries/ArchiveScans.h"
#include "health/beneficiaries/dmBeneficiariesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmBeneficiariesFndA::TfrmBeneficiariesFndA(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmBeneficiariesFndA"));
    setCaption(QStringLiteral("Buscar Archivos"));
    auto* v = new QVBoxLayout(this);
    SearchRows rows = SearchRows::onPage(v, QStringLiteral(" Buscar Archivos "));
    edFechaIni = new DateEdit(rows.parent, QStringLiteral("edFechaIni"));
    rows.add("&Fecha Inicial :", edFechaIni);
    edFechaFin = new DateEdit(rows.parent, QStringLiteral("edFechaFin"));
    rows.add("Fecha Fi&nal :", edFechaFin);
    dbHistoriaId = new LookupComboBox(rows.parent, QStringLiteral("dbHistoriaId"));
    dbHistoriaId->Properties().CharCase = TEditCharCase::ecUpperCase;
    lbNombreBen = rows.name("lbNombreBen");
    rows.add("&Historia :", dbHistoriaId, lbNombreBen);
    edRegistros = new SpinEdit(rows.parent, QStringLiteral("edRegistros"));
    edRegistros->setRange(0, 999999);
    edRegistros->setSingleStep(10);   // Page Up/Down step ten times as much: 100
    edRegistros->setValueByCode(0);
    rows.add("Registros :", edRegistros);
    rows.grid->setColumnStretch(2, 1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    setFocusCtl(edFechaIni);
    resize(520, 210);
}

void TfrmBeneficiariesFndA::doCreateForm(StringList&)
{
    dmLocal = new TdmBeneficiaries(this);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para buscar archivos."));
    dmLocal->setConexion(*dm, true);
    const QDateTime hoy = naive::today();
    edFechaIni->setDate(hoy.addDays(-1));
    edFechaFin->setDate(hoy);
    lbNombreBen->clear();
    FFindHosp = new TFindHosp(this, dmLocal->svrFind);
    FFindHosp->setProperty("deleteBeforeControls", true);
    FFindHosp->BuscarBeneficiario(dbHistoriaId);
    dbHistoriaId->OnValidate = [this](QVariant& v, QString& t, bool& e) { dbHistoriaIdValidate(v, t, e); };
    markCodeBox(*dbHistoriaId);
    FFindHosp->setActive(true);
}

void TfrmBeneficiariesFndA::dbHistoriaIdValidate(QVariant& AValue, QString& AError, bool& AFailed)
{
    dbHistoriaId->setTag(0);
    lbNombreBen->clear();
    const QString numero = AValue.toString().trimmed();
    if (numero.isEmpty())
        return;
    try {
        // The document type is the second column of the patient's row in the drop-down.
        const QVariant tipo = FFindHosp->highlightedValue(dbHistoriaId, 1);
        TClientDataSet* ben = dmLocal->tbTrabajo;
        if (!ArchiveScans::findPatient(*dmLocal->svrCont, ben, ArchiveScans::PatientQuery::TypeThenNumber, numero,
                                       tipo.isNull() ? QString() : tipo.toString())) {
            AError = QStringLiteral("El número de Identificación especificado no fue encontrado");
            AFailed = true;
            return;
        }
        dbHistoriaId->setTag(ben->FieldByName(QStringLiteral("HistoriaId"))->AsLargeInt());
        lbNombreBen->setText(ben->FieldByName(QStringLiteral("TipoDoc"))->AsString() + QStringLiteral(" - ") +
                             ben->FieldByName(QStringLiteral("NombreBen"))->AsString());
    } catch (const AppError& e) {
        AError = e.message();
        AFailed = true;
    }
}

void TfrmBeneficiariesFndA::btAceptarClick()
{
    VerificarOnExits();
    // A patient refused when the box was left is not searched by as "any patient".
    FormHelpers::verifyEdits({dbHistoriaId});
    putSearchCriteria(*this, {{"FECHAINI", edFechaIni, SearchCriterion::Date},
                              {"FECHAFIN", edFechaFin, SearchCriterion::Date},
                              {"HISTORIAID", dbHistoriaId, SearchCriterion::Code, SearchCriterion::Always},
                              {"REGISTROS", edRegistros, SearchCriterion::Number}});
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmBeneficiariesFndA);
