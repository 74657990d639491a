#include "health/insurerauthorizations/AuthorizationEditor.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/common/HealthChecks.h"
#include "health/insurerauthorizations/dmInsurerAuthorizationsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kDiagnosticoNoEncontrado = QStringLiteral("El código de Diagnostico especificado no fue encontrado");

qint64 paramId(const StringList& AParams, const QString& AName)
{
    bool ok = false;
    const qint64 v = AParams.values(AName).trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

} // namespace

TAuthorizationEditor::TAuthorizationEditor(QObject* AOwner) : TfrmBase(AOwner)
{
    dsAutoriza = new TDataSource(QStringLiteral("dsAutoriza"), this);
}

TAuthorizationEditor::~TAuthorizationEditor() = default;

LookupComboBox* TAuthorizationEditor::lookup(QWidget* AParent, const char* AName, const char* AField)
{
    auto* c = new LookupComboBox(AParent, QLatin1String(AName));
    c->Properties().CharCase = TEditCharCase::ecUpperCase;
    c->setDataBinding(dsAutoriza, QLatin1String(AField));
    return c;
}

QGridLayout* TAuthorizationEditor::addRequestPage(QVBoxLayout* ALayout, const QString& ACaption, int& AFila)
{
    auto* pc = new PageControl(this, QStringLiteral("pcDatos"));
    tsDatos = pc->addSheet(QStringLiteral("tsDatos"), ACaption);
    ALayout->addWidget(pc, 1);
    auto* grid = new QGridLayout(tsDatos);
    dbFechaAut = new DateEdit(tsDatos, QStringLiteral("dbFechaAut"));
    dbFechaAut->setDataBinding(dsAutoriza, QStringLiteral("FechaAut"));
    dbHoraAut = new TimeEdit(tsDatos, QStringLiteral("dbHoraAut"));
    dbHoraAut->setDataBinding(dsAutoriza, QStringLiteral("HoraAut"));
    grid->addWidget(new QLabel(QStringLiteral("Fecha / Hora :"), tsDatos), AFila, 0);
    grid->addWidget(dbFechaAut, AFila, 1);
    grid->addWidget(dbHoraAut, AFila++, 2);
    dbNumeroNit = lookup(tsDatos, "dbNumeroNit", "NumeroNit");
    grid->addWidget(new QLabel(QStringLiteral("Paciente * :"), tsDatos), AFila, 0);
    grid->addWidget(dbNumeroNit, AFila, 1);
    auto* lbNombreBen = new Label(QString(), tsDatos, QStringLiteral("lbNombreBen"));
    lbNombreBen->setDataBinding(dsAutoriza, QStringLiteral("NombreBen"));
    grid->addWidget(lbNombreBen, AFila++, 2, 1, 2);
    addInsurer(tsDatos, grid, AFila);
    return grid;
}

void TAuthorizationEditor::addInsurer(QWidget* AParent, QGridLayout* AGrid, int& AFila)
{
    dbCodigoFdo = lookup(AParent, "dbCodigoFdo", "CodigoFdo");
    AGrid->addWidget(new QLabel(QStringLiteral("Aseguradora :"), AParent), AFila, 0);
    AGrid->addWidget(dbCodigoFdo, AFila, 1);
    lbNombreFdo = new Label(QString(), AParent, QStringLiteral("lbNombreFdo"));
    lbNombreFdo->setDataBinding(dsAutoriza, QStringLiteral("NombreFdo"));
    AGrid->addWidget(lbNombreFdo, AFila++, 2, 1, 2);
}

void TAuthorizationEditor::addProfessional(QWidget* AParent, QGridLayout* AGrid, int& AFila)
{
    dbCodigoUsr = lookup(AParent, "dbCodigoUsr", "CodigoUsr");
    AGrid->addWidget(new QLabel(QStringLiteral("Profesional :"), AParent), AFila, 0);
    AGrid->addWidget(dbCodigoUsr, AFila, 1);
    lbNombreUsr = new QLabel(AParent);
    lbNombreUsr->setObjectName(QStringLiteral("lbNombreUsr"));
    AGrid->addWidget(lbNombreUsr, AFila++, 2, 1, 2);
}

