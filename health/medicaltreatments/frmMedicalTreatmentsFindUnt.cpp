#include "health/medicaltreatments/frmMedicalTreatmentsFindUnt.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/common/HealthChecks.h"
#include "health/common/RegulatoryParams.h"
#include "health/medicaltreatments/dmMedicalTreatmentsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

TfrmMedicalTreatmentsFind::TfrmMedicalTreatmentsFind(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmMedicalTreatmentsFind"));
    setCaption(QStringLiteral("Buscar Tratamientos"));
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcBuscar"));
    TabSheet* sheet = pages->addSheet(QStringLiteral("tsBuscar"), QStringLiteral(" Buscar Tratamientos "));
    v->addWidget(pages, 1);
    auto* grid = new QGridLayout(sheet);
    RegulatoryParams::PanelRows rows(this, grid);
    const auto named = [&rows](const char* AName, const char* ADesign) {
        QLabel* l = rows.nameLabel(AName);
        l->setText(QString::fromUtf8(ADesign));
        return l;
    };
    edFechaIni = new DateEdit(this, QStringLiteral("edFechaIni"));
    rows.add(QStringLiteral("Fecha Inicial :"), edFechaIni);
    edFechaFin = new DateEdit(this, QStringLiteral("edFechaFin"));
    rows.add(QStringLiteral("Fecha Final :"), edFechaFin);
    edBenefici = rows.codeCombo("edBenefici");
    lbBeneficiId = named("lbBeneficiId", "Nombre Tercero");
    rows.add(QStringLiteral("Historia :"), edBenefici, lbBeneficiId);
    cbEstado = new ImageComboBox(this, QStringLiteral("cbEstado"));
    const std::pair<const char*, const char*> estados[] = {{"Todos los Tratamientos", "TD"},
                                                           {"Tratamientos Abiertos", "AC"},
                                                           {"Tratamientos Finalizados", "CE"},
                                                           {"Tratamientos Anulados", "AN"}};
    for (const auto& [texto, codigo] : estados)
        cbEstado->Items().Add(QString::fromUtf8(texto), QLatin1String(codigo));
    cbEstado->setEditorReadOnly(true);
    rows.add(QStringLiteral("Estado :"), cbEstado);
    edRegistros = new SpinEdit(this, QStringLiteral("edRegistros"));
    edRegistros->setRange(0, 999999);
    edRegistros->setValue(0);
    rows.add(QStringLiteral("Registros :"), edRegistros);
    edMedicoId = rows.codeCombo("edMedicoId");
    lbMedico = rows.nameLabel("lbMedico");
    rows.add(QStringLiteral("Profesional :"), edMedicoId, lbMedico);
    cbTipoTrtId = new ImageComboBox(this, QStringLiteral("cbTipoTrtId"));
    cbTipoTrtId->Items().Add(QStringLiteral("Todos los Tratamientos"), QStringLiteral("0"));
    cbTipoTrtId->Items().Add(QStringLiteral("Tratamiento Odontológico"), QStringLiteral("1"));
    cbTipoTrtId->setEditorReadOnly(true);
    cbTipoTrtId->setItemIndex(0);
    rows.add(QStringLiteral("Tipo Tratamiento :"), cbTipoTrtId);
    edSedeId = rows.codeCombo("edSedeId");
    lbSede = named("lbSede", "Nombre Sede");
    rows.add(QStringLiteral("Sede :"), edSedeId, lbSede);
    edEntidadId = rows.codeCombo("edEntidadId");
    LbEntidadId = named("LbEntidadId", "Nombre Entidad");
    rows.add(QStringLiteral("Entidad :"), edEntidadId, LbEntidadId);
    cbRegimen = new CheckComboBox(this, QStringLiteral("cbRegimen"));
    cbRegimen->setEmptyText(QStringLiteral("Todos los Regimenes"));
    rows.add(QStringLiteral("Regimen:"), cbRegimen);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(grid->rowCount(), 1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCerrar, QStringLiteral("&Aceptar"), true);
    btCerrar->setObjectName(QStringLiteral("btCerrar"));
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btBuscarClick(); }); });
    setFocusCtl(edSedeId);
    resize(600, 360);
}

