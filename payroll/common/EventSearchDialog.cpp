#include "payroll/common/EventSearchDialog.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/catalog/SearchRows.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

EventSearchSpec::~EventSearchSpec() = default;

EventSearchDialog::EventSearchDialog(const EventSearchSpec& ASpec, QObject* AOwner) : TfrmBase(AOwner), FSpec(ASpec)
{
    setFormClassName(FSpec.formClass);
    setObjectName(QStringLiteral("frm") + FSpec.formClass.mid(4));
    setCaption(FSpec.caption.isEmpty() ? QStringLiteral("Buscar Novedades") : FSpec.caption);
    auto* v = new QVBoxLayout(this);
    SearchRows rows = SearchRows::onPage(v, FSpec.page.isEmpty() ? QStringLiteral(" Buscar Novedades ") : FSpec.page);
    QWidget* page = rows.parent;

    edFechaIni = new DateEdit(page, QStringLiteral("edFechaIni"));
    const auto caption = [](const QString& AGiven, const char* ADefault) {
        return AGiven.isEmpty() ? QString::fromUtf8(ADefault) : AGiven;
    };
    rows.add(caption(FSpec.dateCaption, "&Fecha Novedad :").toUtf8().constData(), edFechaIni);
    edFechaFin = new DateEdit(page, QStringLiteral("edFechaFin"));
    rows.add(caption(FSpec.endCaption, "&Hasta el :").toUtf8().constData(), edFechaFin);
    edTerceroId = new LookupComboBox(page, QStringLiteral("edTerceroId"));
    if (FSpec.employeeUpper)
        edTerceroId->Properties().CharCase = TEditCharCase::ecUpperCase;
    lbTerceroId = rows.name("lbTerceroId");
    rows.add("&Empleado :", edTerceroId, lbTerceroId);
    if (FSpec.concepto) {
        edConceptoId = new LookupComboBox(page, QStringLiteral("edConceptoId"));
        edConceptoId->Properties().CharCase = TEditCharCase::ecUpperCase;
        lbConceptoId = rows.name("lbConceptoId");
        rows.add("&Concepto :", edConceptoId, lbConceptoId);
    }
    if (FSpec.tipoAusencia) {
        cbTipoAusId = new ImageComboBox(page, QStringLiteral("cbTipoAusId"));
        rows.add("&Tipo Ausencia :", cbTipoAusId);
    }
    if (FSpec.estado) {
        cbEstado = new ImageComboBox(page, QStringLiteral("cbEstado"));
        const QStringList names = FSpec.stateNames.size() == 4
                                      ? FSpec.stateNames
                                      : QStringList{QStringLiteral("Todas las Novedades"), QStringLiteral("Novedades Vigentes"),
                                                    QStringLiteral("Novedades Cerradas"), QStringLiteral("Novedades Anuladas")};
        const QStringList values{QStringLiteral("TD"), QStringLiteral("AC"), QStringLiteral("CE"), QStringLiteral("AN")};
        for (int i = 0; i < values.size(); ++i)
            cbEstado->Items().Add(names.at(i), values.at(i));
        cbEstado->setItemIndex(1);
        rows.add(caption(FSpec.stateCaption, "E&stado Novedad :").toUtf8().constData(), cbEstado);
    }
    if (FSpec.concepto) {
        edRegistros = new SpinEdit(page, QStringLiteral("edRegistros"));
        edRegistros->setRange(0, std::numeric_limits<int>::max());
        edRegistros->setSingleStep(10);
        edRegistros->setValue(0);
        rows.add("&Registros :", edRegistros);
    }
    rows.finishPage(*this, v, btAceptar, btCerrar, [this] { btAceptarClick(); });
    setFocusCtl(edTerceroId);
    resize(520, 300);
}

EventSearchDialog::~EventSearchDialog() = default;

void EventSearchDialog::doCreateForm(StringList&)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para buscar novedades."));
    dmLocal = new ModuleData(this, {"tbTrabajo", "tbTipoAus"});
    dmLocal->setConexion(*dm, true);
    lbTerceroId->clear();
    if (lbConceptoId)
        lbConceptoId->clear();
    edFechaIni->setDate(naive::today().addDays(-30));
    if (FSpec.endDays >= 0)
        edFechaFin->setDate(naive::today().addDays(FSpec.endDays));
    if (cbEstado)
        if (TdmBase* session = dmData())
            cbEstado->setImages(session->ilImages);
    if (cbTipoAusId) {
        TClientDataSet* tipos = dmLocal->dataset(QStringLiteral("tbTipoAus"));
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getTiposAusencia"), QStringLiteral("TNomina"));
            call->getDataSet(tipos);
        }
        cbTipoAusId->Items().Clear();
        cbTipoAusId->Items().Add(QStringLiteral("Todos los Tipos de Ausencia"), 0);
        for (tipos->First(); !tipos->Eof(); tipos->Next())
            cbTipoAusId->Items().Add(tipos->FieldByName(QStringLiteral("NombreAus"))->AsString(),
                                     tipos->FieldByName(QStringLiteral("TipoAusId"))->AsInteger());
        cbTipoAusId->setItemIndex(0);
    }
    FFindCont = new TFindCont3(this, dmLocal->svrFind);
    FFindCont->setProperty("deleteBeforeControls", true);
    FFindCont->BuscarTercero(edTerceroId, QStringLiteral("E"));
    if (edConceptoId)
        FFindCont->BuscarConcepto(edConceptoId);
    bindChecks();
    FFindCont->setActive(true);
}

