#include "health/accidentclaimform/frmAccidentClaimFormFindUnt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/accidentclaimform/ClaimChecks.h"
#include "health/accidentclaimform/ClaimWidgets.h"
#include "health/accidentclaimform/dmAccidentClaimFormUnt.h"
#include "health/common/HealthChecks.h"
#include "platform/data/ClientDataSet.h"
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

TfrmAccidentClaimFormFind::TfrmAccidentClaimFormFind(QObject* AOwner) : TfrmBase(AOwner)
{
    using namespace ClaimWidgets;
    QVBoxLayout* v = nullptr;
    QWidget* tab = paginaBusqueda(*this, "frmAccidentClaimFormFind", "Buscar  Furips", " Buscar FURIPS ", v);
    Rejilla r(tab);
    edFechaIni = new DateEdit(tab, QStringLiteral("edFechaIni"));
    edFechaFin = new DateEdit(tab, QStringLiteral("edFechaFin"));
    r.fila("Evento del :", edFechaIni, 0);
    r.label("al ", edFechaFin, 0, 2);
    r.put(edFechaFin, 0, 3);
    edBenefici = codigo(tab, QStringLiteral("edBenefici"));
    lbNombreBen = etiqueta(tab, "lbNombreBen");
    r.fila("Paciente :", edBenefici, 1, lbNombreBen);
    edEntidadId = codigo(tab, QStringLiteral("edEntidadId"));
    lbEntidadId = etiqueta(tab, "lbEntidadId");
    r.fila("Aseguradora :", edEntidadId, 2, lbEntidadId);
    PolizaNro = new TextEdit(tab, QStringLiteral("PolizaNro"));
    r.fila("Poliza Nro :", PolizaNro, 3);
    r.grid()->setColumnStretch(4, 1);
    r.grid()->setRowStretch(4, 1);
    FormHelpers::addDialogButtons(this, v, btBuscar, btCancelar, QStringLiteral("&Aceptar"), true);
    btBuscar->setObjectName(QStringLiteral("btBuscar"));
    connect(btBuscar, &QPushButton::clicked, this, [this] { guarded([this] { btBuscarClick(); }); });
    setFocusCtl(edFechaIni);
    resize(560, 220);
}

void TfrmAccidentClaimFormFind::doCreateForm(StringList&)
{
    dmLocal = new TdmAccidentClaimForm(this);
    if (TdmBase* dm = dmData())
        dmLocal->setConexion(*dm, true);
    ClaimWidgets::periodoInicial(edFechaIni, edFechaFin);
    lbNombreBen->clear();
    lbEntidadId->clear();
    FFindEntidad = bindSearchInsurer(*this, *edEntidadId, *dmLocal, QStringLiteral("lbEntidadId"),
                                     QStringLiteral("El Número de Entidad especificado no es válido"));
    FFindHosp = new TFindHosp(this, dmLocal->svrFind);
    FFindHosp->setProperty("deleteBeforeControls", true);
    FFindHosp->BuscarBeneficiario(edBenefici);
    bindSearchCheck(*this, *edBenefici, *dmLocal,
                    ClaimChecks::victimCheck(QStringLiteral("edBenefici"), ClaimChecks::kPacienteNoValido, edBenefici,
                                             QStringLiteral("lbNombreBen")));
    // The name goes with the code: emptied before each check.
    ClaimWidgets::vaciarAntes(edBenefici, lbNombreBen);
    FFindHosp->setActive(true);
}

void TfrmAccidentClaimFormFind::showEvent(QShowEvent* e)
{
    TfrmBase::showEvent(e);
    edFechaIni->setFocus();
}

void TfrmAccidentClaimFormFind::btBuscarClick()
{
    VerificarOnExits();
    // A box whose code was refused searches by 0, as its Tag stands after the check.
    putSearchCriteria(*this, {{"FECHAINI", edFechaIni, SearchCriterion::Date},
                              {"FECHAFIN", edFechaFin, SearchCriterion::Date},
                              {"HISTORIAID", edBenefici, SearchCriterion::Code},
                              {"ENTIDADID", edEntidadId, SearchCriterion::Code},
                              {"POLIZANRO", PolizaNro, SearchCriterion::Text}});
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmAccidentClaimFormFind);
