// "Buscar Contratos": the criteria of the contract list (employee, contract number, the
// start and termination date ranges, position, cost centre, payroll type, state and the
// number of rows), handed back as "NAME=value" lines. The list keeps the dialog, so the
// last criteria are there next time.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/catalog/SearchRows.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "payroll/employmentcontracts/dmEmploymentContractsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace {

CodeCheck cargoCheck()
{
    return {.objectName = QStringLiteral("edCargoId"), .cls = QStringLiteral("TConsole"),
            .method = QStringLiteral("getCargoXCod"),
            .params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoCar")}},
            .refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("El Código de cargo especificado no es válido")}},
            .tagField = QStringLiteral("CargoId"), .labelObject = QStringLiteral("lbCargoId"),
            .labelField = QStringLiteral("NombreCar")};
}

CodeCheck proyectoCheck()
{
    return {.objectName = QStringLiteral("edProyectoId"), .cls = QStringLiteral("TContable"),
            .method = QStringLiteral("getProyectoXCodigo"),
            .params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoProy")}},
            .mustContain = QStringLiteral("."),
            .mustContainMessage = QStringLiteral("Solo se permite movimientos con proyectos Auxiliares.El proyecto "
                                                 "especificado no permite movimientos."),
            .refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("El Código de Proyecto especificado no es válido")}},
            .tagField = QStringLiteral("ProyectoId"), .labelObject = QStringLiteral("lbProyectoId"),
            .labelField = QStringLiteral("NombreProy")};
}

class TfrmEmploymentContractsFind : public TfrmBase {
public:
    explicit TfrmEmploymentContractsFind(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setFormClassName(QStringLiteral("TfrmEmploymentContractsFind"));
        setObjectName(QStringLiteral("frmEmploymentContractsFind"));
        setCaption(QStringLiteral("Buscar Contratos"));
        auto* v = new QVBoxLayout(this);
        SearchRows rows = SearchRows::onPage(v, QStringLiteral(" Contratos de Trabajo "));
        QWidget* page = rows.parent;

        edTerceroId = rows.code("edTerceroId");
        lbTerceroId = rows.name("lbTerceroId");
        rows.add("Identificación :", edTerceroId, lbTerceroId);
        edContratoId = new SpinEdit(page, QStringLiteral("edContratoId"));
        edContratoId->setRange(0, std::numeric_limits<int>::max());
        edContratoId->setValue(0);
        rows.add("Contrato Nro :", edContratoId);
        edFechaIni = new DateEdit(page, QStringLiteral("edFechaIni"));
        rows.add("Ingreso desde :", edFechaIni);
        edFechaFin = new DateEdit(page, QStringLiteral("edFechaFin"));
        rows.add("Hasta el :", edFechaFin);
        edFechaIniF = new DateEdit(page, QStringLiteral("edFechaIniF"));
        rows.add("Retiro desde :", edFechaIniF);
        edFechaFinF = new DateEdit(page, QStringLiteral("edFechaFinF"));
        rows.add("Hasta el :", edFechaFinF);
        edCargoId = rows.code("edCargoId");
        lbCargoId = rows.name("lbCargoId");
        rows.add("En el Cargo :", edCargoId, lbCargoId);
        edProyectoId = rows.code("edProyectoId");
        lbProyectoId = rows.name("lbProyectoId");
        rows.add("Centro Costo :", edProyectoId, lbProyectoId);
        cbTipoNomId = new ImageComboBox(page, QStringLiteral("cbTipoNomId"));
        rows.add("Tipo Nómina :", cbTipoNomId);
        cbEstado = new ImageComboBox(page, QStringLiteral("cbEstado"));
        const char* estados[][2] = {{"TD", "Todos los Contratos"},   {"AC", "Contratos Vigentes"},
                                    {"CA", "Contratos Pendientes"},  {"CE", "Contratos Finalizados"},
                                    {"AN", "Contratos Anulados"}};
        for (const auto& e : estados)
            cbEstado->Items().Add(QString::fromUtf8(e[1]), QString::fromLatin1(e[0]));
        rows.add("Estado Contrato :", cbEstado);
        edRegistros = rows.records("edRegistros");
        rows.add("&Registros :", edRegistros);
        rows.finishPage(*this, v, btAceptar, btCerrar, [this] { btBuscarClick(); });
        setFocusCtl(edTerceroId);
        setIniParams();
        resize(560, 380);
    }