void TfrmMedicalTreatmentsFind::doCreateForm(StringList&)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para buscar tratamientos."));
    cbEstado->setItemIndex(0);
    for (QLabel* l : {lbBeneficiId, lbMedico, lbSede, LbEntidadId})
        l->clear();
    cbEstado->setImages(dm->ilImages);
    const QDateTime hoy = naive::today();
    edFechaIni->setDate(hoy.addDays(-1));
    edFechaFin->setDate(hoy);

    dmLocal = new TdmMedicalTreatments(this);
    cbTipoTrtId->setImages(dm->ilImages);
    dmLocal->setConexion(*dm, true);
    FFindHosp = new TFindHosp(this, dmLocal->svrFind);
    FFindHosp->setProperty("deleteBeforeControls", true);
    FFindHosp->BuscarBeneficiario(edBenefici);
    FFindHosp->BuscarPersonal(edMedicoId);
    FFindHosp->BuscarSede(edSedeId);
    FFindHosp->BuscarEntidad(edEntidadId);
    bindChecks();
    RegulatoryParams::presetSessionSite(*dm, *edSedeId, lbSede);
    RegulatoryParams::loadRegimes(*dmLocal->svrCont, *dmLocal->tbTrabajo, *cbRegimen);
    // A ticked regime shows its short name in the box.
    if (TField* regimen = dmLocal->tbTrabajo->Active() ? dmLocal->tbTrabajo->FindField(QStringLiteral("Regimen")) : nullptr) {
        int i = 0;
        for (dmLocal->tbTrabajo->First(); !dmLocal->tbTrabajo->Eof() && i < cbRegimen->ItemCount(); dmLocal->tbTrabajo->Next())
            cbRegimen->setItemShortText(i++, regimen->AsString());
    }
    FFindHosp->setActive(true);
}

void TfrmMedicalTreatmentsFind::bindChecks()
{
    // The patient's document type is that of the drop-down's row whose number is the one typed.
    QPointer<LookupComboBox> historia(edBenefici);
    CodeCheck paciente = patientCheck(edBenefici->objectName(), QString(), [historia] {
        const QVariant tipo = historia ? historia->listValueOfText(1) : QVariant();
        return tipo.isNull() ? QString() : tipo.toString();
    });
    QPointer<QLabel> beneficiario(lbBeneficiId);
    paciente.after = [beneficiario](TClientDataSet& AReply, DataEditor&) {
        if (beneficiario)
            beneficiario->setText(AReply.FieldByName(QStringLiteral("TipoDoc"))->AsString() + QStringLiteral(" - ") +
                                  AReply.FieldByName(QStringLiteral("NombreBen"))->AsString());
    };
    bindSearchCheck(*this, *edBenefici, *dmLocal, std::move(paciente));

    CodeCheck medico = professionalCheck(edMedicoId->objectName(), HealthTexts::IdentificacionNoEncontrada);
    medico.tagField = QStringLiteral("UsuarioId");
    medico.labelObject = lbMedico->objectName();
    medico.labelField = QStringLiteral("NombreUsr");
    bindSearchCheck(*this, *edMedicoId, *dmLocal, std::move(medico));

    bindSearchCheck(*this, *edSedeId, *dmLocal,
                    siteCheck(edSedeId->objectName(), HealthTexts::IdentificacionNoEncontrada, lbSede->objectName()));

    CodeCheck entidad = insurerCheck(edEntidadId->objectName(),
                                     {.notFound = HealthTexts::IdentificacionNoEncontrada, .inactive = QString()});
    entidad.labelObject = LbEntidadId->objectName();
    entidad.labelField = QStringLiteral("NombreFdo");
    bindSearchCheck(*this, *edEntidadId, *dmLocal, std::move(entidad));

    // The site's and the insurer's names go as soon as their box is checked again, so a
    // refused code shows no name of the one before.
    for (auto [box, label] : {std::pair{edSedeId, lbSede}, std::pair{edEntidadId, LbEntidadId}}) {
        auto check = std::move(box->OnValidate);
        QPointer<QLabel> name(label);
        box->OnValidate = [check = std::move(check), name](QVariant& AValue, QString& AError, bool& AFailed) {
            if (name)
                name->clear();
            if (check)
                check(AValue, AError, AFailed);
        };
    }
}

void TfrmMedicalTreatmentsFind::showEvent(QShowEvent* e)
{
    TfrmBase::showEvent(e);
    edSedeId->setFocus();
}

void TfrmMedicalTreatmentsFind::btBuscarClick()
{
    VerificarOnExits();
    // A code refused, or whose check failed, when its box was left is not searched by as
    // "any": it is checked again first.
    recheckCodeBoxes(this);
    putSearchCriteria(*this, {{"FECHAINI", edFechaIni, SearchCriterion::Date},
                              {"FECHAFIN", edFechaFin, SearchCriterion::Date},
                              {"HISTORIAID", edBenefici, SearchCriterion::Code},
                              {"MEDICOID", edMedicoId, SearchCriterion::Code},
                              {"REGISTROS", edRegistros, SearchCriterion::Number},
                              {"ESTADO", cbEstado, SearchCriterion::ChoiceOrAll},
                              {"TIPOTRATID", cbTipoTrtId, SearchCriterion::ChoiceOrAll},
                              {"SEDEID", edSedeId, SearchCriterion::Code},
                              {"ENTIDADID", edEntidadId, SearchCriterion::Code}});
    // The regimes travel as a quoted list the server reads as data.
    Results().add(QStringLiteral("REGIMEN=") + cbRegimen->quotedCheckedValues());
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmMedicalTreatmentsFind);
