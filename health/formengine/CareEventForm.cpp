#include "health/formengine/CareEventForm.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "health/formengine/OrderLineText.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/common/HealthChecks.h"
#include "health/formengine/AssessedSections.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/DraftAutosave.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Skins.h"
#include "platform/widgets/SmallEditors.h"
#include "platform/widgets/ToolBar.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using FormHelpers::fieldInt;
using FormHelpers::fieldText;

namespace {

const QString kIngreso = QStringLiteral("tbIngreso");
const QString kTrabajo = QStringLiteral("tbTrabajo");
const QString kDatosForm = QStringLiteral("tbDatosForm");
const QString kAtencion = QStringLiteral("tbAtencion");
const QString kPrograma = QStringLiteral("tbPrograma");

// A tool bar's button shows or hides through its action in the bar.
void showButton(QToolButton* button, bool visible)
{
    if (auto* bar = qobject_cast<QToolBar*>(button ? button->parentWidget() : nullptr)) {
        for (QAction* a : bar->actions())
            if (bar->widgetForAction(a) == button) {
                a->setVisible(visible);
                return;
            }
    }
    if (button)
        button->setVisible(visible);
}

QDateTime rowDate(TClientDataSet* ds, const QString& name)
{
    if (!ds || !ds->Active() || ds->IsEmpty())
        return {};
    TField* f = ds->FindField(name);
    return f && !f->IsNull() ? f->AsDateTime() : QDateTime();
}

// An order row of the orders' print: the product, then its description and its
// specialty on lines of their own (a carriage return between them).
// The form's object name: the class without its leading "T".
QString objectNameOf(const QString& className)
{
    return className.startsWith(QLatin1Char('T')) ? className.mid(1) : className;
}

} // namespace

void orderRowBeforePost(TClientDataSet& ds)
{
    TField* calc = ds.FindField(QStringLiteral("NombreCalc"));
    if (!calc)
        return;
    auto text = [&](const char* name) {
        TField* f = ds.FindField(QString::fromLatin1(name));
        return f ? f->AsString() : QString();
    };
    QString out = text("NombreProd");
    if (const QString d = text("Descripcion"); !d.isEmpty())
        out += QChar(13) + d;
    if (const QString e = text("NombreEsp"); !e.isEmpty())
        out += QChar(13) + QStringLiteral("ESPECIALIDAD: ") + e;
    calc->SetAsString(out);
}

CareEventForm::CareEventForm(const CareEventSpec& ASpec, QObject* AOwner) : TfrmBase(AOwner), FSpec(ASpec)
{
    setObjectName(objectNameOf(FSpec.className));
    setFormClassName(FSpec.className);
    setCaption(FSpec.caption);
    resize(900, 640);
    tbDatosIngreso = new TClientDataSet(QStringLiteral("tbDatosIngreso"), this);
    dsNovedad = new TDataSource(QStringLiteral("dsNovedad"), this);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));

    acEditar = addAction(QStringLiteral("acEditar"), QStringLiteral("Actualizar"), QStringLiteral("edit"));
    acImprimir = addAction(QStringLiteral("acImprimir"), QStringLiteral("Imprimir Atención"), QStringLiteral("print"), 0);
    acPreliminar = addAction(QStringLiteral("acPreliminar"), QStringLiteral("Presentación Preliminar"), QString(), 1);
    acDiseno = addAction(QStringLiteral("acDiseno"), QStringLiteral("Modificar Diseño"), QString(), 2);
    acImpOrden = addAction(QStringLiteral("acImpOrden"), QStringLiteral("Imprimir Ordenes"), QStringLiteral("print"), 0);
    acPrelOrden = addAction(QStringLiteral("acPrelOrden"), QStringLiteral("Presentación Preliminar"), QString(), 1);
    acResponsable = addAction(QStringLiteral("acResponsable"), QStringLiteral("Aceptar Corresponsabilidad"));
    acHistoria = addAction(QStringLiteral("acHistoria"), QStringLiteral("Atenciones Anteriores"));
    acLaboratorio = addAction(QStringLiteral("acLaboratorio"), QStringLiteral("Resultados de Laboratorio"));
    acCopiarUltEvol = addAction(QStringLiteral("acCopiarUltEvol"), QStringLiteral("Copiar última Consulta"));

    acEditar->setExecuteHandler([this](Action&) { acEditarExecute(); });
    acEditar->setUpdateHandler([this](Action& a) { a.setEnabled(acEditarEnabled()); });
    for (Action* a : {acImprimir, acPreliminar, acDiseno}) {
        a->setExecuteHandler([this](Action& act) { acImprimirExecute(act.Tag()); });
        a->setUpdateHandler([this](Action& act) { act.setEnabled(act.hasExecuteHandler() && !FSpec.reportCode.isEmpty()); });
    }
    for (Action* a : {acImpOrden, acPrelOrden}) {
        a->setExecuteHandler([this](Action& act) { acImpOrdenExecute(act.Tag()); });
        a->setUpdateHandler(
            [this](Action& act) { act.setEnabled(act.hasExecuteHandler() && !FSpec.ordersReportCode.isEmpty()); });
    }
    acResponsable->setExecuteHandler([this](Action&) { acResponsableExecute(); });
    acResponsable->setUpdateHandler([this](Action& a) { a.setEnabled(acResponsableEnabled()); });
    acHistoria->setExecuteHandler([this](Action&) {
        StringList params{QStringLiteral("IngresoId=") + QString::number(FIngresoId),
                          QStringLiteral("HistoriaId=") + ingresoText(QStringLiteral("HistoriaId"))};
        OpenNewForm(QStringLiteral("PATIENTADMISSION.BPL"), QStringLiteral("TfrmPatientAdmissionHist"), &params, {},
                    true);
    });
    acLaboratorio->setExecuteHandler([this](Action&) {
        StringList params{QStringLiteral("HistoriaId=") + ingresoText(QStringLiteral("HistoriaId"))};
        OpenNewForm(QStringLiteral("CLINICALHISTORYFORMS.BPL"), QStringLiteral("TfrmClinicalHistoryFormsHlab"), &params,
                    {}, true);
    });
    for (Action* a : {acHistoria, acLaboratorio})
        a->setUpdateHandler([](Action& act) { act.setEnabled(act.hasExecuteHandler()); });
    acCopiarUltEvol->setExecuteHandler([this](Action&) { acCopiarUltEvolExecute(); });
    acCopiarUltEvol->setUpdateHandler(
        [this](Action& a) { a.setEnabled(a.hasExecuteHandler() && !FSpec.copyMethod.isEmpty()); });

    buildFrame();
}

CareEventForm::~CareEventForm() = default;

Action* CareEventForm::addAction(const QString& AName, const QString& ACaption, const QString& AImage, int ATag)
{
    Action* a = FormHelpers::addAction(*acManager, this, AName, ACaption, AImage, ATag);
    // Until a handler is given, an action does nothing and stays off.
    a->setUpdateHandler([](Action& act) { act.setEnabled(act.hasExecuteHandler()); });
    return a;
}