    void doCreateForm(StringList&) override
    {
        TdmBase* dm = dmData();
        if (!dm)
            throw AppError(QStringLiteral("No hay una sesión activa para buscar contratos."));
        dmLocal = new TdmEmploymentContracts(this);
        dmLocal->setConexion(*dm, true);
        if (!dmLocal->svrCont)
            throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
        cbTipoNomId->setImages(dm->ilImages);
        cbEstado->setImages(dm->ilImages);
        FFindCont = new TFindCont(this, dmLocal->svrFind);
        FFindCont->setProperty("deleteBeforeControls", true);
        FFindCont->BuscarTercero(edTerceroId, QStringLiteral("E"));
        FFindCont->BuscarCargo(edCargoId);
        FFindCont->BuscarProyecto(edProyectoId);
        TClientDataSet* tipos = dmLocal->tbTrabajo;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getTiposNomina"), QStringLiteral("TNomina"));
            call->getDataSet(tipos);
        }
        cbTipoNomId->Items().Clear();
        cbTipoNomId->Items().Add(QStringLiteral("Todos los Tipos de Nómina"), QStringLiteral("0"));
        // A reply without the types leaves "all" as the only one.
        if (tipos->Active())
            for (tipos->First(); !tipos->Eof(); tipos->Next())
                cbTipoNomId->Items().Add(tipos->FieldByName(QStringLiteral("NombreTNom"))->AsString(),
                                         tipos->FieldByName(QStringLiteral("TipoNomId"))->AsString());
        cbTipoNomId->setItemIndex(0);
        bindChecks();
        FFindCont->setActive(true);
    }

    // The criteria set, in the order the list reads them; then OK.
    void btBuscarClick()
    {
        VerificarOnExits();
        FormHelpers::verifyEdits({edTerceroId, edCargoId, edProyectoId});
        putSearchCriteria(*this, {{"TIPONOMID", cbTipoNomId, SearchCriterion::ChoiceOrAll},
                                  {"TERCEROID", edTerceroId, SearchCriterion::Code},
                                  {"CONTRATOID", edContratoId, SearchCriterion::Number},
                                  {"FECHAINI", edFechaIni, SearchCriterion::Date},
                                  {"FECHAFIN", edFechaFin, SearchCriterion::Date},
                                  {"FECHAINIF", edFechaIniF, SearchCriterion::Date},
                                  {"FECHAFINF", edFechaFinF, SearchCriterion::Date},
                                  {"CARGOID", edCargoId, SearchCriterion::Code},
                                  {"PROYECTOID", edProyectoId, SearchCriterion::Code},
                                  {"REGISTROS", edRegistros, SearchCriterion::Number},
                                  {"ESTADO", cbEstado, SearchCriterion::ChoiceOrAll}});
        Close(mrOk);
    }

    LookupComboBox* edTerceroId = nullptr;
    QLabel* lbTerceroId = nullptr;
    SpinEdit* edContratoId = nullptr;
    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    DateEdit* edFechaIniF = nullptr;
    DateEdit* edFechaFinF = nullptr;
    LookupComboBox* edCargoId = nullptr;
    QLabel* lbCargoId = nullptr;
    LookupComboBox* edProyectoId = nullptr;
    QLabel* lbProyectoId = nullptr;
    ImageComboBox* cbTipoNomId = nullptr;
    ImageComboBox* cbEstado = nullptr;
    SpinEdit* edRegistros = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCerrar = nullptr;

protected:
    void showEvent(QShowEvent* e) override
    {
        TfrmBase::showEvent(e);
        edTerceroId->setFocus();
    }

private:
    void setIniParams()
    {
        cbEstado->setItemIndex(1);
        for (QLabel* l : {lbTerceroId, lbCargoId, lbProyectoId})
            l->clear();
    }

    // A rejected code keeps the id of the last one accepted in the box's Tag.
    void bindChecks()
    {
        CodeCheckEnv env;
        env.conn = dmLocal->svrCont;
        env.dataset = [this](const QString& n) { return dmLocal->dataset(n); };
        env.form = this;
        CodeCheck tercero = thirdPartyCheck(QStringLiteral("edTerceroId"));
        tercero.tagField = QStringLiteral("TerceroId");
        tercero.labelObject = QStringLiteral("lbTerceroId");
        tercero.labelField = QStringLiteral("NombreTerc");
        bindCodeCheck(*edTerceroId, tercero, env);
        bindCodeCheck(*edCargoId, cargoCheck(), env);
        bindCodeCheck(*edProyectoId, proyectoCheck(), env);
    }

    TdmEmploymentContracts* dmLocal = nullptr;
    TFindCont* FFindCont = nullptr;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmEmploymentContractsFind);