void TAuthorizationEditor::addDiagnoses(QWidget* AParent, QGridLayout* AGrid, int& AFila)
{
    cbCausaExt = new ImageComboBox(AParent, QStringLiteral("cbCausaExt"));
    cbCausaExt->setDataBinding(dsAutoriza, QStringLiteral("CausaExt"));
    AGrid->addWidget(new QLabel(QStringLiteral("Causa Ext. Consulta :"), AParent), AFila, 0);
    AGrid->addWidget(cbCausaExt, AFila++, 1, 1, 3);
    const struct {
        LookupComboBox*& box;
        const char* name;
        const char* field;
        const char* nameField;
        const char* caption;
    } dx[] = {
        {dbDiagnostPpal, "dbDiagnostPpal", "DiagnostPpal", "NombreDxPpal", "Diagnóstico Principal :"},
        {dbDiagnostRel1, "dbDiagnostRel1", "DiagnostRel1", "NombreDxRel1", "Dx. Relacionado 1 :"},
        {dbDiagnostRel2, "dbDiagnostRel2", "DiagnostRel2", "NombreDxRel2", "Dx. Relacionado 2 :"},
        {dbDiagnostRel3, "dbDiagnostRel3", "DiagnostRel3", "NombreDxRel3", "Dx. Relacionado 3 :"},
    };
    for (const auto& d : dx) {
        d.box = lookup(AParent, d.name, d.field);
        AGrid->addWidget(new QLabel(QString::fromUtf8(d.caption), AParent), AFila, 0);
        AGrid->addWidget(d.box, AFila, 1);
        auto* nombre = new Label(QString(), AParent, QStringLiteral("lb") + QLatin1String(d.nameField));
        nombre->setDataBinding(dsAutoriza, QLatin1String(d.nameField));
        AGrid->addWidget(nombre, AFila++, 2, 1, 2);
    }
}

void TAuthorizationEditor::llenarLista(ImageComboBox* ABox, TClientDataSet* ARows, const QString& AValue,
                                      const QString& ADesc)
{
    FormHelpers::fillImageCombo(ABox, ARows, ADesc, AValue);
}

void TAuthorizationEditor::prepararEdicion(StringList& AParams)
{
    FLoading = true;
    dmLocal = new TdmInsurerAuthorizations(this);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir la autorización."));
    if (dm->ilImages)
        cbCausaExt->setImages(dm->ilImages);
    dmLocal->setConexion(*dm, true);
    FFindHosp = new TFindHosp(this, dmLocal->svrFind);
    FFindHosp->setProperty("deleteBeforeControls", true);
    FFindHosp->BuscarEntidad(dbCodigoFdo);
    FFindHosp->BuscarPersonal(dbCodigoUsr);
    for (LookupComboBox* d : {dbDiagnostPpal, dbDiagnostRel1, dbDiagnostRel2, dbDiagnostRel3})
        FFindHosp->BuscarDiagnostico(d);
    FAutorizaId = paramId(AParams, QStringLiteral("AutorizaId"));
    FIngresoId = paramId(AParams, QStringLiteral("IngresoId"));
    FOperacion = TRecOperation(paramId(AParams, QStringLiteral("Operacion")));
    FMethodo = QStringLiteral("ActualizarAutorizacion");
}