void CareEventForm::buildFrame()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 4);
    root->setSpacing(2);

    mnHistoria = new ToolBar(this, QStringLiteral("mnHistoria"));
    mnHistoria->setWindowTitle(QStringLiteral("Historia"));
    btHistoria = FormHelpers::addMenuButton(mnHistoria, QStringLiteral("btHistoria"), QStringLiteral("Historia Clínica"),
                                            {acHistoria, acLaboratorio}, QStringLiteral("detail"));
    btnCopiarUltCns = new QToolButton(mnHistoria);
    btnCopiarUltCns->setObjectName(QStringLiteral("btnCopiarUltCns"));
    btnCopiarUltCns->setDefaultAction(acCopiarUltEvol);
    btnCopiarUltCns->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    mnHistoria->addWidget(btnCopiarUltCns);
    mnHistoria->hide();
    root->addWidget(mnHistoria);

    pnMenu = new QWidget(this);
    pnMenu->setObjectName(QStringLiteral("pnMenu"));
    auto* menu = new QHBoxLayout(pnMenu);
    menu->setContentsMargins(0, 0, 0, 0);
    mnAtencion = new ToolBar(pnMenu, QStringLiteral("mnAtencion"));
    mnAtencion->setWindowTitle(QStringLiteral("Atención"));
    menu->addWidget(mnAtencion, 1);
    pnMenu->hide();
    root->addWidget(pnMenu);

    pnDatos = new QWidget(this);
    pnDatos->setObjectName(QStringLiteral("pnDatos"));
    auto* datos = new QVBoxLayout(pnDatos);
    datos->setContentsMargins(0, 0, 0, 0);
    pcAtencion = new PageControl(pnDatos, QStringLiteral("pcAtencion"));
    datos->addWidget(pcAtencion, 1);

    tsAtencion = pcAtencion->addSheet(QStringLiteral("tsAtencion"), QStringLiteral(" Registro "));
    auto* registro = new QGridLayout(tsAtencion);
    dbNombreRsp = new Label(QString(), tsAtencion, QStringLiteral("dbNombreRsp"));
    dbNombreRsp->setDataBinding(dsNovedad, QStringLiteral("NombreRsp"));
    dbNombreUsr = new Label(QString(), tsAtencion, QStringLiteral("dbNombreUsr"));
    dbNombreUsr->setDataBinding(dsNovedad, QStringLiteral("PersonalNom"));
    btResponsable = new QToolButton(tsAtencion);
    btResponsable->setObjectName(QStringLiteral("btResponsable"));
    btResponsable->setDefaultAction(acResponsable);
    btResponsable->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    registro->addWidget(new Label(QStringLiteral("Profesional Responsable :"), tsAtencion, QStringLiteral("lbNombreRsp")), 0, 0);
    registro->addWidget(dbNombreRsp, 0, 1);
    registro->addWidget(btResponsable, 0, 2);
    registro->addWidget(new Label(QStringLiteral("Registrado por :"), tsAtencion, QStringLiteral("lbNombreUsr")), 1, 0);
    registro->addWidget(dbNombreUsr, 1, 1, 1, 2);
    registro->setColumnStretch(1, 1);
    registro->setRowStretch(2, 1);

    pnAceptar = new QWidget(pnDatos);
    pnAceptar->setObjectName(QStringLiteral("pnAceptar"));
    auto* aceptar = new QHBoxLayout(pnAceptar);
    aceptar->setContentsMargins(0, 4, 0, 0);
    lbPaciente = new Label(QString(), pnAceptar, QStringLiteral("lbPaciente"));
    lbPaciente->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold;"));
    btAceptar = new QPushButton(QStringLiteral("Aceptar"), pnAceptar);
    btAceptar->setObjectName(QStringLiteral("btAceptar"));
    btCerrar = new QPushButton(QStringLiteral("Cancelar"), pnAceptar);
    btCerrar->setObjectName(QStringLiteral("btCerrar"));
    aceptar->addWidget(lbPaciente, 1);
    aceptar->addWidget(btAceptar);
    aceptar->addWidget(btCerrar);
    datos->addWidget(pnAceptar);
    root->addWidget(pnDatos, 1);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    connect(btCerrar, &QPushButton::clicked, this, [this] { guarded([this] { btCerrarClick(); }); });

    // The member places the attention time among its controls.
    dbHoraAtn = new DateTimeEdit(pnDatos, QStringLiteral("dbHoraAtn"));
    dbHoraAtn->setDataBinding(dsNovedad, QStringLiteral("FechaAtn"));
    dbHoraAtn->hide();
}

TabSheet* CareEventForm::addPage(const QString& AName, const QString& ACaption)
{
    auto* sheet = new TabSheet(AName, ACaption);
    pcAtencion->insertTab(pcAtencion->indexOf(tsAtencion), sheet, ACaption);
    return sheet;
}

void CareEventForm::buildPages(const RecordLayout& ALayout)
{
    // The layout appends its pages: " Registro " is taken out meanwhile and put back last.
    const bool registroShown = tsAtencion->TabVisible();
    const QString caption = tsAtencion->Caption();
    pcAtencion->removeTab(pcAtencion->indexOf(tsAtencion));
    ALayout.build(pcAtencion);
    pcAtencion->addTab(tsAtencion, caption);
    tsAtencion->setTabVisible(registroShown);
    // Wherever a record has the rows of an accident or violence, each hour stands beside
    // its date.
    HistoryRows::placeViolenceEvent(this);
}

void CareEventForm::useSummaryPage(const QString& ACaption, const QString& ADateCaption)
{
    tsAtencion->setCaption(ACaption);
    if (auto* registrado = findChild<QLabel*>(QStringLiteral("lbNombreUsr")))
        registrado->setText(QStringLiteral("Registrado Por :"));
    auto* grid = qobject_cast<QGridLayout*>(tsAtencion->layout());
    if (!grid)
        return;
    // The attention's date, who registered it and who answers for it, in the group
    // " Atención Médica ".
    auto* group = new QGroupBox(QStringLiteral(" Atención Médica "), tsAtencion);
    group->setObjectName(QStringLiteral("gbAtencionMedica"));
    auto* inner = new QGridLayout(group);
    auto* fecha = new Label(QString(), group, QStringLiteral("dbFechaAtn"));
    fecha->setDataBinding(dsNovedad, QStringLiteral("FechaAtn"));
    auto move = [&](const char* name, int row, int column, int span = 1) {
        auto* w = tsAtencion->findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        if (!w)
            return;
        grid->removeWidget(w);
        inner->addWidget(w, row, column, 1, span);
    };
    inner->addWidget(new Label(ADateCaption, group, QStringLiteral("lbFechaAtn")), 0, 0);
    inner->addWidget(fecha, 0, 1, 1, 2);
    move("lbNombreUsr", 1, 0);
    move("dbNombreUsr", 1, 1, 2);
    move("lbNombreRsp", 2, 0);
    move("dbNombreRsp", 2, 1);
    move("btResponsable", 2, 2);
    inner->setColumnStretch(1, 1);
    grid->addWidget(group, 0, 0, 1, 3);
    for (int row = 0; row < 3; ++row)
        grid->setRowStretch(row, 0);
    grid->setRowStretch(1, 1);
}