void EventSearchDialog::bindChecks()
{
    CodeCheckEnv env;
    env.conn = dmLocal->svrCont;
    env.dataset = [this](const QString& n) { return dmLocal->dataset(n); };
    env.form = this;
    // An emptied box is "any": its id goes back to 0.
    const auto bindId = [env](LookupComboBox* box, CodeCheck check) {
        box->OnValidate = [box, check, env](QVariant& AValue, QString& AErrorText, bool& AError) {
            box->setTag(0);
            AErrorText = runCodeCheck(check, env, *box, AValue.toString());
            AError = !AErrorText.isEmpty();
        };
        markCodeBox(*box);
    };
    CodeCheck tercero = thirdPartyCheck(QStringLiteral("edTerceroId"));
    tercero.tagField = QStringLiteral("TerceroId");
    tercero.labelObject = QStringLiteral("lbTerceroId");
    tercero.labelField = QStringLiteral("NombreTerc");
    bindId(edTerceroId, tercero);
    if (edConceptoId) {
        CodeCheck concepto;
        concepto.objectName = QStringLiteral("edConceptoId");
        concepto.cls = QStringLiteral("TNomina");
        concepto.method = QStringLiteral("getConceptoXCod");
        concepto.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoConc")}};
        concepto.refusals = {{.kind = CodeRefusal::NoRow,
                              .message = QStringLiteral("El Concepto especificado no es un concepto de liquidación válido")}};
        concepto.tagField = QStringLiteral("ConceptoId");
        concepto.labelObject = QStringLiteral("lbConceptoId");
        concepto.labelField = QStringLiteral("NombreConc");
        bindId(edConceptoId, concepto);
    }
}

void EventSearchDialog::showEvent(QShowEvent* e)
{
    TfrmBase::showEvent(e);
    edTerceroId->setFocus();
}

void EventSearchDialog::btAceptarClick()
{
    VerificarOnExits();
    if (edConceptoId)
        FormHelpers::verifyEdits({edTerceroId, edConceptoId});
    else
        FormHelpers::verifyEdits({edTerceroId});
    if (FSpec.concepto)
        putSearchCriteria(*this, {{"FECHAINI", edFechaIni, SearchCriterion::Date},
                                  {"FECHAFIN", edFechaFin, SearchCriterion::Date},
                                  {"TERCEROID", edTerceroId, SearchCriterion::Code, SearchCriterion::Always},
                                  {"CONCEPTOID", edConceptoId, SearchCriterion::Code, SearchCriterion::Always},
                                  {"REGISTROS", edRegistros, SearchCriterion::Number},
                                  {"ESTADO", cbEstado, SearchCriterion::ChoiceOrAll}});
    else if (cbTipoAusId)
        putSearchCriteria(*this, {{"TERCEROID", edTerceroId, SearchCriterion::Code},
                                  {"FECHAINI", edFechaIni, SearchCriterion::Date},
                                  {"FECHAFIN", edFechaFin, SearchCriterion::Date},
                                  {"TIPOAUSID", cbTipoAusId, SearchCriterion::ChoiceOrAll},
                                  {"ESTADO", cbEstado, SearchCriterion::ChoiceOrAll}});
    else if (cbEstado)
        putSearchCriteria(*this, {{"TERCEROID", edTerceroId, SearchCriterion::Code},
                                  {"FECHAINI", edFechaIni, SearchCriterion::Date},
                                  {"FECHAFIN", edFechaFin, SearchCriterion::Date},
                                  {"ESTADO", cbEstado, SearchCriterion::ChoiceOrAll}});
    else
        putSearchCriteria(*this, {{"TERCEROID", edTerceroId, SearchCriterion::Code},
                                  {"FECHAINI", edFechaIni, SearchCriterion::Date},
                                  {"FECHAFIN", edFechaFin, SearchCriterion::Date}});
    Close(mrOk);
}

EventSearchRegistrar::EventSearchRegistrar(const EventSearchSpec& ASpec)
{
    const EventSearchSpec* spec = &ASpec;
    FormRegistry::registerClass(
        ASpec.formClass, [spec](QObject* owner) -> TfrmBase* { return new EventSearchDialog(*spec, owner); },
        FormRegistry::originOf(spec));
}