void TAuthorizationEditor::activarEdicion()
{
    dsAutoriza->SetDataSet(dmLocal->tbAutoriza);
    CodeCheckEnv env;
    env.conn = dmLocal->svrCont;
    env.dataset = [this](const QString&) { return dmLocal->tbTrabajo; };
    env.record = dmLocal->tbAutoriza;
    env.form = this;

    CodeCheck entidad = insurerCheck(QStringLiteral("dbCodigoFdo"));
    entidad.assign = {{QStringLiteral("EntidadId"), QStringLiteral("FondoId")},
                      {QStringLiteral("NombreFdo"), QStringLiteral("NombreFdo")}};
    bindCodeCheck(*dbCodigoFdo, entidad, env);

    CodeCheck medico = professionalCheck(QStringLiteral("dbCodigoUsr"), HealthTexts::IdentificacionNoEncontrada,
                                         QStringLiteral("MedicoId"));
    medico.after = [this](TClientDataSet& AReply, DataEditor&) {
        mostrarProfesional(FormHelpers::fieldText(&AReply, QStringLiteral("NombreUsr")),
                           FormHelpers::fieldText(&AReply, QStringLiteral("NombreEsp")), true);
    };
    bindCodeCheck(*dbCodigoUsr, medico, env);

    const std::pair<LookupComboBox*, const char*> nombres[] = {{dbDiagnostPpal, "NombreDxPpal"},
                                                               {dbDiagnostRel1, "NombreDxRel1"},
                                                               {dbDiagnostRel2, "NombreDxRel2"},
                                                               {dbDiagnostRel3, "NombreDxRel3"}};
    for (const auto& [box, nombre] : nombres) {
        CodeCheck dx = diagnosisCheck(box->objectName(), kDiagnosticoNoEncontrado);
        dx.assign = {{QLatin1String(nombre), QStringLiteral("NombreDiag")}};
        // An erased diagnosis takes its name away: the request shows and sends no name
        // without its code.
        dx.emptiedClears = {QLatin1String(nombre)};
        bindCodeCheck(*box, dx, env);
    }
    mostrarProfesional(FormHelpers::fieldText(dmLocal->tbAutoriza, QStringLiteral("NombreUsr")),
                       FormHelpers::fieldText(dmLocal->tbAutoriza, QStringLiteral("NombreEsp")), false);
    FFindHosp->setActive(true);
    FLoading = false;
}

void TAuthorizationEditor::mostrarProfesional(const QString& ANombre, const QString& AEspecialidad, bool ASiempre)
{
    QString texto = ANombre;
    if (ASiempre || !AEspecialidad.isEmpty())
        texto += QStringLiteral("\nESPECIALIDAD: ") + AEspecialidad;
    lbNombreUsr->setText(texto);
}

void TAuthorizationEditor::prepararAnulacion(QWidget* APage)
{
    setCaption(QStringLiteral("Anular ") + Caption() + QLatin1Char('?'));
    FMethodo = QStringLiteral("AnularAutorizacion");
    setControlEnabled(APage, false);
}

void TAuthorizationEditor::guardar()
{
    TClientDataSet* autoriza = dmLocal->tbAutoriza;
    if (autoriza->State() != dsBrowse)
        autoriza->Post();
    {
        TTCPClientCall call(*dmLocal->svrCont, FMethodo, QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("Registro"), autoriza);
        call->AddParam(QStringLiteral("Detalle"), dmLocal->tbDetalle);
        call->AddParam(QStringLiteral("Operacion"), int(FOperacion));
        // The saved record is what this reply brings, never a pick list or a look-up's
        // answer that the same table held before.
        takeReplyTable(call.client(), dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true, true);
    }
    // An annulment the server answers without the record is still the annulment of this
    // request: the list takes the row of the request itself off.
    if (FOperacion == rcDel && !dmLocal->tbTrabajo->Active())
        CopyRecordCDS(autoriza, dmLocal->tbTrabajo, true);
    Results().clear();
    AddResultParam(QStringLiteral("Autoriza"), dmLocal->tbTrabajo);
    AddResultParam(QStringLiteral("Operacion"), int(FOperacion));
    // Saved or annulled: the editor closes even when the list fails to take the request,
    // or a second "Aceptar" would store or annul it again.
    CloseSaved(mrOk);
}