void CareEventForm::buildToolbar()
{
    for (QString name : FSpec.toolbar) {
        if (name.startsWith(QLatin1Char('|'))) {
            name.remove(0, 1);
            mnAtencion->addSeparator();
        }
        Action* a = acManager->find(name);
        if (!a)
            throw AppError(QStringLiteral("La barra de %1 nombra la acción %2, que el formulario no tiene.")
                               .arg(FSpec.className, name));
        auto* button = new QToolButton(mnAtencion);
        button->setObjectName(a == acEditar     ? QStringLiteral("btEditar")
                              : a == acImprimir ? QStringLiteral("btImprimir")
                              : a == acImpOrden ? QStringLiteral("btImpOrden")
                                                : QStringLiteral("bt") + name.mid(2));
        button->setDefaultAction(a);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        if (a == acImprimir || a == acImpOrden) {
            auto* print = new QMenu(button);
            const QList<Action*> items = a == acImprimir ? QList<Action*>{acImprimir, acPreliminar, acDiseno}
                                                         : QList<Action*>{acImpOrden, acPrelOrden};
            for (Action* p : items) {
                if (p == acDiseno && FSpec.designApart)
                    print->addSeparator();
                print->addAction(p);
            }
            button->setMenu(print);
            button->setPopupMode(QToolButton::MenuButtonPopup);
            (a == acImprimir ? btImprimir : btImpOrden) = button;
        }
        if (a == acEditar)
            btEditar = button;
        mnAtencion->addWidget(button);
    }
}

// ---------------------------------------------------------------- opening

void CareEventForm::setIniParams()
{
    pcAtencion->setCurrentIndex(0);
    tsAtencion->setTabVisible(false);
    for (const CareDiagnosis& d : FSpec.diagnoses)
        if (auto* label = findChild<Label*>(d.label))
            label->setText(QString());
    buildToolbar();
    TdmBase* dm = dmData();
    if (!dm)
        return;
    for (ImageComboBox* combo : findChildren<ImageComboBox*>())
        combo->setImages(dm->ilImages);
    for (ToolBar* bar : {mnHistoria, mnAtencion})
        bar->setImages(dm->ilImages);
    FormHelpers::setActionImages(dm, *acManager, {btHistoria->defaultAction()});
}

void CareEventForm::VerificarPermisos()
{
    TdmBase& dm = *dmData();
    for (const CareRight& r : FSpec.rights) {
        const bool granted = fixedRule(r.library.isEmpty() ? FSpec.library : r.library, r.option).granted(dm);
        FRights.insert(r.option, granted);
        if (granted)
            continue;
        for (const QString& name : r.actions)
            if (Action* a = acManager->find(name)) {
                a->setExecuteHandler({});
                if (r.hideButtons)
                    for (QToolButton* b : findChildren<QToolButton*>())
                        if (b->defaultAction() == a)
                            showButton(b, false);
            }
    }
    FHistorico = right(QStringLiteral("ACT"));
    memberRights();
}

void CareEventForm::bindDiagnoses()
{
    for (const CareDiagnosis& d : FSpec.diagnoses) {
        auto* combo = findChild<LookupComboBox*>(d.combo);
        if (!combo)
            throw AppError(QStringLiteral("El formulario %1 no tiene el diagnóstico %2.").arg(FSpec.className, d.combo));
        if (d.typeAhead)
            FFindHosp->BuscarDiagnostico(combo);
        combo->OnValidate = [this, combo](QVariant& value, QString& text, bool& error) {
            if (DataEditor::insideClosing(this))
                return;
            text = DiagnosticoPpalPropertiesValidate(combo, value.toString());
            error = !text.isEmpty();
        };
    }
}

void CareEventForm::readParams(const StringList& AParams)
{
    auto number = [&](const char* name) { return AParams.values(QString::fromLatin1(name)).trimmed().toInt(); };
    FIngresoId = number("IngresoId");
    FNovedadId = number("NovedadId");
    FOperation = getRecOperation(AParams);
    FFormId = number("FormId");
    if (FFormId <= 0)
        FFormId = FSpec.defaultFormId;
    FNovedadIn = number("NovedadIn");
    FItemId = number("ItemId");
}

void CareEventForm::doCreateForm(StringList& AParams)
{
    if (const SpecProblems problems = FSpec.problems(); !problems.isEmpty())
        throw AppError(specProblemsMessage(FSpec.className, problems));
    setIniParams();
    dmLocal = createDataModule();
    ClinicalDataModule* module = dmLocal;
    dmLocal->addDataSets({{.name = kIngreso, .beforePost = [module](TClientDataSet& ds) { module->computeAdmissionRow(ds); }},
                          {.name = QStringLiteral("tbIngresoFld"), .fields = ClinicalDataModule::ingresoFldFields()},
                          {.name = QStringLiteral("tbPlanFld"), .fields = {{QStringLiteral("NombreCalc"), ftMemo}}},
                          {.name = kTrabajo},
                          {.name = kDatosForm},
                          {.name = kAtencion},
                          {.name = kPrograma},
                          {.name = QStringLiteral("tbDetalle")}});
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión abierta."));
    dmLocal->setConexion(*dm);
    bool isNumber = false;
    FUsuarioId = dm->svrParams().values(QStringLiteral("UsuarioId")).trimmed().toInt(&isNumber);
    if (!isNumber)
        FUsuarioId = 0;
    VerificarPermisos();
    dmLocal->setConexion(*dm, true);
    FFindHosp = new TFindHosp(this, dmLocal->svrFind);
    bindDiagnoses();

    struct Finally {
        CareEventForm* f;
        ~Finally()
        {
            if (f->dmLocal->svrCont)
                f->dmLocal->svrCont->CloseConexion();
            f->FFindHosp->setActive(true);
        }
    } fin{this};

    readParams(AParams);
    readMemberParams(AParams);
    beforeOpeningCall();
    readOpeningResults();
    afterOpeningCall();
    VerificarEstadoNovedad();
    switch (FOperation) {
    case rcAdd: CrearRegistroNuevo(); break;
    case rcMod: ModificarRegistro(); break;
    case rcCon: ConsultarRegistro(); break;
    default: break;
    }
    dsNovedad->SetDataSet(dmLocal->tbNovedad);
    MostrarDatosForm();
    if (FOperation != rcAdd || FSpec.loadsNewRecord)
        loadRecord();
    if (FOperation == rcAdd && FSpec.autosave) {
        // The draft left for this admission and form type goes over the pre-filled values.
        FSaver = new DraftAutosave(
            this, FIngresoId, FFormId, DraftAuthor::ofSession(dm),
            [this](TClientDataSet& rows) {
                TFormUtil::generarDataForm(this, &rows);
                AssessedSections::storeMarks(rows, AssessedSections::marksOf(this));
            },
            [this](TClientDataSet& rows) {
                TFormUtil::cargarDataForm(this, &rows);
                AssessedSections::loadMarks(rows, AssessedSections::marksOf(this));
            });
        FSaver->start(FOperation);
    }
    FReady = true;
}

void CareEventForm::readOpeningResults()
{
    TClientDataSet* tb = dataset(kTrabajo);
    TTCPClientCall call(*dmLocal->svrCont, FSpec.openMethod, FSpec.serverClass);
    addRecordCallParams(call.client(), FSpec.openParams);
    bool first = true;
    for (const CareResult& r : FSpec.openResults) {
        switch (r.kind) {
        case CareResult::Table: {
            TClientDataSet* target = dataset(r.dataset);
            TClientDataSet* extra = r.extraFields.isEmpty() ? nullptr : dataset(r.extraFields);
            call->getDataSet(target, extra, r.result, first, true);
            break;
        }
        case CareResult::Rows: {
            TClientDataSet* target = dataset(r.dataset);
            if (first)
                call->ExecuteUpdate();
            // The grid keeps its fields: rows are copied by field name.
            tb->Close();
            call->getDataSet(tb, nullptr, r.result, false, true);
            target->EmptyDataSet();
            if (tb->Active())
                for (tb->First(); !tb->Eof(); tb->Next()) {
                    target->Append();
                    for (int i = 0; i < tb->FieldCount(); ++i)
                        if (TField* f = target->FindField(tb->Fields(i)->FieldName()))
                            copyFieldValue(tb->Fields(i), f);
                    target->Post();
                }
            target->First();
            break;
        }
        case CareResult::Merge: {
            tb->Close();
            call->getDataSet(tb, nullptr, r.result, first, true);
            if (tb->Active())
                mergeRows(*tb, *dataset(r.dataset), r.value);
            break;
        }
        case CareResult::Combo: {
            tb->Close();
            call->getDataSet(tb, nullptr, r.result, first, true);
            auto* combo = findChild<ImageComboBox*>(r.control);
            if (!combo)
                throw AppError(QStringLiteral("El formulario %1 no tiene la lista %2.").arg(FSpec.className, r.control));
            if (tb->Active() && (!tb->FindField(r.description) || !tb->FindField(r.value)))
                tb->Close();
            if (tb->Active() && !r.order.isEmpty() && tb->FindField(r.order))
                tb->SetIndexFieldNames(r.order);
            FormHelpers::fillImageCombo(combo, tb, r.description, r.value);
            tb->SetIndexFieldNames(QString());
            break;
        }
        case CareResult::ServerTime: {
            tb->Close();
            call->getDataSet(tb, nullptr, r.result, first, true);
            const QDateTime sys = tb->Active() && tb->FindField(QStringLiteral("FechaSys"))
                                      ? rowDate(tb, QStringLiteral("FechaSys"))
                                      : call->getValueDate(r.result, false);
            FFechaIni = sys.isValid() && naive::toSerial(sys) > 0 ? sys : QDateTime();
            dmLocal->FFechaSys = FFechaIni;
            break;
        }
        }
        first = false;
    }
}

void CareEventForm::VerificarEstadoNovedad()
{
    if (FSpec.forceViewWhenClosed && ingresoText(QStringLiteral("Estado")) != QLatin1String("AC"))
        FOperation = rcCon;
}

void CareEventForm::prefillStep(CarePrefill AStep)
{
    TClientDataSet* rows = nullptr;
    switch (AStep) {
    case CarePrefill::ProgramDefaults: {
        TClientDataSet* programa = dataset(kPrograma);
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProgramaPyPIngreso"), FSpec.serverClass);
            call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
            call->AddParam(QStringLiteral("NovedadId"), FNovedadIn);
            call->AddParam(QStringLiteral("ItemId"), FItemId);
            call->getDataSet(programa);
        }
        if (programa->Active() && !programa->IsEmpty())
            memberProgramDefaults(*programa);
        return;
    }
    case CarePrefill::AdmissionData: {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getIngresoData"), FSpec.serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        tbDatosIngreso->Close();
        call->getDataSet(tbDatosIngreso);
        rows = tbDatosIngreso;
        break;
    }
    case CarePrefill::PreviousRecord: {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getHistoriaData"), FSpec.serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        if (FSpec.previousRecordByClass)
            call->AddParam(QStringLiteral("Formulario"), FSpec.className);
        rows = dataset(kTrabajo);
        rows->Close();
        call->getDataSet(rows);
        break;
    }
    case CarePrefill::PreviousAdmission: {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getIngresoAnterior"), FSpec.serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("FormId"), FFormId);
        rows = dataset(kDatosForm);
        rows->SetIndexFieldNames(QString());
        rows->Close();
        call->getDataSet(rows);
        TClientDataSet* tb = dataset(kTrabajo);
        for (const CareMerge& m : FSpec.loadMerges) {
            tb->Close();
            call->getDataSet(tb, nullptr, m.result, false, true);
            if (tb->Active())
                mergeRows(*tb, *dataset(m.dataset), m.key);
        }
        break;
    }
    case CarePrefill::MemberDefaults:
        memberDefaults();
        return;
    case CarePrefill::StampRecord: {
        TClientDataSet* novedad = dmLocal->tbNovedad;
        if (!novedad->Active()) {
            novedad->FieldDefs().Clear();
            novedad->FieldDefs().Add(QStringLiteral("FechaAtn"), ftDateTime);
            novedad->CreateDataSet();
        }
        if (novedad->IsEmpty())
            novedad->Append();
        else
            novedad->Edit();
        if (TField* f = novedad->FindField(QStringLiteral("FechaAtn")))
            f->SetValue(FFechaIni.isValid() ? QVariant(FFechaIni) : QVariant());
        novedad->Post();
        return;
    }
    }
    if (rows && rows->Active() && rows->FindField(QStringLiteral("NombreVar"))) {
        rows->SetIndexFieldNames(QStringLiteral("NombreVar"));
        TFormUtil::cargarDataForm(this, rows);
    }
}

void CareEventForm::loadVisitProgramme(bool AOfItem)
{
    loadVisitProgramme(AOfItem, dataset(kTrabajo));
}

void CareEventForm::loadVisitProgramme(bool AOfItem, TClientDataSet* AHistoria)
{
    TClientDataSet* programa = dataset(kPrograma);
    TClientDataSet* datos = dataset(kDatosForm);
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProgramaPyPIngreso"), FSpec.serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        if (AOfItem) {
            call->AddParam(QStringLiteral("NovedadId"), FNovedadIn);
            call->AddParam(QStringLiteral("ItemId"), FItemId);
        }
        programa->Close();
        call->getDataSet(programa);
        if (AHistoria) {
            AHistoria->Close();
            call->getDataSet(AHistoria, nullptr, QStringLiteral("Historia"), false, true);
        }
        datos->SetIndexFieldNames(QString());
        datos->Close();
        call->getDataSet(datos, nullptr, QStringLiteral("HistoriaData"), false, true);
    }
    if (datos->Active() && datos->FindField(QStringLiteral("NombreVar")))
        datos->SetIndexFieldNames(QStringLiteral("NombreVar"));
}

void CareEventForm::loadPreviousHabits(TClientDataSet& ATarget)
{
    TClientDataSet* trabajo = dataset(kTrabajo);
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getHistorialHabitos"), FSpec.serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        call->AddParam(QStringLiteral("FormId"), FFormId);
        trabajo->Close();
        call->getDataSet(trabajo);
    }
    if (trabajo->Active() && trabajo->FindField(QStringLiteral("Codigo")))
        ClinicalDataModule::ActualizarDataTbl(trabajo, &ATarget, QStringLiteral("Codigo"));
}

void CareEventForm::CrearRegistroNuevo()
{
    mnHistoria->setVisible(FSpec.historyBar);
    dbHoraAtn->setEnabled(FHistorico);
    for (CarePrefill step : FSpec.prefill)
        prefillStep(step);
    if (QWidget* focus = control(FSpec.focusControl))
        setFocusCtl(focus);
}

void CareEventForm::ModificarRegistro()
{
    mnHistoria->setVisible(FSpec.historyBar);
    dbHoraAtn->setEnabled(FHistorico);
    if (!FSpec.ownershipMessage.isEmpty() && !(FSpec.actLiftsOwnership && FHistorico)
        && fieldInt(dmLocal->tbNovedad, QStringLiteral("ResponsId")) != FUsuarioId)
        throw AppError(FSpec.ownershipMessage);
    dmLocal->BloquearModificacion(FSpec.lockNoun);
    if (QWidget* focus = control(FSpec.focusControl))
        setFocusCtl(focus);
}

void CareEventForm::ConsultarRegistro()
{
    pnAceptar->hide();
    mnHistoria->hide();
    setControlReadOnly(pcAtencion, true);
    tsAtencion->setTabVisible(FSpec.registroPage);
    pnMenu->show();
    layout()->setContentsMargins(0, 0, 0, 0);
    const QString skin = Skins::currentSkin() + QStringLiteral("Main");
    if (FSpec.viewSkin && Skins::isKnown(skin))
        Skins::applyTo(pcAtencion, skin);
    if (FSpec.hideEditWhenLocked && btEditar && dmLocal->InactivarEditar() == QLatin1String("S"))
        showButton(btEditar, false);
}

void CareEventForm::MostrarDatosForm()
{
    if (!FSpec.patientHeader) {
        lbPaciente->setText(QString());
        return;
    }
    QString text = ingresoText(QStringLiteral("NombreBen")) + QStringLiteral(" (") + ingresoText(QStringLiteral("TipoDoc"))
                   + QLatin1Char('-') + ingresoText(QStringLiteral("NumeroNit")) + QStringLiteral(")  ")
                   + ingresoText(QStringLiteral("SexoCalc")) + QStringLiteral(" DE ") + ingresoText(QStringLiteral("EdadMin"));
    const QString enfoque = ingresoText(QStringLiteral("EnfoqueDif"));
    if (enfoque == QLatin1String("9S"))
        text += QStringLiteral(" - 9 Sentencias de la CID");
    else if (enfoque == QLatin1String("VCA"))
        text += QStringLiteral(" - Victima del Conflicto Armado");
    lbPaciente->setText(text);
}

void CareEventForm::reloadsGrid(const QString& ADataSet, const QString& AKey)
{
    FReloadedGrids.append({QString(), ADataSet, AKey});
}

QList<CareMerge> CareEventForm::mergedGrids() const
{
    QList<CareMerge> out;
    for (const CareMerge& m : FSpec.loadMerges)
        out.append(m);
    return out + FReloadedGrids;
}

void CareEventForm::copyMergedRows(QList<TClientDataSet*>& ACopies, QObject* AOwner) const
{
    for (const CareMerge& m : mergedGrids()) {
        auto* copy = new TClientDataSet(AOwner);
        TClientDataSet* target = dmLocal->dataset(m.dataset);
        if (target && target->Active()) {
            const int keep = target->RecNo();
            target->First();
            CopyClientDataSet(target, copy, true);
            if (keep > 0)
                target->SetRecNo(keep);
        }
        ACopies.append(copy);
    }
}

void CareEventForm::putMergedRowsBack(const QList<TClientDataSet*>& ACopies) const
{
    const QList<CareMerge> grids = mergedGrids();
    for (int i = 0; i < ACopies.size() && i < grids.size(); ++i)
        if (TClientDataSet* target = dmLocal->dataset(grids.at(i).dataset); target && ACopies[i]->Active())
            mergeRows(*ACopies[i], *target, grids.at(i).key);
}

void CareEventForm::loadRecord()
{
    const QList<QLabel*> marks = AssessedSections::marksOf(this);
    if (!FOpeningValues) {
        FOpeningValues = new TClientDataSet(QStringLiteral("tbValoresApertura"), this);
        TFormUtil::generarDataForm(this, FOpeningValues);
        copyMergedRows(FOpeningRows, this);
        CargarDatosForm();
    } else {
        // Read again: the values are loaded ones, not the user's, and start from the form
        // (and its merged grids) as it opened; what is shown now comes back if the read fails.
        QObject keep;
        auto* shown = new TClientDataSet(QStringLiteral("tbValoresMostrados"), &keep);
        TFormUtil::generarDataForm(this, shown);
        QList<TClientDataSet*> shownRows;
        copyMergedRows(shownRows, &keep);
        QList<QLabel*> marked;
        for (QLabel* mark : marks)
            if (AssessedSections::marked(mark))
                marked.append(mark);
        const bool ready = std::exchange(FReady, false);
        auto restoreReady = FormHelpers::ScopeExit([&] { FReady = ready; });
        FOpeningValues->SetIndexFieldNames(QStringLiteral("NombreVar"));
        TFormUtil::cargarDataForm(this, FOpeningValues);
        putMergedRowsBack(FOpeningRows);
        for (QLabel* mark : marks)
            AssessedSections::clearMark(mark);
        try {
            CargarDatosForm();
        } catch (...) {
            shown->SetIndexFieldNames(QStringLiteral("NombreVar"));
            TFormUtil::cargarDataForm(this, shown);
            putMergedRowsBack(shownRows);
            for (QLabel* mark : marked)
                AssessedSections::setMarked(mark);
            throw;
        }
    }
    // The sections declared assessed in a saved record stay so, and go again with it.
    if (TClientDataSet* datos = dataset(kDatosForm); FOperation != rcAdd && datos->Active())
        AssessedSections::loadMarks(*datos, marks);
}

void CareEventForm::CargarDatosForm()
{
    TClientDataSet* datos = dataset(kDatosForm);
    {
        TTCPClientCall call(*dmLocal->svrCont, FSpec.loadMethod, FSpec.serverClass);
        addRecordCallParams(call.client(), FSpec.loadParams);
        datos->SetIndexFieldNames(QString());
        // A reply without the record's values loads none: the rows read before are
        // neither shown again nor printed as this record's.
        takeReplyTable(call.client(), datos);
        TClientDataSet* tb = dataset(kTrabajo);
        for (const CareMerge& m : FSpec.loadMerges) {
            tb->Close();
            call->getDataSet(tb, nullptr, m.result, false, true);
            if (tb->Active())
                mergeRows(*tb, *dataset(m.dataset), m.key);
        }
    }
    if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
        beforeLoadingValues(*datos);
        datos->SetIndexFieldNames(QStringLiteral("NombreVar"));
        TFormUtil::cargarDataForm(this, datos);
    }
    MostrarDatosForm();
}

void CareEventForm::mergeRows(TClientDataSet& ASource, TClientDataSet& ATarget, const QString& AKey) const
{
    if (!ATarget.Active() || !ATarget.FindField(AKey) || !ASource.FindField(AKey))
        return;
    const int keep = ATarget.RecNo();
    for (ASource.First(); !ASource.Eof(); ASource.Next()) {
        if (!ATarget.Locate(AKey, ASource.FieldByName(AKey)->Value()))
            continue;
        ATarget.Edit();
        for (int i = 0; i < ASource.FieldCount(); ++i)
            if (TField* f = ATarget.FindField(ASource.Fields(i)->FieldName()))
                copyFieldValue(ASource.Fields(i), f);
        ATarget.Post();
    }
    if (keep > 0)
        ATarget.SetRecNo(keep);
}

void CareEventForm::ValidarDatosEntrada()
{
    SaveChecks checks(this, FSpec.checks);
    saveCheckConditions(checks);
    checks.run();
}

// ---------------------------------------------------------------- saving

bool CareEventForm::attentionTimeEditable() const
{
    return FSpec.attentionTime && dbHoraAtn->isEnabled() && (FOperation == rcAdd || FOperation == rcMod);
}

void CareEventForm::btAceptarClick()
{
    {
        auto close = FormHelpers::ScopeExit([this] {
            if (dmLocal && dmLocal->svrCont)
                dmLocal->svrCont->CloseConexion();
        });
        VerificarOnExits();
        // A diagnosis the check refused is still shown: it is looked up again, so the
        // record is never saved with a code that was not found.
        for (const CareDiagnosis& d : FSpec.diagnoses)
            if (DataEditor* editor = DataEditor::of(findChild<QWidget*>(d.combo)))
                recheckCodeBox(*editor);
        // So is any other code box of the form (an occupation, a professional).
        recheckCodeBoxes(this);
        ValidarDatosEntrada();
        TClientDataSet* datos = dataset(kDatosForm);
        TFormUtil::generarDataForm(this, datos);
        // A section declared assessed travels with the record, as its mark's name and text.
        AssessedSections::storeMarks(*datos, AssessedSections::marksOf(this));
        beforeSave();
        // The attention time shown is the record's start only once the server has taken
        // it: a refused save leaves the opening time for the checks and the next try.
        const QDateTime fechaIni = FFechaIni;
        bool saved = false;
        auto keepStart = FormHelpers::ScopeExit([this, fechaIni, &saved] {
            if (!saved)
                FFechaIni = fechaIni;
        });
        if (attentionTimeEditable() && dbHoraAtn->Value().isValid()) {
            FFechaIni = dbHoraAtn->Value();
            FFechaAtnSent = FFechaIni;
        } else {
            FFechaAtnSent = naive::dateTime(naive::epochOfSerials());
        }
        TClientDataSet* trabajo = dataset(kTrabajo);
        {
            TTCPClientCall call(*dmLocal->svrCont, FSpec.saveMethod, FSpec.serverClass);
            addCallParams(call.client(), FSpec.saveParams);
            trabajo->Close();
            call->getDataSet(trabajo);
        }
        saved = true;
        const int operacion = FSpec.resultOperation >= 0 ? FSpec.resultOperation : int(FOperation);
        if (FSpec.novedadFirst) {
            AddResultParam(FSpec.resultObject, static_cast<QObject*>(trabajo), true);
            AddResultParam(QStringLiteral("Operacion"), operacion);
        } else {
            AddResultParam(QStringLiteral("Operacion"), operacion, true);
            AddResultParam(FSpec.resultObject, static_cast<QObject*>(trabajo));
        }
        if (FSaver)
            FSaver->removeDraft();
    }
    // The record is stored: an opener that fails to take it has its error shown, and the
    // form never stays open on a record a second Aceptar would save again.
    CloseSaved(mrOk);
}

void CareEventForm::addRecordCallParams(TTCPClient& ACall, const SpecList<CareParam>& AParams) const
{
    if (!AParams.isEmpty()) {
        addCallParams(ACall, AParams);
        return;
    }
    ACall.AddParam(QStringLiteral("IngresoId"), FIngresoId);
    ACall.AddParam(QStringLiteral("NovedadId"), FNovedadId);
}

void CareEventForm::addCallParams(TTCPClient& ACall, const SpecList<CareParam>& AParams) const
{
    for (const CareParam& p : AParams) {
        const QString name = p.paramName();
        switch (p.kind) {
        case CareParam::IngresoId: ACall.AddParam(name, FIngresoId); break;
        case CareParam::NovedadId: ACall.AddParam(name, FNovedadId); break;
        case CareParam::NovedadIn: ACall.AddParam(name, FNovedadIn); break;
        case CareParam::ItemId: ACall.AddParam(name, FItemId); break;
        case CareParam::Operacion: ACall.AddParam(name, int(FOperation)); break;
        case CareParam::FormId: ACall.AddParam(name, FFormId); break;
        case CareParam::FechaIni: ACall.AddParam(name, FFechaIni); break;
        case CareParam::FechaAtn: ACall.AddParam(name, FFechaAtnSent); break;
        case CareParam::DatosForm: ACall.AddParam(name, dataset(kDatosForm)); break;
        case CareParam::DataSet: ACall.AddParam(name, dataset(p.dataset)); break;
        case CareParam::Member: {
            const QVariant v = memberValue(name);
            if (v.typeId() == QMetaType::Nullptr)
                break;   // the member leaves this one out of the call
            if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
                ACall.AddParam(name, int64_t(v.toLongLong()));
            else if (v.typeId() == QMetaType::QDateTime)
                ACall.AddParam(name, v.toDateTime());
            else
                ACall.AddParam(name, v.toString());
            break;
        }
        }
    }
}

QVariant CareEventForm::memberValue(const QString& AName) const
{
    throw AppError(QStringLiteral("El formulario %1 no da el valor %2.").arg(FSpec.className, AName));
}

void CareEventForm::btCerrarClick()
{
    Close(mrCancel);
}

// ---------------------------------------------------------------- view mode actions

void CareEventForm::acEditarExecute()
{
    StringList params{QStringLiteral("IngresoId=") + QString::number(FIngresoId),
                      QStringLiteral("NovedadId=") + QString::number(FNovedadId), QStringLiteral("Operacion=1")};
    QPointer<CareEventForm> self(this);
    OpenNewForm(FSpec.editLibrary.isEmpty() ? FSpec.library : FSpec.editLibrary, FSpec.className, &params,
                [self](QObject* s, StringList& r) {
                    if (self)
                        self->AtencionEditFinish(s, r);
                },
                true);
}

bool CareEventForm::acEditarEnabled() const
{
    if (!acEditar->hasExecuteHandler() || !dmLocal)
        return false;
    switch (FSpec.editRule) {
    case CareEditRule::OpenRecord:
        return ingresoText(QStringLiteral("Estado")) == QLatin1String("AC")
               && fieldText(dmLocal->tbNovedad, QStringLiteral("Estado")) == QLatin1String("AC");
    case CareEditRule::OpenAdmission: return ingresoText(QStringLiteral("Estado")) == QLatin1String("AC");
    case CareEditRule::Always: return true;
    case CareEditRule::AuthorWithinDay: {
        const QDateTime atencion = rowDate(dmLocal->tbNovedad, QStringLiteral("FechaAtn"));
        return fieldInt(dmLocal->tbNovedad, QStringLiteral("PersonalId")) == FUsuarioId && atencion.isValid()
               && FFechaIni.isValid() && atencion > FFechaIni.addDays(-1);
    }
    }
    return false;
}

void CareEventForm::AtencionEditFinish(QObject*, StringList&)
{
    // The edit copy has saved: the record is read again once it has finished closing.
    postDeferred([this] { loadRecord(); });
}

void CareEventForm::acResponsableExecute()
{
    const QString question = FSpec.responsableQuestion.isEmpty()
                                 ? QStringLiteral("Confirma Aceptar la Responsabilidad sobre los Información registrada "
                                                  "en esta Atención? ")
                                 : FSpec.responsableQuestion;
    if (MessageDlg(question, mtConfirmation, mbYesNo) != mrYes)
        return;
    TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("AsignarResponsableAtencion"), FSpec.serverClass);
    call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
    call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
    call->getDataSet(dmLocal->tbNovedad);
}

bool CareEventForm::acResponsableEnabled() const
{
    return acResponsable->hasExecuteHandler() && dmLocal && !FSpec.responsableStates.isEmpty()
           && FSpec.responsableStates.contains(ingresoText(QStringLiteral("Estado")))
           && dmLocal->tbNovedad->Active() && !dmLocal->tbNovedad->IsEmpty()
           && fieldInt(dmLocal->tbNovedad, QStringLiteral("ResponsId")) != FUsuarioId;
}

void CareEventForm::acImprimirExecute(int ATag)
{
    printRecord(FSpec.reportCode, FSpec.reportDataSets, ATag, true);
}

void CareEventForm::printRecord(const QString& ACode, const SpecList<CareReportData>& ADataSets, int ATag,
                                bool AMemberSteps)
{
    TdmPrint print(this);
    auto close = FormHelpers::ScopeExit([this] {
        if (dmLocal->svrCont)
            dmLocal->svrCont->CloseConexion();
    });
    print.setServerConn(dmLocal->svrCont, dmData() ? dmData()->getEmpresaId() : 0);
    if (!FSpec.printMethod.isEmpty()) {
        TTCPClientCall call(*dmLocal->svrCont, FSpec.printMethod,
                            FSpec.printClass.isEmpty() ? FSpec.serverClass : FSpec.printClass);
        addCallParams(call.client(), FSpec.printParams);
        bool first = true;
        for (const CareResult& r : FSpec.printResults) {
            // A table the opening read too (the admission, the record's row) stays as read
            // when the print's reply does not bring it; any other prints only what this
            // reply brings, never the rows of another print (the orders' lines).
            const bool opened = std::any_of(FSpec.openResults.begin(), FSpec.openResults.end(), [&](const CareResult& o) {
                return (o.kind == CareResult::Table || o.kind == CareResult::Rows)
                       && o.dataset.compare(r.dataset, Qt::CaseInsensitive) == 0;
            });
            if (opened)
                call->getDataSet(dataset(r.dataset), nullptr, r.result, first, true);
            else
                takeReplyRows(call.client(), dataset(r.dataset), nullptr, r.result, first, true);
            first = false;
        }
        if (first)
            call->ExecuteUpdate();
    }
    if (AMemberSteps)
        beforePrint();
    PrintBinding binding{.code = ACode};
    for (const CareReportData& d : ADataSets) {
        binding.datasets.append({.userName = d.name, .dataset = d.dataset});
        // The one-row table of the record's values, for the reports that print it.
        if (d.dataset.compare(kAtencion, Qt::CaseInsensitive) == 0)
            TFormUtil::generarTableData(this, dataset(kDatosForm), dataset(kAtencion));
    }
    // A record printing more datasets than the print module's ten gets slots of its own.
    while (print.dataSlots().size() < binding.datasets.size())
        print.addDataSlot();
    PrintActionOptions options;
    options.canDesign = [this] { return right(QStringLiteral("DSG")); };
    options.beforeOutput = [this](report::Report& r) { beforeReportOutput(r); };
    runPrintBinding(print, binding, [this](const QString& name) { return dmLocal->dataset(name); }, ATag, options);
}

void CareEventForm::loadAdmissionNotes(int ATipoNovId)
{
    TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getNotaclinicaIngreso"), FSpec.serverClass);
    call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
    call->AddParam(QStringLiteral("TipoNovId"), ATipoNovId);
    // A reply without notes prints none, never those of the print before (the designs keep
    // the notes' fields).
    takeReplyRows(call.client(), dataset(QStringLiteral("tbNotas")));
}

void CareEventForm::printSoat(int ATag)
{
    static const SpecList<CareReportData> kSoat{{QStringLiteral("Ingreso"), kIngreso},
                                                {QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")},
                                                {QStringLiteral("Novedad"), QStringLiteral("tbNovedad")},
                                                {QStringLiteral("Atencion"), kAtencion},
                                                {QStringLiteral("Detalle"), QStringLiteral("tbDetalle")}};
    printRecord(QStringLiteral("PATIENTADMISSIONSOAT"), kSoat, ATag, false);
}

void CareEventForm::openPreventionCharts()
{
    StringList params{QStringLiteral("HistoriaId=") + ingresoText(QStringLiteral("HistoriaId"))};
    OpenNewForm(QStringLiteral("PREVENTIONFORMS.BPL"), QStringLiteral("TfrmPreventionFormsMen5Grfs"), &params, {}, true);
}

void CareEventForm::acImpOrdenExecute(int ATag)
{
    TdmPrint print(this);
    auto close = FormHelpers::ScopeExit([this] {
        if (dmLocal->svrCont)
            dmLocal->svrCont->CloseConexion();
    });
    print.setServerConn(dmLocal->svrCont, dmData() ? dmData()->getEmpresaId() : 0);
    loadOrderLines();
    TFormUtil::generarTableData(this, dataset(kDatosForm), dataset(kAtencion));
    const PrintBinding binding{.code = FSpec.ordersReportCode,
                               .datasets = {{.userName = QStringLiteral("Ingreso"), .dataset = kIngreso},
                                            {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
                                            {.userName = QStringLiteral("Novedad"), .dataset = QStringLiteral("tbNovedad")},
                                            {.userName = QStringLiteral("Atencion"), .dataset = kAtencion},
                                            {.userName = QStringLiteral("Detalle"), .dataset = QStringLiteral("tbDetalle")}}};
    PrintActionOptions options;
    options.canDesign = [this] { return right(QStringLiteral("DSG")); };
    runPrintBinding(print, binding, [this](const QString& name) { return dmLocal->dataset(name); }, ATag, options);
}

void CareEventForm::loadOrderLines()
{
    TClientDataSet* detalle = dataset(QStringLiteral("tbDetalle"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getPlanManejoDetImpr"), FSpec.serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        // Each order row shows its product, description and specialty as it arrives.
        auto keep = std::exchange(detalle->BeforePost, orderRowBeforePost);
        auto restore = FormHelpers::ScopeExit([&] { detalle->BeforePost = std::move(keep); });
        detalle->SetIndexFieldNames(QString());
        // A reply without order lines prints none, never the lines of the record's own
        // print (which reads the same table).
        takeReplyRows(call.client(), detalle, dataset(QStringLiteral("tbPlanFld")), QString(), true, true);
        call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false, true);
    }
    if (detalle->Active() && detalle->FindField(QStringLiteral("NovedadId")) && detalle->FindField(QStringLiteral("GrupoSerId")))
        detalle->SetIndexFieldNames(QStringLiteral("NovedadId;GrupoSerId"));
}

void CareEventForm::acCopiarUltEvolExecute()
{
    if (MessageDlg(FSpec.copyQuestion, mtConfirmation, mbYesNo) != mrYes)
        return;
    TClientDataSet* datos = dataset(kDatosForm);
    datos->SetIndexFieldNames(QString());
    {
        TTCPClientCall call(*dmLocal->svrCont, FSpec.copyMethod, FSpec.serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("FormId"), FFormId);
        // No last record copies nothing: the values loaded before are never put back over
        // what was typed since.
        takeReplyTable(call.client(), datos);
    }
    if (!datos->Active() || datos->IsEmpty() || !datos->FindField(QStringLiteral("NombreVar")))
        return;
    datos->SetIndexFieldNames(QStringLiteral("NombreVar"));
    TFormUtil::cargarDataForm(this, datos);
    // One copy per opening.
    acCopiarUltEvol->setExecuteHandler({});
}

QString CareEventForm::DiagnosticoPpalPropertiesValidate(QWidget* ACombo, const QString& AText)
{
    QString labelName;
    for (const CareDiagnosis& d : FSpec.diagnoses)
        if (d.combo == ACombo->objectName())
            labelName = d.label;
    if (auto* label = findChild<Label*>(labelName); label && FSpec.clearDiagnosisLabel)
        label->setText(QString());
    CodeCheck check = diagnosisNameCheck(ACombo->objectName(), labelName);
    if (FSpec.notificationReminder)
        check.after = [](TClientDataSet& reply, DataEditor&) {
            TField* tipo = reply.FindField(QStringLiteral("TipoNotId"));
            if (tipo && !tipo->IsNull() && tipo->AsInteger() == 1)
                MessageDlg(QStringLiteral("El Dx es un eventos de interés en salud pública, recuerde realizar la ficha "
                                          "de Notificación del evento"),
                           mtInformation, mbOK);
        };
    CodeCheckEnv env;
    env.conn = dmLocal ? dmLocal->svrCont : nullptr;
    env.dataset = [this](const QString& name) { return dmLocal ? dmLocal->dataset(name) : nullptr; };
    env.form = this;
    auto* editor = DataEditor::of(ACombo);
    return editor ? runCodeCheck(check, env, *editor, AText) : QString();
}

// ---------------------------------------------------------------- helpers

PersonalDataLookups::Env CareEventForm::personalDataEnv()
{
    return {.form = this,
            .connection = [this] { return dmLocal ? dmLocal->svrCont : nullptr; },
            .dataset = [this](const QString& AName) { return dmLocal ? dmLocal->dataset(AName) : nullptr; },
            .barriosClass = FSpec.serverClass};
}

TClientDataSet* CareEventForm::dataset(const QString& AName) const
{
    return &dmLocal->requireDataSet(AName);
}

QWidget* CareEventForm::control(const QString& AName) const
{
    return AName.isEmpty() ? nullptr : findChild<QWidget*>(AName);
}

void CareEventForm::ConfigurarBeneficiario(TClientDataSet& AHistoria)
{
    if (!AHistoria.Active() || AHistoria.IsEmpty())
        return;
    auto field = [&](const char* name) { return fieldText(&AHistoria, QString::fromLatin1(name)); };
    auto set = [this](const char* name, const QString& value) {
        if (QWidget* w = control(QString::fromLatin1(name)))
            FormControls::setValue(w, value);
    };
    set("Ciudad", field("CiudadId"));
    if (auto* label = findChild<Label*>(QStringLiteral("lbNombreCiudad")))
        label->setText(field("NombreCiudad"));
    set("Direccion", field("Direccion"));
    set("Telefono", field("Telefono"));
    PersonalDataLookups::CargarBarrios(personalDataEnv(), field("CiudadId"));
    if (field("BarrioId").toInt() > 0)
        set("Barrio", field("BarrioId"));
    set("Ocupacion", field("CodigoOcup"));
    if (auto* label = findChild<Label*>(QStringLiteral("NombreOcupacion")))
        label->setText(field("NombreOcup"));
    set("NivelEducativo", field("NivEducacion"));
    set("PertenenciaEtnica", field("GrupoEtnia"));
    set("GrupoSanguineo", field("TipoSangre"));
}

void CareEventForm::ConfigurarDiagnostico(TClientDataSet& APrograma)
{
    if (!APrograma.Active() || APrograma.IsEmpty())
        return;
    auto field = [&](const char* name) { return fieldText(&APrograma, QString::fromLatin1(name)); };
    // A record without finality or cause (the newborn's) presets what it has.
    auto select = [&](const char* combo, const char* name) {
        if (auto* box = findChild<ImageComboBox*>(QString::fromLatin1(combo)))
            FormHelpers::selectValue(box, field(name));
    };
    select("FinalidadConsulta", "Finalidad");
    select("CausaExtConsulta", "CausaExt");
    if (!field("Diagnostico").isEmpty()) {
        FormControls::setValue(control(QStringLiteral("DiagnosticoPpal")), field("Diagnostico"));
        FormControls::setValue(control(QStringLiteral("NomDiagnosticoPpal")), field("NombreDiag"));
    }
    select("TipoDiagnostico", "TipoDiagId");
}

void CareEventForm::lockProgrammeValues(const QList<QPair<QString, QString>>& AComboFields, bool AOnlyGiven)
{
    if (!dmLocal || fieldInt(dmLocal->dataset(kIngreso), QStringLiteral("ProgPyPId")) <= 0)
        return;
    TClientDataSet* programa = dmLocal->dataset(kPrograma);
    for (const auto& [combo, field] : AComboFields) {
        const QString preset = fieldText(programa, field);
        if (AOnlyGiven && preset.isEmpty())
            continue;
        if (QWidget* w = control(combo))
            w->setEnabled(FormControls::valueText(w) != preset);
    }
}

void CareEventForm::copyRecordDiagnoses(TClientDataSet* ARows)
{
    const struct {
        const char* variable;
        const char* control;
    } copies[] = {
        {"diagnosticoppal", "DiagnosticoSal"},    {"nomdiagnosticoppal", "NomDiagnosticoSal"},
        {"diagnosticorel1", "DiagnosticoSal1"},   {"nomdiagnosticorel1", "NomDiagnosticoSal1"},
        {"diagnosticorel2", "DiagnosticoSal2"},   {"nomdiagnosticorel2", "NomDiagnosticoSal2"},
        {"diagnosticorel3", "DiagnosticoSal3"},   {"nomdiagnosticorel3", "NomDiagnosticoSal3"},
    };
    for (const auto& c : copies)
        FormControls::setValue(control(QString::fromLatin1(c.control)),
                               TFormUtil::getVarValueStr(ARows, QString::fromLatin1(c.variable)));
    if (auto* tipo = findChild<ImageComboBox*>(QStringLiteral("TipoDiagnosticoSal")))
        TFormUtil::setComboValue(tipo, TFormUtil::getVarValueCod(ARows, QStringLiteral("tipodiagnostico")));
}

void CareEventForm::showPlainPatientHeader(const QString& AAgeField)
{
    lbPaciente->setText(ingresoText(QStringLiteral("NombreBen")) + QStringLiteral(" (") + ingresoText(QStringLiteral("TipoDoc"))
                        + QLatin1Char('-') + ingresoText(QStringLiteral("NumeroNit")) + QStringLiteral(")  ")
                        + ingresoText(QStringLiteral("SexoCalc")) + QStringLiteral(" DE ") + ingresoText(AAgeField));
}

QString CareEventForm::ingresoText(const QString& AField) const
{
    return dmLocal ? fieldText(dmLocal->dataset(kIngreso), AField) : QString();
}

QDateTime CareEventForm::ingresoDate(const QString& AField) const
{
    TClientDataSet* ingreso = dmLocal ? dmLocal->dataset(kIngreso) : nullptr;
    TField* f = ingreso && ingreso->Active() && !ingreso->IsEmpty() ? ingreso->FindField(AField) : nullptr;
    if (!f || f->IsNull() || naive::toSerial(f->AsDateTime()) <= 0)
        return {};
    return f->AsDateTime();
}

QDateTime CareEventForm::fechaSys() const
{
    return dmLocal ? dmLocal->FFechaSys : QDateTime();
}
